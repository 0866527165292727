/*
 * Shows one console strip as a column of name, solo, value, fader, mute and group lamps, and keeps
 * it in step with the model. setChannel binds the controls to a DCA, to a send or mono level, or
 * to the strip's own fader; ownFader and busMaster carry that choice to the lamp, paint and record
 * code. Clicks handled here write to the model's leaves, and handleMessage brings changes back by
 * comparing leaf addresses. The mute-group lamps double as data: updateMuteStyle reads their
 * toggle states, so they must be set before it runs.
 */
#include "mixer/strips/channelstrip.h"

#include "mixer/mixerpictures.h"
#include "mixer/strips/stripnodes.h"
#include "model/queue/dispatcher.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/namepopup.h"
#include "widgets/selectors/stripnames.h"

using juce::Colour;
using juce::TextButton;

namespace
{
constexpr juce::uint32 kSelectedBackground = 0xff3e3e3e, kBackground = 0xff212121;
constexpr juce::uint32 kAccent = 0xff63a9ff, kText = 0xffededed;

// The null test matters: an unbound control has a null leaf, which must not match a record whose
// pointer is null too.
bool is (const void* pointer, const Cparam* leaf) { return leaf != nullptr && pointer == leaf; }

// The mask keeps the table index within 0 to 7, so colour 10 gives the same entry as colour 2.
Colour scribble (int colourIndex) { return Colour (kScribbleColours[colourIndex & 7]); }

// Mind the argument order: the two backgrounds run off, on, but the two text colours run on, off.
void setButtonColours (juce::Button& b, juce::uint32 button, juce::uint32 on, juce::uint32 textOn, juce::uint32 textOff)
{
    b.setColour (TextButton::buttonColourId, Colour (button));
    b.setColour (TextButton::buttonOnColourId, Colour (on));
    b.setColour (TextButton::textColourOnId, Colour (textOn));
    b.setColour (TextButton::textColourOffId, Colour (textOff));
}

// The automix enable of group g (1 X, 2 Y).
bool automixEnabled (int group)
{
    if (consoleRoot == nullptr || consoleRoot->config == nullptr)
        return false;
    const Cconfig& c = *consoleRoot->config;
    return (group == 1 && c.amixX->getValue() != 0) || (group == 2 && c.amixY->getValue() != 0);
}
} // namespace

// Binds the strip's own fader whatever busMaster says; setChannel has to run before a send appears
// on the fader. The index given here also decides for good whether the strip has an automix
// button.
ChannelStrip::ChannelStrip (MixerOwner& ownerComponent, int x)
    : owner (ownerComponent), nameField (x, false), strip (x), busMaster (strips::busmaster())
{
    addAndMakeVisible (nameField);

    soloButton.setColour (TextButton::textColourOffId, Colour (0xffbdbbba));
    soloButton.addListener (this);
    addAndMakeVisible (soloButton);

    valueBox.showUnit = false;
    valueBox.setFont (arialFont (14.0f, false));
    valueBox.setJustification (juce::Justification::centred);
    addAndMakeVisible (valueBox);

    addAndMakeVisible (muteButton);
    addAndMakeVisible (fader);

    for (int i = 0; i < kDcaLamps; ++i)
    {
        auto& lamp = dcaLamps[static_cast<size_t> (i)];
        lamp = std::make_unique<gButton>();
        lamp->setButtonText (" ");
        setButtonColours (*lamp, 0xff212121, kAccent, kAccent, 0xff8a8a8a);
        lamp->addListener (this);
        addAndMakeVisible (*lamp);
    }

    if (x < 8)
    {
        automixButton = std::make_unique<gButton>();
        automixButton->setButtonText (" ");
        setButtonColours (*automixButton, 0xff212121, kAccent, 0xff111111, kText);
        automixButton->addListener (this);
        addAndMakeVisible (*automixButton);
    }

    for (auto& lamp : muteGroupLamps)
    {
        lamp = std::make_unique<xButton> ("", Colour (0xffff4243));
        lamp->setColour (TextButton::buttonColourId, Colour (0xff4b4b4b));
        lamp->addListener (this);
        addChildComponent (*lamp);
    }

    sendOnButton.setImages (MixerPictures::sendOnNormal(), MixerPictures::sendOnPressed());
    addChildComponent (sendOnButton);

    nameField.setChannel (x);
    // Kept as a member, because handleMessage recognises the solo record by this address.
    soloLeaf = strips::soloSwitch (x);
    soloButton.setToggleState (strips::valueOf (soloLeaf) == 1, juce::dontSendNotification);
    if (Cchannel* c = strips::channel (x); c != nullptr && c->mix != nullptr)
    {
        valueBox.setParam (c->mix->fader);
        fader.setParam (c->mix->fader);
        muteButton.setParam (c->mix->on);
        if (x < 8 && c->automix != nullptr)
            fader.setAutoParam (c->automix->weight);
    }
    selected = strips::selectedStrip() == x;
    updateMuteStyle();
}

