// The PC show's scene, snippet and cue pages pressed as a user presses them: each page in a window
// of its own, clicked and typed on through the window system (XTest), and read back from the
// screen. After every press: the row the page holds selected, the row drawn selected and the
// marked rows drawn, and for Load, Save, Delete, Copy and Export the row the action takes; after a
// box closes, a key reaches the table again.

// The test framework first: the X headers' macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "tests/show/show_fixture.h"
#include "tests/app/pagepresses.h"

#include "show/cuecontrol.h"
#include "show/cuenumber.h"
#include "show/scenecontrol.h"
#include "show/snippetcontrol.h"
#include "widgets/windowsystem/windowsystem.h"

#include "model/files/textformat.h"

#include <X11/keysym.h>

#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using pagepresses::FocusingWindowManager;
using pagepresses::RealBoxes;
using widgettest::runUntil;

constexpr int kFilled = 13; // rows 0-12 hold entries (cues in use)

enum PageKind
{
    scenePage,
    snippetPage,
    cuePage
};
const char* const kPageNames[] = { "Scenes", "Snippets", "Cues" };

using Drawn = pagepresses::PageWindow::DrawnRows;

class ShowPressesTest : public showtest::ShowRig, protected pagepresses::PageWindow
{
protected:
    ShowPressesTest()
    {
        for (int row = 0; row < kFilled; ++row)
        {
            givePcScene (row, name (scenePage, row), body (row));
            Cbitentry& s = *pcShow().snippets[static_cast<size_t> (row)];
            s.name->setText (name (snippetPage, row).c_str());
            s.hasdata->setValue (1);
            fileStore().store().assign (kFileHeaderSize, ' ');
            fileStore().store() += body (row);
            EXPECT_TRUE (fileStore().saveSnippetFile (row));
            Ccueentry& c = *pcShow().cues[static_cast<size_t> (row)];
            c.numb->setValue ((row + 1) * 100);
            c.name->setText (name (cuePage, row).c_str());
            c.scene->setValue (row);
        }
        deliver();
    }
    // The pages go before the window.
    ~ShowPressesTest() override { closeWindow(); }

    static std::string name (int kind, int row) { return std::string (kind == scenePage ? "Scene " : kind == snippetPage ? "Snippet " : "Cue ") + std::to_string (row); }
    static std::string body (int row)
    {
        const std::string strip = (row + 1 < 10 ? "0" : "") + std::to_string (row + 1);
        return "/ch/" + strip + "/mix/fader -10\n";
    }

    // Builds the page of the kind, hands it every record, and puts it in a window of its own.
    void show (int kind)
    {
        shownKind = kind;
        if (kind == scenePage)
            entryPage = &receive (*(sceneControl = std::make_unique<SceneControl> (1)));
        else if (kind == snippetPage)
            entryPage = &receive (*(snippetControl = std::make_unique<SnippetControl> (1)));
        else
            receive (*(cueControl = std::make_unique<CueControl> (1)));
        shown = kind == cuePage ? static_cast<juce::Component*> (cueControl.get()) : entryPage;
        table = kind == cuePage ? &cueControl->getTable() : &entryPage->getTable();
        deliver();
        showPage (*shown, [&] { return drawn().rows; });
    }

    int selectedRow() const { return shownKind == cuePage ? cueControl->getSelectedRow() : entryPage->getSelectedRow(); }
    std::set<int> marks() const
    {
        std::set<int> out;
        for (int row = 0; entryPage != nullptr && row < ShowEntryPage::kRows; ++row)
            if (entryPage->isMarked (row))
                out.insert (row);
        return out;
    }

    // A point in a row's cell of the column on the screen, 20 pixels left or right of its centre
    // in turn: two presses in a row on one row are two clicks, not a double click (which loads).
    juce::Point<int> cellPoint (int row, int columnId = 2)
    {
        const int shift = (++cellPoints % 2) == 0 ? 20 : -20;
        return table->getScreenPosition() + table->getCellPosition (columnId, row, true).getCentre() + juce::Point<int> (shift, 0);
    }
    juce::Point<int> keyCentre (juce::Button* key)
    {
        EXPECT_NE (key, nullptr);
        return key == nullptr ? juce::Point<int>() : key->getScreenBounds().getCentre();
    }

