// Value laws, value text and the setter protocol of single leaves.

#include "model/tree/cnode.h"
#include "tests/model/record_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Checks single leaves: how a step becomes a number and a text, how a text becomes a step again,
// and when a write is reported. Most tests use a leaf without a parent, since values and texts
// need no tree. Those that count change records put the leaf in a Holder, because a leaf without a
// container posts nothing. There the RecordCapture is made first, so that it also sees what
// building the tree would post.
const char* const kOnOff[] = { "OFF", "ON" };
const char* const kFour[] = { "A", "B", "C", "Dd" };

// A leaf inside a container, so that its changes are posted.
struct Holder
{
    // Takes a leaf made with new and hangs it in the strip; the tests never delete it themselves.
    // The strip's index is 3, which is what the change records show.
    explicit Holder (Cparam* leaf) : root ("/", NodeType::Root, 0), strip (root.add<Cnode> ("s", NodeType::Channel, 3))
    {
        param = strip->appendChild (leaf);
        root.buildPaths();
    }
    // Must stay declared before strip: members are initialised in this order, and strip is made by
    // calling add on root.
    Cnode root;
    Cnode* strip;
    Cparam* param;
};

// The "#f" format selects the fader law and not a linear one; 1024 is the number of steps, so the
// highest is 1023.
std::unique_ptr<Cparam> fader() { return std::make_unique<Cparam> ("fader", 0, -90.0f, 10.0f, 1024, "#f"); }

struct LawCase
{
    int step;
    float db;
};

TEST (LevelLaw, StepsToDecibelsAtSegmentBounds)
{
    auto f = fader();
    EXPECT_EQ (f->getType(), NodeType::FaderLevel);
    EXPECT_EQ (f->getMaxStep(), 1023);
    EXPECT_EQ (f->getUnitFlags(), Unit::Decibels);
    // The pairs sit on both sides of each bend in the law. A step is worth about 0.04 dB near the
    // top, 0.16 dB between 64 and 255, and 0.47 dB below 64. Step 0 is off and reads -144, not the
    // -90 given as the lower bound.
    const LawCase cases[] = { { 1023, 10.0f },  { 768, 0.0293f },  { 767, -0.0098f }, { 512, -9.980f }, { 511, -10.039f },
                              { 256, -29.980f }, { 255, -30.117f }, { 64, -59.990f },  { 63, -60.440f }, { 1, -89.531f },
                              { 0, -144.0f } };
    for (const auto& c : cases)
    {
        f->setValue (c.step);
        EXPECT_NEAR (f->getFloat(), c.db, 0.001f) << "step " << c.step;
    }
}

TEST (LevelLaw, DecibelsToSteps)
{
    auto f = fader();
    // The nearest step wins: -10 lies 0.02 from step 512 (-9.980) and 0.04 from step 511
    // (-10.039), so it becomes 512. Values beyond the ends go to the first or last step.
    const LawCase cases[] = { { 1023, 10.0f }, { 767, 0.0f },   { 512, -10.0f }, { 256, -30.0f }, { 64, -60.0f },
                              { 0, -90.0f },   { 0, -144.0f },  { 1023, 20.0f }, { 0, -200.0f },  { 1, -89.6f } };
    for (const auto& c : cases)
    {
        f->setFloat (c.db);
        EXPECT_EQ (f->getValue(), c.step) << c.db << " dB";
    }
}

TEST (LevelLaw, ValueText)
{
    auto f = fader();
    // Texts are padded on the left to five characters, and positive values carry a plus sign.
    const std::pair<int, const char*> cases[] = { { 0, "  -oo" },  { 767, "  0.0" }, { 1, "-89.5" },
                                                  { 1023, "+10.0" }, { 511, "-10.0" }, { 900, " +5.2" } };
    for (const auto& [step, text] : cases)
    {
        f->setValue (step);
        EXPECT_EQ (f->valueText(), text) << "step " << step;
    }

    // The "#l" format prints like the fader but gives the leaf another type; here 161 steps make
    // 160 the highest.
    Cparam level ("level", 0, -90.0f, 10.0f, 161, "#l");
    EXPECT_EQ (level.getType(), NodeType::Level);
    EXPECT_EQ (level.getMaxStep(), 160);
    level.setValue (160);
    EXPECT_EQ (level.valueText(), "+10.0");
}

