// Discovery and the start and end of a console connection: the probes on private subnets made
// inside the test's own network namespace, the device list, the firmware check, the session
// start against the simulator, the reset, and the console's show commands.

#include "link/showcommands.h"
#include "model/files/filestore.h"
#include "model/files/showfile.h"
#include "model/show/showops.h"
#include "tests/link/session_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>

namespace
{
using linktest::dispatchUntil;
using linktest::firstString;
using linktest::receivedWith;

//==============================================================================
// Probes and replies on two private subnets. The fixture moves the test into a network
// namespace of its own, nested in the test namespace, and adds two veth pairs there:
// 192.168.1.20/24 and 10.0.0.5/8, a default route (so the limited broadcast has a way out) and
// the default console address on loopback (so its probe is heard). Nothing leaves it; other
// tests never see these interfaces, and the namespace goes away with the test.
class PrivateSubnets : public ::testing::Test
{
protected:
    // Enters the private namespace first and builds the trees last. Where the machine does not
    // allow the setup the test is skipped, not failed. GoogleTest calls TearDown() even after a
    // skip or a fatal failure here, so TearDown() must cope with whatever stage was reached.
    void SetUp() override
    {
        if (geteuid() != 0)
        {
            GTEST_SKIP() << "adding veth interfaces needs root inside the test's network namespace";
        }
        // This descriptor is the way back, so it must be opened before unshare(). O_CLOEXEC keeps
        // it from being inherited by the ip commands started below.
        outerNamespace = ::open ("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        ASSERT_GE (outerNamespace, 0);
        // Moves just the calling thread. Threads and child processes it starts later inherit the
        // new namespace, so this has to come before a link or simulator starts its threads.
        if (::unshare (CLONE_NEWNET) != 0)
        {
            GTEST_SKIP() << "cannot create a nested network namespace";
        }
        // The order matters: an interface must exist before it gets an address, and za0 must be up
        // before the default route can use it.
        for (const char* command : { "ip link set lo up", "ip addr add 192.168.1.1/32 dev lo",
                                     "ip link add za0 type veth peer name za1", "ip link add zb0 type veth peer name zb1",
                                     "ip addr add 192.168.1.20/24 dev za0", "ip addr add 10.0.0.5/8 dev zb0", "ip link set za0 up",
                                     "ip link set za1 up", "ip link set zb0 up", "ip link set zb1 up", "ip route add default dev za0" })
        {
            // The shell runs as a child of this thread and so works inside the new namespace. The
            // first command that fails ends the setup and is named in the skip message.
            if (std::system ((std::string (command) + " 2>/dev/null").c_str()) != 0)
            {
                GTEST_SKIP() << "cannot set up the test subnets (" << command << ")";
            }
        }
        // Only loopback and the interfaces made here may be up.
        const std::string outside = linktest::upInterfaceOutside ({ "za0", "za1", "zb0", "zb1" });
        ASSERT_TRUE (outside.empty()) << "interface " << outside << " is up in the test's own namespace";

        // Created after the last skip, so a skipped test has no message manager; TearDown() asks
        // for that case.
        juce::MessageManager::getInstance();
        root = buildConsoleTree();
        local = buildLocalTree();
    }

    // Undoes the setup in reverse: the link and simulator close their sockets, pending messages
    // run while the trees still exist, then the trees go, and the thread changes namespace last.
    void TearDown() override
    {
        link.reset();
        sim.reset();
        // getInstance() would create a message manager for a test that was skipped before it had
        // one.
        if (juce::MessageManager::getInstanceWithoutCreating() != nullptr)
        {
            juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
            juce::MessageManager::deleteInstance();
        }
        local.reset();
        root.reset();
        if (outerNamespace >= 0)
        {
            // Later tests in the same process run on this thread, so it must return to the
            // namespace it came from.
            EXPECT_EQ (::setns (outerNamespace, CLONE_NEWNET), 0);
            ::close (outerNamespace);
        }
    }

    // Stays -1 until the handle is opened, which tells TearDown() whether there is a namespace to
    // return to.
    int outerNamespace = -1;
    ScriptedDialogs dialogs;
    std::unique_ptr<Croot> root;
    std::unique_ptr<Clocal> local;
    std::unique_ptr<consolesim::ConsoleSim> sim;
    std::unique_ptr<ConsoleLink> link;
};

// A socket on 0.0.0.0:10023 that tells where each datagram was sent and when it arrived.
class ProbeListener
{
public:
    // Reports failure through bound instead of throwing. If the socket cannot be made, bind()
    // fails on the bad descriptor as well, so checking bound covers both.
    ProbeListener()
    {
        fd = ::socket (AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        // Both options make the kernel attach control data to each datagram: its destination
        // address and its arrival time. They are set before bind(), so no datagram can be queued
        // without them.
        const int on = 1;
        ::setsockopt (fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof (on));
        ::setsockopt (fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof (on));
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_port = htons (kConsolePort);
        bound = ::bind (fd, reinterpret_cast<sockaddr*> (&a), sizeof (a)) == 0;
    }
    ~ProbeListener() { ::close (fd); }

    struct Probe
    {
        std::vector<char> bytes;
        std::string target;
        // Wall-clock time from the kernel, counted from the epoch. The test uses the differences
        // between probes, not the value itself.
        std::chrono::nanoseconds arrived {};
    };

    // Waits up to timeoutMs for one datagram and returns nothing on a timeout or an error. A
    // timeout of 0 just looks at what has already arrived.
    std::optional<Probe> receive (int timeoutMs)
    {
        pollfd p { fd, POLLIN, 0 };
        if (::poll (&p, 1, timeoutMs) <= 0)
            return std::nullopt;
        Probe probe;
        // Room for the largest datagram expected; the vector is cut to the received length after
        // recvmsg(), so bytes can be compared as a whole.
        probe.bytes.resize (2048);
        iovec io { probe.bytes.data(), probe.bytes.size() };
        // The CMSG macros read headers in place, so the plain char buffer needs the alignment of
        // cmsghdr.
        alignas (cmsghdr) char control[256];
        msghdr m {};
        m.msg_iov = &io;
        m.msg_iovlen = 1;
        m.msg_control = control;
        m.msg_controllen = sizeof (control);
        const ssize_t n = ::recvmsg (fd, &m, 0);
        if (n < 0)
            return std::nullopt;
        probe.bytes.resize (static_cast<size_t> (n));
        for (cmsghdr* c = CMSG_FIRSTHDR (&m); c != nullptr; c = CMSG_NXTHDR (&m, c))
        {
            if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO)
            {
                // Copied out with memcpy because the control data need not be aligned for the
                // struct. Its ipi_addr is the destination in the packet's header, so a broadcast
                // shows the broadcast address and not that of the interface.
                in_pktinfo info;
                std::memcpy (&info, CMSG_DATA (c), sizeof (info));
                char text[INET_ADDRSTRLEN] = {};
                ::inet_ntop (AF_INET, &info.ipi_addr, text, sizeof (text));
                probe.target = text;
            }
            else if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SO_TIMESTAMPNS)
            {
                timespec t;
                std::memcpy (&t, CMSG_DATA (c), sizeof (t));
                probe.arrived = std::chrono::seconds (t.tv_sec) + std::chrono::nanoseconds (t.tv_nsec);
            }
        }
        return probe;
    }

