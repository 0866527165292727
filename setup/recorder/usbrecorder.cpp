/*
 * Controls the USB recorder and prepares what its page shows. A button or outside code is first
 * turned into a wanted state by compactRequest, transportBarRequest or tapeTransport, from the
 * present state; request then applies the recording guard and sends it. The tree's state is not
 * written here, so currentState keeps giving the old one until it is updated from elsewhere. The
 * file name and the reel counter are single shared values, so what one caller rebuilds or advances
 * is seen by the others.
 */
#include "setup/recorder/usbrecorder.h"

#include "link/consolelink.h"
#include "link/oscsub.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"

#include <algorithm>
#include <cstdio>

namespace
{
using namespace tape;

// Shared by every recorder page.
int reelCounter = 0;
std::string fileName;

bool haveTree() { return consoleRoot != nullptr && consoleRoot->stat != nullptr; }
Ctape& tapeNode() { return *consoleRoot->stat->tape; }

bool playingOrPaused (int a) { return a == play || a == playPause; }

std::string format (const char* pattern, int a, int b, int c = 0)
{
    char text[32];
    std::snprintf (text, sizeof (text), pattern, a, b, c);
    return text;
}

void stepTrack (int direction)
{
    if (! haveTree())
        return;
    Cparam* playtrack = consoleRoot->action->playtrack;
    playtrack->setValue (direction);
    consoleLinkSendNode (*playtrack);
}
} // namespace

