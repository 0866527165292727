/*
 * Shows one strip's whole signal path on a page of panels, from input through gate, equalizer and
 * dynamics to routing, groups and sends. setChannel binds all controls and works out
 * insertPosition and dynamicsPosition, from which resized and paint place the panels, so both have
 * to be current before either runs. handleMessage compares a record's pointer with the parameters
 * on show and refreshes one control, recomputes one graph or falls back to setChannel. Group,
 * automix and link buttons are not bound to a parameter: buttonClicked writes their values, and
 * the page sets their lights itself.
 */
#include "mixer/pages/channeldetail.h"

#include "mixer/pages/channelinputs.h"
#include "mixer/pages/channelpictures.h"
#include "mixer/strips/stripnodes.h"
#include "model/console/cconfig.h"
#include "model/console/cfxunit.h"
#include "model/console/cheadamp.h"
#include "model/queue/dispatcher.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/namepopup.h"

// Indexed by the Title enum below, so texts and enumerators have to stay in the same order. paint
// uses -1 for a strip without a sends panel and never looks that up here.
const char* const kChannelDetailTitles[8] = { "Channel Input", "Noise Gate", "Equalizer", "Dynamics",
                                              "Main Out",      "Bus Sends",  "Matrix Sends", "Ins" };

namespace
{
using ChannelInputs::bindShown;
using juce::Colour;
using Sw = ChannelPictures::Switch;

constexpr juce::uint32 kText = 0xffededed, kAccent = 0xff63a9ff, kGrey = 0xff808080;
constexpr int kGroupSend = 5; // "GRP"
enum Title
{
    channelInput,
    noiseGate,
    equalizer,
    dynamics,
    mainOut,
    busSends,
    matrixSends,
    ins
};

int valueOf (const Cparam* leaf, int otherwise = 0) { return strips::valueOf (leaf, otherwise); }



void bindText (xButton& button, Cparam* leaf)
{
    button.setParam (leaf);
    button.setVisible (leaf != nullptr);
}

void barStyle (xFader& fader)
{
    fader.setSliderStyle (juce::Slider::LinearBar);
    fader.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    fader.setColour (juce::Slider::backgroundColourId, Colour (0x00000000));
    fader.setColour (juce::Slider::rotarySliderFillColourId, Colour (kAccent));
    fader.setColour (juce::Slider::textBoxOutlineColourId, Colour (0xff3e3e3e));
}


// Gives null for a missing node, so setChannel can hand the result straight to bindShown or
// bindText, which hide the control, and needs no test of its own for gate, equalizer, dynamics,
// delay or insert.
template <typename Node>
Cparam* onOf (const Node* node)
{
    return node != nullptr ? node->on : nullptr;
}
} // namespace

