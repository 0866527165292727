/*
 * Ties check boxes and two radio groups to leaves of the editor's preference tree and keeps them
 * in step with it. The constructor creates the controls, binds each to its leaf and then shows
 * them. Later, each change record goes through handleMessage, which compares the record's node
 * with the leaf behind each control and refreshes those that match. The two push buttons have no
 * leaf: one asks for confirmation and then sets a trigger in the local tree, the other opens a key
 * map editor in a call-out box that owns it.
 */
#include "setup/pages/guisetup.h"

#include "model/console/clocal.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "model/seams/dialogs.h"
#include "setup/pages/setuptitles.h"
#include "widgets/frame/frameservices.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

namespace
{
using juce::Colour;

const char* const kShowControl[] = { "PC Cues", "PC Scenes", "PC Snippets", "Use mixer setting" };
const char* const kTransport[] = { "USB 2-Track", "Live 32-Track" };
// Entry k labels the box that bindControls ties to winontop[k] and resized puts in row k, so a
// change of order here must be made in the tree's array too.
const char* const kOnTop[GuiSetup::kOnTopBoxes] = { "FX 1-8",     "Recorder",  "Show Control", "Meters",      "RTA",    "Library", "Monitor",
                                                    "Assign Set A-C", "Bus 1-8", "Bus 9-16", "Matrix/Main", "DCAs", "USER 1", "USER 2" };

// Titles have fixed positions that match the columns at x 40, 220 and 460 in resized; moving a
// control group means moving its title here as well.
const SetupTitle kTitles[] = {
    { "PC Show Control", 40, 6, 200 },  { "PC Transport Control", 40, 116, 200 }, { "Preferences", 40, 206, 200 },
    { "Mixer UI Link", 220, 6, 200 },   { "Window Mode", 220, 116, 200 },         { "Sends Taps", 220, 206, 200 },
    { "Reduced Update Rate", 220, 256, 240 }, { "Always on Top", 460, 6, 200 },
};

// Null while there is no console tree, so callers test the result before they use it.
Clocalprefs* guiPrefs() { return consoleRoot != nullptr ? consoleRoot->guiPrefs : nullptr; }
} // namespace

//==============================================================================
KeymapEditor::KeymapEditor (juce::KeyPressMappingSet& mappings) : editor (mappings, true)
{
    editor.setColours (Colour (0xff111111), Colour (WidgetColours::text));
    // The tree view is a child that the mapping editor creates itself, so it is found by its type
    // to receive the dark background.
    for (juce::Component* child : editor.getChildren())
        if (auto* tree = dynamic_cast<juce::TreeView*> (child))
            tree->setColour (juce::TreeView::backgroundColourId, Colour (0xff111111));
    addAndMakeVisible (editor);
    // The call-out box takes its size from its content, so the size must be set before launch. It
    // also triggers resized, which gives the inner editor 592 x 492 after the 4 pixel border.
    setSize (kWidth, kHeight);
    setVisible (true);
}

void KeymapEditor::paint (juce::Graphics& g) { g.fillAll (Colour (0xff515050)); }

void KeymapEditor::resized() { editor.setBounds (getLocalBounds().reduced (4)); }

//==============================================================================
GuiSetup::GuiSetup()
    : showControl (true, kShowControl, 4, 20, Colour (WidgetColours::text)),
      transport (true, kTransport, 2, 20, Colour (WidgetColours::text)),
      shortcutButton ("Shortcut Keys", Colour (WidgetColours::accent)),
      initializeButton ("Initialize", Colour (WidgetColours::accent))
{
    // The boxes must exist before bindControls, which dereferences every entry of the array.
    for (int k = 0; k < kOnTopBoxes; ++k)
        onTop[static_cast<size_t> (k)] = std::make_unique<tButton> (kOnTop[k]);
    bindControls();

    for (juce::Component* c : { static_cast<juce::Component*> (&showControl), static_cast<juce::Component*> (&transport) })
        addAndMakeVisible (c);
    for (tButton* box : { &sendsLink, &faderFine, &tapFlash, &restore, &busNames, &meterRate, &rtaRate, &screenFollows, &channelFollows })
        addAndMakeVisible (box);
    for (auto& box : onTop)
        addAndMakeVisible (*box);
    for (xButton* button : { &shortcutButton, &initializeButton })
    {
        addAndMakeVisible (button);
        button->addListener (this);
    }
}

GuiSetup::~GuiSetup()
{
    shortcutButton.removeListener (this);
    initializeButton.removeListener (this);
    // An open call-out box owns its editor and closes with the program.
}

