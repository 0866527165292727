/*
 * Walks a fixed list of console node paths, asking for each node or sending it, or else sends a
 * block of node text line by line. runSynchronisation starts the thread, and run() picks the job
 * from local settings. Both walks queue one request at a time in com and block in acknowledgedSend
 * until it is answered; the text transfer writes straight to the UDP connection and waits for no
 * reply. paceSend and noteSent bracket the paced sends through lastSend and nextGap, which only
 * this thread uses. The pending text and the path of the first overlong line cross threads under
 * textLock.
 */
#include "link/sync.h"

#include "link/linkleaves.h"
#include "link/oscsub.h"
#include "link/platform.h"
#include "link/progress.h"

#include "model/files/textformat.h"
#include "model/queue/threadstop.h"
#include "model/seams/dialogs.h"

#include <oscpack/osc/OscOutboundPacketStream.h>

#include <algorithm>
#include <cstdio>

std::atomic<osc::Synchroniser*> synchroniser { nullptr };

namespace
{
using namespace linkleaves;

// The format must take exactly one int: "/ch/%02d/" with 3 gives "/ch/03/". Results longer than 63
// characters would be cut.
std::string numbered (const char* format, int n)
{
    char text[64];
    std::snprintf (text, sizeof (text), format, n);
    return text;
}

// The number of paths built here must stay equal to kAddressCount, which countRequest divides by.
// The channels, for example, give 1000: 32 paths each for channels 1 to 8, which have automix, and
// 31 each for the other 24.
std::vector<std::string> buildSyncAddresses()
{
    std::vector<std::string> a;
    a.reserve (osc::Synchroniser::kAddressCount);
    auto add = [&a] (const std::string& prefix, std::initializer_list<const char*> names) {
        for (const char* name : names)
            a.push_back (prefix + name);
    };
    // Both ends are included. The default format pads to two digits ("mix/01"); the eq bands pass
    // "%d" because their paths are not padded ("eq/1").
    auto addRange = [&a] (const std::string& prefix, int first, int last, const char* format = "%02d") {
        for (int k = first; k <= last; ++k)
            a.push_back (prefix + numbered (format, k));
    };

    add ("/-prefs/rta/", { "visibility", "gain", "autogain", "source", "pos", "mode", "options", "det", "decay", "peakhold" });
    a.push_back ("/-urec");
    add ("/config/", { "chlink", "auxlink", "fxlink", "buslink", "mtxlink", "mute", "linkcfg", "mono", "solo", "talk", "talk/A", "talk/B", "osc",
                       "routing/IN", "routing/AES50A", "routing/AES50B", "routing/CARD", "routing/OUT", "routing/PLAY", "routing/routswitch",
                       "userctrl/A", "userctrl/A/enc", "userctrl/A/btn", "userctrl/B", "userctrl/B/enc", "userctrl/B/btn", "userctrl/C",
                       "userctrl/C/enc", "userctrl/C/btn", "tape", "amixenable/X", "amixenable/Y" });
    for (int ch = 1; ch <= 32; ++ch)
    {
        const std::string p = numbered ("/ch/%02d/", ch);
        add (p, { "config", "delay", "preamp", "gate", "gate/filter", "dyn", "dyn/filter", "insert", "eq" });
        addRange (p + "eq/", 1, 4, "%d");
        a.push_back (p + "mix");
        addRange (p + "mix/", 1, 16);
        a.push_back (p + "grp");
        if (ch <= 8)
            a.push_back (p + "automix");
    }
    for (int n = 1; n <= 8; ++n)
    {
        const std::string p = numbered ("/auxin/%02d/", n);
        add (p, { "config", "preamp", "eq" });
        addRange (p + "eq/", 1, 4, "%d");
        a.push_back (p + "mix");
        addRange (p + "mix/", 1, 16);
        a.push_back (p + "grp");
    }
    for (int n = 1; n <= 8; ++n)
    {
        const std::string p = numbered ("/fxrtn/%02d/", n);
        add (p, { "config", "eq" });
        addRange (p + "eq/", 1, 4, "%d");
        a.push_back (p + "mix");
        addRange (p + "mix/", 1, 16);
        a.push_back (p + "grp");
    }
    for (int n = 1; n <= 16; ++n)
    {
        const std::string p = numbered ("/bus/%02d/", n);
        add (p, { "config", "dyn", "dyn/filter", "insert", "eq" });
        addRange (p + "eq/", 1, 6, "%d");
        a.push_back (p + "mix");
        addRange (p + "mix/", 1, 6);
        a.push_back (p + "grp");
    }
    for (int n = 1; n <= 6; ++n)
    {
        const std::string p = numbered ("/mtx/%02d/", n);
        add (p, { "config", "preamp", "dyn", "dyn/filter", "insert", "eq" });
        addRange (p + "eq/", 1, 6, "%d");
        a.push_back (p + "mix");
    }
    for (const char* main : { "/main/st/", "/main/m/" })
    {
        add (main, { "config", "dyn", "dyn/filter", "insert", "eq" });
        addRange (std::string (main) + "eq/", 1, 6, "%d");
        a.push_back (std::string (main) + "mix");
        addRange (std::string (main) + "mix/", 1, 6);
    }
    for (int n = 1; n <= 8; ++n)
    {
        a.push_back (numbered ("/dca/%d", n));
        a.push_back (numbered ("/dca/%d/config", n));
    }
    for (int n = 1; n <= 8; ++n)
    {
        a.push_back (numbered ("/fx/%d", n));
        if (n <= 4)
            a.push_back (numbered ("/fx/%d/source", n));
        a.push_back (numbered ("/fx/%d/par", n));
    }
    for (int n = 1; n <= 16; ++n)
    {
        a.push_back (numbered ("/outputs/main/%02d", n));
        a.push_back (numbered ("/outputs/main/%02d/delay", n));
    }
    addRange ("/outputs/aux/", 1, 6);
    for (int n = 1; n <= 16; ++n)
    {
        a.push_back (numbered ("/outputs/w71/%02d", n));
        a.push_back (numbered ("/outputs/w71/%02d/Vq", n));
    }
    addRange ("/outputs/aes/", 1, 2);
    addRange ("/outputs/rec/", 1, 2);
    // Unlike the other groups, these count from 0 and use three digits: 000 to 127.
    for (int n = 0; n < 128; ++n)
        a.push_back (numbered ("/headamp/%03d", n));
    return a;
}

// The 21 leaves that follow a PC-to-console walk unacknowledged: the show's ten scene-safe
// masks, six console preferences and five card settings.
const char* const kClosingLeaves[] = {
    "-show/showfile/show/inputs", "-show/showfile/show/mxsends", "-show/showfile/show/mxbuses", "-show/showfile/show/console",
    "-show/showfile/show/chan16", "-show/showfile/show/chan32", "-show/showfile/show/return", "-show/showfile/show/buses",
    "-show/showfile/show/lrmtxdca", "-show/showfile/show/effects", "-prefs/safe_masterlevels", "-prefs/show_control",
    "-prefs/haflags", "-prefs/hardmute", "-prefs/dcamute", "-prefs/invertmutes",
    "-prefs/card/UFifc", "-prefs/card/UFmode", "-prefs/card/USBmode", "-prefs/card/ADATwc", "-prefs/card/ADATsync",
};
} // namespace

