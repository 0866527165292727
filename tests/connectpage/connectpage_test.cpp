// The connection page driven in-process against the console simulator: consoles found and
// listed, choosing and connecting, the direction question, a console address typed by hand,
// renaming, row clicks while connected, the reactions to the network status, and the console
// model index.

#include "tests/connectpage/page_fixture.h"

#include "model/console/consolemodel.h"
#include "model/files/startup.h"

namespace
{
using linktest::firstString;
using linktest::receivedWith;
using pagetest::dispatchUntil;

class Page : public pagetest::PageRig
{
};

TEST_F (Page, AFoundConsoleIsListedWithItsNameModelAndFirmware)
{
    EXPECT_EQ (page->getStatusLabel().getText(), "searching devices");
    EXPECT_FALSE (page->getConnectButton().isEnabled());
    EXPECT_FALSE (page->getRenameBox().isVisible());

    auto& sim = startConsole ("FOH", "Z74R", "4.06");
    discover (sim);

    ASSERT_EQ (page->getNumRows(), 1);
    const juce::StringArray expected { "1", "Z74R", sim.getAddress(), "FOH", "4.06" };
    auto& header = page->getTable().getHeader();
    ASSERT_EQ (header.getNumColumns (true), 5);
    for (int column = 1; column <= 5; ++column)
    {
        EXPECT_EQ (header.getColumnName (column), juce::StringArray ({ "No", "Model", "IP", "Name", "FW" })[column - 1]);
        EXPECT_EQ (link->devices.rowField (0, column - 1), expected[column - 1]) << column;
    }
    // The auto-size width follows the widest text of the column.
    EXPECT_GT (page->getColumnAutoSizeWidth (3), 40 + 8);
    EXPECT_EQ (page->getColumnAutoSizeWidth (1), 32 + 8);

    EXPECT_EQ (page->getStatusLabel().getText(), "disconnected");
    // Found but not chosen: nothing to connect to yet.
    EXPECT_FALSE (page->getConnectButton().isEnabled());
    EXPECT_TRUE (page->getRescanButton().isEnabled());
    EXPECT_TRUE (dialogs.takeShown().empty());
}

TEST_F (Page, SelectingAndConnectingStartsTheSessionAndConnectAgainEndsIt)
{
    auto& sim = startConsole ("FOH", "Z74", "3.10");
    discover (sim);

    page->cellClicked (0, 2, click());
    settle();
    EXPECT_EQ (link->devices.getSelectedRow(), 0);
    EXPECT_TRUE (page->getTable().isRowSelected (0));
    EXPECT_EQ (target(), sim.getAddress());
    EXPECT_EQ (leaf ("-prefs/name").getString(), "FOH");
    EXPECT_TRUE (page->getConnectButton().isEnabled());
    EXPECT_EQ (sim.countReceived ("/status"), 0u); // a click only chooses

    dialogs.answer (2); // no transfer
    press (page->getConnectButton());
    ASSERT_TRUE (dispatchUntil ([&] { return localLeaf ("setup/network/status").getValue() == 2; }));
    ASSERT_TRUE (dispatchUntil ([&] { return sim.countReceived ("/batchsubscribe") == 5; }));
    settle();
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Synchronize (recommended)");
    EXPECT_EQ (shown[0].buttons, (std::vector<std::string> { "Mixer -> PC", "PC -> Mixer", "Cancel" }));

    EXPECT_EQ (page->getStatusLabel().getText().toStdString(), "connected [" + sim.getAddress() + "]");
    EXPECT_TRUE (page->getConnectButton().getToggleState());
    EXPECT_TRUE (page->getSyncButton().isEnabled());
    EXPECT_TRUE (page->getRenameButton().isEnabled());
    EXPECT_TRUE (page->getRenameBox().isVisible());
    EXPECT_EQ (page->getRenameBox().getText(), "FOH");
    EXPECT_FALSE (page->getRescanButton().isEnabled());

    press (page->getConnectButton());
    EXPECT_FALSE (link->com.isConnected());
    EXPECT_EQ (localLeaf ("setup/network/status").getValue(), 1);
    EXPECT_EQ (page->getStatusLabel().getText(), "disconnected");
    EXPECT_FALSE (page->getConnectButton().getToggleState());
    EXPECT_FALSE (page->getRenameBox().isVisible());
    EXPECT_FALSE (page->getSyncButton().isEnabled());
    EXPECT_TRUE (page->getRescanButton().isEnabled());
    EXPECT_EQ (page->getNumRows(), 1); // rows stay once a console has answered
}

TEST_F (Page, TheDirectionAnswerAndTheTogglesChooseTheWalk)
{
    auto& sim = startConsole ("FOH", "Z74", "3.10");
    discover (sim);

    // "PC -> Mixer", then "Continue": the console is sent the editor's values.
    dialogs.answer (1);
    dialogs.answer (0);
    std::thread canceller = cancelAfter (sim, "/", 20);
    connectTo (0, -1, sim);
    canceller.join();
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 2u);
    EXPECT_EQ (shown[1].title, "Synchronize from PC");
    EXPECT_EQ (localLeaf ("setup/network/sync_dir").getValue(), 1);
    EXPECT_TRUE (page->getToConsoleToggle().getToggleState());
    EXPECT_FALSE (page->getToPcToggle().getToggleState());
    EXPECT_GE (sim.countReceived ("/"), 20u);
    EXPECT_EQ (sim.countReceived ("/node"), 0u);

