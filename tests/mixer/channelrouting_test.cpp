// Where the channel section sends each change record: the table by container type with its edge
// cases, the selection and connection branches, the console's channel screen, the edit-name
// request, meter sets and ticks. The targets record what they are asked to do.

#include "mixer/channelrouting.h"

#include "tests/mixer/mixer_fixture.h"

namespace mixertest
{
namespace
{
struct RecordingTargets : ChannelRecordTargets
{
    int currentTab() const override { return tab; }
    void pageRecord (int t, const Cmessage&) override { log ("page" + std::to_string (t)); }
    void bindPage (int t, int strip) override { log ("bind" + std::to_string (t) + ":" + std::to_string (strip)); }
    void selectTab (int t) override { log ("tab" + std::to_string (t)); }
    void selectionMoved (int strip) override { log ("moved:" + std::to_string (strip)); }
    void runTabReaction() override { log ("reaction"); }
    void rebuildTitle() override { log ("title"); }
    void ownerToFront() override { log ("front"); }
    void mixerMeter (float in, float out) override { log ("meter:" + juce::String (in, 2).toStdString() + "/" + juce::String (out, 2).toStdString()); }
    void endMove() override { log ("endmove"); }
    void editName (int strip) override { log ("editname:" + std::to_string (strip)); }

    void log (const std::string& s) { calls += (calls.empty() ? "" : " ") + s; }
    std::string take() { return std::exchange (calls, {}); }

    int tab = 0;
    std::string calls;
};

class ChannelRoutingTest : public ::testing::Test
{
protected:
    std::string route (const Cmessage& record, int tab = 0)
    {
        targets.tab = tab;
        routeChannelRecord (record, targets);
        return targets.take();
    }
    std::string routeType (int type, int index, int tab = 0) { return route ({ 'N', static_cast<uint8_t> (type), static_cast<uint16_t> (index), nullptr }, tab); }

