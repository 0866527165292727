#pragma once
// Shared pieces of the routing page tests: both trees, a change sink whose records the test hands
// to the receivers of the run when it pumps (in posting order, as the change queue would), meter
// records made from a buffer, the meters' connected flag, and the gallery folder
// <build>/gallery/routing.

#include "link/consolelink.h"
#include "link/discovery.h"
#include "link/metersets.h"
#include "tests/link/session_support.h"
#include "tools/consolesim/consolesim.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/queue/receivers.h"
#include "tests/model/scripted_dialogs.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/controls/xmeter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace routingtest
{
// Keeps every posted record until the test pumps; then hands each to the receivers of the run
// and to the test's own handler, 'I' shown as 'N' like the change queue does. Records posted
// while pumping are handed on in the same pump, after those already waiting.
class RecordPump : public ChangeSink
{
public:
    RecordPump() { setChangeSink (this); }
    ~RecordPump() override { setChangeSink (nullptr); }

    void post (const Cmessage& record, bool) override { waiting.push_back (record); }

    void pump()
    {
        while (! waiting.empty())
        {
            Cmessage record = waiting.front();
            waiting.pop_front();
            if (record.kind == 'I')
                record.kind = 'N';
            deliver (record);
        }
    }

    void deliver (const Cmessage& record)
    {
        recordReceivers().deliver (record);
        if (handler)
            handler (record);
    }

    void discard() { waiting.clear(); }
    size_t waitingCount() const { return waiting.size(); }

    std::function<void (const Cmessage&)> handler;

private:
    std::deque<Cmessage> waiting;
};

// The meters' view of the connection, set by the tests.
inline bool& metersConnected()
{
    static bool connected = false;
    return connected;
}

// A meter set's buffer as the link keeps it, and the record that points at it.
struct MeterBuffer
{
    std::array<float, 100> words {};

    Cmessage record (int set, uint8_t type = 1)
    {
        Cmessage r;
        r.kind = 'M';
        r.type = type;
        r.index = static_cast<uint16_t> (set);
        r.pointer = words.data();
        return r;
    }
};

inline juce::File galleryFolder()
{
    const juce::File exe = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    juce::File folder = exe.getParentDirectory().getParentDirectory().getChildFile ("gallery").getChildFile ("routing");
    folder.createDirectory();
    return folder;
}

inline void saveGalleryPicture (juce::Component& c, const juce::String& name)
{
    const juce::Image image = widgettest::paintImage (c);
    const juce::File file = galleryFolder().getChildFile (name + ".png");
    file.deleteFile();
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        juce::PNGImageFormat png;
        ASSERT_TRUE (png.writeImageToStream (image, out));
    }
    EXPECT_GT (file.getSize(), 1000) << name;
}

// Both trees, the pump and the meters' connected flag.
class TreeRig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = buildConsoleTree();
        local = buildLocalTree();
        metersConnected() = true;
        MeterConnection::setSource ([] { return metersConnected(); });
        records.discard();
    }

    void TearDown() override
    {
        MeterConnection::setSource (nullptr);
        metersConnected() = false;
        records.discard();
        local.reset();
        root.reset();
    }

    Cparam& leaf (const char* path) { return *findParam (*root, path); }

    ScriptedDialogs dialogs;
    RecordPump records;
    std::unique_ptr<Croot> root;
    std::unique_ptr<Clocal> local;
};
// The trees with the link aimed at a console simulator on a free loopback address, connected.
// Pages send through the link of the run as in the editor.
class SimRig : public TreeRig
{
protected:
    void SetUp() override
    {
        TreeRig::SetUp();
        ASSERT_TRUE (sim.startOnFreeLoopbackAddress());
        link = std::make_unique<ConsoleLink> (nullptr);
        setConsoleAddress (sim.getAddress());
        ASSERT_TRUE (link->com.getUdpConnection()->hasSocket());
        link->com.setConnected (true);
    }

    void TearDown() override
    {
        link.reset();
        sim.stop();
        TreeRig::TearDown();
    }

    // Every datagram sent before has reached the simulator once this returns (they arrive in
    // order); then what arrived, without the markers, as "address ,tags args...".
    std::vector<std::string> takeReceived()
    {
        const std::string marker = "/flush" + std::to_string (++flushes);
        EXPECT_TRUE (link->com.sendAddressOnly (marker.c_str()));
        EXPECT_TRUE (sim.waitForReceived (marker, 1, 3000));
        std::vector<std::string> out;
        for (const auto& r : sim.received())
        {
            if (r.address.rfind ("/flush", 0) == 0)
                continue;
            std::string d = r.address + " ," + r.typeTags;
            for (const auto& a : linktest::argumentsOf (r.bytes))
                d += " " + (a.tag == 's' ? a.s : a.tag == 'f' ? std::to_string (a.f) : std::to_string (a.i));
            out.push_back (d);
        }
        sim.clearReceived();
        return out;
    }

    consolesim::ConsoleSim sim;
    std::unique_ptr<ConsoleLink> link;
    int flushes = 0;
};
} // namespace routingtest
