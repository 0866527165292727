#pragma once
// The show pages driven in-process: both trees, the copy-paste buffers, a temporary data folder
// behind the file store and the show store, scripted dialogs, and the change records of every
// setter handed to the pages (as the Show Control window does) until none is left. A console
// rig adds the link objects aimed at a console simulator on a loopback address, marked as
// connected, with the file store's way to the console installed as the editor installs it.

#include "link/consolelink.h"
#include "link/discovery.h"
#include "tests/link/session_support.h"
#include "tests/model/data_folder.h"
#include "tests/model/odd_files.h"
#include "tests/model/scripted_dialogs.h"
#include "tests/widgets/widget_fixture.h"
#include "tools/consolesim/consolesim.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/files/showfile.h"
#include "model/show/showops.h"
#include "model/show/undo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace showtest
{
// Files that are no scene or snippet, made from a whole one's text: random bytes, two lines of
// plain text, the file cut inside its header line, and its header line without its line end.
struct DamagedFile
{
    const char* what;
    std::string text;
    // Where set, a file of this kind instead, which gives no text (an unreadable one holds the
    // text).
    std::optional<oddfiles::Kind> kind {};
};

inline std::vector<DamagedFile> damagedFiles (const std::string& whole)
{
    std::string noise (5000, ' ');
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char> ((i * 37 + 11) & 0xff);
    std::string unended = whole;
    EXPECT_EQ (unended.at (kFileHeaderSize - 1), '\n') << "the header line ends where it should";
    unended.erase (kFileHeaderSize - 1, 1);
    return { { "random bytes", noise },
             { "two lines of plain text", "Shopping list\nmilk, bread\n" },
             { "cut inside its header line", whole.substr (0, 40) },
             { "a header line without its line end", unended } };
}

// Those and the files that give no text at all (oddfiles::kTextless), whose reads a
// WithoutReadOverride keeps failing for root too.
inline std::vector<DamagedFile> damagedOrTextlessFiles (const std::string& whole)
{
    std::vector<DamagedFile> files = damagedFiles (whole);
    for (oddfiles::Kind kind : oddfiles::kTextless)
        files.push_back ({ oddfiles::name (kind), whole, kind });
    return files;
}

// Puts the damaged file in place of the file; true when it is there.
inline bool put (const juce::File& file, const DamagedFile& damaged)
{
    if (damaged.kind)
        return oddfiles::make (file, *damaged.kind, damaged.text);
    return file.getParentDirectory().createDirectory() && file.replaceWithData (damaged.text.data(), damaged.text.size());
}

// Whether the file is still the damaged file put there.
inline bool isStill (const juce::File& file, const DamagedFile& damaged)
{
    if (damaged.kind)
        return oddfiles::is (file, *damaged.kind);
    juce::MemoryBlock bytes;
    return file.loadFileAsData (bytes) && std::string (static_cast<const char*> (bytes.getData()), bytes.getSize()) == damaged.text;
}

// Dialogs whose multi-file and folder choosers answer from the same path script.
class PageDialogs : public ScriptedDialogs
{
public:
    std::vector<std::string> chooseFilesToOpen (const std::string& title, const std::string& folder, const std::string& patterns) override
    {
        std::string one = chooseFileToOpen (title, folder, patterns);
        return one.empty() ? std::vector<std::string> {} : std::vector<std::string> { one };
    }
    std::string chooseFolder (const std::string& title, const std::string& folder) override { return chooseFileToOpen (title, folder, {}); }
};

inline juce::File galleryFolder()
{
    const juce::File exe = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    juce::File folder = exe.getParentDirectory().getParentDirectory().getChildFile ("gallery").getChildFile ("show");
    folder.createDirectory();
    return folder;
}

inline void savePicture (juce::Component& page, const juce::String& name)
{
    const juce::Image image = widgettest::paintImage (page);
    const juce::File file = galleryFolder().getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());
    juce::PNGImageFormat png;
    ASSERT_TRUE (png.writeImageToStream (image, out));
}

class ShowRig : public ::testing::Test
{
protected:
    ShowRig()
    {
        installShowFileStore();
        root = buildConsoleTree();
        local = buildLocalTree();
        buildClipboards();
        savedScene.copyValuesFrom (*sceneClipboard);
        savedSnippet.copyValuesFrom (*snippetClipboard);
        savedCue.copyValuesFrom (*cueClipboard);
        // Questions only where a test asks for them.
        root->prefs->confirm_general->setValue (0);
        root->prefs->confirm_overwrite->setValue (0);
        root->prefs->confirm_sceneload->setValue (0);
        capture.take();
    }

    ~ShowRig() override
    {
        receivers.clear();
        capture.take();
        sceneClipboard->copyValuesFrom (savedScene);
        snippetClipboard->copyValuesFrom (savedSnippet);
        cueClipboard->copyValuesFrom (savedCue);
        capture.take();
        resetUndoSnapshot();
        setConsoleLinkSeam ({});
        local.reset();
        root.reset();
        setShowFileStore ({});
    }

