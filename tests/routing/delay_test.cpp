// The output delay page: distances typed in metres or feet set the delay time and the other
// distance by copying steps; the distances start from the stored times; a delay switched on the
// console lights its button without writing anything back.

#include "routing/pages/routdelay.h"

#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"

#include "tests/routing/routing_fixture.h"

using namespace routingtest;

namespace
{
class OutputDelay : public PageTest
{
protected:
    Cchdelay& delay (int output) { return *root().outputs[static_cast<size_t> (output)]->delay; }
    Cparam& metres (int output) { return *local().outputdelayMt[static_cast<size_t> (output)]; }
    Cparam& feet (int output) { return *local().outputdelayFt[static_cast<size_t> (output)]; }
};
} // namespace

TEST_F (OutputDelay, TypedDistancesSetTheTimeAndTheOtherDistance)
{
    RoutDelay page;
    page.setSize (1002, 518);
    forgetRecords();
    struct Case
    {
        bool inMetres;
        const char* typed;
        const char* ms;
        const char* m;
        const char* ft;
    };
    const Case cases[] = {
        { true, "171.5", "500.0", "171.5", "562.7" },   // the longest delay
        { true, "900", "500.0", "171.5", "562.7" },     // beyond the range: the largest step
        { false, "0", "  0.3", " 0.10", "  0.3" },      // below it: the smallest
        { true, "34.3", "100.0", "34.30", "112.5" },    //
        { false, "112.5", "100.0", "34.30", "112.5" },  //
        { true, "3.45", " 10.1", " 3.46", " 11.4" },    // between two steps: the step the metres parse to
    };
    for (const Case& c : cases)
    {
        typeInto (c.inMetres ? page.getMetreBox (2) : page.getFeetBox (2), c.typed);
        deliverTo (page);
        EXPECT_EQ (delay (2).time->valueText(), c.ms) << c.typed;
        EXPECT_EQ (metres (2).valueText(), c.m) << c.typed;
        EXPECT_EQ (feet (2).valueText(), c.ft) << c.typed;
        EXPECT_EQ (metres (2).getValue(), delay (2).time->getValue());
        EXPECT_EQ (feet (2).getValue(), delay (2).time->getValue());
        // Every control of output 3 shows it.
        EXPECT_TRUE (page.getTimeBox (2).getText().trim().startsWith (juce::String (c.ms).trim())) << page.getTimeBox (2).getText();
        EXPECT_TRUE (page.getMetreBox (2).getText().trim().startsWith (juce::String (c.m).trim())) << page.getMetreBox (2).getText();
        EXPECT_TRUE (page.getFeetBox (2).getText().trim().startsWith (juce::String (c.ft).trim())) << page.getFeetBox (2).getText();
        EXPECT_EQ (static_cast<int> (page.getFader (2).getValue()), delay (2).time->getValue());
    }
    // The other outputs are untouched.
    EXPECT_EQ (delay (1).time->getValue(), 0);
    EXPECT_EQ (metres (3).getValue(), 0);
}

TEST_F (OutputDelay, DistancesStartFromTheStoredTimes)
{
    // A start-up load posts no records: the page reads the times when it is built (it used to
    // show 0.10 m and 0.3 ft until a time changed).
    preset (delay (0).time, 97);
    preset (delay (15).time, 4997);
    RoutDelay page;
    EXPECT_EQ (metres (0).valueText(), " 3.43");
    EXPECT_EQ (feet (0).valueText(), " 11.3");
    EXPECT_TRUE (page.getMetreBox (0).getText().trim().startsWith ("3.43"));
    EXPECT_TRUE (page.getFeetBox (0).getText().trim().startsWith ("11.3"));
    EXPECT_TRUE (page.getTimeBox (0).getText().trim().startsWith ("10.0"));
    EXPECT_EQ (metres (15).getValue(), 4997);
    EXPECT_EQ (feet (15).getValue(), 4997);
    EXPECT_EQ (metres (7).getValue(), 0);
}

TEST_F (OutputDelay, ConsoleChangesShowWithoutWritingBack)
{
    RoutDelay page;
    forgetRecords();
    EXPECT_FALSE (page.getOnButton (4).getToggleState());
    delay (4).on->setIntFromConsole (1);
    const auto handed = deliverTo (page);
    EXPECT_TRUE (page.getOnButton (4).getToggleState());
    EXPECT_EQ (leavesOf (handed), std::vector<const void*> { delay (4).on });

    // A time from the console moves the fader and both distances, which post their own records
    // and end there.
    delay (4).time->setIntFromConsole (97);
    const auto afterTime = deliverTo (page);
    EXPECT_EQ (leavesOf (afterTime), (std::vector<const void*> { delay (4).time, &feet (4), &metres (4) }));
    EXPECT_EQ (static_cast<int> (page.getFader (4).getValue()), 97);

    // Clicking the on button toggles the leaf.
    click (page.getOnButton (4), { 12, 12 });
    EXPECT_EQ (delay (4).on->getValue(), 0);
}

TEST_F (OutputDelay, TheDistancesNeverPutAnOlderTimeBack)
{
    RoutDelay page;
    copyThenChange (page, *delay (5).time, 300, 120);
    EXPECT_EQ (delay (5).time->getValue(), 120);
    EXPECT_EQ (metres (5).getValue(), 120);
    EXPECT_EQ (feet (5).getValue(), 120);
}
