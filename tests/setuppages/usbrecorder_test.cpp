// The USB recorder and its page against the console simulator: the recording guard, the
// transport requests of the page and of other callers, the play action on a selected file, the
// file list, the times and the file name, the meters and reels, and screenshots in
// <build>/gallery/setup.

#include "tests/pages/page_rig.h"

#include "setup/pages/recordcontrol.h"
#include "setup/recorder/usbrecorder.h"
#include "widgets/controls/xmeter.h"

#include <set>

namespace
{
using Strings = std::vector<std::string>;
using namespace tape;

class UsbRecorder : public pagerig::SimRig
{
protected:
    void SetUp() override
    {
        SimRig::SetUp();
        records.pump();
        takeReceived();
    }

    void TearDown() override
    {
        page.reset();
        SimRig::TearDown();
    }

    RecordControl& makePage()
    {
        page = std::make_unique<RecordControl>();
        page->setSize (880, 474);
        records.feed (page);
        records.pump();
        return *page;
    }

    // The console's report of its state.
    void report (Cparam* target, int step)
    {
        target->setIntFromConsole (step);
        records.pump();
    }

    // A stick with these entries in its folder.
    void fillFolder (const std::vector<std::string>& names)
    {
        Crecorderhelper& usb = *local->rec->usb;
        for (size_t i = 0; i < names.size(); ++i)
            usb.entries[i]->name->setText (names[i].c_str());
        report (root->stat->usbmounted, 1);
        report (usb.maxpos, static_cast<int> (names.size()));
    }

