// The keyboard commands of the running editor: the whole table with its default keys, the steps
// that stop at the ends (fader layers, channel tabs), the fader keys in every sends-on-fader
// case, the selected channel's switches, the save and load keys of the current tab, the GUI
// scale key, the recorder keys against the console simulator, and default keys pressed as real
// key events of the window system.

#include "tests/app/app_fixture.h"
#include "tests/model/scripted_dialogs.h"

#include "app/modulewindows.h"
#include "link/discovery.h"
#include "mixer/channelsection.h"
#include "mixer/faderlayers.h"
#include "model/console/cconfig.h"
#include "model/console/cchannel.h"
#include "model/console/clocal.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "model/console/cstate.h"
#include "model/queue/receivers.h"
#include "setup/recorder/usbrecorder.h"
#include "widgets/selectors/namepopup.h"
#include "tools/consolesim/consolesim.h"

#include "tests/app/xkeyboard.h"

#include <X11/keysym.h>

#include <optional>
#include <vector>

namespace apptest
{
namespace
{
using Ids = MainContentComponent::CommandIds;
using juce::KeyPress;
constexpr int kShift = juce::ModifierKeys::shiftModifier;
constexpr int kAlt = juce::ModifierKeys::altModifier;
constexpr int kCtrl = juce::ModifierKeys::commandModifier;

Croot& root() { return *consoleRoot; }
Clocalprefs& prefs() { return *consoleRoot->guiPrefs; }
Clocal& local() { return *localTree(); }
Cchannel& strip (int s) { return *consoleRoot->strips[static_cast<size_t> (s)]; }

// One editor for every test here: it starts before the first and goes after the last.
class SharedEditor : public EditorTest
{
public:
    void TestBody() override {}
    void begin()
    {
        SetUp();
        start();
    }
    void end() { TearDown(); }
    using EditorTest::content;
    using EditorTest::settle;
    using EditorTest::window;
};

class KeyCommandsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        editor = new SharedEditor();
        editor->begin();
    }

    static void TearDownTestSuite()
    {
        editor->end();
        delete editor;
        editor = nullptr;
    }

    void SetUp() override { ASSERT_TRUE (commandManagerExists()); }

    static K47EditApplication::MainWindow& window() { return editor->window(); }
    static MainContentComponent& content() { return editor->content(); }

    // A key press in the main window, through the key map.
    bool press (const KeyPress& key) { return getCommandManager().getKeyMappings()->keyPressed (key, &window()); }
    bool press (int key, int modifiers) { return press (KeyPress (key, juce::ModifierKeys (modifiers), 0)); }

    juce::TabbedButtonBar& tabs() { return content().getChannelSection().getTabBar(); }

    // Every record posted before this has been handed out once this returns.
    void drainRecords()
    {
        Cparam* marker = root().stat->keysolo;
        bool seen = false;
        auto registration = recordReceivers().add (RecordReceivers::userSection2 + 1, [&] (const Cmessage& r) {
            if (r.pointer == marker)
                seen = true;
        });
        marker->postChange();
        ASSERT_TRUE (runUntil ([&] { return seen; }));
    }

    static inline SharedEditor* editor = nullptr;
};
} // namespace

// Records the commands invoked.
struct InvokedCommands : juce::ApplicationCommandManagerListener
{
    InvokedCommands() { getCommandManager().addListener (this); }
    ~InvokedCommands() override { getCommandManager().removeListener (this); }
    void applicationCommandInvoked (const juce::ApplicationCommandTarget::InvocationInfo& info) override { ids.push_back (info.commandID); }
    void applicationCommandListChanged() override {}
    std::vector<juce::CommandID> ids;
};