ChannelStrip::~ChannelStrip()
{
    soloButton.removeListener (this);
    for (auto& lamp : dcaLamps)
        lamp->removeListener (this);
    if (automixButton != nullptr)
        automixButton->removeListener (this);
    for (auto& lamp : muteGroupLamps)
        lamp->removeListener (this);
}

// With busMaster 2, strips below kFirstBus show their send to the third bus while the buses keep
// their own faders. The mono level covers the buses too, up to kFirstMatrix.
bool ChannelStrip::showsSendOnFader() const
{
    return (busMaster >= 0 && busMaster < strips::kOwnFaders && strip < Croot::kFirstBus)
           || (busMaster == strips::kMonoLevel && strip < Croot::kFirstMatrix);
}

// With busMaster 2 the result is kFirstBus + 2. A result of -1 means no target, so a caller tests
// for it or asks showsSendOnFader first, which is true just when a target exists.
int ChannelStrip::sendTargetStrip() const
{
    if (busMaster >= 0 && busMaster < strips::kOwnFaders)
        return Croot::kFirstBus + busMaster;
    return busMaster == strips::kMonoLevel ? Croot::kMainMono : -1;
}

//==============================================================================
void ChannelStrip::setChannel (int x)
{
    // The new index goes in first, because the helpers called below read strip and not x.
    strip = x;
    selected = strips::selectedStrip() == x;
    nameField.setChannel (x);

    soloLeaf = strips::soloSwitch (x);
    soloButton.setToggleState (strips::valueOf (soloLeaf) == 1, juce::dontSendNotification);
    soloButton.setVisible (true);

    // Cleared because updateMuteStyle takes these states as mute-group membership; lamps left on
    // by the previous strip would count for the new one. In this method the own-fader branch alone
    // sets them again.
    for (auto& lamp : muteGroupLamps)
        lamp->setToggleState (false, juce::dontSendNotification);

    Cchannel* c = strips::channel (x);
    // Becomes true in the own-fader branch alone. updateLampVisibility reads it, so that call has
    // to follow the branches.
    ownFader = false;
    if (Cdca* d = strips::dca (x))
    {
        valueBox.setParam (d->fader);
        fader.setParam (d->fader);
        muteButton.setParam (d->on);
        muteButton.setVisible (true);
    }
    else if (c != nullptr && c->mix != nullptr && showsSendOnFader())
    {
        const bool send = busMaster < strips::kOwnFaders;
        // Stays null for the mono level, which uses leaves of the mix node itself, so each use of
        // s is guarded by send.
        Cchsend* s = send ? c->mix->sends[static_cast<size_t> (busMaster)] : nullptr;
        Cparam* level = send ? s->level : c->mix->mlevel;
        valueBox.setParam (level);
        fader.setParam (level);
        muteButton.setVisible (false);
        sendOnButton.setParam (send ? s->on : c->mix->mono);
        sendOnButton.setTriggeredOnMouseDown (true);
    }
    else if (c != nullptr && c->mix != nullptr)
    {
        ownFader = true;
        valueBox.setParam (c->mix->fader);
        fader.setParam (c->mix->fader);
        muteButton.setParam (c->mix->on);
        muteButton.setVisible (true);
        sendOnButton.setVisible (false);
        if (c->grp != nullptr && c->grp->mute != nullptr)
            showMuteGroupLamps();
    }
    updateLampVisibility();

    fader.setFaderColour (scribble (strips::colourOf (x)));
    // A source value of 0 switches the name field's shown state off. Strips from kFirstFxReturn
    // on, and those without a source leaf, count as shown.
    if (x < Croot::kFirstFxReturn && c != nullptr && c->config->source != nullptr)
        nameField.setShown (c->config->source->getValue() > 0);
    else
        nameField.setShown (true);

    fader.setStereo (x == Croot::kMainStereo);
    showAutomix();
    if (x < Croot::kFirstMatrix)
        showDcaLamps (true);

    updateMuteStyle();
    showSelection();
    if (x >= Croot::kFirstBus)
        repaint();
}