ChannelDetail::ChannelDetail (MixerOwner& ownerComponent) : ChannelPage (ownerComponent, "ChannelDetail"), inOutField (ownerComponent)
{
    // The pictures are matched to the buttons by index, so this list has to follow the order of
    // the image button indices.
    const Sw pictures[kImageButtons] = { Sw::linkToRight, Sw::phantom, Sw::polarity, Sw::delay, Sw::insert, Sw::lowCut, Sw::mainStereo, Sw::mono };
    for (int i = 0; i < kImageButtons; ++i)
    {
        iButton& b = imageButtons[static_cast<size_t> (i)];
        b.setImages (ChannelPictures::switchPicture (pictures[i], false), ChannelPictures::switchPicture (pictures[i], true));
        b.setTriggeredOnMouseDown (true);
        addAndMakeVisible (b);
    }
    // The link switch alone among the image buttons gets a listener: its click goes through
    // buttonClicked and not to a bound parameter.
    imageButtons[linkButton].addListener (this);
    for (xButton* b : { &gateButton, &eqButton, &dynButton })
        addAndMakeVisible (b);
    addAndMakeVisible (gateThreshold);
    addAndMakeVisible (dynThreshold);
    gateMeter.setLight();
    dynMeter.setLight();
    addAndMakeVisible (gateMeter);
    addAndMakeVisible (dynMeter);
    for (auto& scale : scales)
    {
        scale.setLight();
        addAndMakeVisible (scale);
    }
    for (auto& fader : inputFaders)
    {
        fader.setColour (juce::Slider::rotarySliderFillColourId, Colour (kAccent));
        addAndMakeVisible (fader);
    }
    // Both buttons have the lit picture for the off state, so "pre" lights up while the position
    // is 0 and goes dark at 1.
    for (iButton* b : { &insertPositionButton, &dynPositionButton })
    {
        b->setImages (ChannelPictures::switchPicture (Sw::pre, true), ChannelPictures::switchPicture (Sw::pre, false));
        addAndMakeVisible (b);
    }
    insertSelector.setColour (juce::ComboBox::backgroundColourId, Colour (0x00000000));
    insertSelector.setColour (juce::ComboBox::outlineColourId, Colour (0xff4b4b4b));
    insertSelector.setColour (juce::ComboBox::textColourId, Colour (kText));
    insertSelector.setColour (juce::ComboBox::arrowColourId, Colour (kText));
    // JUCE keeps item id 0 for "nothing selected", hence n + 1. The item index stays n and equals
    // the value of the insert's selection parameter.
    for (int n = 0; n < ChannelInputs::kInsertEntries; ++n)
        insertSelector.addItem (ChannelInputs::getSourceText (1, n), n + 1);
    addAndMakeVisible (insertSelector);
    for (int n = 0; n < kSends; ++n)
    {
        xFader& fader = sendFaders[static_cast<size_t> (n)];
        fader.setName (juce::String (n + 1));
        fader.setColour (juce::Slider::rotarySliderFillColourId, Colour (kAccent));
        fader.setColour (juce::Slider::backgroundColourId, Colour (0xff4b4b4b));
        addAndMakeVisible (fader);
    }
    auto roundColours = [] (gButton& b)
    {
        b.setColour (juce::TextButton::buttonColourId, Colour (0xff515050));
        b.setColour (juce::TextButton::buttonOnColourId, Colour (kAccent));
        b.setColour (juce::TextButton::textColourOnId, Colour (0xff111111));
        b.setColour (juce::TextButton::textColourOffId, Colour (kText));
    };
    // Automix, DCA and mute buttons each stand for one value or one bit of a parameter that
    // several buttons share. They are therefore not bound to it; the page listens to them and does
    // the arithmetic in buttonClicked.
    for (int k = 0; k < 2; ++k)
    {
        gButton& b = automixButtons[static_cast<size_t> (k)];
        b.setButtonText (k == 0 ? "X" : "Y");
        roundColours (b);
        b.addListener (this);
        addAndMakeVisible (b);
    }
    for (int k = 0; k < 8; ++k)
    {
        gButton& b = dcaButtons[static_cast<size_t> (k)];
        b.setButtonText (juce::String (k + 1));
        roundColours (b);
        b.addListener (this);
        addAndMakeVisible (b);
    }
    for (int g = 0; g < 6; ++g)
    {
        xButton& b = muteButtons[static_cast<size_t> (g)];
        b.setButtonText (juce::String (g + 1));
        b.setColour (juce::TextButton::textColourOnId, Colour (0xffff4242));
        b.addListener (this);
        addAndMakeVisible (b);
    }
    addAndMakeVisible (gateGraph);
    addAndMakeVisible (dynGraph);
    for (int i = 0; i < 2; ++i)
    {
        eqGraph.setLineColour (i, Colour (kAccent));
        eqGraph.setFillColour (i, Colour (kAccent).withAlpha (0.5f));
    }
    // The equalizer graph is a display here: clicks pass through it to the page.
    eqGraph.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (eqGraph);
    panBox.setColour (juce::TextEditor::outlineColourId, Colour (0xff111111));
    panBox.setColour (juce::TextEditor::backgroundColourId, Colour (0x00000000));
    addAndMakeVisible (panBox);
    barStyle (panFader);
    addAndMakeVisible (panFader);
    for (auto& b : sendButtons)
    {
        b.setImages (ChannelPictures::bandOnSwitch (false), ChannelPictures::bandOnSwitch (true));
        addAndMakeVisible (b);
    }
    for (auto& fader : sendPanFaders)
    {
        barStyle (fader);
        addChildComponent (fader);
    }
    // The pan faders return to the middle on a double click.
    if (Cchannel* first = strips::channel (0); first != nullptr && first->mix->pan != nullptr)
    {
        // The pan parameter of strip 0 serves as the pattern for every pan fader on the page, so
        // they are all taken to have the same number of steps. Integer division picks the middle
        // one: of 101 steps counted from 0, step 50.
        const int middle = first->mix->pan->getNumSteps() / 2;
        panFader.setDoubleClickReturnValue (true, middle);
        for (auto& fader : sendPanFaders)
            fader.setDoubleClickReturnValue (true, middle);
    }
    // -1 means "no such position". It has to be set before setSize, because that calls resized,
    // which already reads the insert position to place the controls.
    insertPosition = dynamicsPosition = -1;
    addAndMakeVisible (inOutField);
    setSize (820, 306);
}

ChannelDetail::~ChannelDetail() { insertSelector.removeListener (this); }

Cchannel* ChannelDetail::boundStrip() const { return strips::channel (channel); }

// Strips 40 to 47 are the left and right returns of the first four effects units: strip 43 gives
// unit (43 - 40) / 2 = 1 and, being odd, its right side. A source value of 0 on that side marks
// the insert return; the fallback of -1 keeps a missing parameter from counting as one.
bool ChannelDetail::isInsertReturn() const
{
    if (channel < 40 || channel > 47 || consoleRoot == nullptr)
        return false;
    const Cfxunit* unit = consoleRoot->fxUnits[static_cast<size_t> ((channel - 40) / 2)];
    const Cfxunitsrc* source = unit != nullptr ? unit->getSource() : nullptr;
    return source != nullptr && valueOf (channel % 2 == 0 ? source->getLeft() : source->getRight(), -1) == 0;
}

