/*
 * Drives the SD-card recorder by writing console leaves and sending them, and turns the leaves it
 * reads into page texts. Functions that touch the model test haveTrees first, then check the
 * recorder state where the action depends on it, and pass their request to command, which stores
 * and sends in one step. Prelisten and the dropout alert go through sdRecorderTransport, held
 * buttons through sdRecorderSeek. The namespace variables keep the prelisten position and the
 * counters between calls, shared by their callers. Formatting hands over to SdEraseWait, which
 * polls the card's state on its own thread.
 */
#include "setup/recorder/sdrecorder.h"

#include "link/consolelink.h"
#include "link/progress.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/seams/dialogs.h"

#include <cctype>
#include <cstdio>
#include <mutex>

namespace sdrec
{
// Holds a usable position only while prelistenStored is true.
int prelistenReturnTime = 0;
int sdHoldRepeatDelay = kHoldRepeatTicks;
} // namespace sdrec

namespace
{
using namespace sdrec;

// Whether the press of Prelisten stored a position that its release returns to.
bool prelistenStored = false;
int activityCounter = 0;

constexpr int kMarginWhilePlayingMs = 400;
constexpr int kLargestFormattedCard = 32;
constexpr int kSessionDropout = 12;
// Covers the slowest way out of SdEraseWait::run: a cancel right at the start still sleeps
// kFirstLookMs and kLastMs, 500 + 1000 = 1500 ms.
constexpr int kEraseCancelWaitMs = 2000;

Croot& root() { return *consoleRoot; }
Curechelper& card() { return *consoleRoot->urecHelper; }
Curec& transport() { return *consoleRoot->stat->urec; }
Ccardp& cardPrefs() { return *consoleRoot->prefs->card; }
Caction& action() { return *consoleRoot->action; }
Curecnode& pageState() { return *localTree()->urec; }
// The accessors here dereference the trees unchecked, so a function has to pass this test before
// it calls one of them.
bool haveTrees() { return consoleRoot != nullptr && localTree() != nullptr; }

int state() { return transport().state->getValue(); }
bool connected() { return consoleLinkConnected(); }

// Accepts null and then sends nothing; command has no such tolerance, as it writes the leaf first.
void send (Cparam* leaf)
{
    if (leaf != nullptr)
        consoleLinkSendNode (*leaf);
}

// Sets a command leaf and sends it, also when it already held the value.
void command (Cparam* leaf, int value)
{
    leaf->setValue (value);
    send (leaf);
}

void refuse (const char* title, const char* text) { dialogs().showMessage (Dialogs::Icon::Warning, title, text, "Ok"); }

std::string format (const char* pattern, int a, int b, int c, int d)
{
    // Longer text would be cut at 63 characters. Callers whose pattern has fewer than four fields
    // pass 0 for the rest, which printf formatting ignores.
    char text[64];
    std::snprintf (text, sizeof (text), pattern, a, b, c, d);
    return text;
}

int markerTime (int index) { return card().markers[static_cast<size_t> (index)]->time->getValue(); }

Cparam* selectedCardState() { return cardPrefs().URECsdsel->getValue() == 0 ? card().sd1state : card().sd2state; }

// Guards eraseSleep, which setSleep writes on the caller's thread and the erase wait reads on its
// own.
std::mutex sleepLock;
SdEraseWait::Sleep eraseSleep;
} // namespace

//==============================================================================
int sdrec::transportTarget (int code, int s)
{
    // While recording only stop gets through; play, pause, record and the marker commands leave
    // the recorder in rec.
    if (s == rec)
        return code == stopCommand ? stop : rec;
    switch (code)
    {
        case stopCommand: return stop;
        // Toggles only out of play: play gives playPause, while stop and playPause both give play.
        case playPauseCommand: return s == play ? playPause : play;
        case previousCommand:
        case nextCommand: return s;
        // Recording starts from stop alone; from play or pause the command keeps the present
        // state.
        case recordCommand: return s == stop ? rec : s;
        default: return s;
    }
}

void sdRecorderTransport (int code)
{
    if (! haveTrees() || ! connected())
        return;
    // Read once before the marker steps, so that the target and the new-session test below both
    // start from the same state.
    const int s = state();
    if (code == previousCommand)
        previousSdMarker();
    else if (code == nextCommand)
        nextSdMarker();

    int target = transportTarget (code, s);
    // Tests the target rather than the command, so it also covers a marker step during playback,
    // whose target is play again. On a mismatch the stop is still sent below.
    if (target == play && card().srate->getValue() != root().prefs->clockrate->getValue())
    {
        refuse ("Session sample rate does not", "match console sample rate...");
        target = stop;
    }
    command (transport().state, target);
    // A new session starts without markers.
    if (s == stop && target == rec)
        card().markermax->setValue (0);
}

