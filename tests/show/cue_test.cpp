// The cue list page: its texts, the numbers it offers, adding, inserting, renumbering and deleting
// cues on the PC show, loading, and the commands of the console page (simulator).

#include "show/cuecontrol.h"
#include "show/cuenumber.h"
#include "tests/show/show_fixture.h"

#include "model/files/textformat.h"

namespace
{
using showtest::ConsoleRig;
using showtest::ShowRig;

// A cue number packs three parts into one integer, whole * 100 + point * 10 + sub, so 1234 is
// 12.3.4. Point and sub are one digit each, which limits what can be typed.
TEST (CueNumbers, IndexTextsAndTypedNumbers)
{
    EXPECT_EQ (cueIndexText (0, 3, 5), "");
    // The last two arguments are the indents for point cues and for sub cues: with 3 and 5, 12.3
    // gets three spaces and 12.3.4 gets five. A whole cue has one space whatever they are, and 0,
    // the number of an empty row, gives no text.
    EXPECT_EQ (cueIndexText (1200, 3, 5), " 12");
    EXPECT_EQ (cueIndexText (1230, 3, 5), "   12.3");
    EXPECT_EQ (cueIndexText (1234, 3, 5), "     12.3.4");
    EXPECT_EQ (cueIndexText (1230, 2, 3), "  12.3");
    EXPECT_EQ (cueIndexText (1234, 2, 3), "   12.3.4");
    // The label writes all three parts even when the last is 0, unlike the index text.
    EXPECT_EQ (cueLabel (150, "Verse"), "#1.5.0: Verse");

    // The whole part runs from 1 to 500, and 500 takes no point, so "500" is 50000 while "500.1"
    // and "900" are refused. A second digit in a part refuses the whole text ("1.15"). Letters
    // behind a digit are skipped ("7x.2" is 720), and an empty part after the dot counts as 0
    // ("3." is 300).
    const struct
    {
        const char* typed;
        int number; // 0: nothing
    } cases[] = { { "2", 200 },   { "1.5", 150 },  { "1.5.3", 153 }, { "abc", 0 },    { "", 0 },       { "0.5", 0 },
                  { "1.15", 0 },  { "1.5.33", 0 }, { "900", 0 },     { "500", 50000 }, { "500.1", 0 }, { "7x.2", 720 },
                  { "3.", 300 },  { "12.3.4", 1234 } };
    for (const auto& c : cases)
    {
        const auto n = parseTypedCueNumber (c.typed);
        // A refused text gives an empty optional, mapped to 0 here; 0 cannot be mistaken for a cue
        // because it marks an empty row.
        EXPECT_EQ (n.value_or (0), c.number) << c.typed;
    }
}

// The page on the PC's own show, where edits change the entries directly. Tests set up rows, build
// the page, then click, type or press keys and read the entries back.
class PcCues : public ShowRig
{
protected:
    // Cues with these numbers in rows 0 .. (named "c" and the number), then the page.
    void buildWith (std::initializer_list<int> numbers)
    {
        // The entries are written and delivered before the page exists, so it starts from a
        // finished list. Rows beyond the given numbers are not cleared: an empty list keeps
        // whatever a test has set beforehand.
        int row = 0;
        for (int n : numbers)
            setCue (row++, n);
        deliver();
        page = std::make_unique<CueControl> (1);
        receive (*page);
        deliver();
    }
    // Sets number and name only. The name keeps the original number, which lets a test tell which
    // cue ended up in a row after renumbering.
    void setCue (int row, int number)
    {
        Ccueentry& c = cue (row);
        c.numb->setValue (number);
        c.name->setText (("c" + std::to_string (number)).c_str());
    }

