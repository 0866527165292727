// The main section inside the running editor: the main strip of the bus or main chosen by the
// select buttons, with its EQ curve, dynamics curve, pan bar and meters, and the bus names on the
// select buttons.

#include "tests/app/app_fixture.h"

#include "app/sections.h"
#include "mixer/channelsection.h"
#include "mixer/strips/channelstrip.h"
#include "model/console/cchannel.h"
#include "model/console/cconfig.h"
#include "model/console/clocal.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "model/console/cstate.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xmeter.h"
#include "widgets/controls/xslider.h"

#include <array>
#include <cstring>

namespace apptest
{
namespace
{
// Fixture that starts the editor for each test. The tests press buttons or write console
// parameters, let the message loop run, then read back the main section's widgets. Two numberings
// meet here: busmaster holds a select button index (2 for bus 3, 16 for main LR), while selidx and
// getShownStrip() count strips (50 and 70 for the same two).
class MainSectionTest : public EditorTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before start(), and the accessors below are used only after
        // both.
        EditorTest::SetUp();
        start();
    }

    MainSection& section() { return content().getMainSection(); }
    Cparam* busmaster() { return localTree()->busmaster; }
    Cparam* selidx() { return consoleRoot->stat->selidx; }

    // Clicks a select button and waits until the main strip shows the strip expected.
    bool select (int button, int expectedStrip)
    {
        // triggerClick() posts the click instead of running it at once, so the strip changes only
        // when messages are processed. That is why the result is waited for and the outcome
        // returned for ASSERT_TRUE.
        section().getSelectButton (button).triggerClick();
        return runUntil ([&] { return section().getShownStrip() == expectedStrip; });
    }
};

// A meter set record over a buffer of floats.
struct FloatSet
{
    // The record points into this object's own words array, so the object must outlive every use
    // of the record, and a copy's record would still point at the original's buffer.
    explicit FloatSet (int set) { record = { 'M', 1, static_cast<uint16_t> (set), words.data() }; }
    // Copies the bit pattern of the float into the integer word; an assignment would convert 1.0f
    // to the integer 1. The index is not checked and must stay within 0 to 99.
    void set (int i, float v) { std::memcpy (words.data() + i, &v, sizeof v); }
    // Zero-initialised, so a value the test does not set reads as 0.0f.
    std::array<int32_t, 100> words {};
    Cmessage record;
};
} // namespace

TEST_F (MainSectionTest, SelectButtonsChooseTheMainStripAndASecondClickReturnsToMainLR)
{
    ASSERT_TRUE (runUntil ([&] { return section().getShownStrip() == 70; })) << "Main LR is not the first strip shown";
    EXPECT_TRUE (section().getSelectButton (16).getToggleState());
    EXPECT_EQ (section().getPanBar().getParam(), consoleRoot->mainStereo->mix->pan);

    // "Bus 3", then "Bus 3" again: bus 3, then back to main LR. The selection (channel 1) stays.
    selidx()->setValue (0);
    // Buttons count from 0 and the buses start at strip 48, so button 2 gives 48 + 2 = 50.
    ASSERT_TRUE (select (2, 50));
    EXPECT_EQ (busmaster()->getValue(), 2);
    EXPECT_TRUE (section().getSelectButton (2).getToggleState());
    EXPECT_FALSE (section().getSelectButton (16).getToggleState());
    EXPECT_EQ (section().getMainStrip().getStrip(), 50);
    EXPECT_EQ (section().getEqOnButton().getParam(), consoleRoot->strips[50]->eq->on);
    ASSERT_TRUE (select (2, 70));
    // The second click on the button already chosen puts busmaster at 16, the main LR button,
    // which shows strip 70.
    EXPECT_EQ (busmaster()->getValue(), 16);
    EXPECT_EQ (selidx()->getValue(), 0);

    // While the main strip shows the selected strip, the selection moves with it.
    selidx()->setValue (70);
    ASSERT_TRUE (select (4, 52));
    EXPECT_EQ (selidx()->getValue(), 52);

    // M/C: no pan; set 2 value 24 drives its meter, set 5 does not.
    ASSERT_TRUE (select (17, 71));
    EXPECT_EQ (section().getPanBar().getParam(), nullptr);
    EXPECT_FALSE (section().getPanBar().isEnabled());
    // The unary plus turns the captureless lambda into a plain function pointer.
    MeterConnection::setSource (+[] { return true; });
    FloatSet set5 (5), set2 (2);
    set5.set (24, 1.0f);
    set5.set (25, 1.0f);
    section().handleMessage (set5.record);
    mFader& fader = section().getMainStrip().getFader();
    // Set 5 goes first, while the meter is still at the bottom. After set 2 the held peak would
    // already be at 0 and a wrong reaction to set 5 would not show.
    EXPECT_LT (fader.getHeld (0), -50.0f);
    set2.set (24, 1.0f);
    section().handleMessage (set2.record);
    // A linear level of 1.0 is 20 * log10(1) = 0 dB.
    EXPECT_NEAR (fader.getHeld (0), 0.0f, 0.01f);
    // The source is set through a static call and would outlast this test. Only EXPECT checks
    // stand between setting and clearing it, since a failing ASSERT would return before this line.
    MeterConnection::setSource (nullptr);
}