// Steps the elapsed time, corrects it to the part of the session that lies on the selected card,
// then asks the console for the result. The span leaf picks the limits: 0 is an undivided session,
// 1 the first part, 2 and 3 the second part.
void sdRecorderSeek (int delta)
{
    if (! haveTrees())
        return;
    Cparam* etime = transport().etime;
    // The leaf takes the step first and is read back, so the limits below work on the value it
    // really holds.
    etime->stepValue (delta);
    const int length = card().sessionlen->getValue();
    const int offset = card().sessionoffs->getValue();
    const int e = etime->getValue();
    int kept = e;
    switch (card().sessionspan->getValue())
    {
        case 0:
            if (e > length)
                kept = length;
            break;
        case 1:
            // The first part ends where the other begins: with length 60000 and offset 20000, a
            // position of 40000 or more becomes 39990.
            if (e >= length - offset)
                kept = length - offset - 10;
            break;
        case 2:
            if (e > length)
                kept = length;
            else if (e <= offset)
                kept = offset + 1;
            break;
        case 3:
            if (e > length)
                kept = length;
            else if (e <= length - offset)
                kept = length - offset + 1;
            break;
        default: break;
    }
    if (kept != e)
        etime->setValue (kept);
    const int position = etime->getValue();
    // Position 0 is requested as 1; sdPrelistenReleased and nextSdMarker treat the start the same
    // way.
    command (action().setposition, position == 0 ? 1 : position);
}

//==============================================================================
void selectSdSession (int n)
{
    if (! haveTrees())
        return;
    const int s = state();
    // Another session can be chosen only while stopped or paused. A refused choice changes nothing
    // and just posts the count leaf again, so that what listens to it can refresh.
    if ((s == stop || s == playPause) && n >= 1 && n <= card().sessionmax->getValue())
        command (action().selsession, n);
    else
        card().sessionmax->postChange();
}

void selectSdMarker (int n)
{
    if (! haveTrees())
        return;
    if (n < 1 || n > card().markermax->getValue())
    {
        card().markermax->postChange();
        return;
    }
    // The page's position counts from 0, the console's leaves from 1: marker 3 is stored as mpos 2
    // and markerpos 3, and sent as 3.
    pageState().mpos->setValue (n - 1);
    card().markerpos->setValue (n);
    command (action().selmarker, n);
}

void previousSdMarker()
{
    if (! haveTrees())
        return;
    // During playback the position runs on after a jump, so without the margin a second press
    // would land on the same marker. With markers at 1000 and 5000 and playback at 5300, the bound
    // is 4900 and marker 1 is chosen; when stopped at 5300 it is marker 2.
    const int margin = state() == play ? kMarginWhilePlayingMs : 0;
    const int etime = transport().etime->getValue();
    // Searches from the last marker down, so the first hit is the nearest earlier one, provided
    // the times ascend. Without a hit the position stays.
    for (int i = card().markermax->getValue() - 1; i >= 0; --i)
    {
        if (markerTime (i) < etime - margin)
        {
            selectSdMarker (i + 1);
            return;
        }
    }
}

void nextSdMarker()
{
    if (! haveTrees())
        return;
    const int count = card().markermax->getValue();
    if (count < 1)
        return;
    const int p = transport().etime->getValue() == 0 ? 1 : transport().etime->getValue();
    // The last marker is the fallback, which is why the loop leaves it out and the test after the
    // loop checks it. Past the last marker nothing is selected.
    int chosen = count - 1;
    for (int i = 0; i < count - 1; ++i)
    {
        if (markerTime (i) > p)
        {
            chosen = i;
            break;
        }
    }
    if (markerTime (chosen) > p)
        selectSdMarker (chosen + 1);
}

void addSdMarker()
{
    if (haveTrees())
        command (action().addmarker, 1);
}

void saveSdMarker (int n)
{
    // No marker selected gives 0: nothing to save.
    if (haveTrees() && n >= 1 && n <= card().markermax->getValue())
        command (action().savemarker, n);
}