    Ccueentry& cue (int row) { return *pcShow().cues[static_cast<size_t> (row)]; }
    // Scene 3 ("Verse") and snippet 4 ("Horns", one fader line) with their files.
    void giveSceneAndSnippet()
    {
        givePcScene (3, "Verse");
        Cbitentry& snippet = *pcShow().snippets[4];
        snippet.name->setText ("Horns");
        snippet.hasdata->setValue (1);
        // The first kFileHeaderSize characters of the store are the header's place, so they are
        // filled before the first line of content is added.
        fileStore().store().assign (kFileHeaderSize, ' ');
        fileStore().store() += "/ch/02/mix/fader -10\n";
        // A failure here leaves only this helper; callers wrap the call in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE (fileStore().saveSnippetFile (4));
    }
    std::vector<int> numbers()
    {
        std::vector<int> out;
        // The list ends at the first 0, so cues behind a gap are not seen. The row is checked
        // against 500 first, which keeps a full list from being read past its end.
        for (int row = 0; row < 500 && cue (row).numb->getValue() != 0; ++row)
            out.push_back (cue (row).numb->getValue());
        return out;
    }
    std::vector<std::string> numberTexts()
    {
        std::vector<std::string> texts;
        // The three offers have ids from 1, while getItemText() takes an index from 0.
        for (int id = 1; id <= 3; ++id)
            texts.push_back (page->getNumberEditor().getItemText (id - 1).toStdString());
        return texts;
    }
    void select (int row)
    {
        page->cellClicked (row, CueControl::nameColumn, click (page->getTable()));
        deliver();
    }
    void chooseNumber (int item)
    {
        page->getNumberEditor().setSelectedItemIndex (item, juce::sendNotificationSync);
        deliver();
    }
    void typeNumber (const char* text)
    {
        page->getNumberEditor().setText (text, juce::sendNotificationSync);
        deliver();
    }
    // Value 0 is the editor's own choice of counting cues. It makes a loaded PC cue the current
    // one, whatever the console's setting is.
    void useCueMode() { root->guiPrefs->showControl[0]->setValue (0); }

    ~PcCues() override { page.reset(); }

    std::unique_ptr<CueControl> page;
};

TEST_F (PcCues, AddOffersFreeAndTakenNumbersAndGoesDeeperWhenTaken)
{
    buildWith ({ 100, 200, 210, 300, 500 });
    select (1);
    page->offerAddNumbers (1);
    // The offers for cue 2 are the next whole, point and sub cue. Brackets mark numbers that exist
    // already: 3 and 2.1 are taken, 2.0.1 is free.
    EXPECT_EQ (numberTexts(), (std::vector<std::string> { "[3]", "[2.1]", "2.0.1" }));

    // The first offer, 3, is selected. As 3 and 2.1 are both taken, Add goes down to 2.0.1, stored
    // as 201, and puts it in row 2.
    scenes().localCueControl->numbidx->setValue (0);
    press (*page->getAddKey());
    EXPECT_EQ (numbers(), (std::vector<int> { 100, 200, 201, 210, 300, 500 }));
    EXPECT_EQ (page->getSelectedRow(), 2);
    EXPECT_EQ (page->getCueCount(), 6);
    EXPECT_EQ (cue (2).name->getString(), "") << "a new cue is blank";
    EXPECT_EQ (cue (3).name->getString(), "c210");
    EXPECT_TRUE (page->getNumberEditor().isVisible()) << "the number editor opens on the new cue";

    // After the last cue 7 the offers are 8, 7.1 and 7.0.1, and Add appends cue 8.
    page.reset();
    // The old page is gone, so its registration has to go too before the next records are
    // delivered.
    receivers.clear();
    // Six rows, since Add has made the five cues six. Any left over would stand behind the new cue
    // 7.
    for (int row = 0; row < 6; ++row)
        clearLocalCue (row);
    buildWith ({ 700 });
    page->offerAddNumbers (0);
    EXPECT_EQ (numberTexts(), (std::vector<std::string> { "8", "7.1", "7.0.1" }));
    select (0);
    press (*page->getAddKey());
    EXPECT_EQ (numbers(), (std::vector<int> { 700, 800 }));
}

TEST_F (PcCues, AddOnAnEmptyShowMakesCueOne)
{
    buildWith ({});
    press (*page->getAddKey());
    EXPECT_EQ (numbers(), std::vector<int> { 100 });
    EXPECT_EQ (page->getSelectedRow(), 0);
}

TEST_F (PcCues, InsertIncrementsTheRunAfterAWholeCue)
{
    buildWith ({ 100, 200, 210, 300, 500 });
    select (1);
    // Answers are queued before the press that asks, as the index of the button: 0 is Increment
    // and 2 is Cancel.
    dialogs.answer (0);
    press (*page->getInsertKey());
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Increment Cue numbers or add sub cue?");
    // The run ends where the next whole number is free. Cue 4 does not exist, so only 2 and 3 with
    // their sub cues move, and 5 stays.
    EXPECT_EQ (shown[0].message, "#2.x.x ... #3.x.x");
    EXPECT_EQ (shown[0].buttons, (std::vector<std::string> { "Increment", "Add Cue", "Cancel" }));
    // 200, 210 and 300 become 300, 310 and 400, which leaves 200 free for the new cue.
    EXPECT_EQ (numbers(), (std::vector<int> { 100, 200, 300, 310, 400, 500 }));
    EXPECT_EQ (cue (1).name->getString(), "") << "the new cue 2 is blank";
    EXPECT_EQ (cue (2).name->getString(), "c200");
    EXPECT_EQ (cue (3).name->getString(), "c210");
    EXPECT_EQ (cue (4).name->getString(), "c300");
    EXPECT_EQ (page->getSelectedRow(), 1);

    // "Add Cue" adds a sub cue after it instead; Cancel changes nothing.
    dialogs.answer (2);
    press (*page->getInsertKey());
    EXPECT_EQ (numbers(), (std::vector<int> { 100, 200, 300, 310, 400, 500 }));
}

TEST_F (PcCues, InsertAtASubCueAsksTwiceAndDropsTheLastOne)
{
    buildWith ({ 400, 427, 428, 429, 500 });
    select (1);
    // Two answers are needed: one for the increment, one for deleting the cue that has no number
    // left to move to.
    dialogs.answer (0);
    dialogs.answer (0);
    press (*page->getInsertKey());
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 2u);
    EXPECT_EQ (shown[0].title, "Increment Cue numbers?");
    EXPECT_EQ (shown[0].message, "From #4.2.7 to #4.2.9");
    EXPECT_EQ (shown[1].title, "Delete Cue? ");
    EXPECT_EQ (shown[1].message, "#4.2.9: c429");
    // The numbers look untouched because 427 moved to 428, 428 to 429, and the old 429 was
    // deleted, as a sub part cannot reach 10. Only the names below show the shift.
    EXPECT_EQ (numbers(), (std::vector<int> { 400, 427, 428, 429, 500 }));
    EXPECT_EQ (cue (1).name->getString(), "");
    EXPECT_EQ (cue (2).name->getString(), "c427");
    EXPECT_EQ (cue (3).name->getString(), "c428");
    EXPECT_EQ (page->getCueCount(), 5);
}

