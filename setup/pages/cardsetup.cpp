/*
 * Builds the setup page for the expansion card, showing the controls, labels and notes that belong
 * to the card type found in the console tree. refreshCardSetup caches that type in cardType, sets
 * which controls are visible and loads their values; resized and paint then work from the cached
 * type, so it must run before them when the card changes. Edits go the other way: a control writes
 * its preference leaf and the leaf is sent to the console. handleMessage brings changes of the
 * tree back to the controls. The two MADI source boxes are a special case, as they share one leaf.
 */
#include "setup/pages/cardsetup.h"

#include "link/consolelink.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "setup/card/cardtypes.h"
#include "setup/pages/recorderpictures.h"
#include "setup/recorder/sdrecorder.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include <initializer_list>

namespace
{
using juce::Colour;
using juce::Rectangle;

const char* const kInterfaces[] = { "Firewire", "USB" };
const char* const kWordClock[] = { "Slave mode (input)", "Master mode (output)" };
const char* const kMadiModes[] = { "56-Ch AES10-1991", "64-Ch AES10-2003" };

struct ComboItems
{
    int count;
    const char* items[6];
};
// One entry per Combo value, in the same order, because combos, this table and comboLeaf are all
// reached by the same index. The position of an item is the value stored in the leaf: in the
// second list, "8in / 8out" stands for 4.
const ComboItems kComboItems[5] = {
    { 4, { "32in / 32out", "16in / 16out", "32in / 8out", "8in / 32out" } },
    { 6, { "32in / 32out", "16in / 16out", "32in / 8out", "8in / 32out", "8in / 8out", "2in / 2out" } },
    { 5, { "Word Clock", "Adat In 1", "Adat In 2", "Adat In 3", "Adat In 4" } },
    { 5, { "Ch 1-32", "Ch 9-40", "Ch 17-48", "Ch 25-56", "Ch 33-64" } },
    { 6, { "None", "Ch 1-32", "Ch 9-40", "Ch 17-48", "Ch 25-56", "Ch 33-64" } },
};

// One line of help text. The y is an absolute page height, so drawNotes needs only the left edge
// and the width from its caller.
struct Note
{
    int y;
    const char* text;
    bool bold;
};
const Note kNetworkNotes[] = {
    { 220, "Select synchronization (clock source) 'Exp.Card' on", false },
    { 236, "Setup/mixer page when operating in an audio network.", false },
    { 260, "Use the network's own controller application (PC/Mac)", false },
    { 276, "for signal routing and network configuration.", false },
    { 300, "See QSG for further information.", false },
};
const Note kAdatNotes[] = {
    { 220, "Make sure clock synchronization is set to 'Exp.Card' on Setup/mixer page", false },
    { 236, "when synchronizing to external Word Clock or ADAT source.", false },
};
const Note kMadiNotes[] = {
    { 220, "Choose the appropriate synchronization on Setup/mixer page.", false },
    { 240, "When both MADI sources are active, the fibre-optic connection will be used.", false },
    { 260, "The coaxial input will be used for redundancy in case that the fibre connection fails.", false },
    { 280, "Output streams always provide on both, fibre and coaxial connectors.", false },
    { 300, "MADI output will carry the 32 console channels and the remaining MADI input channels.", false },
};
const Note kServerNotes[] = {
    { 136, "Use Synchronization 'Exp.Card' (external clock source) on Setup/global page, when ", false },
    { 150, "connecting to a server network. Use internal synchronization, when using native", false },
    { 164, "plug-in processing or recording on your Mac/PC directly.", false },
    { 182, "To obtain the software, the drivers, and any licenses needed, download the network's", false },
    { 196, "management application for Mac/PC from the download pages of the network's maker.", false },
    { 210, "Run the installer and follow the onscreen instructions when finished.", false },
    { 224, "Launch the management application. Install the products from online. ", false },
    { 238, "Make sure that your Q-NSI driver is checked, and click on the Install button.", false },
    { 260, "Note: Q-NSI cards are running the network maker's firmware,", false },
    { 274, "which is intellectual property of the network's maker, exclusively. If the card firmware needs", false },
    { 288, "to be updated, this will be done through the network maker's online resources.", false },
    { 308, "There are no Q-NSI resources available from the console's maker.", true },
};

// These shortcuts dereference the trees without a check, so call them only after haveTrees has
// returned true.
Ccardp& cardPrefs() { return *consoleRoot->prefs->card; }
Curechelper& card() { return *consoleRoot->urecHelper; }
Csetupnode& setupNode() { return *localTree()->setup; }
bool haveTrees() { return consoleRoot != nullptr && localTree() != nullptr; }

bool isOneOf (int type, std::initializer_list<int> types)
{
    for (int t : types)
        if (t == type)
            return true;
    return false;
}

// Sends the leaf's node over the console link. It writes no value itself, so the leaf must already
// hold the new one.
void send (Cparam* leaf)
{
    if (leaf != nullptr)
        consoleLinkSendNode (*leaf);
}

void drawLabel (juce::Graphics& g, const char* text, int x, int y, int width)
{
    g.drawText (text, Rectangle<int> (x, y, width, 20), juce::Justification::centredLeft, false);
}

// The array length is deduced from the argument, so a note table can grow or shrink without a
// count to keep in step.
template <size_t N>
void drawNotes (juce::Graphics& g, const Note (&notes)[N], int x, int width)
{
    for (const Note& note : notes)
    {
        g.setFont (arialFont (14.0f, note.bold));
        g.drawText (note.text, Rectangle<int> (x, note.y, width, 16), juce::Justification::centredLeft, false);
    }
}
} // namespace

