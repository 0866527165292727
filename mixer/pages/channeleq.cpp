/*
 * Runs the equaliser page of the selected strip: text boxes, mode boxes, band buttons, faders,
 * response curve and analyser overlay all look at the same band parameters. setChannel picks the
 * strip's layout and binds the boxes, then refreshAll settles what is visible and hands the values
 * to the curve, the faders and the overlay. Later changes come back as notification records, which
 * handleMessage matches by parameter address to refresh just the controls concerned. The selected
 * band lives in the shared channel node as well as in the page, so a click writes the node and the
 * page follows when the record arrives. Gains of switched-off bands are parked in that node too
 * and belong to one strip at a time.
 */
#include "mixer/pages/channeleq.h"

#include "mixer/pages/channelpictures.h"
#include "mixer/strips/stripnodes.h"
#include "model/files/textformat.h"
#include "model/seams/dialogs.h"
#include "resources/resources.h"

// Names by column in the six-band layout. On four-band strips refreshAll puts other texts on
// buttons 1 to 3.
const char* const kEqBandNames[6] = { "Low", "Low2", "LoMid", "HiMid", "High2", "High" };
const juce::uint32 kBandColours[6] = { 0xff00ccc9, 0xff23727f, 0xffec008c, 0xffffa800, 0xff39b54a, 0xffed1c24 };
// The order is that of the type parameter's steps, and the combo boxes use step + 1 as item id
// because JUCE keeps id 0 for "nothing selected". Step 2, "PEQ", is therefore item 3.
const char* const kEqTypeNames[14] = { "LCut", "LShv", "PEQ", "VEQ", "HShv", "HCut", "BU6",
                                       "BU12", "BS12", "LR12", "BU18", "BU24", "BS24", "LR24" };

namespace
{
using juce::Colour;

constexpr juce::uint32 kText = 0xffededed, kAccent = 0xff63a9ff;
// Gain step that counts as flat: clickBandOn writes it to switch a band off, and handleMessage
// compares against it.
constexpr int kZeroGainStep = 60;
// Types from this step on occupy two columns when chosen for the first or last of six bands.
constexpr int kFirstCrossoverType = 6;
constexpr int kMonitorSource = 72, kPostEqOffset = 98;
// A bit mask within the analyser's options value, not an index.
constexpr int kSoloOnMonitorOption = 32;
constexpr int kRadioGroup = 2;

// Looked up afresh on each call and null while the console tree or its preferences are absent, so
// callers test the result first.
Crtaprefs* rtaPrefs() { return consoleRoot != nullptr && consoleRoot->prefs != nullptr ? consoleRoot->prefs->rta : nullptr; }
Cchannode* chanNode()
{
    Clocal* local = localTree();
    return local != nullptr ? local->chan : nullptr;
}
int valueOf (const Cparam* leaf) { return strips::valueOf (leaf); }
bool isOn (const Cparam* leaf) { return valueOf (leaf) == 1; }

// Band b's type step on strip s (0 without one).
int bandType (const Cchannel* s, int b)
{
    // The fallback 0 is also the step of "LCut", a type for which showBandOn hides the on button.
    if (s == nullptr || s->eq == nullptr || b < 0 || b >= static_cast<int> (s->eq->bands.size()))
        return 0;
    return s->eq->bands[static_cast<size_t> (b)]->type->getValue();
}

// Text box in a colour that shows at once.
void colourBox (xTextbox& box, juce::uint32 colour)
{
    // In JUCE a new text colour applies to text inserted afterwards, so the box is emptied and
    // refreshed, and whatever it then holds is recoloured.
    box.setColour (juce::TextEditor::textColourId, Colour (colour));
    box.clear();
    box.refresh();
    box.applyColourToAllText (Colour (colour), true);
}
} // namespace

