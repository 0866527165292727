/*
 * Edits the bits of one console setting through local mirror leaves, and runs the editor's own
 * MIDI surface with its ports and fader window. A ticked box changes its mirror, from which
 * sendBit rebuilds the whole value and sends it; a record of that value goes the other way, into
 * mirrors and boxes, without sending. Switching the surface on opens the stored ports and falls
 * back to off if neither opens. Choosing a port first switches the surface off, then selects and
 * stores the device name. The state passed to the surface is read from its enable leaf each time.
 */
#include "setup/pages/midisetup.h"

#include "link/consolelink.h"
#include "model/console/clocal.h"
#include "model/console/clocalprefs.h"
#include "model/console/cprefs.h"
#include "model/console/croot.h"
#include "setup/midi/midicom.h"
#include "setup/pages/setuptitles.h"
#include "setup/surface/surfacefeedback.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

namespace
{
using juce::Colour;

// One check box: its text and its top left corner. Some labels occur twice, and only the column
// tells them apart: "Program change" at x 240 stands under "MIDI Receive", the one at x 440 under
// "MIDI Transmit".
struct BitRow
{
    const char* label;
    int x, y;
};
// By bit of "ioenable".
const BitRow kBitRows[MidiSetup::kBits] = {
    { "MIDI In/Out", 240, 34 },          { "Card MIDI", 240, 54 },        { "RTP MIDI", 240, 74 },
    { "Program change", 240, 134 },      { "Program change", 440, 134 },  { "Fader pos CC", 240, 154 },
    { "Fader pos CC", 440, 154 },        { "Ch mute CC", 240, 174 },      { "Ch mute CC", 440, 174 },
    { "Ch pan CC", 240, 194 },           { "Ch pan CC", 440, 194 },       { "OSC over MIDI Sysex", 240, 214 },
    { "Q-PANEL over MIDI", 240, 274 },   { "Q-PANEL over Ethernet", 240, 294 },
};

const SetupTitle kTitles[] = {
    { "Mackie Control (Edit)", 40, 6 },   { "Controlled Fader Bank", 40, 66 }, { "Remote Interface (Edit)", 40, 126 },
    { "MIDI Control Interface", 240, 6 }, { "MIDI Receive", 240, 106 },        { "MIDI Transmit", 440, 106 },
    { "Q-PANEL Remote Control", 240, 246 }, { "MIDI Input", 40, 146, 200, false }, { "MIDI Output", 40, 206, 200, false },
};

const char* const kNothingChosen = "select...";

Cprefs* prefs() { return consoleRoot != nullptr ? consoleRoot->prefs : nullptr; }
Clocalprefs* guiPrefs() { return consoleRoot != nullptr ? consoleRoot->guiPrefs : nullptr; }
// Null while there is no local tree; the bit mirrors live under this node.
Csetupnode* setupNode() { return localTree() != nullptr ? localTree()->setup : nullptr; }
// Off without a tree, and on only for the value 1.
bool surfaceOn()
{
    const Cprefs* p = prefs();
    return p != nullptr && p->remoteEnable->getValue() == 1;
}
} // namespace

MidiSetup::MidiSetup() : enableButton ("Enable", Colour (WidgetColours::accent))
{
    bankChooser.addItem ("All (default)", 1);
    bankChooser.addItem ("User 1", 2);
    bankChooser.addItem ("User 2", 3);
    // The boxes are made before bindControls, which dereferences all of them. Each click handler
    // keeps its own copy of the bit number.
    for (int bit = 0; bit < kBits; ++bit)
    {
        auto box = std::make_unique<tButton> (kBitRows[bit].label);
        box->onClick = [this, bit] { sendBit (bit); };
        addAndMakeVisible (*box);
        bitBoxes[static_cast<size_t> (bit)] = std::move (box);
    }
    bindControls();
    addAndMakeVisible (enableButton);
    for (xCombobox* chooser : { &bankChooser, &inputChooser, &outputChooser })
    {
        chooser->addListener (this);
        addAndMakeVisible (chooser);
    }
    // Comes last because it fills the choosers and selects the stored devices. It does so without
    // notification, so the listeners added above do not take it for a user's choice.
    rescanPorts();
}

MidiSetup::~MidiSetup()
{
    for (xCombobox* chooser : { &bankChooser, &inputChooser, &outputChooser })
        chooser->removeListener (this);
}

