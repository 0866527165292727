#pragma once
// What the tests of the pages of several libraries share: both trees, scripted dialogs, a change
// sink whose records the test hands on when it pumps (in posting order, as the change queue
// would), the link aimed at a console simulator, and screenshots into <build>/gallery/<folder>.

#include "link/consolelink.h"
#include "link/discovery.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/queue/receivers.h"
#include "tests/link/session_support.h"
#include "tests/model/scripted_dialogs.h"
#include "tests/widgets/widget_fixture.h"
#include "tools/consolesim/consolesim.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pagerig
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

    // Hands every record to the page too, while it exists (a page its module would feed).
    template <typename Page>
    void feed (std::unique_ptr<Page>& page)
    {
        handler = [&page] (const Cmessage& r) {
            if (page != nullptr)
                page->handleMessage (r);
        };
    }

    std::function<void (const Cmessage&)> handler;

private:
    std::deque<Cmessage> waiting;
};

inline juce::File galleryFolder (const char* name)
{
    const juce::File exe = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    juce::File folder = exe.getParentDirectory().getParentDirectory().getChildFile ("gallery").getChildFile (name);
    folder.createDirectory();
    return folder;
}

inline void saveGalleryPicture (juce::Component& c, const char* folder, const juce::String& name)
{
    const juce::Image image = widgettest::paintImage (c);
    const juce::File file = galleryFolder (folder).getChildFile (name + ".png");
    file.deleteFile();
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        juce::PNGImageFormat png;
        ASSERT_TRUE (png.writeImageToStream (image, out));
    }
    EXPECT_GT (file.getSize(), 1000) << name;
}

// Both trees and the pump.
class TreeRig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = buildConsoleTree();
        local = buildLocalTree();
        records.discard();
    }

    void TearDown() override
    {
        records.discard();
        local.reset();
        root.reset();
    }

    Cparam& leaf (const char* path) { return *findParam (*root, path); }

    // Sets a leaf as the user or the console would and lets the pages see what follows.
    void set (Cparam* target, int step)
    {
        target->setValue (step);
        records.pump();
    }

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
} // namespace pagerig