    bool bound = false;

private:
    int fd = -1;
};

TEST_F (PrivateSubnets, ProbesGoToTheDefaultAddressEachSubnetAndTheLimitedBroadcast)
{
    // Bound before the probes are sent, since a datagram that finds no socket on the port is lost.
    ProbeListener listener;
    ASSERT_TRUE (listener.bound);
    // The gaps below are measured between the kernel's arrival stamps.
    ASSERT_TRUE (consolesim::waitForArrivalStamps());
    link = std::make_unique<ConsoleLink> (nullptr);
    discoverConsoles();

    // The probes went out before discoverConsoles returned: four arrive, and no fifth.
    std::vector<ProbeListener::Probe> probes;
    while (probes.size() < 4)
    {
        // The 20 seconds are a limit for each probe and not a delay: poll() returns as soon as one
        // is there, and a probe that does not come fails the test.
        auto p = listener.receive (20000);
        ASSERT_TRUE (p.has_value()) << probes.size() << " probes arrived";
        probes.push_back (*p);
    }
    EXPECT_FALSE (listener.receive (0).has_value());
    const char* const targets[] = { kDefaultConsoleAddress, "192.168.1.255", "10.255.255.255", "255.255.255.255" };
    for (size_t k = 0; k < 4; ++k)
    {
        EXPECT_EQ (probes[k].target, targets[k]);
        // The six characters are padded with zeros to a multiple of four, as OSC requires, and no
        // type tag string follows.
        EXPECT_EQ (probes[k].bytes, linktest::bytesOf ("/xinfo\0\0", 8));
        if (k > 0)
        {
            // A lower bound alone, since a busy machine may stretch the gap. Using the kernel's
            // stamps keeps the listener's own reading speed out of the measurement.
            EXPECT_GE (probes[k].arrived - probes[k - 1].arrived, std::chrono::milliseconds (19));
        }
    }
}

TEST_F (PrivateSubnets, ABroadcastReplyFillsTheDeviceList)
{
    consolesim::Options options;
    options.bindAddress = "0.0.0.0";
    options.claimedAddress = "192.168.1.20";
    sim = std::make_unique<consolesim::ConsoleSim> (options);
    ASSERT_TRUE (sim->start());
    link = std::make_unique<ConsoleLink> (nullptr);
    discoverConsoles();

    ASSERT_TRUE (dispatchUntil ([&] { return link->devices.getRowCount() == 1; }));
    // The reply to the loopback probe comes from 192.168.1.1 and claims another address: dropped.
    ASSERT_TRUE (sim->waitForReceived ("/xinfo", 4, 20000));
    // All four probes were heard and the link has now read every answer to them, so the row count
    // below is final and a second row could not still turn up.
    ASSERT_TRUE (linktest::readAllSent (*link->com.getUdpConnection(), { sim.get() }));
    EXPECT_EQ (link->devices.getRowCount(), 1);
    const juce::XmlElement* row = link->devices.getList().getChildElement (0);
    ASSERT_NE (row, nullptr);
    // The address is kept as the element's tag name. The letters in front are needed because an
    // XML name may not begin with a digit.
    EXPECT_EQ (row->getTagName(), "IP192.168.1.20");
    // A row's fields are its number, model, address, name and firmware, in that order.
    for (int attribute = 0; attribute < 5; ++attribute)
        EXPECT_EQ (link->devices.rowField (0, attribute), juce::StringArray ({ "1", "Z74", "192.168.1.20", "SimConsole", "3.10" })[attribute]);
    EXPECT_EQ (findParam (*local, "setup/network/status")->getValue(), 1);
    EXPECT_TRUE (dialogs.takeShown().empty());
}

//==============================================================================
// The device list and the connection start, without a network.
class Devices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = buildConsoleTree();
        local = buildLocalTree();
        link = std::make_unique<ConsoleLink> (nullptr, false);
        // The value that a console's reply leaves behind, so these tests start as if a search had
        // already succeeded.
        status().setValue (1);
    }

    void TearDown() override
    {
        // The link is destroyed before the message manager, and the loop between them runs what
        // the link had still posted.
        link.reset();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        juce::MessageManager::deleteInstance();
    }

    Cparam& status() { return *findParam (*local, "setup/network/status"); }
    Cparam& localLeaf (const char* path) { return *findParam (*local, path); }
    Cparam& leaf (const char* path) { return *findParam (*root, path); }

    juce::MessageManager* messageManager = juce::MessageManager::getInstance();
    ScriptedDialogs dialogs;
    std::unique_ptr<Croot> root;
    std::unique_ptr<Clocal> local;
    std::unique_ptr<ConsoleLink> link;
};