    // The toggles choose the direction of "Synchronize": now the console's values are fetched.
    press (page->getToPcToggle());
    EXPECT_EQ (localLeaf ("setup/network/sync_dir").getValue(), 0);
    EXPECT_TRUE (page->getToPcToggle().getToggleState());
    sim.clearReceived();
    canceller = cancelAfter (sim, "/node", 20);
    press (page->getSyncButton());
    canceller.join();
    EXPECT_GE (sim.countReceived ("/node"), 20u);
    EXPECT_EQ (sim.countReceived ("/"), 0u);
    EXPECT_TRUE (dialogs.takeShown().empty());
}

TEST_F (Page, AnAddressTypedByHandFindsTheConsole)
{
    auto& sim = startConsole ("FOH", "K47", "3.10");
    auto& other = startConsole ("MON", "K47C", "3.10");
    xTextbox& box = page->getManualIpBox();

    // Only digits and dots, at most 15 of them.
    box.insertTextAtCaret ("ab1c.2 x");
    EXPECT_EQ (box.getText(), "1.2");
    box.clear();
    box.insertTextAtCaret ("1234567890123456");
    EXPECT_EQ (box.getText(), "123456789012345");

    // Text that is no address is not taken as a host name.
    const std::string before = target();
    box.clear();
    box.insertTextAtCaret ("999.1.1.1");
    box.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    settle();
    EXPECT_EQ (target(), before);

    box.clear();
    box.insertTextAtCaret (sim.getAddress());
    box.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    settle();
    EXPECT_EQ (target(), sim.getAddress());
    EXPECT_EQ (box.getHighlightedRegion().getLength(), box.getTotalNumChars());

    // The keep-alive's "/xinfo" now reaches it, and its reply lists it.
    ASSERT_TRUE (link->com.sendAddressOnly ("/xinfo"));
    ASSERT_TRUE (dispatchUntil ([&] { return page->getNumRows() == 1; }));
    EXPECT_EQ (link->devices.rowField (0, 3), "FOH");

    // The "Manual IP" button does the same.
    box.clear();
    box.insertTextAtCaret (other.getAddress());
    press (page->getManualIpButton());
    EXPECT_EQ (target(), other.getAddress());
}

