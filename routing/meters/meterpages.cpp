/*
 * Builds four tables of meters, titles and numbers, and runs the pages that draw them. The order
 * in which a table pushes its meters is its wiring: the position in the list is the index of the
 * word shown, so push order and screen order may differ. The page makes one gMeter per row, then
 * feeds and places them by that same index. Mute colours are not stored: a mute record only asks
 * for a repaint, and painting reads the switch from the console tree.
 */
#include "routing/meters/meterpages.h"

#include "link/metersets.h"
#include "model/console/croot.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

namespace
{
constexpr int kMeterHeight = 100;
constexpr int kNarrow = 24;
// A level meter whose labels are on is wider, so that they fit.
constexpr int kLabelled = 34;
constexpr int kGainReductionWidth = 38;
constexpr int kNumberWidth = 24, kNumberHeight = 18;
constexpr int kTitleHeight = 20;

// A level meter (kind 1, grey ticks); labelled ones are wider.
MeterRow level (int x, int y, bool labels) { return { 1, { x, y, labels ? kLabelled : kNarrow, kMeterHeight }, labels, true, false }; }

// A gain-reduction meter of kind 2 (gate) or 3 (dynamics), grey ticks.
MeterRow gainReduction (int kind, int x, int y, bool labels)
{
    // The labels flag goes into the last field, the gain-reduction labels; the level labels stay
    // off. Unlike level(), the width does not depend on it.
    return { kind, { x, y, kGainReductionWidth, kMeterHeight }, false, true, labels };
}

MeterText title (const char* text, int x, int y, int width) { return { text, { x, y, width, kTitleHeight }, -1 }; }

MeterText number (const juce::String& text, int x, int y, int strip = -1) { return { text, { x, y, kNumberWidth, kNumberHeight }, strip }; }

// The 32 channel level meters in one row, as the "Channel" and "In/Out" pages show them: a gap
// after channel 16, and channel 17 labelled.
void addChannelLevels (MeterPageTable& t, int y)
{
    // The labelled meter i = 16 starts at 394 and is 34 wide, so i = 17 starts at 428, right at
    // its edge. The other steps are 24, the narrow width.
    for (int i = 0; i < 32; ++i)
        t.meters.push_back (level (i <= 16 ? 10 + 24 * i : 20 + 24 * i, y, i == 16));
}

// The numbers "1" to "32" under them; strips 0-31 when coloured by mute.
void addChannelNumbers (MeterPageTable& t, int y, bool byMute)
{
    // The shift of 10 starts one place earlier than for the meters: number 17 stands at 404, under
    // the right 24 pixels of its wider meter, which starts at 394.
    for (int i = 0; i < 32; ++i)
        t.numbers.push_back (number (juce::String (i + 1), i < 16 ? 10 + 24 * i : 20 + 24 * i, y, byMute ? i : -1));
}

MeterPageTable inputTable()
{
    MeterPageTable t;
    t.name = "Meterinput";
    t.set = 1;
    addChannelLevels (t, 20);
    // The kind is the outer loop because the words come in blocks: after levels 0-31, words 32-63
    // are the gates and 64-95 the dynamics. Swapping the loops would mix the two rows.
    for (int kind : { 2, 3 })
        for (int i = 0; i < 32; ++i)
            t.meters.push_back (gainReduction (kind, i < 16 ? 6 + 24 * i : 16 + 24 * i, kind == 2 ? 160 : 290, i == 15));
    t.titles = { title ("Input Channels", 300, 4, 200), title ("Gain Reduction Gate", 300, 140, 200),
                 title ("Gain Reduction Dyn", 300, 270, 200) };
    addChannelNumbers (t, 120, true);
    // This range has to cover the strips given to the numbers, as a mute record outside it causes
    // no repaint.
    t.firstStrip = 0;
    t.lastStrip = 31;
    return t;
}

MeterPageTable outputTable()
{
    MeterPageTable t;
    t.name = "Meteroutput";
    t.set = 2;
    // Buses take words 0-15 and matrices 16-21. The first of each group is labelled and 10 wider,
    // so the rest count from a base 10 further right: 30 + 34 = 64 = 40 + 24.
    t.meters.push_back (level (30, 30, true));
    for (int k = 1; k < 16; ++k)
        t.meters.push_back (level (40 + 24 * k, 30, false));
    t.meters.push_back (level (454, 30, true));
    for (int k = 1; k < 6; ++k)
        t.meters.push_back (level (464 + 24 * k, 30, false));
    // Words 22, 23 and 24. M/C stands left of the mains on screen but is pushed after them,
    // because its word comes last.
    t.meters.push_back (level (670, 30, true));  // main L
    t.meters.push_back (level (704, 30, false)); // main R
    t.meters.push_back (level (630, 30, true));  // M/C
    // Gain reduction continues at word 25: buses 25-40, matrices 41-46, then main LR at 47 and M/C
    // at 48.
    for (int k = 0; k < 16; ++k)
        t.meters.push_back (gainReduction (3, 36 + 24 * k, 200, k == 15));
    for (int k = 0; k < 6; ++k)
        t.meters.push_back (gainReduction (3, 460 + 24 * k, 200, k == 5));
    t.meters.push_back (gainReduction (3, 686, 200, true)); // main LR
    t.meters.push_back (gainReduction (3, 636, 200, true)); // M/C
    t.titles = { title ("Mix Bus", 150, 14, 200), title ("Matrix", 460, 14, 150), title ("Main Bus", 600, 14, 150),
                 title ("Gain Reduction Dyn", 150, 180, 200), title ("Gain Reduction Dyn", 435, 180, 200) };
    // The same numbers appear twice, under the level row (which ends at y = 130) and under the
    // gain-reduction row (which ends at 300), so both copies change colour together.
    for (int y : { 134, 300 })
    {
        for (int k = 0; k < 16; ++k)
            t.numbers.push_back (number (juce::String (k + 1), 40 + 24 * k, y, Croot::kFirstBus + k));
        for (int k = 0; k < 6; ++k)
            t.numbers.push_back (number (juce::String (k + 1), 464 + 24 * k, y, Croot::kFirstMatrix + k));
        t.numbers.push_back (number ("M/C", 640, y, Croot::kMainMono));
        t.numbers.push_back (number ("LR", 690, y, Croot::kMainStereo));
    }
    t.firstStrip = Croot::kFirstBus;
    t.lastStrip = Croot::kMainMono;
    return t;
}

MeterPageTable returnTable()
{
    MeterPageTable t;
    t.name = "Meterreturn";
    t.set = 3;
    // Aux sends are words 0-5, aux returns 6-13 and effects returns 14-21.
    t.meters.push_back (level (70, 30, true));
    for (int k = 1; k < 6; ++k)
        t.meters.push_back (level (80 + 24 * k, 30, false));
    t.meters.push_back (level (270, 30, true));
    for (int k = 1; k < 8; ++k)
        t.meters.push_back (level (280 + 24 * k, 30, false));
    // Left and right of a pair are 20 apart from the second pair on, and pairs repeat every 44,
    // the step of the numbers below. The first pair is spread to 30 for the labels on its left
    // meter.
    const int fxX[8] = { 506, 536, 560, 580, 604, 624, 648, 668 };
    for (int k = 0; k < 8; ++k)
        t.meters.push_back (level (fxX[k], 30, k == 0));
    t.titles = { title ("Aux Sends", 60, 16, 200), title ("Aux Returns", 280, 16, 200), title ("ST FX Returns", 500, 16, 200) };
    // No strip is passed for the aux sends, so these numbers keep the normal text colour.
    for (int k = 0; k < 6; ++k)
        t.numbers.push_back (number (juce::String (k + 1), 80 + 24 * k, 130));
    for (int k = 0; k < 8; ++k)
        t.numbers.push_back (number (juce::String (k + 1), 280 + 24 * k, 130, Croot::kFirstAuxIn + k));
    // Effects return n takes the colour of its left strip.
    for (int k = 0; k < 4; ++k)
        t.numbers.push_back (number (juce::String (k + 1), 524 + 44 * k, 130, Croot::kFirstFxReturn + 2 * k));
    t.firstStrip = Croot::kFirstAuxIn;
    t.lastStrip = Croot::kFirstBus - 1;
    return t;
}

MeterPageTable ioTable()
{
    MeterPageTable t;
    t.name = "Meterio";
    t.set = 4;
    // Words 0-31 are the inputs, 32-39 the aux returns, 40-55 the outputs and 56-71 the Tressbus
    // outputs.
    addChannelLevels (t, 20);
    t.meters.push_back (level (190, 150, true));
    for (int k = 1; k < 8; ++k)
        t.meters.push_back (level (200 + 24 * k, 150, false));
    for (int k = 0; k < 16; ++k)
        t.meters.push_back (level (10 + 24 * k, 280, false));
    t.meters.push_back (level (394, 280, true));
    for (int k = 1; k < 16; ++k)
        t.meters.push_back (level (404 + 24 * k, 280, false));
    // Aux sends are words 72-77, pushed here although they stand left of the aux returns on
    // screen. AES/EBU follows with 78 and 79, the monitor with 80 and 81.
    for (int k = 0; k < 6; ++k)
        t.meters.push_back (level (10 + 24 * k, 150, false));
    t.meters.push_back (level (644, 150, true));
    t.meters.push_back (level (678, 150, false));
    t.meters.push_back (level (722, 150, true));
    t.meters.push_back (level (756, 150, false));
    t.titles = { title ("Inputs 1-16", 100, 6, 200),  title ("Inputs 17-32", 500, 6, 200), title ("Aux Sends", 4, 136, 150),
                 title ("Aux Returns", 196, 136, 200), title ("AES/EBU", 628, 136, 100),    title ("Monitor", 706, 136, 100),
                 title ("Outputs", 100, 266, 200),     title ("Tressbus Outputs", 500, 266, 200) };
    // No number on this page has a strip, and the strip range keeps its empty default of 0 to -1,
    // so mute records never repaint it.
    addChannelNumbers (t, 120, false);
    for (int k = 0; k < 6; ++k)
        t.numbers.push_back (number (juce::String (k + 1), 10 + 24 * k, 250));
    for (int k = 0; k < 8; ++k)
        t.numbers.push_back (number (juce::String (k + 1), 200 + 24 * k, 250));
    for (int k = 0; k < 2; ++k)
        t.numbers.push_back (number (juce::String (k + 1), 652 + 24 * k, 250));
    t.numbers.push_back (number ("L", 732, 250));
    t.numbers.push_back (number ("R", 754, 250));
    for (int k = 0; k < 16; ++k)
        t.numbers.push_back (number (juce::String (k + 1), 10 + 24 * k, 380));
    for (int k = 0; k < 16; ++k)
        t.numbers.push_back (number (juce::String (k + 1), 404 + 24 * k, 380));
    return t;
}

// The "on" leaf of a strip's mix, or null when the tree, the strip or its mix is absent. The range
// test comes before the index and also catches the -1 of texts without a strip.
Cparam* muteSwitch (int strip)
{
    Croot* root = consoleRoot;
    if (root == nullptr || strip < 0 || strip >= Croot::kStripCount || root->strips[static_cast<size_t> (strip)] == nullptr)
        return nullptr;
    Cchmix* mix = root->strips[static_cast<size_t> (strip)]->mix;
    return mix != nullptr ? mix->on : nullptr;
}
} // namespace