TEST_F (KeyCommandsTest, TheTableOfCommandsAndTheirKeysTypedOnTheKeyboard)
{
    {
        struct Row
        {
            int id;
            const char* name;
            const char* category;
            int key;
            int modifiers;
            bool readOnly = false;
        };
        const Row rows[] = {
            { 0x2000, "Open Home/Mixer window", "Main window", KeyPress::homeKey, kShift },
            { 0x201F, "Toggle Mainsection Width", "Main window", '+', 0 },
            { 0x2027, "Select next fader layer", "Main window", KeyPress::downKey, kAlt },
            { 0x2028, "Select previous fader layer", "Main window", KeyPress::upKey, kAlt },
            { 0x2030, "Open the SAVE dialog relevant to active window tab", "Main window", 's', kCtrl },
            { 0x2031, "Open the LOAD dialog relevant to active window tab", "Main window", 'l', kCtrl },
            { 0x2001, "Toggle FX1 editing windows", "Effects", KeyPress::F1Key, 0 },
            { 0x2002, "Toggle FX2 editing windows", "Effects", KeyPress::F2Key, 0 },
            { 0x2003, "Toggle FX3 editing windows", "Effects", KeyPress::F3Key, 0 },
            { 0x2004, "Toggle FX4 editing windows", "Effects", KeyPress::F4Key, 0 },
            { 0x2005, "Toggle FX5 editing windows", "Effects", KeyPress::F5Key, 0 },
            { 0x2006, "Toggle FX6 editing windows", "Effects", KeyPress::F6Key, 0 },
            { 0x2007, "Toggle FX7 editing windows", "Effects", KeyPress::F7Key, 0 },
            { 0x2008, "Toggle FX8 editing windows", "Effects", KeyPress::F8Key, 0 },
            { 0x2009, "Toggle SETUP window", "Settings", KeyPress::F9Key, 0 },
            { 0x2010, "Toggle ROUTING window", "Settings", KeyPress::F10Key, 0 },
            { 0x2013, "Toggle LIBRARY window", "Settings", KeyPress::F11Key, 0 },
            { 0x2015, "Toggle MONITOR window", "Settings", KeyPress::F12Key, 0 },
            { 0x202B, "Edit name and color of channel", "Channel (selected)", 'n', kCtrl },
            { 0x2023, "Select next Channel in fader layer", "Channel (selected)", KeyPress::rightKey, 0 },
            { 0x2024, "Select previous Channel in fader layer", "Channel (selected)", KeyPress::leftKey, 0 },
            { 0x2025, "Select first Channel in fader layer", "Channel (selected)", KeyPress::homeKey, 0 },
            { 0x2026, "Select last Channel in fader layer", "Channel (selected)", KeyPress::endKey, 0 },
            { 0x2029, "Mute/unmute selected channel", "Channel (selected)", 'm', kShift },
            { 0x202A, "Toggle Solo in selected channel", "Channel (selected)", 's', kShift },
            { 0x202C, "Toggle selected channel EQ on/off", "Channel (selected)", 'e', kShift },
            { 0x202D, "Toggle selected channel Gate on/off", "Channel (selected)", 'g', kShift },
            { 0x202E, "Toggle selected channel Dyn/Comp on/off ", "Channel (selected)", 'd', kShift },
            { 0x2032, "Move fader of selected channel up", "Channel (selected)", KeyPress::upKey, kShift },
            { 0x2033, "Move fader of selected channel down", "Channel (selected)", KeyPress::downKey, kShift },
            { 0x2016, "Toggle SHOW control window", "Show control", KeyPress::F2Key, kShift },
            { 0x2035, "Select next Cue/Scene/Snippet", "Show control", KeyPress::rightKey, kAlt },
            { 0x2036, "Select previous Cue/Scene/Snippet", "Show control", KeyPress::leftKey, kAlt },
            { 0x2037, "'Go' on Cue/Scene/Snippet", "Show control", 'g', kAlt },
            { 0x2038, "'Undo' (Show control)", "Show control", KeyPress::backspaceKey, kAlt },
            { 0x2017, "Toggle RECORDER window", "Recorder control", KeyPress::F3Key, kShift },
            { 0x2043, "Select 'STOP'", "Recorder control", '0', kShift },
            { 0x2044, "Select 'PLAY'", "Recorder control", KeyPress::spaceKey, kShift },
            { 0x2045, "Select 'REW'", "Recorder control", 'r', kShift },
            { 0x2046, "Select 'FF'", "Recorder control", 'f', kShift },
            { 0x2047, "Select 'REC'", "Recorder control", '+', kShift },
            { 0x2011, "Toggle METER window", "Utilities", KeyPress::F4Key, kShift },
            { 0x2012, "Toggle Main Meter window", "Utilities", KeyPress::F5Key, kShift },
            { 0x2018, "Toggle RTA window", "Utilities", KeyPress::F6Key, kShift },
            { 0x2019, "Toggle BUSES 1-8 window", "Utilities", KeyPress::F7Key, kShift },
            { 0x201A, "Toggle BUSES 9-16 window", "Utilities", KeyPress::F8Key, kShift },
            { 0x201B, "Toggle MTX/MAIN window", "Utilities", KeyPress::F9Key, kShift },
            { 0x201C, "Toggle DCA window", "Utilities", KeyPress::F10Key, kShift },
            { 0x201D, "Toggle USER 1 window", "Utilities", KeyPress::F11Key, kShift },
            { 0x201E, "Toggle USER 2 window", "Utilities", KeyPress::F12Key, kShift },
            { 0x2014, "Toggle EDIT ASSIGNS window", "Assign", KeyPress::F1Key, kShift },
            { 0x2040, "Toggle ASSIGN Set A window", "Assign", KeyPress::F1Key, kAlt },
            { 0x2041, "Toggle ASSIGN Set B window", "Assign", KeyPress::F2Key, kAlt },
            { 0x2042, "Toggle ASSIGN Set C window", "Assign", KeyPress::F3Key, kAlt },
            { 0x2034, "Reset global size to 'Standard' ", "General", '-', kCtrl },
            { 0x2048, "Toggle Talkback A (latching mode)", "Main window", 'a', kCtrl },
            { 0x2049, "Toggle Talkback B (latching mode)", "Main window", 'b', kCtrl },
            { 0x2020, "Toggle through tabs left-2-right", "General", KeyPress::rightKey, kShift, true },
            { 0x2021, "Toggle through tabs right-2-left", "General", KeyPress::leftKey, kShift, true },
        };
        juce::Array<juce::CommandID> listed;
        content().getAllCommands (listed);
        ASSERT_EQ (listed.size(), 59);
        std::set<juce::CommandID> ids;
        juce::Array<KeyPress> keys;
        for (int i = 0; i < 59; ++i)
        {
            const Row& row = rows[i];
            SCOPED_TRACE (juce::String::toHexString (row.id).toStdString());
            EXPECT_EQ (listed[i], row.id);
            ids.insert (row.id);
            juce::ApplicationCommandInfo info (row.id);
            content().getCommandInfo (row.id, info);
            EXPECT_EQ (info.shortName, row.name);
            EXPECT_TRUE (info.description.isEmpty());
            EXPECT_EQ (info.categoryName, row.category);
            EXPECT_EQ (info.flags, row.readOnly ? juce::ApplicationCommandInfo::readOnlyInKeyEditor : 0);
            const KeyPress key (row.key, juce::ModifierKeys (row.modifiers), 0);
            ASSERT_EQ (info.defaultKeypresses.size(), 1);
            EXPECT_EQ (info.defaultKeypresses[0], key) << info.defaultKeypresses[0].getTextDescription();
            // In force in the key map, and no other command's key.
            EXPECT_EQ (getCommandManager().getKeyMappings()->getKeyPressesAssignedToCommand (row.id), juce::Array<KeyPress> ({ key }));
            EXPECT_FALSE (keys.contains (key)) << key.getTextDescription();
            keys.add (key);
        }
        // The IDs from 0x2000 to 0x2049 but the unused ones.
        for (int id = 0x2000; id <= 0x2049; ++id)
        {
            const bool unused = (id >= 0x200A && id <= 0x200F) || id == 0x2022 || id == 0x202F || (id >= 0x2039 && id <= 0x203F);
            EXPECT_EQ (ids.count (id) == 0, unused) << std::hex << id;
        }
        // The categories of the key map editor in their order (the quit command's own last).
        juce::StringArray categories = getCommandManager().getCommandCategories();
        categories.removeString ("Application");
        EXPECT_EQ (categories.joinIntoString ("|"),
                   juce::StringArray ({ "Main window", "Effects", "Settings", "Channel (selected)", "Show control", "Recorder control", "Utilities",
                                        "Assign", "General" }).joinIntoString ("|"));
        // With the framework's quit command, 60 in the key map.
        EXPECT_EQ (getCommandManager().getNumCommands(), 60);

        // An unlisted command: its info stays as it was, and it goes on to the next target.
        juce::ApplicationCommandInfo info (0x200A);
        info.shortName = "untouched";
        content().getCommandInfo (0x200A, info);
        EXPECT_EQ (info.shortName, "untouched");
        EXPECT_TRUE (info.defaultKeypresses.isEmpty());
        EXPECT_FALSE (content().perform (juce::ApplicationCommandTarget::InvocationInfo (0x200A)));
        EXPECT_FALSE (content().perform (juce::ApplicationCommandTarget::InvocationInfo (juce::StandardApplicationCommandIDs::quit)));
    }
    {
        // Default keys pressed on the keyboard of the window system (XTest), as a user types
        // them: a key typed with Shift arrives as the character it types (Shift+0 as ")" on this
        // layout) and is matched by its key's own character too.
        xkeyboard::Keyboard keyboard;
        ASSERT_TRUE (keyboard.connected());
        InvokedCommands invoked;
        auto type = [&] (std::initializer_list<unsigned long> keys) { keyboard.type (window().getPeer()->getNativeHandle(), keys); };
        if (! keyboard.usLayout())
            GTEST_SKIP() << "the display's keyboard layout is not the one these keys are written for";
        ASSERT_TRUE (runUntil ([&] { return window().isShowing() && window().getPeer() != nullptr && keyboard.focus (window().getPeer()->getNativeHandle()); }))
            << "the window did not take the keyboard focus";
        struct Case
        {
            std::initializer_list<unsigned long> keys;
            int command;
        };
        const Case cases[] = {
            { { XK_Shift_L, XK_0 }, Ids::recorderStopCommand },         // ")" with Shift, by its key "0"
            { { XK_Shift_L, XK_equal }, Ids::recorderRecordCommand },   // "+" with Shift
            { { XK_KP_Add }, Ids::mainSectionWidthCommand },            // "+" of the number pad
            { { XK_Shift_L, XK_KP_Add }, Ids::recorderRecordCommand },
            { { XK_Control_L, XK_minus }, Ids::standardScaleCommand },
            { { XK_Shift_L, XK_space }, Ids::recorderPlayCommand },
            { { XK_Shift_L, XK_m }, Ids::muteCommand },
            { { XK_Alt_L, XK_Down }, Ids::nextFaderLayerCommand },
            { { XK_Shift_L, XK_Right }, Ids::nextTabCommand },
            { { XK_Control_L, XK_b }, Ids::talkbackBCommand },
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE (juce::String::toHexString (c.command).toStdString());
            invoked.ids.clear();
            type (c.keys);
            EXPECT_TRUE (runUntil ([&] { return ! invoked.ids.empty(); })) << "no command";
            EXPECT_EQ (invoked.ids, std::vector<juce::CommandID> ({ c.command }));
        }
        // "=" without Shift is no command's key.
        invoked.ids.clear();
        type ({ XK_equal });
        type ({ XK_End });
        ASSERT_TRUE (runUntil ([&] { return ! invoked.ids.empty(); }));
        EXPECT_EQ (invoked.ids, std::vector<juce::CommandID> ({ Ids::lastChannelCommand }));
    }
}