    // A click with the pointer, handled by the page; then the records go to the page.
    void click (juce::Point<int> at, bool ctrl = false)
    {
        clickAt (at, ctrl);
        deliver();
    }

    // Presses Down and waits until the page's selection moved to the row below.
    void down()
    {
        const int from = selectedRow();
        type (XK_Down);
        ASSERT_TRUE (runUntil ([&] { return selectedRow() == from + 1; })) << "Down did not move the selection from row " << from << " to the row below: it is at row " << selectedRow();
        deliver();
    }

    // The screen's rows 0-19: the selected row is filled 0x3e3e3e, a marked one 0x808080 (the
    // selected one too, with its text in the accent colour on the scene page and dark on the
    // snippet page), any other 0x2a2a2a.
    Drawn drawn() const
    {
        return drawnRows (*table, 2, 1, [kind = shownKind] (std::uint32_t rgb) {
            if (kind == scenePage)
                return (rgb & 0xff) > 0xd0 && ((rgb >> 16) & 0xff) < 0x78;
            return (rgb & 0xc0c0c0) == 0;
        });
    }

    // The page of the kind shown with its first row selected, Load, Save and Delete asking first.
    void showAsking (int kind)
    {
        show (kind);
        ASSERT_FALSE (HasFatalFailure());
        checkSelection (0, {});
        ASSERT_FALSE (HasFatalFailure());
        prefs().confirm_overwrite->setValue (1);
        prefs().confirm_sceneload->setValue (1);
        deliver();
    }

    // The selection and the marks as the page holds them, then as the screen shows them.
    void checkSelection (int row, const std::set<int>& markedRows)
    {
        ASSERT_EQ (selectedRow(), row) << "the page's selected row";
        ASSERT_EQ (marks(), markedRows) << "the page's marked rows";
        const Drawn want { true, row, markedRows };
        Drawn seen;
        ASSERT_TRUE (runUntil ([&] { return (seen = drawn()) == want; })) << "the screen shows " << testing::PrintToString (seen) << ", not "
                                                                           << testing::PrintToString (want);
    }

    int shownKind = scenePage;
    std::unique_ptr<SceneControl> sceneControl;
    std::unique_ptr<SnippetControl> snippetControl;
    std::unique_ptr<CueControl> cueControl;
    ShowEntryPage* entryPage = nullptr;
    juce::Component* shown = nullptr;
    juce::TableListBox* table = nullptr;

private:
    int cellPoints = 0;
};

//==============================================================================
// Orders of presses on the scene and snippet pages: clicks, Ctrl+clicks, clicks in Select mode,
// Down, and the keys Load, Save, Delete, Copy and Export. Each step gives the row it presses or,
// for a key, the rows the action must take, and the selection and marks after it. Load, Save and
// Delete ask first, and are cancelled: the question names the row they take.
enum class Act
{
    click,
    ctrlClick,
    selectKey,
    down,
    loadKey,
    saveKey,
    deleteKey,
    copyKey,
    exportKey
};

struct Step
{
    Act act;
    std::vector<int> rows;
    int selected;
    std::set<int> marked;
};

struct Order
{
    const char* name;
    std::vector<Step> steps;
};