//==============================================================================
void ChannelDetail::setChannel (int strip)
{
    // Besides changing strips, this is the page's full refresh: handleMessage calls it with the
    // strip already shown whenever a change affects which controls appear or where they stand.
    ChannelPage::setChannel (strip);
    inOutField.setChannel (strip);
    Cchannel* sp = boundStrip();
    if (sp == nullptr)
        return;
    Cchannel& s = *sp;

    // Positions.
    if (strip >= 32 && strip <= 47)
    {
        // Strips 32 to 47 have neither an insert panel nor a dynamics panel. The dynamics position
        // is fixed at 1 for them, the value that puts the equalizer first.
        insertPosition = -1;
        dynamicsPosition = 1;
        insertPositionButton.setVisible (false);
        dynPositionButton.setVisible (false);
    }
    else
    {
        // Kept as plain numbers because the layout needs them without asking the nodes again. 1
        // puts the insert after the processing and the dynamics after the equalizer; -1 says that
        // the strip lacks the node.
        insertPosition = s.insert != nullptr ? s.insert->pos->getValue() : -1;
        dynamicsPosition = s.dyn != nullptr ? s.dyn->pos->getValue() : -1;
        bindShown (insertPositionButton, s.insert != nullptr ? s.insert->pos : nullptr);
        bindShown (dynPositionButton, s.dyn != nullptr ? s.dyn->pos : nullptr);
    }

    // Input faders.
    Cheadamp* headamp = ChannelInputs::feedingHeadamp (s);
    // Gain and trim occupy the same bounds, so at most one may show: the gain if a head amp feeds
    // the strip, otherwise the preamp's trim if there is one.
    bindShown (inputFaders[gainFader], headamp != nullptr ? headamp->gain : nullptr);
    bindShown (inputFaders[trimFader], headamp == nullptr && s.preamp != nullptr ? s.preamp->trim : nullptr);
    bindShown (inputFaders[lowCutFader], s.preamp != nullptr ? s.preamp->hpf : nullptr);
    gateThreshold.setParam (s.gate != nullptr ? s.gate->thr : nullptr);
    gateThreshold.setVisible (s.gate != nullptr);
    dynThreshold.setParam (s.dyn != nullptr ? s.dyn->thr : nullptr);
    dynThreshold.setVisible (s.dyn != nullptr);
    // The scales copy the visibility that bindShown has just given the faders, so the bindings
    // have to come first.
    for (int i = 0; i < kInputFaders; ++i)
        scales[static_cast<size_t> (i)].setVisible (inputFaders[static_cast<size_t> (i)].isVisible());

    // The link switch shows the pair's flag; only the page writes it (after asking).
    iButton& link = imageButtons[linkButton];
    Cparam* linkLeaf = strips::linkLeafOf (strip);
    // The even strip of a pair is the left one: strip 10 shows the picture pointing right, strip
    // 11 the one pointing left.
    const Sw linkPicture = strip % 2 == 0 ? Sw::linkToRight : Sw::linkToLeft;
    link.setImages (ChannelPictures::switchPicture (linkPicture, false), ChannelPictures::switchPicture (linkPicture, true));
    // Set without notification, because a notified change would arrive in buttonClicked and toggle
    // the link.
    link.setToggleState (valueOf (linkLeaf) == 1, juce::dontSendNotification);
    link.setVisible (linkLeaf != nullptr);

    bindShown (imageButtons[phantomButton], headamp != nullptr ? headamp->phantom : nullptr);
    bindShown (imageButtons[polarityButton], s.preamp != nullptr ? s.preamp->invert : nullptr);
    bindShown (imageButtons[delayButton], onOf (s.delay));
    bindShown (imageButtons[insertButton], onOf (s.insert));
    bindShown (imageButtons[lowCutButton], s.preamp != nullptr ? s.preamp->hpon : nullptr);
    // A return that serves an insert has no way to the main outputs of its own, so its two routing
    // switches and, further down, its pan are hidden.
    const bool insertReturn = isInsertReturn();
    bindShown (imageButtons[mainStereoButton], insertReturn ? nullptr : s.mix->st);
    bindShown (imageButtons[monoButton], insertReturn ? nullptr : s.mix->mono);

    bindText (gateButton, onOf (s.gate));
    bindText (eqButton, onOf (s.eq));
    bindText (dynButton, onOf (s.dyn));
    if (s.dyn != nullptr)
        showDynText (s);

    // Insert selector.
    insertSelector.removeListener (this);
    if (s.insert != nullptr)
    {
        for (int n = 0; n < ChannelInputs::kInsertEntries; ++n)
            insertSelector.changeItemText (n + 1, ChannelInputs::getSourceText (1, n));
        // The entry texts are renewed first, then the value is selected without notification, and
        // only then is the listener attached. Showing a strip thus never ends in chooseInsert.
        insertSelector.setSelectedItemIndex (s.insert->sel->getValue(), juce::dontSendNotification);
        insertSelector.setVisible (true);
        insertSelector.addListener (this);
    }
    else
    {
        insertSelector.setVisible (false);
    }

    // Pan.
    const bool noPan = (strip >= 64 && strip <= 69) || strip == 71 || insertReturn || s.mix->pan == nullptr;
    // Strips 64 to 69 and strip 71 show no pan even if a parameter exists. Strip 70 keeps the
    // control, which paint labels "Balance".
    panBox.setParam (noPan ? nullptr : s.mix->pan);
    panBox.setVisible (! noPan);
    bindShown (panFader, noPan ? nullptr : s.mix->pan);

    bindSends (s);

    // Clears the levels left over from the strip shown before; the next meter record fills the
    // bars again.
    gateMeter.resetBars();
    dynMeter.resetBars();
    gateThreshold.resetMeters();
    dynThreshold.resetMeters();

    // Graphs.
    const bool channelStrip = strip < 32;
    // The gate graph exists for strips 0 to 31 and the dynamics graph for all but 32 to 47. The
    // curves are computed only where their graph is visible, within the same ranges that
    // handleMessage uses.
    const bool returnOrAux = strip >= 32 && strip <= 47;
    gateGraph.setVisible (channelStrip);
    gateMeter.setVisible (channelStrip);
    dynGraph.setVisible (! returnOrAux);
    dynMeter.setVisible (! returnOrAux);
    if (channelStrip)
        gateGraph.computeGateCurve (strip);
    if (! returnOrAux)
        dynGraph.computeDynCurve (strip);
    colourGraphs (s);

    // Only the first eight strips take part. Group 0 lights neither button, 1 lights X and 2
    // lights Y.
    const bool automix = strip < 8 && s.automix != nullptr;
    for (int k = 0; k < 2; ++k)
    {
        gButton& b = automixButtons[static_cast<size_t> (k)];
        b.setVisible (automix);
        if (automix)
            b.setToggleState (s.automix->group->getValue() == k + 1, juce::dontSendNotification);
    }
    // The eight assignments are the low bits of one integer, bit k for button k + 1: a value of 5
    // (binary 101) lights buttons 1 and 3. The mute groups below use six bits in the same way.
    const bool groups = strip < 64 && s.grp != nullptr && s.grp->dca != nullptr;
    for (int k = 0; k < 8; ++k)
    {
        gButton& b = dcaButtons[static_cast<size_t> (k)];
        b.setVisible (groups);
        if (groups)
        {
            b.setToggleState (((s.grp->dca->getValue() >> k) & 1) != 0, juce::dontSendNotification);
            colourDcaButton (k);
        }
    }
    for (int g = 0; g < 6; ++g)
    {
        xButton& b = muteButtons[static_cast<size_t> (g)];
        b.setVisible (groups);
        if (groups)
            b.setToggleState (((s.grp->mute->getValue() >> g) & 1) != 0, juce::dontSendNotification);
    }

    setEqGraph (s);
    // Called directly because JUCE calls resized only when the size changes, while here the insert
    // or dynamics position may have moved the panels at an unchanged size.
    resized();
    repaint();
}

