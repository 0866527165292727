// The channel preset: its text, section flags and recall scope, pasting with the EQ band remap
// between 4-band and 6-band strips, the head-amp of the target, and reading a ".chn" file.

#include "model/files/channelpreset.h"
#include "model/files/filedialogs.h"
#include "tests/model/show_files_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
// The tests share one global buffer and its length: building or loading a preset fills it,
// scanning and applying read it. Applying does part of its work at once and leaves the rest to a
// background load, so most tests call runLoads before they check the strip.
class ChannelPresetTest : public ShowFilesTest
{
protected:
    ChannelPresetTest()
    {
        setScope (ChannelScope::All);
        // Sources 9-16 come from the local inputs 9-16.
        leaf ("config/routing/IN/9-16").parseValue ("AN9-16", 6);
        for (Cheadamp* headamp : consoleRoot->headamps)
            headamp->updateGainModel();
        // Drops the records posted by the setup, so that a test sees only its own.
        capture.take();
    }
    // The length is global and outlives the fixture; zero marks the buffer as empty for the next
    // test.
    ~ChannelPresetTest() override { channelPresetLength = 0; }

    // Writes every scope leaf, bit i to leaf i, so nothing is left over from an earlier scope. The
    // value 1 << 4 turns on leaf 4 and turns all others off.
    void setScope (int scope)
    {
        for (int i = 0; i < ChannelScope::kParts; ++i)
            localNodes().lib->bchnscope[static_cast<size_t> (i)]->setValue ((scope >> i) & 1);
    }
    // The length alone marks the end, as no terminating zero is written. The text has to fit the
    // buffer.
    void setBuffer (const std::string& text)
    {
        std::memcpy (channelPresetBuffer, text.data(), text.size());
        channelPresetLength = static_cast<int> (text.size());
    }
    std::string buffer() const { return std::string (channelPresetBuffer, static_cast<size_t> (channelPresetLength)); }
    std::string band (const char* strip, int n) { return toText (*consoleRoot->find ((std::string (strip) + "/eq/" + std::to_string (n)).c_str()), 0); }
    // Each band of a strip set to a value of its own: frequency by band (and strip offset).
    void markBands (const char* strip, int count, int offset)
    {
        for (int n = 1; n <= count; ++n)
        {
            const std::string path = std::string (strip) + "/eq/" + std::to_string (n);
            leaf ((path + "/type").c_str()).parseValue ("PEQ", 3);
            // Bands of one strip lie 10 steps apart, and the offset keeps two strips apart: band 3
            // is 30 steps above the lowest with offset 0 and 35 with offset 5. A value found later
            // thus tells which strip and band it came from.
            leaf ((path + "/g").c_str()).setValue (leaf ((path + "/g").c_str()).getMinStep() + 10 * n + offset);
        }
    }
    // A band's values after the line of the 6-band EQ default text for it.
    std::string defaultBand (int n)
    {
        // Only bands 2 and 5 have a line here; any other number would load the line of band 5.
        const std::string line = n == 2 ? "eq/2 PEQ 160 0 2\n" : "eq/5 PEQ 5000 0 2\n";
        Cnode& reference = *consoleRoot->strips[63];
        // The line goes through a real strip and is read back, so the expected text has the same
        // rounding and format as the strip under test. This overwrites that band of bus 16, which
        // no test may use for anything else.
        loadText (reference, line.data(), static_cast<int> (line.size()));
        // Cuts off the seven characters of "/bus/16", so the rest can be compared with a band of
        // any other bus.
        return band ("bus/16", n).substr (7);
    }
    std::string gain (const char* strip, int n) { return leaf ((std::string (strip) + "/eq/" + std::to_string (n) + "/g").c_str()).valueText(); }
};

