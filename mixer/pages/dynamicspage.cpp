/*
 * Runs a dynamics page whose positions, columns and meter come from a Shape and whose parameters
 * come from leavesOf. setChannel collects the strip's leaves and binds the controls, and
 * handleMessage compares each change record with those leaves to refresh the control and graph
 * concerned. The bound flag guards this: without the section the page is hidden and ignores
 * records. Calls such as bindOwn, refreshOwn, placeOwn and paintCaptions stand at fixed points in
 * the sequence, and their place matters because later steps use or override what earlier ones set.
 */
#include "mixer/pages/dynamicspage.h"

#include "mixer/pages/keysource.h"
#include "mixer/pages/pageparts.h"
#include "mixer/strips/stripnodes.h"
#include "widgets/look/widgetfonts.h"

namespace
{
// The scale begins 4 px below the fader's top and ends 4 px above its bottom: 164 to 270 inside
// 160 to 274.
constexpr int kFaderY = 160, kFaderWidth = 32, kFaderHeight = 114;
constexpr int kScaleY = 164, kScaleHeight = 106;
constexpr int kBoxY = 144, kBoxHeight = 17;

Cparam* keySoloLeaf() { return consoleRoot != nullptr && consoleRoot->stat != nullptr ? consoleRoot->stat->keysolo : nullptr; }
} // namespace

DynamicsPage::DynamicsPage (MixerOwner& ownerComponent, const juce::String& name, Shape pageShape)
    : ChannelPage (ownerComponent, name),
      shape (std::move (pageShape)),
      columns (shape.columns),
      thresholdFader (shape.thresholdStyle),
      gainReduction (shape.meterKind),
      timeGraph (shape.section),
      filterGraph (shape.section),
      inputField (ownerComponent)
{
    addAndMakeVisible (thresholdFader);
    gainReduction.setLight();
    addAndMakeVisible (gainReduction);
    // scales, faders and boxes run parallel to columns, so index i means the same column in all
    // four. The scale is added before its fader and therefore lies behind it.
    for (const Column& column : columns)
    {
        auto scale = std::make_unique<FaderScale> (column.scaleType);
        scale->setLight();
        addAndMakeVisible (*scale);
        scales.push_back (std::move (scale));
        auto fader = std::make_unique<xFader> (0);
        fader->setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xff63a9ff));
        addAndMakeVisible (*fader);
        faders.push_back (std::move (fader));
    }
    useValueBoxLook (thresholdBox);
    addAndMakeVisible (thresholdBox);
    for (size_t i = 0; i < columns.size(); ++i)
    {
        auto box = std::make_unique<xTextbox>();
        useValueBoxLook (*box);
        addAndMakeVisible (*box);
        boxes.push_back (std::move (box));
    }
    fillKeySourceBox (keySource);
    addAndMakeVisible (keySource);
    active.setButtonText ("Active");
    addAndMakeVisible (active);
    filterButton.setButtonText ("Filter");
    addAndMakeVisible (filterButton);
    solo.addListener (this);
    addAndMakeVisible (solo);
    addAndMakeVisible (transferGraph);
    addAndMakeVisible (timeGraph);
    addAndMakeVisible (filterGraph);
    addAndMakeVisible (inputField);
    place();
}

DynamicsPage::~DynamicsPage() { solo.removeListener (this); }

//==============================================================================
void DynamicsPage::setChannel (int strip)
{
    ChannelPage::setChannel (strip);
    // The former strip's pointers are dropped first, so none of them remain in use if the new
    // strip has no such section.
    leaves = {};
    bound = leavesOf (strip, leaves);
    if (! bound)
    {
        setVisible (false);
        repaint();
        return;
    }
    setVisible (true);
    beginBinding();
    inputField.setChannel (strip);
    gainReduction.resetBars();
    thresholdFader.resetMeters();

    thresholdFader.setParam (leaves.thr);
    for (size_t i = 0; i < columns.size(); ++i)
    {
        // A hidden column is not bound again, so its controls may still hold an earlier parameter;
        // handleMessage asks columnShown as well before refreshing one.
        const bool shown = columnShown (static_cast<int> (i));
        xFader& fader = *faders[i];
        xTextbox& box = *boxes[i];
        scales[i]->setVisible (shown);
        if (shown)
        {
            fader.setParam (leaves.faders[i]);
            box.setParam (leaves.faders[i]);
        }
        fader.setVisible (shown);
        box.setVisible (shown);
    }
    thresholdBox.setParam (leaves.thr);

    // The key source may be missing, but the filter may not: it is read below without a test, so
    // leavesOf may return true only with leaves.filter set.
    if (leaves.keysrc != nullptr)
        keySource.setParam (leaves.keysrc);
    else
        keySource.setVisible (false);

    active.setParam (leaves.on);
    filterButton.setParam (leaves.filter->on);
    // The page, not the button, writes the key solo.
    solo.setParam (keySoloLeaf());
    // Has to follow setParam at each binding. A click then goes to the page's buttonClicked and
    // from there to toggleKeySolo.
    solo.removeListener (&solo);

    bindOwn();

    computeTransfer();
    colourTransfer();
    timeGraph.channel = strip;
    timeGraph.setVisible (timeGraphShown());
    colourFilterGraph();
    setKeyFilter();
    repaint();
}

void DynamicsPage::colourTransfer()
{
    transferGraph.curveColour = juce::Colour (strips::valueOf (leaves.on) != 0 ? kCurveOn : kCurveOff);
    transferGraph.repaint();
}