TEST_F (PcCues, InsertAtAPointCueDropsTheNinthWithItsSubCues)
{
    buildWith ({ 400, 480, 490, 491, 492, 500 });
    select (1);
    dialogs.answer (0);
    dialogs.answer (0);
    press (*page->getInsertKey());
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 2u);
    EXPECT_EQ (shown[0].message, "#4.8.x ... #4.9.x");
    // A point part ends at 9, so 4.9 cannot move up and is dropped together with 4.9.1 and 4.9.2.
    EXPECT_EQ (shown[1].title, "Delete Cue and all Sub-Cues?");
    EXPECT_EQ (shown[1].message, "#4.9: c490 and #4.9.x");
    // 480 has become 490 and a blank 480 stands before it: six cues, one added, three dropped,
    // four left.
    EXPECT_EQ (numbers(), (std::vector<int> { 400, 480, 490, 500 }));
    EXPECT_EQ (cue (1).name->getString(), "");
    EXPECT_EQ (cue (2).name->getString(), "c480");
    EXPECT_EQ (page->getCueCount(), 4);
}

TEST_F (PcCues, RenumberMovesACueAndOverwritesOnlyWhenAsked)
{
    buildWith ({ 100, 200, 300 });
    select (2);
    typeNumber ("1.5");
    // Cue 3 becomes 150 and is sorted in between 100 and 200; its name and the selection move with
    // it.
    EXPECT_EQ (numbers(), (std::vector<int> { 100, 150, 200 }));
    EXPECT_EQ (cue (1).name->getString(), "c300");
    EXPECT_EQ (page->getSelectedRow(), 1);

    // Onto an existing 1.5: the question names it; Overwrite leaves one cue fewer.
    select (2);
    dialogs.answer (0);
    typeNumber ("1.5");
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Overwrite existing Cue? ");
    EXPECT_EQ (shown[0].message, "#1.5.0: c300");
    EXPECT_EQ (shown[0].buttons, (std::vector<std::string> { "Overwrite", "Cancel" }));
    // The cue that was 200 takes over 150, and the one that held the number is removed. The name
    // below tells them apart.
    EXPECT_EQ (numbers(), (std::vector<int> { 100, 150 }));
    EXPECT_EQ (cue (1).name->getString(), "c200");
    EXPECT_EQ (page->getCueCount(), 2);
}

