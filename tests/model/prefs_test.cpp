// The editor preferences "-guiprefs": children in file order, start values, the preferences
// text and its load by position, and the factory user channel banks.

#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "model/console/userbanks.h"
#include "model/files/textformat.h"
#include "tests/model/record_capture.h"
#include "tests/model/text_lines.h"
#include "tests/model/tree_fixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// The preferences file: the "-guiprefs" text without the leading "/".
std::string prefsText (const Croot& root) { return toText (*root.guiPrefs, 1); }

// Expected text of a bank's channels line. Places past the end of the entries are written as 0, so
// an empty list gives a line of zeros only, and entries beyond kPlaces are dropped.
std::string bankChannelsLine (int n, const std::vector<int>& entries)
{
    std::string line = "-guiprefs/bank" + std::to_string (n) + "/channels";
    for (int i = 0; i < Cuserbank::kPlaces; ++i)
        line += " " + std::to_string (i < static_cast<int> (entries.size()) ? entries[static_cast<size_t> (i)] : 0);
    return line;
}

// The change sink is installed before the tree is built.
struct GuiPrefs : testing::Test
{
    Clocalprefs& prefs() { return *root->guiPrefs; }

    // Member order matters: capture is constructed before root, so its sink already receives
    // whatever building the tree posts. Destruction runs the other way round, so the tree goes
    // first, while the sink is still installed.
    RecordCapture capture;
    std::unique_ptr<Croot> root = buildConsoleTree();
};

TEST_F (GuiPrefs, ChildrenInFileOrderWithTheirPointersAndStartValues)
{
    // Building the whole tree has to be silent. The take also leaves the capture empty for the
    // rest of the test.
    EXPECT_TRUE (capture.take().empty());
    EXPECT_EQ (prefs().getType(), NodeType::EditorPrefs);
    EXPECT_EQ (prefs().getParent(), root.get());
    EXPECT_EQ (prefs().nextSiblingOrNull(), nullptr); // the root's last child

    EXPECT_EQ (childNames (prefs()), "guiscale sendslink fdrfine tapflash winrestore busselect rtacompact reccompact maincompact "
                                         + repeated ("winontop", 14) + " updrate updrate show_control show_control activebank activechannel midibank "
                                         + "bank1 bank2 bank3 bank4 bank5 bank6 bank7 bank8 windows mixersync ipaddress midiinput midioutput");

    // The pointers name the children in file order.
    std::vector<Cnode*> expected { prefs().guiscale, prefs().sendslink, prefs().fdrfine, prefs().tapflash, prefs().winrestore, prefs().busselect,
                                   prefs().rtacompact, prefs().reccompact, prefs().maincompact };
    expected.insert (expected.end(), prefs().winontop.begin(), prefs().winontop.end());
    expected.insert (expected.end(), prefs().updrate.begin(), prefs().updrate.end());
    expected.insert (expected.end(), prefs().showControl.begin(), prefs().showControl.end());
    expected.insert (expected.end(), { prefs().activebank, prefs().activechannel, prefs().midibank });
    expected.insert (expected.end(), prefs().banks.begin(), prefs().banks.end());
    std::vector<Cnode*> children;
    for (Cnode* c = prefs().firstChildOrNull(); c != nullptr; c = c->nextSiblingOrNull())
        children.push_back (c);
    // 9 single leaves, 14 winontop, 2 updrate, 2 show_control, 3 more leaves and 8 banks make 38,
    // and the five groups after them make 43. This is an ASSERT because the fixed positions 38 to
    // 42 are read below.
    ASSERT_EQ (children.size(), 43u);
    EXPECT_EQ (std::vector<Cnode*> (children.begin(), children.begin() + 38), expected);
    // The last five children are groups without a pointer compared above, so each is checked
    // through a leaf whose parent it must be.
    EXPECT_EQ (prefs().windowStates[0]->getParent(), children[38]);
    EXPECT_EQ (children[38]->getIndex(), 28);
    EXPECT_EQ (prefs().synchannel->getParent(), children[39]);
    EXPECT_EQ (children[39]->getIndex(), 2);
    EXPECT_EQ (childNames (*children[39]), "synchannel syncscreen");
    EXPECT_EQ (prefs().ipaddr->getParent(), children[40]);
    EXPECT_EQ (prefs().midiin->getParent(), children[41]);
    EXPECT_EQ (prefs().midiout->getParent(), children[42]);
    EXPECT_EQ (prefs().midiout->getMaxStep(), 64);
    EXPECT_EQ (root->find ("-guiprefs/mixersync/syncscreen"), prefs().syncscreen);

    // Start values.
    EXPECT_EQ (prefs().guiscale->valueText(), "1.000");
    // The value is the leaf's step, not the number shown: step 5000 reads as "1.000".
    EXPECT_EQ (prefs().guiscale->getValue(), 5000);
    EXPECT_EQ (prefs().guiscale->getMaxStep(), 25000);
    EXPECT_EQ (prefs().showControl[0]->getValue(), 3);
    EXPECT_EQ (prefs().showControl[0]->getMaxStep(), 3);
    EXPECT_EQ (prefs().showControl[1]->getMaxStep(), 1);
    // Two children share the name show_control, and a search by name finds the first. The second
    // has to be reached by its pointer or its position.
    EXPECT_EQ (root->find ("-guiprefs/show_control"), prefs().showControl[0]);

    // The banks and the windows.
    for (int n = 1; n <= 8; ++n)
    {
        // The array counts from 0, while bank names and indexes count from 1: banks[0] is "bank1"
        // with index 1. The bank's leaves carry that same index, checked here on count and on the
        // last channel place.
        Cuserbank& bank = *prefs().banks[static_cast<size_t> (n - 1)];
        EXPECT_EQ (bank.getName(), "bank" + std::to_string (n));
        EXPECT_EQ (bank.getIndex(), n);
        EXPECT_EQ (childNames (bank), "count showmix name channels");
        EXPECT_EQ (bank.name->getString(), kUserBankNames[n - 1]);
        EXPECT_EQ (bank.showmix->valueText(), "ON");
        EXPECT_EQ (bank.count->getIndex(), n);
        EXPECT_EQ (bank.channels[79]->getIndex(), n);
        EXPECT_EQ (bank.channels[79]->getMaxStep(), 80);
    }
    // The loop compares with the name table itself, so these literals pin down what the table
    // holds for the two user banks.
    EXPECT_EQ (prefs().banks[6]->name->getString(), "User 1");
    EXPECT_EQ (prefs().banks[7]->name->getString(), "User 2");
    EXPECT_EQ (childNames (*children[38]), "main setup rout scene libs mon rec asign setA setB setC meter rta buses1 buses2 matrix dcas usr1 usr2 "
                                           "fx1 fx2 fx3 fx4 fx5 fx6 fx7 fx8 mainmtr");
    EXPECT_EQ (prefs().windowStates[27]->getIndex(), 27);
    EXPECT_EQ (childNames (*prefs().windowStates[27]), "actpage state");
    EXPECT_TRUE (prefs().windowStates[27]->state->isValid());
}