//==============================================================================
MeterPage::MeterPage (MeterPageTable pageTable) : table (std::move (pageTable))
{
    setName (table.name);
    setOpaque (true);
    // Reads the member table, since the constructor's argument has been moved from. One meter per
    // row, in row order, is what lets the other methods use a single index for both.
    for (const MeterRow& row : table.meters)
    {
        auto meter = std::make_unique<gMeter> (row.kind);
        meter->levelLabels = row.levelLabels;
        meter->lightScale = row.lightTicks;
        meter->gainLabels = row.grLabels;
        addAndMakeVisible (*meter);
        meters.push_back (std::move (meter));
    }
}

bool MeterPage::handleMessage (const Cmessage& record)
{
    if (record.kind == 'M')
    {
        if (record.type != 1 || record.index != table.set || record.pointer == nullptr)
            return false;
        // The page's meters never outnumber its set's words.
        for (size_t i = 0; i < meters.size(); ++i)
            meters[i]->setLevel (metersets::wordAsFloat (record.pointer, static_cast<int> (i)), 0);
        return false;
    }
    // Comparing the address singles out the "on" switch; the type and index alone identify only
    // the strip's mix. A null result from muteSwitch() cannot match, as the record's pointer was
    // tested first.
    if (record.kind == 'N' && record.type == NodeType::Mix && record.index >= table.firstStrip && record.index <= table.lastStrip
        && record.pointer != nullptr && record.pointer == muteSwitch (record.index))
        repaint();
    return false;
}

