// Leaf values on the wire: the outgoing message of each leaf kind and the application of
// received messages to the console tree.

#include "link/leafwire.h"
#include "tests/link/link_test_support.h"
#include "tests/model/record_capture.h"

#include "model/console/croot.h"
#include "model/tree/cnode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using linktest::Osc;

class LeafWire : public ::testing::Test
{
protected:
    void SetUp() override { root = buildConsoleTree(); }

    Cparam& leaf (const char* path) { return *findParam (*root, path); }

    std::unique_ptr<Croot> root;
};

std::vector<char> messageOf (const Cnode& node)
{
    char buffer[kMaxDatagramBytes];
    const int n = toOscMessage (node, buffer, sizeof (buffer));
    return std::vector<char> (buffer, buffer + n);
}

TEST_F (LeafWire, EachKindHasItsOneArgument)
{
    leaf ("ch/01/mix/fader").setValue (767);
    leaf ("ch/01/eq/1/type").setValue (3);
    leaf ("ch/01/config/name").setText ("Kick");

    // float 767 / 1023 = 0.74975562 = 0x3F3FEFFC
    EXPECT_EQ (messageOf (leaf ("ch/01/mix/fader")),
               linktest::bytesOf ("/ch/01/mix/fader\0\0\0\0,f\0\0\x3f\x3f\xef\xfc", 28));
    EXPECT_EQ (messageOf (leaf ("ch/01/eq/1/type")), linktest::bytesOf ("/ch/01/eq/1/type\0\0\0\0,i\0\0\0\0\0\x03", 28));
    EXPECT_EQ (messageOf (leaf ("ch/01/config/name")), linktest::bytesOf ("/ch/01/config/name\0\0,s\0\0Kick\0\0\0\0", 32));
    // A container yields no message.
    EXPECT_TRUE (messageOf (*root->find ("ch/01/mix")).empty());
}

TEST_F (LeafWire, EveryStepOfARealLeafSurvivesTheRoundTrip)
{
    for (const char* path : { "ch/01/mix/fader", "ch/01/mix/on", "ch/01/eq/1/f", "ch/01/eq/1/g", "ch/01/mix/01/level" })
    {
        Cparam& l = leaf (path);
        for (int v = 0; v <= l.getMaxStep(); ++v)
        {
            l.setValue (v);
            const auto message = messageOf (l);
            l.setValue (v == 0 ? 1 : 0);
            applyOscPacket (message.data(), static_cast<int> (message.size()));
            ASSERT_EQ (l.getValue(), v) << path;
        }
    }
}

TEST_F (LeafWire, ReceivedFloatsTruncateAndClamp)
{
    Cparam& fader = leaf ("ch/01/mix/fader"); // 1024 steps
    const struct
    {
        float x;
        int step;
    } cases[] = { { 0.75f, 767 }, { 1.0f, 1023 }, { 1.2f, 1023 }, { -0.1f, 0 }, { 0.0f, 0 }, { 1e30f, 1023 }, { -1e30f, 0 },
                  { std::numeric_limits<float>::infinity(), 1023 } };
    for (const auto& c : cases)
    {
        fader.setValue (500);
        const auto message = Osc ("/ch/01/mix/fader").f (c.x).bytes();
        EXPECT_TRUE (applyOscMessage (fader, message.data(), static_cast<int> (message.size())));
        EXPECT_EQ (fader.getValue(), c.step) << c.x;
    }
    // A value that is not a number changes nothing.
    fader.setValue (500);
    const auto nan = Osc ("/ch/01/mix/fader").f (std::numeric_limits<float>::quiet_NaN()).bytes();
    applyOscMessage (fader, nan.data(), static_cast<int> (nan.size()));
    EXPECT_EQ (fader.getValue(), 500);
}

TEST_F (LeafWire, ArgumentsFollowTheirTagNotTheLeafKind)
{
    Cparam& type = leaf ("ch/01/eq/1/type"); // 6 entries
    auto apply = [] (Cparam& l, std::vector<char> m) { return applyOscMessage (l, m.data(), static_cast<int> (m.size())); };

    EXPECT_TRUE (apply (type, Osc ("/x").i (99).bytes()));
    EXPECT_EQ (type.getValue(), 5);
    EXPECT_TRUE (apply (type, Osc ("/x").f (0.5f).bytes())); // trunc(5.5 * 0.5)
    EXPECT_EQ (type.getValue(), 2);

    // A string goes only to a text leaf, cut to its length; elsewhere it is refused.
    EXPECT_FALSE (apply (type, Osc ("/x").s ("HCut").bytes()));
    EXPECT_EQ (type.getValue(), 2);
    Cparam& name = leaf ("ch/01/config/name"); // 12 characters
    EXPECT_TRUE (apply (name, Osc ("/x").s ("A very long channel name").bytes()));
    EXPECT_EQ (name.getString(), "A very long ");

    // A leaf has one place: two arguments are refused whole, as is a number for a text leaf.
    EXPECT_FALSE (apply (type, Osc ("/x").i (1).i (2).bytes()));
    EXPECT_EQ (type.getValue(), 2);
    EXPECT_FALSE (apply (name, Osc ("/x").i (7).bytes()));
    EXPECT_EQ (name.getString(), "A very long ");
}

