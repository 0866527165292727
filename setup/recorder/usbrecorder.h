#pragma once
// The console's USB two-track recorder: transport requests with their recording guard, track
// steps, and what its page shows (times, the current file's name, the turning reels). The
// console records and plays; the editor sends the requested state as "/-stat/tape/state" (never
// storing it: the console's next status report does) and steps tracks through "-action".
//
// Used by the recorder page, the main section and the keyboard commands. Message thread only.

#include <string>

namespace tape
{
// "/-stat/tape/state".
enum State
{
    stop = 0,
    playPause = 1,
    play = 2,
    recPause = 3,
    rec = 4,
    fastForward = 5,
    fastRewind = 6
};

// No row of the file list is marked as playing.
inline constexpr int kNoRow = -1;

// The present state.
int currentState();
// While recording (or paused recording) only record-pause and stop (or record and stop) pass.
bool requestPasses (int current, int requested);
// A request from the page or a caller: dropped when the guard refuses it, sent when it differs
// from the present state and the editor is connected. Returns the state to show now: the request
// when it passed, else the present state.
int request (int requested);

// The state that each compact button (0-4 of stop, play/pause, rewind, fast forward, record)
// asks for; -1 for the buttons that step tracks instead.
int compactRequest (int button, int current);
// The state that each lamp of the transport bar (0-5: stop, play, pause, rewind, fast forward,
// record) asks for.
int transportBarRequest (int lamp, int current);

// "  %02d:%02d" below an hour, " %d:%02d:%02d" from an hour on.
std::string elapsedText (int seconds);
// The dropout count "  DR:n" for a negative value, "**:**:**" from 10 hours on, else as elapsed.
std::string remainingText (int seconds);
// The name of the current file: empty without a stick, else the title after its last '/', with
// a four-character extension cut off.
std::string fileNameOf (const std::string& title, bool mounted);
// The shared name buffer, rebuilt from the tree.
const std::string& rebuildFileName();
const std::string& currentFileName();

// The row of the folder list that the title names (kNoRow when the path already shows in it or
// no entry has that name).
int playingRowOf (const std::string& title, const std::string& path);

// One step of the reel animation for a meter report in the given state: the picture 0-2 (the
// counter is shared).
int reelStep (int state);
} // namespace tape

// Transport request from outside the page (0 stop, 1 play/pause, 2 rewind or previous track,
// 3 fast forward or next track, 4 record or record-pause). At most one state is sent.
void tapeTransport (int code);
// The next and the previous track: "playtrack" +1 or -1, sent even when it already held it.
void tapeNextTrack();
void tapePreviousTrack();