ChannelEq::ChannelEq (MixerOwner& ownerComponent) : ChannelPage (ownerComponent, "ChannelEq"), inOutField (ownerComponent)
{
    // Off and on pictures in pairs: 0 and 1 for the low cut, 2 and 3 for the bands. The setImages
    // calls below rely on this order.
    images = { ChannelPictures::lowCutSwitch (false), ChannelPictures::lowCutSwitch (true), ChannelPictures::bandOnSwitch (false),
               ChannelPictures::bandOnSwitch (true) };

    // Controls that depend on the strip are added hidden; setChannel and refreshAll decide when
    // they show.
    addChildComponent (lowCutBox);
    for (auto* row : { &gainBoxes, &freqBoxes, &qualBoxes })
        for (auto& box : *row)
            addChildComponent (box);
    for (auto& box : modeBoxes)
    {
        box.setColour (juce::ComboBox::backgroundColourId, Colour (0x00000000));
        box.setColour (juce::ComboBox::outlineColourId, Colour (0xff4b4b4b));
        box.setColour (juce::ComboBox::textColourId, Colour (kText));
        box.setColour (juce::ComboBox::arrowColourId, Colour (kText));
        // Only the six basic types to begin with. refreshAll rebuilds the list to the length the
        // bound parameter allows.
        for (int t = 0; t < 6; ++t)
            box.addItem (kEqTypeNames[t], t + 1);
        addChildComponent (box);
    }
    Crtaprefs* rta = rtaPrefs();
    Cstate* stat = consoleRoot != nullptr ? consoleRoot->stat : nullptr;
    rtaButton.setParam (rta != nullptr ? rta->rtaoneq : nullptr);
    preButton.setParam (stat != nullptr ? stat->rtaeqpre : nullptr);
    specButton.setParam (stat != nullptr ? stat->rtamodeeq : nullptr);
    for (juce::Component* c : { static_cast<juce::Component*> (&rtaButton), static_cast<juce::Component*> (&preButton),
                                static_cast<juce::Component*> (&specButton), static_cast<juce::Component*> (&eqButton) })
        addAndMakeVisible (c);
    resetButton.addListener (this);
    resetButton.setTriggeredOnMouseDown (false);
    addAndMakeVisible (resetButton);
    lowCutButton.setImages (images[0], images[1]);
    addChildComponent (lowCutButton);
    for (int i = 0; i < kBands; ++i)
    {
        xButton& select = selectButtons[static_cast<size_t> (i)];
        select.setButtonText (kEqBandNames[i]);
        select.setColour (juce::TextButton::buttonOnColourId, Colour (kBandColours[i]));
        select.setColour (juce::TextButton::textColourOnId, Colour (kBandColours[i]));
        select.setRadioGroupId (kRadioGroup, juce::dontSendNotification);
        select.addListener (this);
        addAndMakeVisible (select);
        iButton& on = bandOnButtons[static_cast<size_t> (i)];
        on.setImages (images[2], images[3]);
        // The click must not flip the state by itself: clickBandOn reads it as the state before
        // the click and then sets the new one.
        on.setClickingTogglesState (false);
        on.addListener (this);
        addAndMakeVisible (on);
    }
    for (int i = 0; i < kBands; ++i)
        curve.setBandColour (i, Colour (kBandColours[i]));
    for (int i = 0; i < 2; ++i)
    {
        curve.setLineColour (i, Colour (kAccent));
        curve.setFillColour (i, Colour (kAccent).withAlpha (0.5f));
    }
    addAndMakeVisible (curve);
    overlay.setDataSource ([this] { return rtaData(); });
    // The overlay lies over the curve with the same bounds, so mouse events have to pass through
    // it to reach the curve.
    overlay.setInterceptsMouseClicks (false, false);
    addChildComponent (overlay);
    for (auto& fader : faders)
    {
        fader.setSliderStyle (juce::Slider::LinearBar);
        fader.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        addChildComponent (fader);
    }
    addAndMakeVisible (inOutField);
    // 0x8000 as a signed 16-bit number is -32768, the lowest level there is. It stands until a
    // meter set fills the array.
    eqRtaBandLevels.fill (static_cast<juce::int16> (0x8000));
    // Kept last because JUCE calls resized() from here, which places the children set up above.
    setSize (820, 306);
}

// Null when the strip does not exist or has no equaliser. The methods here ask again each time
// instead of keeping a pointer.
Cchannel* ChannelEq::boundStrip() const
{
    Cchannel* s = strips::channel (channel);
    return s != nullptr && s->eq != nullptr ? s : nullptr;
}

