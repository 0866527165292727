// Show operations: the guarded console-show wrappers, the local clears, cue recall and reset,
// and the snippet writer of one strip.

#include "tests/model/show_files_fixture.h"

#include <string>
#include <vector>

namespace
{
// Checks the show operations on both sides. For the console's show, recording commands and a
// switchable link stand in for the connection, so a test can compare the exact list of what was
// sent, or see that a refusal sent nothing. For the local show, the tests fill entries and files,
// run the operation and look at the nodes, the files and the store's text. Scene and snippet loads
// go through the change records, so their values reach the console tree only after runLoads. The
// base fixture takes the commands and the link out again when a test ends.
class ShowOpsTest : public ShowFilesTest
{
protected:
    // Installs show commands that record what they send.
    void recordCommands()
    {
        // The functions are matched by position: rename, copy, load, save, delete, add cue. Each
        // one answers true, which the wrappers take as a successful send.
        setConsoleShowCommands ({ [this] (const std::string& kind, int i, const std::string& name, const std::string& note)
                                  {
                                      sent.push_back ("rename " + kind + " " + std::to_string (i) + " " + name + "|" + note);
                                      return true;
                                  },
                                  [this] (const std::string& kind, int from, int to)
                                  {
                                      sent.push_back ("copy " + kind + " " + std::to_string (from) + " " + std::to_string (to));
                                      return true;
                                  },
                                  [this] (const std::string& kind, int i)
                                  {
                                      sent.push_back ("load " + kind + " " + std::to_string (i));
                                      return true;
                                  },
                                  [this] (const std::string& kind, int i, const std::string& name, const std::string& note)
                                  {
                                      sent.push_back ("save " + kind + " " + std::to_string (i) + " " + name + "|" + note);
                                      return true;
                                  },
                                  [this] (const std::string& kind, int i)
                                  {
                                      sent.push_back ("delete " + kind + " " + std::to_string (i));
                                      return true;
                                  },
                                  [this] (int number)
                                  {
                                      sent.push_back ("add cue " + std::to_string (number));
                                      return true;
                                  } });
    }
    // The first function answers whether the console is connected; the other two stay null, as the
    // wrappers tested with this link need neither. The flag is captured by value because the
    // parameter is gone once connect returns.
    void connect (bool on) { setConsoleLinkSeam ({ [on] { return on; }, nullptr, nullptr }); }