TEST (LevelLaw, ParseOffAndNumbers)
{
    auto f = fader();
    // A starting step other than 0, so that the "-oo" below has something to change.
    f->setValue (500);
    EXPECT_TRUE (f->parseValue ("-oo", 3));
    EXPECT_EQ (f->getValue(), 0);
    f->setValue (500);
    // Half of "-oo" is neither off nor a number, so it is refused and the step stays.
    EXPECT_FALSE (f->parseValue ("-o", 2));
    EXPECT_EQ (f->getValue(), 500);
    // Leading blanks and a unit after the number are passed over.
    EXPECT_TRUE (f->setText ("  -10.0 dB"));
    EXPECT_EQ (f->getValue(), 512);
    // The saved text of step 511 reloads as 512: the file format is coarser than the law.
    f->setValue (511);
    EXPECT_TRUE (f->setText (f->valueText().c_str()));
    EXPECT_EQ (f->getValue(), 512);
}

// A text loads as the nearest step that prints that same text, so that a save and a load never
// move a value: the fader's "-0.1" at step 764 is not taken as step 765 ("0.0"), nor a falling
// law's "2k3" (2399, printed with its last places cut) as 2299 ("2k2"). A text that no step
// prints loads as the step nearest to its number, as before.
TEST (ValueText, ATextLoadsAsTheNearestStepThatPrintsIt)
{
    // By number alone "-0.1" would go to step 765 (about -0.088), which is nearer than step 764
    // (about -0.127). The text decides because only the second prints it.
    auto f = fader();
    // Step n is 2499 - 100n. "1k0" therefore loads as step 14 (1099), although step 15 (999) is
    // nearer to 1000, because step 15 prints "999". No step prints "2k31", so it goes by number to
    // 2299, step 2.
    Cparam falling ("falling", 0, 2499.0f, 999.0f, 16, "%.0kf"); // 2499, 2399, 2299, ... 999
    falling.setValue (1);
    ASSERT_EQ (falling.valueText(), "2k3");
    f->setValue (764);
    ASSERT_EQ (f->valueText(), " -0.1");

    const struct
    {
        Cparam* leaf;
        const char* text;
        int step;
    } cases[] = {
        { f.get(), "-0.1", 764 },    { f.get(), "  -0.1", 764 },  { f.get(), "-0.10 dB", 764 },
        { f.get(), "-0.12", 764 },   { f.get(), "0.0", 767 },     { f.get(), "+5.2", 900 },
        { f.get(), "5.2", 900 },     { &falling, "2k3", 1 },      { &falling, "2300", 1 },
        { &falling, "+2k30", 1 },    { &falling, "2k31", 2 },     { &falling, "1k0", 14 },
        { &falling, "999", 15 },     { &falling, "900", 15 },     { &falling, "3k0", 0 },
    };
    for (const auto& c : cases)
    {
        // Starts at a step that none of the leaf's cases expects, so a load that did nothing would
        // fail.
        c.leaf->setValue (c.leaf == f.get() ? 0 : 8);
        EXPECT_TRUE (c.leaf->setText (c.text)) << c.text;
        EXPECT_EQ (c.leaf->getValue(), c.step) << c.leaf->getName() << " \"" << c.text << "\"";
    }

    // The load posts one change, of the step it ends at.
    RecordCapture capture;
    Holder h (new Cparam ("falling", 0, 2499.0f, 999.0f, 16, "%.0kf"));
    h.param->setValue (8);
    // Drops the record of the write to step 8, so that the count below is that of the load alone.
    capture.take();
    EXPECT_TRUE (h.param->setText ("2k3"));
    EXPECT_EQ (h.param->getValue(), 1);
    EXPECT_EQ (capture.take().size(), 1u);
}

