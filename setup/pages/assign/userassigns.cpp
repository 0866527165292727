/*
 * Shows one of three assign sets as four encoders and eight buttons, and keeps them in step with
 * the console tree. refreshKnobs looks up what each control is assigned to and remembers the leaf
 * behind it. handleMessage compares the node of each arriving record with those leaves and updates
 * what it concerns. In the other direction, the position knob writes the recorder's position,
 * unbound buttons call the assign engine, and bound buttons are left to their own leaf. While the
 * set is the active bank and remote control is on, button changes also go to the surface's LEDs.
 */
#include "setup/pages/assign/userassigns.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/tree/valuetext.h"
#include "setup/assign/userassign.h"
#include "setup/assign/usertexts.h"
#include "setup/surface/surfacefeedback.h"
#include "widgets/controls/leaftext.h"
#include "widgets/look/widgetfonts.h"

#include <algorithm>

namespace
{
constexpr juce::uint32 kBackground = 0xff111111;
constexpr juce::uint32 kBorder = 0xffbdbbba;
constexpr juce::uint32 kText = 0xffededed;
constexpr juce::uint32 kButtonOn = 0xff63a9ff;
constexpr juce::uint32 kGrey = 0xff808080;
constexpr int kColumnX[] = { 19, 79, 139, 199 };

// The lookup uses only the low three bits, so 8-15 repeat the colours of 0-7: index 11 gives
// colour 3.
juce::Colour setColourOf (int index) { return juce::Colour (usertexts::setColour (index)); }

// "hh:mm:ss" of a time in ms (hours modulo 100).
juce::String clockText (int ms)
{
    // A negative time counts as 0. For example, 3725000 ms is 3725 s, which prints as 01:02:05.
    const int seconds = std::max (0, ms) / 1000;
    char text[16];
    formatText (text, sizeof (text), "%02d:%02d:%02d", (seconds / 3600) % 100, (seconds / 60) % 60, seconds % 60);
    return text;
}

bool remoteEnabled() { return consoleRoot != nullptr && consoleRoot->prefs->remoteEnable->getValue() == 1; }
} // namespace

//==============================================================================
void UserTextField::NameButton::paintButton (juce::Graphics& g, bool, bool)
{
    g.setColour (textColour);
    g.setFont (arialFont (12.0f, false));
    g.drawFittedText (getButtonText(), getLocalBounds().reduced (1), juce::Justification::centred, 2);
}

UserTextField::UserTextField()
{
    button.setButtonText ("-");
    addAndMakeVisible (button);
    setColourIndex (0);
}

void UserTextField::setColourIndex (int index)
{
    colourIndex = std::clamp (index, 0, 15);
    // Black on the bright colours, grey on black for 0, the colour itself on the outlined ones.
    const juce::Colour text = colourIndex == 0 ? juce::Colour (kGrey) : colourIndex < 8 ? juce::Colours::black : setColourOf (colourIndex);
    button.textColour = text;
    button.repaint();
    repaint();
}

void UserTextField::setText (const juce::String& text) { button.setButtonText (text); }

void UserTextField::paint (juce::Graphics& g)
{
    // Indices 0-7 fill the whole field, while 8-15 draw a one-pixel frame on black.
    if (colourIndex < 8)
    {
        g.fillAll (setColourOf (colourIndex));
        return;
    }
    g.fillAll (juce::Colours::black);
    g.setColour (colourIndex == 8 ? juce::Colour (kGrey) : setColourOf (colourIndex));
    g.drawRect (getLocalBounds(), 1);
}

// The inset of one pixel keeps the button off the frame that paint draws.
void UserTextField::resized() { button.setBounds (getLocalBounds().reduced (1)); }