const Order kEntryOrders[] = {
    { "CtrlClickOnTheSelectedRow",
      { { Act::click, { 5 }, 5, {} },
        { Act::ctrlClick, { 5 }, 5, { 5 } },
        { Act::ctrlClick, { 5 }, 5, {} },
        { Act::exportKey, { 5 }, 5, {} },
        { Act::loadKey, { 5 }, 5, {} },
        { Act::saveKey, { 5 }, 5, {} },
        { Act::deleteKey, { 5 }, 5, {} },
        { Act::copyKey, { 5 }, 5, {} } } },
    { "SelectModeClickOnTheSelectedRow",
      { { Act::click, { 5 }, 5, {} },
        { Act::selectKey, {}, 5, {} },
        { Act::click, { 5 }, 5, { 5 } },
        { Act::click, { 5 }, 5, {} },
        { Act::click, { 2 }, 5, { 2 } },
        { Act::selectKey, {}, 5, {} },
        { Act::exportKey, { 5 }, 5, {} },
        { Act::loadKey, { 5 }, 5, {} } } },
    { "ExportAgainAfterTheMarkedSelectedRow",
      { { Act::click, { 8 }, 8, {} },
        { Act::click, { 9 }, 9, {} },
        { Act::ctrlClick, { 9 }, 9, { 9 } },
        { Act::exportKey, { 9 }, 9, {} },
        { Act::exportKey, { 9 }, 9, {} },
        { Act::loadKey, { 9 }, 9, {} },
        { Act::deleteKey, { 9 }, 9, {} } } },
    { "CtrlClicksBesideTheSelectedRow",
      { { Act::click, { 3 }, 3, {} },
        { Act::ctrlClick, { 7 }, 3, { 7 } },
        { Act::ctrlClick, { 7 }, 3, {} },
        { Act::loadKey, { 3 }, 3, {} },
        { Act::exportKey, { 3 }, 3, {} },
        { Act::ctrlClick, { 6 }, 3, { 6 } },
        { Act::saveKey, { 3 }, 3, { 6 } },
        { Act::copyKey, { 3 }, 3, { 6 } },
        { Act::deleteKey, { 6 }, 3, { 6 } } } },
    { "SelectModeClicksBesideTheSelectedRow",
      { { Act::click, { 4 }, 4, {} },
        { Act::selectKey, {}, 4, {} },
        { Act::click, { 10 }, 4, { 10 } },
        { Act::click, { 11 }, 4, { 10, 11 } },
        { Act::exportKey, { 10, 11 }, 4, {} },
        { Act::selectKey, {}, 4, {} },
        { Act::loadKey, { 4 }, 4, {} },
        { Act::exportKey, { 4 }, 4, {} } } },
    { "MarksBesideTheSelectionAndTheKeys",
      { { Act::click, { 2 }, 2, {} },
        { Act::down, {}, 3, {} },
        { Act::ctrlClick, { 3 }, 3, { 3 } },
        { Act::ctrlClick, { 7 }, 3, { 3, 7 } },
        { Act::down, {}, 4, { 3, 7 } },
        { Act::ctrlClick, { 3 }, 4, { 7 } },
        { Act::ctrlClick, { 7 }, 4, {} },
        { Act::exportKey, { 4 }, 4, {} },
        { Act::loadKey, { 4 }, 4, {} } } },
};

using PageAndOrder = std::tuple<int, int>;

class EntryPressOrdersTest : public ShowPressesTest, public testing::WithParamInterface<PageAndOrder>
{
};

