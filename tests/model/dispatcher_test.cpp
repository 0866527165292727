// The change dispatcher: the console's reactions imitated offline (links, send links, mute
// groups, head-amp links, loudspeaker groups, the routing switch), the reactions that run always
// (solo indicator, key solo, gain models behind the AES50 ports, the recorder-card mirror), the
// solo keys, and the head-amp lookup. Records are played through the dispatcher here by hand, in
// posting order, the way the queue thread plays them.

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/queue/dispatcher.h"
#include "tests/model/record_capture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace
{
std::atomic<bool> linkConnected { false };
std::vector<std::string> sentPaths;

bool testConnected() { return linkConnected.load(); }
bool testSend (Cnode& leaf)
{
    sentPaths.emplace_back (leaf.getPath());
    return true;
}

struct Dispatch : testing::Test
{
    RecordCapture capture;
    std::unique_ptr<Croot> root = buildConsoleTree();
    std::unique_ptr<Clocal> local = buildLocalTree();

    Dispatch()
    {
        linkConnected = false;
        sentPaths.clear();
        setConsoleLink (&testConnected, &testSend);
        capture.take();
    }
    ~Dispatch() override { setConsoleLink (nullptr, nullptr); }

    Cparam& leaf (const char* path)
    {
        Cparam* p = findParam (*root, path);
        if (p == nullptr)
            p = findParam (*local, path);
        EXPECT_NE (p, nullptr) << path;
        return *p;
    }
    int value (const char* path) { return leaf (path).getValue(); }
    float real (const char* path) { return leaf (path).getFloat(); }

    // Dispatches every waiting record, and the records that those post, until none is left.
    std::vector<Cmessage> settle()
    {
        std::vector<Cmessage> handled;
        for (int round = 0; round < 1000; ++round)
        {
            const std::vector<Cmessage> batch = capture.take();
            if (batch.empty())
                return handled;
            for (Cmessage r : batch)
            {
                handled.push_back (r);
                if (r.kind == 'I')
                    r.kind = 'N';
                dispatchChange (r);
            }
        }
        ADD_FAILURE() << "the records never settle";
        return handled;
    }

    void set (const char* path, int step)
    {
        leaf (path).setValue (step);
        settle();
    }
    void setReal (const char* path, double x)
    {
        leaf (path).setFloat (x);
        settle();
    }
    void setText (const char* path, const char* text)
    {
        leaf (path).setTextExactly (text, static_cast<int> (std::string (text).size()));
        settle();
    }
    // A change that reaches the tree without its reactions.
    void setQuietly (const char* path, int step)
    {
        leaf (path).setValue (step);
        capture.take();
    }

    static bool touches (const std::vector<Cmessage>& records, const Cparam& p)
    {
        for (const Cmessage& r : records)
            if (r.pointer == &p)
                return true;
        return false;
    }

    int soloSwitch (int strip) { return root->stat->soloSwitches[static_cast<size_t> (strip)]->getValue(); }
    int soloedCount()
    {
        int n = 0;
        for (int s = 0; s < 80; ++s)
            n += soloSwitch (s);
        return n;
    }
};

//==============================================================================
TEST_F (Dispatch, SwitchingAStereoLinkOnCopiesTheStripAndSpreadsItsPans)
{
    set ("config/linkcfg/hadly", 1);
    set ("config/linkcfg/dyn", 1);
    set ("ch/01/config/source", 1);
    set ("ch/02/config/source", 2);
    setReal ("headamp/000/gain", 20.0);
    set ("headamp/000/phantom", 1);
    setReal ("ch/01/preamp/trim", 6.0);
    setReal ("ch/01/eq/1/g", 5.0);
    setReal ("ch/01/gate/thr", -20.0);
    setReal ("ch/01/mix/fader", -10.0);
    setReal ("ch/01/mix/01/level", -5.0);
    set ("ch/01/config/color", 3);
    set ("-stat/solosw/01", 1);
    ASSERT_EQ (value ("ch/02/preamp/trim"), 0);
    const int eqBefore = value ("ch/02/eq/1/g");
    const int faderBefore = value ("ch/02/mix/fader");

    set ("config/chlink/1-2", 1);

    EXPECT_FLOAT_EQ (real ("ch/02/preamp/trim"), 6.0f);     // "hadly"
    EXPECT_FLOAT_EQ (real ("ch/02/gate/thr"), -20.0f);      // "dyn"
    EXPECT_EQ (value ("ch/02/eq/1/g"), eqBefore);           // "eq" is off
    EXPECT_EQ (value ("ch/02/mix/fader"), faderBefore);     // "fdrmute" is off
    EXPECT_FLOAT_EQ (real ("ch/02/mix/01/level"), -5.0f);   // sends always
    EXPECT_EQ (value ("ch/02/config/color"), 3);
    EXPECT_FLOAT_EQ (real ("headamp/001/gain"), 20.0f);     // the head-amp behind the partner
    EXPECT_EQ (value ("headamp/001/phantom"), 1);
    EXPECT_EQ (soloSwitch (1), 1);

    EXPECT_FLOAT_EQ (real ("ch/01/mix/pan"), -100.0f);
    EXPECT_FLOAT_EQ (real ("ch/02/mix/pan"), 100.0f);
    for (const char* send : { "01", "03", "05", "07", "09", "11", "13", "15" })
    {
        const std::string path = std::string ("mix/") + send + "/pan";
        EXPECT_FLOAT_EQ (real (("ch/01/" + path).c_str()), -100.0f) << path;
        EXPECT_FLOAT_EQ (real (("ch/02/" + path).c_str()), 100.0f) << path;
    }

    // Pans stay apart afterwards; other edits follow the link.
    setReal ("ch/01/mix/pan", 0.0);
    setReal ("ch/01/mix/03/pan", 20.0);
    setReal ("ch/01/mix/03/level", -30.0);
    EXPECT_FLOAT_EQ (real ("ch/02/mix/pan"), 100.0f);
    EXPECT_FLOAT_EQ (real ("ch/02/mix/03/pan"), 100.0f);
    EXPECT_FLOAT_EQ (real ("ch/02/mix/03/level"), -30.0f);
}

TEST_F (Dispatch, LinkedEditsFollowTheLinkConfiguration)
{
    set ("config/chlink/1-2", 1);
    struct Case
    {
        const char* leafPath; // below the strip
        const char* flag;     // the link option that carries it; "" always, null never
    };
    const Case cases[] = {
        { "preamp/hpf", "hadly" },  { "delay/time", "hadly" },   { "eq/2/f", "eq" },          { "eq/on", "eq" },
        { "gate/thr", "dyn" },      { "dyn/filter/f", "dyn" },   { "insert/on", "dyn" },      { "mix/fader", "fdrmute" },
        { "mix/on", "fdrmute" },    { "grp/mute", "fdrmute" },   { "mix/05/level", "" },      { "config/color", "" },
        { "mix/pan", nullptr },     { "automix/weight", nullptr },
    };
    for (const Case& c : cases)
    {
        for (const bool flagOn : { false, true })
        {
            for (const char* option : { "hadly", "eq", "dyn", "fdrmute" })
                set ((std::string ("config/linkcfg/") + option).c_str(), c.flag != nullptr && *c.flag != 0 && flagOn && std::string (option) == c.flag);

            Cparam& edited = leaf ((std::string ("ch/01/") + c.leafPath).c_str());
            Cparam& partner = leaf ((std::string ("ch/02/") + c.leafPath).c_str());
            const int before = partner.getValue();
            set (edited.getPath() + 1, edited.getValue() < edited.getMaxStep() ? edited.getValue() + 1 : edited.getMinStep());

            const bool copies = c.flag != nullptr && (*c.flag == 0 || flagOn);
            EXPECT_EQ (partner.getValue(), copies ? edited.getValue() : before) << c.leafPath << (flagOn ? " with its option" : " without");
        }
    }
}

TEST_F (Dispatch, SendsToALinkedBusOrMatrixFeedBothAlike)
{
    // Linking buses 1-2 copies send 1 into send 2 on every strip that feeds buses.
    for (int s : { 0, 31, 32, 47 })
    {
        root->strips[static_cast<size_t> (s)]->mix->sends[0]->on->setValue (1);
        root->strips[static_cast<size_t> (s)]->mix->sends[0]->level->setValue (100 + s);
    }
    settle();
    set ("config/buslink/1-2", 1);
    for (int s : { 0, 31, 32, 47 })
    {
        const Cchsend& second = *root->strips[static_cast<size_t> (s)]->mix->sends[1];
        EXPECT_EQ (second.on->getValue(), 1) << s;
        EXPECT_EQ (second.level->getValue(), 100 + s) << s;
    }

    // Later edits of either send follow; the pair's pan is one leaf anyway.
    set ("ch/05/mix/02/level", 77);
    EXPECT_EQ (value ("ch/05/mix/01/level"), 77);
    set ("ch/05/mix/01/on", 0);
    EXPECT_EQ (value ("ch/05/mix/02/on"), 0);
    set ("ch/05/mix/03/level", 50); // bus 3 is not linked
    EXPECT_NE (value ("ch/05/mix/04/level"), 50);

    // A bus's sends to a linked matrix pair.
    set ("config/mtxlink/1-2", 1);
    set ("bus/03/mix/01/level", 120);
    EXPECT_EQ (value ("bus/03/mix/02/level"), 120);
}

TEST_F (Dispatch, SwitchingALinkOptionOnCopiesThatSectionOfEveryLinkedPair)
{
    set ("config/chlink/1-2", 1);
    set ("config/buslink/3-4", 1);
    setReal ("ch/01/eq/3/g", 7.5);
    setReal ("bus/03/eq/6/f", 5000.0);
    setReal ("ch/03/eq/3/g", 4.0); // ch 3-4 are not linked
    EXPECT_NE (real ("ch/02/eq/3/g"), 7.5f);

    set ("config/linkcfg/eq", 1);
    EXPECT_FLOAT_EQ (real ("ch/02/eq/3/g"), 7.5f);
    EXPECT_EQ (value ("bus/04/eq/6/f"), value ("bus/03/eq/6/f"));
    EXPECT_NE (real ("ch/04/eq/3/g"), 4.0f);

    // Switching "hadly" on gives the partner's head-amp all of the first one's values.
    set ("ch/01/config/source", 3);
    set ("ch/02/config/source", 4);
    setReal ("headamp/002/gain", 30.0);
    set ("headamp/002/phantom", 1);
    set ("config/linkcfg/hadly", 1);
    EXPECT_FLOAT_EQ (real ("headamp/003/gain"), 30.0f);
    EXPECT_EQ (value ("headamp/003/phantom"), 1);
}

//==============================================================================
TEST_F (Dispatch, MuteGroupsMuteTheirMembersAndReleaseOnlyThoseTheyMuted)
{
    // Strips 0-2 and 5 in group 1; strip 2 also in group 2; strip 3 only in group 2; strip 5
    // muted by the user before any group switches on.
    const int membership[][2] = { { 0, 1 }, { 1, 1 }, { 2, 3 }, { 3, 2 }, { 5, 1 } };
    for (int s = 0; s < 8; ++s)
        root->strips[static_cast<size_t> (s)]->mix->on->setValue (1);
    for (const auto& m : membership)
        root->strips[static_cast<size_t> (m[0])]->grp->mute->setValue (m[1]);
    root->strips[5]->mix->on->setValue (0);
    settle();
    auto on = [this] (int s) { return root->strips[static_cast<size_t> (s)]->mix->on->getValue(); };

    set ("config/mute/2", 1);
    EXPECT_EQ (on (2), 0);
    EXPECT_EQ (on (3), 0);
    set ("config/mute/1", 1);
    for (int s : { 0, 1, 2, 3, 5 })
        EXPECT_EQ (on (s), 0) << s;
    EXPECT_EQ (on (4), 1);

    set ("config/mute/1", 0);
    EXPECT_EQ (on (0), 1);
    EXPECT_EQ (on (1), 1);
    EXPECT_EQ (on (2), 0); // group 2 still holds it
    EXPECT_EQ (on (5), 0); // the user's own mute stays

    set ("config/mute/2", 0);
    EXPECT_EQ (on (2), 1); // muted only by the groups
    EXPECT_EQ (on (3), 1);
    EXPECT_EQ (on (5), 0);

    // A user mute taken over again is remembered afresh: unmuted in between, released this time.
    set ("ch/06/mix/on", 1);
    set ("config/mute/1", 1);
    set ("config/mute/1", 0);
    EXPECT_EQ (on (5), 1);
}

TEST_F (Dispatch, WithHardmuteAGroupSwitchChangesNoMixOn)
{
    set ("-prefs/hardmute", 1);
    for (int s = 0; s < 4; ++s)
    {
        root->strips[static_cast<size_t> (s)]->mix->on->setValue (1);
        root->strips[static_cast<size_t> (s)]->grp->mute->setValue (1);
    }
    settle();

    std::vector<Cmessage> records;
    leaf ("config/mute/1").setValue (1);
    records = settle();
    leaf ("config/mute/1").setValue (0);
    for (const Cmessage& r : settle())
        records.push_back (r);
    for (int s = 0; s < 64; ++s)
        EXPECT_FALSE (touches (records, *root->strips[static_cast<size_t> (s)]->mix->on)) << s;
    EXPECT_EQ (root->strips[0]->mix->on->getValue(), 1);
}

//==============================================================================
TEST_F (Dispatch, HeadampLookupThroughTheRouting)
{
    struct Case
    {
        int source;
        bool lockCheck;
        int headamp; // -1 for none
    };
    // IN/1-8 on "A1-8", IN/9-16 on "CARD9-16", IN/AUX on "AN1-2".
    set ("config/routing/IN/1-8", 4);
    set ("config/routing/IN/9-16", 17);
    set ("config/routing/IN/25-32", 3);
    set ("config/routing/IN/AUX", 1);
    const Case cases[] = { { 0, false, 32 }, { 7, false, 39 }, { 9, false, 137 }, { 32, false, 0 }, { 33, false, 1 },
                           { 34, false, -1 }, { 37, false, -1 }, { 38, false, -1 }, { -1, false, -1 }, { 31, false, 31 } };
    for (const Case& c : cases)
    {
        const Cheadamp* h = findHeadampForSource (c.source, c.lockCheck);
        EXPECT_EQ (h != nullptr ? h->getHeadamp() : -1, c.headamp) << c.source;
    }

    // The strips reach the same lookup.
    EXPECT_EQ (lookupHeadampForSource (0, false), root->headamps[32]);

    // The PLAY block takes over with the routing switch.
    set ("config/routing/PLAY/1-8", 10);
    set ("config/routing/routswitch", 1);
    EXPECT_EQ (findHeadampForSource (2, false)->getHeadamp(), 82);
}

TEST_F (Dispatch, HeadampLockCheck)
{
    set ("config/routing/IN/1-8", 4);      // source 0 -> head-amp 32
    set ("config/routing/AES50A/1-8", 4);  // A1-8 is sent back out on port A
    Cheadamp* h32 = root->headamps[32];
    EXPECT_EQ (findHeadampForSource (0, true), nullptr) << "no gain model";
    h32->gainModel = 3;
    EXPECT_EQ (findHeadampForSource (0, true), h32);

    struct Case
    {
        int haflags;
        const char* portA;
        const char* portB;
        bool locked;
    };
    const Case cases[] = {
        { 2, "", "", true },        // remote preamp control on
        { 4, "B", "", true },       // port A device shares control of what it receives
        { 4, "A", "", false },      // this one does not
        { 4, "a", "", true },
        { 0, "B", "", false },      // port A not under remote control
        { 8, "B", "", false },      // only port B is
        { 8, "", "B", false },      // port B does not receive block A1-8
        { 4, "[", "", false },
        { 4, "", "", false },
    };
    for (const Case& c : cases)
    {
        set ("-prefs/haflags", c.haflags);
        setText ("-stat/aes50/A", c.portA);
        setText ("-stat/aes50/B", c.portB);
        h32->gainModel = 3; // the texts above re-derive it
        EXPECT_EQ (findHeadampForSource (0, true) == nullptr, c.locked) << c.haflags << " '" << c.portA << "' '" << c.portB << "'";
        EXPECT_EQ (findHeadampForSource (0, false), h32);
    }
    set ("config/routing/AES50A/1-8", 5); // now A9-16 goes out instead
    set ("-prefs/haflags", 4);
    setText ("-stat/aes50/A", "B");
    h32->gainModel = 3;
    EXPECT_EQ (findHeadampForSource (0, true), h32);
}

TEST_F (Dispatch, Aes50DevicesSetTheGainModels)
{
    struct Case
    {
        int port;
        const char* text;
        int blocks[6]; // gain model of each 8-input block
    };
    const Case cases[] = {
        { 0, "ABCD412300", { 4, 1, 2, 3, 0, 0 } }, // ten characters spell the blocks out
        { 0, "E", { 3, 3, 3, 3, 3, 3 } },
        { 1, "AE", { 2, 2, 3, 3, 3, 3 } },
        { 0, "AAAAE", { 2, 2, 2, 2, 2, 2 } },       // at most six digits
        { 0, "GA", { 4, 4, 4, 4, 0, 0 } },          // only 'A' passes on to the next device
        { 0, "RAE", { 2, 0, 0, 0, 0, 0 } },
        { 0, "AXE", { 2, 2, 0, 0, 0, 0 } },         // a kind-0 device brings nothing controllable
        { 1, "", { 0, 0, 0, 0, 0, 0 } },
        { 0, "?E", { 0, 0, 0, 0, 0, 0 } },
    };
    for (const Case& c : cases)
    {
        for (int i = 0; i < 96; ++i)
            root->headamps[static_cast<size_t> (32 + i)]->gainModel = 9;
        setText (c.port == 0 ? "-stat/aes50/A" : "-stat/aes50/B", "-");
        setText (c.port == 0 ? "-stat/aes50/A" : "-stat/aes50/B", c.text);
        for (int i = 0; i < 48; ++i)
            EXPECT_EQ (root->headamps[static_cast<size_t> (32 + 48 * c.port + i)]->gainModel.load(), c.blocks[i / 8]) << c.text << " input " << i;
        EXPECT_EQ (root->headamps[static_cast<size_t> (c.port == 0 ? 80 : 32)]->gainModel.load(), 9) << "the other port";
    }
    // The gain steps follow the new model at once.
    setText ("-stat/aes50/A", "G");
    setReal ("headamp/040/gain", 9.0);
    EXPECT_FLOAT_EQ (root->headamps[40]->gainStepSize.load(), 3.0f);
}

TEST_F (Dispatch, HeadampLinksFollowTheRouting)
{
    set ("config/linkcfg/hadly", 1);
    set ("ch/01/config/source", 1);
    set ("ch/02/config/source", 2);
    set ("config/routing/IN/1-8", 4);    // head-amps 32 and 33
    setText ("-stat/aes50/A", "E");      // controllable, kind 3
    set ("config/chlink/1-2", 1);

    setReal ("headamp/032/gain", 24.0);
    set ("headamp/032/phantom", 1);
    EXPECT_FLOAT_EQ (real ("headamp/033/gain"), 24.0f);
    EXPECT_EQ (value ("headamp/033/phantom"), 1);
    setReal ("headamp/033/gain", 30.0); // either side leads
    EXPECT_FLOAT_EQ (real ("headamp/032/gain"), 30.0f);

    // Routed to the local inputs, the pair follows head-amps 0 and 1 instead.
    set ("config/routing/IN/1-8", 0);
    setReal ("headamp/001/gain", 0.0); // the local head-amps' gain model is set by their hook
    setReal ("headamp/000/gain", 12.0);
    EXPECT_FLOAT_EQ (real ("headamp/001/gain"), 12.0f);
    setReal ("headamp/032/gain", 40.0);
    EXPECT_FLOAT_EQ (real ("headamp/033/gain"), 30.0f);

    // Without "hadly" head-amps stay apart.
    set ("config/linkcfg/hadly", 0);
    setReal ("headamp/000/gain", 18.0);
    EXPECT_FLOAT_EQ (real ("headamp/001/gain"), 12.0f);
}

TEST_F (Dispatch, HeadampsThatCannotBeControlledAreNotLinked)
{
    set ("config/linkcfg/hadly", 1);
    set ("ch/01/config/source", 1);
    set ("ch/02/config/source", 2);
    set ("config/routing/IN/1-8", 4);
    set ("config/chlink/1-2", 1);
    setText ("-stat/aes50/A", "X"); // four blocks without a gain model
    setReal ("headamp/032/gain", 24.0);
    EXPECT_NE (real ("headamp/033/gain"), 24.0f);
}

//==============================================================================
TEST_F (Dispatch, LoudspeakerGroups)
{
    auto sp = [] (int k, const char* leafName) { return "outputs/w71/" + std::string (k < 9 ? "0" : "") + std::to_string (k + 1) + "/Vq/" + leafName; };
    auto setSp = [&] (int k, const char* leafName, int v) { set (sp (k, leafName).c_str(), v); };
    auto getSp = [&] (int k, const char* leafName) { return value (sp (k, leafName).c_str()); };

    // Speakers 0 and 1 of type 1 and speaker 2 of type 2 in group A.
    setSp (0, "speaker", 1);
    setSp (1, "speaker", 1);
    setSp (2, "speaker", 2);
    for (int k : { 0, 1, 2 })
        setSp (k, "group", 1);

    setSp (0, "eq", 3);
    EXPECT_EQ (getSp (1, "eq"), 3);
    EXPECT_EQ (getSp (2, "eq"), 3);
    setSp (0, "model", 4);
    EXPECT_EQ (getSp (1, "model"), 4);
    EXPECT_EQ (getSp (2, "model"), 0); // another speaker type

    // Joining a group takes its settings.
    setSp (3, "speaker", 1);
    setSp (3, "group", 1);
    EXPECT_EQ (getSp (3, "eq"), 3);
    EXPECT_EQ (getSp (3, "model"), 4);

    // A speaker change takes the models of that speaker type, and drops a model it does not have.
    setSp (2, "model", 7); // type 2 has five models; 7 is left from the leaf's range
    setSp (2, "speaker", 3);
    EXPECT_EQ (getSp (2, "model"), 7); // type 3 has eight
    setSp (2, "speaker", 5);
    EXPECT_EQ (getSp (2, "model"), 0); // type 5 has four

    // Outside a group a new speaker starts at model 0; a speaker of type 0 takes no part.
    setSp (5, "speaker", 3);
    setSp (5, "model", 6);
    setSp (5, "speaker", 4);
    EXPECT_EQ (getSp (5, "model"), 0);
    setSp (6, "group", 1);
    setSp (6, "eq", 1);
    EXPECT_EQ (getSp (0, "eq"), 3);
}

//==============================================================================
TEST_F (Dispatch, ExclusiveSolo)
{
    set ("config/solo/exclusive", 1);
    set ("config/solo/followsolo", 1);
    set ("config/chlink/5-6", 1);
    toggleSolo (2);
    settle();
    EXPECT_EQ (soloedCount(), 1);
    EXPECT_EQ (value ("-stat/selidx"), 2);
    toggleSolo (5); // strip 5 and its partner 4
    settle();
    EXPECT_EQ (soloSwitch (4), 1);
    EXPECT_EQ (soloSwitch (5), 1);
    EXPECT_EQ (soloedCount(), 2);
    toggleSolo (74);
    settle();
    EXPECT_EQ (soloSwitch (74), 1);
    EXPECT_EQ (soloedCount(), 1);
    EXPECT_EQ (value ("-stat/selidx"), 5) << "a DCA is never selected";
    toggleSolo (74); // the only soloed strip: everything off
    settle();
    EXPECT_EQ (soloedCount(), 0);
    EXPECT_EQ (value ("-stat/solo"), 0);
}

TEST_F (Dispatch, SoloKeysAndTheSelection)
{
    set ("config/solo/followsolo", 1);
    set ("-stat/selidx", 9);
    toggleSolo (5);
    settle();
    EXPECT_EQ (value ("-stat/selidx"), 5);
    set ("-stat/selidx", 9);
    toggleSolo (5); // un-soloing keeps the selection
    settle();
    EXPECT_EQ (value ("-stat/selidx"), 9);
    toggleSoloFromSurface (5); // the surface selects either way
    toggleSoloFromSurface (7);
    toggleSoloFromSurface (7);
    settle();
    EXPECT_EQ (value ("-stat/selidx"), 7);
    EXPECT_EQ (soloSwitch (5), 1);
    EXPECT_EQ (soloSwitch (7), 0);

    // A linked partner solos along.
    set ("config/chlink/11-12", 1);
    toggleSolo (11);
    settle();
    EXPECT_EQ (soloSwitch (10), 1);

    toggleSoloFromSurface (80);
    toggleSolo (-1);
    settle();
    EXPECT_EQ (soloedCount(), 3);
}

TEST_F (Dispatch, DcaSoloClearsOtherDcasAndSendsTheSwitchesOnce)
{
    linkConnected = true;
    toggleSolo (2);
    toggleSolo (72);
    settle();
    sentPaths.clear();

    toggleSolo (74);
    ASSERT_EQ (sentPaths.size(), 80u);
    EXPECT_EQ (sentPaths.front(), "/-stat/solosw/01");
    EXPECT_EQ (sentPaths.back(), "/-stat/solosw/80");
    EXPECT_EQ (soloSwitch (72), 0);
    EXPECT_EQ (soloSwitch (74), 1);
    EXPECT_EQ (soloSwitch (2), 1) << "channel solos stay";
    EXPECT_EQ (value ("sendsolo"), 1);

    sentPaths.clear();
    toggleSoloFromSurface (75);
    EXPECT_EQ (sentPaths.size(), 80u);
    EXPECT_EQ (soloSwitch (74), 0);

    // Offline the switches are only marked as the editor's.
    linkConnected = false;
    sentPaths.clear();
    set ("sendsolo", 0);
    toggleSolo (3);
    EXPECT_TRUE (sentPaths.empty());
    EXPECT_EQ (value ("sendsolo"), 1);
}

//==============================================================================
TEST_F (Dispatch, SoloIndicatorFollowsEverySoloSwitch)
{
    struct Case
    {
        int strip;
        std::vector<int> sources; // the solo-source list's first entries
    };
    set ("ch/04/grp/dca", 0b100); // strip 3 in DCA 3
    set ("config/solo/busmode", 1); // AFL
    const Case cases[] = {
        { 0, { 0 } },   { 47, { 47 } },  { 72, { -1 } }, // a DCA without members
        { 74, { 3 } },  { 50, { 50 + 256 } }, { 65, { 65 + 256 } }, { 71, { 71 + 256 } }, { 70, { 70 + 256, 70 + 256 } },
    };
    for (const Case& c : cases)
    {
        set ((std::string ("-stat/solosw/") + (c.strip < 9 ? "0" : "") + std::to_string (c.strip + 1)).c_str(), 1);
        EXPECT_EQ (value ("-stat/solo"), 1) << c.strip;
        const auto list = soloSourceList();
        for (size_t k = 0; k < c.sources.size(); ++k)
            EXPECT_EQ (list[k], c.sources[k]) << c.strip;
        EXPECT_EQ (list[c.sources.size()], -1) << c.strip;
        set ((std::string ("-stat/solosw/") + (c.strip < 9 ? "0" : "") + std::to_string (c.strip + 1)).c_str(), 0);
        EXPECT_EQ (value ("-stat/solo"), 0) << c.strip;
    }

    // Channels come first; in AFL mode they are marked.
    set ("config/solo/chmode", 1);
    set ("-stat/solosw/50", 1);
    set ("-stat/solosw/03", 1);
    EXPECT_EQ (soloSourceList()[0], 2 + 256);
    EXPECT_EQ (soloSourceList()[1], -1);
}

TEST_F (Dispatch, SoloIndicatorIsDerivedAgainOnItsTriggers)
{
    // A switch that changed without its reaction leaves the indicator behind until a trigger.
    struct Case
    {
        const char* trigger;
        bool derives;
    };
    set ("-stat/solosw/04", 1); // solo on, strip 3 listed
    const Case cases[] = {
        { "config/solo/dimpfl", true }, { "config/solo/level", true },   // solo configuration
        { "ch/04/mix/fader", true },    { "ch/05/mix/fader", false },    // only listed strips
        { "ch/04/grp/dca", true },      { "dca/2/fader", true },         { "-stat/keysolo", true },
        { "ch/04/eq/1/g", false },      { "-stat/talk/A", false },
    };
    for (const Case& c : cases)
    {
        set ("-stat/solosw/04", 1);
        ASSERT_EQ (value ("-stat/solo"), 1);
        setQuietly ("-stat/solosw/04", 0);
        Cparam& t = leaf (c.trigger);
        t.setValue (t.getValue() == 0 ? 1 : 0);
        settle();
        EXPECT_EQ (value ("-stat/solo"), c.derives ? 0 : 1) << c.trigger;
    }
}

TEST_F (Dispatch, KeySoloEndsWhenTheScreenLeavesGateOrDynamics)
{
    struct Case
    {
        int screen;
        int chanPage;
        int keysolo;
    };
    // CHAN pages: 2 "GATE", 3 "DYN", 4 "EQ"; screen 1 "METER".
    const Case cases[] = { { 0, 2, 1 }, { 0, 3, 1 }, { 0, 4, 0 }, { 1, 2, 0 }, { 0, 0, 0 } };
    for (const Case& c : cases)
    {
        set ("-stat/screen/screen", 0);
        set ("-stat/screen/CHAN/page", 2);
        set ("-stat/keysolo", 1);
        set ("-stat/screen/CHAN/page", c.chanPage);
        set ("-stat/screen/screen", c.screen);
        EXPECT_EQ (value ("-stat/keysolo"), c.keysolo) << c.screen << "/" << c.chanPage;
    }
    // Any page of another screen counts too.
    set ("-stat/screen/CHAN/page", 2);
    set ("-stat/keysolo", 1);
    set ("-stat/screen/METER/page", 3);
    EXPECT_EQ (value ("-stat/keysolo"), 1);
    set ("-stat/screen/screen", 6);
    set ("-stat/screen/MON/page", 1);
    EXPECT_EQ (value ("-stat/keysolo"), 0);
}

TEST_F (Dispatch, SoloFollowsTheSelection)
{
    set ("-stat/solosw/02", 1);
    set ("-stat/selidx", 6);
    EXPECT_EQ (soloSwitch (1), 1) << "without followsel";
    set ("config/solo/followsel", 1);
    set ("-stat/selidx", 7);
    EXPECT_EQ (soloSwitch (7), 1);
    EXPECT_EQ (soloedCount(), 1);
    leaf ("-stat/selidx").notify(); // selected again
    settle();
    EXPECT_EQ (soloSwitch (7), 1) << "forced: the selected strip stays soloed";
}

//==============================================================================
TEST_F (Dispatch, RecorderCardPositionsAreMirroredLocally)
{
    set ("-urec/markerpos", 7);
    EXPECT_EQ (value ("urec/marker"), 7);
    leaf ("-urec/sessionpos").setValue (5);
    const std::vector<Cmessage> records = settle();
    EXPECT_EQ (value ("urec/session"), 5);
    // The marker is posted again for the new session, though its value did not change.
    EXPECT_TRUE (touches (records, leaf ("urec/marker")));
}

TEST_F (Dispatch, RoutingSwitchPostsTheBlocksInUseAgain)
{
    leaf ("config/routing/routswitch").setValue (1);
    std::vector<Cmessage> records = settle();
    for (const char* block : { "1-8", "9-16", "17-24", "25-32", "AUX" })
    {
        EXPECT_TRUE (touches (records, leaf ((std::string ("config/routing/PLAY/") + block).c_str()))) << block;
        EXPECT_FALSE (touches (records, leaf ((std::string ("config/routing/IN/") + block).c_str()))) << block;
    }
    leaf ("config/routing/routswitch").setValue (0);
    records = settle();
    EXPECT_TRUE (touches (records, leaf ("config/routing/IN/AUX")));

    linkConnected = true;
    leaf ("config/routing/routswitch").setValue (1);
    records = settle();
    EXPECT_EQ (records.size(), 1u);
}

TEST_F (Dispatch, WhileConnectedTheConsolePerformsItsOwnReactions)
{
    set ("config/linkcfg/hadly", 1);
    set ("config/linkcfg/eq", 1);
    set ("config/linkcfg/fdrmute", 1);
    set ("ch/01/config/source", 1);
    set ("ch/02/config/source", 2);
    setReal ("headamp/000/gain", 10.0);
    setReal ("headamp/001/gain", 0.0);
    set ("ch/03/grp/mute", 1);
    set ("ch/03/mix/on", 1);
    set ("outputs/w71/01/Vq/speaker", 1);
    set ("outputs/w71/02/Vq/speaker", 1);
    set ("outputs/w71/01/Vq/group", 1);
    set ("outputs/w71/02/Vq/group", 1);
    setReal ("ch/01/eq/1/g", 5.0);
    setReal ("ch/01/mix/pan", 0.0);
    linkConnected = true;

    set ("config/chlink/1-2", 1);
    EXPECT_FLOAT_EQ (real ("ch/01/mix/pan"), 0.0f);
    EXPECT_NE (real ("ch/02/eq/1/g"), 5.0f);
    EXPECT_NE (real ("headamp/001/gain"), 10.0f);
    setReal ("ch/01/mix/fader", -3.0);
    EXPECT_NE (real ("ch/02/mix/fader"), -3.0f);
    setReal ("headamp/000/gain", 20.0);
    EXPECT_FLOAT_EQ (real ("headamp/001/gain"), 0.0f);
    set ("-stat/solosw/01", 1);
    EXPECT_EQ (soloSwitch (1), 0);
    set ("config/mute/1", 1);
    EXPECT_EQ (value ("ch/03/mix/on"), 1);
    set ("outputs/w71/01/Vq/eq", 2);
    EXPECT_EQ (value ("outputs/w71/02/Vq/eq"), 0);

    // What runs always.
    EXPECT_EQ (value ("-stat/solo"), 1);
    set ("-stat/keysolo", 1);
    set ("-stat/screen/screen", 2);
    EXPECT_EQ (value ("-stat/keysolo"), 0);
    setText ("-stat/aes50/B", "E");
    EXPECT_EQ (root->headamps[100]->gainModel.load(), 3);
    set ("-urec/markerpos", 3);
    EXPECT_EQ (value ("urec/marker"), 3);
    toggleSolo (40); // solo keys send the switches
    EXPECT_EQ (sentPaths.size(), 80u);
}

// Values that a load applied come as 'L' records: no imitated reaction changes a value (the load
// holds the values those reactions would set), while the reactions that change none still run.
TEST_F (Dispatch, ALoadEndsWithTheValuesItHolds)
{
    set ("config/linkcfg/hadly", 1);
    set ("config/linkcfg/fdrmute", 1);
    set ("ch/01/config/source", 1);
    set ("ch/02/config/source", 2);
    setReal ("headamp/001/gain", 0.0);
    set ("ch/03/grp/mute", 1);
    set ("ch/03/mix/on", 1);
    for (const char* speaker : { "outputs/w71/01/Vq", "outputs/w71/02/Vq" })
    {
        set ((std::string (speaker) + "/speaker").c_str(), 1);
        set ((std::string (speaker) + "/group").c_str(), 1);
    }
    setReal ("ch/01/eq/1/g", 5.0);
    setReal ("ch/01/mix/pan", 0.0);
    const float panB = real ("ch/02/mix/pan");

    {
        LoadChangeSink loaded;
        const ScopedThreadChangeSink marked (&loaded);
        leaf ("config/chlink/1-2").setValue (1);
        leaf ("config/linkcfg/eq").setValue (1);
        leaf ("ch/01/mix/fader").setFloat (-3.0);
        leaf ("headamp/000/gain").setFloat (20.0);
        leaf ("config/mute/1").setValue (1);
        leaf ("outputs/w71/01/Vq/eq").setValue (2);
        leaf ("outputs/w71/03/Vq/speaker").setValue (4);
        leaf ("outputs/w71/03/Vq/model").setValue (7);
        leaf ("-stat/solosw/05").setValue (1);
    }
    settle();
    EXPECT_FLOAT_EQ (real ("ch/01/mix/pan"), 0.0f);
    EXPECT_FLOAT_EQ (real ("ch/02/mix/pan"), panB);
    EXPECT_NE (real ("ch/02/eq/1/g"), 5.0f);
    EXPECT_NE (real ("ch/02/mix/fader"), -3.0f);
    EXPECT_FLOAT_EQ (real ("headamp/001/gain"), 0.0f);
    EXPECT_EQ (value ("ch/03/mix/on"), 1);
    EXPECT_EQ (value ("outputs/w71/02/Vq/eq"), 0);
    EXPECT_EQ (value ("outputs/w71/03/Vq/model"), 7);
    // What changes no value of a load runs as for an edit.
    EXPECT_EQ (value ("-stat/solo"), 1);

    // The same kind of change made singly still sets off its reaction.
    set ("outputs/w71/03/Vq/speaker", 2);
    EXPECT_EQ (value ("outputs/w71/03/Vq/model"), 0);
}

TEST_F (Dispatch, RecordsOfOtherKindsAndContainersAreHarmless)
{
    int dummy = 0;
    dispatchChange ({ 'T', 3, 0, nullptr });
    dispatchChange ({ 'M', 1, 5, &dummy });
    dispatchChange ({ 'N', NodeType::Preamp, 3, root->strips[3]->preamp }); // a container's re-post
    dispatchChange ({ 'N', NodeType::MuteGroups, 9, root->config->muteGroups[0] });
    dispatchChange ({ 'N', NodeType::LinkTable, 200, root->config->linkLeaves[0] });
    dispatchChange ({ 'N', NodeType::Headamp, 500, root->headamps[0]->gain });
    dispatchChange ({ 'N', NodeType::Loudspeaker, 40, root->outputs[22]->speaker->eq });
    EXPECT_TRUE (settle().empty());
}
} // namespace
