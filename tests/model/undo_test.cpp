// The undo snapshot and the show-stepping command.

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/startup.h"
#include "model/show/undo.h"
#include "tests/model/data_folder.h"
#include "tests/model/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace
{
// Works on the global trees behind consoleRoot and localTree(), so each test gets fresh ones from
// the constructor and must leave nothing behind for the next.
class UndoTest : public ::testing::Test
{
protected:
    // The members are initialised before this body runs, so the data folder, capture and dialogs
    // already exist when the trees are built.
    UndoTest() { createTrees(); }
    ~UndoTest() override
    {
        // Loads still queued are finished while the trees are alive. The link seam goes next,
        // because a test's callback may hold a reference to a local that has already ended.
        runBackgroundLoads (capture);
        setConsoleLinkSeam ({});
        resetUndoSnapshot();
        destroyTrees();
    }

    // The result is dereferenced unchecked, so the path has to name an existing leaf.
    static Cparam& leaf (const char* path) { return *findParam (*consoleRoot, path); }
    static Cscenenode& scenes() { return *localTree()->scenes; }
    static Cshowfile& show() { return *consoleRoot->localShow->showfile; }
    // Selects what the show commands act on: in these tests 0 steps cues, 1 scenes, and 3 the
    // console's own show.
    static void mode (int editorMode) { consoleRoot->guiPrefs->showControl[0]->setValue (editorMode); }

    TemporaryDataFolder data;
    RecordCapture capture;
    ScriptedDialogs dialogs;
};

TEST_F (UndoTest, UndoAfterASceneLoadRestoresThePreviousState)
{
    // Both values differ from those in the scene file below, so the load and the later undo each
    // leave a visible change. The 5 is the length of the text.
    leaf ("ch/01/mix/fader").parseValue ("-20.0", 5);
    leaf ("headamp/127/gain").parseValue ("+30.0", 5); // the last line of the snapshot
    data.write (CfileStore::sceneFileName (0), "#2.7# \"S\" \"\" %000000000 1\n/ch/01/mix ON 0.0\n/headamp/127 +10.0\n");
    ASSERT_TRUE (fileStore().loadSceneFile (0));
    runBackgroundLoads (capture);
    ASSERT_EQ (leaf ("ch/01/mix/fader").valueText(), "  0.0");
    ASSERT_EQ (leaf ("headamp/127/gain").valueText(), "+10.0");
    // Checks only the shape of a clock time, as the real time varies.
    EXPECT_TRUE (std::regex_match (undoTimeText(), std::regex ("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]")));

    // Cancel keeps everything.
    dialogs.answer (1);
    // The answer is a button index queued before the command asks: 1 is "Cancel", 0 is "Ok".
    runShowControlCommand (ShowUndo);
    auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Restore console state?");
    EXPECT_EQ (shown[0].message, "Before last cue load: " + undoTimeText());
    EXPECT_EQ (shown[0].buttons, (std::vector<std::string> { "Ok", "Cancel" }));
    EXPECT_TRUE (hasUndoSnapshot());

    dialogs.answer (0);
    runShowControlCommand (ShowUndo);
    // The restore also passes through the background loads, so the leaves are read only after
    // these have run.
    runBackgroundLoads (capture);
    EXPECT_EQ (leaf ("ch/01/mix/fader").valueText(), "-20.0");
    EXPECT_EQ (leaf ("headamp/127/gain").valueText(), "+30.0");
    EXPECT_EQ (localTree()->undopoint->getValue(), 0);
    // Empties the record of shown dialogs, so that the final check sees only what the last command
    // asks.
    dialogs.takeShown();

    // Nothing further to undo: no question.
    runShowControlCommand (ShowUndo);
    EXPECT_TRUE (dialogs.takeShown().empty());
}

TEST_F (UndoTest, ConsoleUndoPointSendsDoUndo)
{
    std::vector<std::string> sent;
    // The first callback answers true and the last records each leaf as path and text, which lets
    // the test see what would go out over the link.
    setConsoleLinkSeam ({ [] { return true; }, nullptr, [&sent] (Cparam& l) {
                             sent.push_back (std::string (l.getPath()) + " " + l.valueText());
                             return true;
                         } });
    // No scene was loaded here, so the nonzero undo point alone brings up the question, worded
    // without a time.
    localTree()->undopoint->setValue (2);
    dialogs.answer (0);
    runShowControlCommand (ShowUndo);
    auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].message, "Before last cue or scene load.");
    EXPECT_EQ (sent, (std::vector<std::string> { "/-action/doundo GO" }));
    EXPECT_EQ (localTree()->undopoint->getValue(), 0);
}

