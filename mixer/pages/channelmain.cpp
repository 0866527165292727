/*
 * Turns a strip's main assignments, pan, mono level and panning mode into three bus gains, shows
 * them as bars, and edits the strip's DCA, mute and automix membership. setChannel() binds the
 * controls to the strip's leaves and decides what is visible; after that handleMessage() compares
 * the leaf of a change record with the strip's own leaves and refreshes the part concerned. Clicks
 * go the other way: buttonClicked() writes a leaf, and the show functions redraw the buttons when
 * a record for it arrives. The gains stay in `picture` because both the bar positions and the bar
 * meters are scaled by them.
 */
#include "mixer/pages/channelmain.h"

#include "mixer/pages/pageparts.h"
#include "mixer/pages/pagepictures.h"
#include "mixer/strips/stripnodes.h"
#include "model/console/filtermath.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/groupselector.h"
#include "widgets/selectors/namepopup.h"
#include "widgets/selectors/selectorpopup.h"

#include <cmath>

namespace
{
const char* const kPanModeLabels[] = { "LR + Mono", "LCR" };
// Strip numbers run in blocks: 40-47, 48-63, 64-69, then the two mains. A test such as `strip <
// kFirstMatrix` therefore means 0-63, the strips that have group buttons and a panning picture.
constexpr int kFirstReturn = 40, kFirstBus = 48, kFirstMatrix = 64, kMainStereo = 70, kMonoMain = 71;
constexpr int kAutomixStrips = 8;
// Automix gain reduction comes in meter set 16, one word per strip from word 88 on, so strip 5 is
// read from word 93.
constexpr int kAutomixMeters = 16, kAutomixWord = 88;
constexpr int kBarTop = 161;
// The offset of a strip that is not assigned to the main stereo bus: far below the bottom.
constexpr double kUnassigned = -199.0, kLinkedPair = -3.0;

Cconfig* consoleConfig() { return consoleRoot != nullptr ? consoleRoot->config : nullptr; }

// Reads one bit of a mask leaf, a null leaf counting as all off. A value of 5 (binary 101) lights
// buttons 0 and 2.
bool bit (const Cparam* leaf, int i) { return leaf != nullptr && (leaf->getValue() >> i & 1) != 0; }

// The limit 5e-7 is about -126 dB. At or below it a fixed -127 is returned, so that a zero gain
// does not reach log10, which would give minus infinity; panBarPosition() turns -127 into 0.
double decibelsOf (double gain) { return gain > 5e-7 ? 20.0 * std::log10 (gain) : -127.0; }

// Writes a new value clamped to the leaf's range (the setter leaves an unchanged valid leaf alone).
void write (Cparam* leaf, int value)
{
    if (leaf != nullptr)
        leaf->setValue (juce::jlimit (leaf->getMinStep(), leaf->getMaxStep(), value));
}

// Sets the resting look shared by the automix and DCA buttons. The automix buttons keep it, while
// colourDcaButton() later replaces the two "on" colours of a DCA button.
void useGroupLook (gButton& button)
{
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff515050));
    button.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff63a9ff));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff111111));
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffededed));
}
} // namespace