//==============================================================================
UserAssigns::UserAssigns (int assignSet) : set (std::clamp (assignSet, 0, 2))
{
    setName ("UserAssigns");
    for (size_t i = 0; i < 4; ++i)
    {
        // The scale is added before its knob because later children lie in front and the two
        // overlap in resized.
        scales[i] = std::make_unique<FaderScale> (11);
        addAndMakeVisible (*scales[i]);
        knobs[i] = std::make_unique<xFader> (0);
        addAndMakeVisible (*knobs[i]);
        valueLabels[i] = std::make_unique<juce::Label>();
        valueLabels[i]->setFont (arialFont (12.0f, false));
        valueLabels[i]->setJustificationType (juce::Justification::centred);
        valueLabels[i]->setColour (juce::Label::textColourId, juce::Colour (kText));
        addAndMakeVisible (*valueLabels[i]);
        nameFields[i] = std::make_unique<UserTextField>();
        addAndMakeVisible (*nameFields[i]);
    }
    for (size_t i = 0; i < 8; ++i)
    {
        buttons[i] = std::make_unique<xButton> ("-", juce::Colour (kButtonOn));
        buttons[i]->setButtonText ("-");
        buttons[i]->addListener (this);
        addAndMakeVisible (*buttons[i]);
    }
    // Setting the size calls resized at once, which dereferences every child, so all of them must
    // exist by now.
    setSize (kWidth, kHeight);

    // The set is decoded before the refreshes that read its assignments. refreshColour ends in
    // refreshKnobs, so the knobs need no call of their own here.
    userAssignDecodeSet (set);
    refreshColour();
    refreshButtonTexts();
    for (int b = 0; b < 8; ++b)
        if (const Clocal* local = localTree())
            buttons[static_cast<size_t> (b)]->setToggleState (local->user->buttonstate[static_cast<size_t> (set * 8 + b)]->getValue() != 0,
                                                              juce::dontSendNotification);
    // Every set's flash counts follow the preference.
    if (consoleRoot != nullptr)
        consoleRoot->guiPrefs->tapflash->postChange();

    // Registered last, so that no record reaches handleMessage before the controls and their
    // remembered leaves are in place.
    registration = recordReceivers().add (RecordReceivers::userAssigns, [this] (const Cmessage& record) { handleMessage (record); });
}

UserAssigns::~UserAssigns()
{
    // Only the position knob has this listener; removing it from the others does nothing.
    for (auto& knob : knobs)
        knob->removeListener (this);
}

bool UserAssigns::isActiveRemoteSet() const
{
    return consoleRoot != nullptr && consoleRoot->stat->userbank->getValue() == set && remoteEnabled();
}

void UserAssigns::mirrorLeds()
{
    for (int b = 0; b < 7; ++b)
        surfaceSetUserButtonLed (b, buttons[static_cast<size_t> (b)]->getToggleState());
}

// Takes the text from the recorder's time for the position knob and from the leaf for a bound
// knob. An encoder with neither gets an empty text, which blanks its label. The surface is given
// the same text together with the encoder's name.
void UserAssigns::showValue (int encoder)
{
    const auto e = static_cast<size_t> (encoder);
    juce::String text;
    if (encoder == positionKnob)
    {
        if (const Clocal* local = localTree())
        {
            const int ms = local->urec->etime->getValue();
            text = clockText (ms);
            // Without notification, since otherwise showing the time would come back through
            // sliderValueChanged as a request to move the recorder.
            knobs[e]->setValue (ms, juce::dontSendNotification);
        }
    }
    else if (knobLeaves[e] != nullptr)
    {
        text = printedValue (*knobLeaves[e]);
        knobs[e]->refresh();
    }
    valueLabels[e]->setText (text, juce::dontSendNotification);
    surfaceSetUserEncoderTexts (set, encoder, nameFields[e]->getText().toStdString(), text.toStdString());
}

// Binds the controls anew to whatever the set's assignments name now. It must run after any change
// of assignment, because handleMessage and buttonClicked rely on the leaves and knob numbers
// stored here.
void UserAssigns::refreshKnobs()
{
    const Croot* root = consoleRoot;
    // Forgotten first, so that a knob which lost its special role is no longer matched by number.
    positionKnob = markerKnob = sessionKnob = -1;
    for (int i = 0; i < 4; ++i)
    {
        const auto e = static_cast<size_t> (i);
        const usertexts::EncoderView view = usertexts::encoderView (set, i);
        xFader& knob = *knobs[e];
        // A knob that was the position knob before must stop reporting its moves; the listener is
        // added again below only if it still has that role.
        knob.removeListener (this);
        knobLeaves[e] = view.leaf;
        knob.setParam (view.leaf);
        nameFields[e]->setText (view.name);
        // A bound knob runs over its leaf's steps.
        if (view.leaf != nullptr)
            knob.refresh();
        // The position knob has no leaf but can be turned, whereas a marker or session knob is
        // enabled only if it has a leaf.
        knob.setEnabled (view.leaf != nullptr || view.positionKnob);
        if (root != nullptr && root->urecHelper != nullptr)
        {
            const Curechelper& card = *root->urecHelper;
            if (view.positionKnob)
            {
                positionKnob = i;
                // The lower bound of 1 keeps the range from shrinking to 0-0 when the session
                // length is 0.
                knob.setRange (0.0, std::max (1, card.sessionlen->getValue()), 1.0);
                knob.addListener (this);
            }
            else if (view.markerKnob)
            {
                markerKnob = i;
                knob.setRange (0.0, std::max (1, card.markermax->getValue()), 1.0);
            }
            else if (view.sessionKnob)
            {
                sessionKnob = i;
                knob.setRange (0.0, std::max (1, card.sessionmax->getValue()), 1.0);
            }
        }
        // Comes after the name and positionKnob are set, as showValue reads both.
        showValue (i);
    }
    // A bound button follows its leaf, an unbound one the engine's lit state.
    for (int b = 0; b < 8; ++b)
    {
        const auto i = static_cast<size_t> (b);
        const UserButtonEntry entry = userButtonTable (set, b);
        // Only kinds 'A' and 'I' bind a button to a leaf; with a null leaf, clicks go to the
        // engine instead.
        Cparam* leaf = (entry.kind == 'A' || entry.kind == 'I') ? entry.target : nullptr;
        buttonLeaves[i] = leaf;
        buttons[i]->setParam (leaf);
        // A leaf lights the button only at exactly 1, the engine's state at any non-zero value.
        // The states of all sets lie in one row, eight to a set: set 2, button 3 reads entry 19.
        if (leaf != nullptr)
            buttons[i]->setToggleState (leaf->getValue() == 1, juce::dontSendNotification);
        else if (const Clocal* local = localTree())
            buttons[i]->setToggleState (local->user->buttonstate[static_cast<size_t> (set * 8 + b)]->getValue() != 0,
                                        juce::dontSendNotification);
    }
}