TEST_F (Page, RenameSendsTheNameAndUpdatesTheRowAtOnce)
{
    auto& sim = startConsole ("FOH", "Z74", "3.10");
    discover (sim);
    connectTo (0, 2, sim);
    dialogs.takeShown();

    xTextbox& box = page->getRenameBox();
    box.clear();
    // Control characters are refused, and so is a 25th character.
    box.insertTextAtCaret (juce::String ("Stage\n\tLeft\x01") + juce::String::charToString (0x7f) + " (A)");
    EXPECT_EQ (box.getText(), "StageLeft (A)");
    box.insertTextAtCaret ("0123456789ABCDEF");
    EXPECT_EQ (box.getText().length(), ConnectPage::kRenameLength);
    box.clear();
    box.insertTextAtCaret ("Stage Left (A)");

    sim.clearReceived();
    press (page->getRenameButton());
    ASSERT_TRUE (sim.waitForReceived ("/-prefs/name", 1, 20000));
    EXPECT_EQ (firstString (receivedWith (sim, "/-prefs/name")[0]), "Stage Left (A)");
    EXPECT_EQ (leaf ("-prefs/name").getString(), "Stage Left (A)");
    // The list shows the new name without waiting for the console's next reply.
    EXPECT_EQ (link->devices.rowField (0, 3), "Stage Left (A)");

    // A name that changes elsewhere shows in the box.
    leaf ("-prefs/name").setText ("Side");
    settle();
    EXPECT_EQ (box.getText(), "Side");
}

TEST_F (Page, RowClicksWhileConnectedAskBeforeTheyDisconnect)
{
    auto& first = startConsole ("FOH", "Z74", "3.10");
    auto& second = startConsole ("MON", "K47", "3.10");
    discover (first);
    discover (second);
    connectTo (0, 2, first);
    dialogs.takeShown();

    // Cancel keeps the session and the chosen row.
    dialogs.answer (1);
    page->cellClicked (1, 1, click());
    settle();
    auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Select new device");
    EXPECT_EQ (shown[0].message, "Disconnect active device?");
    EXPECT_EQ (shown[0].buttons, (std::vector<std::string> { "Disconnect", "Cancel" }));
    EXPECT_TRUE (link->com.isConnected());
    EXPECT_EQ (link->devices.getSelectedRow(), 0);
    EXPECT_TRUE (page->getTable().isRowSelected (0));
    EXPECT_EQ (target(), first.getAddress());

    // "Disconnect" ends the session and chooses the row, without connecting to it.
    dialogs.answer (0);
    page->cellClicked (1, 1, click());
    settle();
    EXPECT_FALSE (link->com.isConnected());
    EXPECT_EQ (link->devices.getSelectedRow(), 1);
    EXPECT_EQ (target(), second.getAddress());
    EXPECT_EQ (second.countReceived ("/status"), 0u);
    EXPECT_EQ (page->getStatusLabel().getText(), "disconnected");
    EXPECT_TRUE (page->getConnectButton().isEnabled());
    dialogs.takeShown();

    // A double click connects; on the connected row it resets and connects again, which asks
    // for the direction once more.
    dialogs.answer (2);
    page->cellDoubleClicked (1, 1, click());
    ASSERT_TRUE (dispatchUntil ([&] { return link->com.isConnected(); }));
    settle();
    dialogs.answer (2);
    page->cellDoubleClicked (1, 1, click());
    ASSERT_TRUE (dispatchUntil ([&] { return second.countReceived ("/status") == 2 && link->com.isConnected(); }));
    settle();
    shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 2u);
    EXPECT_EQ (shown[0].title, "Synchronize (recommended)");
    EXPECT_EQ (shown[1].title, "Synchronize (recommended)");
    EXPECT_EQ (page->getStatusLabel().getText().toStdString(), "connected [" + second.getAddress() + "]");

    // A click that was a drag chooses nothing.
    page->cellClicked (0, 1, widgettest::mouseEvent (page->getTable(), { 10.0f, 60.0f }, {}, { 10.0f, 30.0f }, true));
    EXPECT_TRUE (dialogs.takeShown().empty());
}