const std::vector<std::string>& syncAddresses()
{
    // Built once, by the first caller; C++ makes that initialisation thread-safe, and the returned
    // reference stays valid afterwards.
    static const std::vector<std::string> addresses = buildSyncAddresses();
    return addresses;
}

namespace osc
{
// The object listens to its own thread so that a stop request reaches exitSignalSent and wakes the
// acknowledgement wait.
Synchroniser::Synchroniser (OscCom& owner) : juce::Thread ("synchronisation"), com (owner)
{
    addListener (this);
    synchroniser.store (this);
}

// The thread is stopped while the listener is still registered, since a sleeping wait is woken
// through it. The global pointer is cleared only if it still names this object, so a successor
// that has already stored itself is kept.
Synchroniser::~Synchroniser()
{
    stopThreadWithoutForce (*this, kCancelWaitMs);
    removeListener (this);
    Synchroniser* self = this;
    synchroniser.compare_exchange_strong (self, nullptr);
}

void Synchroniser::setPendingNodeText (std::string text)
{
    const juce::ScopedLock lock (textLock);
    pendingNodeText = std::move (text);
}

std::string Synchroniser::getFirstLineTooLong() const
{
    const juce::ScopedLock lock (textLock);
    return firstLineTooLong;
}

// The state of the previous run is reset first. With hasSent false, the first paced send goes out
// without a wait.
void Synchroniser::run()
{
    requestCount.store (0);
    progress.store (0.0);
    hasSent = false;
    nextGap = kSendGap;

    Cparam* nodedata = local ("setup/nodedata");
    if (valueOf (nodedata) != 0)
    {
        pacing = true;
        sendTransferText();
        pacing = false;
        setValue (nodedata, 0);
    }
    else
    {
        syncRan = true;
        // Read and cleared in one step, so the request holds for one walk. A text transfer does
        // not come here and leaves it for the next walk.
        const bool fetch = fetchNext.exchange (false);
        if (! fetch && valueOf (local ("setup/network/sync_dir")) == 1)
        {
            pacing = true;
            if (Cparam* undo = console ("-action/undopt"); undo != nullptr && com.sendNodeUnpaced (*undo))
                noteSent();
            // The longer gap counts from the undo point's send time. If that send did not happen,
            // hasSent is still false, and the first paceSend drops the gap without sleeping.
            nextGap = kSendGap + kUndoPause;
            sendAllNodes();
            if (! threadShouldExit())
                sendClosingLeaves();
        }
        else
        {
            requestAllNodes();
            // The card settings are asked for once; their reply is loaded whenever it comes.
            if (! threadShouldExit() && com.queueNodeRequest ("-prefs/card"))
                com.sendPendingRequest();
        }
    }

    // This also follows a cancelled walk. Such a walk, or the card request that is not waited for,
    // can leave a request pending, so it is cleared before the run goes on.
    if (syncRan)
    {
        if (pacing)
            paceSend();
        com.sendAddressOnly ("/showdump");
        if (pacing)
            noteSent();
        com.clearPendingRequest();
        syncRan = false;
    }
    pacing = false;
    Cparam* sync = local ("setup/network/sync");
    if (threadShouldExit())
        setValue (sync, 0);
    else
        repost (sync);
    progress.store (0.0);
    if (OscSub* sub = oscSub.load())
        sub->subscribeDefaultMeters();
    // Pacing is off by now, so the list requests go out as fast as they are acknowledged. They do
    // not pass through countRequest, and the progress stays at 0.
    const int card = valueOf (console ("-stat/xcardtype"));
    if ((card == 10 || card == 12) && com.isConnected())
        requestRecorderCardLists();
}

// Counts each path of a walk, whether or not a request was queued for it. Progress moves on every
// tenth: 210 gives 210 / 2091, about 0.10. The last step, at 2090, stays just under 1.
void Synchroniser::countRequest()
{
    const int count = ++requestCount;
    if (count <= kAddressCount && count % 10 == 0)
        progress.store (static_cast<double> (count) / kAddressCount);
}

// Sleeps to an absolute time, so time already spent counts: if the reply came 0.4 ms after the
// last send, about 0.6 ms remain. The gap then returns to normal, which makes the undo pause apply
// once.
void Synchroniser::paceSend()
{
    if (hasSent)
        platform::sleepUntil (lastSend + nextGap);
    nextGap = kSendGap;
}

// Call it right after the send, because the next gap is measured from this moment.
void Synchroniser::noteSent()
{
    lastSend = platform::steadyNow();
    hasSent = true;
}

// Needs a request already queued in com. Each pass of the outer loop sends that same request
// again; the result is true once it is no longer pending and false on a stop request.
bool Synchroniser::acknowledgedSend()
{
    while (! threadShouldExit())
    {
        if (pacing)
            paceSend();
        com.sendPendingRequest();
        if (pacing)
            noteSent();
        const uint32_t sentAt = platform::millisecondCounter();
        for (;;)
        {
            // Looked at before the stop request, so an acknowledgement that arrives together with
            // Cancel still counts.
            if (! com.isRequestPending())
                return true;
            if (threadShouldExit())
                return false;
            // The unsigned difference stays right when the counter wraps: sent at 4294967290 and
            // read at 10 gives 16. The wait below is never 0 and ends just past the limit: at 495
            // ms it is 6 ms, which leads to 501 and a resend.
            const uint32_t elapsed = platform::millisecondCounter() - sentAt;
            if (elapsed > kResendMs)
                break;
            // Woken by the acknowledgement or by Cancel.
            com.waitForAcknowledgement (static_cast<int> (std::min<uint32_t> (kWaitSliceMs, kResendMs + 1 - elapsed)));
        }
    }
    return false;
}

void Synchroniser::requestAllNodes()
{
    for (const auto& path : syncAddresses())
    {
        if (threadShouldExit())
            return;
        // When nothing was queued there is no reply to wait for, so the path is only counted and
        // the walk goes on.
        const bool queued = com.queueNodeRequest (path.c_str());
        countRequest();
        if (queued && ! acknowledgedSend())
            return;
    }
}

void Synchroniser::sendAllNodes()
{
    for (const auto& path : syncAddresses())
    {
        if (threadShouldExit())
            return;
        const bool queued = com.queueNodeTextSend (path.c_str());
        countRequest();
        if (queued && ! acknowledgedSend())
            return;
    }
}

// No acknowledgement is awaited, and a stop request is not looked at in between: 21 sends at 1 ms
// each take only about 21 ms. A leaf that is not found is skipped.
void Synchroniser::sendClosingLeaves()
{
    for (const char* path : kClosingLeaves)
    {
        if (Cparam* leaf = console (path))
        {
            paceSend();
            if (com.sendNodeUnpaced (*leaf))
                noteSent();
        }
    }
}

void Synchroniser::sendTransferText()
{
    std::string text;
    {
        // The text is moved out, so it is sent once and a later run cannot repeat it. The lock is
        // released before the sending starts, which keeps the other thread's calls from waiting on
        // the network.
        const juce::ScopedLock lock (textLock);
        text.swap (pendingNodeText);
        linesTooLong.store (0);
        firstLineTooLong.clear();
    }
    const size_t length = text.size();
    size_t pos = 0;
    while (pos < length && ! threadShouldExit())
    {
        // A line ends at the first control character; bytes from 128 up belong to it.
        size_t end = pos;
        // The cast matters where char is signed: bytes from 128 up would be negative and end the
        // line.
        while (end < length && static_cast<unsigned char> (text[end]) >= 32)
            ++end;
        // With "\r\n" the line ends at the first character, and the second gives an empty line
        // that is skipped here. Text not starting with a slash is skipped too.
        if (end > pos && text[pos] == '/')
            sendTextLine (std::string_view (text).substr (pos, end - pos));
        pos = end + 1;
        // A last line without a terminator leaves pos at length + 1, hence the cap at 1.
        progress.store (std::min (1.0, static_cast<double> (pos) / static_cast<double> (length)));
    }
}

// The line must start with a slash. The path is what lies between it and the first space, or the
// whole rest if there is none: "/ch/01/mix/fader -10.0" gives "ch/01/mix/fader".
void Synchroniser::sendTextLine (std::string_view line)
{
    // Only lines of the console's own tree go out, and none of its status or preferences.
    const std::string_view path = line.substr (1, line.find (' ') == std::string_view::npos ? std::string_view::npos : line.find (' ') - 1);
    if (consoleRoot == nullptr || path.empty() || path[0] == '-'
        || consoleRoot->findExact (path.data(), static_cast<int> (path.size())) == nullptr)
        return;
    UdpConnection* udp = com.getUdpConnection();
    if (udp == nullptr)
        return;
    char buffer[kMaxDatagramBytes];
    try
    {
        const std::string argument (line.substr (1));
        osc::OutboundPacketStream out (buffer, sizeof (buffer));
        // The message is built before anything else happens: a line that does not fit throws here,
        // so the mirror does not take a value that the console was never sent.
        out << osc::BeginMessage ("/") << argument.c_str() << osc::EndMessage;
        // The mirror takes what the console is sent, as a value the console holds: a console need
        // not report back what a client set itself. Queued before the send, so that a report the
        // console makes afterwards of the same leaf comes later.
        startIncomingTextLoad (*consoleRoot, line);
        paceSend();
        udp->sendDatagram (out.Data(), static_cast<int> (out.Size()));
        noteSent();
    }
    catch (const osc::Exception&)
    {
        // Too long for one datagram: not sent, and reported when the transfer ends.
        const juce::ScopedLock lock (textLock);
        // The old count is compared, so only the first overlong line stores its path; later ones
        // are just counted.
        if (linesTooLong++ == 0)
            firstLineTooLong.assign (path);
    }
}

// Entries are numbered from 1 with three digits, as in "-urec/session/007". A count of 0 asks for
// nothing.
void Synchroniser::requestList (const char* group, int count)
{
    for (int entry = 1; entry <= count; ++entry)
    {
        if (threadShouldExit())
            return;
        char path[40];
        std::snprintf (path, sizeof (path), "-urec/%s/%03d", group, entry);
        if (com.queueNodeRequest (path) && ! acknowledgedSend())
            return;
    }
}

void Synchroniser::requestRecorderCardLists()
{
    requestList ("session", valueOf (console ("-urec/sessionmax")));
    requestList ("marker", valueOf (console ("-urec/markermax")));
    // A stop request can end the wait with a request still pending; it must not outlast the run.
    if (threadShouldExit())
        com.clearPendingRequest();
    repost (console ("-urec/sessionlen"));
    repost (console ("-urec/sessionpos"));
}
} // namespace osc

bool runSynchronisation()
{
    osc::Synchroniser* sync = synchroniser.load();
    if (sync == nullptr)
        return false;
    return progressWindow().runThread (*sync, "Transferring parameters...", sync->getProgress(), osc::Synchroniser::kCancelWaitMs);
}

bool transferTextToConsole (const char* text, int length)
{
    osc::Synchroniser* sync = synchroniser.load();
    if (sync == nullptr || text == nullptr || length <= 0)
        return false;
    sync->setPendingNodeText (std::string (text, static_cast<size_t> (length)));
    // Text and flag must both be set before the run starts: run() reads the flag to choose the
    // transfer and sets it back to 0 afterwards.
    setValue (local ("setup/nodedata"), 1);
    const bool completed = runSynchronisation();
    // sendTransferText resets this count when it starts. An overlong line makes the result false
    // even if the run completed.
    if (sync->getLinesTooLong() > 0)
    {
        dialogs().showMessage (Dialogs::Icon::Warning, "Transfer incomplete!",
                               "A line too long to send was left out: /" + sync->getFirstLineTooLong(), "Ok");
        return false;
    }
    return completed;
}