void ChannelDetail::bindSends (Cchannel& s)
{
    // Strips 0 to 47 send to 16 buses, which are strips 48 to 63. Strips 48 to 63, 70 and 71 send
    // to 6 matrices, strips 64 to 69. The matrices themselves send nowhere, so their count is 0
    // and every row is hidden.
    const int strip = channel;
    const bool toBuses = strip < 48;
    const bool toMatrices = (strip >= 48 && strip <= 63) || strip == 70 || strip == 71;
    const int count = toBuses ? 16 : toMatrices ? 6 : 0;
    const int firstDestination = toBuses ? 48 : 64;
    for (int n = 0; n < kSends; ++n)
    {
        xFader& fader = sendFaders[static_cast<size_t> (n)];
        iButton& button = sendButtons[static_cast<size_t> (n)];
        // The index is checked against the strip's own list as well as the count, so a shorter
        // list just leaves the remaining rows empty.
        Cchsend* send = n < count && n < static_cast<int> (s.mix->sends.size()) ? s.mix->sends[static_cast<size_t> (n)] : nullptr;
        if (send == nullptr)
        {
            bindShown (fader, nullptr);
            bindShown (button, nullptr);
            continue;
        }
        // A send of the group type shows only its switch, in the row where the fader would be; one
        // of the two is always hidden.
        if (toBuses && valueOf (send->type) == kGroupSend)
        {
            bindShown (fader, nullptr);
            bindShown (button, send->on);
            continue;
        }
        // The fader takes the colour of the destination, not of this strip, and turns grey while
        // the send is off. Colours 8 to 15 fold onto the first eight, so 11 is drawn as 3.
        const int c = strips::colourOf (firstDestination + n);
        fader.setColour (juce::Slider::rotarySliderFillColourId, Colour (valueOf (send->on) != 0 ? kScribbleColours[c % 8] : kGrey));
        bindShown (fader, send->level);
        bindShown (button, nullptr);
    }
    // Linked destination pairs: the pair's pan in place of the second send.
    const int pairs = count / 2;
    // Has to follow the loop above, since it hides again what that loop has shown. For k = 2 the
    // pair is sends 4 and 5, and on a bus page the flag looked up is that of strip 52. If it is
    // set, send 4 keeps its level fader and its pan takes the row of send 5. Group sends are left
    // out because they show switches.
    for (int k = 0; k < 8; ++k)
    {
        xFader& pan = sendPanFaders[static_cast<size_t> (k)];
        Cchsend* send = k < pairs && 2 * k < static_cast<int> (s.mix->sends.size()) ? s.mix->sends[static_cast<size_t> (2 * k)] : nullptr;
        const bool linked = send != nullptr && valueOf (strips::linkLeafOf (firstDestination + 2 * k)) == 1
                            && ! (toBuses && valueOf (send->type) == kGroupSend) && send->pan != nullptr;
        if (linked)
        {
            bindShown (sendFaders[static_cast<size_t> (2 * k + 1)], nullptr);
            bindShown (sendButtons[static_cast<size_t> (2 * k + 1)], nullptr);
        }
        bindShown (pan, linked ? send->pan : nullptr);
    }
}

void ChannelDetail::colourDcaButton (int k)
{
    // Colours 0 to 7 fill the button and take black text; 8 to 15 are the inverted set, coloured
    // text on black. So 3 gives a button filled with colour 3, and 11 a black one with text in
    // colour 3. Grey replaces black for the text of colour 0 and for the fill of colour 8. Only
    // the "on" look is set, so an unassigned button keeps its plain colours.
    const int c = strips::colourOf (strips::kFirstDca + k);
    gButton& b = dcaButtons[static_cast<size_t> (k)];
    if (c < 8)
    {
        b.setColour (juce::TextButton::buttonOnColourId, Colour (kScribbleColours[c]));
        b.setColour (juce::TextButton::textColourOnId, Colour (c == 0 ? kGrey : 0xff000000));
    }
    else
    {
        b.setColour (juce::TextButton::buttonOnColourId, Colour (c == 8 ? kGrey : 0xff000000));
        b.setColour (juce::TextButton::textColourOnId, Colour (kScribbleColours[(c - 8) % 8]));
    }
    b.repaint();
}

