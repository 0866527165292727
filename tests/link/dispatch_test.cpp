// The OSC object's incoming dispatch, driven directly (no sockets): which console messages
// reach the tree, the report checks, the node replies and their acknowledgement, and the
// discovery and status replies.

#include "link/osccom.h"
#include "tests/link/link_test_support.h"
#include "tests/model/record_capture.h"

#include "model/console/croot.h"
#include "model/tree/cnode.h"

#include <gtest/gtest.h>

namespace
{
using linktest::countedBlob;
using linktest::Osc;

// GoogleTest builds a fresh fixture for each test, so tree changes, pending requests and hooks
// held by com do not carry over between tests. SetUp leaves com connected; the discovery and
// status tests switch that off first.
class Dispatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tree has to exist before findParam can look up the two options, and each lookup may
        // return null.
        root = buildConsoleTree();
        // The editor's options to follow the console's screen and selection.
        syncScreen = findParam (*root, "-guiprefs/mixersync/syncscreen");
        syncChannel = findParam (*root, "-guiprefs/mixersync/synchannel");
        // If either option is missing, both are created and both pointers replaced, so the tests
        // can set them without a null check.
        if (syncScreen == nullptr || syncChannel == nullptr)
        {
            auto* sync = root->guiPrefs->add<Cnode> ("mixersync", NodeType::EditorPrefs, 0);
            syncScreen = sync->add<Cparam> ("syncscreen", 0, 0, 1);
            syncChannel = sync->add<Cparam> ("synchannel", 1, 0, 1);
        }
        // A container whose text line can outgrow the 511 characters of a node text message.
        longLine = root->add<Cnode> ("long", NodeType::Group, 0);
        // Twenty leaves, t0 to t19, are enough to pass the limit: with 26 characters in each, the
        // texts alone come to 520, over 511.
        for (int k = 0; k < 20; ++k)
            longLine->add<Cparam> (("t" + std::to_string (k)).c_str(), k, 32);
        // This follows the last add because tests address the new nodes by path, such as "long".
        root->buildPaths();
        com.setConnected (true);
    }

    // GoogleTest calls this before it destroys the fixture, so the message manager is already gone
    // when the destructors of com and capture run. The next fixture's getInstance() creates a new
    // one.
    void TearDown() override { juce::MessageManager::deleteInstance(); }

    // Dispatches as a datagram from the console (a network-less OSC object targets "").
    void fromConsole (const std::vector<char>& m) { com.dispatchDatagram (m.data(), static_cast<int> (m.size()), "", kConsolePort); }

    // The 'O' records posted, each freed.
    std::vector<std::string> postedAddresses()
    {
        // Holds copies of the addresses, because each one is read from a datagram that is freed
        // inside the loop. Taking the records also empties the capture, so a second call sees just
        // what was posted in between. Some tests call this and ignore the result to free what is
        // left.
        std::vector<std::string> addresses;
        for (const auto& r : capture.take())
        {
            // Setting parameters can post records of other kinds; they are not datagram copies and
            // must not reach freeDatagramCopy.
            if (r.kind != 'O')
                continue;
            // The address has to be copied into the vector before the next line frees the memory
            // it is read from.
            addresses.emplace_back (oscAddressOf (r.pointer, r.index));
            freeDatagramCopy (r.pointer);
        }
        return addresses;
    }

    // Owns the nodes that syncScreen, syncChannel and longLine point to. As the first member it is
    // destroyed last, after com and capture.
    std::unique_ptr<Croot> root;
    Cparam* syncScreen = nullptr;
    Cparam* syncChannel = nullptr;
    Cnode* longLine = nullptr;
    // Members are initialised in declaration order, so moving this below com or capture would
    // construct them before the message manager exists.
    juce::MessageManager* messageManager = juce::MessageManager::getInstance(); // before any listener
    osc::OscCom com { false };
    RecordCapture capture;
};