TEST_F (ChannelPresetTest, DropLastShortValue)
{
    // Only a last value of one or two characters goes, together with the space before it, and the
    // line end stays. A longer value, an empty one or a line without values is left as it is.
    const struct
    {
        std::string text, expected;
    } cases[] = {
        { "/config \"Kick\" 1 RD 12\n", "/config \"Kick\" 1 RD\n" },
        { "/config \"Kick\" 1 RD 5\n", "/config \"Kick\" 1 RD\n" },
        { "/config \"Kick\" 1 RD \n", "/config \"Kick\" 1 RD \n" },
        { "/config \"Kick\" 1 RD 123\n", "/config \"Kick\" 1 RD 123\n" },
        { "/config", "/config" },
    };
    for (const auto& c : cases)
    {
        std::string text = c.text;
        dropLastShortValue (text);
        EXPECT_EQ (text, c.expected) << c.text;
    }
}

TEST_F (ChannelPresetTest, TextOfAnInputStripAndOfABus)
{
    leaf ("ch/05/config/name").setText ("Snare");
    leaf ("ch/05/config/source").setValue (12);
    leaf ("headamp/011/gain").parseValue ("+30.0", 5);
    // Strip 4 is channel 5. The build call below has no argument and takes the selected strip.
    leaf ("-stat/selidx").setValue (4);
    buildChannelPresetText();
    const std::string text = buffer();
    ASSERT_GT (text.size(), 128u);
    // The text starts with a blank header line: "#", 126 spaces and a line end make 128
    // characters, so the first parameter line starts at offset 128.
    EXPECT_EQ (text.substr (0, 128), "#" + std::string (126, ' ') + "\n");

    std::vector<std::string> paths;
    // Collects the first word of each line. The loop relies on the text ending with a line end:
    // the last search then puts the position at text.size().
    for (size_t at = 128; at < text.size(); at = text.find ('\n', at) + 1)
        paths.push_back (text.substr (at, text.find_first_of (" \n", at) - at));
    const std::vector<std::string> expected = { "/config", "/delay", "/preamp", "/gate", "/gate/filter", "/dyn", "/dyn/filter", "/eq",
                                                "/eq/1", "/eq/2", "/eq/3", "/eq/4", "/mix", "/mix/01", "/mix/02" };
    // Guards the iterator arithmetic and the access from the back below. The last path is the
    // head-amp line, so the last send is the one before it.
    ASSERT_GT (paths.size(), expected.size());
    EXPECT_EQ (std::vector<std::string> (paths.begin(), paths.begin() + static_cast<long> (expected.size())), expected);
    EXPECT_EQ (paths[paths.size() - 2], "/mix/16");
    // The source is left out; the head-amp that feeds the strip closes the text.
    EXPECT_EQ (text.substr (128, text.find ('\n', 128) - 128), "/config \"Snare\" " + leaf ("ch/05/config/icon").valueText() + " "
                                                                   + leaf ("ch/05/config/color").valueText());
    // The search starts at size - 2 to skip the closing line end, and so finds the one before the
    // last line. Source 12 is local input 12, which is head-amp 011 counted from 0.
    EXPECT_EQ (text.substr (text.rfind ('\n', text.size() - 2) + 1), "/headamp/011 +30.0 OFF\n");

    buildChannelPresetText (48);
    EXPECT_EQ (buffer().find ("/headamp"), std::string::npos);
    EXPECT_NE (buffer().find ("/eq/6 "), std::string::npos);
    EXPECT_EQ (buffer().find ("/mix/07"), std::string::npos);
}

