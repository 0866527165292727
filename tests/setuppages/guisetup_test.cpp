// The "GUI Prefs" page: its controls bound by position, records refreshing every control, the
// window reset's question and the key map editor in its call-out box, with gallery pictures.

#include "model/console/clocal.h"
#include "model/console/clocalprefs.h"
#include "setup/pages/guisetup.h"
#include "tests/setuppages/setup_page_test.h"
#include "widgets/frame/frameservices.h"

namespace
{
// A frame with a command manager of two commands.
class TestFrame : public FrameServices, public juce::ApplicationCommandTarget
{
public:
    // Registering calls getAllCommands and getCommandInfo at once and fills the manager's key
    // mappings with the default keys, so the mappings are complete before the page can reach this
    // frame.
    TestFrame()
    {
        manager.registerAllCommandsForTarget (this);
        setFrameServices (this);
    }
    // Withdraws the frame before its manager is destroyed, so that a later click on "Shortcut
    // Keys" finds no frame instead of a dead one.
    ~TestFrame() override { setFrameServices (nullptr); }

    juce::ApplicationCommandManager* getCommandManager() override { return &manager; }

    // Null ends the chain of command targets here.
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& commands) override { commands.addArray ({ 0x5001, 0x5002 }); }
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        info.setInfo (id == 0x5001 ? "Setup" : "Quit", "", "General", 0);
        // Only 0x5001 has a default key. 0x5002 starts without one, so a key found on it later
        // must have been added by the test.
        if (id == 0x5001)
            info.addDefaultKeypress (juce::KeyPress::F9Key, {});
    }
    bool perform (const InvocationInfo&) override { return true; }

    juce::ApplicationCommandManager manager;
};

using setuppagetest::runUntil;

// Uses the tree rig, not the simulator: these tests judge the page by its leaves, its controls and
// the dialogs it shows, not by messages sent.
class GuiSetupPage : public setuppagetest::SetupPageTest<GuiSetup, pagerig::TreeRig>
{
protected:
    void SetUp() override
    {
        TreeRig::SetUp();
        makePage();
    }

    Clocalprefs& prefs() { return *root->guiPrefs; }
};

// Controls and leaves are paired by index, so each step also checks a neighbour in the same array,
// which a binding one place off would change.
TEST_F (GuiSetupPage, ControlsWriteTheirLeavesByPosition)
{
    click (page->getOnTopBox (3)); // "Meters"
    for (int k = 0; k < GuiSetup::kOnTopBoxes; ++k)
        EXPECT_EQ (prefs().winontop[static_cast<size_t> (k)]->getValue(), k == 3 ? 1 : 0) << k;

    // Starts from 0 so that the click on button 3 is a change whatever the default is.
    set (prefs().showControl[0], 0);
    click (*page->getShowControlGroup().getButton (3)); // "Use mixer setting"
    EXPECT_EQ (prefs().showControl[0]->getValue(), 3);
    click (*page->getTransportGroup().getButton (1)); // "Live 32-Track"
    EXPECT_EQ (prefs().showControl[1]->getValue(), 1);
    EXPECT_EQ (prefs().showControl[0]->getValue(), 3);

    // The two rate boxes share updrate: index 0 is the meters' and index 1 the RTA's.
    click (page->getRtaRateBox());
    EXPECT_EQ (prefs().updrate[1]->getValue(), 1);
    EXPECT_EQ (prefs().updrate[0]->getValue(), 0);
}

// Every bound control follows its leaf's records, also those the page did not refresh before.
TEST_F (GuiSetupPage, RecordsRefreshEveryControl)
{
    // Pointers to members let one loop pair a leaf with the getter of its box, without a page or
    // tree at hand when the table is written.
    struct Case
    {
        const char* what;
        Cparam* Clocalprefs::*leaf;
        tButton& (GuiSetup::*box)();
    };
    const Case cases[] = {
        { "bus button names", &Clocalprefs::busselect, &GuiSetup::getBusNamesBox },
        { "screen follows", &Clocalprefs::syncscreen, &GuiSetup::getScreenFollowsBox },
        { "channel follows", &Clocalprefs::synchannel, &GuiSetup::getChannelFollowsBox },
        { "fader fine", &Clocalprefs::fdrfine, &GuiSetup::getFaderFineBox },
        { "restore", &Clocalprefs::winrestore, &GuiSetup::getRestoreBox },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.what);
        Cparam* leaf = prefs().*c.leaf;
        // 1 - value flips a switch from either default. Flipping twice tests both directions and
        // leaves the value as it was.
        set (leaf, 1 - leaf->getValue());
        EXPECT_EQ (((*page).*c.box)().getToggleState(), leaf->getValue() == 1);
        set (leaf, 1 - leaf->getValue());
        EXPECT_EQ (((*page).*c.box)().getToggleState(), leaf->getValue() == 1);
    }
    // These leaves sit in arrays, which the table's pointers to members cannot name, so they are
    // checked singly, and only for being switched on.
    set (prefs().winontop[13], 1);
    EXPECT_TRUE (page->getOnTopBox (13).getToggleState());
    set (prefs().updrate[0], 1);
    EXPECT_TRUE (page->getMeterRateBox().getToggleState());
    set (prefs().showControl[1], 1);
    EXPECT_TRUE (page->getTransportGroup().getButton (1)->getToggleState());
}