TEST_F (PcCues, TypedNumbersRenumberTheSelectedCue)
{
    buildWith ({ 100, 300, 400 });
    const struct
    {
        const char* typed;
        // The cases build on each other: 300 becomes 200, 150 and then 153, and every refused text
        // after that has to leave 153. All of these lie between 100 and 400, so the cue stays in
        // row 1.
        int expected;
    } cases[] = { { "2", 200 }, { "1.5", 150 }, { "1.5.3", 153 }, { "abc", 153 }, { "1.15", 153 }, { "1.5.33", 153 }, { "900", 153 } };
    for (const auto& c : cases)
    {
        select (1);
        typeNumber (c.typed);
        EXPECT_EQ (cue (1).numb->getValue(), c.expected) << c.typed;
        EXPECT_EQ (page->getCueCount(), 3) << c.typed;
    }
    // An offered item renumbers too.
    select (1);
    chooseNumber (0);
    // No answer was queued for this question, so it counts as cancelled and both cues stay.
    EXPECT_EQ (numbers(), (std::vector<int> { 100, 153, 400 })) << "1.5.3 to its whole cue 1 is taken: asked, cancelled";
    EXPECT_EQ (dialogs.takeBoxTitles(), std::vector<std::string> { "Overwrite existing Cue? " });
}

TEST_F (PcCues, TheCurrentCueStaysOnItsEntryAsCuesMove)
{
    useCueMode();
    buildWith ({ 100, 200, 300, 400 });
    // The current cue is kept as a row, not as a cue number, so each edit that shifts rows has to
    // correct it. Row 2 is cue 3 here.
    root->localShow->current->setValue (2);
    deliver();
    EXPECT_EQ (page->getCurrentRow(), 2);

    // Deleting an earlier cue moves it back; deleting it clears it.
    select (0);
    press (*page->getDeleteKey());
    // Removing row 0 moves cue 3 from row 2 to row 1.
    EXPECT_EQ (root->localShow->current->getValue(), 1);
    EXPECT_EQ (page->getCurrentRow(), 1);
    EXPECT_EQ (cue (1).numb->getValue(), 300);

    // Adding before it, renumbering across it: it follows cue 3.
    select (0);
    press (*page->getAddKey());
    EXPECT_EQ (cue (root->localShow->current->getValue()).numb->getValue(), 300);
    select (0);
    // Moves cue 2 from before the current cue to behind it, which shifts the current row back by
    // one.
    typeNumber ("3.5");
    EXPECT_EQ (cue (root->localShow->current->getValue()).numb->getValue(), 300);

    select (root->localShow->current->getValue());
    press (*page->getDeleteKey());
    // -1 stands for no current cue; 0 would be the first row.
    EXPECT_EQ (root->localShow->current->getValue(), -1);
    EXPECT_EQ (page->getCurrentRow(), -1);
}

TEST_F (PcCues, CuesBehindAGapMoveForwardWhenThePageIsBuilt)
{
    // Cues in rows 0, 3 and 7 leave two gaps. Building the page closes them in order, so row 7
    // ends in row 2.
    setCue (0, 100);
    setCue (3, 300);
    setCue (7, 700);
    cue (7).scene->setValue (4);
    buildWith ({});
    EXPECT_EQ (numbers(), (std::vector<int> { 100, 300, 700 }));
    EXPECT_EQ (cue (2).scene->getValue(), 4);
    EXPECT_EQ (cue (7).numb->getValue(), 0);
    // The scene link travels with its cue, and the row left behind gets -1, because 0 is itself a
    // valid scene.
    EXPECT_EQ (cue (7).scene->getValue(), -1);
    EXPECT_EQ (page->getCueCount(), 3);
}

