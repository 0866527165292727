#pragma once
// The SD-card recorder card: its transport, seeking, sessions and markers, its guarded settings,
// format and erase, and the texts its page shows. The card does the recording; the editor only
// requests transitions and commands by writing console leaves and sending them, and the card
// answers through the "/-urec" and "/-stat/urec" leaves. Nothing is sent, and no request is
// stored, while the editor is not connected: a request that no card answers would stay lit.
//
// Used by the recorder page, the card setup page, the main section and the user-assign buttons.
// Message thread only, except the erase wait (its own thread, reading leaves only).

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <string>

namespace sdrec
{
// "/-stat/urec/state".
enum State
{
    stop = 0,
    playPause = 1,
    play = 2,
    rec = 3
};

// Transport commands.
enum Command
{
    stopCommand = 0,
    playPauseCommand = 1,
    previousCommand = 2,
    nextCommand = 3,
    recordCommand = 4
};

// "/-urec/sd1state", "sd2state".
enum CardState
{
    cardNone = 0,
    cardReady = 1,
    cardProtect = 2,
    cardErase = 3,
    cardError = 4
};

// The state a command asks for from the present state, before the sample-rate check.
int transportTarget (int command, int state);

// A held seek button repeats after this many ticks, 20 ms a tick.
inline constexpr int kHoldRepeatTicks = 6;
// Shared by every recorder page: the position remembered when Prelisten went down, and the tick
// countdown of a held seek button.
extern int prelistenReturnTime;
extern int sdHoldRepeatDelay;
} // namespace sdrec

// The transport (code: 0 stop, 1 play/pause, 2 previous marker, 3 next marker, 4 record). Play of
// a session whose sample rate differs from the console's is refused with a message and stops.
void sdRecorderTransport (int code);
// Moves the position by delta milliseconds, kept on the part of the session on the selected card.
void sdRecorderSeek (int delta);

// Sessions and markers, numbered from 1.
void selectSdSession (int n);
void selectSdMarker (int n);
void previousSdMarker();
void nextSdMarker();
void addSdMarker();
void saveSdMarker (int n);
void deleteSdSession (int n);
void deleteSdMarker (int n);

// The guarded setting writers: the index is stored and sent when allowed; a refusal shows
// "SD-Card in use!" and posts the leaf again, so that its control shows the stored value. True
// when written.
bool writeSdTrackCount (int index);     // refused while recording
bool writeSdCardChoice (int index);     // refused unless stopped
bool writeSdPlaybackSource (int index); // refused unless stopped
// Channel routing has no guard: its control writes the leaf, this sends it.
void sendSdChannelRouting();

// Prelisten: plays while held and returns to where it started on release.
void sdPrelistenPressed();
void sdPrelistenReleased();
// One tick of the held seek buttons.
void sdHoldTick (bool forwardDown, bool rewindDown);
// One tick of the activity picture: its phase 0-3 (the counter is shared).
int sdActivityTick();

// Alerts of the card, acknowledged after the user saw them: the error code (12 offers to stop
// the recording) and a recording that continued on the other card.
void handleSdErrorCode();
void handleSdSessionSpan();

// Texts.
std::string sdTimeText (int milliseconds);          // "%02d:%02d:%02d:%02d"
std::string sdElapsedText();                        // "etime"
std::string sdRemainingText();                      // "-" and "rtime"
std::string sdSessionLengthText();
std::string sdSessionLabel();
std::string sdSessionCellText (int row, int column); // newest session on top
std::string sdMarkerCellText (int row, int column);

// Cards: the leading decimal number of an info text (0 without one), stored for card 0 or 1 from
// its info leaf; the Format/Erase text of the selected card ("Format" up to 32).
int sdCardSize (const std::string& info);
void takeSdCardSize (int card);
std::string sdFormatButtonText();
// Format or erase the selected card: the checks, the question, "formatcard" sent, then the wait
// behind the progress window "Erasing SD-Card...". False when refused or cancelled.
bool formatSelectedSdCard();

// The wait after a format request: busy bar, 500 ms, the selected card's state every 200 ms while
// it is ERASE (or until cancelled), full bar, 1000 ms.
class SdEraseWait : public juce::Thread
{
public:
    static constexpr int kFirstLookMs = 500;
    static constexpr int kPollMs = 200;
    static constexpr int kLastMs = 1000;

    SdEraseWait();
    void run() override;

    std::atomic<double> progress { 0.0 };

    // Where the wait sleeps (tests count the time instead); null restores real sleeping.
    using Sleep = std::function<void (int milliseconds)>;
    static void setSleep (Sleep sleep);
};
