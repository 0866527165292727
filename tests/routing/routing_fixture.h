#pragma once
// Shared pieces of the routing page tests: both trees of the run, the records their setters post
// (handed to the pages as the window would), the console model, mouse clicks, a window that shows
// a page on the screen with a probe that counts the page's repaints, and the gallery folder.

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/startup.h"
#include "routing/pages/routrouting.h"
#include "tests/model/record_capture.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/controls/xtextbox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace routingtest
{
using widgettest::mouseEvent;
using widgettest::paintImage;

// Waits for a condition with a deadline generous enough for a loaded machine (the test fails when
// it passes; a condition that holds returns at once).
inline bool waitFor (const std::function<bool()>& condition) { return widgettest::runUntil (condition); }


inline juce::File galleryFolder()
{
    const juce::File exe = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    juce::File folder = exe.getParentDirectory().getParentDirectory().getChildFile ("gallery").getChildFile ("routing");
    folder.createDirectory();
    return folder;
}

// Saves a page as its window shows it, over the module's background.
inline void saveToGallery (juce::Component& page, const juce::String& name)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, page.getWidth()), juce::jmax (1, page.getHeight()), true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff3e3e3e));
        page.paintEntireComponent (g, true);
    }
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

// A press and a release at a position of a component, with modifiers.
inline void click (juce::Component& c, juce::Point<int> at, juce::ModifierKeys mods = {})
{
    const juce::Point<float> p = at.toFloat();
    widgettest::mouseDown (c, mouseEvent (c, p, mods));
    widgettest::mouseUp (c, mouseEvent (c, p, mods, p));
}

// The trees of the run, the records their setters post and the console model.
class PageTest : public ::testing::Test
{
protected:
    void SetUp() override { savedModel = consoleModelIndex.load(); }

    void TearDown() override
    {
        consoleModelIndex.store (savedModel);
        // Asynchronous pop-ups and repaints go before the trees.
        if (auto* modal = juce::Component::getCurrentlyModalComponent())
            modal->exitModalState (0);
        widgettest::runPosted();
    }

    // Sets a leaf as if it had been loaded and forgets every record so far.
    void preset (Cparam* leaf, int step)
    {
        leaf->setValue (step);
        capture.take();
    }
    void presetText (Cparam* leaf, const char* text)
    {
        leaf->setText (text);
        capture.take();
    }

    // Hands every record posted so far to the handlers, as the window hands them to its pages,
    // until no more are posted (the handlers may post records of their own). Returns the records
    // handed on, in order.
    std::vector<Cmessage> deliver (const std::vector<std::function<void (const Cmessage&)>>& handlers)
    {
        std::vector<Cmessage> handed;
        for (int round = 0; round < 50; ++round)
        {
            const std::vector<Cmessage> records = capture.take();
            if (records.empty())
                return handed;
            for (const Cmessage& r : records)
            {
                Cmessage asWindowsSeeIt = r;
                if (asWindowsSeeIt.kind == 'I')
                    asWindowsSeeIt.kind = 'N';
                handed.push_back (asWindowsSeeIt);
                for (const auto& handle : handlers)
                    handle (asWindowsSeeIt);
            }
        }
        ADD_FAILURE() << "the records did not settle";
        return handed;
    }

    // Hands the records to one page.
    template <typename Page>
    std::vector<Cmessage> deliverTo (Page& page)
    {
        return deliver ({ [&page] (const Cmessage& r) { page.handleMessage (r); } });
    }

    // A page's copy of a leaf into its mirrors, whose records come back only after the leaf has
    // changed again (a scene load right after an edit): hands the page the record of the first
    // value, sets the second and delivers everything.
    template <typename Page>
    void copyThenChange (Page& page, Cparam& leaf, int first, int then)
    {
        leaf.setValue (first);
        const Cmessage copied = leaf.changeRecord (false);
        forgetRecords();
        page.handleMessage (copied);
        leaf.setValue (then);
        deliverTo (page);
    }

    // Types a text into a value box and commits it, as Return does.
    static void typeInto (xTextbox& box, const char* text)
    {
        box.setText (text, juce::dontSendNotification);
        box.commit();
    }

    // The leaves that a list of records names, in order.
    static std::vector<const void*> leavesOf (const std::vector<Cmessage>& records)
    {
        std::vector<const void*> leaves;
        for (const Cmessage& r : records)
            leaves.push_back (r.pointer);
        return leaves;
    }

    // The records posted since the last look, without handing them on.
    std::vector<Cmessage> posted() { return capture.take(); }
    void forgetRecords() { capture.take(); }

    Croot& root() { return *console; }

    // A routing page laid out in the Routing window's content area.
    static std::unique_ptr<RoutRouting> routingPage (int code)
    {
        auto p = std::make_unique<RoutRouting> (code);
        p->setSize (1002, 518);
        return p;
    }
    Clocal& local() { return *localTreeRoot; }

    std::unique_ptr<Croot> console = buildConsoleTree();
    std::unique_ptr<Clocal> localTreeRoot = buildLocalTree();
    RecordCapture capture;
    int savedModel = 0;
};

// A meter set 11 record (the monitor window's set) whose five words are the given levels.
struct MeterSet11
{
    explicit MeterSet11 (std::array<float, 5> levels)
    {
        std::memcpy (words.data(), levels.data(), sizeof (words));
        record = { 'M', 1, 11, words.data() };
    }
    MeterSet11 (const MeterSet11&) = delete;
    MeterSet11& operator= (const MeterSet11&) = delete;

    std::array<int32_t, 5> words {};
    Cmessage record;
};

// A page on the screen in a window of its own, with a transparent probe over it that counts how
// often the page is painted.
class ShownPage
{
public:
    ShownPage (juce::Component& page, int width, int height) : page (page)
    {
        window.setSize (width, height);
        page.setBounds (0, 0, width, height);
        window.addAndMakeVisible (page);
        probe.setInterceptsMouseClicks (false, false);
        page.addAndMakeVisible (probe);
        probe.setBounds (0, 0, width, height);
        window.addToDesktop (0);
        window.setVisible (true);
        waitFor ([this] { return probe.paints > 0; });
    }

    ~ShownPage()
    {
        page.removeChildComponent (&probe);
        window.removeChildComponent (&page);
        window.removeFromDesktop();
    }

    // Waits until the page has been painted again since the call to forget().
    bool repainted() { return waitFor ([this] { return probe.paints > 0; }); }
    // Runs what is posted, paints what waits to be painted, and forgets the paints so far.
    void forget()
    {
        widgettest::runPosted();
        if (auto* peer = window.getPeer())
            peer->performAnyPendingRepaintsNow();
        probe.paints = 0;
    }
    int paintsSinceForget() const { return probe.paints; }

private:
    struct Probe : juce::Component
    {
        void paint (juce::Graphics&) override { ++paints; }
        int paints = 0;
    };

    juce::Component& page;
    juce::Component window;
    Probe probe;
};
} // namespace routingtest