// Each row sends one message with the two follow options set as given and expects exactly one
// record or none. For example, "/-stat/selidx" is dropped with the channel option at 0 and kept
// with it at 1, while "/-stat/solo" is dropped even with both on.
TEST_F (Dispatch, OnlyTheWhitelistedStatusAddressesReachTheTree)
{
    const struct
    {
        // The argument is the same in all rows, so the address and the two options alone decide
        // the outcome.
        const char* address;
        bool screen, channel;
        bool kept;
    } cases[] = {
        { "/ch/01/mix/fader", false, false, true },
        { "/-show/prepos/current", false, false, true },
        { "/-urec/sessionmax", false, false, true },
        { "/-prefs/card/UFifc", false, false, true },
        { "/-prefs/card", false, false, true },
        { "/-prefs/cardX", false, false, false },     // resolves to nothing
        { "/-prefs/rta/gain", false, false, false },
        { "/-stat/solo", true, true, false },
        { "/-stat/solosw/01", true, true, false },
        { "/-stat/selidx", false, false, false },
        { "/-stat/selidx", false, true, true },
        { "/-stat/screen/screen", false, true, false },
        { "/-stat/screen/screen", true, false, true },
        { "/-stat/./selidx", true, true, false },     // no "." climbing
        { "/-stat/selidx/", false, true, false },     // addresses resolve exactly
        { "/-show/prepos/current/", false, false, false },
        { "/-show/prepos/current junk", false, false, false },
        { "/-show//prepos/current", false, false, false },
        { "/-show/prepos/current\tx", false, false, false },
        { "/-action/setip", false, false, false },
        { "/xinfo", false, false, true },            // while connected: to the tree like any "/" address
    };
    for (const auto& c : cases)
    {
        // Both options are set for each row, so no row depends on the one before it.
        syncScreen->setValue (c.screen ? 1 : 0);
        syncChannel->setValue (c.channel ? 1 : 0);
        // Discards whatever setting the options may have posted, so the count below comes from
        // this row's datagram alone.
        capture.take();
        fromConsole (Osc (c.address).i (1).bytes());
        const auto posted = postedAddresses();
        // Comparing the count, and not just whether something arrived, also catches a message
        // posted twice.
        EXPECT_EQ (posted.size(), c.kept ? 1u : 0u) << c.address;
    }
}

TEST_F (Dispatch, OnlyTheConsoleIsListenedToWhileConnected)
{
    // The same bytes are sent three times, so the sender's host and port are the only difference
    // between the outcomes.
    const auto m = Osc ("/ch/01/mix/fader").f (0.5f).bytes();
    com.dispatchDatagram (m.data(), static_cast<int> (m.size()), "", 10024);           // another port
    com.dispatchDatagram (m.data(), static_cast<int> (m.size()), "127.0.0.9", kConsolePort); // another host
    EXPECT_TRUE (postedAddresses().empty());
    // The control case: the message is acceptable in itself, so the two drops above were due to
    // the sender.
    fromConsole (m);
    EXPECT_EQ (postedAddresses().size(), 1u);
}