//==============================================================================
PanPicture computePanPicture (int strip)
{
    PanPicture out;
    const Cchannel* c = strips::channel (strip);
    const Cconfig* config = consoleConfig();
    if (c == nullptr || strip >= kFirstMatrix || c->mix == nullptr || c->mix->st == nullptr || config == nullptr)
        return out;
    const Cchmix& mix = *c->mix;

    // The assignment takes precedence over the link: an unassigned strip gets -199 whether linked
    // or not, an assigned and linked one -3, any other 0. The same offset goes into each
    // computePanGains() call below, so it also holds for the LCR split.
    const double a = mix.st->getValue() == 0 ? kUnassigned : (strips::valueOf (c->linkLeaf) != 0 ? kLinkedPair : 0.0);
    const double p = mix.pan->getFloat();
    const bool mono = mix.mono->getValue() != 0;
    double left = 0.0, right = 0.0, centre = 0.0;
    computePanGains (left, right, a, p, 2);
    if (config->monoMode->getValue() != 0)
    {
        // LCR: a strip on the centre bus blends towards the three-way split by its level. The
        // weight runs over the level's own steps, so that the top level gives the whole split.
        if (mono)
        {
            // With a top step of 160, for example, a level at step 40 gives w = 0.25: left and
            // right are then three quarters two-way pan and one quarter LCR split, and the centre
            // is a quarter of its full LCR gain. Step 0 leaves the plain stereo pan. The jmax
            // keeps the divisor from being zero.
            const double w = static_cast<double> (mix.mlevel->getValue()) / juce::jmax (1, mix.mlevel->getMaxStep());
            double l6 = 0.0, r6 = 0.0, c7 = 0.0, unused = 0.0;
            computePanGains (l6, r6, a, p, 6);
            computePanGains (c7, unused, a, p, 7);
            left = left * (1.0 - w) + l6 * w;
            right = right * (1.0 - w) + r6 * w;
            centre = c7 * w;
        }
    }
    else
    {
        // In LR + Mono mode the centre feed ignores the pan and the main stereo assignment; the
        // mono switch and level alone decide it. A level of 0 dB gives 1.0 and -20 dB gives 0.1,
        // while -90 dB or lower counts as off and gives exactly 0.
        const double m = mix.mlevel->getFloat();
        centre = mono && m > -90.0 ? std::pow (10.0, m / 20.0) : 0.0;
    }
    out.left = static_cast<float> (left);
    out.centre = static_cast<float> (centre);
    out.right = static_cast<float> (right);
    return out;
}

// Four straight segments, each coarser than the one above: 10 dB take about 40 positions above -10
// dB, 20 down to -30, 10 down to -60 and 3 below that. Neighbouring segments meet at their limits
// (at -10 dB both formulas give 80.5 before rounding), so an offset and its divisor must be
// changed together. Adding 0.5 before the cast rounds to the nearest position: +10 dB gives 161, 0
// dB gives 121, and -90 dB or less gives 0.
int panBarPosition (double d)
{
    if (d >= -10.0)
        return static_cast<int> ((d + 30.0) * kBarTop / 40.0 + 0.5);
    if (d >= -30.0)
        return static_cast<int> ((d + 50.0) * kBarTop / 80.0 + 0.5);
    if (d >= -60.0)
        return static_cast<int> ((d + 70.0) * kBarTop / 160.0 + 0.5);
    if (d > -90.0)
        return static_cast<int> ((d + 90.0) * kBarTop / 480.0 + 0.5);
    return 0;
}

// Colours 0-7 fill the button and 8-15 are their inverted forms, where the scribble colour moves
// to the text. Colour 3 gives a button in kScribbleColours[3] with black text, colour 11 a black
// button with text in kScribbleColours[3]. Entries 0 and 8 use grey as the partner colour instead
// of black. Values outside 0-15 are treated as 0 or 15, which keeps the table index in range.
ChannelMain::DcaLook ChannelMain::dcaLook (int c)
{
    using juce::Colour;
    if (c <= 0)
        return { Colour (kScribbleColours[0]), Colour (0xff808080) };
    if (c < 8)
        return { Colour (kScribbleColours[c]), Colour (0xff000000) };
    if (c == 8)
        return { Colour (0xff808080), Colour (kScribbleColours[0]) };
    return { Colour (0xff000000), Colour (kScribbleColours[juce::jmin (c, 15) - 8]) };
}