// The three parts of the tree are tested separately, so a missing one leaves only its own controls
// unbound.
void MidiSetup::bindControls()
{
    if (Cprefs* p = prefs())
        enableButton.setParam (p->remoteEnable);
    if (Clocalprefs* g = guiPrefs())
        bankChooser.setParam (g->midibank);
    if (Csetupnode* setup = setupNode())
        for (int bit = 0; bit < kBits; ++bit)
            bitBoxes[static_cast<size_t> (bit)]->setParam (setup->midiIO[static_cast<size_t> (bit)]);
}

void MidiSetup::sendBit (int bit)
{
    Cprefs* p = prefs();
    Csetupnode* setup = setupNode();
    if (p == nullptr || setup == nullptr)
        return;
    const int mask = 1 << bit;
    const int now = p->remoteIoenable->getValue();
    // The mirror must already hold the box's new state. Only this bit changes: with a value of 1,
    // ticking bit 3 gives 1 | 8 = 9, and unticking it gives 9 & ~8 = 1 again.
    const int next = setup->midiIO[static_cast<size_t> (bit)]->getValue() != 0 ? (now | mask) : (now & ~mask);
    // The leaf takes the new value before the send, which passes the leaf itself.
    p->remoteIoenable->setValue (next);
    consoleLinkSendNode (*p->remoteIoenable);
}

bool MidiSetup::handleMessage (const Cmessage& record)
{
    if (record.kind != 'N' || record.pointer == nullptr)
        return false;
    const auto* node = static_cast<const Cnode*> (record.pointer);
    Cprefs* p = prefs();
    Clocalprefs* g = guiPrefs();
    Csetupnode* setup = setupNode();
    // The branches below, surfaceSwitched included, use these nodes without testing them again.
    if (p == nullptr || g == nullptr || setup == nullptr)
        return false;

    if (node == p->remoteIoenable)
    {
        // A report or the user's own change: the mirrors and boxes follow, nothing is sent.
        const int bits = p->remoteIoenable->getValue();
        // Bit 0 is the lowest: a value of 5 ticks boxes 0 and 2 and clears the rest. The boxes are
        // set without notification, so sendBit does not run and a report is not echoed to the
        // console.
        for (int bit = 0; bit < kBits; ++bit)
        {
            setup->midiIO[static_cast<size_t> (bit)]->setValue ((bits >> bit) & 1);
            bitBoxes[static_cast<size_t> (bit)]->setToggleState (((bits >> bit) & 1) != 0, juce::dontSendNotification);
        }
    }
    else if (node == p->remoteEnable)
    {
        surfaceSwitched();
    }
    else if (record.type == NodeType::EditorPrefs)
    {
        const int bank = g->midibank->getValue();
        // The length of a user layer matters only while that layer is the chosen one: banks[6] for
        // value 1, banks[7] for value 2.
        const bool userLayerCount = (bank == 1 && node == g->banks[6]->count) || (bank == 2 && node == g->banks[7]->count);
        if (node == g->midibank)
            bankChooser.refresh();
        if (node == g->midibank || userLayerCount)
            bankWindowChanged();
    }
    return false;
}

// Runs on each record of the enable leaf, whether the user or this page changed it. The caller has
// made sure that both preference nodes exist.
void MidiSetup::surfaceSwitched()
{
    enableButton.refresh();
    Cprefs* p = prefs();
    Clocalprefs* g = guiPrefs();
    if (p->remoteEnable->getValue() == 0)
    {
        // Switching off is also the moment to look for devices plugged in or removed since the
        // last scan.
        rescanPorts();
    }
    else if (CMidiCom* midi = midiCom.load())
    {
        // One open port is enough to keep the surface on; only when both stay closed does the
        // switch go back.
        midi->midiSelectInput (g->midiin->getString());
        midi->midiSelectOutput (g->midiout->getString());
        // Without a port the surface cannot run: the switch goes back off (and comes back here).
        if (! midi->midiInputIsOpen() && ! midi->midiOutputIsOpen())
            p->remoteEnable->setValue (0);
    }
    else
    {
        // Without a MIDI object no port can be opened, so the switch goes back here too.
        p->remoteEnable->setValue (0);
    }
    // The leaf is read again because the steps above may have reset it.
    surfaceSetEnabled (surfaceOn());
}