TEST_F (UndoTest, SceneAndSnippetStepsPassOverEmptyEntries)
{
    show().scenes[3]->hasdata->setValue (1);
    show().scenes[12]->hasdata->setValue (1);
    mode (1);
    Cparam& pos = *scenes().localSceneControl->pos;
    // With data only in 3 and 12, Next from 7 runs over 8 to 11 and lands on 12. Where no filled
    // entry lies in that direction, the position stays: 98 does not move on to the empty 99.
    const struct
    {
        int from, command, to;
    } steps[] = { { 7, ShowNext, 12 }, { 12, ShowPrevious, 3 }, { 3, ShowPrevious, 3 }, { 12, ShowNext, 12 },
                  { 0, ShowPrevious, 0 }, { 99, ShowNext, 99 }, { 98, ShowNext, 98 } };
    for (const auto& s : steps)
    {
        pos.setValue (s.from);
        runShowControlCommand (s.command);
        EXPECT_EQ (pos.getValue(), s.to) << s.from << " command " << s.command;
    }

    // The console's show in its snippet mode.
    mode (3);
    leaf ("-prefs/show_control").setValue (2);
    consoleRoot->consoleShow->showfile->snippets[0]->hasdata->setValue (1);
    // Entry 0 must be reachable too: Previous from 5 passes four empty snippets and stops at 0.
    Cparam& bit = *scenes().consoleBitControl->pos;
    bit.setValue (5);
    runShowControlCommand (ShowPrevious);
    EXPECT_EQ (bit.getValue(), 0);
}

TEST_F (UndoTest, CueStepsSkipAndStopAtEmptyCues)
{
    // A nonzero numb is what makes a cue count as present, so 0 to 5 are filled and 6 to 498 stay
    // empty.
    for (int i = 0; i <= 5; ++i)
        show().cues[static_cast<size_t> (i)]->numb->setValue (100 + i);
    show().cues[2]->skip->setValue (1);
    show().cues[499]->numb->setValue (999);
    mode (0);
    Cparam& pos = *scenes().localCueControl->pos;
    // Next from 1 passes the skipped 2 and gives 3. Unlike scenes, an empty cue ends the search:
    // from 5 the empty 6 holds the position, though 499 is filled.
    const struct
    {
        int from, command, to;
    } steps[] = { { 1, ShowNext, 3 }, { 3, ShowPrevious, 1 }, { 5, ShowNext, 5 }, { 0, ShowPrevious, 0 },
                  { 499, ShowNext, 499 }, { 498, ShowNext, 499 } };
    for (const auto& s : steps)
    {
        pos.setValue (s.from);
        runShowControlCommand (s.command);
        EXPECT_EQ (pos.getValue(), s.to) << s.from << " command " << s.command;
    }

    // A skipped cue 1 steps back to cue 0.
    show().cues[1]->skip->setValue (1);
    pos.setValue (2);
    runShowControlCommand (ShowPrevious);
    EXPECT_EQ (pos.getValue(), 0);
}

TEST_F (UndoTest, GoRequestsALoadOnlyAwayFromTheCurrentEntry)
{
    mode (0);
    Ccuecontrol& cues = *scenes().localCueControl;
    cues.pos->setValue (4);
    show().cues[4]->numb->setValue (400);
    // Position and current entry are both 4, so Go must leave the request at 0; with current at 3
    // it becomes 1.
    consoleRoot->localShow->current->setValue (4);
    runShowControlCommand (ShowGo);
    EXPECT_EQ (cues.go->getValue(), 0);
    consoleRoot->localShow->current->setValue (3);
    runShowControlCommand (ShowGo);
    EXPECT_EQ (cues.go->getValue(), 1);

    mode (1);
    scenes().localSceneControl->pos->setValue (2);
    runShowControlCommand (ShowGo);
    EXPECT_EQ (scenes().localSceneControl->load->getValue(), 1);
}
} // namespace
