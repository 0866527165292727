/*
 * Shows the console's analyser levels as a graph and edits the settings that go with it. The
 * control callbacks write leaves of the tree; handleMessage() takes the change records, updates
 * graph and controls and passes some leaves on to the console, while 'M' records bring new band
 * levels. The source exists in two forms, the list index in the preferences and the console's code
 * in the status, and takeSourceFromConsole() and sendSourceToConsole() convert between them.
 * start() resets the display and holds the analyser data until stop() releases it.
 */
#include "routing/rta/rtamodule.h"

#include "link/consolelink.h"
#include "model/console/croot.h"
#include "routing/rta/rtapictures.h"
#include "widgets/frame/frameservices.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr juce::uint32 kOutline = 0xffbdbbba;
constexpr float kOpacity = 0.7f;

const char* const kPrePost[] = { "Pre", "Post" };
const char* const kPeakRms[] = { "Peak", "RMS" };
const char* const kRanges[] = { "30 dB", "60 dB" };
// The index is both the box number and the bit in the options leaf, so reordering these labels
// would change what stored options mean.
const char* const kOptionLabels[RtaModule::kOptionBoxes] = { "Pre EQ", "Spectrograph", "Use RTA Source", "Post GEQ", "Spectrograph",
                                                              "Solo Priority" };

// Scale labels, top first.
const char* kDecayLabels[] = { "16s", "8s", "4s", "2s", "1s", "0.5s" };
const char* kPeakholdLabels[] = { "8s", "7s", "6s", "5s", "4s", "3s", "2s", "1s" };
const char* kGainLabels[] = { "60", "50", "40", "30", "20", "10" };
const char* kGain30Labels[] = { "30", "25", "20", "15", "10", "5" };
const char* kVisibilityLabels[] = { "80%", "70%", "60%", "50%", "40%", "30%" };

struct FrequencyLabel
{
    const char* text;
    double frequency;
};
const FrequencyLabel kLabelFrequencies[RtaModule::kFrequencyLabels] = {
    { "20", 20 },     { "40", 40 },     { "60", 60 },     { "80", 80 },     { "100", 100 },   { "200", 200 },
    { "400", 400 },   { "600", 600 },   { "800", 800 },   { "1k", 1000 },   { "2k", 2000 },   { "3k", 3000 },
    { "4k", 4000 },   { "5k", 5000 },   { "6k", 6000 },   { "8k", 8000 },   { "10k", 10000 }, { "Hz  ", 18000 },
};

// These accessors follow their pointers without a test, so callers check haveTree() first.
Crtaprefs& prefs() { return *consoleRoot->prefs->rta; }
Cstate& status() { return *consoleRoot->stat; }
Cparam& compactLeaf() { return *consoleRoot->guiPrefs->rtacompact; }
bool haveTree() { return consoleRoot != nullptr && consoleRoot->prefs != nullptr && consoleRoot->guiPrefs != nullptr; }

void sendNode (Cparam* leaf)
{
    if (leaf != nullptr)
        consoleLinkSendNode (*leaf);
}

// Has to match the graph widths that resized() sets, or the frequency labels drift from the graph:
// a page 700 wide gives 570, or 688 in compact mode.
int graphWidthFor (int pageWidth, bool compact) { return compact ? pageWidth - 12 : pageWidth - 130; }
} // namespace