TEST_F (Dispatch, ReportsAreCheckedBeforeTheirDecoders)
{
    // Each hook appends one line naming itself and the numbers it was given, so a row can check
    // which hook ran, how often and with what sizes.
    std::vector<std::string> calls;
    osc::LinkHooks hooks;
    hooks.storeMeterBlob = [&] (int set, const unsigned char*, int bytes, int count) {
        calls.push_back ("meters " + std::to_string (set) + " " + std::to_string (bytes) + " " + std::to_string (count));
    };
    hooks.applyStatesBlob = [&] (const unsigned char*, int bytes) { calls.push_back ("states " + std::to_string (bytes)); };
    hooks.applyPrefsBlob = [&] (const unsigned char*, int bytes) { calls.push_back ("prefs " + std::to_string (bytes)); };
    hooks.applySoloBlob = [&] (const unsigned char*, int bytes) { calls.push_back ("solo " + std::to_string (bytes)); };
    // The chunk number is zero-based: "usb/dirnames1" arrives as 0 and "usb/dirnames6" as 5, while
    // 7 lies outside the range.
    hooks.applyUsbDirNamesBlob = [&] (int chunk, const unsigned char*, int bytes, int count) {
        calls.push_back ("usb " + std::to_string (chunk) + " " + std::to_string (bytes) + " " + std::to_string (count));
    };
    com.setHooks (hooks);

    // countedBlob takes the whole blob size and the count stored in its first word; hooks get the
    // size without that 4-byte word. A 196-byte blob leaves 192 bytes, which is 48 words of 4, so
    // a count of 48 passes and 47 does not. For states, 49 and 51 words are refused even though
    // their sizes agree, while 50 words with 3 spare bytes pass as 203.
    const struct
    {
        std::vector<char> message;
        // The exact line expected from the hook, or null when no hook may run.
        const char* call;
    } cases[] = {
        { Osc ("meters/16").b (countedBlob (196, 48)).bytes(), "meters 16 192 48" },
        { Osc ("meters/16").b (countedBlob (196, 47)).bytes(), nullptr },
        { Osc ("meters/2").b (countedBlob (200, 49)).bytes(), "meters 2 196 49" },
        { Osc ("meters/").b (countedBlob (200, 49)).bytes(), nullptr },
        { Osc ("meters/123").b (countedBlob (200, 49)).bytes(), nullptr },
        { Osc ("meters/1x").b (countedBlob (200, 49)).bytes(), nullptr },
        { Osc ("meters/2").b (countedBlob (200, 49)).i (0).bytes(), nullptr }, // not one blob
        { Osc ("meters/2").b (countedBlob (2, 0)).bytes(), nullptr },          // shorter than its count word
        { Osc ("hidden/states").b (countedBlob (204, 50)).bytes(), "states 200" },
        { Osc ("hidden/states").b (countedBlob (207, 50)).bytes(), "states 203" },
        { Osc ("hidden/states").b (countedBlob (200, 49)).bytes(), nullptr },
        { Osc ("hidden/states").b (countedBlob (208, 51)).bytes(), nullptr },
        { Osc ("hidden/states").s ("x").bytes(), nullptr },
        { Osc ("hidden/prefs").b (countedBlob (60, 14)).bytes(), "prefs 56" },
        { Osc ("hidden/prefs").b (countedBlob (64, 15)).bytes(), nullptr },
        { Osc ("hidden/solo").b (countedBlob (324, 80)).bytes(), "solo 320" },
        { Osc ("usb/dirnames1").b (countedBlob (1348, 336)).bytes(), "usb 0 1344 336" },
        { Osc ("usb/dirnames6").b (countedBlob (36, 8)).bytes(), "usb 5 32 8" },
        { Osc ("usb/dirnames7").b (countedBlob (36, 8)).bytes(), nullptr },
        { Osc ("usb/dirnames").b (countedBlob (36, 8)).bytes(), nullptr },
        { Osc ("unknown/report").b (countedBlob (36, 8)).bytes(), nullptr },
    };
    for (const auto& c : cases)
    {
        // Without this, a line left by an accepted row would make the next refused row fail.
        calls.clear();
        fromConsole (c.message);
        // An accepted row compares the whole vector, so a second call or a call to the wrong hook
        // fails as well.
        if (c.call == nullptr)
            EXPECT_TRUE (calls.empty()) << (calls.empty() ? "" : calls[0]);
        else
            EXPECT_EQ (calls, std::vector<std::string> { c.call });
    }
    // Nothing was drained during the loop, so this covers all rows: neither accepted nor refused
    // reports are posted towards the tree.
    EXPECT_TRUE (postedAddresses().empty());
}