// Bit j belongs to lamp j: the value 5 lights lamps 0 and 2, and a strip without the leaf gets 0.
// The states are set without notification, because a click message would reach buttonClicked and
// flip the bit in the model.
void ChannelStrip::showMuteGroupLamps()
{
    const Cchannel* c = strips::channel (strip);
    const int bits = c != nullptr && c->grp != nullptr && c->grp->mute != nullptr ? c->grp->mute->getValue() : 0;
    for (int j = 0; j < kMuteGroupLamps; ++j)
        muteGroupLamps[static_cast<size_t> (j)]->setToggleState ((bits >> j) & 1, juce::dontSendNotification);
}

void ChannelStrip::updateLampVisibility()
{
    const bool groups = strip < Croot::kFirstMatrix;
    for (auto& lamp : dcaLamps)
        lamp->setVisible (groups);
    // The mute-group lamps stand beside the strip's own mute button only.
    const Cchannel* c = strips::channel (strip);
    const bool muteLamps = groups && ownFader && c != nullptr && c->grp != nullptr && c->grp->mute != nullptr;
    for (auto& lamp : muteGroupLamps)
        lamp->setVisible (muteLamps);
}

void ChannelStrip::showAutomix()
{
    // The button exists according to the index at construction, while strip may have changed
    // since, so both are tested.
    if (automixButton == nullptr || strip >= 8)
        return;
    const Cchannel* c = strips::channel (strip);
    if (c == nullptr || c->automix == nullptr)
        return;
    const int group = c->automix->group->getValue();
    automixButton->setToggleState (group > 0, juce::dontSendNotification);
    const juce::String text = group == 1 ? "X" : group == 2 ? "Y" : " ";
    if (automixButton->getButtonText() != text)
    {
        automixButton->setButtonText (text);
        automixButton->repaint();
    }
    // Membership alone is not enough: with group 2 and just amixX on, the button is lit with "Y"
    // but the fader's automix part stays hidden. The fader is laid out again only when this result
    // changes.
    const bool visible = group > 0 && automixEnabled (group);
    if (visible != fader.autoVisible)
    {
        fader.autoVisible = visible;
        fader.resized();
    }
    fader.refreshAuto();
}

// recolour is true when a strip is bound. A record of the assignment changes states and numbers
// but not colours, and a DCA's new colour arrives through colourDcaLamp.
void ChannelStrip::showDcaLamps (bool recolour)
{
    const Cchannel* c = strips::channel (strip);
    const int bits = c != nullptr && c->grp != nullptr && c->grp->dca != nullptr ? c->grp->dca->getValue() : 0;
    for (int i = 0; i < kDcaLamps; ++i)
    {
        gButton& lamp = *dcaLamps[static_cast<size_t> (i)];
        const bool on = (bits >> i) & 1;
        lamp.setToggleState (on, juce::dontSendNotification);
        // Lamps count from 0 and labels from 1, so the value 5 shows "1" and "3".
        lamp.setButtonText (on ? juce::String (i + 1) : juce::String (" "));
        if (recolour)
            colourDcaLamp (i);
    }
}