void MidiSetup::bankWindowChanged()
{
    Clocalprefs* g = guiPrefs();
    Clocal* local = localTree();
    if (g == nullptr || local == nullptr)
        return;
    // The window's last start position is the layer's length less the eight strips it shows: a
    // layer of 20 gives 12. Any bank value other than 1 or 2 keeps the full console range.
    const int bank = g->midibank->getValue();
    int last = kAllStripsWindow;
    if (bank == 1 || bank == 2)
        last = g->banks[static_cast<size_t> (5 + bank)]->count->getValue() - 8;
    // A layer shorter than eight strips would give a negative end, for example 5 - 8 = -3; the
    // window then stays at 0.
    last = juce::jmax (0, last);
    local->midi->channel->configureFloat (0.0f, static_cast<float> (last), last, "#i", 0);
    surfaceSetEnabled (surfaceOn());
}

void MidiSetup::comboBoxChanged (juce::ComboBox* box)
{
    // Only the surface is told here; the window's range is recalculated when the record of the
    // bank leaf reaches handleMessage.
    if (box == &bankChooser)
        surfaceSetEnabled (surfaceOn());
    else if (box == &inputChooser || box == &outputChooser)
        choosePort (box == &inputChooser);
}

void MidiSetup::choosePort (bool input)
{
    Cprefs* p = prefs();
    Clocalprefs* g = guiPrefs();
    if (p == nullptr || g == nullptr)
        return;
    // Another port switches the surface off until the user enables it again.
    p->remoteEnable->setValue (0);
    const juce::StringArray& names = input ? inputNames : outputNames;
    // Item ids start at 1, so id 1 is names[0]. With nothing selected the id is 0, the index -1
    // and the name empty.
    const int index = (input ? inputChooser : outputChooser).getSelectedId() - 1;
    const juce::String name = index >= 0 && index < names.size() ? names[index] : juce::String();
    // Without a MIDI object the name is still stored below, ready for a later scan.
    if (CMidiCom* midi = midiCom.load())
    {
        if (input)
            midi->midiSelectInput (name);
        else
            midi->midiSelectOutput (name);
    }
    (input ? g->midiin : g->midiout)->setText (name.toRawUTF8());
}

void MidiSetup::rescanPorts()
{
    CMidiCom* midi = midiCom.load();
    inputNames = midi != nullptr ? midi->midiInputNames() : juce::StringArray();
    outputNames = midi != nullptr ? midi->midiOutputNames() : juce::StringArray();
    Clocalprefs* g = guiPrefs();
    for (int side = 0; side < 2; ++side)
    {
        const bool input = side == 0;
        xCombobox& chooser = input ? inputChooser : outputChooser;
        const juce::StringArray& names = input ? inputNames : outputNames;
        // Clearing and selecting are silent; a notification would reach choosePort, which switches
        // the surface off and overwrites the stored name.
        chooser.clear (juce::dontSendNotification);
        chooser.setTextWhenNothingSelected (kNothingChosen);
        // Ids are the index plus 1 because a combo box uses 0 for no selection.
        for (int i = 0; i < names.size(); ++i)
            chooser.addItem (names[i], i + 1);
        if (g == nullptr)
            continue;
        // A stored device that is absent keeps its name, so that it opens once it is plugged in.
        const juce::String stored ((input ? g->midiin : g->midiout)->getString());
        // If no name matches, the chooser keeps showing the "select..." text. If two devices share
        // the stored name, the later one ends up selected.
        for (int i = 0; i < names.size(); ++i)
        {
            if (names[i] != stored)
                continue;
            chooser.setSelectedId (i + 1, juce::dontSendNotification);
            if (midi != nullptr)
            {
                if (input)
                    midi->midiSelectInput (names[i]);
                else
                    midi->midiSelectOutput (names[i]);
            }
        }
    }
}

void MidiSetup::paint (juce::Graphics& g)
{
    g.fillAll (Colour (0xff3e3e3e));
    g.setColour (Colour (0xff111111));
    // The dark area starts at x 230 and ends 5 pixels before the right edge, so the surface
    // settings on the left keep the lighter background.
    g.fillRect (230, 5, getWidth() - 235, getHeight() - 10);
    drawSetupTitles (g, kTitles);
}

void MidiSetup::resized()
{
    enableButton.setBounds (40, 34, 100, 26);
    bankChooser.setBounds (40, 92, 176, 24);
    inputChooser.setBounds (40, 172, 176, 24);
    outputChooser.setBounds (40, 232, 176, 24);
    for (int bit = 0; bit < kBits; ++bit)
        bitBoxes[static_cast<size_t> (bit)]->setBounds (kBitRows[bit].x, kBitRows[bit].y, 200, 20);
}
