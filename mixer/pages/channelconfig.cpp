/*
 * Shows and edits the input side of one strip. setChannel does the binding: it looks up the
 * strip's nodes, gives each control its parameter or hides it, and remembers the inserted effects
 * slot and type. handleMessage then takes change records and either refreshes the control whose
 * parameter is named or, where the change alters what is shown, calls setChannel again. The link
 * switch and the insert list go another way: their listener callbacks write through ChannelInputs,
 * and the page sets their state without notification.
 */
#include "mixer/pages/channelconfig.h"

#include "mixer/pages/channelinputs.h"
#include "mixer/pages/channelpictures.h"
#include "mixer/strips/stripnodes.h"
#include "model/console/cconfig.h"
#include "model/console/cfxunit.h"
#include "model/console/cheadamp.h"
#include "model/console/fxtable.h"
#include "model/queue/dispatcher.h"
#include "widgets/look/effectpictures.h"
#include "widgets/look/widgetfonts.h"

namespace
{
using ChannelInputs::bindShown;
using juce::Colour;
using Sw = ChannelPictures::Switch;
using Ch = ChannelPictures::Chain;

constexpr juce::uint32 kText = 0xffededed, kAccent = 0xff63a9ff;

void styleList (xCombobox& list)
{
    list.setColour (juce::ComboBox::backgroundColourId, Colour (0x00000000));
    list.setColour (juce::ComboBox::outlineColourId, Colour (0xff4b4b4b));
    list.setColour (juce::ComboBox::textColourId, Colour (kText));
    list.setColour (juce::ComboBox::arrowColourId, Colour (kText));
}



} // namespace

ChannelConfig::ChannelConfig (MixerOwner& ownerComponent) : ChannelPage (ownerComponent, "ChannelConfig"), inOutField (ownerComponent)
{
    // The two position lamps share one parameter, so their pictures are opposed: pre is lit in the
    // off state (0), post in the on state (1), and one of them is lit at either value.
    insertPreButton.setImages (ChannelPictures::switchPicture (Sw::pre, true), ChannelPictures::switchPicture (Sw::pre, false));
    insertPostButton.setImages (ChannelPictures::switchPicture (Sw::post, false), ChannelPictures::switchPicture (Sw::post, true));
    addChildComponent (insertPreButton);
    addChildComponent (insertPostButton);
    // The pictures are matched to the buttons by index, so this list has to keep the order of
    // ButtonIndex.
    const Sw pictures[kButtons] = { Sw::linkToRight, Sw::phantom, Sw::polarity, Sw::lowCut, Sw::delay, Sw::insertPosition, Sw::insert };
    for (int i = 0; i < kButtons; ++i)
    {
        iButton& b = buttons[static_cast<size_t> (i)];
        b.setImages (ChannelPictures::switchPicture (pictures[i], false), ChannelPictures::switchPicture (pictures[i], true));
        b.setTriggeredOnMouseDown (true);
        addChildComponent (b);
    }
    buttons[linkButton].addListener (this);
    for (int i = 0; i < kFaders; ++i)
    {
        const size_t u = static_cast<size_t> (i);
        faders[u].setColour (juce::Slider::rotarySliderFillColourId, Colour (kAccent));
        addChildComponent (faders[u]);
        addChildComponent (scales[u]);
        valueBoxes[u].setColour (juce::TextEditor::outlineColourId, Colour (0xff111111));
        valueBoxes[u].setColour (juce::TextEditor::backgroundColourId, Colour (0x00000000));
        addChildComponent (valueBoxes[u]);
    }
    delayMirrors.timeFollowsEdits (feetBox, metreBox);
    addChildComponent (feetBox);
    addChildComponent (metreBox);
    styleList (sourceList);
    styleList (insertList);
    // Item ids start at 1 because JUCE keeps 0 for "nothing selected". The item index is therefore
    // n, and in the insert list that index is the parameter's value.
    for (int n = 0; n < ChannelInputs::kSourceEntries; ++n)
        sourceList.addItem (ChannelInputs::getSourceText (0, n), n + 1);
    for (int n = 0; n < ChannelInputs::kInsertEntries; ++n)
        insertList.addItem (ChannelInputs::getSourceText (1, n), n + 1);
    addChildComponent (sourceList);
    addChildComponent (insertList);
    addAndMakeVisible (inOutField);
    setSize (820, 306);
}