//==============================================================================
void ChannelEq::setChannel (int strip)
{
    // The base class goes first, since boundStrip and resetParkedGains work from the channel
    // number and not from the argument.
    ChannelPage::setChannel (strip);
    // Every strip 0-71 has an equaliser. The tabs show and hide the page: it is bound while
    // hidden too (the selection reaches it on every tab).
    Cchannel* s = boundStrip();
    bound = s != nullptr;
    if (s == nullptr)
        return;
    // The parked gains belong to one strip: binding another one drops them.
    if (strip != parkedStrip)
        resetParkedGains();
    inOutField.setChannel (strip);

    // Strips 0-31 have the low cut on their preamp. The conditions below also keep the preamp from
    // being read on other strips.
    const bool channelStrip = strip < 32;
    lowCutBox.setParam (channelStrip ? s->preamp->hpf : nullptr);
    lowCutButton.setParam (channelStrip ? s->preamp->hpon : nullptr);
    lowCutBox.setVisible (channelStrip);
    lowCutButton.setVisible (channelStrip);
    // Three layouts: strips 0-31 have four bands and a low cut, 32-47 four bands, and 48 upwards
    // six bands, where band 0 or 5 may be a crossover that also takes the column beside it.
    if (strip >= 48)
    {
        bandCount = kBands;
        band1Crossover = bandType (s, 0) >= kFirstCrossoverType;
        band6Crossover = bandType (s, 5) >= kFirstCrossoverType;
        curve.setBandColour (4, Colour (kBandColours[4]));
    }
    else
    {
        bandCount = 4;
        band1Crossover = band6Crossover = false;
        // Slot 4 of the curve has the low cut's colour on strips 0-31 and must get its band colour
        // back on the others.
        curve.setBandColour (4, Colour (channelStrip ? kLowCutHandleColour : kBandColours[4]));
    }

    for (int i = 0; i < kBands; ++i)
    {
        const size_t u = static_cast<size_t> (i);
        Cpeqband* band = i < bandCount ? s->eq->bands[u] : nullptr;
        modeBoxes[u].leaf = band != nullptr ? band->type : nullptr;
        modeBoxes[u].setParam();
        // With band 0 on type 7, for example, column 1 is crossed: its gain and Qual boxes are
        // unbound and its frequency box points at band 0. Band 5 takes column 4 in the same way.
        const bool crossed = (i == 1 && band1Crossover) || (i == 4 && band6Crossover);
        gainBoxes[u].setParam (band != nullptr && ! crossed ? band->g : nullptr);
        qualBoxes[u].setParam (band != nullptr && ! crossed ? band->q : nullptr);
        Cpeqband* freqBand = band;
        if (i == 1 && band1Crossover)
            freqBand = s->eq->bands[0];
        else if (i == 4 && band6Crossover)
            freqBand = s->eq->bands[5];
        freqBoxes[u].setParam (freqBand != nullptr ? freqBand->f : nullptr);
    }
    refreshAll();
    repaint();
}

// On six-band strips the visibility of the gain box tells whether a crossover has taken column 1
// or 4. The answer is therefore valid only after refreshAll has updated the boxes.
bool ChannelEq::bandOnAllowed (int i) const
{
    if (i >= bandCount)
        return false;
    if (bandCount == kBands && (i == 1 || i == 4))
        return gainBoxes[static_cast<size_t> (i)].isVisible();
    return true;
}

// Types 1 to 4, "LShv" to "HShv", get the button. The cuts (0 and 5) and the types from 6 on do
// not.
void ChannelEq::showBandOn (int i)
{
    const int type = bandType (boundStrip(), i);
    bandOnButtons[static_cast<size_t> (i)].setVisible (bandOnAllowed (i) && type >= 1 && type <= 4);
}

// Forgets all parked gains and shows the bands as on. Recording the strip here lets a later bind
// of the same strip keep what is parked.
void ChannelEq::resetParkedGains()
{
    parkedStrip = channel;
    if (Cchannode* chan = chanNode())
        for (Cparam* gain : chan->cheqgain)
            gain->setFloat (0.0);
    for (auto& on : bandOnButtons)
        on.setToggleState (true, juce::dontSendNotification);
}