// Each order on the scene and the snippet page, from a page whose rows 0-12 hold entries and whose
// first row is selected.
TEST_P (EntryPressOrdersTest, EachActionTakesTheRowDrawnSelected)
{
    const auto [kind, orderIndex] = GetParam();
    ASSERT_NO_FATAL_FAILURE (showAsking (kind));
    const std::string word = kind == scenePage ? "scene" : "snippet";
    const std::string extension = kind == scenePage ? ".scn" : ".snp";
    const juce::File folder = data.folder.getChildFile ("out");

    const Order& order = kEntryOrders[orderIndex];
    for (size_t s = 0; s < order.steps.size(); ++s)
    {
        const Step& step = order.steps[s];
        SCOPED_TRACE ("step " + std::to_string (s + 1));
        const bool anyMarked = ! marks().empty();
        dialogs.takeShown();
        switch (step.act)
        {
            case Act::click:
            case Act::ctrlClick:
                click (cellPoint (step.rows[0]), step.act == Act::ctrlClick);
                break;
            case Act::selectKey:
                click (keyCentre (entryPage->getSelectKey()));
                break;
            case Act::down:
                down();
                break;
            case Act::loadKey:
            case Act::saveKey:
            case Act::deleteKey:
            {
                const int row = step.rows[0];
                const std::string label = std::to_string (row) + ": " + name (kind, row);
                struct Asked
                {
                    Act act;
                    juce::Button* key;
                    std::string title, message;
                } const questions[] = { { Act::loadKey, entryPage->getLoadKey(), "Load " + word + ": ", label },
                                        { Act::saveKey, entryPage->getSaveKey(), "Overwrite " + word + ": ", label },
                                        { Act::deleteKey, entryPage->getDeleteKey(), "Delete " + word + "? ", name (kind, row) } };
                for (const Asked& q : questions)
                {
                    if (q.act != step.act)
                        continue;
                    click (keyCentre (q.key));
                    const auto asked = dialogs.takeShown();
                    ASSERT_EQ (asked.size(), 1u);
                    if (step.act == Act::deleteKey && anyMarked)
                        EXPECT_EQ (asked[0].title, "Delete selected " + word + "s?");
                    else
                        EXPECT_EQ (asked[0].title + asked[0].message, q.title + q.message) << "what the key asked about";
                }
                break;
            }
            case Act::copyKey:
                click (keyCentre (entryPage->getCopyKey()));
                EXPECT_EQ (entryPage->getCopySource(), step.rows[0]) << "what Copy took";
                break;
            case Act::exportKey:
            {
                ASSERT_TRUE (folder.deleteRecursively() && folder.createDirectory());
                const juce::File single = folder.getChildFile ("single" + extension);
                dialogs.answerPath ((anyMarked ? folder : single).getFullPathName().toStdString());
                click (keyCentre (entryPage->getExportKey()));
                if (anyMarked)
                {
                    std::set<std::string> written, wanted;
                    for (const juce::File& f : folder.findChildFiles (juce::File::findFiles, false))
                        written.insert (f.getFileName().toStdString());
                    for (int row : step.rows)
                        wanted.insert ((row < 10 ? "0" : "") + std::to_string (row) + "-" + name (kind, row) + extension);
                    EXPECT_EQ (written, wanted) << "what Export wrote";
                }
                else
                {
                    const std::string text = single.loadFileAsString().toStdString();
                    EXPECT_NE (text.find (body (step.rows[0])), std::string::npos) << "what Export wrote: " << text.substr (kFileHeaderSize);
                }
                break;
            }
        }
        ASSERT_FALSE (HasFatalFailure());
        checkSelection (step.selected, step.marked);
        ASSERT_FALSE (HasFatalFailure());
    }
}

std::string entryOrderName (const testing::TestParamInfo<PageAndOrder>& info)
{
    return std::string (kPageNames[std::get<0> (info.param)]) + "_" + kEntryOrders[std::get<1> (info.param)].name;
}

INSTANTIATE_TEST_SUITE_P (Pages, EntryPressOrdersTest,
                          testing::Combine (testing::Values (scenePage, snippetPage), testing::Range (0, static_cast<int> (std::size (kEntryOrders)))),
                          entryOrderName);