// The steps build on each other: the request is made, sent, left open by a line for a deeper path,
// then settled by its own line, which is what makes the later duplicate unwanted.
TEST_F (Dispatch, NodeRepliesNeedAnOutstandingRequestAndAcknowledgeOnlyTheirOwnPath)
{
    // Nothing was asked for: the reply reaches nothing.
    fromConsole (Osc ("node").s ("/ch/01/mix ON -10.0\n").bytes());
    EXPECT_TRUE (postedAddresses().empty());

    // Queuing makes the request pending, and sendPendingRequest marks it as sent. Both are needed
    // before a reply can answer it.
    ASSERT_TRUE (com.queueNodeRequest ("ch/01/mix"));
    com.sendPendingRequest();
    EXPECT_TRUE (com.isRequestPending());
    // A line under the request is applied but does not answer it.
    fromConsole (Osc ("node").s ("/ch/01/mix/01 ON -oo\n").bytes());
    // The record carries the OSC address of the message, "node"; the path "/ch/01/mix/01" is
    // inside its string argument.
    EXPECT_EQ (postedAddresses(), std::vector<std::string> { "node" });
    EXPECT_TRUE (com.isRequestPending());
    // Its own line answers it.
    fromConsole (Osc ("node").s ("/ch/01/mix ON -10.0 OFF\n").bytes());
    EXPECT_EQ (postedAddresses(), std::vector<std::string> { "node" });
    // With the request settled nothing is outstanding any more, which is why the next reply is
    // dropped although its path matches.
    EXPECT_FALSE (com.isRequestPending());
    // A late duplicate is dropped.
    fromConsole (Osc ("node").s ("/ch/01/mix OFF\n").bytes());
    EXPECT_TRUE (postedAddresses().empty());

    // The once-sent card request stays answerable after the pending request was cleared.
    ASSERT_TRUE (com.queueNodeRequest ("/-prefs/card"));
    com.clearPendingRequest();
    fromConsole (Osc ("node").s ("/-prefs/card 2\n").bytes());
    EXPECT_EQ (postedAddresses(), std::vector<std::string> { "node" });
    // The card reply uses up the last outstanding request; the one for ch/01/mix was already
    // settled by its own line.
    EXPECT_EQ (com.outstandingNodeRequests(), 0u);
}

// The rows cover a path that ends at a space, at a newline and at the end of the text, then near
// misses: a child path, a longer name with the same start, and a shortened one.
TEST_F (Dispatch, AcknowledgementsCompareWholePaths)
{
    const struct
    {
        const char* reply;
        bool acknowledges;
    } cases[] = {
        { "/ch/01/mix ON\n", true },  { "/ch/01/mix\n", true },     { "/ch/01/mix", true },
        { "/ch/01/mix/01 ON\n", false }, { "/ch/01/mixer ON\n", false }, { "/ch/01/mi", false },
    };
    for (const auto& c : cases)
    {
        // A new request is made and sent for each row, since a matching reply clears it.
        ASSERT_TRUE (com.queueNodeRequest ("ch/01/mix"));
        com.sendPendingRequest();
        // The leading "/" is skipped and the length reduced to match, so the path has the same
        // form as the queued "ch/01/mix". The 10 characters of "/ch/01/mix" are passed as 9.
        com.acknowledgeNodeReply (c.reply + 1, static_cast<int> (std::strlen (c.reply)) - 1);
        EXPECT_EQ (! com.isRequestPending(), c.acknowledges) << c.reply;
        // Rows that do not match leave their request pending; it is removed so that the next row
        // starts clear.
        com.clearPendingRequest();
    }

    // A node text line is acknowledged by the next accepted message addressed exactly "/".
    ASSERT_TRUE (com.queueNodeTextSend ("ch/01/mix"));
    com.sendPendingRequest();
    fromConsole (Osc ("/-prefs/rta/gain").i (1).bytes()); // dropped: acknowledges nothing
    // An address that merely begins with "/" does not count as the answer.
    fromConsole (Osc ("/ch").i (1).bytes());
    EXPECT_TRUE (com.isRequestPending());
    fromConsole (Osc ("/").s ("ch/01/mix ON\n").bytes());
    EXPECT_FALSE (com.isRequestPending());
    // Called for its side effect: it frees the datagram copies posted by the messages above.
    postedAddresses();

    // A node text line must fit in 511 characters.
    EXPECT_TRUE (com.queueNodeTextSend ("long"));
    // The short line was accepted and is now pending. It has to go, or the check after the refused
    // line could not show that a refusal leaves nothing pending.
    com.clearPendingRequest();
    // The cast holds because SetUp gives longLine nothing but Cparam children.
    for (Cnode* leaf = longLine->firstChildOrNull(); leaf != nullptr; leaf = leaf->nextSiblingOrNull())
        static_cast<Cparam*> (leaf)->setText ("a text of twenty-six chars");
    EXPECT_FALSE (com.queueNodeTextSend ("long"));
    EXPECT_FALSE (com.isRequestPending());

    // Requests are made only while connected.
    com.setConnected (false);
    EXPECT_FALSE (com.queueNodeRequest ("ch/01/mix"));
    EXPECT_FALSE (com.queueNodeTextSend ("ch/01/mix"));
}