// setChannel may have left the page registered as a listener; JUCE ignores the removal if it has
// not.
ChannelConfig::~ChannelConfig() { insertList.removeListener (this); }

Cchannel* ChannelConfig::boundStrip() const { return strips::channel (channel); }

// Renames the entries in place instead of refilling the lists, so the item ids and the current
// selection stay as they are.
void ChannelConfig::rebuildLists()
{
    for (int n = 0; n < ChannelInputs::kSourceEntries; ++n)
        sourceList.changeItemText (n + 1, ChannelInputs::getSourceText (0, n));
    for (int n = 0; n < ChannelInputs::kInsertEntries; ++n)
        insertList.changeItemText (n + 1, ChannelInputs::getSourceText (1, n));
}

// The order matters: the mirrors first take their values from the delay time, then the two boxes
// read the mirrors.
void ChannelConfig::copyDelayToMirrors()
{
    delayMirrors.followTime();
    feetBox.refresh();
    metreBox.refresh();
}

// Binds every control to the strip. It may be called again with the strip already shown, which is
// how handleMessage rebuilds the page after a change that one refresh cannot cover.
void ChannelConfig::setChannel (int strip)
{
    ChannelPage::setChannel (strip);
    inOutField.setChannel (strip);
    Cchannel* s = boundStrip();
    if (s == nullptr)
        return;

    // Gain and trim are alternatives that resized puts in the same place. A feeding head amp shows
    // the gain and hides the trim; without one the preamp's trim appears; with neither, both stay
    // hidden.
    Cheadamp* headamp = ChannelInputs::feedingHeadamp (*s);
    Cchpreamp* preamp = s->preamp;
    bindShown (faders[gainFader], headamp != nullptr ? headamp->gain : nullptr);
    bindShown (faders[trimFader], headamp == nullptr && preamp != nullptr ? preamp->trim : nullptr);
    bindShown (faders[lowCutFader], preamp != nullptr ? preamp->hpf : nullptr);
    bindShown (faders[delayFader], s->delay != nullptr ? s->delay->time : nullptr);
    // The value boxes and scales follow the visibility that bindShown has just given the faders,
    // so this loop has to come after the four bindings. isVisible reports the component's own
    // flag, so it also works while the page itself is hidden.
    for (int i = 0; i < kFaders; ++i)
    {
        const size_t u = static_cast<size_t> (i);
        const bool shown = faders[u].isVisible();
        valueBoxes[u].setParam (shown ? faders[u].getParam() : nullptr);
        valueBoxes[u].setVisible (shown);
        scales[u].setVisible (shown);
    }

    Clocal* local = localTree();
    // The distance boxes need both a delay on the strip and the local tree that holds their
    // parameters. Otherwise the mirrors are emptied, and handleMessage skips them by its null test
    // on the time. The boxes are bound before the distances are copied, so the copy shows up in
    // them at once.
    const bool delay = s->delay != nullptr && local != nullptr;
    delayMirrors = delay ? DistanceMirrors { s->delay->time, local->delayFt, local->delayMt } : DistanceMirrors {};
    feetBox.setParam (delay ? local->delayFt : nullptr);
    metreBox.setParam (delay ? local->delayMt : nullptr);
    feetBox.setVisible (delay);
    metreBox.setVisible (delay);
    if (delay)
        copyDelayToMirrors();

    // The link switch shows the pair's flag; only the page writes it (after asking).
    iButton& link = buttons[linkButton];
    // Neighbouring strips share the link flag, the even one on the left: strip 4 shows the picture
    // pointing right, strip 5 the one pointing left. The state is set without notification, since
    // a notified change would reach buttonClicked and toggle the link.
    Cparam* linkLeaf = strips::linkLeafOf (strip);
    link.setImages (ChannelPictures::switchPicture (strip % 2 == 0 ? Sw::linkToRight : Sw::linkToLeft, false),
                    ChannelPictures::switchPicture (strip % 2 == 0 ? Sw::linkToRight : Sw::linkToLeft, true));
    link.setToggleState (strips::valueOf (linkLeaf) == 1, juce::dontSendNotification);
    link.setVisible (linkLeaf != nullptr && strip < 70);

    bindShown (buttons[phantomButton], headamp != nullptr ? headamp->phantom : nullptr);
    bindShown (buttons[polarityButton], preamp != nullptr ? preamp->invert : nullptr);
    bindShown (buttons[lowCutButton], preamp != nullptr ? preamp->hpon : nullptr);
    bindShown (buttons[delayButton], s->delay != nullptr ? s->delay->on : nullptr);
    Cchinsert* insert = s->insert;
    // The position switch and both lamps are bound to the same parameter, so a change of position
    // has to refresh all three; handleMessage does this when it meets the switch.
    bindShown (buttons[insertOnButton], insert != nullptr ? insert->on : nullptr);
    bindShown (buttons[insertPositionButton], insert != nullptr ? insert->pos : nullptr);
    bindShown (insertPreButton, insert != nullptr ? insert->pos : nullptr);
    bindShown (insertPostButton, insert != nullptr ? insert->pos : nullptr);

    rebuildLists();
    const bool hasSource = s->config != nullptr && s->config->source != nullptr;
    // The list's leaf is assigned before setParam, which is called here without an argument and so
    // cannot receive the parameter that way.
    sourceList.leaf = hasSource ? s->config->source : nullptr;
    sourceList.setParam();
    sourceList.setVisible (hasSource);

    // The listener is detached while the list is brought up to date and attached again only if the
    // strip has an insert, so comboBoxChanged hears choices and not this setup.
    insertList.removeListener (this);
    if (insert != nullptr)
    {
        const int v = insert->sel->getValue();
        // Value 0 means no insert. Values 1 to 16 name the two halves of eight effects slots: 1
        // and 2 give slot 0, 15 and 16 give slot 7. Above 16 there is no effects unit, so 17 gives
        // slot 8 and type -1; the test on v comes first and keeps the index into fxUnits within 0
        // to 7.
        insertSlot = v == 0 ? -1 : (v - 1) / 2;
        insertType = v == 0 || v > 16 ? -1 : consoleRoot->fxUnits[static_cast<size_t> (insertSlot)]->getEffectType();
        insertList.setSelectedItemIndex (v, juce::dontSendNotification);
        insertList.setVisible (true);
        insertList.addListener (this);
    }
    else
    {
        insertSlot = insertType = -1;
        insertList.setVisible (false);
    }
    repaint();
}