//==============================================================================
// The cue page has no marks: a click with Ctrl acts on the clicked cue (on the Skip column it flips
// the skip flag) and selects it; a click on a free row leaves the selection where it is. Load and
// Delete ask first, and are cancelled.
TEST_F (ShowPressesTest, CueClicksCtrlClicksAndDownMoveTheSelectionTheKeysTake)
{
    ASSERT_NO_FATAL_FAILURE (showAsking (cuePage));
    const auto asksAbout = [&] (juce::Button* key, const std::string& title, int row) {
        dialogs.takeShown();
        click (keyCentre (key));
        const auto asked = dialogs.takeShown();
        ASSERT_EQ (asked.size(), 1u);
        EXPECT_EQ (asked[0].title + asked[0].message, title + cueLabel ((row + 1) * 100, name (cuePage, row))) << "what the key asked about";
    };
    struct Press
    {
        int row;
        bool ctrl;
        int selected;
    };
    // Rows 15 and 17 are free: a click there does not move the selection.
    const Press presses[] = { { 5, false, 5 }, { 5, true, 5 },  { 5, true, 5 },   { 8, false, 8 }, { 9, false, 9 },
                              { 9, true, 9 },  { 9, true, 9 },  { 17, false, 9 }, { 3, true, 3 },  { 3, true, 3 },
                              { 15, true, 3 }, { 17, false, 3 } };
    for (const Press& p : presses)
    {
        SCOPED_TRACE ("row " + std::to_string (p.row) + (p.ctrl ? " with Ctrl" : ""));
        const int skip = pcShow().cues[static_cast<size_t> (p.row)]->skip->getValue();
        click (cellPoint (p.row, p.ctrl ? CueControl::skipColumn : CueControl::nameColumn), p.ctrl);
        EXPECT_EQ (pcShow().cues[static_cast<size_t> (p.row)]->skip->getValue(), p.ctrl && p.row < kFilled ? 1 - skip : skip);
        checkSelection (p.selected, {});
        ASSERT_FALSE (HasFatalFailure());
        asksAbout (cueControl->getLoadKey(), "Load Cue (scene and snippet)?", p.selected);
        ASSERT_FALSE (HasFatalFailure());
        asksAbout (cueControl->getDeleteKey(), "Delete Cue? ", p.selected);
        ASSERT_FALSE (HasFatalFailure());
        checkSelection (p.selected, {});
        ASSERT_FALSE (HasFatalFailure());
    }
}

//==============================================================================
using PageAndManager = std::tuple<int, bool>;

class BoxFocusTest : public ShowPressesTest, public testing::WithParamInterface<PageAndManager>
{
};