TEST_F (Dispatch, AReplyAnswersOnlyARequestThatWasSent)
{
    // The same address asked for twice: the first reply, dispatched late, arrives after the
    // second request was made but before it went out. It belongs to the first request, so the
    // second one stays pending, goes out, and waits for its own reply.
    const struct
    {
        const char* name;
        // A pointer to member lets both ways of making a request run through the same steps, each
        // with the reply form that answers it.
        bool (osc::OscCom::*make) (const char*);
        std::vector<char> reply;
    } cases[] = {
        { "node request", &osc::OscCom::queueNodeRequest, Osc ("node").s ("/ch/01/mix ON -10.0\n").bytes() },
        { "node text line", &osc::OscCom::queueNodeTextSend, Osc ("/").s ("ch/01/mix ON -10.0\n").bytes() },
    };
    for (const auto& c : cases)
    {
        // The parentheses around com.*c.make are required, because a function call binds tighter
        // than the .* operator.
        ASSERT_TRUE ((com.*c.make) ("ch/01/mix")) << c.name;
        com.sendPendingRequest();
        // Made again but not yet sent, which is the state the late reply has to meet.
        ASSERT_TRUE ((com.*c.make) ("ch/01/mix")) << c.name;
        fromConsole (c.reply);
        // The late reply matches the path, so this fails if matching looks at the path without
        // checking that the request went out.
        EXPECT_TRUE (com.isRequestPending()) << c.name;
        // Now the second request goes out, and the very same bytes that could not answer it before
        // do so.
        com.sendPendingRequest();
        fromConsole (c.reply);
        EXPECT_FALSE (com.isRequestPending()) << c.name;
        // Frees the records of this row before the next one starts.
        postedAddresses();
    }
}

