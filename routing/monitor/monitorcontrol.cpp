/*
 * Builds the monitor page and binds its widgets to the solo configuration: options, source,
 * switches, four faders and a two-bar meter. The widgets are handed to the controls collection,
 * and the page keeps pointers to those it needs again. The delay appears three times, as a time in
 * the solo configuration and as feet and metres in the local tree; a change record for the time
 * brings the two distances up to date. Other records refresh the widget of their leaf or move the
 * meter.
 */
#include "routing/monitor/monitorcontrol.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "widgets/controls/gmeter.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"

namespace
{
// The number of entries must agree with the 7 passed to addCombo().
const char* const kSources[] = { "OFF", "LR Bus", "LR + M/C", "LR PFL", "LR AFL", "AUX 5/6", "AUX 7/8" };
// Entry k labels entry k of optionLeaves in the constructor, so both lists have to change
// together.
const char* const kOptions[] = { "Exclusive (last)", "Solo follows Select", "Select follows Solo", "Channel Solo AFL",
                                 "Mixbus Solo AFL",  "DCA Solo AFL",        "Use DIM for PFL",    "Use Master Fader" };

const Caption kCaptions[] = {
    { "Solo Options", { 100, 15, 160, 30 }, 16.0f, true },
    { "Monitor Source", { 570, 15, 160, 30 }, 16.0f, true },
    { "Level", { 0, 280, 90, 20 }, 15.0f, false, juce::Justification::centred },
    { "Delay", { 240, 280, 100, 20 }, 15.0f, false, juce::Justification::centred },
    { "Dim Attenuation", { 350, 280, 100, 20 }, 15.0f, false, juce::Justification::centred },
    { "Source Trim", { 460, 280, 100, 20 }, 15.0f, false, juce::Justification::centred },
    { "Monitor Level", { 570, 280, 100, 20 }, 15.0f, false, juce::Justification::centred },
};
} // namespace

MonitorControl::MonitorControl()
{
    // Without a console tree the page stays empty: the constructor returns before any control is
    // made, and the meter pointer must then be tested before use.
    Csolo* solo = consoleRoot != nullptr ? consoleRoot->config->solo : nullptr;
    Clocal* local = localTree();
    if (solo == nullptr)
        return;
    // Feet and metres come from the local tree; if there is none, both are null while the time
    // leaf remains usable.
    mirrors = { solo->delaytime, local != nullptr ? local->mondelFt : nullptr, local != nullptr ? local->mondelMt : nullptr };

    auto levelMeter = std::make_unique<gMeter> (0);
    levelMeter->barCount = 2;
    levelMeter->lightScale = true;
    levelMeter->levelLabels = true;
    // The plain pointer is taken before the move below, which leaves levelMeter empty.
    meter = levelMeter.get();
    controls.addOther (std::move (levelMeter), { 26, 20, 41, 255 });

    source = &controls.addCombo (solo->source, kSources, 7, { 570, 40, 100, 24 });
    Cparam* const optionLeaves[] = { solo->exclusive, solo->followsel, solo->followsolo, solo->chmode,
                                     solo->busmode,   solo->dcamode,   solo->dimpfl,     solo->masterctrl };
    // One line per option, 20 apart: k = 3 puts "Channel Solo AFL" on chmode at y = 100.
    for (int k = 0; k < 8; ++k)
        options[static_cast<size_t> (k)] = &controls.addCheck (optionLeaves[k], kOptions[k], { 100, 40 + 20 * k, 200, 20 });

    controls.addSwitch (solo->delay, "Delay", PanelColours::fill, { 260, 40, 43, 24 });
    controls.addSwitch (solo->dim, "Dim", PanelColours::fill, { 370, 40, 43, 24 });
    controls.addSwitch (solo->mono, "Mono", PanelColours::fill, { 480, 40, 43, 24 });
    controls.addSwitch (solo->mute, "Mute", PanelColours::red, { 590, 80, 43, 24 });

    faders[0] = &controls.addFader ({ solo->level, { 600, 160, 32, 114 }, 6, { 588, 164, 42, 106 }, { 584, 142, 62, 17 } });
    faders[1] = &controls.addFader ({ solo->sourcetrim, { 490, 160, 32, 114 }, 7, { 478, 164, 42, 106 }, { 484, 142, 62, 17 } });
    // The dim fader fills from the other end.
    faders[2] = &controls.addFader (
        { solo->dimatt, { 380, 160, 32, 114 }, 11, { 380, 164, 32, 106 }, { 374, 142, 62, 17 }, BoxStyle::transparent, true });
    faders[3] = &controls.addFader ({ solo->delaytime, { 270, 160, 32, 114 }, 11, { 270, 164, 32, 106 }, { 260, 142, 62, 17 } });
    feetBox = &controls.addBox (mirrors.feet, { 260, 82, 62, 17 }, BoxStyle::transparent);
    metreBox = &controls.addBox (mirrors.metres, { 260, 112, 62, 17 }, BoxStyle::transparent);
    // Takes both boxes by reference, so it has to come after they are created.
    mirrors.timeFollowsEdits (*feetBox, *metreBox);

    // Done last, once the boxes exist, so that they open with distances matching the current time.
    updateDelayMirrors();
}

MonitorControl::~MonitorControl() = default;

void MonitorControl::updateDelayMirrors()
{
    // The mirrors are brought up to date before the two refreshes; the other way round the boxes
    // would show the previous distances.
    mirrors.followTime();
    controls.refresh (mirrors.feet);
    controls.refresh (mirrors.metres);
}

void MonitorControl::resized() { controls.layout(); }

void MonitorControl::paint (juce::Graphics& g)
{
    paintPanelBackground (g, *this);
    // The count is taken from the array, so a caption added there is painted without a change
    // here.
    paintCaptions (g, kCaptions, static_cast<int> (std::size (kCaptions)));
}

bool MonitorControl::handleMessage (const Cmessage& record)
{
    // Words 0 and 1 of set 11 go to bars 0 and 1 of the single meter.
    if (isMeterSet (record, 11))
    {
        if (meter != nullptr)
        {
            meter->setLevel (meterWord (record, 0), 0);
            meter->setLevel (meterWord (record, 1), 1);
        }
        return false;
    }
    if (record.kind != 'N' || record.pointer == nullptr)
        return false;
    const void* leaf = record.pointer;
    if (record.type == NodeType::SoloConfig)
    {
        // The time leaf has its own fader, refreshed here like any other; the feet and metre boxes
        // hang on other leaves and need the extra call below.
        controls.refresh (leaf);
        if (leaf == mirrors.time)
            updateDelayMirrors();
    }
    else if (record.type == NodeType::EditorLocal && (leaf == mirrors.feet || leaf == mirrors.metres))
        controls.refresh (leaf);
    return false;
}