TEST_F (PcCues, AFullListRefusesAddAndInsert)
{
    // Fills all 500 rows with whole cues, from 100 up to 50000, the highest number there is.
    for (int row = 0; row < 500; ++row)
        setCue (row, (row + 1) * 100);
    buildWith ({});
    EXPECT_EQ (page->getCueCount(), 500);
    select (498);
    press (*page->getAddKey());
    press (*page->getInsertKey());
    EXPECT_EQ (dialogs.takeBoxTitles(), (std::vector<std::string> { "Sorry, the cue list is full!", "Sorry, the cue list is full!" }));
    EXPECT_EQ (cue (499).numb->getValue(), 50000);
    // The last two rows are checked because an insert that went ahead would have pushed them on.
    EXPECT_EQ (cue (498).numb->getValue(), 49900);

    // Deleting the last cue reads nothing past the list.
    select (499);
    press (*page->getDeleteKey());
    EXPECT_EQ (page->getCueCount(), 499);
    EXPECT_EQ (cue (499).numb->getValue(), 0);
    // Renumbering the first cue behind the last one moves it to the end.
    select (0);
    typeNumber ("499.5");
    // 499 cues remain, in rows 0 to 498. Taking 100 out moves 49900 from row 498 to 497, and 49950
    // goes in behind it.
    EXPECT_EQ (cue (498).numb->getValue(), 49950);
    EXPECT_EQ (cue (497).numb->getValue(), 49900);
    EXPECT_EQ (page->getCueCount(), 499);
}

TEST_F (PcCues, LoadRequestsAskOrWarnByTheCuesLinks)
{
    buildWith ({ 100, 200 });
    // The editor uses the console's setting (its first setting), and the console counts scenes:
    // a PC cue does not become current.
    prefs().show_control->setValue (1);
    select (1);
    press (*page->getLoadKey());
    EXPECT_EQ (root->localShow->current->getValue(), -1);
    EXPECT_EQ (page->getCurrentRow(), -1);

    cue (1).scene->setValue (3);
    // With the confirmation on, the wording depends on the cue's links: cue 1 has none and is
    // called empty, while cue 2 is linked to scene 3 and is named.
    prefs().confirm_sceneload->setValue (1);
    deliver();
    select (0);
    press (*page->getLoadKey());
    select (1);
    press (*page->getLoadKey());
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 2u);
    EXPECT_EQ (shown[0].title, "Load empty Cue?");
    EXPECT_EQ (shown[0].message, " ");
    EXPECT_EQ (shown[1].title, "Load Cue (scene and snippet)?");
    EXPECT_EQ (shown[1].message, "#2.0.0: c200");
    // Neither question had an answer queued, so both count as cancelled and no load was started.
    EXPECT_EQ (scenes().localCueControl->go->getValue(), 0);

    // With the console counting cues, a cue loaded without the question becomes current and the
    // cursor steps on; so it does with the editor's own choice of cues, whatever the console's.
    prefs().confirm_sceneload->setValue (0);
    prefs().scene_advance->setValue (1);
    // Editor setting 3 defers to the console, which counts cues at 0. Editor setting 0 counts cues
    // itself, even with the console at 1.
    for (const auto& [editor, console] : { std::pair { 3, 0 }, std::pair { 0, 1 } })
    {
        SCOPED_TRACE (editor);
        root->guiPrefs->showControl[0]->setValue (editor);
        prefs().show_control->setValue (console);
        // Cleared for each pass, so that the result of the pass before cannot satisfy the check.
        root->localShow->current->setValue (-1);
        select (0);
        press (*page->getLoadKey());
        EXPECT_EQ (root->localShow->current->getValue(), 0);
        EXPECT_EQ (page->getCurrentRow(), 0);
        // The load was made from row 0, and scene_advance moves the cursor on to row 1.
        EXPECT_EQ (scenes().localCueControl->pos->getValue(), 1);
    }
    // The editor's own choice of scenes: a cue does not become current.
    root->guiPrefs->showControl[0]->setValue (1);
    prefs().show_control->setValue (0);
    root->localShow->current->setValue (-1);
    select (0);
    press (*page->getLoadKey());
    EXPECT_EQ (root->localShow->current->getValue(), -1);
    // Without becoming current the cue does not advance the cursor either, although scene_advance
    // is still on.
    EXPECT_EQ (scenes().localCueControl->pos->getValue(), 0);
}

