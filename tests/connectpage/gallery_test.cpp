// The page as a person sees it, with two consoles found, one of them connected, and this
// computer's addresses: its controls in place, and a screenshot in <build>/gallery/connectpage.
// The test runs in a network namespace of its own, nested in the test namespace, with two
// veth pairs that give this computer addresses; nothing can leave it.

#include "tests/connectpage/page_fixture.h"

#include "link/page/consolepictures.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include "model/console/consolemodel.h"

#include <fcntl.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace
{
using pagetest::dispatchUntil;
using widgettest::countNear;
using juce::Colour;

// Moves the test's thread into a network namespace of its own before the rig is set up, and back
// after the rig is torn down. The order matters: unshare() changes only the calling thread, and
// just the sockets and threads made after it belong to the new namespace.
class PageOnASubnet : public pagetest::PageRig
{
protected:
    void SetUp() override
    {
        // A skip or a failed assertion leaves SetUp() at once; the test body is then not run, but
        // TearDown() still is, so it has to cope with a half-finished setup.
        if (geteuid() != 0)
        {
            GTEST_SKIP() << "adding interfaces needs root inside the test's network namespace";
        }
        // Opened before unshare(), since this descriptor is the way back. The path names the
        // calling thread's namespace, and O_CLOEXEC keeps the descriptor out of the commands run
        // below.
        outerNamespace = ::open ("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        ASSERT_GE (outerNamespace, 0);
        if (::unshare (CLONE_NEWNET) != 0)
        {
            GTEST_SKIP() << "cannot create a nested network namespace";
        }
        // A new namespace has only a loopback interface, which is down. Each pair must exist
        // before its address is added, and both its ends must be up before the link carries.
        for (const char* command : { "ip link set lo up", "ip link add zc0 type veth peer name zc1", "ip link add zd0 type veth peer name zd1",
                                     "ip addr add 192.168.1.20/24 dev zc0", "ip addr add 10.0.0.5/8 dev zd0", "ip link set zc0 up",
                                     "ip link set zc1 up", "ip link set zd0 up", "ip link set zd1 up" })
        {
            // The command runs in a child process, which inherits this thread's namespace. A
            // missing ip tool also gives a non-zero result, so the test is skipped then too.
            if (std::system ((std::string (command) + " 2>/dev/null").c_str()) != 0)
            {
                GTEST_SKIP() << "cannot set up the test interfaces (" << command << ")";
            }
        }
        // Only loopback and the interfaces made here may be up.
        const std::string outside = linktest::upInterfaceOutside ({ "zc0", "zc1", "zd0", "zd1" });
        // Fails rather than skips, and does so before the rig starts, so nothing of the rig runs
        // where another interface is up.
        ASSERT_TRUE (outside.empty()) << "interface " << outside << " is up in the test's own namespace";
        PageRig::SetUp();
    }

    void TearDown() override
    {
        // The page is still null when SetUp() stopped before it reached the rig, and there is then
        // nothing of the rig to take down.
        if (page != nullptr)
            PageRig::TearDown();
        if (outerNamespace >= 0)
        {
            // Tests that run later on this thread need the outer namespace again. This comes after
            // the rig's teardown, so that the rig ends in the namespace it was started in.
            EXPECT_EQ (::setns (outerNamespace, CLONE_NEWNET), 0);
            ::close (outerNamespace);
        }
    }

    // Stays -1 until the outer namespace is open, which tells TearDown() that there is nothing to
    // return to.
    int outerNamespace = -1;
};

TEST_F (PageOnASubnet, ShowsTwoConsolesAndThisComputer)
{
    // A console named like its model shows its picture while connected.
    auto& first = startConsole ("Z74", "Z74", "4.06");
    auto& second = startConsole ("Monitor", "K47C", "3.10");
    // Found in this order, the first console takes row 0, the row connected below; the second
    // stays listed but unconnected.
    discover (first);
    discover (second);
    connectTo (0, 2, first);

    // Every control at its place with its text.
    const struct
    {
        juce::Component* control;
        // A null name or text is not checked for that control.
        const char* name;
        const char* text;
        juce::Rectangle<int> bounds;
    } controls[] = {
        { &page->getManualIpBox(), nullptr, nullptr, { 15, 15, 160, 25 } },
        { &page->getManualIpButton(), nullptr, "Manual IP", { 204, 15, 100, 25 } },
        { &page->getRescanButton(), nullptr, "Rescan", { 204, 50, 100, 25 } },
        { &page->getTable(), "device list table", nullptr, { 15, 86, 290, 178 } },
        { &page->getRenameButton(), nullptr, "Rename Mixer", { 15, 272, 100, 25 } },
        { &page->getRenameBox(), nullptr, "Z74", { 144, 272, 160, 25 } },
        { &page->getConnectButton(), nullptr, "Connect", { 486, 10, 100, 25 } },
        { &page->getStatusLabel(), "connect status", nullptr, { 386, 112, 200, 30 } },
        { &page->getToPcToggle(), "sync to pc", "Mixer -> PC", { 336, 168, 120, 18 } },
        { &page->getToConsoleToggle(), "sync to dc", "PC -> Mixer", { 336, 186, 120, 18 } },
        { &page->getSyncButton(), nullptr, "Synchronize", { 486, 173, 100, 25 } },
        { &page->getPcAddressLabel (0), nullptr, "192.168.1.20", { 480, 230, 100, 30 } },
        { &page->getPcAddressLabel (1), nullptr, "10.0.0.5", { 480, 245, 100, 30 } },
    };
    for (const auto& c : controls)
    {
        SCOPED_TRACE (c.control->getName().toStdString());
        EXPECT_TRUE (c.control->isVisible());
        EXPECT_EQ (c.control->getBounds(), c.bounds);
        if (c.name != nullptr)
        {
            EXPECT_EQ (c.control->getName(), c.name);
        }
        // Stays empty for a control that is no button, label or text editor, such as the table,
        // whose expected text is null.
        juce::String text;
        if (auto* b = dynamic_cast<juce::Button*> (c.control))
            text = b->getButtonText();
        else if (auto* l = dynamic_cast<juce::Label*> (c.control))
            text = l->getText();
        else if (auto* t = dynamic_cast<juce::TextEditor*> (c.control))
            text = t->getText();
        if (c.text != nullptr)
        {
            EXPECT_EQ (text, c.text);
        }
    }
    // The namespace was given two addresses, so the third label has nothing to show; loopback's
    // address does not count.
    EXPECT_FALSE (page->getPcAddressLabel (2).isVisible());
    const auto& children = page->getChildren();
    // These are looked up by component name among the page's direct children, and at least one of
    // that name must be visible.
    for (const char* name : { "computer", "ipaddressPC", "sync direction" })
        EXPECT_TRUE (std::any_of (children.begin(), children.end(), [&] (juce::Component* c) { return c->getName() == name && c->isVisible(); }))
            << name;
    EXPECT_EQ (page->getStatusLabel().getText().toStdString(), "connected [" + first.getAddress() + "]");
    EXPECT_EQ (page->getStatusLabel().findColour (juce::Label::textColourId), Colour (WidgetColours::accent));
    EXPECT_EQ (page->getManualIpBox().getTooltip(), "\"xxx.xxx.xxx.xxx\"");

    // On the setup window's tab colour, as the page is shown.
    const juce::Image image = widgettest::drawImage (page->getWidth(), page->getHeight(), Colour (0xff3e3e3e),
                                                     [&] (juce::Graphics& g) { page->paintEntireComponent (g, true); });
    // The list's field, the grey panel with the model's picture in it, and the selected row.
    EXPECT_PIXEL (image, 8, 330, WidgetColours::darkField);
    EXPECT_PIXEL (image, 322, 60, 0xff808080);
    // Some of the panel's grey must still show around the picture, but less than two thirds of the
    // area: of 150 * 95 = 14250 pixels fewer than 9500 may be grey, so more than 4750 belong to
    // the picture.
    EXPECT_GT (countNear (image, { 325, 15, 150, 95 }, Colour (0xff808080), 4), 0);
    EXPECT_LT (countNear (image, { 325, 15, 150, 95 }, Colour (0xff808080), 4), 150 * 95 * 2 / 3);
    // The strip lies over the first row of the list. Asking for just over 50 pixels near the
    // accent colour leaves room for the row's text and for blending.
    EXPECT_GT (countNear (image, { 16, 107, 288, 20 }, Colour (WidgetColours::accent), 30), 50);

    const juce::File file = pagetest::galleryFolder().getChildFile ("connect-page.png");
    // juce::FileOutputStream appends to a file that exists, so the picture of an earlier run has
    // to go first.
    file.deleteFile();
    {
        // The inner block closes the stream, which writes out its buffer, before the size is read
        // below.
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        juce::PNGImageFormat png;
        ASSERT_TRUE (png.writeImageToStream (image, out));
    }
    EXPECT_GT (file.getSize(), 1000);
}

// The model pictures side by side at the size the page shows them, each different and filled.
TEST (ConsolePictures, EachModelHasAPictureOfItsOwn)
{
    const int w = ConsolePictures::kWidth, h = ConsolePictures::kHeight;
    // Room for four columns and two rows: each cell is half a picture plus 10 pixels across, and
    // half a picture plus 26 down for the name, with a margin of 10 at the left and top.
    juce::Image board (juce::Image::ARGB, 4 * (w / 2 + 10) + 10, 2 * (h / 2 + 26) + 10, true);
    juce::Graphics g (board);
    g.fillAll (Colour (0xff808080));
    std::set<juce::uint64> drawings;
    for (int model = 0; model < ConsolePictures::kCount; ++model)
    {
        const juce::Image picture = ConsolePictures::get (model);
        ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (0, 0, w, h)) << model;
        // Counts the pixels that are not fully transparent, which must cover more than an eighth
        // of the picture; a blank drawing of the right size would fail here.
        EXPECT_GT (picture.getWidth() * picture.getHeight() - countNear (picture, picture.getBounds(), Colour (0x00000000), 0), w * h / 8)
            << model;
        // Folds the pixels into one number in reading order, so both the colours and their places
        // count. Unsigned overflow simply wraps.
        juce::uint64 hash = 1469598103934665603ull;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                hash = (hash ^ picture.getPixelAt (x, y).getARGB()) * 1099511628211ull;
        drawings.insert (hash);
        // Model 5, for example, lands in column 1 of row 1, at x = 10 + (w / 2 + 10) and y = 10 +
        // (h / 2 + 26).
        const int x = 10 + (model % 4) * (w / 2 + 10), y = 10 + (model / 4) * (h / 2 + 26);
        g.drawImage (picture, x, y, w / 2, h / 2, 0, 0, w, h);
        g.setColour (Colour (0xffededed));
        g.setFont (arialFont (13.0f, false));
        g.drawText (kConsoleModelNames[model], x, y + h / 2 + 4, w / 2, 16, juce::Justification::centred);
    }
    // The set keeps equal hashes once, so two models drawn alike would leave it smaller than the
    // number of pictures.
    EXPECT_EQ (drawings.size(), static_cast<size_t> (ConsolePictures::kCount));
    // Index 8 is a real model index, the one that connectpage_test.cpp expects for "Z74C", but it
    // has no picture: the answer is an invalid image.
    EXPECT_FALSE (ConsolePictures::get (8).isValid());

    const juce::File file = pagetest::galleryFolder().getChildFile ("console-models.png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (board, out));
}
} // namespace