bool ChannelConfig::handleMessage (const Cmessage& record)
{
    // Each path returns false, whether or not the record was used. Checks that lead to a complete
    // rebinding come first and return at once, since setChannel has then refreshed everything; the
    // ones for single controls follow.
    Cchannel* s = boundStrip();
    if (s == nullptr || consoleRoot == nullptr)
        return false;
    if (strips::isMeterSet (record))
    {
        // From this meter set the page takes float 0 as the input level and float 3 as the output
        // level. Other meter records end here too.
        if (record.index == 6)
        {
            inOutField.setInLevel (strips::meterFloat (record, 0));
            inOutField.setOutLevel (strips::meterFloat (record, 3));
        }
        return false;
    }
    if (record.kind != 'N')
        return false;
    const void* p = record.pointer;

    // The type of the inserted effects slot (an aux output has no slot of its own).
    if (insertSlot >= 0 && insertSlot < 8 && p == consoleRoot->fxUnits[static_cast<size_t> (insertSlot)]->getTypeParam())
    {
        // A new effect type changes the name, the picture and the texts in the list. The range
        // test on the slot excludes both -1 and the slots above 7 that an aux output yields.
        setChannel (channel);
        return false;
    }
    if (s->insert != nullptr && p == s->insert->sel)
    {
        // A new selection changes the slot as well as the type, and with the slot the effects unit
        // whose type is watched above.
        setChannel (channel);
        return false;
    }

    // A mirror's record only shows it: the time it copied may be older than the time now.
    if (delayMirrors.time != nullptr && (p == delayMirrors.feet || p == delayMirrors.metres))
    {
        (p == delayMirrors.feet ? feetBox : metreBox).refresh();
        return false;
    }
    if (ChannelInputs::feedChanged (*s, record))
    {
        // A different feed can bring in or take away the head amp, which decides between gain and
        // trim and whether phantom power is shown.
        setChannel (channel);
        return false;
    }

    if (p == strips::linkLeafOf (channel))
        buttons[linkButton].setToggleState (strips::valueOf (strips::linkLeafOf (channel)) == 1, juce::dontSendNotification);
    // Starts after the link switch, which is not bound to its parameter and has just been handled
    // on its own.
    for (int i = phantomButton; i < kButtons; ++i)
    {
        iButton& b = buttons[static_cast<size_t> (i)];
        if (b.leaf == nullptr || p != b.leaf)
            continue;
        b.refresh();
        // These three states also appear in the chain icons, which paint draws from the buttons'
        // toggle states; the other switches have no icon.
        if (i == phantomButton || i == lowCutButton || i == delayButton)
            repaint();
        if (i == insertPositionButton)
        {
            insertPreButton.refresh();
            insertPostButton.refresh();
        }
    }
    for (int i = 0; i < kFaders; ++i)
    {
        const size_t u = static_cast<size_t> (i);
        if (faders[u].getParam() == nullptr || p != faders[u].getParam())
            continue;
        faders[u].refresh();
        valueBoxes[u].refresh();
        if (i == delayFader)
            copyDelayToMirrors();
    }
    // Gate, equalizer and dynamics have no control on this page, only chain icons, so a repaint is
    // enough. The position of the dynamics counts too, because it decides the order of two icons.
    const auto on = [] (const auto* node) -> const void* { return node != nullptr ? node->on : nullptr; };
    if (p == on (s->gate) || p == on (s->eq) || p == on (s->dyn) || (s->dyn != nullptr && p == s->dyn->pos))
        repaint();
    return false;
}

