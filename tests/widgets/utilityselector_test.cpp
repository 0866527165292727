// The utility pop-up: texts and layout, the opener each button calls, the analyser warning while
// no console is connected, and closing.

#include "widgets/selectors/utilityselector.h"

#include "tests/model/scripted_dialogs.h"
#include "tests/widgets/selector_fixture.h"

#include <functional>

using namespace widgettest;
using namespace selectortest;

namespace
{
// The connection source is handed over as a plain function, so what it reports lives at file
// scope; the fixture puts it back to false for each test.
bool connected = false;
bool readConnected() { return connected; }

struct UtilitySelectTest : ::testing::Test
{
    UtilitySelectTest()
    {
        // Named before a test builds its pop-up, because a pop-up takes the bank names as it is
        // built. Bank 6 belongs to button 6; bank 7 gets no name here, and its button is expected
        // to read "User 2".
        trees.root->guiPrefs->banks[6]->name->setText ("Drums");
        openers.owner = &owner;
        SelectorConnection::setSource (&readConnected);
        connected = false;
    }
    // The source outlives the fixture unless cleared, and the test without the fixture counts on
    // being offline.
    ~UtilitySelectTest() override { SelectorConnection::setSource (nullptr); }

    Trees trees;
    juce::Component owner;
    RecordingOpeners openers;
    ScriptedDialogs dialogs;
};
} // namespace

TEST_F (UtilitySelectTest, TextsLayoutAndOpeners)
{
    const char* const texts[] = { "Main Meter", "RTA", "Bus 1-8", "Bus 9-16", "Mtx/Main", "DCA 1-8", "Drums", "User 2" };
    const char* const calls[] = { "main meter", "rta", "bus 0", "bus 1", "matrix", "dca", "user 0", "user 1" };
    // Offline, button 1 would warn instead of calling its opener, and the loop would fail at k =
    // 1.
    connected = true;
    for (int k = 0; k < UtilitySelect::kButtons; ++k)
    {
        // A new pop-up for each button, since a click closes the one it lands on.
        auto popup = std::make_unique<UtilitySelect> (&owner);
        EXPECT_EQ (popup->getWidth(), 72);
        EXPECT_EQ (popup->getHeight(), 256);
        EXPECT_EQ (popup->getButton (k).getButtonText(), texts[k]);
        // Rows are 32 apart and 26 high, leaving gaps of 6: the last (k = 7) starts at 3 + 224 =
        // 227 and ends at 253, 3 short of the height of 256.
        EXPECT_EQ (popup->getButton (k).getBounds(), juce::Rectangle<int> (2, 3 + 32 * k, 68, 26));
        ModalHost host (*popup);
        click (popup->getButton (k));
        EXPECT_EQ (openers.calls, std::vector<std::string> { calls[k] });
        // Emptied so that the next round compares its own call alone.
        openers.calls.clear();
        EXPECT_TRUE (host.closedWithZero()) << texts[k];
    }
    EXPECT_TRUE (dialogs.takeShown().empty());
}

TEST_F (UtilitySelectTest, AnalyserWithoutConsoleWarnsThenCloses)
{
    auto popup = std::make_unique<UtilitySelect> (&owner);
    ModalHost host (*popup);
    click (popup->getButton (1));
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].kind, "message");
    EXPECT_EQ (shown[0].title, "RTA not available!");
    EXPECT_EQ (shown[0].message, "Go online...");
    EXPECT_EQ (shown[0].buttons, std::vector<std::string> { "OK" });
    EXPECT_TRUE (openers.calls.empty());
    EXPECT_TRUE (host.closedWithZero());

    // Without a connection source the editor counts as offline.
    SelectorConnection::setSource (nullptr);
    EXPECT_FALSE (SelectorConnection::isConnected());
}

TEST_F (UtilitySelectTest, BankNamesAreReadOnceWhenBuilt)
{
    UtilitySelect popup (&owner);
    trees.root->guiPrefs->banks[6]->name->setText ("Horns");
    EXPECT_EQ (popup.getButton (6).getButtonText(), "Drums");
    // The temporary pop-up is built after the renaming, so it shows the new name while the older
    // one keeps "Drums".
    EXPECT_EQ (UtilitySelect (&owner).getButton (6).getButtonText(), "Horns");
}

TEST (UtilitySelectDefaults, StandInOpenersAndNoParent)
{
    // No openers installed, no console tree, no parent: every click is harmless.
    ScriptedDialogs dialogs;
    UtilitySelect popup (nullptr);
    EXPECT_EQ (popup.getButton (6).getButtonText(), "");
    for (int k = 0; k < UtilitySelect::kButtons; ++k)
        click (popup.getButton (k));
    // One message from eight clicks: the RTA button's, as no source is set.
    EXPECT_EQ (dialogs.takeShown().size(), 1u);
}

// The warning's modal loop may outlast the pop-up (its call-out box dismissed and deleted in the
// meantime): after the box is closed nothing of the pop-up is touched.
TEST_F (UtilitySelectTest, PopupGoneDuringTheWarning)
{
    struct DismissingDialogs : ScriptedDialogs
    {
        void showMessage (Icon icon, const std::string& title, const std::string& message, const std::string& button) override
        {
            // Recorded first, then the callback runs with the caller still waiting in this call,
            // as in a modal loop.
            ScriptedDialogs::showMessage (icon, title, message, button);
            if (during)
                during();
        }
        std::function<void()> during;
    } dismissing;

    auto popup = std::make_unique<UtilitySelect> (&owner);
    auto host = std::make_unique<ModalHost> (*popup);
    UtilitySelect* raw = popup.get();
    juce::Button* rta = &raw->getButton (1);
    dismissing.during = [&]
    {
        // The host was built on the pop-up, so it goes first.
        host.reset();
        popup.reset();
    };
    // The pop-up is deleted before this call returns, which leaves raw and rta dangling; the
    // checks below use neither.
    raw->buttonClicked (rta);
    EXPECT_EQ (popup, nullptr);
    EXPECT_EQ (dismissing.takeShown().size(), 1u);
}