TEST_F (Page, PaintWritesNothingAndSearchingEmptiesTheList)
{
    auto& sim = startConsole ("FOH", "Z74", "3.10");
    discover (sim);
    page->cellClicked (0, 1, click());
    settle();
    localLeaf ("setup/network/console").setText ("Z74");
    localLeaf ("setup/network/version").setText ("3.10");
    settle();
    ASSERT_TRUE (page->getShownPicture().isValid());

    // The status drops to searching; the page is painted before it hears of it.
    pagetest::CollectingSink collector;
    Cmessage statusRecord;
    {
        ScopedThreadChangeSink scope (&collector);
        localLeaf ("setup/network/status").setValue (0);
        ASSERT_EQ (collector.records.size(), 1u);
        statusRecord = collector.records[0];
        widgettest::paintImage (*page);
        EXPECT_EQ (collector.records.size(), 1u);
    }
    EXPECT_EQ (localLeaf ("setup/network/console").getString(), "Z74");
    EXPECT_EQ (localLeaf ("setup/network/version").getString(), "3.10");

    // The record of the change resets them, empties the list and searches anew.
    page->handleMessage (statusRecord);
    settle();
    EXPECT_EQ (localLeaf ("setup/network/console").getString(), "-");
    EXPECT_EQ (localLeaf ("setup/network/version").getString(), "-");
    EXPECT_EQ (page->getNumRows(), 0);
    EXPECT_EQ (link->devices.getSelectedRow(), -1);
    EXPECT_FALSE (page->getConnectButton().isEnabled());
    EXPECT_EQ (page->getStatusLabel().getText(), "searching devices");
    EXPECT_FALSE (page->getShownPicture().isValid());
    EXPECT_EQ (consoleModelIndex.load(), 1);

    // Once a console has answered, a repeated status keeps the rows.
    discover (sim);
    localLeaf ("setup/network/status").notify();
    settle();
    EXPECT_EQ (page->getNumRows(), 1);
}

//==============================================================================
// The console model index.

TEST (ConsoleModelIndex, ComesFromTheConsoleText)
{
    const struct
    {
        const char* text;
        int current, expected;
    } cases[] = { { "", 5, 1 },        { "-", 5, 1 },       { "K47", 5, 0 }, { "Z74", 0, 1 },  { "Z74R", 0, 2 },
                  { "K47RACK", 0, 6 }, { "K47CORE", 0, 7 }, { "Z74C", 0, 8 }, { "FOH", 3, 3 }, { "z74", 3, 3 },
                  { "Z74 ", 3, 3 } };
    for (const auto& c : cases)
        EXPECT_EQ (consoleModelIndexFor (c.text, c.current), c.expected) << '"' << c.text << '"';
}

TEST_F (Page, TheConsoleTextChoosesTheModelEverywhere)
{
    consoleModelIndex = 0;
    localLeaf ("setup/network/status").setValue (1);
    localLeaf ("setup/network/console").setText ("K47CORE");
    settle();
    EXPECT_EQ (consoleModelIndex.load(), 7);
    EXPECT_TRUE (page->getShownPicture().isValid());

    // Connected under a name of its own, the model stays the one chosen at connect time.
    localLeaf ("setup/network/status").setValue (2);
    localLeaf ("setup/network/console").setText ("Stage Left");
    settle();
    EXPECT_EQ (consoleModelIndex.load(), 7);
    EXPECT_FALSE (page->getShownPicture().isValid());

    // The default configuration loaded is the chosen model's.
    static int requested = -1;
    setResourceLookup ([] (int id) {
        requested = id;
        return ResourceData {};
    });
    loadFactoryInit();
    setResourceLookup (nullptr);
    EXPECT_EQ (requested, Resource::DefaultConfiguration + 7);
}

//==============================================================================
// The device list takes plain addresses only and stays bounded.

TEST_F (Page, TheDeviceListTakesOnlyAddressesAndStaysBounded)
{
    for (const char* bad : { "", "1.2.3", "1.2.3.4.", "1..2.3", "256.1.1.1", "01.2.3.4", "1.2.3.4 ", "a.b.c.d", "<x/>", "1.2.3.4/8" })
        addDiscoveredConsole (bad, "X", "Z74", "3.10");
    EXPECT_EQ (page->getNumRows(), 0);

    for (int k = 0; k < DeviceList::kMaxRows + 5; ++k)
        addDiscoveredConsole ("10.0." + juce::String (k / 200) + "." + juce::String (k % 200 + 1), "C" + juce::String (k), "Z74", "3.10");
    EXPECT_EQ (page->getNumRows(), DeviceList::kMaxRows);
    // A listed console is still updated while the list is full.
    addDiscoveredConsole ("10.0.0.1", "Renamed", "Z74", "3.12");
    EXPECT_EQ (page->getNumRows(), DeviceList::kMaxRows);
    EXPECT_EQ (link->devices.rowField (0, 3), "Renamed");
    EXPECT_EQ (link->devices.rowField (0, 4), "3.12");
}
} // namespace
