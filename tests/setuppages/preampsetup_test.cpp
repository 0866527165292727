// The "Preamps" setup page against the console simulator: the "haflags" boxes with their
// questions, the block's eight strips, the labels and device of each console model, and a
// gallery picture.

#include "model/console/cprefs.h"
#include "model/console/cstate.h"
#include "model/files/startup.h"
#include "setup/pages/preampsetup.h"
#include "tests/setuppages/setup_page_test.h"

namespace
{
using Strings = std::vector<std::string>;

class PreampSetupPage : public setuppagetest::SetupPageTest<PreampSetup, pagerig::SimRig>
{
protected:
    void SetUp() override
    {
        SimRig::SetUp();
        savedModel = consoleModelIndex.load();
        consoleModelIndex = 0;
        makePage();
        takeReceived();
    }

    void TearDown() override
    {
        SetupPageTest::TearDown();
        PreampSetup::setDevicePictures ({});
        consoleModelIndex = savedModel;
    }

    Cparam* flags() { return root->prefs->haflags; }

    int savedModel = 0;
};

TEST_F (PreampSetupPage, FlagsAskBeforeSwitchingOn)
{
    // "Cancel": the bit stays clear and the box unticks again.
    dialogs.answer (1);
    click (page->getFlagBox (2)); // "AES50 Port A"
    auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Enable preamp control on AES50 port A?");
    EXPECT_EQ (shown[0].message, "Local preamp settings will be overwritten!");
    EXPECT_EQ (shown[0].buttons, (Strings { "Ok", "Cancel" }));
    EXPECT_EQ (flags()->getValue(), 0);
    EXPECT_FALSE (page->getFlagBox (2).getToggleState());
    EXPECT_EQ (local->setup->haflags[2]->getValue(), 0);
    EXPECT_TRUE (takeReceived().empty());

    dialogs.answer (0);
    click (page->getFlagBox (2));
    EXPECT_EQ (dialogs.takeShown().size(), 1u);
    EXPECT_EQ (flags()->getValue(), 4);
    EXPECT_TRUE (page->getFlagBox (2).getToggleState());
    EXPECT_EQ (takeReceived(), (Strings { "/-prefs/haflags ,i 4" }));

    // "Lock Stagebox" either way and switching the others off never ask.
    click (page->getFlagBox (0));
    click (page->getFlagBox (0));
    click (page->getFlagBox (2));
    EXPECT_TRUE (dialogs.takeShown().empty());
    EXPECT_EQ (flags()->getValue(), 0);
    EXPECT_EQ (takeReceived(), (Strings { "/-prefs/haflags ,i 5", "/-prefs/haflags ,i 4", "/-prefs/haflags ,i 0" }));

    // A report ticks the boxes and sends nothing.
    set (flags(), 0b1010);
    for (int bit = 0; bit < PreampSetup::kFlags; ++bit)
        EXPECT_EQ (page->getFlagBox (bit).getToggleState(), bit == 1 || bit == 3) << bit;
    EXPECT_TRUE (takeReceived().empty());

    // A box's own record acts on nothing: it may copy bits that have changed again since.
    set (local->setup->haflags[1], 0);
    set (local->setup->haflags[2], 1);
    EXPECT_EQ (flags()->getValue(), 0b1010);
    EXPECT_TRUE (dialogs.takeShown().empty());
    EXPECT_TRUE (takeReceived().empty());
}

TEST_F (PreampSetupPage, BlocksBindTheirHeadamps)
{
    struct Case
    {
        int block, firstHeadamp, firstNumber;
    };
    for (const Case& c : { Case { 10, 80, 1 }, Case { 5, 40, 9 }, Case { 3, 24, 25 }, Case { 15, 120, 41 } })
    {
        SCOPED_TRACE (c.block);
        click (*page->getBlockGroup().getButton (c.block));
        EXPECT_EQ (local->setup->preampblock->getValue(), c.block);
        EXPECT_EQ (page->getFirstHeadamp(), c.firstHeadamp);
        for (int i = 0; i < PreampSetup::kStrips; ++i)
        {
            Cheadamp& headamp = *root->headamps[static_cast<size_t> (c.firstHeadamp + i)];
            EXPECT_EQ (page->getGainFader (i).getParam(), headamp.gain) << i;
            EXPECT_EQ (page->getGainBox (i).getParam(), headamp.gain) << i;
            EXPECT_EQ (page->getPhantomButton (i).leaf, headamp.phantom) << i;
            EXPECT_EQ (page->stripNumber (i), c.firstNumber + i) << i;
        }
    }
    // A head-amp's records move its strip.
    Cheadamp& last = *root->headamps[127];
    set (last.phantom, 1);
    EXPECT_TRUE (page->getPhantomButton (7).getToggleState());
    set (last.gain, 100);
    EXPECT_EQ (static_cast<int> (page->getGainFader (7).getValue()), 100);
    EXPECT_EQ (page->getGainBox (7).getText(), "+38.0 dB");
}

// Local blocks the model lacks are bracketed and show no device; the others show the console's
// own device, AES50 blocks the first device on their port.
TEST_F (PreampSetupPage, LabelsAndDeviceByModel)
{
    struct Case
    {
        int model;
        const char* block0;
        const char* block2;
        int localClass;
    };
    for (const Case& c : { Case { 0, "Local 1-8", "Local 17-24", 1 }, Case { 4, "Local 1-8", "[Local 17-24]", 5 },
                           Case { 5, "[Local 1-8]", "[Local 17-24]", 0 } })
    {
        SCOPED_TRACE (c.model);
        consoleModelIndex = c.model;
        makePage();
        EXPECT_EQ (page->getBlockGroup().getButton (0)->getButtonText(), c.block0);
        EXPECT_EQ (page->getBlockGroup().getButton (2)->getButtonText(), c.block2);
        EXPECT_EQ (page->getBlockGroup().getButton (10)->getButtonText(), "AES50 B1-8");
        EXPECT_EQ (page->getBlockGroup().getButton (9)->getButtonText(), "AES50 A41-48");
        set (local->setup->preampblock, 0);
        EXPECT_EQ (page->devicePictureClass(), c.localClass);
    }
    root->stat->aes50A->setText ("GA");
    set (local->setup->preampblock, 4);
    EXPECT_EQ (page->devicePictureClass(), -2);
    set (local->setup->preampblock, 12);
    EXPECT_EQ (page->devicePictureClass(), 0); // nothing on port B
    root->stat->aes50B->setText ("[");
    EXPECT_EQ (page->devicePictureClass(), 0);
}

TEST_F (PreampSetupPage, Gallery)
{
    PreampSetup::setDevicePictures ([] (int pictureClass) {
        juce::Image image (juce::Image::ARGB, 300, 200, true);
        juce::Graphics g (image);
        g.setColour (juce::Colour (0xff202020));
        g.fillRoundedRectangle (0.0f, 30.0f, 300.0f, 140.0f, 12.0f);
        g.setColour (juce::Colours::white);
        g.setFont (40.0f);
        g.drawText ("class " + juce::String (pictureClass), 0, 30, 300, 140, juce::Justification::centred, false);
        return image;
    });
    set (local->setup->preampblock, 1);
    set (root->headamps[9]->phantom, 1);
    set (root->headamps[10]->gain, 80);
    set (flags(), 0b0011);
    pagerig::saveGalleryPicture (*page, "setuppages", "preamps");
}
} // namespace