void ChannelConfig::buttonClicked (juce::Button* button)
{
    if (button != &buttons[linkButton])
        return;
    // toggleLink may leave the flag as it was, for instance after a refused question, while the
    // click may already have flipped the button. The state is therefore read back from the
    // parameter.
    ChannelInputs::toggleLink (channel);
    buttons[linkButton].setToggleState (strips::valueOf (strips::linkLeafOf (channel)) == 1, juce::dontSendNotification);
}

void ChannelConfig::comboBoxChanged (juce::ComboBox* box)
{
    if (box == &insertList)
        ChannelInputs::chooseInsert (channel, insertList.getSelectedItemIndex());
}

void ChannelConfig::resized()
{
    // The layout is fixed for the 820 by 306 size set in the constructor. Gain and trim have equal
    // bounds for fader and value box, which works because setChannel shows one of them at most.
    inOutField.setBounds (ChannelInputfield::kX, ChannelInputfield::kY, ChannelInputfield::kWidth, ChannelInputfield::kHeight);
    buttons[linkButton].setBounds (96, 32, 24, 24);
    buttons[phantomButton].setBounds (96, 69, 24, 24);
    buttons[polarityButton].setBounds (96, 106, 24, 24);
    sourceList.setBounds (224, 106, 88, 24);
    faders[gainFader].setBounds (244, 160, 32, 114);
    faders[trimFader].setBounds (244, 160, 32, 114);
    scales[gainFader].setBounds (232, 164, 42, 106);
    scales[trimFader].setBounds (246, 164, 42, 106);
    valueBoxes[gainFader].setBounds (230, 142, 62, 17);
    valueBoxes[trimFader].setBounds (230, 142, 62, 17);
    buttons[lowCutButton].setBounds (364, 69, 24, 24);
    faders[lowCutFader].setBounds (360, 160, 32, 114);
    scales[lowCutFader].setBounds (360, 164, 60, 106);
    valueBoxes[lowCutFader].setBounds (350, 142, 52, 17);
    buttons[delayButton].setBounds (460, 69, 24, 24);
    feetBox.setBounds (450, 102, 62, 17);
    metreBox.setBounds (450, 122, 62, 17);
    faders[delayFader].setBounds (460, 160, 32, 114);
    scales[delayFader].setBounds (460, 164, 32, 106);
    valueBoxes[delayFader].setBounds (450, 142, 62, 17);
    buttons[insertOnButton].setBounds (562, 106, 24, 24);
    insertList.setBounds (590, 106, 136, 24);
    buttons[insertPositionButton].setBounds (730, 106, 24, 24);
    insertPreButton.setBounds (650, 69, 24, 24);
    insertPostButton.setBounds (750, 69, 24, 24);
}