TEST (LinearAndLogLaws, RoundTripThroughText)
{
    // 129 steps over 32 dB make 0.25 dB each: step 48 is -12 + 12 = 0, and 5.25 is 17.25 / 0.25 =
    // step 69.
    Cparam gain ("gain", 0, -12.0f, 20.0f, 129, "%+.2f");
    EXPECT_EQ (gain.getType(), NodeType::Linear);
    EXPECT_EQ (gain.getNumSteps(), 129);
    gain.setValue (48);
    EXPECT_FLOAT_EQ (gain.getFloat(), 0.0f);
    EXPECT_EQ (gain.valueText(), "+0.00");
    EXPECT_TRUE (gain.setText ("5.25"));
    EXPECT_EQ (gain.getValue(), 69);
    EXPECT_EQ (gain.valueText(), "+5.25");
    auto [low, high] = gain.getRange();
    EXPECT_FLOAT_EQ (low, -12.0f);
    EXPECT_FLOAT_EQ (high, 20.0f);

    // A negative count asks for the logarithmic law with that many steps: -201 gives steps 0 to
    // 200, each about 3.5 % above the one before.
    Cparam freq ("f", 0, 20.0f, 20000.0f, -201, "%k1f");
    EXPECT_EQ (freq.getType(), NodeType::Logarithmic);
    EXPECT_EQ (freq.getMaxStep(), 200);
    EXPECT_NEAR (freq.getRange().second, 20000.0f, 0.1f);
    freq.setValue (0);
    EXPECT_EQ (freq.valueText(), "20.0");
    freq.setValue (200);
    EXPECT_EQ (freq.valueText(), "20k00");
    // The "k" stands where the decimal point of the thousands would be, so all three texts mean
    // 6500.
    for (const char* text : { "6k50", "6k5", "6500" })
    {
        freq.setValue (0);
        EXPECT_TRUE (freq.setText (text));
        // The nearest step can be off by half a step, about 1.7 %, which the 2 % allows for.
        EXPECT_NEAR (freq.getFloat(), 6500.0f, 6500.0f * 0.02f) << text;
    }
    const int at6k5 = freq.getValue();
    EXPECT_TRUE (freq.setText (freq.valueText().c_str()));
    EXPECT_EQ (freq.getValue(), at6k5);
    // No logarithm for zero or negative values: the lowest step.
    freq.setFloat (-5.0);
    EXPECT_EQ (freq.getValue(), 0);
}

TEST (IntegerAndEnumeration, ParseAndClamp)
{
    // An integer leaf's value is the number itself and not a count from its minimum, so it can be
    // negative.
    Cparam n ("n", 0, -12, 12);
    EXPECT_TRUE (n.setText ("12dB"));
    EXPECT_EQ (n.getValue(), 12);
    // A number out of range is accepted and clamped; only a text without a number is refused.
    EXPECT_TRUE (n.setText ("-99"));
    EXPECT_EQ (n.getValue(), -12);
    EXPECT_FALSE (n.setText ("dB"));
    EXPECT_FALSE (n.setText ("-"));
    EXPECT_EQ (n.getValue(), -12);
    // A text that starts with a backslash reports success but leaves the value alone.
    EXPECT_TRUE (n.setText ("\\anything"));
    EXPECT_EQ (n.getValue(), -12);
    EXPECT_EQ (n.getNumSteps(), 25);

    Cparam e ("e", 0, 4, kFour);
    EXPECT_TRUE (e.setText ("#3"));
    EXPECT_EQ (e.getValue(), 3);
    e.setValue (0);
    // An entry number past the end is clamped to the last entry, 3, just as an integer would be.
    EXPECT_TRUE (e.setText ("#9"));
    EXPECT_EQ (e.getValue(), 3);
    EXPECT_FALSE (e.setText ("#"));
    EXPECT_TRUE (e.setText ("B"));
    EXPECT_EQ (e.getValue(), 1);
    // Entry names must match whole and in case: neither "dd" nor "D" is "Dd".
    EXPECT_FALSE (e.setText ("dd"));
    EXPECT_FALSE (e.setText ("D"));
    EXPECT_TRUE (e.setText ("Dd"));
    EXPECT_EQ (e.getValue(), 3);
    EXPECT_EQ (e.getString(), "Dd");
    // An index out of range gives an empty text, so the caller need not check for null.
    EXPECT_STREQ (e.getEnumText (9), "");
    // The same pointer comes back: the leaf does not copy the entries, so the array must outlive
    // it.
    EXPECT_EQ (e.getEntries(), kFour);
    EXPECT_EQ (n.getEntries(), nullptr);
}