void deleteSdSession (int n)
{
    if (! haveTrees())
        return;
    // Deleting a session needs a full stop, whereas deleting a marker is also allowed in pause.
    if (state() != stop)
    {
        refuse ("Session in use!", "Please stop recorder first.");
        return;
    }
    if (n < 1 || n > card().sessionmax->getValue())
    {
        card().sessionmax->postChange();
        return;
    }
    // Session n sits at index n - 1; the range check above has to come first.
    const std::string name = card().sessions[static_cast<size_t> (n - 1)]->name->getString();
    // The answer is the index of the pressed button, so 0 is "Ok" and any other result leaves the
    // session alone.
    if (dialogs().ask (Dialogs::Icon::Question, "Delete selected Session? ", name, { "Ok", "Cancel" }) == 0)
        command (action().delsession, n);
}

void deleteSdMarker (int n)
{
    if (! haveTrees())
        return;
    const int s = state();
    if ((s != stop && s != playPause) || n < 1 || n > card().markermax->getValue())
    {
        card().markermax->postChange();
        return;
    }
    // The question depends on the confirm_overwrite preference: unless it is 1, the marker is
    // deleted without asking. Sessions ask regardless.
    if (root().prefs->confirm_overwrite->getValue() == 1
        && dialogs().ask (Dialogs::Icon::Question, "Delete selected Marker? ", "   M" + std::to_string (n), { "Ok", "Cancel" }) != 0)
        return;
    command (action().delmarker, n);
}

//==============================================================================
namespace
{
// Common path of the setting writers. The caller decides whether the state allows the change; a
// refused leaf keeps its value and is posted again, an accepted index is limited to the leaf's own
// steps before it is stored and sent.
bool guardedWrite (Cparam* leaf, int index, bool allowed)
{
    if (! allowed)
    {
        refuse ("SD-Card in use!", "Please stop recorder first...");
        leaf->postChange();
        return false;
    }
    command (leaf, juce::jlimit (leaf->getMinStep(), leaf->getMaxStep(), index));
    return true;
}
} // namespace

// haveTrees must stay on the left of the &&: state() and cardPrefs() dereference the tree, and the
// short circuit keeps them from being evaluated without one.
bool writeSdTrackCount (int index) { return haveTrees() && guardedWrite (cardPrefs().URECtracks, index, state() != rec); }
bool writeSdCardChoice (int index) { return haveTrees() && guardedWrite (cardPrefs().URECsdsel, index, state() == stop); }
bool writeSdPlaybackSource (int index) { return haveTrees() && guardedWrite (cardPrefs().URECplayb, index, state() == stop); }

void sendSdChannelRouting()
{
    if (haveTrees())
        send (cardPrefs().URECrout);
}

//==============================================================================
void sdPrelistenPressed()
{
    if (! haveTrees())
        return;
    const int s = state();
    // From stop or playPause the play/pause command can only mean play, so a press cannot pause a
    // running session by mistake.
    if (s != stop && s != playPause)
        return;
    // Taken before the transport starts, since the elapsed time moves on once the card plays.
    prelistenReturnTime = transport().etime->getValue();
    prelistenStored = true;
    sdRecorderTransport (playPauseCommand);
}

void sdPrelistenReleased()
{
    // Only a press that stored a position is returned to: a press that found the card playing
    // left the stored time of an earlier one.
    if (! haveTrees() || ! prelistenStored || state() != play)
        return;
    // Cleared at once, so that a second release without a new press does not jump back again.
    prelistenStored = false;
    // Pauses first and then goes back; the state is play here, so play/pause gives playPause.
    sdRecorderTransport (playPauseCommand);
    command (action().setposition, prelistenReturnTime == 0 ? 1 : prelistenReturnTime);
}

// Called once per tick with the state of both buttons. The first six ticks of a hold only count
// down, 6 x 20 ms = 120 ms, and from the seventh on each tick seeks 20 ms. Letting go of both
// restores the delay; with both held, forward wins.
void sdHoldTick (bool forwardDown, bool rewindDown)
{
    if (! forwardDown && ! rewindDown)
    {
        sdHoldRepeatDelay = kHoldRepeatTicks;
        return;
    }
    if (sdHoldRepeatDelay > 0)
        --sdHoldRepeatDelay;
    else
        sdRecorderSeek (forwardDown ? 20 : -20);
}