// A cue whose scene file is no scene is refused with the failure box, with its snippet or without,
// and the mixer stays as it was: no older form's repair, no undo snapshot.
TEST_F (PcCues, ACueWhoseSceneFileIsNoSceneIsRefusedAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE (giveSceneAndSnippet());
    // Only the file's content is replaced; the show's entry for scene 3 stays, so the refusal has
    // to come from reading the file.
    data.write (CfileStore::sceneFileName (3), "Shopping list\nmilk, bread\n");
    // All eight return EQs are switched on as a marker: a repair that switched them off would show
    // below.
    for (int r = 0; r < 8; ++r)
        root->fxReturns()[r]->eq->on->setValue (1);
    buildWith ({ 100 });
    cue (0).scene->setValue (3);

    // The cue is loaded once with snippet 4 as well and once with -1, no snippet.
    for (int bit : { 4, -1 })
    {
        SCOPED_TRACE (bit);
        cue (0).bit->setValue (bit);
        deliver();
        select (0);
        press (*page->getLoadKey());
        EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to open scene file..." });
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ (root->fxReturns()[r]->eq->on->getValue(), 1) << r;
        EXPECT_EQ (local->undopoint->getValue(), 0);
    }
}

// A cue whose snippet file is cut inside its header line is refused as one whose scene file is no
// scene, with its good scene or without: the mixer stays as it was (no undo snapshot), and so do
// the current cue and the cursors.
TEST_F (PcCues, ACueWhoseSnippetFileIsCutIsRefusedAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE (giveSceneAndSnippet());
    data.write (CfileStore::snippetFileName (4), data.read (CfileStore::snippetFileName (4)).substr (0, 40));
    buildWith ({ 100, 200, 300 });
    // Row 0 links the good scene and the cut snippet, row 1 the snippet alone. For row 0 the
    // snippet has to be found bad before anything of the scene is applied.
    cue (0).scene->setValue (3);
    cue (0).bit->setValue (4);
    cue (1).bit->setValue (4);
    useCueMode();
    // Together with cue mode this makes the checks below count: a load that went through would
    // change the current cue and step the cursor on.
    prefs().scene_advance->setValue (1);
    // Row 2 is neither of the rows loaded below, so a wrongly moved current cue is noticed in both
    // passes.
    root->localShow->current->setValue (2);
    deliver();
    const int faders[] = { leaf ("ch/01/mix/fader").getValue(), leaf ("ch/02/mix/fader").getValue() };
    const int sceneCursor = scenes().localSceneControl->pos->getValue();
    const int snippetCursor = scenes().localBitControl->pos->getValue();

    for (int row : { 0, 1 })
    {
        SCOPED_TRACE (row);
        select (row);
        press (*page->getLoadKey());
        EXPECT_EQ (boxTitles(), std::vector<std::string> { "Failed to open scene file..." });
        EXPECT_EQ (leaf ("ch/01/mix/fader").getValue(), faders[0]);
        EXPECT_EQ (leaf ("ch/02/mix/fader").getValue(), faders[1]);
        EXPECT_EQ (local->undopoint->getValue(), 0);
        EXPECT_EQ (root->localShow->current->getValue(), 2);
        EXPECT_EQ (page->getCurrentRow(), 2);
        // The cue cursor stays on the row just selected instead of going to the next one.
        EXPECT_EQ (scenes().localCueControl->pos->getValue(), row);
        EXPECT_EQ (scenes().localSceneControl->pos->getValue(), sceneCursor);
        EXPECT_EQ (scenes().localBitControl->pos->getValue(), snippetCursor);
    }
}