TEST (IntegerAndEnumeration, BitFieldsRoundTrip)
{
    // The text is a percent sign and 16 binary digits, enough for the maximum of 65535; 5 is 4 + 1
    // and sets the last and third-last digit.
    Cparam bits ("bits", 0, 65535, "%%%016b");
    bits.setValue (5);
    const std::string text = bits.valueText();
    EXPECT_EQ (text, "%0000000000000101");
    // Cleared first, so that the 5 checked below can only come from the text.
    bits.setValue (0);
    EXPECT_TRUE (bits.setText (text.c_str()));
    EXPECT_EQ (bits.getValue(), 5);
}

TEST (IntegerAndEnumeration, HashIntegerPrintsAsNumber)
{
    // With "#i" the count is itself the highest step: 80 gives 80, where the level law turns 161
    // into 160. The two zero bounds do not limit it.
    Cparam count ("count", 0, 0.0f, 0.0f, 80, "#i");
    EXPECT_EQ (count.getType(), NodeType::Integer);
    EXPECT_EQ (count.getMaxStep(), 80);
    EXPECT_EQ (count.getUnitFlags(), Unit::Decibels);
    count.setValue (42);
    EXPECT_EQ (count.valueText(), "42");
}

TEST (TextLeaf, CutsAndCleans)
{
    Cparam name ("name", 0, 12);
    EXPECT_TRUE (name.setText ("abcdefghijklmnopqrst"));
    EXPECT_EQ (name.getString(), "abcdefghijkl");
    // Double quotes become single ones and a tab becomes a blank.
    EXPECT_TRUE (name.setText ("say \"hi\"\tnow"));
    EXPECT_EQ (name.getString(), "say 'hi' now");
    // The length says 5, but the NUL inside still ends the text after "ab".
    EXPECT_TRUE (name.parseValue ("ab\0cd", 5));
    EXPECT_EQ (name.getString(), "ab");
    // For a text leaf the number of steps is its length limit, and its value stays 0.
    EXPECT_EQ (name.getNumSteps(), 12);
    EXPECT_EQ (name.getValue(), 0);
    EXPECT_TRUE (name.setText ("K\xc3\xa4se"));
    EXPECT_EQ (name.valueText(), "K\xc3\xa4se");
}

TEST (TextLeaf, HoldsOnlyValidUtf8)
{
    // Every byte that does not belong to a well-formed sequence becomes "?"; the length limit
    // never splits a character.
    const struct
    {
        // Each bad byte is replaced by one "?", so the length in bytes does not change. The limit
        // is 12 bytes: nine letters and a 3-byte character just fit, while eleven letters and a
        // 2-byte one would need 13, so that character is dropped whole.
        const char* given;
        const char* stored;
    } cases[] = {
        { "\xff\xfe\xc0\x80", "????" },                          // never valid; an overlong NUL
        { "a\xc3\xa4\xe2\x82\xac\xf0\x9f\x8e\x9a", "a\xc3\xa4\xe2\x82\xac\xf0\x9f\x8e\x9a" }, // 2-, 3- and 4-byte characters
        { "\xe0\x80\xafx", "???x" },                             // overlong
        { "\xed\xa0\x80", "???" },                               // a surrogate
        { "\xf4\x90\x80\x80", "????" },                         // above U+10FFFF
        { "\xe2\x82x\x80", "??x?" },                             // cut short; a lone continuation byte
        { "abcdefghijk\xc3\xa4", "abcdefghijk" },                 // the 13th byte would split the character
        { "abcdefghij\xe2\x82\xac", "abcdefghij" },
        { "abcdefghi\xe2\x82\xac", "abcdefghi\xe2\x82\xac" },
        { "abcdefghijk\xff", "abcdefghijk?" },
    };
    for (const auto& c : cases)
    {
        Cparam name ("name", 0, 12);
        name.setText (c.given);
        EXPECT_EQ (name.getString(), c.stored) << c.given;
        Cparam received ("name", 0, 12);
        // Text from the console goes through a different setter and must come out the same as text
        // from setText.
        received.setStringFromConsole (c.given, static_cast<int> (std::strlen (c.given)));
        EXPECT_EQ (received.getString(), c.stored) << c.given;
    }
}