//==============================================================================
RtaModule::RtaModule (juce::Component* ownerComponent)
    : owner (ownerComponent),
      posSelector (true, kPrePost, 2, 20, juce::Colour (WidgetColours::text)),
      detSelector (true, kPeakRms, 2, 20, juce::Colour (WidgetColours::text)),
      rangeSelector (true, kRanges, 2, 20, juce::Colour (WidgetColours::text))
{
    setName ("RtaModule");

    addAndMakeVisible (graph);
    addAndMakeVisible (spectrographButton);
    addAndMakeVisible (posSelector);
    addAndMakeVisible (detSelector);
    addAndMakeVisible (rangeSelector);
    compactButton.setImages (RtaPictures::compactOff(), RtaPictures::compactOn());
    addAndMakeVisible (compactButton);
    addAndMakeVisible (autoGainBox);
    // The boxes share one options leaf, so they report to buttonClicked() instead of being bound
    // to a leaf each.
    for (int i = 0; i < kOptionBoxes; ++i)
    {
        auto& box = optionBoxes[static_cast<size_t> (i)];
        box = std::make_unique<tButton> (kOptionLabels[i]);
        box->addListener (this);
        addAndMakeVisible (*box);
    }

    for (int i = 0; i < kSources; ++i)
        sourceList.addItem (sourceName (i), i + 1);
    sourceList.addListener (this);
    addAndMakeVisible (sourceList);

    const char** labels[4] = { kDecayLabels, kPeakholdLabels, kGainLabels, kVisibilityLabels };
    // Must equal the number of labels in each table: eight for peak hold, six for the others.
    const int divisions[4] = { 6, 8, 6, 6 };
    for (size_t i = 0; i < 4; ++i)
    {
        fields[i] = std::make_unique<xTextbox>();
        fields[i]->setColour (juce::TextEditor::outlineColourId, juce::Colour (WidgetColours::darkField));
        fields[i]->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
        faders[i] = std::make_unique<xFader> (0);
        faders[i]->setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (WidgetColours::accent));
        scales[i] = std::make_unique<FaderScale> (10);
        scales[i]->setRangeScale (divisions[i], labels[i], 0);
        // The scale lies under its fader and field.
        addAndMakeVisible (*scales[i]);
        addAndMakeVisible (*faders[i]);
        addAndMakeVisible (*fields[i]);
    }
    // The gain fader has two leaves to write, so it needs a listener besides its bound leaf.
    faders[gainFader]->addListener (this);

    if (haveTree())
    {
        Crtaprefs& p = prefs();
        spectrographButton.setParam (p.mode);
        posSelector.setParam (p.pos);
        detSelector.setParam (p.det);
        rangeSelector.setParam (p.range);
        compactButton.setParam (&compactLeaf());
        autoGainBox.setParam (p.autogain);
        // The gain slot stays null because its leaf depends on the range; bindGain() binds it.
        Cparam* leaves[4] = { p.decay, p.peakhold, nullptr, p.visibility };
        for (size_t i = 0; i < 4; ++i)
        {
            if (leaves[i] == nullptr)
                continue;
            faders[i]->setParam (leaves[i]);
            fields[i]->setParam (leaves[i]);
        }
        bindGain();
        refreshControls();
    }

    // Comes last, so that a record finds the controls already built.
    registration = recordReceivers().add (RecordReceivers::rtaModule, [this] (const Cmessage& record) { handleMessage (record); });
}

RtaModule::~RtaModule()
{
    // Comes first, so that no record can reach the controls while they are being destroyed.
    registration.reset();
    faders[gainFader]->removeListener (this);
}

//==============================================================================
juce::String RtaModule::sourceName (int index)
{
    if (index == 0)
        return "Selected Ch";
    if (index == 1)
        return "Monitor";
    // From here on the index is the console's source code plus 2: index 2 is code 0, "Chan 01",
    // and index 33 is code 31, "Chan 32".
    if (index >= 2 && index <= 33)
        return "Chan " + juce::String (index - 1).paddedLeft ('0', 2);
    if (index >= 34 && index <= 41)
        return "Aux " + juce::String (index - 33);
    if (index >= 42 && index <= 49)
        return "Fx " + juce::String ((index - 42) / 2 + 1) + ((index - 42) % 2 == 0 ? "L" : "R");
    if (index >= 50 && index <= 65)
        return "Bus " + juce::String (index - 49).paddedLeft ('0', 2);
    if (index >= 66 && index <= 71)
        return "Matrix " + juce::String (index - 65).paddedLeft ('0', 2);
    if (index == 72)
        return "Main";
    if (index == 73)
        return "Mono";
    return {};
}