// After a failure box (an export of an entry whose file is no scene or snippet) and after each
// question (Load, Delete, Save over an entry, a load request, Save of a typed name), answered with
// the pointer: Down reaches the table and moves the selection, and the next action takes the row
// below. Without a window manager, where nothing gives the window the focus back but the editor
// itself, and with one that gives it back as the box goes.
TEST_P (BoxFocusTest, AfterABoxTheKeysMoveTheSelectionAgain)
{
    const auto [kind, withManager] = GetParam();
    if (windowsystem::windowManagerRuns())
        GTEST_SKIP() << "needs an X server of its own, without a window manager (scripts/own-display.sh)";
    std::unique_ptr<FocusingWindowManager> manager;
    if (withManager)
    {
        manager = std::make_unique<FocusingWindowManager>();
        ASSERT_NE (manager->manager.display, nullptr);
    }
    const bool entries = kind != cuePage;
    if (kind == scenePage)
        data.write (CfileStore::sceneFileName (10), "Shopping list\nmilk, bread\n");
    else if (kind == snippetPage)
        data.write (CfileStore::snippetFileName (10), "Shopping list\nmilk, bread\n");
    scenes().tabidx->setValue (kind == scenePage ? SceneControl::kPcTab : SnippetControl::kPcTab);
    show (kind);
    ASSERT_FALSE (HasFatalFailure());
    RealBoxes boxes (screen, dialogs);
    const juce::File folder = data.folder.getChildFile ("out");
    ASSERT_TRUE (folder.createDirectory());
    const std::string word = kind == scenePage ? "scene" : "snippet";
    boxes.file = folder.getChildFile ("single" + juce::String (kind == scenePage ? ".scn" : ".snp")).getFullPathName().toStdString();

    if (entries)
    {
        // Row 10 fails to export; Down, and Export writes row 11.
        click (cellPoint (10));
        boxes.answer = "OK";
        click (keyCentre (entryPage->getExportKey()));
        EXPECT_EQ (boxes.titles, (std::vector<std::string> { "Failed to save file..." }));
        EXPECT_FALSE (juce::File (boxes.file).exists());
        down();
        ASSERT_FALSE (HasFatalFailure());
        click (keyCentre (entryPage->getExportKey()));
        EXPECT_NE (juce::File (boxes.file).loadFileAsString().toStdString().find (body (11)), std::string::npos);
        checkSelection (11, {});
        ASSERT_FALSE (HasFatalFailure());
    }

    // The questions, each cancelled.
    prefs().confirm_sceneload->setValue (1);
    prefs().confirm_overwrite->setValue (1);
    prefs().confirm_general->setValue (1);
    deliver();
    boxes.answer = "Cancel";
    struct Question
    {
        juce::Button* key;
        std::string title;
    };
    std::vector<Question> questions;
    if (entries)
        questions = { { entryPage->getLoadKey(), "Load " + word + ": " }, { entryPage->getDeleteKey(), "Delete " + word + "? " }, { entryPage->getSaveKey(), "Overwrite " + word + ": " } };
    else
        questions = { { cueControl->getLoadKey(), "Load Cue (scene and snippet)?" }, { cueControl->getDeleteKey(), "Delete Cue? " } };
    click (cellPoint (2));
    for (const Question& q : questions)
    {
        SCOPED_TRACE (q.title);
        const int from = selectedRow();
        boxes.titles.clear();
        click (keyCentre (q.key));
        ASSERT_EQ (boxes.titles.size(), 1u);
        EXPECT_EQ (boxes.titles[0], q.title);
        down();
        ASSERT_FALSE (HasFatalFailure());
        checkSelection (from + 1, {});
        ASSERT_FALSE (HasFatalFailure());
    }
    if (! entries)
        return;

    // A load request (a double click, GO on the show line) asks too.
    {
        const int from = selectedRow();
        boxes.titles.clear();
        Cparam& load = kind == scenePage ? *scenes().localSceneControl->load : *scenes().localBitControl->load;
        load.setValue (1);
        ASSERT_TRUE (runUntil ([&] {
            deliver();
            return ! boxes.titles.empty() && load.getValue() == 0;
        })) << "no question";
        EXPECT_EQ (boxes.titles, (std::vector<std::string> { kind == scenePage ? "Load Scene?" : "Load Snippet?" }));
        down();
        ASSERT_FALSE (HasFatalFailure());
        checkSelection (from + 1, {});
        ASSERT_FALSE (HasFatalFailure());
    }

    // A name typed on an empty row and Return: the question, then the keys are the table's.
    click (cellPoint (15));
    click (keyCentre (entryPage->getSaveKey()));
    xTextbox& editor = kind == scenePage ? sceneControl->getNameEditor() : snippetControl->getNameEditor();
    ASSERT_TRUE (runUntil ([&] { return editor.hasKeyboardFocus (true); })) << "the name editor has no focus";
    boxes.titles.clear();
    for (unsigned long k : { XK_n, XK_e, XK_w, XK_Return })
        type (k);
    ASSERT_TRUE (runUntil ([&] {
        deliver();
        return ! boxes.titles.empty() && ! editor.isVisible();
    })) << "no question";
    EXPECT_EQ (boxes.titles, (std::vector<std::string> { "Save " + word + "?" }));
    down();
    ASSERT_FALSE (HasFatalFailure());
    checkSelection (16, {});
}

std::string pageAndManagerName (const testing::TestParamInfo<PageAndManager>& info)
{
    return std::string (kPageNames[std::get<0> (info.param)]) + (std::get<1> (info.param) ? "_WindowManager" : "_NoWindowManager");
}

INSTANTIATE_TEST_SUITE_P (Pages, BoxFocusTest, testing::Combine (testing::Values (scenePage, snippetPage, cuePage), testing::Values (false, true)), pageAndManagerName);
} // namespace