// Colours 0 to 7 fill the lit lamp with the scribble colour; from 8 on that colour goes into the
// text instead, so 11 gives a black lamp with text in colour 3. For 0 and 8 the other part is
// grey.
void ChannelStrip::colourDcaLamp (int i)
{
    const int c = strips::colourOf (strips::kFirstDca + i);
    gButton& lamp = *dcaLamps[static_cast<size_t> (i)];
    lamp.setColour (TextButton::buttonOnColourId, c < 8 ? scribble (c) : Colour (c == 8 ? 0xff808080 : 0xff000000));
    lamp.setColour (TextButton::textColourOnId, c == 0 ? Colour (0xff808080) : c < 8 ? Colour (0xff000000) : scribble (c - 8));
}

// Works out whether something besides the strip's own switch mutes it, then styles the button. Two
// preferences gate this: hardmute counts an active mute group whose lamp is lit, dcamute an
// assigned DCA whose on leaf is 0. DCA bits of 4 with the DCA at index 2 off therefore give true.
// Each loop stops at the first hit.
void ChannelStrip::updateMuteStyle()
{
    mutedByGroup = false;
    const Cprefs* prefs = strips::consolePrefs();
    const Cchannel* c = strips::channel (strip);
    if (prefs != nullptr && prefs->hardmute->getValue() != 0 && consoleRoot->config != nullptr)
        for (int j = 0; j < kMuteGroupLamps && ! mutedByGroup; ++j)
            mutedByGroup = muteGroupLamps[static_cast<size_t> (j)]->getToggleState()
                           && consoleRoot->config->muteGroups[static_cast<size_t> (j)]->getValue() != 0;
    if (! mutedByGroup && prefs != nullptr && prefs->dcamute->getValue() != 0 && c != nullptr && c->grp != nullptr && c->grp->dca != nullptr)
    {
        const int bits = c->grp->dca->getValue();
        for (int i = 0; i < kDcaLamps && ! mutedByGroup; ++i)
            mutedByGroup = ((bits >> i) & 1) && consoleRoot->dcas[static_cast<size_t> (i)]->on->getValue() == 0;
    }

    // mutedByGroup alters the look of the on state alone: "On" then has green text on grey instead
    // of a green background, and "Mute" has red text on grey.
    if (prefs != nullptr && prefs->invertmutes->getValue() != 0)
    {
        muteButton.setButtonText ("On");
        setButtonColours (muteButton, 0xff515050, mutedByGroup ? 0xff515050 : 0xff22ff22, 0xff22ff22, 0xffbdbbba);
    }
    else
    {
        muteButton.setButtonText ("Mute");
        setButtonColours (muteButton, 0xffff4242, 0xff515050, mutedByGroup ? 0xffff4242 : 0xffbdbbba, 0xffff4242);
    }
}

void ChannelStrip::showSelection()
{
    // Only the strips whose selection changed have anything to redraw.
    const bool nowSelected = strips::selectedStrip() == strip;
    // selectionShown is kept apart from selected, because setChannel and paint update selected
    // without recolouring the value box; a comparison with selected would then miss the change.
    if (nowSelected == selectionShown)
        return;
    selected = selectionShown = nowSelected;
    valueBox.setColour (juce::TextEditor::textColourId, Colour (selected ? kAccent : kText));
    // A new text colour applies to text set after it.
    valueBox.setText ("", juce::sendNotification);
    valueBox.refresh();
    repaint();
}

// The fader and the value box are bound to the same leaf, so they refresh together. False tells
// the caller that no bound control owns the leaf, and it can go on to the group masks.
bool ChannelStrip::refreshControlOf (const void* leaf)
{
    if (is (leaf, muteButton.getParam()))
        muteButton.refresh();
    else if (is (leaf, fader.getParam()))
    {
        fader.refresh();
        valueBox.refresh();
    }
    else if (is (leaf, sendOnButton.leaf))
        sendOnButton.refresh();
    else
        return false;
    return true;
}