void UserAssigns::refreshButtonTexts()
{
    for (int b = 0; b < 8; ++b)
        buttons[static_cast<size_t> (b)]->setButtonText (usertexts::buttonText (set, b));
}

void UserAssigns::refreshColour()
{
    // Without a console tree the page takes colour 0.
    const int colour = consoleRoot != nullptr ? consoleRoot->config->userColor[static_cast<size_t> (set)]->getValue() : 0;
    for (size_t i = 0; i < 4; ++i)
    {
        nameFields[i]->setColourIndex (colour);
        knobs[i]->setColour (juce::Slider::thumbColourId, setColourOf (colour));
        knobs[i]->setColour (juce::Slider::rotarySliderFillColourId, setColourOf (colour));
    }
    refreshKnobs();
}

// Sorts a record by its node, the special nodes first and then the remembered leaves. Each special
// case returns early because it has already refreshed what depends on it. The result is false on
// every path, and the registered receiver ignores it.
bool UserAssigns::handleMessage (const Cmessage& record)
{
    Croot* root = consoleRoot;
    if (root == nullptr)
        return false;
    if (isTick (record))
    {
        userTapFlashTick (set);
        return false;
    }
    // The cast below is unchecked, so this test is what keeps the pointer of another kind of
    // record from being read as a node.
    if (record.kind != 'N' && record.kind != 'I')
        return false;
    auto* leaf = static_cast<Cnode*> (record.pointer);
    if (leaf == root->config->userColor[static_cast<size_t> (set)])
    {
        refreshColour();
        return false;
    }
    if (leaf == root->stat->selidx)
    {
        // The engine's selected-channel encoders follow first, then the knobs show them. Only
        // those depend on the selection: a set without one has nothing to show again.
        userAssignNodeChanged (set, record.type, record.index, leaf);
        bool followsSelection = false;
        for (int e = 0; e < 4; ++e)
            followsSelection = followsSelection || userEncoderTable (set, e).kind == 'D';
        if (followsSelection)
            refreshKnobs();
        return false;
    }
    // When the bank changes to this set, the LEDs still show another set's buttons, so they are
    // all sent again.
    if (leaf == root->stat->userbank)
    {
        userAssignNodeChanged (set, record.type, record.index, leaf);
        if (isActiveRemoteSet())
            mirrorLeds();
        return false;
    }
    // A true result leads to a complete rebind, which also shows the current values, so the
    // comparisons below are not needed.
    if (userAssignNodeChanged (set, record.type, record.index, leaf))
    {
        refreshKnobs();
        refreshButtonTexts();
        return false;
    }

    const Clocal* local = localTree();
    // The loop does not stop at a match, since the same leaf may be assigned to several encoders.
    for (int i = 0; i < 4; ++i)
    {
        const auto e = static_cast<size_t> (i);
        const bool position = i == positionKnob && local != nullptr && leaf == local->urec->etime;
        if (position || (knobLeaves[e] != nullptr && leaf == knobLeaves[e]))
            showValue (i);
        if (root->urecHelper != nullptr)
        {
            // The limits can change while the assignment stays, so just the range is renewed, with
            // the same minimum of 1 as in refreshKnobs.
            const Curechelper& card = *root->urecHelper;
            if (i == positionKnob && leaf == card.sessionlen)
                knobs[e]->setRange (0.0, std::max (1, card.sessionlen->getValue()), 1.0);
            else if (i == markerKnob && leaf == card.markermax)
                knobs[e]->setRange (0.0, std::max (1, card.markermax->getValue()), 1.0);
            else if (i == sessionKnob && leaf == card.sessionmax)
                knobs[e]->setRange (0.0, std::max (1, card.sessionmax->getValue()), 1.0);
        }
    }
    bool changed = false;
    for (int b = 0; b < 8; ++b)
    {
        const auto i = static_cast<size_t> (b);
        // A bound button ignores the engine's state and an unbound one follows nothing else, the
        // same choice as in refreshKnobs.
        if (buttonLeaves[i] != nullptr && leaf == buttonLeaves[i])
        {
            buttons[i]->setToggleState (buttonLeaves[i]->getValue() == 1, juce::dontSendNotification);
            changed = true;
        }
        else if (buttonLeaves[i] == nullptr && local != nullptr && leaf == local->user->buttonstate[static_cast<size_t> (set * 8 + b)])
        {
            buttons[i]->setToggleState (local->user->buttonstate[static_cast<size_t> (set * 8 + b)]->getValue() != 0,
                                        juce::dontSendNotification);
            changed = true;
        }
    }
    // The LEDs are sent once after the loop, however many buttons share the leaf.
    if (changed && isActiveRemoteSet())
        mirrorLeds();
    return false;
}