//==============================================================================
ChannelMain::ChannelMain (MixerOwner& ownerComponent)
    : ChannelPage (ownerComponent, "ChannelMain"), panMode (true, kPanModeLabels, 2, 20, juce::Colour (0xff808080)), inputField (ownerComponent)
{
    using PagePictures::Key;
    mainStereo.setImages (PagePictures::key (Key::mainStereo, false), PagePictures::key (Key::mainStereo, true));
    monoCentre.setImages (PagePictures::key (Key::monoCentre, false), PagePictures::key (Key::monoCentre, true));
    addAndMakeVisible (mainStereo);
    addAndMakeVisible (monoCentre);

    useValueBoxLook (panBox);
    addAndMakeVisible (panBox);
    usePanFaderLook (panFader);
    // Strip 0 only provides a first binding for the pan and weight faders; setChannel() binds them
    // to the strip actually shown.
    const Cchannel* first = strips::channel (0);
    if (first != nullptr)
        panFader.setParam (first->mix->pan);
    addAndMakeVisible (panFader);
    addAndMakeVisible (monoLevel);
    // The bars have to exist before resized() runs at the end of this constructor, since it
    // dereferences them. They are disabled because they only display: computePanning() moves them
    // and the meter records light them.
    for (auto& bar : bars)
    {
        bar = std::make_unique<mFader> (4);
        addAndMakeVisible (*bar);
        bar->setEnabled (false);
    }
    if (const Cconfig* config = consoleConfig())
        panMode.setParam (config->monoMode);
    addAndMakeVisible (panMode);
    // The panning mode belongs to the whole console, not to the strip, and is only displayed here.
    panMode.setEnabled (false);
    useValueBoxLook (monoBox);
    addAndMakeVisible (monoBox);
    weightScale.setLight();
    addAndMakeVisible (weightScale);
    if (first != nullptr)
        weightFader.setParam (first->automix->weight);
    addAndMakeVisible (weightFader);
    automixMeter.setLight();
    addAndMakeVisible (automixMeter);
    useValueBoxLook (weightBox);
    addAndMakeVisible (weightBox);

    const char* const automixTexts[] = { "X", "Y" };
    for (size_t k = 0; k < automixButtons.size(); ++k)
    {
        useGroupLook (automixButtons[k]);
        automixButtons[k].setButtonText (automixTexts[k]);
        automixButtons[k].addListener (this);
        addAndMakeVisible (automixButtons[k]);
    }
    for (size_t i = 0; i < dcaButtons.size(); ++i)
    {
        useGroupLook (dcaButtons[i]);
        dcaButtons[i].setButtonText (juce::String (i + 1));
        dcaButtons[i].addListener (this);
        addAndMakeVisible (dcaButtons[i]);
    }
    for (size_t i = 0; i < muteButtons.size(); ++i)
    {
        muteButtons[i].setButtonText (juce::String (i + 1));
        muteButtons[i].setColour (juce::TextButton::textColourOnId, juce::Colour (0xffff4242));
        muteButtons[i].addListener (this);
        addAndMakeVisible (muteButtons[i]);
    }
    for (iButton* edit : { &dcaEdit, &muteEdit })
    {
        edit->setImages (PagePictures::key (Key::tick, false), PagePictures::key (Key::tick, true));
        edit->addListener (this);
        addAndMakeVisible (*edit);
    }
    addAndMakeVisible (inputField);
    // The layout uses fixed coordinates and does not depend on the page's size, so it can be
    // applied here without waiting for a size change.
    resized();
}

// The buttons are members and are destroyed after this body, so they still exist while the page
// takes itself off their listener lists. A button added to the constructor's listeners needs its
// counterpart here.
ChannelMain::~ChannelMain()
{
    for (auto& b : automixButtons)
        b.removeListener (this);
    for (auto& b : dcaButtons)
        b.removeListener (this);
    for (auto& b : muteButtons)
        b.removeListener (this);
    dcaEdit.removeListener (this);
    muteEdit.removeListener (this);
}

// Turns away 64-69, 71 and numbers without a channel. setChannel() and handleMessage() rely on
// this check before they dereference strips::channel().
bool ChannelMain::showsStrip (int strip)
{
    return strips::channel (strip) != nullptr && ! (strip >= kFirstMatrix && strip < kMainStereo) && strip != kMonoMain;
}