// Fixes the layout of the saved text: leaves directly under a node share that node's line, in
// child order, and every child group follows on a line of its own.
TEST_F (GuiPrefs, PreferencesTextLinesAndBanks)
{
    loadDefaultUserBank (prefs(), 1);
    const auto lines = linesOf (prefsText (*root));
    // The leaves of "-guiprefs", each bank's two lines, 28 windows and the four small groups.
    ASSERT_EQ (lines.size(), 1u + 16u + 28u + 4u);
    // After the scale come 24 switches: 8 single ones, 14 winontop and 2 updrate. Then follow the
    // two show_control values, 3 and 0, and the zeros of activebank, activechannel and midibank.
    EXPECT_EQ (lines[0], "-guiprefs 1.000 " + repeated ("OFF", 8 + 14 + 2) + " 3 0 0 0 0");
    EXPECT_EQ (lines[1], "-guiprefs/bank1 0 ON \"1-32\"");
    EXPECT_EQ (lines[2], bankChannelsLine (1, {}));
    EXPECT_EQ (lines[3], "-guiprefs/bank2 24 ON \"1-16 DCA\"");
    // The 24 entries match the count on the line before: strips 0 to 15, then 72 to 79. The
    // remaining places are zeros.
    EXPECT_EQ (lines[4], bankChannelsLine (2, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 72, 73, 74, 75, 76, 77, 78, 79 }));
    EXPECT_EQ (lines[15], "-guiprefs/bank8 0 ON \"User 2\"");
    EXPECT_EQ (lines[17], "-guiprefs/windows/main OFF \"\"");
    EXPECT_EQ (lines[44], "-guiprefs/windows/mainmtr OFF \"\"");
    EXPECT_EQ (lines[45], "-guiprefs/mixersync 0 0");
    EXPECT_EQ (lines[46], "-guiprefs/ipaddress \"\"");
    EXPECT_EQ (lines[48], "-guiprefs/midioutput \"\"");
}

