// The SD-card recorder card and its page against the console simulator: the transport table with
// its sample-rate check, seeking on spanning sessions, sessions and markers, guarded settings,
// prelisten, alerts, format and erase with its wait, the texts, and screenshots in
// <build>/gallery/setup.

#include "tests/pages/page_rig.h"

#include "link/progress.h"
#include "setup/pages/qlivecontrol.h"
#include "setup/recorder/sdrecorder.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace
{
using Strings = std::vector<std::string>;

class SdRecorder : public pagerig::SimRig
{
protected:
    void SetUp() override
    {
        SimRig::SetUp();
        sdrec::prelistenReturnTime = 0;
        records.pump();
        takeReceived();
    }

    void TearDown() override
    {
        page.reset();
        SdEraseWait::setSleep (nullptr);
        SimRig::TearDown();
    }

    Curechelper& card() { return *root->urecHelper; }
    Cparam* state() { return root->stat->urec->state; }
    Curecnode& pageState() { return *local->urec; }

    // A page as the Recorder window builds it, its records handed on by the pump.
    QliveControl& makePage()
    {
        page = std::make_unique<QliveControl> (nullptr);
        page->setSize (880, 474);
        records.feed (page);
        records.pump();
        return *page;
    }

    // Three sessions and three markers on the card, the second session current.
    void fillCard()
    {
        const char* names[3] = { "Soundcheck", "Show", "Encore" };
        for (int i = 0; i < 3; ++i)
        {
            card().sessions[static_cast<size_t> (i)]->name->setText (names[i]);
            card().markers[static_cast<size_t> (i)]->time->setValue (10000 * (i + 1));
        }
        set (card().sessionmax, 3);
        set (card().markermax, 3);
        set (card().sessionlen, 125000);
        set (card().sessionpos, 2);
    }

    Strings shownTitles()
    {
        Strings out;
        for (const auto& s : dialogs.takeShown())
            out.push_back (s.title + "|" + s.message);
        return out;
    }

    std::unique_ptr<QliveControl> page;
};

TEST_F (SdRecorder, TransportTable)
{
    struct Case
    {
        int state, code, srate;
        Strings sent;
        int after;
    };
    const Case cases[] = {
        { 0, 1, 0, { "/-stat/urec/state ,i 2" }, 2 },          // play
        { 1, 1, 0, { "/-stat/urec/state ,i 2" }, 2 },          // play from pause
        { 2, 1, 0, { "/-stat/urec/state ,i 1" }, 1 },          // pause
        { 3, 1, 0, { "/-stat/urec/state ,i 3" }, 3 },          // play/pause while recording re-sends REC
        { 3, 2, 0, { "/-stat/urec/state ,i 3" }, 3 },
        { 3, 4, 0, { "/-stat/urec/state ,i 3" }, 3 },
        { 3, 0, 0, { "/-stat/urec/state ,i 0" }, 0 },          // only stop leaves REC
        { 1, 4, 0, { "/-stat/urec/state ,i 1" }, 1 },          // record from pause does not record
        { 2, 4, 0, { "/-stat/urec/state ,i 2" }, 2 },          // nor from play
        { 0, 2, 0, { "/-stat/urec/state ,i 0" }, 0 },
        { 0, 1, 1, { "/-stat/urec/state ,i 0" }, 0 },          // a 44.1 kHz session at 48 kHz
        { 2, 3, 1, { "/-stat/urec/state ,i 0" }, 0 },          // stays playing: the rate check again
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE ("state " + std::to_string (c.state) + " code " + std::to_string (c.code));
        set (state(), c.state);
        set (card().srate, c.srate);
        takeReceived();
        dialogs.takeShown();
        sdRecorderTransport (c.code);
        EXPECT_EQ (takeReceived(), c.sent);
        EXPECT_EQ (state()->getValue(), c.after);
        const Strings shown = shownTitles();
        if (c.srate == 1)
            EXPECT_EQ (shown, (Strings { "Session sample rate does not|match console sample rate..." }));
        else
            EXPECT_TRUE (shown.empty());
    }

    // A recording started from STOP begins without markers, at once and locally.
    set (card().srate, 0);
    set (card().markermax, 5);
    set (state(), 0);
    takeReceived();
    sdRecorderTransport (4);
    EXPECT_EQ (card().markermax->getValue(), 0);
    EXPECT_EQ (takeReceived(), (Strings { "/-stat/urec/state ,i 3" }));

    // Offline nothing is stored: no card would ever answer.
    set (state(), 0);
    link->com.setConnected (false);
    sdRecorderTransport (1);
    EXPECT_EQ (state()->getValue(), 0);
}

TEST_F (SdRecorder, SeeksStayOnTheSelectedCardsPart)
{
    struct Case
    {
        int span, length, offset, from, delta;
        int etime, position;
    };
    const Case cases[] = {
        { 0, 0, 0, 0, 10, 0, 1 },                 // no session: position 1
        { 0, 5000, 0, 4995, 10, 5000, 5000 },
        { 0, 5000, 0, 5, -10, 0, 1 },
        { 1, 10000, 3000, 6990, 10, 6990, 6990 }, // 10 ms before the card change
        { 1, 10000, 3000, 5000, 10, 5010, 5010 },
        { 2, 10000, 3000, 3005, -10, 3001, 3001 },
        { 2, 10000, 3000, 9995, 10, 10000, 10000 },
        { 3, 10000, 3000, 7005, -10, 7001, 7001 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE ("span " + std::to_string (c.span) + " from " + std::to_string (c.from));
        set (card().sessionspan, c.span);
        set (card().sessionlen, c.length);
        set (card().sessionoffs, c.offset);
        set (root->stat->urec->etime, c.from);
        takeReceived();
        sdRecorderSeek (c.delta);
        EXPECT_EQ (root->stat->urec->etime->getValue(), c.etime);
        EXPECT_EQ (takeReceived(), (Strings { "/-action/setposition ,i " + std::to_string (c.position) }));
    }

    // A held button waits six ticks, then moves 20 ms a tick; letting go starts the wait again.
    set (card().sessionspan, 0);
    set (card().sessionlen, 100000);
    set (root->stat->urec->etime, 1000);
    sdrec::sdHoldRepeatDelay = sdrec::kHoldRepeatTicks;
    for (int tick = 0; tick < 8; ++tick)
        sdHoldTick (true, false);
    EXPECT_EQ (root->stat->urec->etime->getValue(), 1040);
    sdHoldTick (false, false);
    EXPECT_EQ (sdrec::sdHoldRepeatDelay, sdrec::kHoldRepeatTicks);
    for (int tick = 0; tick < 7; ++tick)
        sdHoldTick (false, true);
    EXPECT_EQ (root->stat->urec->etime->getValue(), 1020);
}

// The list hears a double click three times (its two presses and the double click itself): a
// click and a double click on a session or a marker each select it on the card once.
TEST_F (SdRecorder, AClickOrADoubleClickOnAListSelectsOnce)
{
    QliveControl& p = makePage();
    fillCard();
    takeReceived();
    const struct
    {
        const char* what;
        bool sessions;
        int row, clicks;
        Strings sent;
    } cases[] = {
        { "a click on a session", true, 0, 1, { "/-action/selsession ,i 3" } },
        { "a double click on a session", true, 2, 2, { "/-action/selsession ,i 1" } },
        { "a click on the session just chosen", true, 2, 1, {} },
        { "a click on a marker", false, 1, 1, { "/-action/selmarker ,i 2" } },
        { "a double click on a marker", false, 2, 2, { "/-action/selmarker ,i 3" } },
    };
    for (const auto& c : cases)
    {
        xTable& list = c.sessions ? p.getSessionList() : p.getMarkerList();
        widgettest::clickCell (list.getList(), c.row, 1, c.clicks);
        records.pump();
        EXPECT_EQ (takeReceived(), c.sent) << c.what;
        EXPECT_EQ (list.getList().getSelectedRow(), c.row) << c.what;
    }
}

TEST_F (SdRecorder, SessionsAndMarkers)
{
    QliveControl& p = makePage();
    fillCard();
    EXPECT_EQ (pageState().spos->getValue(), 1);
    EXPECT_EQ (p.getSessionList().getList().getSelectedRow(), 1);
    // The newest session on top.
    EXPECT_EQ (sdSessionCellText (0, 1), "3");
    EXPECT_EQ (sdSessionCellText (0, 2), "Encore");
    EXPECT_EQ (sdSessionCellText (3, 2), "");
    EXPECT_EQ (sdMarkerCellText (1, 1), "M2");
    EXPECT_EQ (sdMarkerCellText (1, 2), "00:00:20:00");
    takeReceived();

    // A click on another session while playing puts the selection back and sends nothing.
    set (state(), 2);
    p.getSessionList().cellClicked (0, 1, widgettest::mouseEvent (p.getSessionList(), { 5.0f, 5.0f }));
    records.pump();
    EXPECT_EQ (pageState().spos->getValue(), 1);
    EXPECT_EQ (p.getSessionList().getList().getSelectedRow(), 1);
    EXPECT_TRUE (takeReceived().empty());
    // Stopped, it selects that session on the card.
    set (state(), 0);
    p.getSessionList().cellClicked (0, 1, widgettest::mouseEvent (p.getSessionList(), { 5.0f, 5.0f }));
    records.pump();
    EXPECT_EQ (takeReceived(), (Strings { "/-action/selsession ,i 3" }));
    // The lists' own leaves follow the card; their records select nothing (only a click does).
    set (pageState().spos, 2);
    set (pageState().mpos, 1);
    records.pump();
    EXPECT_TRUE (takeReceived().empty());

    // No marker selected: Save and Delete send nothing.
    set (pageState().mpos, -1);
    p.buttonClicked (&p.getSaveMarkerButton());
    p.buttonClicked (&p.getDeleteMarkerButton());
    records.pump();
    EXPECT_TRUE (takeReceived().empty());
    // Delete marker without confirmation sends at once; with it, asks first.
    set (root->prefs->confirm_overwrite, 0);
    deleteSdMarker (2);
    EXPECT_EQ (takeReceived(), (Strings { "/-action/delmarker ,i 2" }));
    set (root->prefs->confirm_overwrite, 1);
    dialogs.answer (1);
    deleteSdMarker (2);
    EXPECT_TRUE (takeReceived().empty());
    EXPECT_EQ (shownTitles(), (Strings { "Delete selected Marker? |   M2" }));

    // Delete session: none selected sends nothing; a selected one after "Ok".
    set (pageState().spos, -1);
    records.pump();
    takeReceived();
    p.buttonClicked (&p.getDeleteSessionButton());
    EXPECT_TRUE (takeReceived().empty());
    dialogs.answer (0);
    deleteSdSession (2);
    EXPECT_EQ (takeReceived(), (Strings { "/-action/delsession ,i 2" }));
    EXPECT_EQ (shownTitles(), (Strings { "Delete selected Session? |Show" }));
    set (state(), 1);
    deleteSdSession (2);
    EXPECT_EQ (shownTitles(), (Strings { "Session in use!|Please stop recorder first." }));

    // Previous while playing skips a marker less than 400 ms behind; next takes the first ahead.
    set (state(), 2);
    set (root->stat->urec->etime, 20300);
    takeReceived();
    previousSdMarker();
    EXPECT_EQ (card().markerpos->getValue(), 1);
    set (state(), 0);
    set (root->stat->urec->etime, 20300);
    previousSdMarker();
    EXPECT_EQ (card().markerpos->getValue(), 2);
    set (root->stat->urec->etime, 20300);
    nextSdMarker();
    EXPECT_EQ (card().markerpos->getValue(), 3);
    EXPECT_EQ (pageState().mpos->getValue(), 2);
    EXPECT_EQ (takeReceived(), (Strings { "/-action/selmarker ,i 1", "/-action/selmarker ,i 2", "/-action/selmarker ,i 3" }));
    // Past the last marker: nothing.
    set (root->stat->urec->etime, 50000);
    nextSdMarker();
    EXPECT_TRUE (takeReceived().empty());
}

TEST_F (SdRecorder, GuardedSettingsSnapBack)
{
    QliveControl& p = makePage();
    set (state(), 2);
    dialogs.takeShown();
    p.getCardGroup().getButton (1)->setToggleState (true, juce::sendNotificationSync);
    records.pump();
    EXPECT_EQ (shownTitles(), (Strings { "SD-Card in use!|Please stop recorder first..." }));
    EXPECT_EQ (root->prefs->card->URECsdsel->getValue(), 0);
    EXPECT_TRUE (p.getCardGroup().getButton (0)->getToggleState());
    EXPECT_TRUE (takeReceived().empty());

    // The track count is refused only while recording.
    p.getTracksGroup().getButton (2)->setToggleState (true, juce::sendNotificationSync);
    records.pump();
    EXPECT_EQ (takeReceived(), (Strings { "/-prefs/card/URECtracks ,i 2" }));
    set (state(), 3);
    p.getTracksGroup().getButton (0)->setToggleState (true, juce::sendNotificationSync);
    records.pump();
    EXPECT_EQ (root->prefs->card->URECtracks->getValue(), 2);
    EXPECT_TRUE (p.getTracksGroup().getButton (2)->getToggleState());

    // Routing has no guard; the USB interface combo writes and sends.
    p.getRoutingGroup().getButton (1)->setToggleState (true, juce::sendNotificationSync);
    p.getUsbInterface().setSelectedItemIndex (3, juce::sendNotificationSync);
    EXPECT_EQ (takeReceived(), (Strings { "/-prefs/card/URECrout ,i 1", "/-prefs/card/USBmode ,i 3" }));
}

TEST_F (SdRecorder, PrelistenReturnsOnlyWhereItStarted)
{
    makePage();
    // Pressed while playing: nothing stored, so the release does nothing.
    set (state(), 2);
    sdrec::prelistenReturnTime = 777;
    sdPrelistenPressed();
    sdPrelistenReleased();
    EXPECT_TRUE (takeReceived().empty());
    EXPECT_EQ (state()->getValue(), 2);

    set (state(), 0);
    set (root->stat->urec->etime, 5000);
    sdPrelistenPressed();
    set (root->stat->urec->etime, 9000);
    sdPrelistenReleased();
    EXPECT_EQ (takeReceived(), (Strings { "/-stat/urec/state ,i 2", "/-stat/urec/state ,i 1", "/-action/setposition ,i 5000" }));
    // One release per press.
    sdPrelistenReleased();
    EXPECT_TRUE (takeReceived().empty());
}

TEST_F (SdRecorder, TextsAndTheFormatButton)
{
    QliveControl& p = makePage();
    set (root->stat->urec->etime, 3723450);
    set (root->stat->urec->rtime, 3723450);
    EXPECT_EQ (p.getElapsedBox().getText(), "01:02:03:45");
    EXPECT_EQ (p.getRemainingBox().getText(), "-1:02:03:45");
    set (card().sessionlen, 125000);
    EXPECT_EQ (sdSessionLengthText(), "2m,  5s ");
    set (card().sessionlen, 3723450);
    EXPECT_EQ (sdSessionLengthText(), "1h,  2m,  3s ");
    set (card().sessionlen, 0);
    EXPECT_EQ (sdSessionLengthText(), "");

    set (card().sessionpos, 4);
    set (card().sessionspan, 1);
    EXPECT_EQ (sdSessionLabel(), "SD-1 Session: 4 (1/2)");
    set (card().sessionspan, 3);
    EXPECT_EQ (sdSessionLabel(), "SD-2 Session: 4 (2/2)");

    for (auto [info, text] : { std::pair { "32GB SDHC", "Format" }, { "33GB SDXC", "Erase" }, { "SDHC", "Format" } })
    {
        card().sd1info->setText (info);
        records.pump();
        EXPECT_EQ (p.getFormatButton().getButtonText(), text) << info;
    }
    card().sd2info->setText ("64GB");
    set (root->prefs->card->URECsdsel, 1);
    EXPECT_EQ (p.getFormatButton().getButtonText(), "Erase");
}

TEST_F (SdRecorder, FormatAndTheEraseWait)
{
    makePage();
    // A protected card refuses with its own info text.
    card().sd1info->setText ("32GB locked");
    set (card().sd1state, sdrec::cardProtect);
    EXPECT_FALSE (formatSelectedSdCard());
    EXPECT_EQ (shownTitles(), (Strings { "Can't format SD-Card!|32GB locked" }));
    set (card().sd1state, sdrec::cardReady);
    set (state(), 2);
    EXPECT_FALSE (formatSelectedSdCard());
    EXPECT_EQ (shownTitles(), (Strings { "SD-Card in use!|Please stop recorder first." }));
    set (state(), 0);
    dialogs.answer (1);
    EXPECT_FALSE (formatSelectedSdCard());
    EXPECT_TRUE (takeReceived().empty());
    EXPECT_EQ (shownTitles(), (Strings { "Format SD-1?|All data will be deleted!" }));

    // Confirmed: the card erases for three looks, then the wait takes its last second.
    std::mutex lock;
    std::vector<int> sleeps;
    Cparam* cardState = card().sd1state;
    SdEraseWait::setSleep ([&] (int ms) {
        std::lock_guard<std::mutex> guard (lock);
        sleeps.push_back (ms);
        ScopedThreadChangeSink quiet (nullptr);
        if (ms == SdEraseWait::kFirstLookMs)
            cardState->setValue (sdrec::cardErase);
        if (std::count (sleeps.begin(), sleeps.end(), SdEraseWait::kPollMs) == 3)
            cardState->setValue (sdrec::cardReady);
    });
    dialogs.answer (0);
    EXPECT_TRUE (formatSelectedSdCard());
    EXPECT_EQ (shownTitles(), (Strings { "Format SD-1?|All data will be deleted!" }));
    EXPECT_EQ (takeReceived(), (Strings { "/-action/formatcard ,i 1" }));
    EXPECT_EQ (sleeps, (std::vector<int> { 500, 200, 200, 200, 1000 }));
    int total = 0;
    for (int ms : sleeps)
        total += ms;
    EXPECT_GE (total, 1500);

    // Cancelled while the card erases: the wait ends with its last second.
    sleeps.clear();
    SdEraseWait::setSleep ([&] (int ms) {
        std::lock_guard<std::mutex> guard (lock);
        sleeps.push_back (ms);
        ScopedThreadChangeSink quiet (nullptr);
        cardState->setValue (sdrec::cardErase);
        if (sleeps.size() == 2)
        {
            headlessProgressWindow().cancel();
            // Until the window has asked the wait to stop.
            const auto deadline = juce::Time::getMillisecondCounter() + 5000;
            while (! juce::Thread::currentThreadShouldExit() && juce::Time::getMillisecondCounter() < deadline)
                juce::Thread::getCurrentThread()->wait (1);
        }
    });
    set (card().sd1state, sdrec::cardReady);
    dialogs.answer (0);
    EXPECT_FALSE (formatSelectedSdCard());
    EXPECT_EQ (sleeps, (std::vector<int> { 500, 200, 1000 }));
}

TEST_F (SdRecorder, AlertsAreAcknowledged)
{
    makePage();
    set (state(), 3);
    takeReceived();
    dialogs.answer (0);
    set (card().errorcode, 12);
    EXPECT_EQ (shownTitles(), (Strings { "Session dropout occured!|Do you want to STOP recording?" }));
    EXPECT_EQ (takeReceived(), (Strings { "/-stat/urec/state ,i 0", "/-action/clearalert ,i 1" }));

    card().errormessage->setText ("Card full");
    set (card().errorcode, 7);
    EXPECT_EQ (shownTitles(), (Strings { "SD-Card ERROR:|Card full" }));
    card().errormessage->setText ("");
    set (card().errorcode, 0);
    set (card().errorcode, 8);
    EXPECT_TRUE (shownTitles().empty());
    EXPECT_EQ (takeReceived(), (Strings { "/-action/clearalert ,i 1", "/-action/clearalert ,i 1" }));

    set (state(), 3);
    set (card().sessionspan, 3);
    EXPECT_EQ (shownTitles(), (Strings { "Recorded Session continued|on other SD-Card!" }));
    EXPECT_EQ (takeReceived(), (Strings { "/-action/clearalert ,i 1" }));
}

TEST_F (SdRecorder, LayoutsAndGallery)
{
    QliveControl& p = makePage();
    fillCard();
    card().sd1info->setText ("32GB SDHC");
    card().sd2info->setText ("64GB SDXC");
    set (card().sd1state, sdrec::cardReady);
    set (card().sd2state, sdrec::cardProtect);
    set (card().batterystate, 1);
    set (card().tracks, 32);
    set (card().markerpos, 2);
    set (root->stat->urec->etime, 23450);
    set (root->stat->urec->rtime, 101550);
    set (state(), 2);
    // The activity picture runs through its four phases in five ticks.
    std::multiset<int> phases;
    for (int tick = 0; tick < 5; ++tick)
    {
        Cmessage t;
        t.kind = 'T';
        t.type = 3;
        records.deliver (t);
        phases.insert (p.getActivityPhase());
    }
    EXPECT_EQ (phases, (std::multiset<int> { 0, 0, 1, 2, 3 }));

    EXPECT_TRUE (p.getTransportKey (QliveControl::playKey, false).getToggleState());
    EXPECT_TRUE (p.getTransportKey (QliveControl::playKey, false).isVisible());
    EXPECT_FALSE (p.getTransportKey (QliveControl::playKey, true).isVisible());
    EXPECT_EQ (p.getTimeline().getBounds(), juce::Rectangle<int> (376, 136, 480, 19));
    EXPECT_EQ (p.getSessionList().getBounds(), juce::Rectangle<int> (12, 28, 300, 172));
    pagerig::saveGalleryPicture (p, "setup", "sd-recorder");

    set (root->guiPrefs->reccompact, 1);
    p.setSize (380, 374);
    EXPECT_TRUE (p.getTransportKey (QliveControl::playKey, true).isVisible());
    EXPECT_FALSE (p.getTransportKey (QliveControl::stopKey, false).isVisible());
    EXPECT_EQ (p.getTimeline().getBounds(), juce::Rectangle<int> (12, 160, 348, 12));
    EXPECT_EQ (p.getSessionList().getHeight(), 118);
    EXPECT_EQ (p.getMarkerList().getHeight(), 100);
    pagerig::saveGalleryPicture (p, "setup", "sd-recorder-compact");
}
} // namespace