// Two neighbouring returns share one effects unit, the even strip taking its left source and the
// odd one its right. Strip 43 gives (43 - 40) / 2 = 1, hence the right source of unit 1. Strips
// outside 40-47 and units without a source give null.
Cparam* ChannelMain::insertSourceOf (int strip)
{
    if (strip < kFirstReturn || strip >= kFirstBus || consoleRoot == nullptr)
        return nullptr;
    const Cfxunit* unit = consoleRoot->fxUnits[static_cast<size_t> ((strip - kFirstReturn) / 2)];
    const Cfxunitsrc* source = unit != nullptr ? unit->getSource() : nullptr;
    if (source == nullptr)
        return nullptr;
    return strip % 2 == 0 ? source->getLeft() : source->getRight();
}

//==============================================================================
void ChannelMain::setChannel (int strip)
{
    // The show functions and computePanning() read `channel` rather than this argument, so the
    // base class has to take the new strip first.
    ChannelPage::setChannel (strip);
    if (! showsStrip (strip))
    {
        setVisible (false);
        repaint();
        return;
    }
    setVisible (true);
    inputField.setChannel (strip);
    const Cchannel& c = *strips::channel (strip);
    const Cchmix& mix = *c.mix;
    const bool balance = strip == kMainStereo;

    const Cparam* source = insertSourceOf (strip);
    // A source value of 0 means that the unit is used as an insert. Without a source leaf, as for
    // any strip other than a return, the normal view applies.
    insertMode = source != nullptr && source->getValue() == 0;
    if (insertMode)
    {
        for (juce::Component* part : std::initializer_list<juce::Component*> { &mainStereo, &monoCentre, &panFader, &panBox, &monoLevel, &monoBox,
                                                                             bars[0].get(), bars[1].get(), bars[2].get(), &panMode })
            part->setVisible (false);
    }
    else
    {
        // The main stereo bus has its balance only.
        if (balance)
        {
            for (juce::Component* part : std::initializer_list<juce::Component*> { &mainStereo, &monoCentre, &monoLevel, &monoBox })
                part->setVisible (false);
        }
        else
        {
            mainStereo.setParam (mix.st);
            monoCentre.setParam (mix.mono);
            monoLevel.setParam (mix.mlevel);
            monoBox.setParam (mix.mlevel);
        }
        panFader.setParam (mix.pan);
        panBox.setParam (mix.pan);
    }

    if (balance)
    {
        for (auto& bar : bars)
            bar->setVisible (false);
        panMode.setVisible (false);
    }
    else
    {
        showDcaButtons();
        showMuteButtons();
        if (! insertMode)
        {
            for (auto& bar : bars)
                bar->setVisible (true);
            // Insert mode and the main stereo bus hide the bars and the panning mode, so both are
            // made visible again when a strip with a full panning view follows.
            panMode.refresh();
            panMode.setVisible (true);
            computePanning();
        }
    }

    const bool automix = strip < kAutomixStrips;
    if (automix)
    {
        showAutomixButtons();
        weightFader.setParam (c.automix->weight);
        weightBox.setParam (c.automix->weight);
        // Clears the gain reduction left from the previous strip, which would otherwise stay
        // visible until the next meter record.
        automixMeter.resetBars();
    }
    for (juce::Component* part :
         std::initializer_list<juce::Component*> { &weightFader, &weightBox, &weightScale, &automixMeter, &automixButtons[0], &automixButtons[1] })
        part->setVisible (automix);
    const bool groups = strip < kFirstMatrix;
    for (auto& b : dcaButtons)
        b.setVisible (groups);
    for (auto& b : muteButtons)
        b.setVisible (groups);
    dcaEdit.setVisible (groups);
    muteEdit.setVisible (groups);
    repaint();
}

// Stores the bus gains without the fader and applies the fader only to the bar positions. A fader
// move thus shifts the bars but leaves the gains that handleMessage() uses for the meters as they
// were.
void ChannelMain::computePanning()
{
    picture = computePanPicture (channel);
    const Cchannel* c = strips::channel (channel);
    if (c == nullptr || channel >= kFirstMatrix || insertMode)
        return;
    const double fader = c->mix->fader->getFloat();
    // A fader at -90 dB or lower counts as closed and sends the bars to 0. Otherwise the gains
    // multiply: a left gain of 0.5 with the fader at -6 dB gives about 0.25, or -12 dB, which is
    // position 76.
    const double g = fader <= -90.0 ? 0.0 : std::pow (10.0, fader / 20.0);
    const float gains[3] = { picture.left, picture.centre, picture.right };
    for (size_t i = 0; i < bars.size(); ++i)
        bars[i]->setFaderPosition (panBarPosition (decibelsOf (gains[i] * g)), 0);
}