//==============================================================================
CardSetup::CardSetup()
    : interfaceGroup (true, kInterfaces, 2, 20, Colour (WidgetColours::text)),
      wordClockGroup (true, kWordClock, 2, 20, Colour (WidgetColours::text)),
      madiModeGroup (true, kMadiModes, 2, 20, Colour (WidgetColours::text))
{
    setName ("CardSetup");
    for (size_t i = 0; i < combos.size(); ++i)
    {
        combos[i] = std::make_unique<xCombobox>();
        // Ids are the item index plus one, since JUCE reserves id 0 for no selection.
        for (int k = 0; k < kComboItems[i].count; ++k)
            combos[i]->addItem (kComboItems[i].items[k], k + 1);
        combos[i]->addListener (this);
        addChildComponent (*combos[i]);
    }
    for (rButton* group : { &interfaceGroup, &wordClockGroup, &madiModeGroup })
        addChildComponent (*group);
    settings.addTo (*this);
    for (juce::Button* button : { static_cast<juce::Button*> (&fibreBox), static_cast<juce::Button*> (&coaxBox),
                                  static_cast<juce::Button*> (&formatButton) })
    {
        button->addListener (this);
        addChildComponent (*button);
    }

    if (haveTrees())
    {
        Ccardp& p = cardPrefs();
        // The bound groups write their leaf on a click; the click also sends it.
        interfaceGroup.setParam (p.UFifc);
        // The callback looks the leaf up again at each click instead of capturing the reference p,
        // which lives only as long as this constructor.
        interfaceGroup.setCallback ([] (int) { send (cardPrefs().UFifc); });
        wordClockGroup.setParam (p.ADATwc);
        wordClockGroup.setCallback ([] (int) { send (cardPrefs().ADATwc); });
        madiModeGroup.setParam (p.MADImode);
        madiModeGroup.setCallback ([] (int) { send (cardPrefs().MADImode); });
        // The boxes are bound to two local leaves, not to MADIsrc, because that single value holds
        // both states. Their clicks reach the console through buttonClicked and sendMadiSource.
        fibreBox.setParam (setupNode().madisrc1);
        coaxBox.setParam (setupNode().madisrc2);
    }
    refreshCardSetup();
    if (haveTrees())
    {
        // Posts a change for both info leaves although no value was written; these are the leaves
        // whose records make handleMessage call takeSdCardSize.
        card().sd1info->postChange();
        card().sd2info->postChange();
    }
}