TEST_F (Devices, RepliesAddRowsOrReplaceThemInPlace)
{
    // Feeds a reply straight to the dispatcher. The first string is the address the console claims
    // and from is the sender; the calls below keep the two equal, because a reply whose sender
    // differs from its claim is dropped.
    auto reply = [&] (std::vector<const char*> strings, const char* from) {
        linktest::Osc m ("/xinfo");
        for (const char* s : strings)
            m.s (s);
        const auto bytes = m.bytes();
        link->com.dispatchDatagram (bytes.data(), static_cast<int> (bytes.size()), from, kConsolePort);
    };
    reply ({ "10.0.0.9", "FOH", "Z74", "3.10", "extra" }, "10.0.0.9"); // five arguments: ignored
    EXPECT_EQ (link->devices.getRowCount(), 0);
    reply ({ "10.0.0.9", "FOH", "Z74", "3.10" }, "10.0.0.9");
    reply ({ "10.0.0.7", "MON", "K47", "3.08" }, "10.0.0.7");
    // Has the address of the first reply, so it rewrites row 0 and keeps the number "1" instead of
    // adding a third row.
    reply ({ "10.0.0.9", "FOH2", "Z74R", "3.12" }, "10.0.0.9");

    ASSERT_EQ (link->devices.getRowCount(), 2);
    EXPECT_EQ (link->devices.getList().getChildElement (0)->getTagName(), "IP10.0.0.9");
    // The reply gives address, name, model and firmware; the row puts its number first, then the
    // model, address, name and firmware.
    const juce::StringArray first { "1", "Z74R", "10.0.0.9", "FOH2", "3.12" };
    const juce::StringArray second { "2", "K47", "10.0.0.7", "MON", "3.08" };
    for (int attribute = 0; attribute < 5; ++attribute)
    {
        EXPECT_EQ (link->devices.rowField (0, attribute), first[attribute]);
        EXPECT_EQ (link->devices.rowField (1, attribute), second[attribute]);
    }
    // Row 2 lies past the end and must give an empty string.
    EXPECT_EQ (link->devices.rowField (2, 1), "");
    EXPECT_TRUE (dialogs.takeShown().empty());
}