void ChannelDetail::colourGraphs (Cchannel& s)
{
    // A missing node reads as 0 and is drawn grey, just like one that is switched off.
    gateGraph.curveColour = Colour (valueOf (onOf (s.gate)) != 0 ? kAccent : kGrey);
    dynGraph.curveColour = Colour (valueOf (onOf (s.dyn)) != 0 ? kAccent : kGrey);
    gateGraph.repaint();
    dynGraph.repaint();
}

void ChannelDetail::showDynText (Cchannel& s)
{
    // Mode 0 is the compressor; any other value is captioned as the expander.
    const juce::String text = s.dyn->mode->getValue() == 0 ? "Comp" : "Exp";
    if (dynButton.getButtonText() != text)
        dynButton.setButtonText (text);
}

void ChannelDetail::setEqGraph (Cchannel& s)
{
    if (s.eq == nullptr)
        return;
    {
        // Keeps the message thread from painting the graph while its bands are half replaced. On
        // the message thread itself the lock is granted at once.
        const juce::MessageManagerLock lock;
        const int bands = static_cast<int> (s.eq->bands.size());
        for (int b = 0; b < CeqCurve::kSlots; ++b)
        {
            // Strips differ in their number of bands. The slots past the last one are reset, so
            // that bands of a strip shown earlier do not remain in the curve.
            if (b < bands)
            {
                const Cpeqband& band = *s.eq->bands[static_cast<size_t> (b)];
                eqGraph.setBand (channel, b, band.type->getValue(), band.f->getFloat(), band.g->getFloat(), band.q->getFloat());
            }
            else
            {
                eqGraph.resetBand (b);
                eqGraph.setBandGain (b, 0.0f);
            }
        }
        if (channel < 32 && s.preamp != nullptr)
            eqGraph.setLowCut (s.preamp->hpf->getFloat());
        // Two flags in one number: 1 for the equalizer, 2 for the low cut. Both on gives 3, the
        // low cut alone 2. Outside strips 0 to 31 the second flag stays clear.
        eqGraph.mode = valueOf (s.eq->on) + (channel < 32 && s.preamp != nullptr ? 2 * valueOf (s.preamp->hpon) : 0);
    }
    eqGraph.setBandCount (0);
    eqGraph.repaint();
}