TEST_F (MainSectionTest, EqCurveClickOpensThePageAndCtrlClickSwitchesTheEq)
{
    ASSERT_TRUE (select (5, 53)); // bus 6
    ChannelSection& channels = content().getChannelSection();
    Cparam* eqOn = consoleRoot->strips[53]->eq->on;
    const int before = eqOn->getValue();

    juce::ModifierKeys::currentModifiers = juce::ModifierKeys (juce::ModifierKeys::ctrlModifier);
    section().getEqOnButton().triggerClick();
    // currentModifiers is global and must still hold Ctrl when the posted click is delivered, so
    // it is cleared only afterwards. Left set, it would turn the plain click below into a Ctrl
    // click.
    ASSERT_TRUE (runPosted()); // the click, with Ctrl held
    juce::ModifierKeys::currentModifiers = {};
    settle();
    EXPECT_EQ (eqOn->getValue(), 1 - before);
    EXPECT_EQ (channels.getTabBar().getCurrentTabIndex(), 0);
    // Together with tab 0 above, this shows that the Ctrl click switched the EQ without opening
    // its page or selecting bus 6.
    EXPECT_NE (selidx()->getValue(), 53);

    section().getEqOnButton().triggerClick();
    ASSERT_TRUE (runUntil ([&] { return channels.getTabBar().getCurrentTabIndex() == 5; }));
    EXPECT_EQ (selidx()->getValue(), 53);
    // The plain click opens tab 5 and selects strip 53, but leaves the EQ as the Ctrl click left
    // it.
    EXPECT_EQ (eqOn->getValue(), 1 - before);
}

TEST_F (MainSectionTest, SelectButtonsShowTheBusNamesWhileAsked)
{
    Cparam* name = consoleRoot->strips[52]->config->name;
    name->setText ("Drums");
    settle();
    // The strip is already named "Drums", yet the button keeps its fixed caption until busselect
    // is 1.
    EXPECT_EQ (section().getSelectButton (4).getButtonText(), "Bus 5");
    consoleRoot->guiPrefs->busselect->setValue (1);
    ASSERT_TRUE (runUntil ([&] { return section().getSelectButton (4).getButtonText() == "Drums"; }));
    name->setText ("");
    // busselect is still 1, so the return to "Bus 5" comes from the name change alone.
    ASSERT_TRUE (runUntil ([&] { return section().getSelectButton (4).getButtonText() == "Bus 5"; }));

    const juce::Image picture = section().createComponentSnapshot (section().getLocalBounds());
    EXPECT_TRUE (widgettest::savePng (picture, "main-section", "app"));
}
TEST_F (MainSectionTest, ClearSoloOfflineSwitchesEverySoloOffAndTheLampFollows)
{
    Cstate& stat = *consoleRoot->stat;
    xButton& clear = section().getClearSoloButton();
    stat.soloSwitches[3]->setValue (1);
    stat.soloSwitches[79]->setValue (1);
    ASSERT_TRUE (runUntil ([&] { return clear.getToggleState(); }));
    clear.triggerClick();
    ASSERT_TRUE (runUntil ([&] { return ! clear.getToggleState(); }));
    for (const Cparam* solo : stat.soloSwitches)
        EXPECT_EQ (solo->getValue(), 0);
    EXPECT_EQ (stat.keysolo->getValue(), 0);
    // The key solo alone lights it too.
    stat.keysolo->setValue (1);
    // Every solo switch was found at 0 above, so only keysolo can light the lamp here.
    EXPECT_TRUE (runUntil ([&] { return clear.getToggleState(); }));
}

