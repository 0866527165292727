// The scene safes page: its boxes and the ten masks of the console's show kept equal, and a mask
// sent to the console only when the user changes it (simulator).

#include "show/scenesafes.h"
#include "show/showlabels.h"
#include "tests/show/show_fixture.h"

namespace
{
using showtest::ConsoleRig;

class Safes : public ConsoleRig
{
protected:
    void SetUp() override
    {
        ConsoleRig::SetUp();
        // The mirror holds masks the toggles do not know yet.
        header().effects->setValue (3);
        header().buses->setValue (0x8001);
        deliver();
        received();
        page = std::make_unique<SceneSafes>();
        receive (*page);
        deliver();
    }
    void TearDown() override
    {
        page.reset();
        ConsoleRig::TearDown();
    }
    Cshowentry& header() { return *consoleShow().header; }

    std::unique_ptr<SceneSafes> page;
};

TEST_F (Safes, BuildingThePageSendsNothingAndShowsTheMasks)
{
    EXPECT_TRUE (describeReceived().empty());
    EXPECT_TRUE (page->getChannelBox (80).getToggleState());
    EXPECT_TRUE (page->getChannelBox (81).getToggleState());
    EXPECT_TRUE (page->getChannelBox (48).getToggleState());
    EXPECT_TRUE (page->getChannelBox (63).getToggleState());
    EXPECT_FALSE (page->getChannelBox (49).getToggleState());
    EXPECT_EQ (header().buses->getValue(), 0x8001);

    ASSERT_EQ (paramSafeLabels.size(), 36u);
    ASSERT_EQ (channelSafeLabels.size(), 88u);
    EXPECT_EQ (paramSafeLabels[12], "Bus 05 Send");
    EXPECT_EQ (paramSafeLabels[35], "Out Patch");
    EXPECT_EQ (channelSafeLabels[47], "FX 4R");
    EXPECT_EQ (channelSafeLabels[64], "Matrix 1");
    EXPECT_EQ (channelSafeLabels[87], "FX 8");
}

TEST_F (Safes, BoxesAndAllButtonsSetTheMasksAndSendThem)
{
    press (page->getParamBox (12));
    EXPECT_EQ (header().mxsends->getValue(), 16);
    EXPECT_EQ (local->scenes->paramsafebut[12]->getValue(), 1);

    press (page->getChannelBox (47));
    EXPECT_EQ (header().returns->getValue(), 1 << 15);
    press (page->getChannelBox (64));
    EXPECT_EQ (header().lrmtxdca->getValue(), 1);
    EXPECT_EQ (describeReceived(), (std::vector<std::string> { "/-show/showfile/show/mxsends ,i 16", "/-show/showfile/show/return ,i 32768",
                                                               "/-show/showfile/show/lrmtxdca ,i 1" }));

    // The console group's All button: all four on, sent once; again: all off.
    press (page->getAllButton (3));
    EXPECT_EQ (header().console->getValue(), 15);
    for (int b = 32; b < 36; ++b)
        EXPECT_TRUE (page->getParamBox (b).getToggleState()) << b;
    press (page->getAllButton (3));
    EXPECT_EQ (header().console->getValue(), 0);
    EXPECT_FALSE (page->getParamBox (34).getToggleState());
    EXPECT_EQ (describeReceived(), (std::vector<std::string> { "/-show/showfile/show/console ,i 15", "/-show/showfile/show/console ,i 0" }));
}

TEST_F (Safes, AConsoleReportTicksTheBoxesAndIsNotSentBack)
{
    header().effects->setIntFromConsole (129);
    deliver();
    for (int fx = 0; fx < 8; ++fx)
        EXPECT_EQ (page->getChannelBox (80 + fx).getToggleState(), fx == 0 || fx == 7) << fx;
    EXPECT_EQ (header().effects->getValue(), 129);
    EXPECT_TRUE (describeReceived().empty());

    // A box's record of its copy comes back after the mask has changed again: the newer mask
    // stays (only a click writes a mask).
    local->scenes->chansafebut[80]->notify();
    header().effects->setIntFromConsole (2);
    deliver();
    EXPECT_EQ (header().effects->getValue(), 2);
    EXPECT_FALSE (page->getChannelBox (80).getToggleState());
    EXPECT_TRUE (page->getChannelBox (81).getToggleState());
    EXPECT_TRUE (describeReceived().empty());
    header().effects->setIntFromConsole (129);
    deliver();

    // Offline a click changes the mirror only.
    disconnect();
    press (page->getChannelBox (82));
    EXPECT_EQ (header().effects->getValue(), 129 + 4);
    EXPECT_TRUE (describeReceived().empty());
}
} // namespace