//==============================================================================
bool ChannelDetail::handleMessage (const Cmessage& record)
{
    // Each path returns false. The checks are not exclusive: a change of the dynamics' "on"
    // refreshes its button and the graph colours first and then, further down, recomputes the
    // curve. Adding an early return to the first group would lose such later steps.
    Cchannel* sp = boundStrip();
    if (sp == nullptr || consoleRoot == nullptr)
        return false;
    Cchannel& s = *sp;
    if (strips::isMeterSet (record))
    {
        // The four floats follow the signal: input level, gate, dynamics, output level. Every
        // other meter record is dropped.
        if (record.index == 6)
        {
            inOutField.setInLevel (strips::meterFloat (record, 0));
            gateMeter.setLevel (strips::meterFloat (record, 1), 0);
            dynMeter.setLevel (strips::meterFloat (record, 2), 0);
            inOutField.setOutLevel (strips::meterFloat (record, 3));
        }
        return false;
    }
    if (record.kind != 'N')
        return false;
    const void* p = record.pointer;
    const int t = record.type;
    const int x = record.index;

    // The type of the inserted effects unit: new entry texts.
    if (s.insert != nullptr)
    {
        // Values 1 to 16 are the two halves of eight units, so 3 and 4 both give unit 1. The range
        // test also keeps 0 and the aux outputs from indexing fxUnits.
        const int v = s.insert->sel->getValue();
        if (v >= 1 && v <= 16 && p == consoleRoot->fxUnits[static_cast<size_t> ((v - 1) / 2)]->getTypeParam())
            setChannel (channel);
    }

    // What the record names first.
    if (p == onOf (s.gate) || p == onOf (s.dyn))
    {
        (p == onOf (s.gate) ? gateButton : dynButton).refresh();
        colourGraphs (s);
    }
    else if (p == onOf (s.eq))
    {
        // The equalizer's switch also goes into the graph's mode, which setChannel sets through
        // setEqGraph; refreshing the button alone would leave the curve in its old state.
        eqButton.refresh();
        setChannel (channel);
        return false;
    }
    else if (s.mix->pan != nullptr && p == s.mix->pan)
    {
        panFader.refresh();
        panBox.refresh();
    }
    else if ((s.insert != nullptr && (p == s.insert->sel || p == s.insert->pos)) || (s.dyn != nullptr && p == s.dyn->pos))
    {
        // The selection changes the list, and either position moves whole panels, so the layout
        // has to be worked out again.
        setChannel (channel);
    }
    else if (t == NodeType::StripConfig)
    {
        if (s.config->source != nullptr && p == s.config->source)
            setChannel (channel);
        // The record's index is the strip whose configuration changed. A colour matters if that
        // strip is a destination of the one shown, because the send faders wear it. The ranges are
        // those of bindSends and must change along with them; they also ensure that config is
        // asked only for a strip in range.
        const bool toBuses = channel < 48;
        const bool toMatrices = (channel >= 48 && channel <= 63) || channel == 70 || channel == 71;
        const int first = toBuses ? 48 : 64;
        const int last = toBuses ? 63 : 69;
        if ((toBuses || toMatrices) && x >= first && x <= last && p == strips::config (x)->color)
        {
            setChannel (channel);
            return false;
        }
        // A DCA's colour shows on its assignment button only, so that single button is recoloured.
        if (x >= strips::kFirstDca && x < strips::kStrips && p == strips::config (x)->color)
            colourDcaButton (x - strips::kFirstDca);
    }

    // Image buttons.
    for (int i = phantomButton; i < kImageButtons; ++i)
    {
        // The loop leaves out the link switch, which has no bound parameter and is updated after
        // it.
        iButton& b = imageButtons[static_cast<size_t> (i)];
        if (b.leaf == nullptr || p != b.leaf)
            continue;
        b.refresh();
        // The low cut is one of the two flags in the equalizer graph's mode, so here the button's
        // refresh is not enough.
        if (i == lowCutButton)
        {
            setChannel (channel);
            return false;
        }
    }
    if (p == strips::linkLeafOf (channel))
        imageButtons[linkButton].setToggleState (valueOf (strips::linkLeafOf (channel)) == 1, juce::dontSendNotification);

    // Input faders.
    for (int i = 0; i < kInputFaders; ++i)
    {
        xFader& fader = inputFaders[static_cast<size_t> (i)];
        if (fader.getParam() == nullptr || p != fader.getParam())
            continue;
        fader.refresh();
        // The frequency of the low cut is part of the curve for strips 0 to 31, so the graph moves
        // with the fader without a complete rebinding.
        if (i == lowCutFader && channel < 32)
        {
            eqGraph.setLowCut (s.preamp->hpf->getFloat());
            eqGraph.repaint();
        }
        return false;
    }
    // Send faders.
    for (auto& fader : sendFaders)
        if (fader.getParam() != nullptr && p == fader.getParam())
        {
            fader.refresh();
            break;
        }

    // The routing that feeds the source: the block of the source in the active set, and the
    // routing switch itself.
    if (t == NodeType::Routing && ChannelInputs::feedChanged (s, record))
        setChannel (channel);
    // A destination pair's link changes which sends show.
    if (t == NodeType::LinkTable)
        for (int dest = 48; dest < 70; dest += 2)
            if (p == strips::linkLeafOf (dest))
            {
                setChannel (channel);
                return false;
            }

    // Transfer curves.
    if (channel < 32 && s.gate != nullptr && (p == s.gate->thr || p == s.gate->range || p == s.gate->on || p == s.gate->mode))
    {
        // These are the gate settings after which the curve is computed again. "On" is among them
        // although its button was refreshed above, because that step only recolours the graph.
        gateGraph.computeGateCurve (channel);
        return false;
    }
    if ((channel < 32 || channel > 47) && s.dyn != nullptr
        && (p == s.dyn->thr || p == s.dyn->knee || p == s.dyn->ratio || p == s.dyn->on || p == s.dyn->mode))
    {
        // The mode changes both the curve and the button's caption, so the two are updated
        // together. Strips 32 to 47 are excluded because they show no dynamics graph.
        dynGraph.computeDynCurve (channel);
        showDynText (s);
        return false;
    }
    // EQ bands.
    if (t == NodeType::EqBand && x == channel && s.eq != nullptr)
    {
        // A match in any band reloads them all: setEqGraph works on the whole graph and has no way
        // to update a single band.
        for (Cpeqband* band : s.eq->bands)
            if (p == band->type || p == band->f || p == band->g || p == band->q)
            {
                setEqGraph (s);
                return false;
            }
    }
    // Automix and group assignments.
    if (t == NodeType::Automix && channel < 8 && x == channel && s.automix != nullptr && p == s.automix->group)
        for (int k = 0; k < 2; ++k)
            automixButtons[static_cast<size_t> (k)].setToggleState (s.automix->group->getValue() == k + 1, juce::dontSendNotification);
    if (channel < 64 && x == channel && s.grp != nullptr && s.grp->dca != nullptr)
    {
        {
            // One new value can change several bits at once, so all eight buttons are read again
            // rather than one.
            if (p == s.grp->dca)
                for (int k = 0; k < 8; ++k)
                    dcaButtons[static_cast<size_t> (k)].setToggleState (((s.grp->dca->getValue() >> k) & 1) != 0, juce::dontSendNotification);
            if (p == s.grp->mute)
                for (int g = 0; g < 6; ++g)
                    muteButtons[static_cast<size_t> (g)].setToggleState (((s.grp->mute->getValue() >> g) & 1) != 0, juce::dontSendNotification);
        }
    }
    // Sends.
    if (t == NodeType::Send)
    {
        for (auto& b : sendButtons)
            if (b.leaf != nullptr && p == b.leaf)
            {
                b.refresh();
                break;
            }
        for (auto& pan : sendPanFaders)
            if (pan.getParam() != nullptr && p == pan.getParam())
            {
                pan.refresh();
                break;
            }
        // A send's "on" also decides between the destination's colour and grey on its fader, which
        // bindSends sets, so the strip is bound again. For group sends this comes on top of the
        // button refresh above.
        for (Cchsend* send : s.mix->sends)
            if (p == send->on)
            {
                setChannel (channel);
                break;
            }
    }
    return false;
}

