// A preset applied offline in the running editor to one side of a linked pair counts as the
// user's edits of that side: the partner follows all of it, what the preset sets at once and what
// its background load brings alike.

#include "tests/app/app_fixture.h"
#include "tests/model/leaf_walk.h"
#include "tests/model/scripted_dialogs.h"

#include "effects/rack/fxinfobox.h"
#include "effects/window/fxslots.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/console/fxtable.h"
#include "model/files/channelpreset.h"
#include "model/files/filestore.h"
#include "model/files/textformat.h"
#include "show/library/librarytexts.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace apptest
{
namespace
{
// Whether a linked partner follows an edit of the leaf while every link option is on.
bool partnerFollows (const Cparam& leaf)
{
    if (leaf.isLocked())
        return false;
    switch (leaf.changeRecord (false).type)
    {
        case NodeType::StripConfig:
        case NodeType::Delay:
        case NodeType::Preamp:
        case NodeType::Gate:
        case NodeType::Dynamics:
        case NodeType::Insert:
        case NodeType::Equaliser:
        case NodeType::EqBand:
        case NodeType::Send:
        case NodeType::Mix:
            return true;
        default:
            return false;
    }
}

std::vector<Cparam*> leavesOf (Cnode& node)
{
    std::vector<Cparam*> leaves;
    forEachLeaf (node, [&leaves] (Cparam& p) { leaves.push_back (&p); });
    return leaves;
}

// The leaves that the partner follows in which the two strips of a pair differ, for the failure
// message (empty when they agree).
std::string linkedDifferences (Cnode& a, Cnode& b)
{
    const std::vector<Cparam*> left = leavesOf (a), right = leavesOf (b);
    if (left.size() != right.size())
        return "the strips differ in shape\n";
    std::string out;
    for (size_t i = 0; i < left.size(); ++i)
        if (partnerFollows (*left[i]) && left[i]->valueText() != right[i]->valueText())
            out += std::string ("  ") + left[i]->getPath() + " " + left[i]->valueText() + ", " + right[i]->getPath() + " "
                   + right[i]->valueText() + "\n";
    return out;
}

class PresetLoadTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        start();
        ASSERT_FALSE (linkIsConnected());
    }

    Cparam& leaf (const char* path)
    {
        Cparam* found = findParam (*consoleRoot, path);
        if (found == nullptr)
            throw std::runtime_error (path);
        return *found;
    }
    Cchannel& strip (int n) { return *consoleRoot->strips[static_cast<size_t> (n)]; }
    Cfxunit& unit (int slot) { return *consoleRoot->fxUnits[static_cast<size_t> (slot)]; }
};

// A channel onto the second channel of a pair, a channel onto a bus (four bands onto six: bands 2
// and 5 take their defaults at once) and a bus onto a channel (six bands onto four). Both sides
// were edited alike before; the source strip is not linked.
TEST_F (PresetLoadTest, APresetOnOneSideOfALinkedPairReachesThePartnerWhole)
{
    for (const char* option : { "config/linkcfg/hadly", "config/linkcfg/eq", "config/linkcfg/dyn", "config/linkcfg/fdrmute" })
        leaf (option).setValue (1);
    for (Cparam* scope : localTree()->lib->bchnscope)
        scope->setValue (1);
    settle();

    const struct
    {
        const char* name;
        int source;
        const char* link;
        int target, partner;
    } cases[] = {
        { "channel onto a channel", 0, "config/chlink/3-4", 3, 2 },
        { "channel onto a bus", 0, "config/buslink/1-2", 48, 49 },
        { "bus onto a channel", 52, "config/chlink/5-6", 4, 5 },
    };
    std::mt19937 rng (29);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        leaf (c.link).setValue (1);
        settle();
        changeEveryLeaf (strip (c.target), rng);
        settle();
        ASSERT_EQ (linkedDifferences (strip (c.target), strip (c.partner)), "");

        changeEveryLeaf (strip (c.source), rng);
        settle();
        buildChannelPresetText (c.source);
        applyChannelPreset (c.target);
        settle();
        // The preset reached the target; the partner followed all of it.
        EXPECT_EQ (findParam (strip (c.target), "eq/1/g")->valueText(), findParam (strip (c.source), "eq/1/g")->valueText());
        const std::string differences = linkedDifferences (strip (c.target), strip (c.partner));
        EXPECT_TRUE (differences.empty()) << differences;
    }
}

// An effects preset on a linked dual effect, from the library and from a file chosen by the info
// box's load button: the halves follow each other's edits, and the preset's alike, though it
// holds different halves.
TEST_F (PresetLoadTest, AnEffectsPresetLeavesLinkedHalvesEqual)
{
    ScriptedDialogs dialogs;
    Cparam& type = *unit (0).getTypeParam();
    ASSERT_TRUE (type.parseValue ("GEQ2", 4));
    settle();
    const int count = fxParamCount (unit (0).getEffectType());
    Cfxinfobox& box = *gFxInfoBoxesRight[0];
    auto click = [this] (juce::Button& button) {
        button.triggerClick();
        ASSERT_TRUE (runPosted());
        settle();
    };

    const struct
    {
        const char* name;
        std::function<void (const std::string&)> apply;
    } roads[] = {
        { "library", [] (const std::string& preset) { EXPECT_EQ (applyEffectsPreset (0, preset), EffectsApply::started); } },
        { "file",
          [&] (const std::string& preset) {
              const juce::File file = home.getChildFile ("geq.efx");
              ASSERT_TRUE (file.replaceWithText (preset));
              dialogs.answerPath (file.getFullPathName().toStdString());
              click (*box.getLoadButton());
          } },
    };
    std::mt19937 rng (31);
    for (const auto& road : roads)
    {
        SCOPED_TRACE (road.name);
        if (unit (0).halvesLinked.load() != 0)
            click (*box.getLinkButton());
        changeEveryLeaf (*unit (0).find ("par"), rng);
        settle();
        const std::string preset = buildEffectsPresetText (0);

        // Linking copies the shown side onto the other.
        changeEveryLeaf (*unit (0).find ("par"), rng);
        click (*box.getLinkButton());
        ASSERT_NE (unit (0).halvesLinked.load(), 0);
        const std::string before = toText (unit (0), 0);

        road.apply (preset);
        settle();
        EXPECT_NE (toText (unit (0), 0), before);
        std::string differences;
        for (int n = 0; n < count; ++n)
        {
            const Cparam& a = *unit (0).getParam (n);
            const Cparam& b = *unit (0).getParam (fxTwinParam (unit (0).getEffectType(), n, count));
            if (a.valueText() != b.valueText())
                differences += "  " + std::to_string (n) + ": " + a.valueText() + ", " + b.valueText() + "\n";
        }
        EXPECT_TRUE (differences.empty()) << differences;
    }
}
} // namespace
} // namespace apptest