int RtaModule::frequencyLabelX (int i, int graphWidth)
{
    if (i <= 0)
        return -4;
    const double f = kLabelFrequencies[juce::jmin (i, kFrequencyLabels - 1)].frequency;
    // A logarithmic axis over the three decades from 20 Hz to 20 kHz. The label box is 30 wide and
    // the graph starts at x 6, so subtracting 9 puts the box's centre on the frequency (-9 + 15 =
    // 6). For 200 Hz on a graph 500 wide, 500 / 3 - 9 gives 157.
    return static_cast<int> ((std::log (f) - std::log (20.0)) / std::log (1000.0) * graphWidth - 9.0);
}

// On a narrow graph the labels with odd indexes are dropped (40, 80, 200 and so on); the test for
// 16 and up keeps the unit mark at index 17.
bool RtaModule::frequencyLabelShown (int i, int graphWidth) { return graphWidth >= kNarrowGraph || i >= 16 || i % 2 == 0; }

const char* RtaModule::frequencyLabelText (int i) { return i >= 0 && i < kFrequencyLabels ? kLabelFrequencies[i].text : ""; }

bool RtaModule::isCompact() const { return haveTree() && compactLeaf().getValue() != 0; }

//==============================================================================
void RtaModule::start()
{
    // Levels from an earlier run must not show until new ones arrive.
    rtaBandLevels.fill (static_cast<juce::int16> (kFloor));
    graph.setDataSource ([this] { return rtaBandLevels.data(); });
    if (haveTree())
        graph.setSpectrograph (prefs().mode->getValue() != 0);
    graph.setOpacity (kOpacity);
    updateGraphRange();
    graph.clear();
    compactButton.refresh();
    // Compact mode hides the source controls, so there the source is read from the console when
    // that mode is left.
    if (! isCompact())
        takeSourceFromConsole();
    analyserData.hold();
}

void RtaModule::stop() { analyserData.release(); }

// Splits the console's code into tap and source: kPostOffset + 4 gives "Post" and source 6, "Chan
// 05". The monitor code becomes 1; a code above it has no list entry and becomes -1.
void RtaModule::takeSourceFromConsole()
{
    if (! haveTree())
        return;
    Crtaprefs& p = prefs();
    int c = status().rtasource->getValue();
    p.pos->setValue (c >= kPostOffset ? 1 : 0);
    if (c >= kPostOffset)
        c -= kPostOffset;
    if (c == kMonitorSource)
        p.source->setValue (1);
    else if (c < kMonitorSource)
    {
        const int source = p.source->getValue();
        // "Selected Ch" stays when the selected channel is what the console analyses; writing c +
        // 2 would pin the list to that channel and end the following.
        const bool followsSelection = source == 0 && c == status().selidx->getValue();
        if (! followsSelection && source != c + 2)
            p.source->setValue (c + 2);
    }
    else
        p.source->setValue (-1);
    refreshControls();
}

void RtaModule::refreshControls()
{
    if (! haveTree())
        return;
    refreshSourceList();
    spectrographButton.refresh();
    posSelector.refresh();
    autoGainBox.refresh();
    for (size_t i = 0; i < 4; ++i)
    {
        faders[i]->refresh();
        fields[i]->refresh();
    }
    showOptions();
}

void RtaModule::refreshSourceList()
{
    // A source that the list cannot name (-1) shows no item.
    const int source = haveTree() ? prefs().source->getValue() : -1;
    // Without notification, or comboBoxChanged() would write the value back to the leaf.
    if (source >= 0 && source < kSources)
        sourceList.setSelectedItemIndex (source, juce::dontSendNotification);
    else
        sourceList.setSelectedId (0, juce::dontSendNotification);
}