// The area under the curve takes the line's colour at half opacity. handleMessage asks for the
// repaint itself after calling this.
void DynamicsPage::colourFilterGraph()
{
    const juce::Colour c (leaves.filter != nullptr && leaves.filter->on->getValue() != 0 ? kCurveOn : kCurveOff);
    filterGraph.setLineColour (c);
    filterGraph.setFillColour (c.withAlpha (0.5f));
}

void DynamicsPage::setKeyFilter()
{
    if (leaves.filter != nullptr)
        filterGraph.setKeyFilter (leaves.filter->f->getFloat(), leaves.filter->type->getValue());
}

//==============================================================================
bool DynamicsPage::handleMessage (const Cmessage& record)
{
    if (! bound)
        return false;
    if (strips::isMeterSet (record))
    {
        // The gain reduction is read from the same record as the input and output levels, at the
        // index the Shape names, so it moves only when showInOutMeters accepts the record.
        if (showInOutMeters (inputField, record))
            gainReduction.setLevel (strips::meterFloat (record, shape.meterValue), 0);
        return false;
    }
    if (record.kind != 'N')
        return false;

    const auto* p = static_cast<const Cparam*> (record.pointer);
    if (p == leaves.on)
    {
        active.refresh();
        colourTransfer();
    }
    else if (refreshOwn (p))
    {
        // Tested again because refreshOwn can leave the page unbound, and the comparisons further
        // down read through leaves.filter.
        if (! bound)
            return false;
    }
    else if (p == keySoloLeaf())
    {
        solo.refresh();
    }
    else if (p == leaves.filter->on)
    {
        filterButton.refresh();
        colourFilterGraph();
        filterGraph.repaint();
    }
    else
    {
        for (size_t i = 0; i < columns.size(); ++i)
            if (p == leaves.faders[i] && columnShown (static_cast<int> (i)))
            {
                faders[i]->refresh();
                boxes[i]->refresh();
                break;
            }
    }

    // This test and the one after it stand apart from the chain above, so one record can have
    // several effects: a changed attack time refreshes its fader there and then redraws the time
    // graph below.
    if (p == leaves.thr)
    {
        thresholdFader.refresh();
        thresholdBox.refresh();
    }
    else if (p == leaves.keysrc)
    {
        keySource.refresh();
    }

    if (shapesTransfer (p))
        computeTransfer();
    else if (p == leaves.attack || p == leaves.hold || p == leaves.release)
        timeGraph.repaint();
    else if (p == leaves.filter->type || p == leaves.filter->f)
        setKeyFilter();
    return false;
}

void DynamicsPage::buttonClicked (juce::Button* button)
{
    if (button == &solo)
        toggleKeySolo();
}

//==============================================================================
void DynamicsPage::resized()
{
    // A page bound to a strip without the section stays hidden.
    if (Leaves probe; ! bound && ! leavesOf (channel, probe))
        setVisible (false);
    // The common layout comes first, so bounds set by placeOwn replace it where both place the
    // same control.
    place();
    placeOwn();
}

void DynamicsPage::place()
{
    inputField.setBounds (ChannelInputfield::kX, ChannelInputfield::kY, ChannelInputfield::kWidth, ChannelInputfield::kHeight);
    active.setBounds (100, 30, 78, 26);
    thresholdBox.setBounds (shape.thresholdBox);
    thresholdFader.setBounds (shape.thresholdFader);
    gainReduction.setBounds (shape.meter);
    // The three graphs lie 2 px inside the frames drawn by paint, for example 215, 32 within the
    // frame at 213, 30. Move both together.
    transferGraph.setBounds (215, 32, 110, 76);
    timeGraph.setBounds (432, 32, 156, 76);
    filterGraph.setBounds (622, 32, 156, 76);
    filterButton.setBounds (620, 168, 43, 24);
    solo.setBounds (620, 198, 43, 24);
    keySource.setBounds (692, 114, 88, 24);
    for (size_t i = 0; i < columns.size(); ++i)
    {
        const Column& c = columns[i];
        faders[i]->setBounds (c.x, kFaderY, kFaderWidth, kFaderHeight);
        scales[i]->setBounds (c.x, kScaleY, c.scaleWidth, kScaleHeight);
        boxes[i]->setBounds (c.boxX, kBoxY, c.boxWidth, kBoxHeight);
    }
}

void DynamicsPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff3e3e3e));
    g.setColour (juce::Colour (0xff111111));
    g.fillRect (82, 3, 712, getHeight() - 6);

    g.setColour (juce::Colour (0xff4b4b4b));
    g.drawRect (213, 30, 114, 80, 1);
    g.drawRect (430, 30, 160, 80, 1);
    g.drawRect (620, 30, 160, 80, 1);
    // Black grounds for the time and filter graphs. The first stays visible as an empty field when
    // timeGraphShown hides the time graph.
    g.setColour (juce::Colour (0xff000000));
    g.fillRect (432, 32, 156, 76);
    g.fillRect (622, 32, 156, 76);

    g.setColour (juce::Colour (0xffededed));
    g.setFont (arialFont (14.0f, true));
    const auto left = juce::Justification::centredLeft;
    g.drawText ("Gain", 256, 10, 116, 18, left, false);
    g.drawText ("Gain Envelope", 460, 10, 116, 18, left, false);
    g.drawText ("Side Chain Filter", 640, 10, 136, 18, left, false);

    // The regular font and the light colour are left set for paintCaptions, which draws last and
    // so on top of the grounds.
    g.setFont (arialFont (14.0f, false));
    paintCaptions (g);
}