    Trees trees;
    RecordingTargets targets;
    Cstate& stat = *trees.root->stat;
};
} // namespace

TEST_F (ChannelRoutingTest, ChangesReachTheirPagesByContainerType)
{
    stat.selidx->setValue (3);
    struct Case
    {
        int type, index;
        const char* expected;
    };
    // page1 Channel, 2 Config, 3 Gate, 4 Dyn, 5 EQ, 6 Sends, 7 Main, 8 "FX1 - 4", 9 "FX5 - 8".
    const Case cases[] = {
        { 0, 0, "page1" },  { 1, 3, "page1" },  { 2, 33, "page1" }, { 50, 0, "page1" }, { 191, 0, "page1" },
        { 4, 50, "page1" }, { 5, 70, "page1" }, { 6, 64, "page1" }, { 24, 0, "page1" }, { 26, 0, "page1" },
        { 28, 0, "page1" }, { 29, 0, "page1" }, { 32, 0, "page1" }, { 41, 0, "page1" }, { 44, 0, "page1" },
        { 45, 0, "page1" }, { 48, 0, "page1" },
        { 3, 40, "page1 page8 page9 page2" },
        { 20, 2, "page1 page8 page9 page2" },
        { 21, 2, "page1 page8 page9 page2" },
        { 7, 12, "page1 page2 page6" },        // not the selected strip: Config and Sends
        { 7, 66, "page1 page2 page6" },        // a matrix, not selected
        { 7, 75, "page1 page2 page7 page6" },  // a DCA: Config and Main too
        { 8, 5, "page1 page2" },
        { 30, 5, "page1 page2" },
        { 9, 5, "page1 page2 page5" },
        { 14, 5, "page1 page2 page5" },
        { 15, 5, "page1 page2 page5" },
        { 10, 5, "page1 page2 page3" },
        { 11, 5, "page1 page2 page4" },
        { 12, 5, "page1 page8 page9 page2 page5" },
        { 13, 5, "page1 page3 page4" },
        { 16, 5, "page1 page6" },
        { 17, 5, "page1 page8 page9 page7" },
        { 18, 5, "page1 page7" },  { 19, 2, "page1 page7" }, { 25, 0, "page1 page7" }, { 27, 0, "page1 page7" }, { 42, 0, "page1 page7" },
        { 22, 10, "page1 page6 page2 page7" }, // a linked pair lowers the Main page's picture
        { 22, 64, "page1 page6 page2" },
        { 22, 70, "page1 page6" }, // link records of the mains reach Sends only
        { 31, 10, "page1 page2" },
        { 31, 70, "page1" },       // routing records of index 70 and up reach no page but Channel
        { 47, 0, "page1 page8 page6" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (routeType (c.type, c.index), c.expected) << "type " << c.type << " index " << c.index;

    // An effects unit's source side switched to or from an insert reaches the Main page too.
    Cparam* source = trees.root->fxUnits[1]->getSource()->getRight();
    EXPECT_EQ (route (source->changeRecord (false), 0), "page1 page8 page9 page2 page7");
    EXPECT_EQ (route (trees.root->fxUnits[1]->getTypeParam()->changeRecord (false), 0), "page1 page8 page9 page2");
}

TEST_F (ChannelRoutingTest, AConfigChangeOfTheSelectedStripRepostsTheSelection)
{
    for (int selected : { 12, 66 })
    {
        stat.selidx->setValue (selected);
        trees.capture.take();
        EXPECT_EQ (routeType (7, selected), "page1 page2") << selected;
        const auto leaves = trees.takeLeaves();
        ASSERT_EQ (leaves.size(), 1u);
        EXPECT_EQ (leaves[0], stat.selidx);
        EXPECT_EQ (stat.selidx->getValue(), selected);
    }
}

TEST_F (ChannelRoutingTest, SelectionAndLocalStatusBranches)
{
    Clocal& local = *trees.local;
    Csetnetwork& network = *local.setup->network;
    stat.selidx->setValue (9);
    // The selection binds only a visible page of tabs 1-7; the Mixer name field follows always.
    EXPECT_EQ (route (recordOf (stat.selidx), 5), "page1 bind5:9 moved:9 page5 page8 page9");
    EXPECT_EQ (route (recordOf (stat.selidx), 8), "page1 moved:9 page5 page8 page9");
    EXPECT_EQ (route (recordOf (stat.selidx), 0), "page1 moved:9 page5 page8 page9");
    EXPECT_EQ (route (recordOf (stat.keysolo)), "page1 page3 page4 page5 page8 page9");

    // Connected: the tab reaction runs again (the meter sets can be sent now); the title always.
    for (int status = 0; status < 4; ++status)
    {
        network.status->setValue (status);
        EXPECT_EQ (route (recordOf (network.status)), status == 2 ? "page1 reaction title page5 page8 page9" : "page1 title page5 page8 page9");
    }
    network.sync->setValue (1);
    EXPECT_EQ (route (recordOf (network.sync)), "page1 front page5 page8 page9");
    network.sync->setValue (0);
    EXPECT_EQ (route (recordOf (network.sync)), "page1 page5 page8 page9");
    EXPECT_EQ (route (recordOf (local.delayMt)), "page1 page2 page5 page8 page9");
    EXPECT_EQ (route (recordOf (local.delayFt)), "page1 page2 page5 page8 page9");
    EXPECT_EQ (route (recordOf (local.busmaster)), "page1 page5 page8 page9");
    EXPECT_EQ (route (recordOf (stat.solo)), "page1 page5 page8 page9");

    // A fader layer change ends the Mixer page's move mode.
    EXPECT_EQ (route (recordOf (trees.root->guiPrefs->activebank)), "page1 page8 page6 endmove");
}

TEST_F (ChannelRoutingTest, TheConsoleChannelScreenSelectsItsPage)
{
    Cparam* chan = stat.pages[0];
    const std::pair<const char*, const char*> cases[] = { { "HOME", "page1 tab1" }, { "CONFIG", "page1 tab2" }, { "GATE", "page1 tab3" }, { "DYN", "page1 tab4" },
                                                          { "EQ", "page1 tab5" },   { "MIX", "page1 tab6" },    { "MAIN", "page1 tab7" } };
    for (const auto& [page, expected] : cases)
    {
        chan->parseValue (page, static_cast<int> (std::strlen (page)));
        EXPECT_EQ (route (recordOf (chan)), expected) << page;
    }
    // Every other screen's page goes to the effects page that follows the console's FX screen.
    stat.pages[5]->setValue (3);
    EXPECT_EQ (route (recordOf (stat.pages[5])), "page1 page8");
}

TEST_F (ChannelRoutingTest, TheEditNameRequestIsAnsweredOnceAndReset)
{
    Cparam* editname = trees.root->action->editname;
    stat.selidx->setValue (17);
    editname->setValue (1);
    trees.capture.take();
    EXPECT_EQ (route (recordOf (editname)), "page1 editname:17");
    EXPECT_EQ (editname->getValue(), 0);
    // Resetting it posts a record of its own, which comes back with the value 0 and is ignored.
    const auto records = trees.capture.take();
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records[0].pointer, editname);
    EXPECT_EQ (route (records[0]), "page1");
    EXPECT_EQ (route (recordOf (trees.root->action->clearsolo)), "page1");
}

TEST_F (ChannelRoutingTest, MeterSetsAndTicks)
{
    MeterSet set6 (6);
    set6.setFloat (0, 0.5f);
    set6.setFloat (3, 0.25f);
    // On the Mixer tab only set 6 reaches the page's meter, with values 0 and 3.
    EXPECT_EQ (route (set6.record, 0), "meter:0.50/0.25 page8 page9");
    EXPECT_EQ (route (MeterSet (9).record, 0), "page8 page9");
    // On tabs 1-7 the current page gets every set, and not the Mixer meter.
    EXPECT_EQ (route (set6.record, 4), "page4 page8 page9");
    EXPECT_EQ (route (set6.record, 8), "page8 page9");
    Cmessage wrongType = set6.record;
    wrongType.type = 2;
    EXPECT_EQ (route (wrongType, 0), "");

    EXPECT_EQ (route ({ 'T', 3, 0, nullptr }), "page8 page9");
    EXPECT_EQ (route ({ 'T', 2, 0, nullptr }), "");
    EXPECT_EQ (route ({ 'X', 0, 0, nullptr }), "");
}
} // namespace mixertest