TEST_F (GuiSetupPage, InitializeAsksFirst)
{
    Cparam* closewindows = local->setup->closewindows;
    // The answer is an index into the dialog's buttons, 0 for "Ok" and 1 for "Cancel", and has to
    // be waiting before the click that asks.
    dialogs.answer (1); // "Cancel"
    click (page->getInitializeButton());
    EXPECT_EQ (closewindows->getValue(), 0);
    const auto shown = dialogs.takeShown();
    // Stops the test here if no dialog came, since shown[0] would then be out of range.
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Initialize windows?");
    EXPECT_EQ (shown[0].message, "Utility windows will be closed.");
    EXPECT_EQ (shown[0].buttons, (std::vector<std::string> { "Ok", "Cancel" }));

    dialogs.answer (0);
    click (page->getInitializeButton());
    // "Ok" raises this leaf as the request to close the windows; the test looks no further than
    // that.
    EXPECT_EQ (closewindows->getValue(), 1);
}

// Each "Shortcut Keys" builds a fresh editor over the frame's key mappings; closing the box
// discards it, and what was changed in it stays in the command manager.
TEST_F (GuiSetupPage, ShortcutKeysOpenAFreshEditor)
{
    click (page->getShortcutButton()); // no frame: nothing opens
    // Runs what the click may have posted, so that an editor opening late would still be caught by
    // the next check.
    ASSERT_TRUE (widgettest::runPosted());
    EXPECT_EQ (page->getOpenKeymapEditor(), nullptr);

    TestFrame frame;
    juce::Component holder;
    holder.setSize (600, 406);
    // The holder does not own the page, which stays the fixture's.
    holder.addAndMakeVisible (*page);
    // Puts the page in a real window, giving the call-out box a place on the screen to point at.
    holder.addToDesktop (0);

    // Turns null when the editor is deleted, which a plain pointer could not tell.
    juce::Component::SafePointer<KeymapEditor> first;
    for (int round = 0; round < 2; ++round)
    {
        click (page->getShortcutButton());
        // The box opens from the message loop, not inside the click, so the test runs the loop
        // until the page reports an editor.
        ASSERT_TRUE (runUntil ([&] { return page->getOpenKeymapEditor() != nullptr; }));
        KeymapEditor* editor = page->getOpenKeymapEditor();
        EXPECT_EQ (editor->getWidth(), KeymapEditor::kWidth);
        EXPECT_EQ (editor->getHeight(), KeymapEditor::kHeight);
        // Compares addresses: the editor must work on the frame's own mappings. With a copy, the
        // key added below would be lost with the box.
        EXPECT_EQ (&editor->getMappingEditor().getMappings(), frame.manager.getKeyMappings());
        if (round == 0)
        {
            first = editor;
            editor->getMappingEditor().getMappings().addKeyPress (0x5002, juce::KeyPress ('q', juce::ModifierKeys::commandModifier, 0));
            pagerig::saveGalleryPicture (*editor, "setuppages", "keymap-editor");
        }
        else
        {
            // The first editor went with its box (its address may well be reused).
            EXPECT_EQ (first.getComponent(), nullptr);
        }
        // The editor is only the box's content, so the box is found by going up through its
        // parents.
        auto* box = editor->findParentComponentOfClass<juce::CallOutBox>();
        ASSERT_NE (box, nullptr);
        box->dismiss();
        // Closing is also left to the message loop. Waiting here makes the next round start with
        // no editor open, so that it cannot pick up the old one.
        ASSERT_TRUE (runUntil ([&] { return page->getOpenKeymapEditor() == nullptr; }));
    }
    // Both boxes are gone by now, so the key added in the first round can only have lasted in the
    // command manager.
    EXPECT_TRUE (frame.manager.getKeyMappings()->containsMapping (0x5002, juce::KeyPress ('q', juce::ModifierKeys::commandModifier, 0)));
    // The holder ends with this function while the page lives on in the fixture, so the two are
    // parted first.
    holder.removeFromDesktop();
    holder.removeChildComponent (page.get());
}

TEST_F (GuiSetupPage, Gallery)
{
    // Two switches are turned on so that the picture shows ticked boxes beside clear ones.
    set (prefs().winontop[3], 1);
    set (prefs().fdrfine, 1);
    pagerig::saveGalleryPicture (*page, "setuppages", "gui-prefs");
}
} // namespace