namespace tape
{
// Without a tree the recorder counts as stopped, so the request functions need no test of their
// own.
int currentState() { return haveTree() ? tapeNode().state->getValue() : stop; }

// Asking for the present state during a recording is refused too, but request then returns that
// same state, so the caller sees no difference.
bool requestPasses (int a, int b)
{
    if (a == recPause)
        return b == rec || b == stop;
    if (a == rec)
        return b == recPause || b == stop;
    return true;
}

int request (int b)
{
    const int a = currentState();
    if (! requestPasses (a, b))
        return a;
    // The pointer is loaded once and that copy is tested and used, so both steps see the same
    // object. An unchanged state is not sent again.
    if (b != a && consoleLinkConnected())
        if (OscSub* sub = oscSub.load())
            sub->sendTapeState (b);
    return b;
}

int compactRequest (int button, int a)
{
    switch (button)
    {
        case 0: return stop;
        case 1: return a == play ? playPause : play;
        case 2: return playingOrPaused (a) ? fastRewind : a;
        case 3: return playingOrPaused (a) ? fastForward : a;
        // One button both starts and pauses a recording: stop and recPause give rec, rec gives
        // recPause, and any other state stays.
        case 4: return a == rec ? recPause : (a == stop || a == recPause) ? rec : a;
        // This is no state; a caller has to sort it out before request, which checks only the
        // recording guard.
        default: return -1;
    }
}

int transportBarRequest (int lamp, int a)
{
    switch (lamp)
    {
        case 0: return stop;
        case 1: return play;
        // Pause works as a toggle within its pair, play with playPause and rec with recPause. Stop
        // and winding have no pause and stay as they are.
        case 2:
            switch (a)
            {
                case play: return playPause;
                case rec: return recPause;
                case playPause: return play;
                case recPause: return rec;
                default: return a;
            }
        case 3: return playingOrPaused (a) ? fastRewind : a;
        case 4: return playingOrPaused (a) ? fastForward : a;
        // Unlike the compact button, the record lamp leaves a running recording alone; the pause
        // lamp is what pauses it.
        case 5: return (a == stop || a == recPause) ? rec : a;
        default: return a;
    }
}

std::string elapsedText (int seconds)
{
    if (seconds < 3600)
        return format ("  %02d:%02d", seconds / 60, seconds % 60);
    return format (" %d:%02d:%02d", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

std::string remainingText (int v)
{
    // The count is one less than the magnitude: -1 gives "DR:0" and -6 gives "DR:5". Limiting to
    // -1000 before the sign is turned keeps it at three digits, 999 at most, and avoids overflow
    // for the smallest int.
    if (v < 0)
        return format ("  DR:%d", -(v < -1000 ? -1000 : v) - 1, 0);
    if (v >= 36000)
        return "**:**:**";
    return elapsedText (v);
}

std::string fileNameOf (const std::string& title, bool mounted)
{
    if (! mounted)
        return {};
    const size_t slash = title.find_last_of ('/');
    std::string name = slash == std::string::npos ? title : title.substr (slash + 1);
    // Only a dot at the fourth place from the end counts: "take1.wav" becomes "take1", while
    // "take1.flac" stays whole. The size test keeps the index from wrapping below zero.
    if (name.size() > 3 && name[name.size() - 4] == '.')
        name.resize (name.size() - 4);
    return name;
}

const std::string& rebuildFileName()
{
    // The returned reference is to the shared buffer, so the next rebuild changes what a caller
    // still holds. currentFileName gives the same text without looking at the tree.
    fileName = haveTree() ? fileNameOf (tapeNode().title->getString(), consoleRoot->stat->usbmounted->getValue() != 0) : std::string();
    return fileName;
}

const std::string& currentFileName() { return fileName; }

int playingRowOf (const std::string& title, const std::string& path)
{
    if (! path.empty() && title.rfind (path, 0) == 0)
        return kNoRow;
    Clocal* local = localTree();
    if (local == nullptr)
        return kNoRow;
    const Crecorderhelper& usb = *local->rec->usb;
    // The reported count is limited to the entries that exist before it bounds the loop. If a name
    // occurs twice, the first row wins.
    const int count = std::clamp (usb.maxpos->getValue(), 0, Crecorderhelper::kDirEntries);
    for (int row = 0; row < count; ++row)
        if (usb.entries[static_cast<size_t> (row)]->name->getString() == title)
            return row;
    return kNoRow;
}

int reelStep (int s)
{
    switch (s)
    {
        case play:
        case rec:
            // Eight calls make one turn: 2 and 4 show picture 0, 6 to 10 picture 1, 12 and 14
            // picture 2, and 16 resets to 0.
            reelCounter += 2;
            if (reelCounter > 15)
            {
                reelCounter = 0;
                return 0;
            }
            return reelCounter > 10 ? 2 : reelCounter > 5 ? 1 : 0;
        case fastForward:
            // Winding takes four calls a turn, 2, 4, 6 and the reset, with pictures 0, 1, 2, 0. A
            // higher count left over from playing resets at once.
            reelCounter += 2;
            if (reelCounter > 6)
            {
                reelCounter = 0;
                return 0;
            }
            return reelCounter > 4 ? 2 : reelCounter > 2 ? 1 : 0;
        case fastRewind:
            // Counts down so that the reels turn the other way: from 7 it runs 5, 3, 1 with
            // pictures 2, 1, 0, then starts again at 7.
            reelCounter -= 2;
            if (reelCounter <= 0)
            {
                reelCounter = 7;
                return 0;
            }
            return reelCounter > 4 ? 2 : reelCounter > 2 ? 1 : 0;
        default: return 0;
    }
}
} // namespace tape

void tapeTransport (int code)
{
    const int a = currentState();
    int b = a;
    switch (code)
    {
        case 0: b = stop; break;
        case 1: b = a == play ? playPause : play; break;
        // Rewind and forward wind while the recorder plays or pauses; in every other state they
        // ask the console for the previous or next track.
        case 2:
            // Winding itself is one of those other states, so a second rewind press during a
            // rewind steps back a track.
            if (! playingOrPaused (a))
            {
                tapePreviousTrack();
                return;
            }
            b = fastRewind;
            break;
        case 3:
            if (! playingOrPaused (a))
            {
                tapeNextTrack();
                return;
            }
            b = fastForward;
            break;
        case 4: b = a == rec ? recPause : (a == stop || a == recPause) ? rec : a; break;
        default: break;
    }
    // An unknown code leaves b equal to a, and nothing is sent. Play during a recording is dropped
    // here by the guard.
    tape::request (b);
}

void tapeNextTrack() { stepTrack (1); }
void tapePreviousTrack() { stepTrack (-1); }