// A window's key held down opens or closes the window once, however often the key repeats; let go
// and pressed again it toggles again, also when the editor takes the key-up and the next press in
// together (as a busy editor does: here the test holds the message loop while both arrive).
TEST_F (KeyCommandsTest, AHeldKeyTogglesItsWindowOncePerPress)
{
    xkeyboard::Keyboard keyboard;
    ASSERT_TRUE (keyboard.connected());
    ASSERT_TRUE (runUntil ([&] { return window().isShowing() && window().getPeer() != nullptr && keyboard.focus (window().getPeer()->getNativeHandle()); }))
        << "the window did not take the keyboard focus";
    // Counts the presses of F9 that reach the window (called before the command keys).
    struct Presses : juce::KeyListener
    {
        bool keyPressed (const KeyPress& key, juce::Component*) override
        {
            count += key.getKeyCode() == KeyPress::F9Key ? 1 : 0;
            return false;
        }
        int count = 0;
    } presses;
    window().addKeyListener (&presses);
    auto setupOpen = [] { return getSetupWindow() != nullptr; };
    const bool wasOpen = setupOpen();

    keyboard.key (XK_F9, true);
    EXPECT_TRUE (runUntil ([&] { return presses.count >= 8; })) << "the key did not repeat: " << presses.count << " presses";
    EXPECT_NE (setupOpen(), wasOpen) << "after " << presses.count << " presses of the held key";

    // Let go, pressed again 30 ms later and let go: all three wait on the connection until the
    // loop runs again.
    const int before = presses.count;
    keyboard.key (XK_F9, false);
    keyboard.key (XK_F9, true, 30);
    keyboard.key (XK_F9, false);
    EXPECT_TRUE (runUntil ([&] { return presses.count > before && setupOpen() == wasOpen; })) << "the second press did not toggle the window back";
    window().removeKeyListener (&presses);
}