TEST_F (Dispatch, DiscoveryRepliesMustComeFromTheConsoleTheyName)
{
    // Discovery applies while disconnected; the end of the test shows the same reply being treated
    // differently once connected.
    com.setConnected (false);
    Cnode local ("local", NodeType::Root, 0);
    auto* network = local.add<Cnode> ("setup", NodeType::Group, 0)->add<Cnode> ("network", NodeType::Group, 0);
    Cparam* status = network->add<Cparam> ("status", 0, 0, 3);
    network->add<Cparam> ("connect", 1, 0, 1);
    local.buildPaths();
    // localRoot is a global pointing at an object on this test's stack, so it must be cleared
    // before the test returns.
    localRoot = &local;

    std::vector<std::string> found;
    osc::LinkHooks hooks;
    hooks.addDiscoveredConsole = [&] (const juce::String& ip, const juce::String& name, const juce::String& model, const juce::String& fw) {
        found.push_back ((ip + " " + name + " " + model + " " + fw).toStdString());
    };
    com.setHooks (hooks);

    // Builds a well-formed reply of four strings, where just the address varies. The rows with a
    // fifth string or a number in last place are written out because they break that form.
    auto reply = [] (const char* ip) { return Osc ("/xinfo").s (ip).s ("FOH").s ("Z74").s ("3.10").bytes(); };
    const struct
    {
        std::vector<char> message;
        const char* from;
        int port;
        bool found;
    } cases[] = {
        { reply ("127.0.0.7"), "127.0.0.7", kConsolePort, true },
        { reply ("127.0.0.7"), "127.0.0.8", kConsolePort, false },  // names another address
        { reply ("127.0.0.7"), "127.0.0.7", 10024, false },         // not the console port
        { reply ("127.0.0.07"), "127.0.0.7", kConsolePort, false }, // not a plain dotted quad
        { reply ("127.0.0.7 "), "127.0.0.7", kConsolePort, false },
        { Osc ("/xinfo").s ("127.0.0.7").s ("FOH").s ("Z74").s ("3.10").s ("x").bytes(), "127.0.0.7", kConsolePort, false },
        { Osc ("/xinfo").s ("127.0.0.7").s ("FOH").s ("Z74").i (3).bytes(), "127.0.0.7", kConsolePort, false },
    };
    for (const auto& c : cases)
    {
        found.clear();
        // An accepted reply moves the status to 1, so it goes back to 0 for each row; otherwise
        // the first row's 1 would remain and fail the refused ones.
        status->setValue (0);
        com.dispatchDatagram (c.message.data(), static_cast<int> (c.message.size()), c.from, c.port);
        EXPECT_EQ (found.size(), c.found ? 1u : 0u) << c.from;
        EXPECT_EQ (status->getValue(), c.found ? 1 : 0);
    }
    // The last row is refused and the list is cleared for each row, so it is empty here. The good
    // reply is then sent once more to check the text of all four fields.
    EXPECT_EQ (found, std::vector<std::string> {});
    const auto good = reply ("127.0.0.7");
    com.dispatchDatagram (good.data(), static_cast<int> (good.size()), "127.0.0.7", kConsolePort);
    EXPECT_EQ (found, std::vector<std::string> { "127.0.0.7 FOH Z74 3.10" });

    // Bytes that are not valid UTF-8 become "?"; valid characters beside them stay.
    found.clear();
    // Replacement is per byte. 0xff becomes one "?", while c3 a9 is a valid two-byte character and
    // stays. c0 80 is an overlong form and e2 82 a three-byte character cut short, so each gives
    // two.
    const auto odd = Osc ("/xinfo").s ("127.0.0.7").s ("F\xffOH\xc3\xa9").s ("Z74\xc0\x80").s ("3.10\xe2\x82").bytes();
    com.dispatchDatagram (odd.data(), static_cast<int> (odd.size()), "127.0.0.7", kConsolePort);
    ASSERT_EQ (found.size(), 1u);
    EXPECT_EQ (found[0], "127.0.0.7 F?OH\xc3\xa9 Z74?? 3.10??");

    // While connected the same reply is an ordinary "/" message and discovers nothing.
    found.clear();
    // The sender is now the connected console, so the reply passes the sender check and its
    // content no longer matters for discovery.
    com.setConnected (true);
    fromConsole (good);
    EXPECT_TRUE (found.empty());
    postedAddresses();
    // com outlives local, which is destroyed when the test returns, so the global must not keep
    // pointing at it.
    localRoot = nullptr;
}

TEST_F (Dispatch, StatusRepliesStartOneCheckAtATime)
{
    com.setConnected (false);
    Cnode local ("local", NodeType::Root, 0);
    auto* network = local.add<Cnode> ("setup", NodeType::Group, 0)->add<Cnode> ("network", NodeType::Group, 0);
    // The status starts at 1, the value an accepted discovery reply sets, so the connect parameter
    // is what is left to vary.
    network->add<Cparam> ("status", 0, 0, 3)->setValue (1);
    Cparam* connect = network->add<Cparam> ("connect", 1, 0, 1);
    local.buildPaths();
    localRoot = &local;

    const auto status = Osc ("/status").s ("active").s ("127.0.0.7").s ("FOH").bytes();
    int checks = 0;
    osc::LinkHooks hooks;
    // The hook dispatches the same reply from within itself. If the nested one were not ignored,
    // the hook would call itself without end; with it ignored, each outer reply adds exactly one
    // to checks.
    hooks.checkConsoleStatus = [&] (const juce::String& ip, const juce::String& name) {
        ++checks;
        EXPECT_EQ (ip, "127.0.0.7");
        EXPECT_EQ (name, "FOH");
        // A reply that arrives while the check's box is open is ignored.
        fromConsole (status);
    };
    com.setHooks (hooks);

    fromConsole (status); // no connection requested
    EXPECT_EQ (checks, 0);
    // The reply refused above is accepted after this, so the connection request is what made the
    // difference.
    connect->setValue (1);
    com.dispatchDatagram (status.data(), static_cast<int> (status.size()), "127.0.0.9", kConsolePort); // not the selected console
    EXPECT_EQ (checks, 0);
    // The reply needs three strings; with the first one left out it is ignored even though the
    // address and name are present.
    const auto twoStrings = Osc ("/status").s ("127.0.0.7").s ("FOH").bytes();
    fromConsole (twoStrings);
    EXPECT_EQ (checks, 0);
    fromConsole (status);
    EXPECT_EQ (checks, 1);
    // A second check shows that the block on nested replies ends when the hook returns and does
    // not last for the session.
    fromConsole (status);
    EXPECT_EQ (checks, 2);
    localRoot = nullptr;
}