TEST_F (Devices, TheLastConsoleIsReconnectedOrOfferedOnce)
{
    // Both the remembered address and the reconnect flag must be set before the console is added,
    // because the decision falls inside that call.
    root->guiPrefs->ipaddr->setText ("10.0.0.9");
    localLeaf ("tryreconnect").setValue (1);
    addDiscoveredConsole ("10.0.0.9", "FOH", "Z74", "3.10");
    EXPECT_TRUE (dialogs.takeShown().empty());
    EXPECT_EQ (link->devices.getSelectedRow(), 0);
    EXPECT_EQ (link->com.getConsoleAddress(), "10.0.0.9");
    EXPECT_EQ (localLeaf ("setup/network/connect").getValue(), 1);
    EXPECT_EQ (localLeaf ("setup/network/console").getString(), "Z74");
    EXPECT_EQ (localLeaf ("setup/network/version").getString(), "3.10");
    EXPECT_EQ (leaf ("-prefs/name").getString(), "FOH");
    // The flag is used up by the reconnection, so a later reply does not trigger another one.
    EXPECT_EQ (localLeaf ("tryreconnect").getValue(), 0);

    // Without the reconnect flag the editor asks; declining forgets the console.
    localLeaf ("setup/network/connect").setValue (0);
    root->guiPrefs->ipaddr->setText ("10.0.0.8");
    // Answers are scripted before the call that asks. The number is the button's position counted
    // from zero, so with "Connect" and "Cancel" a 1 declines.
    dialogs.answer (1);
    addDiscoveredConsole ("10.0.0.8", "MON", "K47", "3.10");
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Connect to K47");
    EXPECT_EQ (shown[0].message, "NAME: MON, IP: 10.0.0.8");
    EXPECT_EQ (shown[0].buttons, (std::vector<std::string> { "Connect", "Cancel" }));
    // With the remembered address empty, the next reply from this console no longer matches and
    // asks nothing.
    EXPECT_EQ (root->guiPrefs->ipaddr->getString(), "");
    EXPECT_EQ (link->devices.getSelectedRow(), 0);

    // A question that the editor's quit closed has no answer: the console stays the last one.
    root->guiPrefs->ipaddr->setText ("10.0.0.4");
    dialogs.answer (Dialogs::kUnanswered);
    addDiscoveredConsole ("10.0.0.4", "SIDE", "Z74", "3.10");
    EXPECT_EQ (dialogs.takeShown().size(), 1u);
    EXPECT_EQ (root->guiPrefs->ipaddr->getString(), "10.0.0.4");
    // The unanswered question did not connect either: the selection is still the row from the
    // first reconnection.
    EXPECT_EQ (link->devices.getSelectedRow(), 0);

    // A console that is not the last one, or any console while connected, asks nothing.
    root->guiPrefs->ipaddr->setText ("10.0.0.6");
    link->com.setConnected (true);
    addDiscoveredConsole ("10.0.0.6", "X", "Z74", "3.10");
    addDiscoveredConsole ("10.0.0.5", "Y", "Z74", "3.10");
    EXPECT_TRUE (dialogs.takeShown().empty());
}