TEST_F (ChannelPresetTest, SectionFlags)
{
    using namespace ChannelPresetFlags;
    // A section has one flag for being present and one for being on, and only its own line
    // decides: "/eq/1" adds nothing to "/eq OFF". The word must match whole, so "/dynamo" is not
    // "/dyn". For the preamp the third value counts, which is why "+0.0 OFF ON" sets the low cut
    // flag.
    const struct
    {
        const char* text;
        int flags;
    } cases[] = {
        { "", 0 },
        { "#2.7# 1 \"x\" 0 %0 1\n/headamp/003 +20.0 ON\n", Headamp | HeadampOn },
        { "/headamp/003 +20.0 OFF\n", Headamp },
        { "/delay ON 3.0\n", Delay | DelayOn },
        { "/preamp +0.0 OFF ON 12 100\n", Preamp | LowCutOn },
        { "/preamp +0.0 OFF OFF 12 100\n", Preamp },
        { "/preamp OFF\n", 0 }, // a matrix has no low cut
        { "  /gate ON EXP2\n/gate/filter ON\n", GatePresent | GateOn },
        { "/eq OFF\n/eq/1 PEQ\n", EqPresent },
        { "/dyn ON COMP\n/dyn/filter ON\n", DynPresent | DynOn },
        { "/dynamo ON\n", 0 },
        { "eq ON\n", EqPresent | EqOn }, // a line without its leading "/"
    };
    for (const auto& c : cases)
    {
        setBuffer (c.text);
        EXPECT_EQ (scanChannelPresetFlags(), c.flags) << c.text;
    }
}

TEST_F (ChannelPresetTest, ScopeDecidesWhichLinesAreRecalled)
{
    // The part is the number of the scope bit that recalls the line. The sends "mix/01" to
    // "mix/16" and the "mix" line itself have different bits, and -1 stands for a line that no bit
    // recalls.
    const struct
    {
        const char* body;
        int part;
    } lines[] = { { "preamp +0.0", 0 }, { "delay ON", 0 }, { "config \"x\"", 1 }, { "gate/filter ON", 2 }, { "dyn ON", 3 },
                  { "eq/3 PEQ", 4 },    { "mix/01 ON", 5 }, { "mix/16 ON", 5 },      { "mix ON -10", 6 }, { "insert ON", -1 },
                  { "grp %0 %0", -1 } };
    for (const auto& line : lines)
        for (int bit = 0; bit < ChannelScope::kParts; ++bit)
        {
            // With just one bit set at a time, a line must be kept under its own bit and refused
            // under each of the others.
            setScope (1 << bit);
            EXPECT_EQ (channelScopeKeepsLine (line.body, 0), line.part == bit) << line.body << " bit " << bit;
        }
    setScope (ChannelScope::All);
    // Head-amp lines are refused even with the full scope, because their values go to the head-amp
    // that feeds the target, not to the one named in the text.
    EXPECT_FALSE (channelScopeKeepsLine ("headamp/000 +10.0 ON", 0));
}

TEST_F (ChannelPresetTest, ChannelOntoBusTakesFourBandsAndTheDefaultMiddleBands)
{
    markBands ("ch/01", 4, 0);
    markBands ("bus/01", 6, 5);
    // Called for their effect on bus 16: the later calls then load values that it already holds.
    defaultBand (2);
    defaultBand (5);
    const std::vector<std::string> channelBands = { band ("ch/01", 1), band ("ch/01", 2), band ("ch/01", 3), band ("ch/01", 4) };
    const std::string busBand1Before = gain ("bus/01", 1);
    buildChannelPresetText (0);
    setScope (ChannelScope::Eq);
    // Everything posted so far comes from the marking, so it is dropped before the paste.
    capture.take();

    applyChannelPreset (48);
    // Before the background load: bands 2 and 5 took their defaults at once; the others never
    // pass through the default EQ.
    EXPECT_EQ (band ("bus/01", 2).substr (7), defaultBand (2));
    EXPECT_EQ (band ("bus/01", 5).substr (7), defaultBand (5));
    EXPECT_EQ (gain ("bus/01", 1), busBand1Before);
    for (const Cmessage& record : capture.records)
        if (record.kind == 'N')
            EXPECT_TRUE (std::strstr (static_cast<Cnode*> (record.pointer)->getPath(), "/eq/2/") != nullptr
                         || std::strstr (static_cast<Cnode*> (record.pointer)->getPath(), "/eq/5/") != nullptr)
                << static_cast<Cnode*> (record.pointer)->getPath();

    runLoads();
    // The bus band that each channel band goes to: 1 to 1, 2 to 3, 3 to 4 and 4 to 6. Bus bands 2
    // and 5 have no counterpart on a channel.
    const int from[] = { 1, 3, 4, 6 };
    for (int i = 0; i < 4; ++i)
    {
        const std::string own = channelBands[static_cast<size_t> (i)];
        // Builds the expected line from the channel's own: of "/ch/01/eq/2 PEQ ..." characters 6
        // to 9 are "/eq/" and the values start at 11, so band 2 becomes "/bus/01/eq/3 PEQ ...".
        EXPECT_EQ (band ("bus/01", from[i]), "/bus/01" + own.substr (6, 4) + std::to_string (from[i]) + own.substr (11)) << from[i];
    }
    EXPECT_EQ (band ("bus/01", 2).substr (7), defaultBand (2));
    EXPECT_EQ (band ("bus/01", 5).substr (7), defaultBand (5));
}