TEST_F (PcCues, ClicksEditLinksSkipAndNamesOfScenes)
{
    buildWith ({ 100, 200 });
    pcShow().scenes[12]->name->setText ("Twelve");
    // Bits 8 and 1 are set. Safe box n shows bit n + 1, so boxes 7 and 0 light up and box 1 stays
    // dark.
    pcShow().scenes[3]->safes->setValue (256 + 2);
    deliver();
    // Item 0 is "- none -", so scene n is item n + 1.
    EXPECT_EQ (page->getSceneLinkEditor().getItemText (13), "12: Twelve");
    EXPECT_EQ (page->getSceneLinkEditor().getItemText (0), "- none -");

    // A click behind the last cue leaves the selection.
    select (1);
    page->cellClicked (7, CueControl::nameColumn, click (page->getTable()));
    EXPECT_EQ (page->getSelectedRow(), 1);

    page->cellClicked (1, CueControl::sceneColumn, click (page->getTable(), rightButton()));
    ASSERT_TRUE (page->getSceneLinkEditor().isVisible());
    page->getSceneLinkEditor().setSelectedItemIndex (4, juce::sendNotificationSync);
    deliver();
    // Item 4 is scene 3 by the same shift of one. That scene has no name, so the cell below shows
    // just its number.
    EXPECT_EQ (cue (1).scene->getValue(), 3);
    EXPECT_EQ (page->cellText (1, CueControl::sceneColumn), "03: ");
    EXPECT_TRUE (page->getSafeBox (0).getToggleState());
    EXPECT_TRUE (page->getSafeBox (7).getToggleState());
    EXPECT_FALSE (page->getSafeBox (1).getToggleState());
    EXPECT_FALSE (page->getSceneLinkEditor().isVisible());

    page->cellClicked (1, CueControl::skipColumn, click (page->getTable(), ctrl()));
    deliver();
    EXPECT_EQ (cue (1).skip->getValue(), 1);
    EXPECT_EQ (page->cellText (1, CueControl::skipColumn), "Skip");
    EXPECT_EQ (page->cellText (1, CueControl::indexColumn), " 2");

    // A column key opens its editor and closes it when pressed again.
    press (*page->getColumnKey (CueControl::snippetColumn));
    EXPECT_TRUE (page->getSnippetLinkEditor().isVisible());
    press (*page->getColumnKey (CueControl::snippetColumn));
    EXPECT_FALSE (page->getSnippetLinkEditor().isVisible());
}

//==============================================================================
class ConsoleCues : public ConsoleRig
{
protected:
    // Builds the page on the console's show with three cues. Here structural edits go out as
    // commands, and the tests compare the messages the simulator gets.
    void SetUp() override
    {
        ConsoleRig::SetUp();
        int row = 0;
        for (int n : { 100, 200, 300 })
        {
            Ccueentry& c = *consoleShow().cues[static_cast<size_t> (row++)];
            c.numb->setValue (n);
            c.name->setText (("c" + std::to_string (n)).c_str());
        }
        deliver();
        page = std::make_unique<CueControl> (0);
        receive (*page);
        deliver();
        select (0);
        // Empties what building and selecting have sent, so each test starts with its own
        // messages.
        received();
    }
    void TearDown() override
    {
        page.reset();
        ConsoleRig::TearDown();
    }
    void select (int row)
    {
        page->cellClicked (row, CueControl::nameColumn, click (page->getTable()));
        deliver();
    }

    std::unique_ptr<CueControl> page;
};