TEST (SetterProtocol, PostsOnFirstWriteAndOnChangeOnly)
{
    RecordCapture capture;
    // The leaf's index 7 differs from the strip's 3, which shows that the record names the
    // container's index.
    Holder h (new Cparam ("on", 7, 2, kOnOff));
    EXPECT_TRUE (capture.take().empty()) << "building a tree posts nothing";

    h.param->setValue (0); // first write of the value it already holds
    EXPECT_EQ (capture.dedupeFlags, std::vector<bool> { true });
    auto posted = capture.take();
    ASSERT_EQ (posted.size(), 1u);
    EXPECT_EQ (posted[0], (Cmessage { 'N', NodeType::Channel, 3, h.param }));

    h.param->setValue (0);
    EXPECT_TRUE (capture.take().empty());
    h.param->setValue (1);
    EXPECT_EQ (capture.take().size(), 1u);
    h.param->stepValue (1); // at the top already
    EXPECT_TRUE (capture.take().empty());
    EXPECT_EQ (h.param->toggle(), 0);
    EXPECT_EQ (capture.take().size(), 1u);
    // Posts a record although the value has not changed.
    h.param->notify();
    EXPECT_EQ (capture.take().size(), 1u);
}

TEST (SetterProtocol, ToggleAndStep)
{
    Cparam n ("n", 0, 0, 9);
    n.setValue (5);
    // Anything but 0 toggles to 0, and 0 toggles to 1, so the earlier 5 is not restored.
    EXPECT_EQ (n.toggle(), 0);
    EXPECT_EQ (n.toggle(), 1);
    // 1 + 100 is clamped to the maximum 9, and the step of -4 then starts from there.
    n.stepValue (100);
    EXPECT_EQ (n.getValue(), 9);
    n.stepValue (-4);
    EXPECT_EQ (n.getValue(), 5);

    const char* const single[] = { "only" };
    // With one entry the highest step is 0, so a toggle has nowhere to go.
    Cparam one ("one", 0, 1, single);
    EXPECT_EQ (one.toggle(), 0);
}

TEST (SetterProtocol, ParseFailureLeavesValueAndPostsNothing)
{
    RecordCapture capture;
    Holder h (new Cparam ("g", 0, -12.0f, 20.0f, 129, "%+.2f"));
    h.param->setValue (10);
    capture.take();
    // None of these holds a readable number; "+-3" has a digit but two signs.
    for (const char* bad : { "", "abc", ".", "-", "k", "\xff\xfe", "+-3" })
    {
        EXPECT_FALSE (h.param->setText (bad)) << bad;
        EXPECT_EQ (h.param->getValue(), 10);
    }
    EXPECT_TRUE (capture.take().empty());
}

TEST (SetterProtocol, SetEnumResetsTheLeaf)
{
    Cparam p ("p", 0, 0, 100);
    p.setValue (50);
    p.lock();
    // Turns an integer leaf into an enumeration in place. Nothing of the old state is kept: the
    // value 50, the valid mark and the lock are all gone.
    p.setEnum (2, kOnOff);
    EXPECT_EQ (p.getType(), NodeType::Enumeration);
    EXPECT_EQ (p.getValue(), 0);
    EXPECT_FALSE (p.isValid());
    EXPECT_FALSE (p.isLocked());
    EXPECT_EQ (p.getMaxStep(), 1);
}

} // namespace