// The states are set without notification, because a notified change would reach buttonClicked()
// and write the mask again. Without a group node all eight buttons go off.
void ChannelMain::showDcaButtons()
{
    const Cchannel* c = strips::channel (channel);
    const Cparam* dca = c != nullptr && c->grp != nullptr ? c->grp->dca : nullptr;
    for (int i = 0; i < 8; ++i)
    {
        dcaButtons[static_cast<size_t> (i)].setToggleState (bit (dca, i), juce::dontSendNotification);
        colourDcaButton (i);
    }
}

void ChannelMain::showMuteButtons()
{
    const Cchannel* c = strips::channel (channel);
    const Cparam* mute = c != nullptr && c->grp != nullptr ? c->grp->mute : nullptr;
    for (int i = 0; i < 6; ++i)
        muteButtons[static_cast<size_t> (i)].setToggleState (bit (mute, i), juce::dontSendNotification);
}

// The group leaf holds 0 for none, 1 for X and 2 for Y, so at most one of the two buttons is lit.
void ChannelMain::showAutomixButtons()
{
    const Cchannel* c = strips::channel (channel);
    const int group = c != nullptr && c->automix != nullptr ? c->automix->group->getValue() : 0;
    for (int k = 0; k < 2; ++k)
        automixButtons[static_cast<size_t> (k)].setToggleState (group == k + 1, juce::dontSendNotification);
}

// Takes the colour from the DCA's own strip, not from the strip shown, so a button carries the
// same colour on whichever strip is selected.
void ChannelMain::colourDcaButton (int i)
{
    const DcaLook look = dcaLook (strips::colourOf (strips::kFirstDca + i));
    gButton& b = dcaButtons[static_cast<size_t> (i)];
    b.setColour (juce::TextButton::buttonOnColourId, look.on);
    b.setColour (juce::TextButton::textColourOnId, look.text);
}