// Brings the whole page in line with the bound strip. The order matters: the text boxes settle
// their visibility first, because the mode boxes, the band buttons and the choice of selected band
// all read it from the gain boxes.
void ChannelEq::refreshAll()
{
    Cchannel* s = boundStrip();
    if (s == nullptr)
        return;
    // Coming from a six-band strip, band 4 or 5 may still be selected, which a four-band strip
    // does not have.
    if (bandCount == 4 && selectedBand > 3)
        selectedBand = 0;
    // Drops the analyser levels gathered so far, so those of another strip are not carried over.
    eqRtaBandLevels.fill (static_cast<juce::int16> (0x8000));

    Crtaprefs* rta = rtaPrefs();
    Cstate* stat = consoleRoot->stat;
    const bool overlayOn = rta != nullptr && isOn (rta->rtaoneq);
    if (overlayOn)
    {
        overlay.setDataSource ([this] { return rtaData(); });
        overlay.setSpectrograph (valueOf (stat->rtamodeeq) != 0);
        overlay.resized();
        // The preference counts in sixteenths: 8 gives an opacity of 0.5.
        overlay.setOpacity (static_cast<float> (valueOf (rta->visibility)) / 16.0f);
        // The gain is cut to a whole number before 12 is added, so 6.5 gives 18. resized() passes
        // the same range.
        overlay.setRange (35, valueOf (rta->autogain) != 0, static_cast<int> (rta->gain->getFloat()) + 12, false);
        overlay.clear();
        setRtaSource();
    }
    overlay.setVisible (overlayOn);

    // The boxes: a crossover hides the Gain, Freq and Qual of its second column.
    for (int i = 0; i < kBands; ++i)
    {
        const size_t u = static_cast<size_t> (i);
        const bool crossed = (i == 1 && band1Crossover) || (i == 4 && band6Crossover);
        for (xTextbox* box : { &gainBoxes[u], &freqBoxes[u], &qualBoxes[u] })
        {
            box->setVisible (box->getParam() != nullptr && ! crossed);
            box->refresh();
        }
        if (gainBoxes[u].isVisible() && i < bandCount)
            curve.setBandGain (i, gainBoxes[u].getParam()->getFloat());
    }
    for (int i = 0; i < kBands; ++i)
    {
        xCombobox& box = modeBoxes[static_cast<size_t> (i)];
        const bool shown = box.leaf != nullptr && gainBoxes[static_cast<size_t> (i)].isVisible();
        box.setVisible (shown);
        if (! shown)
            continue;
        box.clear (juce::dontSendNotification);
        // Keeps the count inside the 14 entries of kEqTypeNames whatever the parameter reports.
        const int n = juce::jlimit (1, 14, box.leaf->getNumSteps());
        for (int t = 0; t < n; ++t)
            box.addItem (kEqTypeNames[t], t + 1);
        box.refresh();
    }

    eqButton.setParam (s->eq->on);
    eqButton.setVisible (true);
    rtaButton.refresh();
    specButton.refresh();
    preButton.refresh();

    // Band button texts and the columns a crossover takes.
    const char* const fourBandTexts[3] = { "LoMid", "HiMid", "High" };
    const char* const sixBandTexts[3] = { "Low2", "LoMid", "HiMid" };
    // Button 0 is "Low" in both layouts, and 4 and 5 are hidden with four bands, so only these
    // three change.
    for (int i = 1; i <= 3; ++i)
        selectButtons[static_cast<size_t> (i)].setButtonText (bandCount == 4 ? fourBandTexts[i - 1] : sixBandTexts[i - 1]);
    // A selected column that a crossover has taken passes the selection to the crossover's own
    // band: 1 goes to 0 and 4 to 5.
    if (bandCount == kBands)
    {
        if (selectedBand == 1 && ! gainBoxes[1].isVisible())
            selectedBand = 0;
        if (selectedBand == 4 && ! gainBoxes[4].isVisible())
            selectedBand = 5;
    }
    Cchannode* chan = chanNode();
    // The node must carry the corrected band, as other views of the channel may read it.
    if (chan != nullptr)
        chan->eqband->setValue (selectedBand);

    for (int i = 0; i < kBands; ++i)
    {
        selectButtons[static_cast<size_t> (i)].setVisible (i < bandCount);
        showBandOn (i);
    }

    // On strips 0-31 the curve counts the low cut as a fifth band beside the four real ones.
    curve.setBandCount (channel < 32 ? 5 : channel >= 48 ? 6 : 4);
    curve.setSelectedBand (selectedBand);
    for (int i = 0; i < kBands; ++i)
    {
        if (i < bandCount)
        {
            const Cpeqband& b = *s->eq->bands[static_cast<size_t> (i)];
            curve.setBand (channel, i, b.type->getValue(), b.f->getFloat(), b.g->getFloat(), b.q->getFloat());
        }
        else
        {
            // Clears what a strip with more bands left in these slots.
            curve.resetBand (i);
            curve.setBandGain (i, 0.0f);
        }
    }
    // After the loop, which has just reset the slots beyond the fourth band.
    if (channel < 32)
        curve.setLowCut (s->preamp->hpf->getFloat());
    setCurveFlags();
    bindFaders();
    selectButtons[static_cast<size_t> (selectedBand)].setToggleState (true, juce::dontSendNotification);
    showSelectedColours();
    if (overlayOn)
        analyserUse.hold();
    curve.repaint();
}