TEST_F (KeyCommandsTest, EscapeReturnsToTheMixerWhereverTheFocusIsInTheMainWindow)
{
    // Keys as the window system hands them to the window: to the component with the focus, then
    // up through its parents and the window's key listeners.
    auto type = [] (const KeyPress& key) { return window().getPeer()->handleKeyPress (key); };
    auto lit = [] (int tab) { return content().getChannelSection().getTabIcon (tab)->getToggleState(); };
    tabs().setCurrentTabIndex (0, true);
    ASSERT_TRUE (runUntil ([&] { return lit (0); }));
    for (int tab : { 1, 2 })
    {
        type (KeyPress (KeyPress::rightKey, juce::ModifierKeys (kShift), 0));
        ASSERT_TRUE (runUntil ([&] { return lit (tab); })) << tab;
    }
    // Each tab change gave the main section's width button the focus, outside the section.
    ASSERT_FALSE (content().getChannelSection().hasKeyboardFocus (true));
    type (KeyPress (KeyPress::escapeKey));
    EXPECT_TRUE (runUntil ([&] { return tabs().getCurrentTabIndex() == 0 && lit (0); }));
}

TEST_F (KeyCommandsTest, LayerTabAndFaderSteps)
{
    {
        struct Case
        {
            int layer;
            int key, modifiers;
            int expected;
        };
        const Case layers[] = {
            { 7, KeyPress::downKey, kAlt, 7 }, // layer 8: nothing
            { 0, KeyPress::upKey, kAlt, 0 },   // layer 1: nothing
            { 3, KeyPress::downKey, kAlt, 4 },
            { 3, KeyPress::upKey, kAlt, 2 },
        };
        for (const Case& c : layers)
        {
            prefs().activebank->setValue (c.layer);
            EXPECT_TRUE (press (c.key, c.modifiers)) << c.layer;
            EXPECT_EQ (prefs().activebank->getValue(), c.expected) << c.layer;
            // The layer's tab lights once the layer's record has come round.
            EXPECT_TRUE (runUntil ([&] { return content().getTabButton (c.expected).getToggleState(); })) << c.layer;
        }

        // Right, Left, Home and End select along the layer shown ("1-32": channels 1-32).
        prefs().activebank->setValue (0);
        const Cuserbank& layer = *prefs().banks[0];
        prefs().activechannel->setValue (0);
        root().stat->selidx->setValue (FaderLayers::entry (layer, 0));
        const int count = layer.count->getValue();
        // (The fader section moves "activechannel" to the selected strip's column once the
        // selection's record has come round; the next step goes on from there.)
        const std::pair<int, int> moves[] = {
            { KeyPress::rightKey, 1 }, { KeyPress::rightKey, 2 }, { KeyPress::leftKey, 1 }, { KeyPress::endKey, count - 1 }, { KeyPress::homeKey, 0 },
        };
        for (const auto& [key, column] : moves)
        {
            EXPECT_TRUE (press (key, 0));
            EXPECT_EQ (root().stat->selidx->getValue(), FaderLayers::entry (layer, column)) << column;
            EXPECT_TRUE (runUntil ([&, column = column] { return prefs().activechannel->getValue() == column; })) << column;
        }

        const int last = ChannelSection::kTabs - 1;
        const Case steps[] = {
            { last, KeyPress::rightKey, kShift, last }, // the last tab: no wrap
            { 0, KeyPress::leftKey, kShift, 0 },        // the first: no wrap
            { 4, KeyPress::rightKey, kShift, 5 },
            { 4, KeyPress::leftKey, kShift, 3 },
            { 6, KeyPress::homeKey, kShift, 0 }, // "Open Home/Mixer window"
        };
        for (const Case& c : steps)
        {
            tabs().setCurrentTabIndex (c.layer, true);
            EXPECT_TRUE (press (c.key, c.modifiers)) << c.layer;
            EXPECT_EQ (tabs().getCurrentTabIndex(), c.expected) << c.layer;
            // The section followed the change: the current tab's picture is lit.
            EXPECT_TRUE (runUntil ([&] { return content().getChannelSection().getTabIcon (c.expected)->getToggleState(); })) << c.layer;
        }
    }
    {
        struct Case
        {
            int busmaster, strip;
            bool fine;
            Cparam* (*leaf) (int strip);
            int up; // steps of one Shift+Up
        };
        auto send4 = [] (int s) { return strip (s).mix->sends[3]->level; };
        auto fader = [] (int s) { return strip (s).mix->fader; };
        auto mono = [] (int s) { return strip (s).mix->mlevel; };
        const Case cases[] = {
            { 3, 10, false, send4, 2 },  { 3, 10, true, send4, 1 },  // sends on fader: the send to bus 4
            { 3, 50, false, fader, 12 }, { 3, 50, true, fader, 6 },  // a bus shows its own fader
            { 17, 60, false, mono, 2 },  { 17, 60, true, mono, 1 },  // the M/C level
            { 17, 70, false, fader, 12 },                            // the main stereo has none
            { 16, 10, false, fader, 12 }, { 16, 10, true, fader, 6 }, // the strips' own faders
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE ("busmaster " + std::to_string (c.busmaster) + " strip " + std::to_string (c.strip) + (c.fine ? " fine" : ""));
            local().busmaster->setValue (c.busmaster);
            prefs().fdrfine->setValue (c.fine ? 1 : 0);
            root().stat->selidx->setValue (c.strip);
            Cparam* leaf = c.leaf (c.strip);
            leaf->setValue (100);
            EXPECT_TRUE (press (KeyPress::upKey, kShift));
            EXPECT_EQ (leaf->getValue(), 100 + c.up);
            EXPECT_TRUE (press (KeyPress::downKey, kShift));
            EXPECT_TRUE (press (KeyPress::downKey, kShift));
            EXPECT_EQ (leaf->getValue(), 100 - c.up);
        }
        // At the top of its range a fader stays there.
        local().busmaster->setValue (16);
        strip (10).mix->fader->setValue (1020);
        press (KeyPress::upKey, kShift);
        EXPECT_EQ (strip (10).mix->fader->getValue(), 1023);
        press (KeyPress::upKey, kShift);
        EXPECT_EQ (strip (10).mix->fader->getValue(), 1023);
    }
}