TEST_F (Dispatch, MalformedDatagramsAreDroppedWhole)
{
    // Counts hook calls for the blob reports, which would not show up among the posted records.
    int reports = 0;
    osc::LinkHooks hooks;
    hooks.applyStatesBlob = [&] (const unsigned char*, int) { ++reports; };
    hooks.applyUsbDirNamesBlob = [&] (int, const unsigned char*, int, int) { ++reports; };
    com.setHooks (hooks);
    // A sent request for ch/01/mix makes the node rows meaningful: with nothing outstanding they
    // would be dropped however well formed they were.
    ASSERT_TRUE (com.queueNodeRequest ("ch/01/mix"));
    com.sendPendingRequest();
    // The lengths are given explicitly because the literals contain NUL bytes. In the first row
    // the address takes 20 bytes with padding and the tags 4, so at 24 the float's own 4 bytes are
    // absent. In the third, ff ff ff fc read as a signed size is -4, which a check against an
    // upper limit alone would let through.
    const std::vector<std::vector<char>> bad = {
        linktest::bytesOf ("/ch/01/mix/fader\0\0\0\0,f\0\0", 24),                         // truncated
        linktest::bytesOf ("hidden/states\0\0\0,b\0\0\x7f\xff\xff\xf0\0\0\0\0", 28),      // blob larger than the datagram
        linktest::bytesOf ("hidden/states\0\0\0,b\0\0\xff\xff\xff\xfc\0\0\0\0", 28),      // negative blob size
        linktest::bytesOf ("/ch/01/mix/fader\0\0\0\0ff\0\0\x3f\0\0\0\x3f\0\0\0", 32),     // tags without ','
        linktest::bytesOf ("/ch/01/mix/fader\0\0\0\0,x\0\0\0\0\0\0", 28),                 // unknown tag
        linktest::bytesOf ("/ch/01/mix/fader\0\0\0\0,f", 22),                             // tags not terminated
        linktest::bytesOf ("/ch/01/mix/fader", 16),                                       // no NUL in the address
        linktest::bytesOf ("node\0\0\0\0,s\0\0/ch/01/mix ON", 24),                        // string not terminated
        linktest::bytesOf ("node\0\0\0\0,s\0\0/ch/01/mix\0\0", 22),                       // not a multiple of 4
        linktest::bytesOf ("#bundle\0\0\0\0\0\0\0\0\0", 16),
        // Padding that is not NUL: oscpack would read the blob size 4 bytes later (256).
        linktest::bytesOf ("usb/dirnames2\0\0\0,b\0\x01\0\0\0\0\0\0\x01\0\0\0\0\0", 32),
        linktest::bytesOf ("/ch/01/mix/fader\0x\0\0,f\0\0\x3f\0\0\0", 28),
        std::vector<char> (),
    };
    for (const auto& m : bad)
        com.dispatchDatagram (m.data(), static_cast<int> (m.size()), "", kConsolePort);
    // Checked once after the loop, as nothing is drained in between: a single accepted row would
    // leave a record here or raise the report count.
    EXPECT_TRUE (postedAddresses().empty());
    EXPECT_EQ (reports, 0);
    // The broken node replies name the requested path, so a lenient parser would have acknowledged
    // the request.
    EXPECT_TRUE (com.isRequestPending());
    // A datagram longer than the link allows is dropped too.
    std::vector<char> big = Osc ("/ch/01/mix/fader").b (std::vector<unsigned char> (1500)).bytes();
    com.dispatchDatagram (big.data(), static_cast<int> (big.size()), "", kConsolePort);
    EXPECT_TRUE (postedAddresses().empty());
}
} // namespace