void RtaModule::showOptions()
{
    if (! haveTree())
        return;
    // Bit i belongs to box i: a value of 5 ticks box 0, "Pre EQ", and box 2, "Use RTA Source".
    const int bits = prefs().options->getValue();
    for (int i = 0; i < kOptionBoxes; ++i)
        optionBoxes[static_cast<size_t> (i)]->setToggleState (((bits >> i) & 1) != 0, juce::dontSendNotification);
}

void RtaModule::updateGraphRange()
{
    if (! haveTree())
        return;
    Crtaprefs& p = prefs();
    const bool wide = p.range->getValue() == 1;
    // bindGain() makes the same choice of leaf; if the two differed, the fader would show another
    // gain than the graph uses.
    const int gain = static_cast<int> ((wide ? p.gain30 : p.gain)->getFloat());
    graph.setRange (wide ? 60 : 30, p.autogain->getValue() != 0, gain, true);
}

// Run again at a change of range, since fader, field and scale then stand for the other gain leaf.
void RtaModule::bindGain()
{
    if (! haveTree())
        return;
    Crtaprefs& p = prefs();
    const bool wide = p.range->getValue() == 1;
    Cparam* leaf = wide ? p.gain30 : p.gain;
    faders[gainFader]->setParam (leaf);
    fields[gainFader]->setParam (leaf);
    scales[gainFader]->setRangeScale (6, wide ? kGain30Labels : kGainLabels, 0);
    scales[gainFader]->repaint();
}

// Builds the console's code from source, tap, solo state and selected channel, the reverse of
// takeSourceFromConsole(). Source 6 with "Post" gives 6 - 2 + kPostOffset.
void RtaModule::sendSourceToConsole()
{
    if (! haveTree())
        return;
    Crtaprefs& p = prefs();
    Cstate& st = status();
    const int source = p.source->getValue();
    int b;
    // An active solo with the solo priority option set replaces the chosen source with the
    // monitor.
    if (((p.options->getValue() >> kSoloPriorityBit) & 1) != 0 && st.solo->getValue() != 0)
        b = kMonitorSource;
    else if (source == 0)
        b = st.selidx->getValue();
    else if (source == 1)
        b = kMonitorSource;
    else
        b = source - 2;
    // An unlisted source keeps the console's present code, whatever was worked out above. The
    // offset comes off so that the tap chosen here can be applied below.
    if (source < 0)
    {
        b = st.rtasource->getValue();
        if (b >= kPostOffset)
            b -= kPostOffset;
    }
    const int d = p.pos->getValue() == 1 ? b + kPostOffset : b;
    // Nothing is sent when the status already holds this code, so values taken from the console
    // are not echoed back.
    if (d == st.rtasource->getValue())
        return;
    // The status leaf is set at once, so the comparison above holds for the next call without
    // waiting for an answer.
    st.rtasource->setValue (d);
    consoleRoot->action->setrtasrc->setValue (d);
    sendNode (consoleRoot->action->setrtasrc);
}