// "Try reconnect" with the console's row still listed (its reply came before the page's rescan
// and set the status to 1, so no rescan follows): the next reply from it reconnects all the same.
TEST_F (Devices, TryReconnectAlsoReconnectsAConsoleStillListed)
{
    root->guiPrefs->ipaddr->setText ("10.0.0.9");
    addDiscoveredConsole ("10.0.0.7", "MON", "K47", "3.10");
    // Declining leaves the console in the list but clears the remembered address, which is why the
    // address is set again after the question.
    dialogs.answer (1);
    addDiscoveredConsole ("10.0.0.9", "FOH", "Z74", "3.10");
    ASSERT_EQ (dialogs.takeShown().size(), 1u);
    root->guiPrefs->ipaddr->setText ("10.0.0.9");
    status().setValue (1);

    // Listed, no reconnect flag: asks nothing and stays unconnected.
    addDiscoveredConsole ("10.0.0.9", "FOH", "Z74", "3.10");
    EXPECT_TRUE (dialogs.takeShown().empty());
    EXPECT_EQ (localLeaf ("setup/network/connect").getValue(), 0);

    localLeaf ("tryreconnect").setValue (1);
    addDiscoveredConsole ("10.0.0.9", "FOH", "Z74", "3.10");
    EXPECT_TRUE (dialogs.takeShown().empty());
    ASSERT_EQ (link->devices.getRowCount(), 2);
    EXPECT_EQ (link->devices.getSelectedRow(), 1);
    EXPECT_EQ (link->com.getConsoleAddress(), "10.0.0.9");
    EXPECT_EQ (localLeaf ("setup/network/connect").getValue(), 1);
    EXPECT_EQ (localLeaf ("tryreconnect").getValue(), 0);
}

TEST_F (Devices, FirmwareIsComparedAsANumber)
{
    // The limit is 3.08, itself accepted. Compared as text, "10.1" would sort below it; as a
    // number it passes. "3.8" counts as 3.80 and passes, while "3" is 3.00 and fails. An empty
    // text and one that starts with a letter are refused.
    const struct
    {
        const char* firmware;
        bool accepted;
    } cases[] = { { "3.08", true }, { "3.10", true }, { "3.99", true }, { "4.00", true }, { "10.1", true }, { "3.8", true },
                  { "3.07", false }, { "2.99", false }, { "2.12", false }, { "", false }, { "V4.00", false }, { "3", false } };
    for (const auto& c : cases)
        EXPECT_EQ (isCompatibleFirmware (c.firmware), c.accepted) << c.firmware;
}