void ChannelConfig::paint (juce::Graphics& g)
{
    g.fillAll (Colour (0xff3e3e3e));
    g.setColour (Colour (0xff111111));
    g.fillRect (82, 3, 712, getHeight() - 6);
    Cchannel* s = boundStrip();
    if (s == nullptr)
        return;
    g.setColour (Colour (kText));
    g.setFont (arialFont (14.0f, true));
    const auto left = juce::Justification::centredLeft;
    // Captions of fixed areas go by strip number, those of single controls by the control's
    // visibility, so a caption disappears together with its control.
    if (channel < 40)
        g.drawText ("Source", 232, 16, 64, 18, juce::Justification::centred, true);
    g.drawText ("Insert Position", 590, 16, 136, 18, juce::Justification::centred, true);
    if (channel < 32)
    {
        g.drawText ("Low Cut", 352, 16, 80, 18, left, true);
        g.drawText ("Delay", 456, 16, 80, 18, left, true);
    }
    g.setFont (arialFont (14.0f, false));
    if (channel < 70)
        g.drawText ("Stereo Link", 128, 36, 100, 18, left, true);
    if (buttons[phantomButton].isVisible())
        g.drawText ("Phantom", 128, 73, 100, 18, left, true);
    if (buttons[polarityButton].isVisible())
        g.drawText ("Polarity", 128, 110, 100, 18, left, true);
    if (faders[gainFader].isVisible())
        g.drawText ("Gain", 246, 274, 56, 18, left, true);
    else if (faders[trimFader].isVisible())
        g.drawText ("Trim", 246, 274, 56, 18, left, true);
    if (faders[lowCutFader].isVisible())
        g.drawText ("Frequency", 354, 274, 80, 18, left, true);
    if (faders[delayFader].isVisible())
        g.drawText ("Delay", 460, 274, 80, 18, left, true);

    // insertType is -1 both without an insert and with an aux output, so name and picture are
    // drawn only for an effects unit.
    if (s->insert != nullptr && insertType >= 0)
    {
        g.setFont (arialFont (20.0f, false).italicised());
        g.drawText (fxTypeLongName (insertType), 538, 150, 240, 22, juce::Justification::centred, true);
        EffectPictures::drawPicture (g, insertType, 538, 180);
    }
    paintChainIcons (g);
}

void ChannelConfig::paintChainIcons (juce::Graphics& g)
{
    Cchannel* s = boundStrip();
    auto draw = [&g] (Ch which, bool on, int x)
    {
        // The whole source picture is scaled to a height of 27 and a width of 63 for the equalizer
        // or 30 for the rest, whatever its own size.
        const juce::Image picture = ChannelPictures::chainIcon (which, on);
        const int w = which == Ch::eq ? 63 : 30;
        g.drawImage (picture, x, 42, w, 27, 0, 0, picture.getWidth(), picture.getHeight());
    };
    if (buttons[phantomButton].isVisible())
        draw (Ch::phantom, buttons[phantomButton].getToggleState(), 527);
    if (s->delay != nullptr)
        draw (Ch::delay, buttons[delayButton].getToggleState(), 561);
    if (buttons[lowCutButton].isVisible())
        draw (Ch::lowCut, buttons[lowCutButton].getToggleState(), 595);
    if (s->gate != nullptr)
        draw (Ch::gate, strips::valueOf (s->gate->on) == 1, 629);
    // Equalizer and dynamics share the stretch from 663 on, in processing order. With the
    // equalizer first it covers 663 to 726 and the dynamics start at 731; otherwise the dynamics
    // cover 663 to 693 and the equalizer starts at 697. A strip without dynamics counts as the
    // second case.
    const bool eqFirst = s->dyn != nullptr && strips::valueOf (s->dyn->pos) == 1;
    if (s->eq != nullptr)
        draw (Ch::eq, strips::valueOf (s->eq->on) == 1, eqFirst ? 663 : 697);
    if (s->dyn != nullptr)
        draw (Ch::dyn, strips::valueOf (s->dyn->on) == 1, eqFirst ? 731 : 663);
}