TEST_F (LeafWire, AContainerTakesExactlyItsLeadingLeaves)
{
    // /ch/12/mix: on, fader, st, pan, mono, mlevel, then the send containers.
    Cnode& mix = *root->find ("ch/12/mix");
    auto apply = [&] (std::vector<char> m) { return applyOscMessage (mix, m.data(), static_cast<int> (m.size())); };
    auto values = [this] {
        std::string text;
        for (const char* name : { "on", "fader", "st", "pan", "mono", "mlevel" })
            text += std::to_string (leaf ((std::string ("ch/12/mix/") + name).c_str()).getValue()) + " ";
        return text;
    };
    leaf ("ch/12/mix/fader").setValue (100);
    const std::string before = values();

    // Refused whole: too many, too few, a type that no leaf of the place takes, an unknown tag.
    Osc tooMany ("/ch/12/mix");
    for (int k = 0; k < 17; ++k)
        tooMany.f (0.75f);
    const std::vector<std::vector<char>> refused = {
        tooMany.bytes(),
        Osc ("/ch/12/mix").f (1.0f).f (0.75f).f (1.0f).bytes(),
        Osc ("/ch/12/mix").i (1).f (0.75f).i (1).f (0.5f).i (1).f (0.5f).i (0).bytes(),
        Osc ("/ch/12/mix").i (1).s ("loud").i (1).f (0.5f).i (1).f (0.5f).bytes(),
        linktest::bytesOf ("/ch/12/mix\0\0,iiiiiT\0\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\1", 40),
    };
    for (const auto& m : refused)
    {
        EXPECT_FALSE (apply (m));
        EXPECT_EQ (values(), before);
    }

    // Every leading leaf with an argument of its kind: all of them set, in order.
    EXPECT_TRUE (apply (Osc ("/ch/12/mix").i (1).f (0.75f).i (1).f (0.5f).i (1).f (0.5f).bytes()));
    EXPECT_EQ (values(), "1 767 1 50 1 80 ");

    // A text leaf takes only a string, and every other leaf only a number.
    Cnode& config = *root->find ("ch/12/config");
    auto applyConfig = [&] (std::vector<char> m) { return applyOscMessage (config, m.data(), static_cast<int> (m.size())); };
    EXPECT_FALSE (applyConfig (Osc ("/ch/12/config").i (7).i (3).i (2).i (5).bytes()));
    EXPECT_FALSE (applyConfig (Osc ("/ch/12/config").s ("Gtr").s ("3").i (2).i (5).bytes()));
    EXPECT_EQ (leaf ("ch/12/config/name").getString(), "");
    EXPECT_TRUE (applyConfig (Osc ("/ch/12/config").s ("Gtr").i (3).i (2).i (5).bytes()));
    EXPECT_EQ (leaf ("ch/12/config/name").getString(), "Gtr");
    EXPECT_EQ (leaf ("ch/12/config/source").getValue(), 5);

    // /ch/01 holds only containers: it takes nothing.
    const int colour = leaf ("ch/01/config/color").getValue();
    const auto toStrip = Osc ("/ch/01").i (3).bytes();
    EXPECT_FALSE (applyOscMessage (*root->find ("ch/01"), toStrip.data(), static_cast<int> (toStrip.size())));
    EXPECT_EQ (leaf ("ch/01/config/color").getValue(), colour);
}

TEST_F (LeafWire, ReceivedChangesPostIncomingRecordsOnce)
{
    Cparam& fader = leaf ("ch/01/mix/fader");
    fader.setValue (10);
    RecordCapture capture;
    const auto m = Osc ("/ch/01/mix/fader").f (0.75f).bytes();
    applyOscPacket (m.data(), static_cast<int> (m.size()));
    applyOscPacket (m.data(), static_cast<int> (m.size()));
    const auto records = capture.take();
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records[0].kind, 'I');
    EXPECT_EQ (records[0].type, NodeType::Mix);
    EXPECT_EQ (records[0].pointer, &fader);
}