TEST_F (KeyCommandsTest, SwitchesSaveLoadAndScale)
{
    {
        struct Case
        {
            int strip;
            int key;
            Cparam* leaf; // null: the strip has no such block
        };
        const Case cases[] = {
            { 5, 'M', strip (5).mix->on },   { 50, 'M', strip (50).mix->on }, { 0, 'G', strip (0).gate->on }, { 0, 'D', strip (0).dyn->on },
            { 0, 'E', strip (0).eq->on },    { 66, 'E', strip (66).eq->on },  { 66, 'D', strip (66).dyn->on }, { 34, 'G', nullptr }, // an aux input
            { 34, 'D', nullptr },            { 40, 'G', nullptr },           { 40, 'E', strip (40).eq->on },
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE (std::to_string (c.strip) + " " + std::string (1, static_cast<char> (c.key)));
            root().stat->selidx->setValue (c.strip);
            const int before = c.leaf != nullptr ? c.leaf->getValue() : 0;
            EXPECT_TRUE (press (c.key, kShift)); // handled, whether or not there was anything to switch
            if (c.leaf != nullptr)
            {
                EXPECT_EQ (c.leaf->getValue(), 1 - before);
                press (c.key, kShift);
                EXPECT_EQ (c.leaf->getValue(), before);
            }
        }

        // Solo acts as the strip's Solo button: in exclusive mode the selected strip is soloed
        // alone, with its stereo-linked partner.
        Cstate& stat = *root().stat;
        root().config->solo->exclusive->setValue (1);
        root().config->linkLeaves[4]->setValue (1); // strips 5 and 6 are a pair
        stat.soloSwitches[0]->setValue (1);
        stat.selidx->setValue (4);
        // What those changes set off (the solo of the strip's partner) is done before the press,
        // and what the press sets off before the check.
        editor->settle();
        EXPECT_TRUE (press ('S', kShift));
        editor->settle();
        for (int s = 0; s < 8; ++s)
            EXPECT_EQ (stat.soloSwitches[static_cast<size_t> (s)]->getValue(), s == 4 || s == 5 ? 1 : 0) << s;
        // Pressed again on the only soloed strip, every solo clears.
        EXPECT_TRUE (press ('S', kShift));
        editor->settle();
        for (int s = 0; s < 8; ++s)
            EXPECT_EQ (stat.soloSwitches[static_cast<size_t> (s)]->getValue(), 0) << s;

        // The name and colour editor opens, asked for through its action leaf, which the section
        // sets back.
        auto openBox = [] { return dynamic_cast<juce::CallOutBox*> (juce::Component::getCurrentlyModalComponent()); };
        EXPECT_TRUE (press ('N', kCtrl));
        ASSERT_TRUE (runUntil ([&] { return openBox() != nullptr; }));
        EXPECT_EQ (root().action->editname->getValue(), 0);
        bool nameEditor = false;
        for (auto* child : openBox()->getChildren())
            nameEditor = nameEditor || dynamic_cast<NameColourSelector*> (child) != nullptr;
        EXPECT_TRUE (nameEditor);
        openBox()->dismiss();
        EXPECT_TRUE (runUntil ([&] { return openBox() == nullptr; }));
    }
    {
        // The save scope as it was when a save chooser opened.
        struct Dialogs : ScriptedDialogs
        {
            std::string chooseFileToSave (const std::string& title, const std::string& folder, const std::string& patterns) override
            {
                scopes.push_back (localTree()->lib->chanscope->getValue());
                return ScriptedDialogs::chooseFileToSave (title, folder, patterns);
            }
            std::vector<int> scopes;
        } dialogs;
        root().stat->selidx->setValue (3);

        const int scopeOfTab[] = { -1, 1, 2, 4, 8, 16, 32, 64 };
        for (int tab = 1; tab <= 7; ++tab)
        {
            local().lib->chanscope->setValue (127);
            tabs().setCurrentTabIndex (tab, true);
            EXPECT_TRUE (press ('S', kCtrl));
            ASSERT_EQ (dialogs.scopes.size(), 1u) << tab;
            EXPECT_EQ (dialogs.scopes[0], scopeOfTab[tab]) << tab; // 16 for "EQ"
            dialogs.scopes.clear();
            dialogs.takeShown();
        }
        // The effects tabs: nothing at all.
        for (int tab : { ChannelSection::kTabs - 2, ChannelSection::kTabs - 1 })
        {
            local().lib->chanscope->setValue (127);
            tabs().setCurrentTabIndex (tab, true);
            EXPECT_TRUE (press ('S', kCtrl));
            EXPECT_TRUE (dialogs.takeShown().empty());
            EXPECT_EQ (local().lib->chanscope->getValue(), 127);
        }
        // "Mixer": the whole console state as a scene file.
        tabs().setCurrentTabIndex (0, true);
        EXPECT_TRUE (press ('S', kCtrl));
        const auto shown = dialogs.takeShown();
        ASSERT_EQ (shown.size(), 1u);
        EXPECT_EQ (shown[0].kind, "save");
        EXPECT_EQ (local().lib->chanscope->getValue(), 127);

        // Load: the paste scope of the tab's part, or of every part, then the file chooser.
        auto scopes = [] {
            std::vector<int> values;
            for (Cparam* leaf : localTree()->lib->bchnscope)
                values.push_back (leaf->getValue());
            return values;
        };
        struct Load
        {
            int tab;
            std::vector<int> scope;
        };
        const Load loads[] = {
            { 0, { 1, 1, 1, 1, 1, 1, 1 } }, { 3, { 0, 0, 1, 0, 0, 0, 0 } }, { 7, { 0, 0, 0, 0, 0, 0, 1 } }, { 9, { 1, 1, 1, 1, 1, 1, 1 } }
        };
        for (const Load& l : loads)
        {
            for (Cparam* leaf : local().lib->bchnscope)
                leaf->setValue (leaf == local().lib->bchnscope[0] ? 0 : 1);
            tabs().setCurrentTabIndex (l.tab, true);
            EXPECT_TRUE (press ('L', kCtrl));
            EXPECT_EQ (scopes(), l.scope) << l.tab;
            const auto chosen = dialogs.takeShown();
            ASSERT_FALSE (chosen.empty()) << l.tab;
            EXPECT_EQ (chosen[0].kind, "open") << l.tab;
        }
    }
    {
        int scaleRecords = 0;
        auto registration = recordReceivers().add (RecordReceivers::channelSection - 1, [&] (const Cmessage& r) {
            if (r.pointer == prefs().guiscale)
                ++scaleRecords;
        });
        prefs().guiscale->setFloat (1.5);
        drainRecords();
        scaleRecords = 0;
        EXPECT_TRUE (press ('-', kCtrl));
        EXPECT_FLOAT_EQ (prefs().guiscale->getFloat(), 1.0f);
        drainRecords();
        EXPECT_EQ (scaleRecords, 1);
        // Already at 1.0: nothing is posted.
        EXPECT_TRUE (press ('-', kCtrl));
        drainRecords();
        EXPECT_EQ (scaleRecords, 1);
        EXPECT_FLOAT_EQ (prefs().guiscale->getFloat(), 1.0f);

        // Plus narrows the main section, and again widens it. The width is taken once the section
        // is wide: the editor is shared, and a key typed in an earlier test may have left it narrow.
        prefs().maincompact->setValue (0);
        drainRecords();
        const int wide = content().getMainSection().getWidth();
        EXPECT_TRUE (press ('+', 0));
        EXPECT_EQ (prefs().maincompact->getValue(), 1);
        EXPECT_TRUE (runUntil ([&] { return content().getMainSection().getWidth() < wide; }));
        EXPECT_TRUE (press ('+', 0));
        EXPECT_TRUE (runUntil ([&] { return content().getMainSection().getWidth() == wide; }));
    }
    {
        // Talkback A and B: with latching on the key toggles the talk switch (while talkback is
        // enabled); with it off the key lets go of it.
        Ctalkback& talk = *root().config->talk;
        struct Case
        {
            int key, enable, latch, before, after;
        };
        const Case cases[] = {
            { 'A', 1, 1, 0, 1 }, { 'A', 1, 1, 1, 0 }, { 'A', 0, 1, 0, 0 }, { 'A', 1, 0, 1, 0 },
            { 'B', 1, 1, 0, 1 }, { 'B', 1, 0, 1, 0 },
        };
        for (const Case& c : cases)
        {
            const size_t bus = c.key == 'A' ? 0 : 1;
            Cparam* on = bus == 0 ? root().stat->talkA : root().stat->talkB;
            talk.enable->setValue (c.enable);
            talk.latch[bus]->setValue (c.latch);
            on->setValue (c.before);
            EXPECT_TRUE (press (c.key, kCtrl));
            EXPECT_EQ (on->getValue(), c.after) << static_cast<char> (c.key) << " enable " << c.enable << " latch " << c.latch << " from " << c.before;
        }
    }
}