CardSetup::~CardSetup()
{
    for (auto& combo : combos)
        combo->removeListener (this);
}

// Gives the preference leaf behind a combo, for loading its value as well as for storing a choice.
// Returns null when the trees are absent or the value is not one of the five combos.
Cparam* CardSetup::comboLeaf (Combo c) const
{
    if (! haveTrees())
        return nullptr;
    Ccardp& p = cardPrefs();
    switch (c)
    {
        case ufChannels: return p.UFmode;
        case usbChannels: return p.USBmode;
        case syncSource: return p.ADATsync;
        case madiInputs: return p.MADIin;
        case madiOutputs: return p.MADIout;
        default: return nullptr;
    }
}

//==============================================================================
void CardSetup::refreshCardSetup()
{
    if (! haveTrees())
        return;
    Ccardp& p = cardPrefs();
    // The cached type is read by handleMessage, sendMadiSource, resized and paint, so it is
    // updated before anything else here.
    cardType = consoleRoot->stat->xcardtype->getValue();
    const int t = cardType;
    const bool uf = t == cards::ufCard;
    const bool adat = isOneOf (t, { cards::adatCard, cards::vbAdatCard });
    const bool madi = isOneOf (t, { cards::madiCard, cards::vbMadiCard });
    const bool live = cards::isSdRecorder (t);
    interfaceGroup.setVisible (uf);
    combos[ufChannels]->setVisible (uf);
    // This combo serves the USB cards and the live cards alike; resized gives it a different place
    // for SD recorder types.
    combos[usbChannels]->setVisible (isOneOf (t, { cards::usbCard, cards::vbUsbCard, cards::liveCard, cards::vbLiveCard }));
    wordClockGroup.setVisible (adat);
    combos[syncSource]->setVisible (adat);
    for (juce::Component* c : { static_cast<juce::Component*> (&madiModeGroup), static_cast<juce::Component*> (combos[madiInputs].get()),
                                static_cast<juce::Component*> (combos[madiOutputs].get()), static_cast<juce::Component*> (&fibreBox),
                                static_cast<juce::Component*> (&coaxBox) })
        c->setVisible (madi);
    for (juce::Component* c : { static_cast<juce::Component*> (&settings.playback), static_cast<juce::Component*> (&settings.routing),
                                static_cast<juce::Component*> (&settings.card), static_cast<juce::Component*> (&settings.tracks),
                                static_cast<juce::Component*> (&formatButton) })
        c->setVisible (live);

    // Leaf values are item indices, so they go straight into the combos. The update is silent, as
    // a notification would run comboBoxChanged and send the value back to the console. The tree
    // check above is what allows the unchecked dereference of comboLeaf.
    for (int c = 0; c < 5; ++c)
        combos[static_cast<size_t> (c)]->setSelectedItemIndex (comboLeaf (static_cast<Combo> (c))->getValue(), juce::dontSendNotification);
    interfaceGroup.refresh();
    wordClockGroup.refresh();
    madiModeGroup.refresh();
    settings.showSettings();

    // Splits the combined source into the two local leaves: bit 0 is fibre and bit 1 is coax. A
    // source of 2 therefore clears the fibre box and sets the coax box. The boxes are refreshed
    // only after both leaves are written.
    const int source = p.MADIsrc->getValue();
    setupNode().madisrc1->setValue (source & 1);
    setupNode().madisrc2->setValue ((source >> 1) & 1);
    fibreBox.refresh();
    coaxBox.refresh();
    showFormatText();
}

void CardSetup::showFormatText() { formatButton.setButtonText (sdFormatButtonText()); }