TEST_F (ChannelPresetTest, BusOntoChannelDropsTheMiddleBandsAndAReturnKeepsItsNumbers)
{
    markBands ("bus/01", 6, 0);
    markBands ("ch/01", 4, 3);
    buildChannelPresetText (48);
    setScope (ChannelScope::Eq);
    applyChannelPreset (0);
    runLoads();
    // The same map read the other way: channel band 2 takes bus band 3, and bus bands 2 and 5 are
    // dropped.
    const int from[] = { 1, 3, 4, 6 };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (gain ("ch/01", i + 1), gain ("bus/01", from[i])) << i + 1;

    // An effects return has four bands too, but keeps the preset's numbers.
    applyChannelPreset (40);
    runLoads();
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ (gain ("fxrtn/01", n), gain ("bus/01", n)) << n;
    // The offset of 7 gives this channel other values than the bus has, so the second return
    // cannot pass with those of the first preset.
    markBands ("ch/02", 4, 7);
    buildChannelPresetText (1);
    applyChannelPreset (41);
    runLoads();
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ (gain ("fxrtn/02", n), gain ("ch/02", n)) << n;
}

TEST_F (ChannelPresetTest, WithoutTheEqDefaultsNothingIsApplied)
{
    markBands ("ch/01", 4, 0);
    leaf ("ch/01/config/name").setText ("Vox");
    buildChannelPresetText (0);
    // Answers with empty data for the 6-band EQ defaults only; other resources are still found.
    setResourceLookup ([] (int id) { return id == Resource::EqDefault6Band ? ResourceData {} : resourceById (id); });
    const std::string before = toText (*consoleRoot->strips[48], 0);
    applyChannelPreset (48);
    // The loads run while the defaults are still missing, so a late change by the background load
    // would be seen as well.
    runLoads();
    setResourceLookup (nullptr);
    // The whole strip is compared, name included: missing EQ defaults stop the entire paste, not
    // just its EQ part.
    EXPECT_EQ (toText (*consoleRoot->strips[48], 0), before);
    // Without the EQ in scope the defaults are not needed.
    setScope (ChannelScope::Scribble);
    applyChannelPreset (48);
    runLoads();
    EXPECT_EQ (leaf ("bus/01/config/name").getString(), "Vox");
}