//==============================================================================
bool ChannelMain::handleMessage (const Cmessage& record)
{
    // Every path returns false, whether or not the record concerned this page.
    if (! showsStrip (channel))
        return false;
    const Cchannel& c = *strips::channel (channel);
    if (strips::isMeterSet (record))
    {
        // The three bars show the one output level of the strip, each scaled by the gain of its
        // bus.
        if (showInOutMeters (inputField, record))
        {
            const float out = strips::meterFloat (record, 3);
            const float gains[3] = { picture.left, picture.centre, picture.right };
            for (size_t i = 0; i < bars.size(); ++i)
                bars[i]->setMeterLevel (gains[i] * out, 0);
        }
        else if (record.index == kAutomixMeters && channel < kAutomixStrips)
        {
            // Each automix group has its own enable leaf in the console configuration. The
            // reduction is shown only while the group of this strip is enabled; a strip in neither
            // group has no such leaf.
            const int group = c.automix->group->getValue();
            const Cconfig* config = consoleConfig();
            const Cparam* enable = config == nullptr ? nullptr : group == 1 ? config->amixX : group == 2 ? config->amixY : nullptr;
            if (strips::valueOf (enable) > 0)
                automixMeter.setGainReduction16 (strips::meterWord (record, kAutomixWord + channel));
            else
                automixMeter.resetBars();
        }
        return false;
    }
    if (record.kind != 'N')
        return false;

    const auto* p = static_cast<const Cparam*> (record.pointer);
    const Cchmix& mix = *c.mix;
    const Cconfig* config = consoleConfig();
    // A null pointer has to be turned away before the comparisons: insertSourceOf() returns null
    // for most strips, so a null would match it and rebuild the page.
    if (p == nullptr)
        return false;
    if (p == insertSourceOf (channel))
    {
        // The unit feeding this return was switched to or from an insert.
        setChannel (channel);
        return false;
    }
    // The leaves that shape the panning picture: the fader level and a linked or unlinked pair
    // (3 dB lower) only redraw it, the others also refresh their own control.
    bool shapesPicture = true;
    if (p == mix.st)
        mainStereo.refresh();
    else if (p == mix.mono)
        monoCentre.refresh();
    else if (p == mix.pan)
    {
        panFader.refresh();
        panBox.refresh();
    }
    else if (p == mix.mlevel)
    {
        monoLevel.refresh();
        monoBox.refresh();
    }
    else if (config != nullptr && p == config->monoMode)
        panMode.refresh();
    else
        shapesPicture = p == mix.fader || p == c.linkLeaf;
    // There is no return after this, as a leaf that shapes the picture can also fall under the
    // tests below; those then find nothing else to refresh.
    if (shapesPicture)
        computePanning();

    if (c.automix != nullptr && p == c.automix->weight)
    {
        weightFader.refresh();
        weightBox.refresh();
        return false;
    }
    if (record.type == NodeType::Automix && channel < kAutomixStrips && record.index == channel && p == c.automix->group)
    {
        showAutomixButtons();
        return false;
    }
    if (record.type == NodeType::Mix && channel < kFirstMatrix && record.index == channel)
    {
        if (p == c.grp->dca)
            showDcaButtons();
        if (p == c.grp->mute)
            showMuteButtons();
        return false;
    }
    // A DCA's colour can change while any strip is shown, so these records are compared with all
    // eight DCAs and not with the strip's own leaves.
    if (record.type == NodeType::StripConfig)
        for (int i = 0; i < 8; ++i)
            if (const Cchconfig* dcaConfig = strips::config (strips::kFirstDca + i); dcaConfig != nullptr && p == dcaConfig->color)
                colourDcaButton (i);
    return false;
}

void ChannelMain::buttonClicked (juce::Button* button)
{
    const Cchannel* c = strips::channel (channel);
    if (c == nullptr)
        return;
    // The popups edit group membership on their own and need no leaf of this strip, so they are
    // handled before the group checks. The flag tells GroupSelect whether it was opened for the
    // mute groups.
    if (button == &dcaEdit || button == &muteEdit)
    {
        launchSelectorPopup (std::make_unique<GroupSelect> (button == &muteEdit), button->getScreenBounds());
        return;
    }
    for (int k = 0; k < 2; ++k)
        if (button == &automixButtons[static_cast<size_t> (k)] && c->automix != nullptr)
        {
            Cparam* group = c->automix->group;
            // A click on the lit button leaves the group (0); a click on the other one switches
            // directly, as from Y (2) to X (1), so a strip is never in both.
            write (group, group->getValue() == k + 1 ? 0 : k + 1);
            return;
        }
    if (c->grp == nullptr || c->grp->dca == nullptr)
        return;
    // The exclusive-or flips one group and leaves the others alone: with a mask of 5, the button
    // labelled 2 has index 1 and gives 5 ^ 2 = 7, and a second click gives 5 again. The mute
    // groups below work the same way with six bits.
    for (int i = 0; i < 8; ++i)
        if (button == &dcaButtons[static_cast<size_t> (i)])
            write (c->grp->dca, c->grp->dca->getValue() ^ (1 << i));
    for (int i = 0; i < 6; ++i)
        if (button == &muteButtons[static_cast<size_t> (i)])
            write (c->grp->mute, c->grp->mute->getValue() ^ (1 << i));
}