// mode is a pair of flags: 1 for the equaliser on, 2 for the low cut on. Both on gives 3, and
// strips from 32 up never set the second.
void ChannelEq::setCurveFlags()
{
    Cchannel* s = boundStrip();
    if (s == nullptr)
        return;
    curve.mode = valueOf (s->eq->on) + (channel < 32 ? 2 * valueOf (s->preamp->hpon) : 0);
    curve.curveCount = 2;
}

void ChannelEq::bindFaders()
{
    Cchannel* s = boundStrip();
    if (s == nullptr)
        return;
    // The clamp keeps the index within the strip's bands. The leaves are in the order gain,
    // frequency, Qual, which matches the rows in resized().
    const Cpeqband& b = *s->eq->bands[static_cast<size_t> (juce::jlimit (0, bandCount - 1, selectedBand))];
    Cparam* const leaves[3] = { b.g, b.f, b.q };
    for (size_t k = 0; k < 3; ++k)
    {
        faders[k].setColour (juce::Slider::rotarySliderFillColourId, Colour (kBandColours[selectedBand]));
        faders[k].setParam (leaves[k]);
        faders[k].repaint();
    }
}

// Copies one band from the parameters to the curve. Numbers outside the strip's bands are ignored.
void ChannelEq::updateCurveBand (int band)
{
    Cchannel* s = boundStrip();
    if (s == nullptr || band < 0 || band >= bandCount)
        return;
    {
        const juce::MessageManagerLock lock;
        const Cpeqband& b = *s->eq->bands[static_cast<size_t> (band)];
        curve.setBand (channel, band, b.type->getValue(), b.f->getFloat(), b.g->getFloat(), b.q->getFloat());
    }
    curve.repaint();
}

// Works out which signal the analyser listens to and sends it. Selected strip 5 gives 5 with the
// pre-EQ switch on and 5 + 98 = 103 with it off. If the option bit is set and a solo is active,
// the monitor source 72 replaces the strip, giving 72 or 170.
void ChannelEq::setRtaSource()
{
    Cstate* stat = consoleRoot != nullptr ? consoleRoot->stat : nullptr;
    Crtaprefs* rta = rtaPrefs();
    if (stat == nullptr || rta == nullptr)
        return;
    int source = (valueOf (rta->options) & kSoloOnMonitorOption) != 0 && isOn (stat->solo) ? kMonitorSource : valueOf (stat->selidx);
    if (valueOf (stat->rtaeqpre) == 0)
        source += kPostEqOffset;
    stat->rtasource->setValue (juce::jlimit (0, 195, source));
    // The command takes its value from the stored parameter, so what is sent is what the state now
    // holds.
    Cparam* command = consoleRoot->action->setrtasrc;
    command->setValue (stat->rtasource->getValue());
    owner.sendNow (*command);
}