int sdActivityTick()
{
    if (! haveTrees())
        return 0;
    const int s = state();
    if (s != play && s != rec)
        return 0;
    // The counter runs 2, 4, 6, 8 and then resets, which gives the phases 0, 1, 2, 3, 0 over five
    // ticks. When the recorder neither plays nor records the counter keeps its value, and the
    // animation resumes from there.
    activityCounter += 2;
    if (activityCounter > 8)
    {
        activityCounter = 0;
        return 0;
    }
    return activityCounter >= 7 ? 3 : activityCounter >= 5 ? 2 : activityCounter >= 3 ? 1 : 0;
}

//==============================================================================
void handleSdErrorCode()
{
    if (! haveTrees())
        return;
    const int code = card().errorcode->getValue();
    if (code == 0)
        return;
    // The dropout is the one code that offers a choice. Other codes show the card's message, or no
    // window when that text is empty.
    if (code == kSessionDropout)
    {
        if (dialogs().ask (Dialogs::Icon::Question, "Session dropout occured!", "Do you want to STOP recording?", { "STOP", "Continue" }) == 0)
            sdRecorderTransport (stopCommand);
    }
    else if (const std::string message = card().errormessage->getString(); ! message.empty())
    {
        dialogs().showMessage (Dialogs::Icon::Warning, "SD-Card ERROR:", message, "Ok");
    }
    // Acknowledged in each of these cases, even without a message, and only after the window has
    // closed, so a stop chosen there is sent first.
    command (action().clearalert, 1);
}

void handleSdSessionSpan()
{
    // Span 3 alone is not enough: the notice belongs to a running recording, so the state has to
    // be rec as well.
    if (! haveTrees() || card().sessionspan->getValue() != 3 || state() != rec)
        return;
    dialogs().showMessage (Dialogs::Icon::Info, "Recorded Session continued", "on other SD-Card!", "Ok");
    command (action().clearalert, 1);
}

//==============================================================================
std::string sdTimeText (int ms)
{
    // The last field is hundredths of a second, and hours wrap at 100: 3723450 ms gives
    // "01:02:03:45".
    return format ("%02d:%02d:%02d:%02d", (ms / 3600000) % 100, (ms / 60000) % 60, (ms / 1000) % 60, (ms / 10) % 100);
}

std::string sdElapsedText() { return haveTrees() ? sdTimeText (transport().etime->getValue()) : std::string(); }

std::string sdRemainingText()
{
    if (! haveTrees())
        return {};
    const int ms = transport().rtime->getValue();
    // The minus sign is part of the pattern and the hours are not padded: 3723450 ms gives
    // "-1:02:03:45".
    return format ("-%d:%02d:%02d:%02d", (ms / 3600000) % 100, (ms / 60000) % 60, (ms / 1000) % 60, (ms / 10) % 100);
}

std::string sdSessionLengthText()
{
    if (! haveTrees())
        return {};
    const int seconds = card().sessionlen->getValue() / 1000;
    // Tests the milliseconds, not the seconds: a session of 500 ms still shows "0m,  0s ", and
    // only a length of 0 gives an empty text.
    if (card().sessionlen->getValue() == 0)
        return {};
    // Below an hour the hours are left out: 125000 ms gives "2m,  5s ", 3725000 ms gives "1h,  2m,
    // 5s ".
    if (seconds < 3600)
        return format ("%dm, %2ds ", seconds / 60, seconds % 60, 0, 0);
    return format ("%dh, %2dm, %2ds ", seconds / 3600, (seconds / 60) % 60, seconds % 60, 0);
}

std::string sdSessionLabel()
{
    if (! haveTrees())
        return {};
    const int span = card().sessionspan->getValue();
    int shownCard = cardPrefs().URECsdsel->getValue();
    // With span 3 the recording has moved to the card that is not selected, so the label names the
    // other one: selected 0 shows "SD-2 ".
    if (span == 3)
        shownCard = 1 - shownCard;
    std::string label = shownCard == 0 ? "SD-1 " : "SD-2 ";
    if (const int position = card().sessionpos->getValue(); position != 0)
        label += "Session: " + std::to_string (position);
    if (span == 1)
        label += " (1/2)";
    else if (span == 2 || span == 3)
        label += " (2/2)";
    return label;
}

std::string sdSessionCellText (int row, int column)
{
    if (! haveTrees())
        return {};
    const int count = card().sessionmax->getValue();
    if (row < 0 || row >= count)
        return {};
    // Turns the row round so that the highest number comes first: with 5 sessions, row 0 is
    // session 5 at index 4 and row 4 is session 1 at index 0.
    const int k = count - row;
    if (column == 1)
        return std::to_string (k);
    return card().sessions[static_cast<size_t> (k - 1)]->name->getString();
}

