/*
 * Builds the oscillator tab on the console's parameter leaves and keeps it in step with them. The
 * constructor hands each control, with its bounds and usually its leaf, to the panel's control
 * list, which lays them out on resize and refreshes them by leaf. Records arrive through
 * handleMessage: a meter set feeds the level meter, a leaf change refreshes the controls tied to
 * that leaf. The tone switch differs in that a click also sends its leaf.
 */
#include "routing/monitor/osccontrol.h"

#include "link/consolelink.h"
#include "model/console/croot.h"
#include "widgets/controls/gmeter.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"
#include "widgets/look/widgetcolours.h"

namespace
{
const char* const kTypes[] = { "Sine Wave", "Pink Noise", "White Noise" };
const char* const kFrequencies[] = { "Frequency 1", "Frequency 2" };
const char* const kDestinations[] = { "MixBus 01", "MixBus 02", "MixBus 03", "MixBus 04", "MixBus 05", "MixBus 06", "MixBus 07",
                                      "MixBus 08", "MixBus 09", "MixBus 10", "MixBus 11", "MixBus 12", "MixBus 13", "MixBus 14",
                                      "MixBus 15", "MixBus 16", "Main L",    "Main R",    "Main L+R",  "Main M/C",  "Matrix 1",
                                      "Matrix 2",  "Matrix 3",  "Matrix 4",  "Matrix 5",  "Matrix 6" };

const Caption kCaptions[] = {
    { "Destination", { 570, 15, 160, 30 }, 16.0f, true },
    { "Oscillator Type", { 500, 160, 160, 30 }, 16.0f, true },
    { "Oscillator Level", { 26, 290, 100, 30 }, 15.0f, false, juce::Justification::centred },
    { "Frequency 1", { 170, 290, 100, 30 }, 15.0f, false, juce::Justification::centred },
    { "Frequency 2", { 300, 290, 100, 30 }, 15.0f, false, juce::Justification::centred },
    { "When activated, Oscillator replaces destination signal.", { 200, 36, 400, 30 }, 15.0f, false },
};
} // namespace

OscControl::OscControl()
{
    const Croot* root = consoleRoot;
    // Without a console tree the panel stays empty and the member pointers stay null, so the
    // getters that return references may not be called then.
    if (root == nullptr)
        return;
    Cosc& osc = *root->config->osc;
    Cparam* on = root->stat->oscOn;

    // The item step times the item count fills the bounds: 3 x 20 gives the height 60 here, 2 x
    // 130 gives the width 260 below. A further item needs larger bounds too.
    auto types = std::make_unique<rButton> (true, kTypes, 3, 20, juce::Colour (WidgetColours::text));
    types->setParam (osc.type);
    // The raw pointer is taken before the move, which empties the unique_ptr; the refresh callback
    // reads it later through the member.
    signalType = types.get();
    controls.addOther (std::move (types), { 500, 190, 100, 60 }, osc.type, [this] { signalType->refresh(); });
    auto select = std::make_unique<rButton> (false, kFrequencies, 2, 130, juce::Colour (WidgetColours::text));
    select->setParam (osc.fsel);
    frequencySelect = select.get();
    controls.addOther (std::move (select), { 204, 110, 260, 24 }, osc.fsel, [this] { frequencySelect->refresh(); });
    destination = &controls.addCombo (osc.dest, kDestinations, static_cast<int> (std::size (kDestinations)), { 570, 40, 100, 24 });

    // The tone switch is a status leaf, which the change queue never sends: a click sends it. A
    // change reported by the console is only shown, so that a report under way cannot undo a click.
    tone = &controls.addSwitch (on, "Tone", PanelColours::red, { 140, 40, 43, 24 });
    tone->onClick = [on] { consoleLinkSendNode (*on); };

    auto level = std::make_unique<gMeter> (1);
    level->lightScale = true;
    level->levelLabels = true;
    meter = level.get();
    controls.addOther (std::move (level), { 56, 20, 34, 120 });
    controls.addFader ({ osc.level, { 60, 180, 32, 114 }, 6, { 48, 184, 44, 106 }, { 50, 160, 62, 17 }, BoxStyle::dark });
    controls.addFader ({ osc.f1, { 200, 180, 32, 114 }, 11, { 200, 184, 32, 106 }, { 190, 160, 62, 17 }, BoxStyle::dark });
    controls.addFader ({ osc.f2, { 330, 180, 32, 114 }, 11, { 330, 184, 32, 106 }, { 324, 160, 62, 17 }, BoxStyle::dark });
}

OscControl::~OscControl() = default;

void OscControl::resized() { controls.layout(); }

void OscControl::paint (juce::Graphics& g)
{
    paintPanelBackground (g, *this);
    paintCaptions (g, kCaptions, static_cast<int> (std::size (kCaptions)));
}

bool OscControl::handleMessage (const Cmessage& record)
{
    // Meter sets are dealt with first and end here. Word 4 of set 11 is the oscillator's level;
    // the talkback tabs read words 2 and 3 of the same set.
    if (isMeterSet (record, 11))
    {
        if (meter != nullptr)
            meter->setLevel (meterWord (record, 4), 0);
        return false;
    }
    if (record.kind == 'N' && record.pointer != nullptr)
        controls.refresh (record.pointer);
    return false;
}