//==============================================================================
void ChannelEq::selectBand (int band)
{
    // Reached through handleMessage when the node's band changes. A number too high for the layout
    // is clamped: 5 on a four-band strip selects 3.
    selectedBand = juce::jlimit (0, bandCount - 1, band);
    showSelectedColours();
    repaint();
    bindFaders();
    selectButtons[static_cast<size_t> (selectedBand)].setToggleState (true, juce::dontSendNotification);
    curve.setSelectedBand (selectedBand);
    curve.repaint();
}

void ChannelEq::showSelectedColours()
{
    for (int i = 0; i < bandCount; ++i)
    {
        const juce::uint32 colour = i == selectedBand ? kAccent : kText;
        const size_t u = static_cast<size_t> (i);
        for (xTextbox* box : { &gainBoxes[u], &freqBoxes[u], &qualBoxes[u] })
            colourBox (*box, colour);
    }
}

// Meter sets are dealt with first, then notifications, whose pointer is compared with the
// parameters the page shows. Every path returns false, whether or not the record was used.
bool ChannelEq::handleMessage (const Cmessage& record)
{
    Cchannel* s = boundStrip();
    if (s == nullptr || consoleRoot == nullptr)
        return false;
    Cstate* stat = consoleRoot->stat;
    Crtaprefs* rta = rtaPrefs();
    Cchannode* chan = chanNode();

    if (strips::isMeterSet (record))
    {
        // Value 0 of this set is the input level and value 3 the output level.
        if (record.index == 6)
        {
            inOutField.setInLevel (strips::meterFloat (record, 0));
            inOutField.setOutLevel (strips::meterFloat (record, 3));
        }
        else if (record.index == 15)
        {
            // The levels are stored before the overlay is told, since it fetches its data from the
            // page.
            for (int i = 0; i < CrtaCurve::kBands; ++i)
                eqRtaBandLevels[static_cast<size_t> (i)] = strips::meterWord (record, i);
            overlay.dataArrived();
        }
        return false;
    }
    if (record.kind != 'N')
        return false;
    const void* p = record.pointer;

    if (p == s->eq->on)
    {
        eqButton.refresh();
        curve.repaint();
    }
    if (p == stat->selidx && isShowing())
    {
        // The same strip posted again (a rename, a new colour or source): the parked gains stay.
        // A hidden page is bound afresh when its tab is shown.
        setChannel (channel);
        repaint();
        curve.repaint();
    }
    // Where the type list goes beyond the six basic ones, a change of an outer band can take or
    // free a column, so everything is bound again. The strip test comes first, so band 5 is not
    // touched on four-band strips.
    const bool extendedTypes = channel >= 48 && s->eq->bands[0]->type->getNumSteps() > 6;
    if (extendedTypes && (p == s->eq->bands[0]->type || p == s->eq->bands[5]->type))
    {
        setChannel (channel);
        return false;
    }
    if (record.type == NodeType::EqBand && record.index == channel)
    {
        for (int i = 0; i < bandCount; ++i)
        {
            Cpeqband& b = *s->eq->bands[static_cast<size_t> (i)];
            if (p != b.type && p != b.f && p != b.g && p != b.q)
                continue;
            updateCurveBand (i);
            showBandOn (i);
            // Reached by six-band strips with just the basic types; the longer list was handled
            // above.
            if (channel >= 48 && (i == 0 || i == 5) && p == b.type)
            {
                setChannel (channel);
                refreshAll();
                return false;
            }
            const size_t u = static_cast<size_t> (i);
            modeBoxes[u].refresh();
            gainBoxes[u].refresh();
            freqBoxes[u].refresh();
            qualBoxes[u].refresh();
            if (i == selectedBand)
                for (auto& fader : faders)
                    fader.refresh();
            const int type = b.type->getValue();
            // A gain moved away from flat means the band is in use again, so its button shows on.
            // At the flat step the state is left alone: clickBandOn may just have switched the
            // band off, and its own change must not turn the button back on.
            if (b.g->getValue() != kZeroGainStep || type == 0 || type == 5)
                bandOnButtons[u].setToggleState (true, juce::dontSendNotification);
            return false;
        }
    }
    if ((channel < 32 && p == s->preamp->hpon) || p == s->eq->on)
    {
        eqButton.refresh();
        lowCutButton.refresh();
        setCurveFlags();
        curve.repaint();
        return false;
    }
    if (chan != nullptr && p == chan->eqband)
    {
        selectBand (chan->eqband->getValue());
        // selectBand may have clamped the number, so the node is given the band really selected.
        chan->eqband->setValue (selectedBand);
        return false;
    }
    if (channel < 32 && p == s->preamp->hpf)
    {
        lowCutBox.refresh();
        curve.setLowCut (s->preamp->hpf->getFloat());
        curve.repaint();
        return false;
    }
    if (p == stat->rtamodeeq)
    {
        overlay.setSpectrograph (valueOf (stat->rtamodeeq) != 0);
        overlay.resized();
        overlay.repaint();
        specButton.refresh();
        return false;
    }
    // A solo change counts too, because the option bit can make the analyser follow the monitor
    // while a solo is active.
    if (p == stat->rtaeqpre || p == stat->solo)
    {
        setRtaSource();
        overlay.repaint();
        preButton.refresh();
        return false;
    }
    if (rta != nullptr && p == rta->rtaoneq)
    {
        if (isOn (rta->rtaoneq))
        {
            overlay.setVisible (true);
            // Binding again runs refreshAll, which sets the overlay's opacity, range and source
            // and takes hold of the analyser data.
            setChannel (channel);
        }
        else
        {
            // The set stays subscribed while the analyser window or a graphic-EQ overlay uses it.
            analyserUse.release();
            overlay.setVisible (false);
            rtaButton.refresh();
        }
        return false;
    }
    if (rta != nullptr && p == rta->visibility)
    {
        overlay.setOpacity (static_cast<float> (valueOf (rta->visibility)) / 16.0f);
        overlay.repaint();
    }
    return false;
}

