// The editor as users run it: first start, the files written at quit, every quit path, the
// window placement kept between runs, damaged files, and a clean tear-down.

#include "tests/app/app_fixture.h"

#include "app/modulewindows.h"
#include "tests/app/pointerqueries.h"
#include "tests/model/odd_files.h"

#include "link/discovery.h"
#include "link/osccom.h"
#include "link/oscsub.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "model/console/cstate.h"
#include "model/files/filestore.h"
#include "model/files/startup.h"
#include "model/files/textformat.h"
#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"

#include <atomic>
#include <csignal>
#include <thread>

namespace apptest
{
namespace
{
const std::set<std::string> kDataFiles = { ".config/Z74-Edit/Z74Edit.init", ".config/Z74-Edit/Z74Edit.prefs",
                                           ".config/Z74-Edit/Z74Edit.keys", ".config/Z74-Edit/Qshow/showfile.shw" };

juce::File galleryFile (const juce::String& name)
{
    const juce::File exe = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    juce::File folder = exe.getParentDirectory().getParentDirectory().getChildFile ("gallery").getChildFile ("app");
    folder.createDirectory();
    return folder.getChildFile (name + ".png");
}
} // namespace

TEST_F (EditorTest, FirstStartShowsTheMainWindowAndQuitWritesExactlyTheDataFiles)
{
    start();
    auto& w = window();
    // The title is the bare name until the first record of the connection status, which the
    // search for consoles may already have sent: then it says that no console is connected.
    EXPECT_TRUE (w.getName() == "Z74 EDIT " || w.getName() == "Z74 EDIT [Device: (Not Connected)]") << w.getName();
    EXPECT_EQ (w.findColour (juce::DocumentWindow::textColourId), juce::Colour (0xff63a9ff));
    EXPECT_EQ (w.getBackgroundColour(), juce::Colour (0xff111111));
    EXPECT_TRUE (w.isVisible());
    EXPECT_TRUE (w.isOnDesktop());
    EXPECT_EQ (content().getWidth(), 1172);
    EXPECT_EQ (content().getHeight(), 712);
    EXPECT_TRUE (w.isResizable());

    // First start on a display larger than the content: centred at the content's size.
    const auto area = juce::Desktop::getInstance().getDisplays().getDisplayForRect (w.getScreenBounds())->userArea;
    EXPECT_NEAR (w.getBounds().getCentreX(), area.getCentreX(), 1);
    EXPECT_NEAR (w.getBounds().getCentreY(), area.getCentreY(), 1);

    // The first start is the gallery's picture of the main window.
    settle();
    const juce::Image shot = content().createComponentSnapshot (content().getLocalBounds());
    const juce::File png = galleryFile ("main-window-first-start");
    png.deleteFile();
    {
        juce::FileOutputStream out (png);
        ASSERT_TRUE (out.openedOk());
        juce::PNGImageFormat format;
        ASSERT_TRUE (format.writeImageToStream (shot, out));
    }

    EXPECT_TRUE (filesInHome().empty()); // nothing is written before the quit
    w.closeButtonPressed();
    EXPECT_EQ (app->quitRequests, 1);
    stop();

    EXPECT_EQ (filesInHome(), kDataFiles);
    auto keys = juce::XmlDocument::parse (dataFolder().getChildFile ("Z74Edit.keys"));
    ASSERT_NE (keys, nullptr);
    EXPECT_TRUE (keys->hasTagName ("KEYMAPPINGS"));
    EXPECT_TRUE (keys->getBoolAttribute ("basedOnDefaults"));
    EXPECT_EQ (keys->getNumChildElements(), 0);
    EXPECT_TRUE (dataFolder().getChildFile ("Z74Edit.prefs").loadFileAsString().contains ("-guiprefs/windows/main OFF \""));
}

// The close button closes the module windows (their open flags kept) and writes the key map;
// the quit command (Ctrl+Q) and a request of the system (also by SIGTERM, whichever thread the
// signal interrupts) leave both alone. Every way saves the data files, and the windows then go
// asking where the pointer is once.
TEST_F (EditorTest, EveryQuitPathSavesTheDataAndOnlyTheCloseButtonWritesTheKeyMap)
{
    struct QuitPath
    {
        std::function<void (K47EditApplication&)> quit;
        bool closeButton;
    };
    const QuitPath paths[] = {
        { [] (K47EditApplication& a) { a.getMainWindow()->closeButtonPressed(); }, true },
        { [] (K47EditApplication&) { getCommandManager().invokeDirectly (juce::StandardApplicationCommandIDs::quit, false); }, false },
        { [] (K47EditApplication& a) { a.systemRequestedQuit(); }, false },
        { [this] (K47EditApplication&) {
             // Taken in by the message loop, on its next turn.
             std::thread ([] { ::raise (SIGTERM); }).join();
             ASSERT_TRUE (runUntil ([this] { return app->quitRequests > 0; }));
         },
          false },
    };
    // A key map as the framework never writes it: any write would change it.
    const juce::String keptKeys = "<KEYMAPPINGS basedOnDefaults=\"1\">\n\n</KEYMAPPINGS>\n";
    int pathNumber = 0;
    for (const auto& path : paths)
    {
        SCOPED_TRACE (pathNumber++);
        dataFolder().deleteRecursively();
        ASSERT_TRUE (dataFolder().createDirectory());
        const juce::File keys = dataFolder().getChildFile ("Z74Edit.keys");
        ASSERT_TRUE (keys.replaceWithText (keptKeys, false, false, "\n"));
        start();
        toggleMeterWindow (true);
        juce::Desktop::getInstance().setGlobalScaleFactor (1.25f);
        path.quit (*app);
        EXPECT_EQ (app->quitRequests, 1);
        EXPECT_EQ (getModuleWindow (WindowState::meters) == nullptr, path.closeButton);
        // The scale stays: the placements are stored in the logical pixels of the scale in force.
        EXPECT_EQ (juce::Desktop::getInstance().getGlobalScaleFactor(), 1.25f);
        EXPECT_EQ (keys.loadFileAsString() == keptKeys, ! path.closeButton);
        {
            // The windows go asking the window system once where the pointer is (the framework
            // asks at each text box's end): a round trip each on a display far away.
            const xdisplay::PointerQueries pointer;
            stop();
            EXPECT_LE (pointer.made(), 1);
        }
        juce::Desktop::getInstance().setGlobalScaleFactor (1.0f);
        EXPECT_EQ (filesInHome(), kDataFiles);
        EXPECT_EQ (keys.loadFileAsString() == keptKeys, ! path.closeButton);
        // The Meters window opens again at the next start, where it was: its placement is kept
        // whether the quit closed it or not.
        const juce::String prefs = dataFolder().getChildFile ("Z74Edit.prefs").loadFileAsString();
        EXPECT_TRUE (prefs.contains ("-guiprefs/windows/meter ON \"")) << prefs;
        EXPECT_FALSE (prefs.contains ("-guiprefs/windows/meter ON \"\"")) << "no placement kept";
    }
}

TEST_F (EditorTest, SecondStartRestoresTheWindowPlacement)
{
    start();
    window().setBounds (137, 91, 1180, 760);
    settle();
    const juce::String placed = window().getWindowStateAsString();
    window().closeButtonPressed();
    stop();

    start();
    EXPECT_EQ (window().getWindowStateAsString(), placed);
    EXPECT_EQ (std::string (consoleRoot->guiPrefs->windowStates[0]->state->getString()), placed.toStdString());
}

TEST_F (EditorTest, DamagedPreferencesAndKeyMapFilesStillStart)
{
    ASSERT_TRUE (dataFolder().createDirectory());
    juce::MemoryBlock junk;
    for (int i = 0; i < 4096; ++i)
        junk.append ("\x01\xff\"#/\n", 6);
    ASSERT_TRUE (dataFolder().getChildFile ("Z74Edit.prefs").replaceWithData (junk.getData(), junk.getSize()));
    ASSERT_TRUE (dataFolder().getChildFile ("Z74Edit.keys").replaceWithText ("<KEYMAPPINGS basedOnDefaults=\"1\"><MAPP"));

    start();
    EXPECT_TRUE (window().isVisible());
    EXPECT_EQ (window().getKeyMap(), nullptr); // not XML: ignored, the default keys stay
    const auto quitKeys = getCommandManager().getKeyMappings()->getKeyPressesAssignedToCommand (juce::StandardApplicationCommandIDs::quit);
    ASSERT_EQ (quitKeys.size(), 1);
    EXPECT_EQ (quitKeys[0], juce::KeyPress ('q', juce::ModifierKeys::commandModifier, 0));
    // Both are kept aside, out of the way of the exit saves.
    EXPECT_EQ (dataFolder().getChildFile ("Z74Edit.prefs.bad").getSize(), static_cast<juce::int64> (junk.getSize()));
    EXPECT_EQ (dataFolder().getChildFile ("Z74Edit.keys.bad").loadFileAsString().toStdString(), "<KEYMAPPINGS basedOnDefaults=\"1\"><MAPP");

    // A changed key is written at quit and in force at the next start.
    getCommandManager().getKeyMappings()->addKeyPress (juce::StandardApplicationCommandIDs::quit,
                                                         juce::KeyPress ('w', juce::ModifierKeys::commandModifier, 0));
    window().closeButtonPressed();
    stop();
    auto keys = juce::XmlDocument::parse (dataFolder().getChildFile ("Z74Edit.keys"));
    ASSERT_NE (keys, nullptr);
    EXPECT_EQ (keys->getNumChildElements(), 1);

    start();
    EXPECT_TRUE (getCommandManager().getKeyMappings()->containsMapping (juce::StandardApplicationCommandIDs::quit,
                                                                         juce::KeyPress ('w', juce::ModifierKeys::commandModifier, 0)));
}

// Key map files that took the editor down: one nested 300,000 elements deep (the XML reader's
// recursion at start, the element's deletion at quit) and one of 20,000 mappings, over 1 MB (each
// restored after a look through all those before it). Each is kept aside (the second beside the
// first), the editor starts on the default keys, and Ctrl+Q quits it.
TEST_F (EditorTest, AHostileKeyMapFileIsKeptAsideAndCtrlQStillQuits)
{
    std::string nested = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KEYMAPPINGS basedOnDefaults=\"1\">";
    for (int i = 0; i < 300000; ++i)
        nested += "<a>";
    for (int i = 0; i < 300000; ++i)
        nested += "</a>";
    nested += "</KEYMAPPINGS>\n";
    std::string huge = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KEYMAPPINGS basedOnDefaults=\"1\">\n";
    for (int i = 0; i < 20000; ++i)
        huge += juce::String::formatted ("  <MAPPING commandId=\"1001\" key=\"ctrl + #%x\"/>\n", 0x10000 + i).toStdString();
    huge += "</KEYMAPPINGS>\n";
    ASSERT_GT (huge.size(), 1000000u);

    const juce::KeyPress ctrlQ ('q', juce::ModifierKeys::commandModifier, 0);
    ASSERT_TRUE (dataFolder().createDirectory());
    for (const std::string* hostile : { &nested, &huge })
    {
        SCOPED_TRACE (hostile == &nested ? "nested" : "huge");
        ASSERT_TRUE (dataFolder().getChildFile ("Z74Edit.keys").replaceWithData (hostile->data(), hostile->size()));

        start();
        EXPECT_EQ (window().getKeyMap(), nullptr);
        juce::KeyPressMappingSet& keys = *getCommandManager().getKeyMappings();
        EXPECT_EQ (keys.getKeyPressesAssignedToCommand (juce::StandardApplicationCommandIDs::quit), juce::Array<juce::KeyPress> { ctrlQ });
        EXPECT_FALSE (dataFolder().getChildFile ("Z74Edit.keys").exists());
        EXPECT_TRUE (keys.keyPressed (ctrlQ, &window()));
        EXPECT_EQ (app->quitRequests, 1);
        stop();

        // Ctrl+Q writes no key map: the hostile file stays aside, and none takes its place.
        EXPECT_FALSE (dataFolder().getChildFile ("Z74Edit.keys").exists());
    }
    juce::MemoryBlock first, second;
    ASSERT_TRUE (dataFolder().getChildFile ("Z74Edit.keys.bad").loadFileAsData (first));
    EXPECT_TRUE (first.matches (nested.data(), nested.size()));
    ASSERT_TRUE (dataFolder().getChildFile ("Z74Edit.keys.bad.2").loadFileAsData (second));
    EXPECT_TRUE (second.matches (huge.data(), huge.size()));
}

// The three start files as a pipe that nobody writes, a link to an endless device and a sparse
// file far over the size limit: the editor comes up on its defaults with its window showing, each
// file is kept aside unread, and Ctrl+Q quits it and saves sound files in their place.
TEST_F (EditorTest, OddStartFilesAreKeptAsideAndCtrlQStillQuits)
{
    const juce::KeyPress ctrlQ ('q', juce::ModifierKeys::commandModifier, 0);
    for (oddfiles::Kind kind : oddfiles::kAll)
    {
        SCOPED_TRACE (oddfiles::name (kind));
        dataFolder().deleteRecursively();
        for (const char* name : { "Z74Edit.init", "Z74Edit.prefs", "Z74Edit.keys" })
            ASSERT_TRUE (oddfiles::make (dataFolder().getChildFile (name), kind)) << name;

        start();
        EXPECT_TRUE (window().isVisible());
        EXPECT_EQ (window().getKeyMap(), nullptr);
        EXPECT_EQ (consoleRoot->guiPrefs->banks[5]->count->getValue(), 80); // the default banks
        EXPECT_TRUE (getCommandManager().getKeyMappings()->keyPressed (ctrlQ, &window()));
        EXPECT_EQ (app->quitRequests, 1);
        stop();

        for (const char* name : { "Z74Edit.init", "Z74Edit.prefs", "Z74Edit.keys" })
            EXPECT_TRUE (oddfiles::is (dataFolder().getChildFile (juce::String (name) + ".bad"), kind)) << name;
        EXPECT_GT (dataFolder().getChildFile ("Z74Edit.init").getSize(), 20000);
        EXPECT_TRUE (dataFolder().getChildFile ("Z74Edit.prefs").loadFileAsString().startsWith ("-guiprefs "));
        EXPECT_FALSE (dataFolder().getChildFile ("Z74Edit.keys").exists()); // Ctrl+Q writes no key map
    }
}

// Posts from another thread keep arriving while the editor goes down: the queue leaves the
// setters' way before it is deleted, and no link object outlives the window.
TEST_F (EditorTest, TearDownWhilePostingTouchesNothingDeleted)
{
    start();
    // The window's first painting is done before the records start to come.
    if (auto* peer = window().getPeer())
        peer->performAnyPendingRepaintsNow();
    Cparam* leaf = consoleRoot->stat->selidx;
    // The records the windows took in. Until the close, no more than 50 are on their way: the
    // message loop takes every waiting message before it returns, so a starved editor that cannot
    // keep up with the poster would never return to this test.
    std::atomic<int> delivered { 0 };
    auto registration = recordReceivers().add (RecordReceivers::userSection2 + 1, [&] (const Cmessage& r) {
        if (r.pointer == leaf)
            ++delivered;
    });
    std::atomic<bool> running { true }, closing { false };
    std::thread poster ([&] {
        int step = 0;
        // Paced at a thousand records a second at most (far above what a console sends).
        while (running.load())
        {
            if (closing.load() || step - delivered.load() < 50)
                leaf->setValue (step++ % 72);
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }
    });
    // The records flow through the queue to the windows when the window closes.
    ASSERT_TRUE (runUntil ([&] { return delivered.load() >= 100; }));
    closing.store (true);
    window().closeButtonPressed();
    stop();
    running.store (false);
    poster.join();

    EXPECT_EQ (getChangeSink(), nullptr);
    EXPECT_EQ (oscCom.load(), nullptr);
    EXPECT_EQ (oscSub.load(), nullptr);
    EXPECT_EQ (deviceList.load(), nullptr);
    EXPECT_FALSE (commandManagerExists());
}

// A background load still running at the quit is applied to its last line before the console
// state is saved.
TEST_F (EditorTest, QuitDuringABackgroundLoadSavesTheWholeLoad)
{
    start();
    std::string text;
    for (int round = 0; round < 400; ++round)
        for (int ch = 1; ch <= 32; ++ch)
            text += juce::String::formatted ("/ch/%02d/config/name \"R%d\"\n", ch, round).toStdString();
    ASSERT_TRUE (startTextLoad (*consoleRoot, text));
    window().closeButtonPressed();
    stop();

    const juce::String saved = dataFolder().getChildFile ("Z74Edit.init").loadFileAsString();
    EXPECT_TRUE (saved.contains ("ch/32/config \"R399\"")) << saved.substring (0, 400);
}
} // namespace apptest
