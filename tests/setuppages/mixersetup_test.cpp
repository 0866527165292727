// The "Mixer" setup page against the console simulator: what each control sends, reports that
// are shown and not sent back, the console's clock, the initialise chooser's questions and
// actions, the date line, and a gallery picture.

#include "model/console/caction.h"
#include "model/console/cconfig.h"
#include "model/console/cprefs.h"
#include "model/console/cshow.h"
#include "model/files/filestore.h"
#include "model/files/showfile.h"
#include "model/queue/cmessagequeue.h"
#include "model/show/undo.h"
#include "setup/pages/mixersetup.h"
#include "tests/model/data_folder.h"
#include "tests/setuppages/setup_page_test.h"

namespace
{
using Strings = std::vector<std::string>;

using setuppagetest::runUntil;

class MixerSetupPage : public setuppagetest::SetupPageTest<MixerSetup, pagerig::SimRig>
{
protected:
    void SetUp() override
    {
        SimRig::SetUp();
        makePage();
        page->setClock ([] { return juce::Time (2025, 1, 3, 9, 5, 7, 0, true); }); // 3 February 2025
        // The console's replies to a walk arrive as datagram records, which this test only frees.
        records.handler = [this] (const Cmessage& r) {
            if (r.kind == 'O')
                freeDatagramCopy (r.pointer);
            else if (page != nullptr)
                page->handleMessage (r);
        };
        takeReceived();
    }

    void TearDown() override
    {
        records.pump();
        SetupPageTest::TearDown();
        resetUndoSnapshot();
    }

    // Chooses an item of the initialise chooser; true once it shows "Initialize..." again.
    bool chooseInitialise (int item)
    {
        page->getInitialiseChooser().setSelectedId (item, juce::sendNotificationSync);
        records.pump();
        return runUntil ([this] { return page->getInitialiseChooser().getSelectedId() == 0; });
    }