//==============================================================================
void ChannelEq::buttonClicked (juce::Button* button)
{
    if (button == &resetButton)
    {
        reset();
        return;
    }
    for (int i = 0; i < kBands; ++i)
    {
        if (button == &selectButtons[static_cast<size_t> (i)])
        {
            // The page does not select the band here. It does so when the record for this
            // parameter reaches handleMessage, the same path as for a change made elsewhere.
            if (Cchannode* chan = chanNode())
                chan->eqband->setValue (i);
            return;
        }
        if (button == &bandOnButtons[static_cast<size_t> (i)])
        {
            clickBandOn (i);
            return;
        }
    }
}

// Switches a band off by parking its gain and making it flat, and on again by putting the gain
// back. A band at +4 dB goes flat with 4 parked; the next click restores 4 and parks 0.
void ChannelEq::clickBandOn (int i)
{
    Cchannel* s = boundStrip();
    Cchannode* chan = chanNode();
    if (s == nullptr || chan == nullptr || i >= bandCount)
        return;
    Cparam* gain = s->eq->bands[static_cast<size_t> (i)]->g;
    Cparam* parked = chan->cheqgain[static_cast<size_t> (i)];
    iButton& button = bandOnButtons[static_cast<size_t> (i)];
    const bool atZero = gain->getValue() == kZeroGainStep;
    // Marks the parked gains as this strip's, so binding it again does not drop them.
    parkedStrip = channel;
    if (button.getToggleState())
    {
        if (! atZero)
        {
            parked->setFloat (gain->getFloat());
            gain->setValue (kZeroGainStep);
            button.setToggleState (false, juce::dontSendNotification);
        }
        else
        {
            // Already flat: there is nothing to park, and the button stays on.
            parked->setFloat (0.0);
        }
    }
    else if (atZero)
    {
        gain->setFloat (parked->getFloat());
        parked->setFloat (0.0);
        button.setToggleState (true, juce::dontSendNotification);
    }
    else
    {
        // The button is off but the gain is not flat. It is only flattened, and the gain parked
        // earlier stays for the next click.
        gain->setValue (kZeroGainStep);
    }
}

