#pragma once
// The connection page on the editor's side of a real link: both trees, scripted dialogs, the link
// objects with their UDP connection, the change queue (whose records reach the page as they would
// through the setup window) and console simulators on free loopback addresses.

#include "link/page/connectpage.h"

#include "link/consolelink.h"
#include "tests/link/session_support.h"
#include "tests/model/scripted_dialogs.h"
#include "tests/queue/settle.h"
#include "tests/widgets/widget_fixture.h"
#include "tools/consolesim/consolesim.h"

#include "link/progress.h"
#include "model/queue/cmessagequeue.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace pagetest
{
using linktest::dispatchUntil;

// Collects the records posted on this thread while a ScopedThreadChangeSink points at it.
struct CollectingSink : ChangeSink
{
    void post (const Cmessage& record, bool) override { records.push_back (record); }
    std::vector<Cmessage> records;
};

inline juce::File galleryFolder()
{
    const juce::File exe = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    juce::File folder = exe.getParentDirectory().getParentDirectory().getChildFile ("gallery").getChildFile ("connectpage");
    folder.createDirectory();
    return folder;
}

class PageRig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = buildConsoleTree();
        local = buildLocalTree();
        link = std::make_unique<ConsoleLink> (nullptr);
        ASSERT_TRUE (link->com.getUdpConnection()->hasSocket());
        page = std::make_unique<ConnectPage> (link->devices);
        page->setSize (620, 340);
        queue = std::make_unique<ChangeQueueHost> (&records, link->com.makeQueueHooks());
    }

    void TearDown() override
    {
        // The receive thread posts the console's values into the queue: it stops before the
        // queue goes.
        if (link != nullptr)
            link->com.getUdpConnection()->disconnect();
        queue.reset();
        page.reset();
        link.reset();
        sims.clear();
        queuetest::deliverPosted (std::chrono::steady_clock::now() + std::chrono::seconds (20));
        local.reset();
        root.reset();
    }

    // A simulator on a free loopback address.
    consolesim::ConsoleSim& startConsole (const char* name, const char* model, const char* firmware)
    {
        consolesim::Options options;
        options.name = name;
        options.model = model;
        options.firmware = firmware;
        sims.push_back (std::make_unique<consolesim::ConsoleSim> (options));
        EXPECT_TRUE (sims.back()->startOnFreeLoopbackAddress());
        return *sims.back();
    }

    // Probes the console as discovery does and waits until the page lists it.
    void discover (consolesim::ConsoleSim& sim)
    {
        const int rows = page->getNumRows();
        sendXinfoProbe (sim.getAddress());
        ASSERT_TRUE (dispatchUntil ([&] { return page->getNumRows() == rows + 1; }));
        settle();
    }

    // Waits until what happened has reached the page: the records it caused, and theirs.
    void settle() { ASSERT_TRUE (queuetest::settle (queue->getQueue())); }

    juce::MouseEvent click() { return widgettest::mouseEvent (page->getTable(), { 10.0f, 30.0f }); }

    // Clicks a button as the mouse does and lets the click run.
    void press (juce::Button& button)
    {
        button.triggerClick();
        settle();
    }

    // Connects to the row; the direction question is answered with answer.
    void connectTo (int row, int answer, consolesim::ConsoleSim& sim)
    {
        page->cellClicked (row, 1, click());
        settle();
        ASSERT_TRUE (page->getConnectButton().isEnabled());
        dialogs.answer (answer);
        press (page->getConnectButton());
        ASSERT_TRUE (dispatchUntil ([&] { return localLeaf ("setup/network/status").getValue() == 2; }));
        ASSERT_TRUE (dispatchUntil ([&] { return sim.countReceived ("/batchsubscribe") >= 5; }));
        settle();
    }

    // Plays the Cancel button of the progress window once the console has received count
    // messages with the address.
    std::thread cancelAfter (consolesim::ConsoleSim& sim, const char* address, size_t count)
    {
        return std::thread ([&sim, address, count] {
            if (sim.waitForReceived (address, count, 20000))
                headlessProgressWindow().cancel();
        });
    }

    std::string target() const { return link->com.getUdpConnection()->getHost().toStdString(); }
    Cparam& leaf (const char* path) { return *findParam (*root, path); }
    Cparam& localLeaf (const char* path) { return *findParam (*local, path); }

    ScriptedDialogs dialogs;
    std::unique_ptr<Croot> root;
    std::unique_ptr<Clocal> local;
    std::vector<std::unique_ptr<consolesim::ConsoleSim>> sims;
    std::unique_ptr<ConsoleLink> link;
    std::unique_ptr<ConnectPage> page;
    RecordListener records { [this] (const Cmessage& record) {
        if (page != nullptr)
            page->handleMessage (record);
    } };
    std::unique_ptr<ChangeQueueHost> queue;
};
} // namespace pagetest