    Cparam* state() { return root->stat->tape->state; }
    std::unique_ptr<RecordControl> page;
};

TEST_F (UsbRecorder, RecordingGuard)
{
    struct Case
    {
        int a, b;
        bool passes;
    };
    const Case cases[] = {
        { rec, play, false },       { rec, fastRewind, false }, { rec, fastForward, false }, { rec, recPause, true },
        { rec, stop, true },        { recPause, rec, true },    { recPause, play, false },   { recPause, stop, true },
        { play, rec, true },        { stop, fastForward, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ (requestPasses (c.a, c.b), c.passes) << c.a << " -> " << c.b;
}

TEST_F (UsbRecorder, TransportFromOtherCallers)
{
    struct Case
    {
        int state, code;
        Strings sent;
    };
    const Case cases[] = {
        { stop, 2, { "/-action/playtrack ,i -1" } }, // previous track, no state
        { stop, 3, { "/-action/playtrack ,i 1" } },
        { play, 2, { "/-stat/tape/state ,i 6" } },
        { playPause, 3, { "/-stat/tape/state ,i 5" } },
        { rec, 2, { "/-action/playtrack ,i -1" } },  // whenever it neither plays nor pauses
        { recPause, 3, { "/-action/playtrack ,i 1" } },
        { fastForward, 2, { "/-action/playtrack ,i -1" } },
        { play, 4, {} },                             // record while playing: nothing
        { stop, 4, { "/-stat/tape/state ,i 4" } },
        { rec, 4, { "/-stat/tape/state ,i 3" } },
        { recPause, 4, { "/-stat/tape/state ,i 4" } },
        { rec, 1, {} },                              // play while recording is dropped
        { play, 1, { "/-stat/tape/state ,i 1" } },
        { stop, 0, {} },                             // already stopped
        { play, 9, {} },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE ("state " + std::to_string (c.state) + " code " + std::to_string (c.code));
        report (state(), c.state);
        takeReceived();
        tapeTransport (c.code);
        EXPECT_EQ (takeReceived(), c.sent);
        // The tape state is never stored: the console's report does.
        EXPECT_EQ (state()->getValue(), c.state);
    }
    // The track steps go out even when the leaf already held them.
    tapeNextTrack();
    tapeNextTrack();
    EXPECT_EQ (takeReceived(), (Strings { "/-action/playtrack ,i 1", "/-action/playtrack ,i 1" }));

    // Offline nothing is sent.
    link->com.setConnected (false);
    report (state(), stop);
    tapeTransport (1);
    link->com.setConnected (true);
    EXPECT_TRUE (takeReceived().empty());
}

TEST_F (UsbRecorder, PlayActionSelectsAFileFirst)
{
    RecordControl& p = makePage();
    fillFolder ({ "[Live]", "Intro.wav", "Song.wav" });
    takeReceived();

    p.getTable().selectRow (1);
    p.playAction();
    EXPECT_EQ (takeReceived(), (Strings { "/-action/recselect ,i 2" }));
    EXPECT_EQ (p.getPlayingRow(), 1);
    p.playAction();
    EXPECT_EQ (takeReceived(), (Strings { "/-stat/tape/state ,i 2" }));
    // The compact buttons show the request at once.
    EXPECT_TRUE (p.getCompactTransport (1).getToggleState());

    // A folder row never takes the file branch.
    report (state(), stop);
    p.getTable().selectRow (0);
    p.playAction();
    EXPECT_EQ (takeReceived(), (Strings { "/-stat/tape/state ,i 2" }));

    // A single click on a folder opens it; on a file it only selects. A double click selects the file.
    p.cellClicked (0, 2, widgettest::mouseEvent (p.getTable(), { 5.0f, 5.0f }));
    p.cellClicked (2, 2, widgettest::mouseEvent (p.getTable(), { 5.0f, 5.0f }));
    EXPECT_EQ (takeReceived(), (Strings { "/-action/recselect ,i 1" }));
    EXPECT_EQ (p.getTable().getSelectedRow(), 2);
    p.cellDoubleClicked (2, 2, widgettest::mouseEvent (p.getTable(), { 5.0f, 5.0f }));
    EXPECT_EQ (takeReceived(), (Strings { "/-action/recselect ,i 3" }));
    EXPECT_EQ (p.getPlayingRow(), 2);
    // While recording, clicks only select.
    report (state(), rec);
    p.cellDoubleClicked (0, 2, widgettest::mouseEvent (p.getTable(), { 5.0f, 5.0f }));
    EXPECT_TRUE (takeReceived().empty());
    EXPECT_EQ (p.getTable().getSelectedRow(), 0);
}

// Through the presses the list hears (a double click: its two presses, then the double click):
// a click opens a folder and only selects a file; a double click selects a file once; on a
// folder its first press opens it and the double click selects the row again.
TEST_F (UsbRecorder, ClicksAndDoubleClicksOnTheList)
{
    RecordControl& p = makePage();
    fillFolder ({ "[Live]", "Intro.wav", "Song.wav" });
    takeReceived();
    const struct
    {
        const char* what;
        int row, clicks;
        Strings sent;
        int playingRow;
    } cases[] = {
        { "a click on a folder", 0, 1, { "/-action/recselect ,i 1" }, kNoRow },
        { "a click on a file", 1, 1, {}, kNoRow },
        { "a double click on a file", 2, 2, { "/-action/recselect ,i 3" }, 2 },
        { "a double click on a folder", 0, 2, { "/-action/recselect ,i 1", "/-action/recselect ,i 1" }, kNoRow },
    };
    for (const auto& c : cases)
    {
        widgettest::clickCell (p.getTable(), c.row, 2, c.clicks);
        EXPECT_EQ (takeReceived(), c.sent) << c.what;
        EXPECT_EQ (p.getTable().getSelectedRow(), c.row) << c.what;
        EXPECT_EQ (p.getPlayingRow(), c.playingRow) << c.what;
    }
}

TEST_F (UsbRecorder, TransportBarAndCompactButtons)
{
    RecordControl& p = makePage();
    report (state(), play);
    takeReceived();
    // Lamp 2 (pause) of the bar: play pauses, shown on the lamps at once.
    p.transportBarClicked (RecordControl::kTransportBarX + 2 * RecordControl::kLampWidth + 5);
    EXPECT_EQ (takeReceived(), (Strings { "/-stat/tape/state ,i 1" }));
    EXPECT_TRUE (p.getLamp (2).getToggleState());
    EXPECT_TRUE (p.getLamp (1).getToggleState());

    // While recording, the record button pauses the recording; play is dropped and re-shows REC.
    report (state(), rec);
    takeReceived();
    p.buttonClicked (&p.getCompactTransport (4));
    EXPECT_EQ (takeReceived(), (Strings { "/-stat/tape/state ,i 3" }));
    p.buttonClicked (&p.getCompactTransport (2));
    EXPECT_TRUE (takeReceived().empty());
    EXPECT_TRUE (p.getCompactTransport (4).getToggleState());
    EXPECT_FALSE (p.getCompactTransport (2).getToggleState());
    // Stop passes.
    p.buttonClicked (&p.getStopButton());
    EXPECT_EQ (takeReceived(), (Strings { "/-stat/tape/state ,i 0" }));

    // The console's report updates every set.
    report (state(), playPause);
    for (int i = 0; i < RecordControl::kLamps; ++i)
        EXPECT_EQ (p.getLamp (i).getToggleState(), i == 1 || i == 2) << i;
    EXPECT_TRUE (p.getPlayButton().getToggleState());
}

TEST_F (UsbRecorder, TimesNamesAndTheMarkedRow)
{
    EXPECT_EQ (remainingText (-1), "  DR:0");
    EXPECT_EQ (remainingText (-1000), "  DR:999");
    EXPECT_EQ (remainingText (-5000), "  DR:999");
    EXPECT_EQ (remainingText (36000), "**:**:**");
    EXPECT_EQ (remainingText (3599), "  59:59");
    EXPECT_EQ (elapsedText (3661), " 1:01:01");
    EXPECT_EQ (elapsedText (61), "  01:01");
    EXPECT_EQ (fileNameOf ("Folder/Song.wav", true), "Song");
    EXPECT_EQ (fileNameOf ("Take.mp3", true), "Take");
    EXPECT_EQ (fileNameOf ("a.b", true), "a.b");
    EXPECT_EQ (fileNameOf ("Folder/Song.wav", false), "");

    RecordControl& p = makePage();
    // 101 entries: no row is marked as playing until the title names one.
    std::vector<std::string> names;
    for (int i = 0; i < 101; ++i)
        names.push_back ("Take" + std::to_string (i) + ".wav");
    fillFolder (names);
    EXPECT_EQ (p.getPlayingRow(), kNoRow);
    root->stat->tape->title->setText ("Take100.wav");
    records.pump();
    EXPECT_EQ (p.getPlayingRow(), 100);
    EXPECT_EQ (currentFileName(), "Take100");
    // A title that begins with the folder's path marks nothing.
    root->stat->tape->path->setText ("/live");
    root->stat->tape->title->setText ("/live/Take3.wav");
    records.pump();
    EXPECT_EQ (p.getPlayingRow(), kNoRow);

    report (root->stat->tape->etime, 3661);
    report (root->stat->tape->rtime, -1);
    EXPECT_EQ (p.getElapsedBox().getText(), " 1:01:01");
    EXPECT_EQ (p.getRemainingBox().getText(), "  DR:0");
    // The bar runs over elapsed plus remaining.
    EXPECT_EQ (p.getPositionBar().getMaximum(), 3660.0);
}

// The row of the file being played, also selected (as after a play): its name dark on the accent
// ground, not accent on accent.
TEST_F (UsbRecorder, ThePlayingRowKeepsItsNameDarkWhileSelected)
{
    RecordControl& p = makePage();
    fillFolder ({ "[Archive]", "Soundcheck.wav", "Opener.wav" });
    root->stat->tape->title->setText ("Opener.wav");
    records.pump();
    ASSERT_EQ (p.getPlayingRow(), 2);
    p.getTable().selectRow (2);
    const juce::Image image = widgettest::paintImage (p);
    pagerig::saveGalleryPicture (p, "setup", "usb-recorder-playing-selected");
    // The name cell of row 2: inside the outline, two rows of 24 down, behind the icon column.
    EXPECT_GT (widgettest::countNear (image, { 15 + 1 + 30 + 2, 12 + 1 + 48 + 4, 280, 16 }, juce::Colour (0xff111111), 64), 40);
}

TEST_F (UsbRecorder, MetersReelsAndGallery)
{
    RecordControl& p = makePage();
    fillFolder ({ "[Archive]", "Soundcheck.wav", "Opener.wav", "Ballad.wav" });
    root->stat->tape->title->setText ("Opener.wav");
    report (state(), play);
    report (root->stat->tape->etime, 95);
    report (root->stat->tape->rtime, 180);
    p.getTable().selectRow (1);

    std::array<float, 4> words { 0.5f, 0.4f, 0.2f, 0.1f };
    Cmessage meters;
    meters.kind = 'M';
    meters.type = 1;
    meters.index = 12;
    meters.pointer = words.data();
    MeterConnection::setSource ([] { return true; });
    std::set<int> phases;
    for (int k = 0; k < 8; ++k)
    {
        records.deliver (meters);
        phases.insert (p.getReelPhase());
    }
    EXPECT_EQ (phases, (std::set<int> { 0, 1, 2 }));
    EXPECT_GT (p.getRecordMeter().getHeld (0), -10.0f);
    EXPECT_GT (p.getPlaybackMeter().getHeld (1), -30.0f);
    EXPECT_EQ (p.getPlayingRow(), 2);

    EXPECT_EQ (p.getTable().getBounds(), juce::Rectangle<int> (15, 12, 350, 375));
    EXPECT_TRUE (p.getLamp (0).isVisible());
    EXPECT_FALSE (p.getCompactTransport (0).isVisible());
    pagerig::saveGalleryPicture (p, "setup", "usb-recorder");

    set (root->guiPrefs->reccompact, 1);
    p.setSize (380, 374);
    EXPECT_EQ (p.getTable().getBounds(), juce::Rectangle<int> (15, 12, 350, 262));
    EXPECT_FALSE (p.getLamp (0).isVisible());
    EXPECT_TRUE (p.getCompactTransport (0).isVisible());
    EXPECT_TRUE (p.getAutoplayPicture().isVisible());
    pagerig::saveGalleryPicture (p, "setup", "usb-recorder-compact");
    MeterConnection::setSource (nullptr);
}
} // namespace