    // Hands a page every record from now on (it must outlive the rig's deliveries).
    template <typename Page>
    Page& receive (Page& page)
    {
        receivers.push_back ([&page] (const Cmessage& record) { page.handleMessage (record); });
        return page;
    }

    // Hands the waiting change records to the pages until none is left, as the change queue
    // does; background loads run as the queue thread would run them.
    void deliver()
    {
        for (int round = 0; round < 200; ++round)
        {
            const std::vector<Cmessage> records = capture.take();
            if (records.empty())
                return;
            for (const Cmessage& record : records)
            {
                if (record.kind == 'X')
                    runLoadJobStep (record.pointer);
                else if (record.kind == 'N' || record.kind == 'I')
                {
                    // A value the console reported reaches the windows as 'N', like any change.
                    Cmessage shown = record;
                    shown.kind = 'N';
                    for (auto& handler : receivers)
                        handler (shown);
                }
            }
        }
        FAIL() << "the pages keep posting records";
    }

    // A mouse event over the table for the table's click handlers.
    static juce::MouseEvent click (juce::Component& c, juce::ModifierKeys mods = {})
    {
        return widgettest::mouseEvent (c, { 20.0f, 30.0f }, mods, { 20.0f, 30.0f });
    }
    static juce::ModifierKeys rightButton() { return juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier); }
    static juce::ModifierKeys ctrl() { return juce::ModifierKeys (juce::ModifierKeys::ctrlModifier); }

    // Clicks a key as the mouse does (the listeners run at once) and delivers what it changed.
    void press (juce::Button& key)
    {
        key.triggerClick();
        ASSERT_TRUE (widgettest::runPosted());
        deliver();
    }

    Cparam& leaf (const char* path) { return *findParam (*root, path); }
    Cscenenode& scenes() { return *local->scenes; }
    Cshowfile& pcShow() { return *root->localShow->showfile; }
    Cshowfile& consoleShow() { return *root->consoleShow->showfile; }
    Cprefs& prefs() { return *root->prefs; }

    // The titles of the boxes shown since the last call.
    std::vector<std::string> boxTitles() { return dialogs.takeBoxTitles(); }

    // A scene file of the PC show with its entry, as if saved earlier.
    void givePcScene (int i, const std::string& name, const std::string& body = "/ch/01/mix/fader -10\n")
    {
        Csceneentry& s = *pcShow().scenes[static_cast<size_t> (i)];
        s.name->setText (name.c_str());
        s.hasdata->setValue (1);
        fileStore().store().assign (128, ' ');
        fileStore().store() += body;
        ASSERT_TRUE (fileStore().saveSceneFile (i));
        deliver();
    }

    TemporaryDataFolder data;
    RecordCapture capture;
    PageDialogs dialogs;
    std::unique_ptr<Croot> root;
    std::unique_ptr<Clocal> local;
    Csceneentry savedScene { 0, "", "" };
    Cbitentry savedSnippet { 0, "" };
    Ccueentry savedCue { 0, "" };
    std::vector<std::function<void (const Cmessage&)>> receivers;
};

// The rig with a console simulator that the link talks to, connected.
class ConsoleRig : public ShowRig
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (sim.startOnFreeLoopbackAddress());
        link = std::make_unique<ConsoleLink> (nullptr);
        setConsoleAddress (sim.getAddress());
        ASSERT_TRUE (link->com.getUdpConnection()->hasSocket());
        setConsoleLinkSeam ({ &consoleLinkConnected, nullptr, [] (Cparam& leaf) { return consoleLinkSendNode (leaf); } });
        link->com.setConnected (true);
    }

    void TearDown() override
    {
        setConsoleLinkSeam ({});
        link.reset();
        sim.stop();
        widgettest::runPosted();
        capture.take();
    }

    // What the simulator received since the last call, in order, without the flush markers.
    // Every datagram sent before this call is in it: the link's datagrams arrive in order.
    std::vector<consolesim::Received> received()
    {
        const std::string marker = "/flush" + std::to_string (++flushes);
        EXPECT_TRUE (link->com.sendAddressOnly (marker.c_str()));
        EXPECT_TRUE (sim.waitForReceived (marker, 1, 3000));
        return linktest::takeReceivedWithoutFlushes (sim);
    }

    // A received message as its address, type tags and arguments: "/load ,siii scene 7 0 0".
    static std::string describe (const consolesim::Received& r)
    {
        std::string text = r.address + " ," + r.typeTags;
        for (const linktest::Arg& a : linktest::argumentsOf (r.bytes))
            text += " " + (a.tag == 's' ? a.s : a.tag == 'i' ? std::to_string (a.i) : std::to_string (a.f));
        return text;
    }

    std::vector<std::string> describeReceived()
    {
        std::vector<std::string> out;
        for (const auto& r : received())
            out.push_back (describe (r));
        return out;
    }

    void disconnect() { link->com.setConnected (false); }

    consolesim::ConsoleSim sim;
    std::unique_ptr<ConsoleLink> link;
    int flushes = 0;
};
} // namespace showtest