// Merges one box's state into the combined source value and sends it, leaving the other box's bit
// as it was. Does nothing unless a MADI card is shown.
void CardSetup::sendMadiSource (bool coax, bool on)
{
    if (! haveTrees() || ! isOneOf (cardType, { cards::madiCard, cards::vbMadiCard }))
        return;
    Cparam* source = cardPrefs().MADIsrc;
    const int old = source->getValue();
    const int bit = on ? 1 : 0;
    // With an old value of 1 (fibre), switching coax on gives (1 << 1) | 1 = 3; switching fibre
    // off after that gives (3 & 2) | 0 = 2.
    source->setValue (coax ? (bit << 1) | (old & 1) : (old & 2) | bit);
    send (source);
}

//==============================================================================
bool CardSetup::handleMessage (const Cmessage& record)
{
    if (! haveTrees() || record.kind != 'N' || record.pointer == nullptr)
        return false;
    Ccardp& p = cardPrefs();
    Curechelper& c = card();
    const void* leaf = record.pointer;
    if (leaf == consoleRoot->stat->xcardtype)
    {
        // The order counts: refreshCardSetup stores the new type, then resized moves the USB combo
        // and paint draws the labels by it.
        refreshCardSetup();
        resized();
        repaint();
        return false;
    }
    if (leaf == p.UFifc)
        interfaceGroup.refresh();
    else if (leaf == p.ADATwc)
        wordClockGroup.refresh();
    else if (leaf == p.MADImode)
        madiModeGroup.refresh();
    else if (leaf == setupNode().madisrc1)
        fibreBox.refresh();
    else if (leaf == setupNode().madisrc2)
        coaxBox.refresh();
    else if (cards::isSdRecorder (cardType)
             && (leaf == c.sd1state || leaf == c.sd2state || leaf == c.sd1info || leaf == c.sd2info || leaf == p.URECsdsel))
    {
        // An info record first passes its card index, 0 or 1, to takeSdCardSize, and only then is
        // the format button's text rebuilt. State and selection records skip that step but still
        // redraw, since paint shows the card states.
        if (leaf == c.sd1info)
            takeSdCardSize (0);
        else if (leaf == c.sd2info)
            takeSdCardSize (1);
        showFormatText();
        repaint();
    }
    else if (leaf == localTree()->urec->size1 || leaf == localTree()->urec->size2)
        showFormatText();

    // Runs even when a branch above has matched. It catches the preference leaves without a branch
    // of their own, such as the combo leaves and MADIsrc, whose new value must be split into the
    // two source boxes again. The cast relies on 'N' records pointing at a tree node.
    if (static_cast<const Cnode*> (leaf)->getParent() == &p)
        refreshCardSetup();
    return false;
}

void CardSetup::comboBoxChanged (juce::ComboBox* box)
{
    for (int c = 0; c < 5; ++c)
    {
        if (box != combos[static_cast<size_t> (c)].get())
            continue;
        // The index is -1 when nothing is selected, and that must not be written as a preference.
        // Otherwise the index is the value: picking "Adat In 2" stores 2.
        const int index = box->getSelectedItemIndex();
        if (Cparam* leaf = comboLeaf (static_cast<Combo> (c)); leaf != nullptr && index >= 0)
        {
            leaf->setValue (index);
            send (leaf);
        }
        return;
    }
}

void CardSetup::buttonClicked (juce::Button* button)
{
    // Called before the box's own toggle of its local leaf: the box already shows the new state.
    if (button == &fibreBox || button == &coaxBox)
        sendMadiSource (button == &coaxBox, button->getToggleState());
    else if (button == &formatButton)
        formatSelectedSdCard();
}