//==============================================================================
// The recorder keys against the console simulator: what reaches the console in each state.
struct ConsoleOnLoopback
{
    explicit ConsoleOnLoopback (MainContentComponent& content) : content (content)
    {
        EXPECT_TRUE (sim.startOnFreeLoopbackAddress());
        setConsoleAddress (sim.getAddress());
        content.getConsoleLink()->com.setConnected (true);
    }

    ~ConsoleOnLoopback()
    {
        content.getConsoleLink()->com.setConnected (false);
        sim.stop();
    }

    // The recorder's transport and track requests that reached the console, as "address value",
    // once every datagram sent before has arrived.
    std::vector<std::string> takeTransport()
    {
        const std::string marker = "/flush" + std::to_string (++flushes);
        EXPECT_TRUE (content.getConsoleLink()->com.sendAddressOnly (marker.c_str()));
        EXPECT_TRUE (sim.waitForReceived (marker, 1, 5000));
        std::vector<std::string> out;
        for (const auto& r : sim.received())
            if ((r.address == "/-stat/tape/state" || r.address == "/-action/playtrack") && r.typeTags == "i" && r.bytes.size() >= 4)
            {
                const auto* b = reinterpret_cast<const unsigned char*> (r.bytes.data() + r.bytes.size() - 4);
                const int value = static_cast<int32_t> (uint32_t (b[0]) << 24 | uint32_t (b[1]) << 16 | uint32_t (b[2]) << 8 | b[3]);
                out.push_back (r.address + " " + std::to_string (value));
            }
        sim.clearReceived();
        return out;
    }