    // What was sent, in order, with name and note split by a bar; a test clears it itself between
    // its stages.
    std::vector<std::string> sent;
};

TEST_F (ShowOpsTest, ConsoleWrappersSendOnlyForExistingEntriesWhileConnected)
{
    recordCommands();
    // The entries that exist for the rest of the test: a scene or snippet exists through hasdata,
    // a cue through a number other than 0.
    console().scenes[3]->hasdata->setValue (1);
    console().snippets[4]->hasdata->setValue (1);
    console().cues[5]->numb->setValue (120);
    Cparam& undopoint = *localNodes().undopoint;

    // Not connected: nothing goes out, the answer is false and the undo point stays.
    connect (false);
    // A starting value that differs from the 2 a successful scene or cue load leaves, so a refused
    // load that touched the undo point would show.
    undopoint.setValue (1);
    EXPECT_FALSE (loadSceneOnConsole (3));
    EXPECT_FALSE (loadCueOnConsole (5));
    EXPECT_FALSE (renameSceneOnConsole ("x", "", 3));
    EXPECT_FALSE (saveOnConsole ("scene", 3, "x", ""));
    EXPECT_FALSE (deleteOnConsole ("cue", 5));
    EXPECT_FALSE (addCueOnConsole (100));
    EXPECT_EQ (undopoint.getValue(), 1);
    EXPECT_TRUE (sent.empty());

    connect (true);
    // Refused: out of range or holding nothing.
    EXPECT_FALSE (loadSceneOnConsole (2));
    // Scenes and snippets have indexes 0 to 99 and cues 0 to 499, so 100 here and 500 below are
    // the first values past the end.
    EXPECT_FALSE (loadSceneOnConsole (100));
    EXPECT_FALSE (loadSnippetOnConsole (3));
    EXPECT_FALSE (loadCueOnConsole (6));
    EXPECT_FALSE (renameCueOnConsole (500, "x"));
    // Number 120 is already taken, by cue 5 itself. The next line asks for a free number, but its
    // source, cue 6, is empty.
    EXPECT_FALSE (copyCueOnConsole (5, 120));
    EXPECT_FALSE (copyCueOnConsole (6, 130));
    EXPECT_FALSE (saveOnConsole ("scene", 100, "x", ""));
    EXPECT_FALSE (deleteOnConsole ("snippet", -1));
    EXPECT_FALSE (copyOnConsole ("scene", 100, 2));
    EXPECT_FALSE (addCueOnConsole (0));
    EXPECT_EQ (undopoint.getValue(), 1);
    EXPECT_TRUE (sent.empty());

    // The plain commands: the pages check the entries, the wrappers the range and the link.
    EXPECT_TRUE (saveOnConsole ("scene", 99, "New", "n"));
    // Cue 499 is empty and the command still goes out, unlike the load and rename wrappers, which
    // look at the entry first.
    EXPECT_TRUE (deleteOnConsole ("cue", 499));
    EXPECT_TRUE (copyOnConsole ("snippet", 1, 2));
    EXPECT_TRUE (addCueOnConsole (210));
    EXPECT_EQ (sent, (std::vector<std::string> { "save scene 99 New|n", "delete cue 499", "copy snippet 1 2", "add cue 210" }));
    sent.clear();

    // A snippet has no note, so the recorded text ends right after the bar; the same holds for the
    // cue below.
    EXPECT_TRUE (renameSnippetOnConsole ("Snip", 4));
    EXPECT_TRUE (renameSceneOnConsole ("Verse", "loud", 3));
    EXPECT_TRUE (renameCueOnConsole (5, "Go"));
    // Accepted because 130 is free: the earlier add of cue 210 was only recorded and changed no
    // node.
    EXPECT_TRUE (copyCueOnConsole (5, 130));
    EXPECT_TRUE (loadSnippetOnConsole (4));
    // Loading a snippet leaves the undo point alone, while loading a scene or a cue sets it to 2.
    EXPECT_EQ (undopoint.getValue(), 1);
    EXPECT_TRUE (loadSceneOnConsole (3));
    EXPECT_EQ (undopoint.getValue(), 2);
    // Back to 0, since the scene load has already left 2 and the cue load's own write could not be
    // told from it.
    undopoint.setValue (0);
    EXPECT_TRUE (loadCueOnConsole (5));
    EXPECT_EQ (undopoint.getValue(), 2);
    EXPECT_EQ (sent, (std::vector<std::string> { "rename snippet 4 Snip|", "rename scene 3 Verse|loud", "rename cue 5 Go|", "copy cue 5 130",
                                                 "load snippet 4", "load scene 3", "load cue 5" }));

    // A send that fails is not a success either.
    setConsoleShowCommands ({ nullptr, nullptr, [] (const std::string&, int) { return false; }, nullptr, nullptr, nullptr });
    // The load command, third in the list, now answers false. The undo point must stay 0, so a
    // load that did not go out cannot leave 2 behind.
    undopoint.setValue (0);
    EXPECT_FALSE (loadSceneOnConsole (3));
    EXPECT_EQ (undopoint.getValue(), 0);
}

TEST_F (ShowOpsTest, ResetClearsEveryEntryAndFileAndWritesTheStore)
{
    local().header->name->setText ("Old");
    local().header->inputs->setValue (3);
    local().scenes[7]->name->setText ("S");
    local().scenes[7]->hasdata->setValue (1);
    local().snippets[99]->hasdata->setValue (1);
    Ccueentry& cue = *local().cues[499];
    cue.numb->setValue (100);
    cue.scene->setValue (7);
    cue.midichan->setValue (5);
    // The content does not matter here: the test asks only whether the files are gone afterwards.
    data.write (CfileStore::sceneFileName (7), "x");
    data.write (CfileStore::snippetFileName (99), "x");

    clearLocalSnippet (150); // out of range: nothing
    // Index 150 must be ignored, not clamped to the last entry, which would empty snippet 99.
    EXPECT_EQ (local().snippets[99]->hasdata->getValue(), 1);

    ASSERT_TRUE (initialiseShowData());
    EXPECT_EQ (local().scenes[7]->name->getString(), "");
    EXPECT_EQ (local().scenes[7]->hasdata->getValue(), 0);
    EXPECT_EQ (local().snippets[99]->hasdata->getValue(), 0);
    EXPECT_EQ (cue.numb->getValue(), 0);
    // An empty cue holds -1 for scene and snippet, because 0 is the index of a real entry.
    EXPECT_EQ (cue.scene->getValue(), -1);
    EXPECT_EQ (cue.bit->getValue(), -1);
    EXPECT_EQ (cue.midichan->getValue(), 1); // clamped to its minimum
    EXPECT_FALSE (data.file (CfileStore::sceneFileName (7)).exists());
    EXPECT_FALSE (data.file (CfileStore::snippetFileName (99)).exists());

    const std::string store = data.read ("Z74-Edit/Qshow/showfile.shw");
    const std::string first = store.substr (0, store.find ('\n'));
    // Searching backwards from position 0 can match only at the start of the text, so this tests
    // that the store's first line begins with the new show name.
    EXPECT_EQ (first.rfind ("showfile/show \"Z74-Edit Show\"", 0), 0u) << first;
    EXPECT_NE (first.find ("\"Z74-Edit 3.00\""), std::string::npos) << first;
    EXPECT_EQ (local().header->inputs->getValue(), 0);
}

TEST_F (ShowOpsTest, LocalCueRecallsSceneAndSnippet)
{
    // headerLine pads the header to 128 bytes with its newline, and the console lines start after
    // it. The one config line gives the test a channel name that shows whether this file was
    // loaded.
    data.write (CfileStore::sceneFileName (4), headerLine ("\"S\" \"\" %000000000 1") + "/ch/02/config \"FromScene\"\n");
    data.write (CfileStore::snippetFileName (7), headerLine ("\"B\" 0 0 0 0 1") + "/ch/03/config \"FromSnippet\"\n");
    local().scenes[4]->hasdata->setValue (1);
    Ccueentry& cue = *local().cues[0];
    cue.numb->setValue (100);
    cue.scene->setValue (4);
    cue.bit->setValue (7);
    Cparam& scenePos = *localNodes().scenes->localSceneControl->pos;
    Cparam& snippetPos = *localNodes().scenes->localBitControl->pos;
    // Both pages start on entry 1, which the cue does not use, so a page that follows the recall
    // can be told from one that stays.
    scenePos.setValue (1);
    snippetPos.setValue (1);

    // Snippet 7 empty: the scene alone, and the scene page follows.
    ASSERT_TRUE (loadLocalCue (0));
    // The recall has only queued its load at this point; the channel names change when the load is
    // applied.
    runLoads();
    EXPECT_EQ (leaf ("ch/02/config/name").getString(), "FromScene");
    // The file of snippet 7 exists, but its entry has hasdata 0, and the entry decides whether the
    // snippet is recalled.
    EXPECT_EQ (leaf ("ch/03/config/name").getString(), "");
    EXPECT_EQ (scenePos.getValue(), 4);

    // Both hold data: recalled together, neither page moves.
    leaf ("ch/02/config/name").setText ("");
    // The name and the page go back to their starting state, or the results of the first recall
    // would pass for those of the second.
    scenePos.setValue (1);
    local().snippets[7]->hasdata->setValue (1);
    ASSERT_TRUE (loadLocalCue (0));
    runLoads();
    EXPECT_EQ (leaf ("ch/02/config/name").getString(), "FromScene");
    EXPECT_EQ (leaf ("ch/03/config/name").getString(), "FromSnippet");
    EXPECT_EQ (scenePos.getValue(), 1);
    EXPECT_EQ (snippetPos.getValue(), 1);

    // A cue without a scene: the snippet alone.
    cue.scene->setValue (-1);
    ASSERT_TRUE (loadLocalCue (0));
    // The page moves within loadLocalCue itself, so no runLoads is needed before this check; the
    // fixture applies the waiting load at the end.
    EXPECT_EQ (snippetPos.getValue(), 7);

    // Empty cue, or nothing with data.
    EXPECT_FALSE (loadLocalCue (1));
    // The cue has scene -1 by now, so with snippet 7 empty it has nothing left to recall, although
    // its number is still set.
    local().snippets[7]->hasdata->setValue (0);
    EXPECT_FALSE (loadLocalCue (0));
    EXPECT_FALSE (loadLocalCue (500));
}

TEST_F (ShowOpsTest, SnippetChannelWritesTheChosenSections)
{
    // A reference to the file store's own buffer, the one writeSnippetChannel writes into, so each
    // check below sees the new text without fetching it again.
    std::string& text = fileStore().store();
    text = "HEAD\n";
    // The flags are shared state that outlives a call, so each stage clears them before choosing
    // its sections.
    snippetChannelFlags = {};
    snippetChannelFlags[6] = 1;
    snippetChannelFlags[7] = 1;
    snippetChannelFlags[12] = 1; // not for a channel
    leaf ("ch/01/mix/fader").setValue (512);
    // The arguments are the strip index and the position to write at. Position 5 is just behind
    // the five characters of the first line, which therefore stays, and the result is the position
    // after the last character written.
    const int end = writeSnippetChannel (0, 5);
    EXPECT_EQ (end, static_cast<int> (text.size()));
    EXPECT_EQ (text, "HEAD\n/ch/01/mix/fader " + leaf ("ch/01/mix/fader").valueText() + "\n/ch/01/mix/pan " + leaf ("ch/01/mix/pan").valueText()
                         + "\n/ch/01/mix/on " + leaf ("ch/01/mix/on").valueText() + "\n");

    // Buses: the matrix sends with flag 12, no channel sends with flag 8.
    snippetChannelFlags = {};
    snippetChannelFlags[8] = 1;
    snippetChannelFlags[12] = 1;
    // Strip 48 is the first bus. Writing at position 0 replaces the whole text of the stage
    // before, which is why no channel path may be found in it.
    writeSnippetChannel (48, 0);
    EXPECT_EQ (text.rfind ("/bus/01/mix/01", 0), 0u) << text;
    EXPECT_NE (text.find ("/bus/01/mix/06"), std::string::npos);
    EXPECT_EQ (text.find ("/ch/"), std::string::npos);
    // A matrix has neither.
    EXPECT_EQ (writeSnippetChannel (64, 0), 0);

    // Flag 2 writes the EQ with its bands; the position cuts what was there.
    snippetChannelFlags = {};
    snippetChannelFlags[2] = 1;
    // Filler that must be gone afterwards: with position 0 the first path has to stand at the very
    // start.
    text = "XXXXXXXX";
    writeSnippetChannel (1, 0);
    EXPECT_EQ (text.rfind ("/ch/02/eq", 0), 0u);
    // The blank after the 4 makes the search match the line of the band itself, with its values
    // behind it, and not a path that goes on below the band.
    EXPECT_NE (text.find ("/ch/02/eq/4 "), std::string::npos);
}
} // namespace