TEST_F (Devices, ResetClearsWhatOnlyAConnectedConsoleKeeps)
{
    // From here each value is moved away from what the reset should leave, so a leaf the reset
    // forgets is caught by the checks below.
    link->com.setConnected (true);
    link->sub.armWatchdog();
    status().setValue (2);
    localLeaf ("setup/network/connect").setValue (1);
    localLeaf ("setup/network/sync").setValue (1);
    leaf ("-stat/xcardtype").setValue (10);
    leaf ("-stat/aes50/state").setValue (3);
    leaf ("-stat/aes50/A").setText ("Stage");
    leaf ("-stat/usbmounted").setValue (1);
    leaf ("-stat/tape/state").setValue (2);
    leaf ("-stat/tape/title").setText ("Song");
    localLeaf ("rec/usb/dir/maxpos").setValue (9);
    for (const char* path : { "-urec/sessionpos", "-urec/sessionmax", "-urec/markermax", "-urec/batterystate", "-urec/sd1state" })
        leaf (path).setValue (1);
    leaf ("-urec/sd1info").setText ("32GB");

    resetConnection();
    EXPECT_FALSE (link->com.isConnected());
    EXPECT_EQ (link->sub.getLastStatesReport(), 0u);
    // Goes from 2 back to 1, not to 0.
    EXPECT_EQ (status().getValue(), 1);
    EXPECT_EQ (localLeaf ("setup/network/connect").getValue(), 0);
    EXPECT_EQ (localLeaf ("setup/network/sync").getValue(), 0);
    EXPECT_EQ (leaf ("-stat/xcardtype").getValue(), 0);
    // The one leaf here whose cleared value is neither 0 nor 1; resetting it to 0 like its
    // neighbours would be wrong.
    EXPECT_EQ (leaf ("-stat/aes50/state").getValue(), 31);
    EXPECT_EQ (leaf ("-stat/aes50/A").getString(), "");
    EXPECT_EQ (leaf ("-stat/usbmounted").getValue(), 0);
    EXPECT_EQ (leaf ("-stat/tape/state").getValue(), 0);
    EXPECT_EQ (leaf ("-stat/tape/title").getString(), "");
    EXPECT_EQ (localLeaf ("rec/usb/dir/maxpos").getValue(), 0);
    for (const char* path : { "-urec/sessionpos", "-urec/sessionmax", "-urec/markermax", "-urec/batterystate", "-urec/sd1state" })
        EXPECT_EQ (leaf (path).getValue(), 0) << path;
    EXPECT_EQ (leaf ("-urec/sd1info").getString(), "");
}

//==============================================================================
// The session start against the simulator.
class Session : public linktest::SessionRig
{
};

TEST_F (Session, FirmwareDecidesWhetherTheSessionStarts)
{
    const struct
    {
        const char* firmware;
        bool accepted;
    } cases[] = { { "3.07", false }, { "4.00", true } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.firmware);
        consolesim::Options options;
        options.firmware = c.firmware;
        // A console of its own for each firmware, besides the simulator of the fixture, so the
        // message counts start from zero in both runs.
        consolesim::ConsoleSim console (options);
        ASSERT_TRUE (console.startOnFreeLoopbackAddress());
        // Takes back the state the previous run left, so the second firmware starts unconnected.
        resetConnection();
        setConsoleAddress (console.getAddress());
        // Together with the flag in the next line this makes the console the last one to reconnect
        // to, so no "Connect to" question appears among the dialogs counted below.
        root->guiPrefs->ipaddr->setText (console.getAddress().c_str());
        localLeaf ("tryreconnect").setValue (1);
        // An answer is scripted for the accepted firmware alone, as the refused one gets a message
        // instead of the synchronisation question. Position 2 is its "Cancel" button.
        if (c.accepted)
            dialogs.answer (2); // no synchronisation

        // The keep-alive's "/xinfo" finds it; it is the last console, so it connects at once.
        ASSERT_TRUE (link->com.sendAddressOnly ("/xinfo"));
        // Both firmwares get as far as the status request; the refusal shows in what does not
        // follow it.
        ASSERT_TRUE (dispatchUntil ([&] { return console.countReceived ("/status") == 1; }));
        if (c.accepted)
        {
            // One for each of the five meter sets in the order below. They come last, so once they
            // have arrived the whole start sequence can be compared.
            ASSERT_TRUE (dispatchUntil ([&] { return console.countReceived ("/batchsubscribe") == 5; }));
            EXPECT_TRUE (link->com.isConnected());
            EXPECT_EQ (localLeaf ("setup/network/status").getValue(), 2);
            EXPECT_EQ (localLeaf ("setup/network/console").getString(), "SimConsole");
            EXPECT_EQ (localLeaf ("setup/network/ipaddr").getString(), console.getAddress());
            EXPECT_EQ (root->guiPrefs->ipaddr->getString(), console.getAddress());
            EXPECT_NE (link->sub.getLastStatesReport(), 0u);
            std::vector<std::string> order;
            // Subscriptions share two addresses, so each is listed by its first string argument,
            // which tells them apart; the other messages are listed by address.
            for (const auto& r : console.received())
                order.push_back (r.address == "/formatsubscribe" || r.address == "/batchsubscribe" ? firstString (r) : r.address);
            EXPECT_EQ (order, (std::vector<std::string> { "/xinfo", "/status", "hidden/states", "hidden/solo", "hidden/prefs", "meters/0",
                                                          "meters/16", "meters/5", "meters/2", "meters/6" }));
            const auto shown = dialogs.takeShown();
            ASSERT_EQ (shown.size(), 1u);
            EXPECT_EQ (shown[0].title, "Synchronize (recommended)");
            EXPECT_EQ (shown[0].message, "Do you want to transfer current settings?");
            EXPECT_EQ (shown[0].buttons, (std::vector<std::string> { "Mixer -> PC", "PC -> Mixer", "Cancel" }));
        }
        else
        {
            // A refusal sends nothing that could be waited for. Reading everything the simulators
            // sent makes sure the status reply has been handled before the checks that nothing
            // happened.
            ASSERT_TRUE (linktest::readAllSent (*link->com.getUdpConnection(), { &console, &sim }));
            const auto shown = dialogs.takeShown();
            ASSERT_EQ (shown.size(), 1u);
            EXPECT_EQ (shown[0].kind, "message");
            EXPECT_EQ (shown[0].title, "Incompatible Mixer Firmware!");
            EXPECT_EQ (shown[0].message, "Please update to latest version");
            EXPECT_EQ (shown[0].buttons, std::vector<std::string> { "Ok" });
            EXPECT_FALSE (link->com.isConnected());
            EXPECT_EQ (localLeaf ("setup/network/status").getValue(), 1);
            // The wish to connect stays set although the link is not connected, so the two must
            // not be taken for the same state.
            EXPECT_EQ (localLeaf ("setup/network/connect").getValue(), 1);
            EXPECT_EQ (console.countReceived ("/formatsubscribe"), 0u);
        }
    }
}