//==============================================================================
bool RtaModule::handleMessage (const Cmessage& record)
{
    if (! haveTree())
        return false;
    if (record.kind == 'M')
    {
        if (record.type == 1 && record.index == metersets::kAnalyserSet && record.pointer != nullptr)
        {
            // Copies as many bytes as the member array holds, so the record must point to at least
            // that much data.
            std::memcpy (rtaBandLevels.data(), record.pointer, sizeof (rtaBandLevels));
            graph.dataArrived();
            graph.repaint();
        }
        return false;
    }
    if (record.kind != 'N' || record.pointer == nullptr)
        return false;

    Crtaprefs& p = prefs();
    Cstate& st = status();
    const void* leaf = record.pointer;
    if (leaf == p.mode)
    {
        graph.setSpectrograph (p.mode->getValue() != 0);
        spectrographButton.refresh();
        graph.clear();
        graph.repaint();
    }
    else if (leaf == p.gain || leaf == p.autogain)
    {
        updateGraphRange();
        if (leaf == p.autogain)
            autoGainBox.refresh();
    }
    else if (leaf == p.range)
    {
        bindGain();
        updateGraphRange();
    }
    else if (leaf == p.source || leaf == p.pos || leaf == st.solo || leaf == st.selidx)
    {
        // Each of these four leaves can change the resulting code. Source and tap are also sent on
        // as preferences; solo and selection are status values that are just read here.
        sendSourceToConsole();
        if (leaf == p.source)
        {
            refreshSourceList();
            sendNode (p.source);
        }
        else if (leaf == p.pos)
        {
            posSelector.refresh();
            sendNode (p.pos);
        }
    }
    else if (leaf == st.rtasource)
    {
        graph.clear();
        graph.repaint();
    }
    else if (leaf == p.options)
        showOptions();
    else if (leaf == p.decay)
        sendNode (p.decay);
    else if (leaf == p.det)
    {
        detSelector.refresh();
        sendNode (p.det);
    }
    else if (leaf == &compactLeaf())
    {
        compactButton.refresh();
        frameServices().updateRtaWindowLayout();
        // Leaving compact mode shows the console's source, as an opening does.
        if (! isCompact())
            takeSourceFromConsole();
        // Called directly because JUCE calls resized() when the size changes, while the visible
        // controls depend on the mode even at the same size.
        resized();
        repaint();
    }

    // Stands outside the chain above, so that a leaf handled there still moves its fader;
    // visibility has no branch there and is served here.
    for (size_t i = 0; i < 4; ++i)
    {
        if (faders[i]->getParam() == leaf)
        {
            faders[i]->refresh();
            fields[i]->refresh();
        }
    }
    return false;
}

//==============================================================================
void RtaModule::sliderValueChanged (juce::Slider* slider)
{
    if (slider != faders[gainFader].get() || ! haveTree())
        return;
    // Both gain leaves share one step index: 6 dB a step for 60 dB, 3 dB for 30 dB.
    const int step = static_cast<int> (slider->getValue());
    // Writing both leaves keeps the fader's step when the range switches to the other leaf.
    prefs().gain->setValue (step);
    prefs().gain30->setValue (step);
    updateGraphRange();
}

void RtaModule::buttonClicked (juce::Button* button)
{
    if (! haveTree())
        return;
    for (int i = 0; i < kOptionBoxes; ++i)
    {
        if (button != optionBoxes[static_cast<size_t> (i)].get())
            continue;
        // Changes one bit and leaves the rest: with options at 5, unticking box 2 gives 5 & ~4 =
        // 1.
        int bits = prefs().options->getValue();
        if (button->getToggleState())
            bits |= 1 << i;
        else
            bits &= ~(1 << i);
        prefs().options->setValue (bits);
        return;
    }
}

void RtaModule::comboBoxChanged (juce::ComboBox* box)
{
    if (box != &sourceList || ! haveTree())
        return;
    // This is -1 when nothing is selected, and the leaf then keeps its value. Sending to the
    // console is left to handleMessage().
    const int index = sourceList.getSelectedItemIndex();
    if (index >= 0)
        prefs().source->setValue (index);
}