void MeterPage::updateMeterScales()
{
    for (auto& meter : meters)
        meter->resetBars();
}

// The leaf says "on", so muted means 0. A number without a strip or a leaf counts as not muted.
bool MeterPage::isMuted (const MeterText& number)
{
    const Cparam* on = muteSwitch (number.strip);
    return on != nullptr && on->getValue() == 0;
}

void MeterPage::paint (juce::Graphics& g)
{
    // The whole area is filled first and the inner one over it, which leaves a 5 pixel border in
    // the row colour.
    g.fillAll (juce::Colour (WidgetColours::rowField));
    g.setColour (juce::Colour (WidgetColours::darkField));
    g.fillRect (getLocalBounds().reduced (5));

    g.setFont (arialFont (14.0f, true));
    g.setColour (juce::Colour (WidgetColours::text));
    for (const MeterText& t : table.titles)
        g.drawText (t.text, t.area, juce::Justification::centred, false);
    for (const MeterText& n : table.numbers)
    {
        g.setColour (juce::Colour (isMuted (n) ? kMutedColour : WidgetColours::text));
        g.drawText (n.text, n.area, juce::Justification::centred, false);
    }
}

void MeterPage::resized()
{
    for (size_t i = 0; i < meters.size(); ++i)
        meters[i]->setBounds (table.meters[i].bounds);
}

Meterinput::Meterinput() : MeterPage (inputTable()) {}
Meteroutput::Meteroutput() : MeterPage (outputTable()) {}
Meterreturn::Meterreturn() : MeterPage (returnTable()) {}
Meterio::Meterio() : MeterPage (ioTable()) {}

// The order must agree with kMeterTabNames and with MeterTabSubscription::setOfTab(), which takes
// tab + 1 as the set: page 2 is Meterreturn, showing set 3.
std::vector<std::unique_ptr<MeterPage>> makeMeterPages()
{
    std::vector<std::unique_ptr<MeterPage>> pages;
    pages.push_back (std::make_unique<Meterinput>());
    pages.push_back (std::make_unique<Meteroutput>());
    pages.push_back (std::make_unique<Meterreturn>());
    pages.push_back (std::make_unique<Meterio>());
    return pages;
}