    MainContentComponent& content;
    consolesim::ConsoleSim sim;
    int flushes = 0;
};

TEST_F (KeyCommandsTest, RecorderKeysInEachRecorderState)
{
    ConsoleOnLoopback console (content());
    auto takeTransport = [&] { return console.takeTransport(); };
    using Sent = std::vector<std::string>;
    struct Case
    {
        int state;
        int key;
        Sent sent;
    };
    const int space = KeyPress::spaceKey;
    const Case cases[] = {
        { tape::play, space, { "/-stat/tape/state 1" } },    // playing: pause
        { tape::playPause, space, { "/-stat/tape/state 2" } }, // paused: play
        { tape::stop, space, { "/-stat/tape/state 2" } },
        { tape::rec, space, {} },                              // recording: nothing
        { tape::stop, '+', { "/-stat/tape/state 4" } },
        { tape::rec, '+', { "/-stat/tape/state 3" } },
        { tape::recPause, '+', { "/-stat/tape/state 4" } },
        { tape::play, '+', {} },
        { tape::stop, '0', {} },                               // already stopped
        { tape::rec, '0', { "/-stat/tape/state 0" } },
        { tape::play, 'R', { "/-stat/tape/state 6" } },
        { tape::playPause, 'F', { "/-stat/tape/state 5" } },
        { tape::stop, 'R', { "/-action/playtrack -1" } },      // the previous track, no state
        { tape::stop, 'F', { "/-action/playtrack 1" } },
        { tape::rec, 'R', { "/-action/playtrack -1" } },       // neither playing nor paused: a track
        { tape::recPause, 'F', { "/-action/playtrack 1" } },
        { tape::fastRewind, 'F', { "/-action/playtrack 1" } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE ("state " + std::to_string (c.state) + " key " + std::to_string (c.key));
        root().stat->tape->state->setIntFromConsole (c.state);
        takeTransport();
        EXPECT_TRUE (press (c.key, kShift));
        EXPECT_EQ (takeTransport(), c.sent);
        EXPECT_EQ (root().stat->tape->state->getValue(), c.state); // the console's report sets it
    }
    // Offline nothing is sent.
    content().getConsoleLink()->com.setConnected (false);
    root().stat->tape->state->setIntFromConsole (tape::play);
    EXPECT_TRUE (press (space, kShift));
    content().getConsoleLink()->com.setConnected (true);
    EXPECT_TRUE (takeTransport().empty());
}
} // namespace apptest