//==============================================================================
void ChannelMain::resized()
{
    // All positions are fixed, and paint() draws the captions at matching coordinates. The bars
    // start at x = 320, 354 and 388, for example, with "Left", "Mono" and "Right" drawn above
    // them, so a control and its caption have to be moved together.
    inputField.setBounds (ChannelInputfield::kX, ChannelInputfield::kY, ChannelInputfield::kWidth, ChannelInputfield::kHeight);
    mainStereo.setBounds (154, 78, 24, 24);
    monoCentre.setBounds (253, 78, 24, 24);
    panBox.setBounds (144, 150, 43, 19);
    panFader.setBounds (122, 174, 86, 32);
    monoBox.setBounds (240, 140, 62, 17);
    monoLevel.setBounds (240, 160, 40, 110);
    for (size_t i = 0; i < bars.size(); ++i)
        bars[i]->setBounds (320 + 34 * static_cast<int> (i), 160, 30, 110);
    panMode.setBounds (330, 78, 100, 40);
    weightBox.setBounds (442, 18, 62, 17);
    weightFader.setBounds (452, 34, 32, 114);
    weightScale.setBounds (452, 38, 47, 106);
    automixMeter.setBounds (504, 42, 38, 102);
    automixButtons[0].setBounds (590, 100, 24, 24);
    automixButtons[1].setBounds (622, 100, 24, 24);
    for (size_t i = 0; i < dcaButtons.size(); ++i)
        dcaButtons[i].setBounds (492 + 32 * static_cast<int> (i), 170, 24, 24);
    for (size_t i = 0; i < muteButtons.size(); ++i)
        muteButtons[i].setBounds (515 + 36 * static_cast<int> (i), 240, 24, 24);
    dcaEdit.setBounds (760, 170, 24, 24);
    muteEdit.setBounds (760, 240, 24, 24);
}

void ChannelMain::paint (juce::Graphics& g)
{
    const int h = getHeight();
    const bool groups = channel < kFirstMatrix;
    g.fillAll (juce::Colour (0xff3e3e3e));
    g.setColour (juce::Colour (0xff111111));
    g.fillRect (82, 3, 354, h - 6);
    // The right-hand panel is left out for the main stereo bus, whose group controls setChannel()
    // hides.
    if (groups)
        g.fillRect (440, 3, 354, h - 6);
    g.setColour (juce::Colour (0xff000000));
    g.fillRoundedRectangle (310.0f, 140.0f, 120.0f, 140.0f, 6.0f);

    const auto centred = juce::Justification::centred;
    const auto left = juce::Justification::centredLeft;
    g.setColour (juce::Colour (0xffededed));
    g.setFont (arialFont (14.0f, true));
    g.drawText ("Main Output", 206, 16, 122, 18, centred, false);
    if (groups)
    {
        g.drawText ("Group Assignments", 546, 16, 140, 18, centred, false);
        if (channel < kAutomixStrips)
            g.drawText ("Auto Mix", 556, 75, 120, 18, centred, false);
        g.drawText ("DCA Group", 556, 145, 120, 18, centred, false);
        g.drawText ("Mute Group", 556, 215, 120, 18, centred, false);
        g.setFont (arialFont (12.0f, false));
        g.drawText ("Edit", 750, 194, 44, 18, centred, false);
        g.drawText ("Edit", 750, 264, 44, 18, centred, false);
    }
    // Only returns 40-47 can be in insert mode, so leaving here drops the captions of the hidden
    // panning controls but not the "Weight" and "GR" captions, which belong to strips 0-7.
    if (insertMode)
        return;
    g.setFont (arialFont (14.0f, false));
    if (channel == kMainStereo)
        g.drawText ("Balance", 116, 124, 100, 18, centred, false);
    if (groups)
    {
        g.drawText ("Main Stereo", 116, 56, 100, 18, centred, false);
        g.drawText ("Panorama", 116, 124, 100, 18, centred, false);
        g.drawText ("Mono/Center", 216, 56, 100, 18, centred, false);
        g.drawText ("Panning Mode", 316, 56, 100, 18, centred, false);
        g.drawText ("Left", 318, 142, 34, 18, centred, false);
        g.drawText ("Mono", 352, 142, 34, 18, centred, false);
        g.drawText ("Right", 388, 142, 34, 18, centred, false);
    }
    if (channel < kAutomixStrips)
    {
        g.drawText ("Weight", 450, 144, 60, 18, left, false);
        g.drawText ("GR", 510, 144, 40, 18, left, false);
    }
}
