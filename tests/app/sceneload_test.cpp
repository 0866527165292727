// A scene loaded offline into the running editor ends with exactly the values it holds, whatever
// the state before it and whatever the pages and the editor's imitation of the console do with
// the records of the load.

#include "tests/app/app_fixture.h"
#include "tests/model/leaf_walk.h"
#include "tests/model/text_lines.h"

#include "mixer/channelsection.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/files/textformat.h"

#include <random>
#include <string>
#include <vector>

namespace apptest
{
namespace
{
// The lines of the tree that differ from the scene's, for the failure message.
std::string differences (const std::string& scene, const std::string& now)
{
    const std::vector<std::string> want = linesOf (scene), got = linesOf (now);
    std::string out;
    int shown = 0;
    for (size_t i = 0; i < want.size() && i < got.size() && shown < 20; ++i)
        if (want[i] != got[i])
        {
            out += "  scene: " + want[i] + "\n  now:   " + got[i] + "\n";
            ++shown;
        }
    if (want.size() != got.size())
        out += "  line counts differ\n";
    return out;
}

class SceneLoadTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        start();
        // Channel Config shows the first channel, its distance boxes included.
        consoleRoot->stat->selidx->setValue (0);
        content().getChannelSection().getTabBar().setCurrentTabIndex (ChannelRecordTargets::configTab, true);
        settle();
        ASSERT_EQ (content().getChannelSection().getConfigPage().getChannel(), 0);
        ASSERT_TRUE (content().getChannelSection().getConfigPage().getMetreBox().isVisible());
    }

    // Saves the text of a console tree as scene i of the local show, as the scene page does.
    void saveScene (int i, const std::string& tree)
    {
        std::string& text = fileStore().store();
        text.assign (kFileHeaderSize, ' ');
        text += tree;
        consoleRoot->localShow->showfile->scenes[static_cast<size_t> (i)]->hasdata->setValue (1);
        ASSERT_TRUE (fileStore().saveSceneFile (i));
    }

    // Loads scene i while the records of the changes made just before are still on their way,
    // and waits until everything it set off has run.
    void loadScene (int i)
    {
        ASSERT_TRUE (fileStore().loadSceneFile (i));
        settle();
    }
};

// The scenes are saved from random states of a tree of their own, whose changes go nowhere; each
// is loaded straight after every leaf of the editor's tree was changed. Then a loudspeaker that a
// scene holds in no group keeps the scene's model, though the scene changes its type (a single
// edit of the type resets the model).
TEST_F (SceneLoadTest, AnOfflineLoadEndsWithTheScenesValues)
{
    ASSERT_FALSE (linkIsConnected());
    std::mt19937 rng (73);
    constexpr int kScenes = 3;
    std::vector<std::string> scenes;
    {
        const ScopedThreadChangeSink unposted (nullptr);
        Croot random;
        random.buildPaths();
        for (int i = 1; i <= kScenes; ++i)
        {
            changeEveryLeaf (random, rng);
            scenes.push_back (toText (random, 0));
        }
    }
    for (int i = 1; i <= kScenes; ++i)
        saveScene (i, scenes[static_cast<size_t> (i - 1)]);

    for (int i = 1; i <= kScenes; ++i)
    {
        SCOPED_TRACE (i);
        changeEveryLeaf (*consoleRoot, rng);
        loadScene (i);
        const std::string now = toText (*consoleRoot, 0);
        EXPECT_TRUE (now == scenes[static_cast<size_t> (i - 1)]) << differences (scenes[static_cast<size_t> (i - 1)], now);
        // The page took the load's records: its distance boxes show the loaded delay.
        EXPECT_EQ (localTree()->delayMt->getValue(), consoleRoot->strips[0]->delay->time->getValue());
    }

    CVqspeaker& speaker = *consoleRoot->outputs[22]->speaker;
    ASSERT_TRUE (speaker.speaker->setText ("none"));
    settle();
    saveScene (5, "/outputs/w71/01/Vq OFF Vq15 Linear 2\n");
    loadScene (5);
    EXPECT_EQ (toText (speaker, 0), "/outputs/w71/01/Vq OFF Vq15 Linear 2\n");
}
} // namespace
} // namespace apptest