// Loading an entry makes it its show's current one and clears the other show's current entry;
// the console's is cleared on the console too while connected. Nothing else clears them.
TEST_F (ShowOpsTest, OnlyOneShowHasACurrentEntryAfterALoad)
{
    std::vector<std::string> sentLeaves;
    // Here the third function is given too: it receives a leaf to send to the console. It notes
    // the path with the value the leaf has at that moment, so the order of clearing and sending
    // shows in the text.
    auto connectRecording = [&] (bool on) {
        setConsoleLinkSeam ({ [on] { return on; }, nullptr, [&] (Cparam& leaf) {
                                 sentLeaves.push_back (std::string (leaf.getPath()) + " " + std::to_string (leaf.getValue()));
                                 return true;
                             } });
    };
    // These two names hide the fixture's methods of the same name within this test; they are the
    // leaves that hold each show's current entry, with -1 for none.
    Cparam& local = *consoleRoot->localShow->current;
    Cparam& console = *consoleRoot->consoleShow->current;

    struct Case
    {
        bool intoConsole;
        bool connected;
        int localBefore, consoleBefore, row;
        int localAfter, consoleAfter;
        // Whether the console's leaf is expected to go out over the link; it does when a local
        // load clears an entry there while connected.
        bool sent;
    };
    // In the first case the local show goes from -1 to 4 and the console's from 7 to -1, with one
    // leaf sent. In the last, row -1 clears the local 3 but leaves the console's 7, as no entry
    // was loaded that could replace it.
    const Case cases[] = {
        { false, true, -1, 7, 4, 4, -1, true },    // local load while connected: the console's goes, also there
        { false, false, -1, 7, 4, 4, -1, false },  // offline: cleared here only
        { false, true, 2, -1, 4, 4, -1, false },   // nothing to clear on the console
        { true, true, 4, -1, 7, -1, 7, false },    // the console's show: the local current entry goes
        { false, true, 3, 7, -1, -1, 7, false },   // no entry: the other show keeps its own
    };
    for (const Case& c : cases)
    {
        connectRecording (c.connected);
        sentLeaves.clear();
        local.setValue (c.localBefore);
        console.setValue (c.consoleBefore);
        setCurrentEntry (c.intoConsole ? *consoleRoot->consoleShow : *consoleRoot->localShow, c.row);
        EXPECT_EQ (local.getValue(), c.localAfter) << c.row;
        EXPECT_EQ (console.getValue(), c.consoleAfter) << c.row;
        // The expected -1 means that the leaf was cleared before it was sent; sent first, it would
        // have been noted with its old 7.
        EXPECT_EQ (sentLeaves, c.sent ? std::vector<std::string> { "/-show/prepos/current -1" } : std::vector<std::string> {}) << c.row;
    }
    // The link's send function writes to sentLeaves, a local of this test, so it is taken out
    // before that vector goes away; the fixture's own reset comes later.
    setConsoleLinkSeam ({});
}