TEST_F (GuiPrefs, LoadAppliesValuesByPositionSoBothShowControlsKeepTheirOwn)
{
    struct Case
    {
        int first;
        int second;
    };
    // The unequal pairs show a load that gives both same-named leaves one value, which 1 and 1
    // could not show. No first value is the start value 3, so a first leaf left untouched by the
    // load is noticed too.
    for (const auto c : { Case { 1, 1 }, Case { 0, 1 }, Case { 2, 0 } })
    {
        prefs().showControl[0]->setValue (c.first);
        prefs().showControl[1]->setValue (c.second);
        prefs().guiscale->setFloat (1.75);
        // Only the last of the 14 same-named leaves is switched on. The check that number 12 is
        // still OFF after the load catches values that slip by one place.
        prefs().winontop[13]->setText ("ON");
        prefs().banks[6]->name->setText ("Drums");
        prefs().banks[6]->channels[0]->setValue (12);
        prefs().windowStates[3]->state->setText ("10 20 300 400");
        prefs().ipaddr->setText ("192.168.0.64");
        const std::string saved = prefsText (*root);

        auto fresh = buildConsoleTree();
        EXPECT_TRUE (loadText (*fresh, saved.data(), static_cast<int> (saved.size())));
        Clocalprefs& loaded = *fresh->guiPrefs;
        EXPECT_EQ (loaded.showControl[0]->getValue(), c.first);
        EXPECT_EQ (loaded.showControl[1]->getValue(), c.second);
        EXPECT_EQ (loaded.guiscale->valueText(), "1.750");
        EXPECT_EQ (loaded.winontop[13]->valueText(), "ON");
        EXPECT_EQ (loaded.winontop[12]->valueText(), "OFF");
        EXPECT_EQ (loaded.banks[6]->channels[0]->getValue(), 12);
        EXPECT_EQ (loaded.windowStates[3]->state->getString(), "10 20 300 400");
        EXPECT_EQ (loaded.ipaddr->getString(), "192.168.0.64");
        // Saving the loaded tree must give the same text again, which also covers the leaves not
        // compared one by one.
        EXPECT_EQ (prefsText (*fresh), saved);
        // The second tree is destroyed before consoleRoot is pointed back at the fixture's tree.
        // Left to the end of the loop body, its destruction would come after that assignment, and
        // the next round works on the fixture's tree again.
        fresh.reset();
        consoleRoot = root.get();
    }
}

// Bank numbers in this test count from 0, as loadDefaultUserBank takes them: 0 to 5 have a factory
// list, 6 and 7 are the user banks.
TEST_F (GuiPrefs, FactoryBanksFillTheirListsAndCount)
{
    struct Case
    {
        int bank;
        int count;
        std::vector<int> head; // the first entries
    };
    std::vector<int> all;
    for (int s = 0; s < 80; ++s)
        all.push_back (s);
    const Case cases[] = {
        { 0, 32, { 0, 1, 2, 30, 31 } }, { 1, 24, { 0, 15, 72, 79 } }, { 2, 24, { 16, 31, 72, 79 } },
        { 3, 20, { 32, 47, 60, 63 } },  { 4, 22, { 48, 63, 64, 69 } }, { 5, 80, { 0, 40, 79 } },
    };
    for (const auto& c : cases)
    {
        const std::vector<int> strips = defaultUserBankStrips (c.bank);
        ASSERT_EQ (static_cast<int> (strips.size()), c.count) << c.bank;
        Cuserbank& bank = *prefs().banks[static_cast<size_t> (c.bank)];
        // Places beyond the rewritten ones keep their values.
        for (Cparam* place : bank.channels)
            place->setValue (77);
        loadDefaultUserBank (prefs(), c.bank);
        EXPECT_EQ (bank.count->getValue(), c.count) << c.bank;
        for (int i = 0; i < 80; ++i)
        {
            // Places below the count hold the list, the rest up to place 31 are cleared, and
            // places from 32 on keep the marker. Bank 3 with 20 entries: places 0 to 19 hold
            // strips, 20 to 31 hold 0, and 32 to 79 still hold 77.
            const int expected = i < c.count ? strips[static_cast<size_t> (i)] : (c.bank == 5 || i < 32 ? 0 : 77);
            EXPECT_EQ (bank.channels[static_cast<size_t> (i)]->getValue(), expected) << c.bank << " place " << i;
        }
    }
    EXPECT_EQ (defaultUserBankStrips (5), all);
    // The expected values above come from defaultUserBankStrips itself, so these literals check
    // the lists independently. Entry 16 is the first after a run of 16 strips: bank 1 jumps from
    // 15 to 72, bank 3 from 47 to 60, and bank 4 runs on from 63 to 64.
    EXPECT_EQ (defaultUserBankStrips (1)[16], 72);
    EXPECT_EQ (defaultUserBankStrips (3)[16], 60);
    EXPECT_EQ (defaultUserBankStrips (4)[16], 64);

    // The user banks and anything else: nothing changes.
    capture.take();
    for (int bank : { -1, 6, 7, 8 })
        loadDefaultUserBank (prefs(), bank);
    EXPECT_TRUE (capture.take().empty());
    EXPECT_TRUE (defaultUserBankStrips (6).empty());

    // The run's preferences are reached through the console tree.
    loadDefaultUserBank (2);
    EXPECT_EQ (prefs().banks[2]->count->getValue(), 24);
}
} // namespace