    Cprefs& prefs() { return *root->prefs; }
};

TEST_F (MixerSetupPage, GroupsSendTheirCommands)
{
    click (*page->getSampleRateGroup().getButton (1)); // "44.1 kHz"
    EXPECT_EQ (prefs().clockrate->getValue(), 1);
    EXPECT_EQ (takeReceived(), (Strings { "/-action/setsrate ,i 2" }));

    click (*page->getClockSourceGroup().getButton (1)); // "AES50 A"
    click (*page->getShowControlGroup().getButton (2)); // "Snippets"
    click (*page->getPanningGroup().getButton (1));     // sent by the change queue, not the page
    EXPECT_EQ (takeReceived(), (Strings { "/-prefs/clocksource ,i 1", "/-prefs/show_control ,i 2" }));
    EXPECT_EQ (root->config->monoMode->getValue(), 1);
}

// The user's clicks on the six console preferences are sent once; a report of one is shown and
// not sent back, so that it cannot undo a click under way. The editor's own switches are never
// sent.
TEST_F (MixerSetupPage, OnlyTheUsersChangesAreSent)
{
    click (page->getBox (MixerSetup::hardMutes));
    EXPECT_EQ (prefs().hardmute->getValue(), 1);
    EXPECT_EQ (takeReceived(), (Strings { "/-prefs/hardmute ,i 1" }));

    for (Cparam* reported : { prefs().hardmute, prefs().dcamute, prefs().clockmode, prefs().invertmutes })
        set (reported, 1 - reported->getValue());
    EXPECT_FALSE (page->getBox (MixerSetup::hardMutes).getToggleState());
    EXPECT_TRUE (page->getBox (MixerSetup::dcaMutes).getToggleState());
    set (root->config->linkEq, 1);
    EXPECT_TRUE (page->getBox (MixerSetup::linkEq).getToggleState());
    set (prefs().clocksource, 2);
    EXPECT_TRUE (page->getClockSourceGroup().getButton (2)->getToggleState());

    for (MixerSetup::Box b : { MixerSetup::confirmGeneral, MixerSetup::selectFollowsBank, MixerSetup::autoSelect })
        click (page->getBox (b));
    EXPECT_EQ (prefs().autosel->getValue(), 1);
    EXPECT_TRUE (takeReceived().empty());
}

// The console's preference reports carry what it holds: a show control mode the user chose
// stays chosen once the console has reported back.
TEST_F (MixerSetupPage, AChosenShowControlModeOutlastsTheConsolesReports)
{
    UdpConnection& udp = *link->com.getUdpConnection();
    link->sub.subscribeHiddenPrefs();
    takeReceived();
    const struct
    {
        int item;
        const char* sent;
    } modes[] = { { 2, "/-prefs/show_control ,i 2" }, { 1, "/-prefs/show_control ,i 1" } }; // "Snippets", "Scenes"
    for (const auto& m : modes)
    {
        click (*page->getShowControlGroup().getButton (m.item));
        EXPECT_EQ (takeReceived(), (Strings { m.sent }));
        // A report made after the console took the change (its reports are all it sends here),
        // read and decoded by the editor after those before it.
        const size_t before = sim.sentCount();
        ASSERT_TRUE (runUntil ([&] { return sim.sentCount() > before; }));
        ASSERT_TRUE (linktest::readAllSent (udp, { &sim }));
        records.pump();
        EXPECT_EQ (prefs().show_control->getValue(), m.item) << m.sent;
        EXPECT_TRUE (page->getShowControlGroup().getButton (m.item)->getToggleState()) << m.sent;
    }
}

TEST_F (MixerSetupPage, SyncMixerSendsThePcClock)
{
    link->com.setConnected (false);
    click (page->getSyncButton());
    link->com.setConnected (true);
    EXPECT_TRUE (takeReceived().empty());
    EXPECT_FALSE (page->getSyncButton().getToggleState());

    click (page->getSyncButton());
    EXPECT_EQ (takeReceived(), (Strings { "/-action/setclock ,s 20250203090507" }));
    EXPECT_TRUE (page->getSyncButton().getToggleState());
}

TEST_F (MixerSetupPage, DateLineFollowsTheClockMode)
{
    EXPECT_EQ (page->dateLine(), "3 Feb 2025 9:05:07");
    set (prefs().clockmode, 1);
    EXPECT_EQ (page->dateLine(), "3 Feb 2025 9:05:07am");
}

// Each item asks first; "Cancel" changes nothing; the chooser shows "Initialize..." again.
TEST_F (MixerSetupPage, InitialiseAsksFirst)
{
    TemporaryDataFolder data;
    const struct
    {
        int item;
        const char* title;
        const char* message;
    } questions[] = {
        { MixerSetup::initMixer, "Do you really want to initialize ALL settings?", "(UNDO will restore current settings)" },
        { MixerSetup::initShowData, "Do you really want to initialize ALL show data?", "(Cues, scenes and snippets will be deleted)" },
        { MixerSetup::initLibraries, "Do you want to restore all factory presets?", "(this will completely overwrite your library)" },
    };
    bool restored = false;
    page->onLibrariesRestored = [&restored] { restored = true; };
    set (root->localShow->current, 4);
    for (const auto& q : questions)
    {
        SCOPED_TRACE (q.title);
        dialogs.answer (1);
        ASSERT_TRUE (chooseInitialise (q.item));
        const auto shown = dialogs.takeShown();
        ASSERT_EQ (shown.size(), 1u);
        EXPECT_EQ (shown[0].title, q.title);
        EXPECT_EQ (shown[0].message, q.message);
        EXPECT_EQ (shown[0].buttons, (Strings { "Ok", "Cancel" }));
        EXPECT_EQ (page->getInitialiseChooser().getText(), "");
    }
    EXPECT_FALSE (hasUndoSnapshot());
    EXPECT_FALSE (restored);
    EXPECT_EQ (root->localShow->current->getValue(), 4);
    EXPECT_TRUE (takeReceived().empty());

    // "Show Data": both shows' positions go; nothing is sent.
    set (root->consoleShow->current, 2);
    dialogs.answer (0);
    ASSERT_TRUE (chooseInitialise (MixerSetup::initShowData));
    EXPECT_EQ (root->localShow->current->getValue(), -1);
    EXPECT_EQ (root->consoleShow->current->getValue(), -1);
    // "Libraries": the factory presets, then the library pages read them again.
    dialogs.answer (0);
    ASSERT_TRUE (chooseInitialise (MixerSetup::initLibraries));
    EXPECT_TRUE (restored);
    EXPECT_TRUE (data.file ("Z74-Edit/Qlib/libchan.001").existsAsFile());
    EXPECT_TRUE (takeReceived().empty());
}

// Offline, "Mixer" resets the editor's copy from the factory state; connected it commands the
// console and, once the console has initialised, fetches its state even while the user
// synchronises from the editor to the console.
TEST_F (MixerSetupPage, InitialiseMixer)
{
    Cparam* name = findParam (*root, "config/chlink/1-2");
    ASSERT_NE (name, nullptr);
    link->com.setConnected (false);
    set (name, 1);
    dialogs.answer (0);
    ASSERT_TRUE (chooseInitialise (MixerSetup::initMixer));
    EXPECT_TRUE (hasUndoSnapshot());
    EXPECT_EQ (name->getValue(), 0);
    EXPECT_FALSE (page->isWaitingForConsole());
    link->com.setConnected (true);
    EXPECT_TRUE (takeReceived().empty());

    local->setup->network->status->setValue (2);
    local->setup->network->syncDir->setValue (1); // PC -> Mixer
    dialogs.answer (0);
    ASSERT_TRUE (chooseInitialise (MixerSetup::initMixer));
    EXPECT_TRUE (page->isWaitingForConsole());
    ASSERT_TRUE (runUntil ([this] { return ! page->isWaitingForConsole(); }));
    const Strings sent = takeReceived();
    ASSERT_GT (sent.size(), 100u);
    EXPECT_EQ (sent[0], "/-action/initall ,i 1");
    // The walk asked for the console's nodes and set none of them.
    EXPECT_EQ (sent[1].rfind ("/node ,s ", 0), 0u) << sent[1];
    for (const std::string& s : sent)
        EXPECT_NE (s.rfind ("/-action/undopt", 0), 0u) << s;
    EXPECT_EQ (local->setup->network->syncDir->getValue(), 1);
}

TEST_F (MixerSetupPage, Gallery)
{
    set (prefs().hardmute, 1);
    set (root->config->linkFdrmute, 1);
    pagerig::saveGalleryPicture (*page, "setuppages", "mixer");
}
} // namespace