void UserAssigns::sliderValueChanged (juce::Slider* slider)
{
    Croot* root = consoleRoot;
    // The test for a negative number must come first, because -1 would index far outside the
    // array.
    if (root == nullptr || positionKnob < 0 || slider != knobs[static_cast<size_t> (positionKnob)].get())
        return;
    // The card recorder goes to the chosen position: never 0, which the console reads as none.
    const int position = static_cast<int> (slider->getValue());
    // The two values differ only at the left end: position 0 stores 0 as the time but asks for
    // position 1.
    root->stat->urec->etime->setValue (position);
    Cparam& setposition = *root->action->setposition;
    setposition.setValue (std::max (1, position));
    // The tree holds the new position even when no sender is installed or the link is down; only
    // the sending is skipped.
    const ConsoleLinkSeam& link = consoleLinkSeam();
    if (link.sendNode && linkIsConnected())
        link.sendNode (setposition);
}

void UserAssigns::buttonClicked (juce::Button* clicked)
{
    // All eight buttons share this listener, so the index is found by comparing addresses.
    for (int b = 0; b < 8; ++b)
        if (clicked == buttons[static_cast<size_t> (b)].get())
        {
            // A bound button toggles its leaf itself.
            if (buttonLeaves[static_cast<size_t> (b)] != nullptr)
                return;
            // A click is a press and a release: push-type MIDI and remote keys send both.
            userButtonPressed (b, set);
            userButtonReleased (b, set);
            return;
        }
}

void UserAssigns::resized()
{
    for (size_t i = 0; i < 4; ++i)
    {
        const int x = kColumnX[i];
        valueLabels[i]->setBounds (x - 8, 8, 50, 18);
        scales[i]->setBounds (x, 28, 32, 96);
        knobs[i]->setBounds (x, 24, 32, 104);
        // The name field is the widest item of a column: the first spans 7 to 61 and the next
        // begins at 67, so it can grow by at most 6 pixels.
        nameFields[i]->setBounds (x - 12, 138, 54, 38);
        buttons[i]->setBounds (x - 11, 190, 52, 32);
        buttons[i + 4]->setBounds (x - 11, 240, 52, 32);
    }
}

void UserAssigns::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (kBackground));
    g.setColour (juce::Colour (kBorder));
    g.drawRect (getLocalBounds(), 1);
    g.setFont (arialFont (14.0f, false));
    g.setColour (juce::Colour (kText));
    for (int i = 0; i < 4; ++i)
    {
        // The offset and width match the buttons' bounds, so the numbers are centred beneath them.
        // Each row starts where its buttons end, for example 190 + 32 = 222, so moving a row in
        // resized means moving its numbers here.
        const int x = kColumnX[i] - 11;
        g.drawText (juce::String (i + 1), x, 122, 52, 16, juce::Justification::centred);
        g.drawText (juce::String (i + 5), x, 222, 52, 16, juce::Justification::centred);
        g.drawText (juce::String (i + 9), x, 272, 52, 16, juce::Justification::centred);
    }
}