//==============================================================================
void CardSetup::resized()
{
    // All controls are placed whatever the card. Several share the same spot, such as the
    // interface and word clock groups at 40, 162, which works because refreshCardSetup shows them
    // for different card types.
    interfaceGroup.setBounds (40, 162, 100, 40);
    combos[ufChannels]->setBounds (200, 162, 136, 24);
    // On SD recorder types the combo sits beneath the "USB-Interface" heading that paint draws at
    // 240, 240; otherwise it goes below the "Configuration" label at 148, 132.
    combos[usbChannels]->setBounds (cards::isSdRecorder (cardType) ? Rectangle<int> (240, 264, 136, 24) : Rectangle<int> (146, 152, 136, 24));
    wordClockGroup.setBounds (40, 162, 150, 40);
    combos[syncSource]->setBounds (200, 162, 136, 24);
    madiModeGroup.setBounds (30, 162, 150, 40);
    combos[madiInputs]->setBounds (180, 162, 100, 24);
    combos[madiOutputs]->setBounds (300, 162, 100, 24);
    fibreBox.setBounds (420, 162, 200, 20);
    coaxBox.setBounds (420, 182, 200, 20);
    settings.place (80, 420, 184, 100, 120);
    formatButton.setBounds (512, 190, 60, 20);
}

void CardSetup::paint (juce::Graphics& g)
{
    g.fillAll (Colour (WidgetColours::rowField));
    g.setColour (Colour (WidgetColours::darkField));
    // The inset leaves a five-pixel border of the row colour around the page.
    g.fillRect (getLocalBounds().reduced (5));

    const int t = cardType;
    g.setColour (Colour (WidgetColours::text));
    g.setFont (arialFont (14.0f, true));
    g.drawText (cards::titleOf (t), Rectangle<int> (50, 7, 340, 24), juce::Justification::centredLeft, false);
    // Type 0 or below has no picture to draw; the title is still shown.
    if (t > 0)
        g.drawImageAt (RecorderPictures::expansionCard (t), 60, 42);

    g.setFont (arialFont (14.0f, false));
    // The label positions are fixed here and must move together with the control bounds in
    // resized. Card types without a case get only the title and picture.
    switch (t)
    {
        case cards::ufCard:
            drawLabel (g, "Interface", 40, 140, 160);
            drawLabel (g, "Configuration", 200, 140, 160);
            break;
        case cards::usbCard:
        case cards::vbUsbCard: drawLabel (g, "Configuration", 148, 132, 160); break;
        case cards::networkCard:
        case cards::vbNetworkCard: drawNotes (g, kNetworkNotes, 80, 400); break;
        case cards::adatCard:
        case cards::vbAdatCard:
            drawLabel (g, "BNC Word Clock I/O", 40, 140, 160);
            drawLabel (g, "Sync Source", 200, 140, 160);
            drawNotes (g, kAdatNotes, 80, 400);
            break;
        case cards::madiCard:
        case cards::vbMadiCard:
            drawLabel (g, "MADI Mode", 30, 140, 120);
            drawLabel (g, "MADI Inputs", 180, 140, 120);
            drawLabel (g, "MADI Outputs", 300, 140, 120);
            drawLabel (g, "MADI Source", 420, 140, 120);
            drawNotes (g, kMadiNotes, 80, 800);
            break;
        case cards::serverCard:
            g.drawImageAt (RecorderPictures::serverNetwork(), 488, 60);
            drawNotes (g, kServerNotes, 40, 800);
            break;
        case cards::liveCard:
        case cards::vbLiveCard:
        {
            drawLabel (g, "Configuration:", 50, 136, 160);
            // The bold font is set after "Configuration:" so that only the section headings use
            // it.
            g.setFont (arialFont (15.0f, true));
            drawLabel (g, "Playback", 80, 160, 160);
            drawLabel (g, "Channel Routing", 80, 240, 160);
            drawLabel (g, "SD-Cards", 240, 160, 200);
            drawLabel (g, "USB-Interface", 240, 240, 200);
            drawLabel (g, "Select SD-Card", 420, 160, 200);
            drawLabel (g, "SD-Recording", 420, 240, 200);
            paintSdCardStates (g, { 240, 186 }, { 260, 184 }, 200);
            break;
        }
        default: break;
    }
}