//==============================================================================
bool ChannelStrip::handleMessage (const Cmessage& record)
{
    if (record.kind != 'N' || consoleRoot == nullptr)
        return false;
    const int t = record.type;
    // An AutomixEnable record is treated as this strip's own, so that it passes the index test
    // below whatever index it carries.
    const int r = t == NodeType::AutomixEnable ? strip : record.index;
    const void* leaf = record.pointer;
    Cchannel* c = strips::channel (strip);

    // Done for records of any index, because a DCA, a mute group or a preference can mute this
    // strip without being part of it.
    if (t == NodeType::Dca || t == NodeType::MuteGroups || t == NodeType::ConsolePrefs)
        updateMuteStyle();

    const Clocalprefs* prefs = strips::guiPrefs();
    // The solo and fdrfine leaves are matched by address before the index is looked at.
    if (is (leaf, soloLeaf))
    {
        soloButton.setToggleState (soloLeaf->getValue() == 1, juce::dontSendNotification);
    }
    else if (prefs != nullptr && is (leaf, prefs->fdrfine))
    {
        fader.resized();
    }
    else if (r == strip)
    {
        switch (t)
        {
            case NodeType::StripConfig:
                // A DCA strip takes its name and colour again together, whichever of them changed.
                if (strips::dca (strip) != nullptr)
                {
                    nameField.setChannel (strip);
                    fader.setFaderColour (scribble (strips::colourOf (strip)));
                }
                else if (c != nullptr && is (leaf, c->config->name))
                {
                    const juce::String name (c->config->name->getString());
                    nameField.setText (name.isEmpty() ? juce::String (kStripNames[strip]) : name);
                }
                else if (c != nullptr && is (leaf, c->config->color))
                {
                    nameField.setColour (c->config->color->getValue());
                    fader.setFaderColour (scribble (c->config->color->getValue()));
                }
                else if (c != nullptr && strip < Croot::kFirstFxReturn && is (leaf, c->config->source))
                {
                    nameField.setShown (c->config->source->getValue() > 0);
                }
                break;
            case NodeType::Send: refreshControlOf (leaf); break;
            case NodeType::Mix:
            case NodeType::Dca:
            case NodeType::MuteGroups:
                // The masks are examined only when no bound control owns the leaf.
                if (! refreshControlOf (leaf) && strip < Croot::kFirstMatrix && c != nullptr && c->grp != nullptr)
                {
                    if (is (leaf, c->grp->dca))
                        showDcaLamps (false);
                    else if (is (leaf, c->grp->mute))
                        showMuteGroupLamps();
                }
                // Has to follow showMuteGroupLamps, whose toggle states it reads; a call at the
                // top of the method still saw the old membership.
                updateMuteStyle();
                break;
            case NodeType::Automix:
            case NodeType::AutomixEnable:
                if (strip < 8 && c != nullptr && c->automix != nullptr)
                    showAutomix();
                break;
            default: break;
        }
    }

    // A second pass over the type, whatever the index, for changes elsewhere that show on this
    // strip: the target's frame colour, a DCA's lamp colour, links and the selection.
    switch (t)
    {
        case NodeType::StripConfig:
        {
            const int target = sendTargetStrip();
            if (target >= 0 && is (leaf, strips::config (target)->color))
                repaint();
            else if (record.index > 71 && record.index < strips::kStrips && is (leaf, strips::config (record.index)->color))
                colourDcaLamp (record.index - strips::kFirstDca);
            break;
        }
        case NodeType::Mix:
        case NodeType::Dca:
            // A DCA strip's "on" and "fader" records carry the DCA number, not the strip index.
            refreshControlOf (leaf);
            break;
        // paint reads the link leaf itself, so no state has to be updated here.
        case NodeType::LinkTable: repaint(); break;
        case NodeType::ConsolePrefs:
            if (is (leaf, strips::consolePrefs()->invertmutes))
                updateMuteStyle();
            break;
        case NodeType::Group:
            if (is (leaf, strips::selidxLeaf()))
                showSelection();
            break;
        default: break;
    }
    return false;
}