TEST_F (ConsoleCues, AddCopyRenumberAndDeleteAreCommands)
{
    select (0);
    press (*page->getAddKey());
    // Cue 1 is selected and cue 2 exists, so the new number is the first free one, 1.1, sent as
    // 110.
    EXPECT_EQ (describeReceived(), std::vector<std::string> { "/add ,sis cue 110 " });

    select (1);
    press (*page->getCopyKey());
    // The source is given by its row from 0, the target by its cue number: 3 is taken, so the copy
    // of cue 2 becomes 2.1.
    EXPECT_EQ (describeReceived(), std::vector<std::string> { "/copy ,siii cue 1 210 0" });
    EXPECT_FALSE (page->getNumberEditor().isVisible());

    // Renumbering cue 3 to 1.5: copy to the new number, then delete the old entry, one row on.
    select (2);
    page->getNumberEditor().setText ("1.5", juce::sendNotificationSync);
    deliver();
    // The order fixes the index: the copy lands in row 1 as 1.5 and pushes the old cue 3 from row
    // 2 to row 3, which is the row to delete.
    EXPECT_EQ (describeReceived(), (std::vector<std::string> { "/copy ,siii cue 2 150 0", "/delete ,si cue 3" }));

    select (1);
    press (*page->getDeleteKey());
    EXPECT_EQ (describeReceived(), std::vector<std::string> { "/delete ,si cue 1" });

    // Link, skip and show-name edits go leaf by leaf; the cue's name as a rename.
    page->cellClicked (1, CueControl::skipColumn, click (page->getTable(), rightButton()));
    deliver();
    consoleShow().header->name->setText ("Gig");
    consoleShow().cues[1]->name->setText ("Two");
    deliver();
    const auto sent = describeReceived();
    // Fatal, because the first message is read by index. The other two are searched for, so their
    // order is left open.
    ASSERT_GE (sent.size(), 3u);
    EXPECT_EQ (sent[0], "/-show/showfile/cue/001/skip ,i 1");
    EXPECT_NE (std::find (sent.begin(), sent.end(), "/-show/showfile/show/name ,s Gig"), sent.end());
    EXPECT_NE (std::find (sent.begin(), sent.end(), "/rename ,siss cue 1 Two "), sent.end());
}

TEST_F (ConsoleCues, TheCueCountFollowsTheConsoleOnlyWhileSynchronising)
{
    consoleShow().cues[3]->numb->setValue (400);
    deliver();
    // The entry is already there, but with sync at 0 the page keeps the count it had.
    EXPECT_EQ (page->getCueCount(), 3);
    local->setup->network->sync->setValue (1);
    deliver();
    // Switching sync on makes the page count again, which picks up the cue written before.
    EXPECT_EQ (page->getCueCount(), 4);
    local->setup->network->sync->setValue (0);
    consoleShow().cues[4]->numb->setValue (500);
    deliver();
    // Row 4 is filled after sync went off again, so the count stays at four.
    EXPECT_EQ (page->getCueCount(), 4);
}

// The cursor's skip shows the selected cue's and writes nothing back, even when its record comes
// after the cue's skip has changed again; the Skip key sends the toggled flag.
TEST_F (ConsoleCues, OnlyTheUsersToggleSendsTheSkipFlag)
{
    select (1);
    // Drops what the selection may have sent, since the check further down expects no message at
    // all.
    describeReceived();
    Cparam& skip = *consoleShow().cues[1]->skip;
    skip.setValue (1);
    deliver();
    EXPECT_EQ (scenes().consoleCueControl->skip->getValue(), 1);
    // The cursor's record of that copy is on its way when the cue's skip changes again.
    scenes().consoleCueControl->skip->notify();
    // Set before the next delivery, so the cursor's record is handled when the cue already holds
    // 0. Writing the cursor's 1 back would undo this change.
    skip.setValue (0);
    deliver();
    EXPECT_EQ (skip.getValue(), 0);
    EXPECT_EQ (scenes().consoleCueControl->skip->getValue(), 0);
    EXPECT_TRUE (describeReceived().empty());

    press (*page->getColumnKey (CueControl::skipColumn));
    EXPECT_EQ (skip.getValue(), 1);
    EXPECT_EQ (describeReceived(), (std::vector<std::string> { "/-show/showfile/cue/001/skip ,i 1" }));
}

TEST_F (ConsoleCues, NothingGoesOutOffline)
{
    disconnect();
    select (1);
    // Covers the keys that send commands; the skip click and the typed number below cover the
    // other ways of sending.
    for (iButton* key : { page->getAddKey(), page->getCopyKey(), page->getDeleteKey(), page->getLoadKey() })
        press (*key);
    page->cellClicked (1, CueControl::skipColumn, click (page->getTable(), rightButton()));
    page->getNumberEditor().setText ("1.5", juce::sendNotificationSync);
    deliver();
    EXPECT_TRUE (describeReceived().empty());
    // The load key was pressed too, and it must not leave an undo snapshot for a load that never
    // happened.
    EXPECT_EQ (local->undopoint->getValue(), 0);
}
} // namespace