//==============================================================================
void RtaModule::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    const bool compact = isCompact();

    for (juce::Component* c : getChildren())
        if (c != &graph && c != &compactButton)
            c->setVisible (! compact);

    // Normal mode leaves 124 at the right for the fader column and 72 at the bottom for labels and
    // controls; compact mode leaves 20 at the bottom for the labels.
    graph.setBounds (compact ? juce::Rectangle<int> (6, 6, w - 12, h - 26) : juce::Rectangle<int> (6, 6, w - 130, h - 78));
    sourceList.setBounds (w - 110, 20, 100, 22);
    optionBoxes[kSoloPriorityBit]->setBounds (w - 111, 44, 100, 22);
    const int columnX[4] = { w - 110, w - 55, w - 110, w - 55 };
    const int rowY[4] = { 64, 64, 204, 204 };
    for (size_t i = 0; i < 4; ++i)
    {
        fields[i]->setBounds (columnX[i], rowY[i], 52, 17);
        faders[i]->setBounds (columnX[i], rowY[i] + 16, 32, 114);
        scales[i]->setBounds (columnX[i], rowY[i] + 20, 52, 106);
    }
    autoGainBox.setBounds (w - 111, 340, 100, 22);
    spectrographButton.setBounds (w - 110, 364, 100, 22);
    optionBoxes[0]->setBounds (85, h - 50, 100, 20);
    optionBoxes[1]->setBounds (170, h - 50, 100, 20);
    optionBoxes[3]->setBounds (85, h - 28, 100, 20);
    optionBoxes[4]->setBounds (170, h - 28, 100, 20);
    optionBoxes[2]->setBounds (280, h - 28, 120, 20);
    rangeSelector.setBounds (w - 274, h - 47, 50, 47);
    posSelector.setBounds (w - 220, h - 47, 50, 47);
    detSelector.setBounds (w - 170, h - 47, 50, 47);
    // A page 440 wide gets the large button, one of 439 the small.
    const int s = w > 439 ? 36 : 18;
    compactButton.setBounds (6, 6, s, s);
    // The button shares the graph's top left corner, so it must lie above the graph to be seen and
    // clicked.
    compactButton.toFront (false);

    updateGraphRange();
}

void RtaModule::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    const bool compact = isCompact();

    g.fillAll (juce::Colour (WidgetColours::darkField));
    g.setColour (juce::Colour (kOutline));
    g.drawRect (getLocalBounds(), 2);
    g.setColour (juce::Colours::black);
    g.fillRect (graph.getBounds().expanded (2));

    g.setColour (juce::Colour (WidgetColours::text));
    if (! compact)
    {
        g.setFont (arialFont (14.0f, true));
        g.drawText ("RTA Source", juce::Rectangle<int> (w - 110, 2, 100, 20), juce::Justification::centredLeft, false);
        g.drawText ("Channel EQ:", juce::Rectangle<int> (6, h - 50, 80, 20), juce::Justification::centredLeft, false);
        g.drawText ("Graphic EQ:", juce::Rectangle<int> (6, h - 28, 80, 20), juce::Justification::centredLeft, false);
        g.drawText ("Range:", juce::Rectangle<int> (w - 324, h - 48, 50, 20), juce::Justification::centred, false);
        g.setFont (arialFont (12.0f, false));
        g.drawText ("Decay", juce::Rectangle<int> (w - 120, 186, 50, 18), juce::Justification::centred, false);
        g.drawText ("Peak Hold", juce::Rectangle<int> (w - 65, 186, 50, 18), juce::Justification::centred, false);
        g.drawText ("RTA Gain", juce::Rectangle<int> (w - 120, 326, 50, 18), juce::Justification::centred, false);
        g.drawText ("EQ Overlay", juce::Rectangle<int> (w - 65, 326, 55, 18), juce::Justification::centred, false);
    }

    g.setFont (arialFont (12.0f, false));
    const int graphWidth = graphWidthFor (w, compact);
    // Both cases are the graph's bottom edge: 6 + (h - 78) = h - 72, or 6 + (h - 26) = h - 20 in
    // compact mode.
    const int y = compact ? h - 20 : h - 72;
    for (int i = 0; i < kFrequencyLabels; ++i)
        if (frequencyLabelShown (i, graphWidth))
            g.drawText (frequencyLabelText (i), juce::Rectangle<int> (frequencyLabelX (i, graphWidth), y, 30, 18),
                        juce::Justification::centred, false);
}