//==============================================================================
void ChannelStrip::resized()
{
    nameField.setBounds (1, 2, 45, 30);
    soloButton.setBounds (2, 34, 43, 24);
    // Four lamps to a row: lamp 5 lands at x 12, y 72.
    for (int i = 0; i < kDcaLamps; ++i)
        dcaLamps[static_cast<size_t> (i)]->setBounds (1 + 11 * (i % 4), i < 4 ? 60 : 72, 11, 11);
    valueBox.setBounds (2, 86, 43, 19);
    if (automixButton != nullptr)
        automixButton->setBounds (16, 106, 15, 15);
    fader.setBounds (4, 119, 40, 200);
    // The lamps share the row at y 322 with the send button. They need ownFader, and setChannel
    // hides that button when it sets ownFader, so the two do not show together.
    for (int j = 0; j < kMuteGroupLamps; ++j)
        muteGroupLamps[static_cast<size_t> (j)]->setBounds (3 + 7 * j, 322, 6, 7);
    muteButton.setBounds (2, getHeight() - 44, 43, 24);
    sendOnButton.setBounds (11, 322, 24, 24);
    updateLampVisibility();
}

void ChannelStrip::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    // Read again here, so that a repaint for another reason shows the current selection too.
    selected = strips::selectedStrip() == strip;
    g.setColour (Colour (selected ? kSelectedBackground : kBackground));
    g.fillRect (getLocalBounds().reduced (1));

    if (showsSendOnFader())
    {
        // showsSendOnFader guarantees a target, so the index cannot be -1 here.
        g.setColour (scribble (strips::colourOf (sendTargetStrip())));
        g.drawRect (1, 85, 45, 264, 1);
    }
    else if (strip > 71)
    {
        g.setColour (Colour (0xff4b4b4b).withAlpha (0.4f));
        g.fillAll();
    }

    if (strip < 70 && strips::valueOf (strips::linkLeafOf (strip)) != 0)
    {
        const bool second = (strip & 1) != 0;
        // The pictures sit at the facing edges of a pair: strip 4 draws at x 32 and strip 5 at x
        // 1.
        g.drawImageAt (second ? MixerPictures::linkToLeft() : MixerPictures::linkToRight(), second ? 1 : 32, 107);
    }

    if (strip >= 0 && strip < strips::kStrips)
    {
        g.setFont (arialFont (12.0f, false));
        g.setColour (Colour (strip > 71 ? 0xfffffaf8 : selected ? kAccent : kText));
        g.drawText (kStripNames[strip], 0, h - 20, w, 18, juce::Justification::centred, true);
    }

    if (selected)
    {
        g.setColour (Colour (kAccent));
        // Starting at y -1 puts the top edge outside the component, so the left, right and bottom
        // sides of the frame are visible.
        g.drawRect (0, -1, w, h + 1, 1);
    }
}

//==============================================================================
void ChannelStrip::buttonClicked (juce::Button* button)
{
    Cchannel* c = strips::channel (strip);
    // Handled before the tests on c, because toggleSolo needs the index alone and no channel node.
    if (button == &soloButton)
    {
        toggleSolo (strip);
        return;
    }
    if (button == automixButton.get() && c != nullptr && c->automix != nullptr)
    {
        const int group = c->automix->group->getValue();
        const Cconfig* config = consoleRoot->config;
        int next = 0;
        // amixX takes precedence: with it on, group 0 becomes 1, while a strip in group 2 goes to
        // 0 first and to 1 on the next click. With amixY alone 0 becomes 2, and with neither on
        // the result is 0.
        if (config->amixX->getValue() != 0)
            next = group == 0 ? 1 : 0;
        else if (config->amixY->getValue() != 0)
            next = group == 0 ? 2 : 0;
        c->automix->group->setValue (next);
        return;
    }
    if (c == nullptr || c->grp == nullptr)
        return;
    for (int i = 0; i < kDcaLamps; ++i)
        if (button == dcaLamps[static_cast<size_t> (i)].get() && c->grp->dca != nullptr)
        {
            // XOR flips one assignment and leaves the others: 5 becomes 7 with lamp 1 and 1 with
            // lamp 2. The lamp's own look is set in showDcaLamps, not here.
            c->grp->dca->setValue (c->grp->dca->getValue() ^ (1 << i));
            return;
        }
    for (int j = 0; j < kMuteGroupLamps; ++j)
        if (button == muteGroupLamps[static_cast<size_t> (j)].get() && c->grp->mute != nullptr)
        {
            c->grp->mute->setValue (c->grp->mute->getValue() ^ (1 << j));
            return;
        }
}