TEST_F (ChannelPresetTest, SourceStaysAndTheHeadampOfTheTargetTakesTheValues)
{
    leaf ("ch/05/config/source").setValue (12);
    leaf ("ch/05/config/name").setText ("Five");
    leaf ("headamp/011/gain").parseValue ("+30.0", 5);
    leaf ("headamp/011/phantom").setValue (1);
    leaf ("ch/05/delay/on").setValue (1);
    leaf ("ch/09/config/source").setValue (9);
    // This one preset serves all three pastes of the test; only the target and the scope change.
    buildChannelPresetText (4);

    applyChannelPreset (8);
    // The head-amp goes at once, to the one that feeds channel 9, not to the one the line names.
    EXPECT_EQ (toText (*consoleRoot->headamps[8], 0), "/headamp/008 +30.0 ON\n");
    runLoads();
    // The preset text carries no source, so the target keeps the 9 it had.
    EXPECT_EQ (leaf ("ch/09/config/source").getValue(), 9);
    EXPECT_EQ (leaf ("ch/09/config/name").getString(), "Five");
    EXPECT_EQ (leaf ("ch/09/delay/on").getValue(), 1);

    // Without "HA Config": neither preamp, delay nor head-amp change.
    leaf ("ch/10/config/source").setValue (10);
    setScope (ChannelScope::All & ~ChannelScope::HaConfig);
    applyChannelPreset (9);
    runLoads();
    // -12.0 is the gain a head-amp starts with, so this one was not touched.
    EXPECT_EQ (leaf ("headamp/009/gain").valueText(), "-12.0");
    EXPECT_EQ (leaf ("ch/10/delay/on").getValue(), 0);
    EXPECT_EQ (leaf ("ch/10/config/name").getString(), "Five");

    // A source without a head-amp the editor may control gets no head-amp change.
    setScope (ChannelScope::All);
    leaf ("-prefs/haflags").setValue (2); // remote preamp control
    leaf ("ch/11/config/source").setValue (11);
    applyChannelPreset (10);
    runLoads();
    EXPECT_EQ (leaf ("headamp/010/gain").valueText(), "-12.0");
    EXPECT_EQ (leaf ("ch/11/delay/on").getValue(), 1);
}

TEST_F (ChannelPresetTest, AnEmptyBufferChangesNothing)
{
    const std::string before = toText (*consoleRoot->strips[0], 0);
    // Only the length is reset; whatever characters the buffer holds must not matter.
    channelPresetLength = 0;
    EXPECT_EQ (scanChannelPresetFlags(), 0);
    applyChannelPreset (0);
    runLoads();
    EXPECT_EQ (toText (*consoleRoot->strips[0], 0), before);
}

TEST_F (ChannelPresetTest, PresetFileIsReadForThePastePopUp)
{
    // Cancelled: nothing.
    EXPECT_FALSE (loadChannelPresetFile());
    // Taking the list also empties it, so the next count covers only the dialog of the next call.
    ASSERT_EQ (dialogs.takeShown().size(), 1u);

    writeOutside ("vocal.chn", "/config \"Vocal\"\n/eq ON\n");
    dialogs.answerPath (outsidePath ("vocal.chn"));
    ASSERT_TRUE (loadChannelPresetFile());
    auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Please select channel preset...");
    EXPECT_EQ (shown[0].buttons[0], "*.chn");
    EXPECT_EQ (buffer(), "/config \"Vocal\"\n/eq ON\n");
    // A successful load sets this leaf to 1. It is put back to 0 before the failing load, so that
    // a wrong change would show.
    EXPECT_EQ (consoleRoot->action->pastepreset->getValue(), 1);

    // A file that holds nothing is reported, and the buffer is empty.
    consoleRoot->action->pastepreset->setValue (0);
    writeOutside ("empty.chn", "");
    dialogs.answerPath (outsidePath ("empty.chn"));
    EXPECT_FALSE (loadChannelPresetFile());
    EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to open preset file..." });
    EXPECT_EQ (channelPresetLength, 0);
    EXPECT_EQ (consoleRoot->action->pastepreset->getValue(), 0);

    // A longer file: only its whole lines within the buffer, never a cut one.
    std::string longText;
    while (longText.size() < 3000)
        longText += "/mix/01 ON -10.0 +0 POST\n";
    writeOutside ("long.chn", longText);
    dialogs.answerPath (outsidePath ("long.chn"));
    ASSERT_TRUE (loadChannelPresetFile());
    EXPECT_LE (channelPresetLength, kChannelPresetBufferSize);
    EXPECT_EQ (buffer(), longText.substr (0, buffer().size()));
    EXPECT_EQ (buffer().back(), '\n');
    // Each line is 25 characters long, so dropping a cut line costs at most 24; the limit of 30
    // leaves a little room.
    EXPECT_GT (buffer().size(), static_cast<size_t> (kChannelPresetBufferSize - 30));
}
} // namespace