//==============================================================================
void ChannelDetail::buttonClicked (juce::Button* button)
{
    Cchannel* s = boundStrip();
    if (s == nullptr)
        return;
    if (button == &imageButtons[linkButton])
    {
        // toggleLink can leave the flag untouched, while the click may already have changed the
        // button, so its state is read back from the parameter.
        ChannelInputs::toggleLink (channel);
        imageButtons[linkButton].setToggleState (valueOf (strips::linkLeafOf (channel)) == 1, juce::dontSendNotification);
        return;
    }
    for (int k = 0; k < 2; ++k)
        if (button == &automixButtons[static_cast<size_t> (k)] && s->automix != nullptr)
        {
            Cparam* group = s->automix->group;
            // X and Y exclude each other, and pressing the lit one clears the group. With group 2,
            // X gives 1; with group 1, X gives 0. The lights are not set here but when the group's
            // record arrives in handleMessage.
            group->setValue (group->getValue() == k + 1 ? 0 : k + 1);
            return;
        }
    if (s->grp == nullptr || s->grp->dca == nullptr)
        return;
    for (int k = 0; k < 8; ++k)
        if (button == &dcaButtons[static_cast<size_t> (k)])
        {
            // Flips one bit and leaves the other groups alone: a mask of 5 with button 2 (k = 1)
            // becomes 5 ^ 2 = 7. The light is then taken from the stored value, not from the
            // click.
            s->grp->dca->setValue (s->grp->dca->getValue() ^ (1 << k));
            dcaButtons[static_cast<size_t> (k)].setToggleState (((s->grp->dca->getValue() >> k) & 1) != 0, juce::dontSendNotification);
            return;
        }
    for (int g = 0; g < 6; ++g)
        if (button == &muteButtons[static_cast<size_t> (g)])
        {
            // Works like the DCA mask, with one bit for each of the six mute groups.
            s->grp->mute->setValue (s->grp->mute->getValue() ^ (1 << g));
            muteButtons[static_cast<size_t> (g)].setToggleState (((s->grp->mute->getValue() >> g) & 1) != 0, juce::dontSendNotification);
            return;
        }
}

void ChannelDetail::comboBoxChanged (juce::ComboBox* box)
{
    if (box == &insertSelector)
        ChannelInputs::chooseInsert (channel, insertSelector.getSelectedItemIndex());
}

//==============================================================================
void ChannelDetail::resized()
{
    // i moves both processing blocks to the left, while d is added to the equalizer's position and
    // subtracted from that of the dynamics, which makes them trade places. Their graphs start at
    // 355 and 474, so a d of 119 is a full exchange. A control added to either block needs the
    // same two terms.
    const int i = shiftI(), d = shiftD();
    imageButtons[linkButton].setBounds (98, 26, 24, 24);
    imageButtons[phantomButton].setBounds (98, 53, 24, 24);
    imageButtons[polarityButton].setBounds (98, 80, 24, 24);
    imageButtons[delayButton].setBounds (98, 107, 24, 24);
    // The switch sits on the narrow insert panel that paint draws at the same x, 558 after the
    // processing or 320 before it. Without an insert the old bounds stay, and a button not yet
    // placed (width 0) gets the first position.
    if (insertPosition >= 0)
        imageButtons[insertButton].setBounds (insertPosition == 1 ? 558 : 320, 26, 24, 24);
    else if (imageButtons[insertButton].getWidth() == 0)
        imageButtons[insertButton].setBounds (320, 26, 24, 24);
    imageButtons[mainStereoButton].setBounds (596, 26, 24, 24);
    imageButtons[monoButton].setBounds (596, 53, 24, 24);
    gateButton.setBounds (235, 26, 50, 24);
    eqButton.setBounds (381 - i + d, 26, 50, 24);
    dynButton.setBounds (500 - i - d, 26, 50, 24);
    imageButtons[lowCutButton].setBounds (364 - i + d, 136, 24, 24);
    inputFaders[gainFader].setBounds (94, 160, 32, 114);
    inputFaders[trimFader].setBounds (94, 160, 32, 114);
    inputFaders[lowCutFader].setBounds (360 - i + d, 160, 32, 114);
    scales[gainFader].setBounds (82, 164, 42, 106);
    scales[trimFader].setBounds (96, 164, 42, 106);
    scales[lowCutFader].setBounds (360 - i + d, 164, 60, 106);
    gateThreshold.setBounds (214, 160, 44, 114);
    gateMeter.setBounds (268, 169, 38, 102);
    dynThreshold.setBounds ((insertPosition == 1 ? 444 : 481) - d, 160, 44, 114);
    dynMeter.setBounds (531 - i - d, 169, 38, 102);
    insertSelector.setBounds (86, 136, 108, 24);
    insertPositionButton.setBounds (160, 183, 24, 24);
    dynPositionButton.setBounds (160, 237, 24, 24);
    panFader.setBounds (595, 82, 60, 24);
    panBox.setBounds (656, 85, 43, 19);
    automixButtons[0].setBounds (620, 128, 20, 20);
    automixButtons[1].setBounds (646, 128, 20, 20);
    // Two rows of four at a spacing of 26: k = 5 lands in column 1, row 1, at (620, 196).
    for (int k = 0; k < 8; ++k)
        dcaButtons[static_cast<size_t> (k)].setBounds (594 + 26 * (k % 4), 170 + 26 * (k / 4), 20, 20);
    // Two rows of three at a spacing of 30: g = 4 lands at (632, 270).
    for (int g = 0; g < 6; ++g)
        muteButtons[static_cast<size_t> (g)].setBounds (602 + 30 * (g % 3), 240 + 30 * (g / 3), 22, 22);
    for (int n = 0; n < kSends; ++n)
    {
        // Fader and switch of a send share row n, since bindSends shows only one of them.
        sendFaders[static_cast<size_t> (n)].setBounds (706, 24 + 17 * n, 110, 20);
        sendButtons[static_cast<size_t> (n)].setBounds (749, 24 + 17 * n, 20, 20);
    }
    for (int k = 0; k < 8; ++k)
        sendPanFaders[static_cast<size_t> (k)].setBounds (715, 44 + 34 * k, 92, 14);
    gateGraph.setBounds (209, 57, 100, 100);
    eqGraph.setBounds (355 - i + d, 57, 100, 73);
    dynGraph.setBounds (474 - i - d, 57, 100, 100);
    inOutField.setBounds (ChannelInputfield::kX, ChannelInputfield::kY, ChannelInputfield::kWidth, ChannelInputfield::kHeight);
}