void GuiSetup::bindControls()
{
    // Without a preference tree the page is still built, but its controls stay without a leaf.
    Clocalprefs* prefs = guiPrefs();
    if (prefs == nullptr)
        return;
    // Two leaves share each of the names "show_control" and "updrate": bound by position.
    showControl.setParam (prefs->showControl[0]);
    transport.setParam (prefs->showControl[1]);
    sendsLink.setParam (prefs->sendslink);
    faderFine.setParam (prefs->fdrfine);
    tapFlash.setParam (prefs->tapflash);
    restore.setParam (prefs->winrestore);
    busNames.setParam (prefs->busselect);
    meterRate.setParam (prefs->updrate[0]);
    rtaRate.setParam (prefs->updrate[1]);
    screenFollows.setParam (prefs->syncscreen);
    channelFollows.setParam (prefs->synchannel);
    for (int k = 0; k < kOnTopBoxes; ++k)
        onTop[static_cast<size_t> (k)]->setParam (prefs->winontop[static_cast<size_t> (k)]);
}

bool GuiSetup::handleMessage (const Cmessage& record)
{
    if (record.kind != 'N' || record.type != NodeType::EditorPrefs || record.pointer == nullptr)
        return false;
    // The pointer serves only for comparison with the bound leaves. It is not null here, so a
    // control without a leaf cannot match.
    const auto* node = static_cast<const Cnode*> (record.pointer);
    for (rButton* group : { &showControl, &transport })
        if (group->getParam() == node)
            group->refresh();
    refreshBoxes (node);
    return false;
}

void GuiSetup::refreshBoxes (const Cnode* node)
{
    // Every bound box, also those that other windows change (the bus names, the two follows).
    for (tButton* box : { &sendsLink, &faderFine, &tapFlash, &restore, &busNames, &meterRate, &rtaRate, &screenFollows, &channelFollows })
        if (box->getParam() == node)
            box->refresh();
    for (auto& box : onTop)
        if (box->getParam() == node)
            box->refresh();
}

void GuiSetup::buttonClicked (juce::Button* button)
{
    if (button == &initializeButton)
        askToInitialize();
    else if (button == &shortcutButton)
        openKeymapEditor();
}

void GuiSetup::askToInitialize()
{
    // The answer is the position in the button list: 0 is "Ok", and any other result leaves the
    // windows alone.
    const int answer = dialogs().ask (Dialogs::Icon::Question, "Initialize windows?", "Utility windows will be closed.", { "Ok", "Cancel" });
    if (answer != 0)
        return;
    // The frame closes the windows, resets their sizes and sets the leaf back to 0.
    if (Clocal* local = localTree())
        local->setup->closewindows->setValue (1);
}

void GuiSetup::openKeymapEditor()
{
    // The key map belongs to the frame's command manager; without one there is nothing to edit and
    // no box opens.
    juce::ApplicationCommandManager* manager = frameServices().getCommandManager();
    if (manager == nullptr)
        return;
    // The editor works directly on the manager's mapping set, not on a copy, so the manager must
    // outlive the open box.
    auto editor = std::make_unique<KeymapEditor> (*manager->getKeyMappings());
    // Taken before the move below, which empties the unique_ptr. Being a SafePointer, it turns
    // null by itself when the box deletes the editor.
    openEditor = editor.get();
    // The box owns the editor and deletes it when it closes (a click outside closes it).
    juce::CallOutBox::launchAsynchronously (std::move (editor), shortcutButton.getScreenBounds(), nullptr);
}

void GuiSetup::paint (juce::Graphics& g)
{
    g.fillAll (Colour (0xff3e3e3e));
    g.setColour (Colour (0xff111111));
    // Leaves a 5 pixel frame of the lighter background around the page.
    g.fillRect (getLocalBounds().reduced (5));
    drawSetupTitles (g, kTitles);
}

void GuiSetup::resized()
{
    showControl.setBounds (40, 34, 160, 80);
    transport.setBounds (40, 144, 160, 80);
    sendsLink.setBounds (220, 234, 200, 20);
    faderFine.setBounds (40, 234, 160, 20);
    tapFlash.setBounds (40, 254, 160, 20);
    restore.setBounds (220, 144, 200, 20);
    busNames.setBounds (40, 274, 160, 20);
    // Rows are 20 pixels apart: box 0 lies at y 34 and box 13 at 34 + 260 = 294.
    for (int k = 0; k < kOnTopBoxes; ++k)
        onTop[static_cast<size_t> (k)]->setBounds (460, 34 + 20 * k, 200, 20);
    meterRate.setBounds (220, 284, 160, 20);
    rtaRate.setBounds (220, 304, 160, 20);
    screenFollows.setBounds (220, 34, 220, 20);
    channelFollows.setBounds (220, 54, 220, 20);
    shortcutButton.setBounds (220, 86, 100, 26);
    initializeButton.setBounds (220, 170, 100, 26);
}