// A question of the session's start that the editor's quit closed has no answer: no transfer, and
// not the meters that "Cancel" subscribes either.
TEST_F (Session, AStartQuestionThatTheQuitClosedChangesNothing)
{
    // Each case scripts one answer for each question it should meet. In the second, 1 chooses "PC
    // -> Mixer" and the confirmation that follows is the one left unanswered.
    const struct
    {
        const char* name;
        std::vector<int> answers;
    } cases[] = { { "the direction", { Dialogs::kUnanswered } }, { "PC -> Mixer, then its confirmation", { 1, Dialogs::kUnanswered } } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        resetConnection();
        for (const int answer : c.answers)
            dialogs.answer (answer);
        // Called directly, without a search or a status exchange, so the dialogs counted below are
        // those of the session start.
        beginConsoleSession();
        flush();
        // Equal counts show that the second case really reached its confirmation, and that no
        // further question followed an unanswered one.
        EXPECT_EQ (dialogs.takeShown().size(), c.answers.size());
        const auto received = takeReceived();
        EXPECT_EQ (std::count_if (received.begin(), received.end(), [] (const auto& r) { return r.address == "/batchsubscribe"; }), 0) << "meters subscribed";
        EXPECT_EQ (localLeaf ("setup/network/sync").getValue(), 0);
        // Stays 0 even in the second case, where a direction had been chosen before the
        // confirmation was closed.
        EXPECT_EQ (localLeaf ("setup/network/sync_dir").getValue(), 0);
    }
}

TEST_F (Session, StatusFromAnotherConsoleOrNameIsIgnored)
{
    // Makes the simulator answer with a name other than the one the link found, so the status
    // reply must not start the session.
    sim.faults.wrongName = true;
    root->guiPrefs->ipaddr->setText (sim.getAddress().c_str());
    localLeaf ("tryreconnect").setValue (1);
    ASSERT_TRUE (link->com.sendAddressOnly ("/xinfo"));
    ASSERT_TRUE (dispatchUntil ([&] { return sim.countReceived ("/status") == 1; }));
    // The checks below are that nothing happened, so they count only after the simulator's replies
    // have been read.
    ASSERT_TRUE (linktest::readAllSent (*link->com.getUdpConnection(), { &sim }));
    EXPECT_FALSE (link->com.isConnected());
    EXPECT_EQ (localLeaf ("setup/network/connect").getValue(), 1);
    EXPECT_TRUE (dialogs.takeShown().empty());
}