TEST_F (LeafWire, AddressesResolveExactly)
{
    Cparam& fader = leaf ("ch/08/mix/fader");
    Cparam& on = leaf ("ch/08/mix/on");
    const char* const refused[] = {
        "/ch/08/mix/fader/",          // trailing slash
        "/ch//08/mix/fader",          // double slash
        "//ch/08/mix/fader",          // empty first segment
        "/ch/08/mix/fader junk",      // blank
        "/ch/08/mix/fader\tjunk",     // tab
        "/ch/08/mix /fader",          // blank inside
        "/ch/08/mix/./fader",         // "."
        "/ch/08/eq/../mix/fader",     // ".."
        "/./ch/08/mix/fader",
        "/ch/8/mix/fader",            // names compare exactly
        "/ch/08/mix/fader/x",         // below a leaf
        "ch/08/mix/fader",            // no leading slash
        " /ch/08/mix/fader",
        "/ch/08/mix/",                // the container, with a trailing slash
    };
    for (const char* address : refused)
    {
        fader.setValue (10);
        on.setValue (0);
        const auto leafMessage = Osc (address).i (1).bytes();
        applyOscPacket (leafMessage.data(), static_cast<int> (leafMessage.size()));
        const auto mixMessage = Osc (address).i (1).f (1.0f).i (0).f (0.5f).i (0).f (0.5f).bytes();
        applyOscPacket (mixMessage.data(), static_cast<int> (mixMessage.size()));
        EXPECT_EQ (fader.getValue(), 10) << address;
        EXPECT_EQ (on.getValue(), 0) << address;
    }

    // The valid forms: a leaf and a container.
    auto m = Osc ("/ch/08/mix/fader").f (1.0f).bytes();
    applyOscPacket (m.data(), static_cast<int> (m.size()));
    EXPECT_EQ (fader.getValue(), 1023);
    m = Osc ("/ch/08/mix").i (1).f (0.75f).i (0).f (0.5f).i (0).f (0.5f).bytes();
    applyOscPacket (m.data(), static_cast<int> (m.size()));
    EXPECT_EQ (on.getValue(), 1);
    EXPECT_EQ (fader.getValue(), 767);

    // The bare "/" (the console's acknowledgement of a text line) names the root and sets nothing.
    RecordCapture capture;
    m = Osc ("/").s ("ch/08/mix ON -10.0").bytes();
    applyOscPacket (m.data(), static_cast<int> (m.size()));
    EXPECT_TRUE (capture.take().empty());
    EXPECT_EQ (root->findAddress ("/", 1), root.get());
    EXPECT_EQ (root->findAddress ("/ch/08/mix/fader", 16), &fader);
}

TEST_F (LeafWire, ReceivedTextIsMadeValidUtf8)
{
    Cparam& name = leaf ("ch/16/config/name");
    auto m = Osc ("/ch/16/config/name").s ("\xff\xfe\xc0\x80").bytes();
    applyReceivedDatagram (m.data(), static_cast<int> (m.size()));
    EXPECT_EQ (name.getString(), "????");

    // In a node reply; valid characters stay.
    m = Osc ("node").s ("/ch/16/config \"G\xc3\xa4\xed\xa0\x80r\" 3 RD\n").bytes();
    applyReceivedDatagram (m.data(), static_cast<int> (m.size()));
    EXPECT_EQ (name.getString(), "G\xc3\xa4???r");
    EXPECT_EQ (leaf ("ch/16/config/icon").getValue(), 3);
}

TEST_F (LeafWire, AcceptedNodeRepliesApplyAsIncomingValues)
{
    RecordCapture capture;
    const auto m = Osc ("node").s ("/ch/02/mix ON -10.0 OFF\n/ch/02/config \"Snare\" 3 RD\n").bytes();
    applyReceivedDatagram (m.data(), static_cast<int> (m.size()));
    EXPECT_EQ (leaf ("ch/02/mix/on").getValue(), 1);
    EXPECT_EQ (leaf ("ch/02/mix/fader").valueText(), "-10.0");
    EXPECT_EQ (leaf ("ch/02/config/name").getString(), "Snare");
    EXPECT_EQ (leaf ("ch/02/config/color").getValue(), 1);
    const auto records = capture.take();
    ASSERT_FALSE (records.empty());
    for (const auto& r : records)
        EXPECT_EQ (r.kind, 'I');
}

TEST_F (LeafWire, MalformedMessagesChangeNothing)
{
    Cparam& fader = leaf ("ch/01/mix/fader");
    fader.setValue (10);
    const std::vector<std::vector<char>> bad = {
        linktest::bytesOf ("/ch/01/mix/fader\0\0\0\0,f\0\0", 24),                     // argument missing
        linktest::bytesOf ("/ch/01/mix/fader\0\0\0\0ff\0\0\x3f\0\0\0\x3f\0\0\0", 32), // tags without ','
        linktest::bytesOf ("/ch/01/mix/fader", 16),                                   // no NUL
        linktest::bytesOf ("/ch/01/mix/fader\0\0\0\0,b\0\0\x7f\xff\xff\xf0\0\0\0\0", 32), // blob larger than the datagram
        linktest::bytesOf ("/ch/01/mix/fader\0\0\0\0,f\0\0\x3f\x40\0", 27),              // not a multiple of 4
    };
    for (const auto& m : bad)
    {
        applyReceivedDatagram (m.data(), static_cast<int> (m.size()));
        EXPECT_FALSE (applyOscMessage (fader, m.data(), static_cast<int> (m.size())));
        EXPECT_EQ (fader.getValue(), 10);
    }
}
} // namespace