std::string sdMarkerCellText (int row, int column)
{
    // Rows are bounded by the fixed number of entries, not by markermax, so the "M" labels fill
    // the whole list.
    if (! haveTrees() || row < 0 || row >= Curechelper::kEntryCount)
        return {};
    if (column == 1)
        return "M" + std::to_string (row + 1);
    // A time of 0 counts as an empty slot and leaves its cell blank.
    const int time = markerTime (row);
    return time == 0 ? std::string() : sdTimeText (time);
}

//==============================================================================
int sdCardSize (const std::string& info)
{
    int size = 0;
    for (char c : info)
    {
        // The cast is needed because isdigit is undefined for negative char values. Reading ends
        // at the first character that is no digit, so "32 GB" gives 32 and a text that starts with
        // a space gives 0.
        if (! std::isdigit (static_cast<unsigned char> (c)))
            break;
        // The cap keeps long digit runs from overflowing: size stays at most 1000000, so the next
        // product is at most 10000009.
        size = juce::jmin (size * 10 + (c - '0'), 1000000);
    }
    return size;
}

void takeSdCardSize (int cardIndex)
{
    if (! haveTrees())
        return;
    Cparam* info = cardIndex == 0 ? card().sd1info : card().sd2info;
    Cparam* size = cardIndex == 0 ? pageState().size1 : pageState().size2;
    size->setValue (sdCardSize (info->getString()));
}

std::string sdFormatButtonText()
{
    if (! haveTrees())
        return "Format";
    // Relies on the size that takeSdCardSize stored earlier. A size of 0, from an info text
    // without a leading number, also reads "Format".
    const Cparam* size = cardPrefs().URECsdsel->getValue() == 0 ? pageState().size1 : pageState().size2;
    return size->getValue() <= kLargestFormattedCard ? "Format" : "Erase";
}

bool formatSelectedSdCard()
{
    if (! haveTrees())
        return false;
    const int c = cardPrefs().URECsdsel->getValue();
    // The card must report ready; otherwise its own info text is shown as the reason.
    if (selectedCardState()->getValue() != cardReady)
    {
        dialogs().showMessage (Dialogs::Icon::Warning, "Can't format SD-Card!", (c == 0 ? card().sd1info : card().sd2info)->getString(), "Ok");
        return false;
    }
    if (state() == play || state() == rec)
    {
        refuse ("SD-Card in use!", "Please stop recorder first.");
        return false;
    }
    // Taken from the button's text, so that the question uses the same word the user pressed. The
    // command sent below is the same for both.
    const bool erase = sdFormatButtonText() == "Erase";
    const std::string cardName = c == 0 ? "SD-1?" : "SD-2?";
    const std::string verb = erase ? "Erase" : "Format";
    if (dialogs().ask (Dialogs::Icon::Question, verb + " " + cardName, "All data will be deleted!", { verb, "Cancel" }) != 0)
        return false;
    command (action().formatcard, 1);
    // The thread and its progress value live on this stack frame, so runThread must be finished
    // with both before it returns.
    SdEraseWait wait;
    return progressWindow().runThread (wait, "Erasing SD-Card...", wait.progress, kEraseCancelWaitMs);
}

//==============================================================================
SdEraseWait::SdEraseWait() : juce::Thread ("Erasing SD-Card") {}

void SdEraseWait::setSleep (Sleep sleep)
{
    std::lock_guard<std::mutex> lock (sleepLock);
    eraseSleep = std::move (sleep);
}

void SdEraseWait::run()
{
    Sleep sleep;
    {
        std::lock_guard<std::mutex> lock (sleepLock);
        // Copies the function and lets go of the lock, so that setSleep is not blocked for the
        // length of an erase.
        sleep = eraseSleep;
    }
    if (! sleep)
        sleep = [] (int ms) { juce::Thread::sleep (ms); };

    // Above 1 the window shows a busy bar.
    progress.store (2.0);
    // Gives the card time to report the erase state. Looking at once could still find it ready,
    // and the loop would end before the erase had begun.
    sleep (kFirstLookMs);
    // Ends as soon as the state is no longer erase, whatever it has become, so an error state ends
    // the wait too. A cancel is noticed between two sleeps.
    while (! threadShouldExit() && haveTrees() && selectedCardState()->getValue() == cardErase)
        sleep (kPollMs);
    progress.store (1.0);
    sleep (kLastMs);
}