TEST_F (Session, ChoosingTheCurrentTargetKeepsTheSocket)
{
    // The local port serves as the socket's identity: it stays the same as long as the socket is
    // kept, and a new target is expected to bring a new socket on another port.
    const int port = link->com.getUdpConnection()->getLocalPort();
    setConsoleAddress (sim.getAddress());
    EXPECT_EQ (link->com.getUdpConnection()->getLocalPort(), port);
    setConsoleAddress ("127.0.0.1");
    EXPECT_NE (link->com.getUdpConnection()->getLocalPort(), port);
    EXPECT_EQ (link->com.getUdpConnection()->getHost(), "127.0.0.1");
}

TEST_F (Session, ShowCommandsGoOutAsBuilt)
{
    EXPECT_TRUE (sendSave ("snippet", 3, "Intro", ""));
    EXPECT_TRUE (sendLoad ("scene", 7));
    EXPECT_TRUE (sendCopy ("cue", 4, 9));
    EXPECT_TRUE (sendRename ("scene", 2, "Verse", "quiet"));
    EXPECT_TRUE (sendDelete ("snippet", 5));
    EXPECT_TRUE (sendAddCue (1200));
    flush();
    using linktest::Osc;
    // One message for each call above, in the same order. The trailing zeros and empty strings are
    // arguments the commands add themselves: sendLoad("scene", 7), for example, goes out with two
    // zeros after the 7.
    const std::vector<std::vector<char>> expected {
        Osc ("/save").s ("snippet").i (3).s ("Intro").s ("").i (0).bytes(), Osc ("/load").s ("scene").i (7).i (0).i (0).bytes(),
        Osc ("/copy").s ("cue").i (4).i (9).i (0).bytes(),                  Osc ("/rename").s ("scene").i (2).s ("Verse").s ("quiet").bytes(),
        Osc ("/delete").s ("snippet").i (5).bytes(),                         Osc ("/add").s ("cue").i (1200).s ("").bytes(),
    };
    const auto sent = takeReceived();
    // Must stop the test on a mismatch, as the loop indexes both lists by the expected size.
    ASSERT_EQ (sent.size(), expected.size());
    // Compares the whole datagrams, so type tags, padding and argument order count as well as the
    // values.
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ (sent[k].bytes, expected[k]) << sent[k].address;
}

// The show operations reach the console through the commands the link installs while it exists.
TEST_F (Session, TheLinkCarriesTheShowOperationsWhileItExists)
{
    Cshowfile& show = *root->consoleShow->showfile;
    // Fills the slots that the operations below refer to: scene 7, snippet 3 and cue 4.
    show.scenes[7]->hasdata->setValue (1);
    show.snippets[3]->hasdata->setValue (1);
    show.cues[4]->numb->setValue (100);
    // As the editor puts the link's connected state within the show operations' reach.
    setConsoleLinkSeam ({ &consoleLinkConnected, {}, {} });
    link->com.setConnected (true);
    EXPECT_TRUE (loadSceneOnConsole (7));
    EXPECT_TRUE (renameSnippetOnConsole ("Intro", 3));
    EXPECT_TRUE (copyCueOnConsole (4, 9));
    flush();
    using linktest::Osc;
    const auto sent = takeReceived();
    ASSERT_EQ (sent.size(), 3u);
    EXPECT_EQ (sent[0].bytes, Osc ("/load").s ("scene").i (7).i (0).i (0).bytes());
    // The snippet's rename takes no note, so an empty string fills the last argument.
    EXPECT_EQ (sent[1].bytes, Osc ("/rename").s ("snippet").i (3).s ("Intro").s ("").bytes());
    EXPECT_EQ (sent[2].bytes, Osc ("/copy").s ("cue").i (4).i (9).i (0).bytes());

    // The link goes as the editor lets it go: its receive thread stops, then the queue that runs
    // its hooks, then the link itself.
    link->com.getUdpConnection()->disconnect();
    queue.reset();
    link.reset();
    // The seam now claims a connection, so the failure below must come from the commands having
    // gone with the link and not from a check of the connected state.
    setConsoleLinkSeam ({ [] { return true; }, {}, {} });
    EXPECT_FALSE (loadSceneOnConsole (7));
    // The seam outlives this test, so it is emptied to keep the functions set here from reaching
    // the next one.
    setConsoleLinkSeam ({});
}
} // namespace