TEST_F (MainSectionTest, CompactModeKeepsTheMainStripAndHidesTheRest)
{
    // The talk buttons are brought up first; otherwise the later check that one is hidden could
    // pass without compact mode doing anything.
    consoleRoot->config->talk->enable->setValue (1);
    ASSERT_TRUE (runUntil ([&] { return section().getTalkButton (0).isVisible(); }));
    consoleRoot->guiPrefs->maincompact->setValue (1);
    ASSERT_TRUE (runUntil ([&] { return section().getWidth() == MainSection::kCompactWidth; }));
    // The checks that follow read the layout once without waiting, so both the width and the
    // hiding are awaited first.
    ASSERT_TRUE (runUntil ([&] { return ! section().getSelectButton (0).isVisible(); }));
    // Naming the element type converts each address to Component*, so the list does not depend on
    // the buttons sharing one class.
    for (juce::Component* hidden : std::initializer_list<juce::Component*> { &section().getMuteGroupButton (5), &section().getAutomixButton (0),
                                                                             &section().getClearSoloButton(), &section().getTalkButton (1) })
        EXPECT_FALSE (hidden->isVisible());
    EXPECT_TRUE (section().getMainStrip().isVisible());
    EXPECT_EQ (section().getMainStrip().getBounds(), juce::Rectangle<int> (51 - 48, 340, 47, 374));
    // The pan bar ends at y 321 + 19 = 340, exactly where the main strip begins.
    EXPECT_EQ (section().getPanBar().getBounds(), juce::Rectangle<int> (51 - 46, 321, 43, 19));
    EXPECT_TRUE (section().getSetupButton().isVisible());
    // One column of keys: Setup, Utility, Show Control and Meter; the other keys and the lines go.
    struct Key
    {
        MainSection::WindowButton key;
        int y;
    };
    // The keys stand 52 pixels apart, 36 for the key and 16 for the gap: 6, 58, 110, 162. The y
    // value is printed on failure to tell which key was wrong.
    for (const Key& k : { Key { MainSection::setupWindow, 6 }, Key { MainSection::utilityWindow, 58 }, Key { MainSection::showControlWindow, 110 },
                          Key { MainSection::meterWindow, 162 } })
    {
        EXPECT_TRUE (section().getWindowButton (k.key).isVisible()) << k.y;
        EXPECT_EQ (section().getWindowButton (k.key).getBounds(), juce::Rectangle<int> (10, k.y, 36, 36));
    }
    for (auto key : { MainSection::routingWindow, MainSection::resizeWindow, MainSection::libraryWindow, MainSection::assignWindow, MainSection::monitorWindow })
        EXPECT_FALSE (section().getWindowButton (key).isVisible()) << key;
    EXPECT_FALSE (section().getShowText().isVisible());
    EXPECT_FALSE (section().getPresetButton (0).isVisible());
    EXPECT_FALSE (section().getShowButton (3).isVisible());
    const juce::Image picture = section().createComponentSnapshot (section().getLocalBounds());
    EXPECT_TRUE (widgettest::savePng (picture, "main-section-compact", "app"));
}
} // namespace apptest