void ChannelDetail::paint (juce::Graphics& g)
{
    const int h = getHeight();
    const int i = shiftI(), d = shiftD();
    const int s = channel;
    g.fillAll (Colour (0xff3e3e3e));
    if (boundStrip() == nullptr)
        return;

    const bool channelStrip = s < 32;
    const bool returnOrAux = s >= 32 && s <= 47;
    const bool hasInsert = ! returnOrAux;
    const bool mainOutPanel = s < 64 || s == 70;
    // Strips 64 to 69 have no sends, so -1 leaves out both panel and title.
    const int sendsTitle = s < 48 ? busSends : (s <= 63 || s >= 70) ? matrixSends : -1;
    // The order of the two processing panels has to agree with the places resized gives their
    // controls, or titles would stand over the wrong block. Strips 32 to 47 show the equalizer
    // alone, in the first place.
    const int first = returnOrAux || dynamicsPosition == 1 ? equalizer : dynamics;
    const int second = first == equalizer ? dynamics : equalizer;

    struct Panel
    {
        int x, width, title;
    };
    // The panels are collected once, so the backgrounds and the titles drawn later use the same
    // positions. The list depends on the same strip ranges as setChannel.
    std::vector<Panel> panels { { 82, 116, channelInput } };
    if (channelStrip)
        panels.push_back ({ 201, 116, noiseGate });
    panels.push_back ({ 347 - i, 116, first });
    if (! returnOrAux)
        panels.push_back ({ 466 - i, 116, second });
    if (hasInsert)
        panels.push_back ({ insertPosition == 1 ? 558 : 320, 24, ins });
    if (mainOutPanel)
        panels.push_back ({ 585, 116, mainOut });
    if (sendsTitle >= 0)
        panels.push_back ({ 704, 116, sendsTitle });

    g.setColour (Colour (0xff111111));
    for (const Panel& p : panels)
        g.fillRect (p.x, 3, p.width, h - 6);

    g.setColour (Colour (kText));
    for (int n = 0; n < kSends; ++n)
        if (sendFaders[static_cast<size_t> (n)].isVisible())
            g.fillRect (783, 24 + 17 * n, 1, 20);

    // The frames stand 2 pixels outside the graphs on each side: the gate graph at (209, 57), 100
    // wide, gets a frame at (207, 55), 104 wide. A graph moved in resized needs its frame moved
    // here.
    g.setColour (Colour (0xff4b4b4b));
    if (channelStrip)
        g.drawRect (207, 55, 104, 104, 1);
    if (! returnOrAux)
        g.drawRect (472 - i - d, 55, 104, 104, 1);
    g.drawRect (353 - i + d, 55, 104, 77, 1);

    g.setColour (Colour (kText));
    g.setFont (arialFont (14.0f, true));
    for (const Panel& p : panels)
        g.drawText (kChannelDetailTitles[p.title], p.x, 6, p.width, 18, juce::Justification::centred, true);
    if (s < 8)
        g.drawText ("Auto Mix", 585, 110, 116, 18, juce::Justification::centred, true);
    if (s < 64)
    {
        g.drawText ("DCA Groups", 585, 152, 116, 18, juce::Justification::centred, true);
        g.drawText ("Mute Groups", 585, 221, 116, 18, juce::Justification::centred, true);
    }

    g.setFont (arialFont (14.0f, false));
    const auto R = juce::Justification::centredRight, L = juce::Justification::centredLeft, C = juce::Justification::centred;
    const bool phantom = imageButtons[phantomButton].isVisible();
    if (s < 70)
        g.drawText ("Stereo Link", 95, 31, 95, 18, R, true);
    if (channelStrip && phantom)
        g.drawText ("Phantom", 95, 58, 95, 18, R, true);
    if (s < 40 || (s >= 64 && s <= 69))
        g.drawText ("Polarity", 95, 85, 95, 18, R, true);
    if (channelStrip)
    {
        g.drawText ("Delay", 95, 112, 95, 18, R, true);
        g.drawText ("Threshold", 204, 274, 60, 18, L, true);
        g.drawText ("GR", 277, 274, 30, 18, L, true);
        g.drawText ("Low Cut", 349 - i + d, 139, 95, 18, R, true);
        g.drawText ("Frequency", 349 - i + d, 274, 80, 18, C, true);
    }
    // The phantom switch is bound from the same head amp as the gain fader, so its visibility
    // decides between the captions "Gain" and "Trim".
    if (channelStrip && phantom)
        g.drawText ("Gain", 85, 274, 50, 18, C, true);
    else if (s < 40)
        g.drawText ("Trim", 85, 274, 56, 18, C, true);
    if (! returnOrAux)
    {
        g.drawText ("Insert", 95, 164, 93, 18, R, true);
        g.drawText ("Dyn.", 95, 218, 91, 18, R, true);
        g.drawText ("Threshold", 468 - i - d, 274, 60, 18, C, true);
        g.drawText ("GR", 540 - i - d, 274, 30, 18, L, true);
    }
    if (s == 70)
        g.drawText ("Balance", 585, 64, 116, 18, C, true);
    // Captions for the main switches are left out on an insert return, matching setChannel, which
    // hides the switches there.
    if (s < 64 && ! isInsertReturn())
    {
        g.drawText ("Main Stereo", 610, 30, 84, 18, R, true);
        g.drawText ("Mono/Center", 610, 57, 84, 18, R, true);
    }
}