void ChannelEq::reset()
{
    Cchannel* s = boundStrip();
    if (s == nullptr)
        return;
    const int chosen = dialogs().ask (Dialogs::Icon::Question, "Reset all bands and ", "lose current settings?", { "Ok", "Cancel" });
    // The answer is the index into the button list, so 0 is "Ok" and anything else leaves the
    // strip as it is.
    if (chosen != 0)
        return;
    // The defaults must match the layout, as the two texts describe different numbers of bands.
    const ResourceData text = resourceById (bandCount == kBands ? Resource::EqDefault6Band : Resource::EqDefault4Band);
    if (text.data != nullptr)
        loadText (*s, text.data, text.size);
}

//==============================================================================
void ChannelEq::resized()
{
    inOutField.setBounds (ChannelInputfield::kX, ChannelInputfield::kY, ChannelInputfield::kWidth, ChannelInputfield::kHeight);
    curve.setBounds (90, 10, 700, 180);
    overlay.setBounds (90, 10, 700, 180);
    for (int i = 0; i < kBands; ++i)
    {
        const size_t u = static_cast<size_t> (i);
        const int x = columnX (i);
        selectButtons[u].setBounds (x, 196, 50, 20);
        bandOnButtons[u].setBounds (x + 50, 196, 20, 20);
        modeBoxes[u].setBounds (x, 218, 66, 19);
        gainBoxes[u].setBounds (x, 239, 66, 17);
        freqBoxes[u].setBounds (x, 258, 66, 17);
        qualBoxes[u].setBounds (x, 277, 66, 17);
    }
    eqButton.setBounds (90, 196, 50, 20);
    resetButton.setBounds (150, 196, 50, 20);
    lowCutButton.setBounds (102, 230, 24, 24);
    lowCutBox.setBounds (90, 258, 50, 17);
    rtaButton.setBounds (742, 196, 50, 20);
    preButton.setBounds (702, 218, 40, 20);
    specButton.setBounds (744, 218, 50, 20);
    // Rows at 239, 258 and 277, level with the Gain, Freq and Qual boxes.
    for (int k = 0; k < 3; ++k)
        faders[static_cast<size_t> (k)].setBounds (703, 239 + 19 * k, 89, 17);
    // The page may be laid out before a strip is bound, in which case refreshAll sets the range
    // later.
    if (bound && rtaPrefs() != nullptr && isOn (rtaPrefs()->rtaoneq))
        overlay.setRange (35, valueOf (rtaPrefs()->autogain) != 0, static_cast<int> (rtaPrefs()->gain->getFloat()) + 12, false);
}

void ChannelEq::paint (juce::Graphics& g)
{
    g.fillAll (Colour (0xff3e3e3e));
    g.setColour (Colour (0xff111111));
    g.fillRect (82, 3, 720, getHeight() - 6);
    g.setColour (Colour (0xff4b4b4b));
    g.drawRect (88, 8, 704, 184, 1);
    g.setColour (Colour (0xff000000));
    g.fillRect (90, 10, 700, 180);
    // Without a strip only the empty background is drawn.
    if (! bound)
        return;
    for (int i = 0; i < bandCount; ++i)
    {
        g.setColour (Colour (kBandColours[i]));
        // A bar in the band's colour beside each column, 82 apart: band 2 is at 216 + 164 = 380.
        g.drawRect (216 + 82 * i, 196, 2, 98, 1);
    }
    g.setColour (Colour (kText));
    const auto left = juce::Justification::centredLeft;
    if (channel <= 31 && bandCount <= 5)
        g.drawText ("Low Cut", 92, 277, 50, 18, left, true);
    const char* const captions[] = { "Mode", "Gain", "Freq", "Qual" };
    // These follow the box rows in resized(), so both must be moved together.
    const int ys[] = { 220, 239, 258, 277 };
    for (int k = 0; k < 4; ++k)
        g.drawText (captions[k], 180, ys[k], 50, 18, left, true);
}
