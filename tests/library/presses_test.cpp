// The library pages pressed as a user presses them: each page in a window of its own, clicked and
// typed on through the window system (XTest), and read back from the screen (the pixels the
// toolkit has put there, not a fresh picture). After every press: the row the page holds
// selected, the row drawn selected and the marked rows drawn, and for Export, Load, Save, Delete
// and Import the row the action takes; after a box closes, a key reaches the table again.

// The test framework first: the X headers' macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "tests/library/library_fixture.h"
#include "tests/app/pagepresses.h"

#include "widgets/windowsystem/windowsystem.h"

#include "model/files/channelpreset.h"
#include "model/files/filestore.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using librarytest::LibraryRig;
using pagepresses::FocusingWindowManager;
using pagepresses::RealBoxes;
using widgettest::runUntil;
using Key = LibraryPictures::Key;

constexpr int kFilled = 12; // positions 1-12 hold presets
const char* const kExtensions[] = { ".chn", ".efx", ".rou" };
const char* const kPageNames[] = { "Channel", "Effects", "Routing" };

std::string presetName (int position) { return "Preset " + std::to_string (position); }

// What the screen shows of the positions 1-20: whether each is drawn on one of the row grounds,
// the position drawn selected (0 for none, -1 for more than one) and the positions drawn marked.
struct Drawn
{
    bool rows = false;
    int selected = 0;
    std::set<int> marked;
    bool operator== (const Drawn&) const = default;
    friend void PrintTo (const Drawn& d, std::ostream* out)
    {
        *out << (d.rows ? "" : "not every row drawn, ") << "position " << d.selected << " selected, marked {";
        for (int position : d.marked)
            *out << ' ' << position;
        *out << " }";
    }
};

class PressesTest : public LibraryRig, protected pagepresses::PageWindow
{
protected:
    PressesTest()
    {
        makePages();
        for (LibraryPage* page : { static_cast<LibraryPage*> (channel), static_cast<LibraryPage*> (effects), static_cast<LibraryPage*> (routing) })
            for (int position = 1; position <= kFilled; ++position)
                store (page->getKind(), position - 1, presetName (position), 0, body (page->getKind(), position));
    }

    static std::string body (int kind, int position)
    {
        if (kind == 1)
            return "type PLAT\n";
        return kind == 0 ? "/config \"P" + std::to_string (position) + "\"\n" : "/config/routing/PLAY/1-8 AN1-8\n";
    }

    // Puts the page in a window of its own and waits until the screen shows its rows.
    void show (LibraryPage& page)
    {
        shown = &page;
        showPage (page, [&] { return drawn().rows; });
    }

    // A point in a position's Name cell (position 1-100) on the screen, 30 pixels left or right
    // of its centre in turn: two presses in a row on one position are two clicks, not a double
    // click (which loads).
    juce::Point<int> namePoint (int position)
    {
        juce::TableListBox& table = shown->getTable();
        const int shift = (++namePoints % 2) == 0 ? 30 : -30;
        return table.getScreenPosition() + table.getCellPosition (2, position - 1, true).getCentre() + juce::Point<int> (shift, 0);
    }
    // The centre of a key on the screen.
    juce::Point<int> keyCentre (Key key) { return shown->getKey (key).getScreenBounds().getCentre(); }

    // A click with the pointer (Ctrl held where asked), and its press and release handled by the
    // page, whatever they set off (a box included); then the records go to the pages.
    void click (juce::Point<int> at, bool ctrl = false)
    {
        clickAt (at, ctrl);
        deliver();
    }

    // Presses Down and waits until the page's selection moved to the row below.
    void down()
    {
        const int from = shown->getSelectedRow();
        type (XK_Down);
        ASSERT_TRUE (runUntil ([&] { return shown->getSelectedRow() == from + 1; }))
            << "Down did not reach the table: the selection stays at position " << shown->getSelectedRow() + 1;
        deliver();
    }

    // The screen's positions 1-20: the selected row is filled 0x3e3e3e, or, where it is marked too,
    // filled 0x808080 with dark text; a marked row is filled 0x808080, any other 0x2a2a2a.
    Drawn drawn() const
    {
        // As positions 1-20 (0 for none selected, -1 for more than one).
        const auto rows = drawnRows (shown->getTable(), 2, 1, [] (std::uint32_t rgb) { return (rgb & 0xc0c0c0) == 0; });
        Drawn d { rows.rows, rows.selected + 1, {} };
        for (int row : rows.marked)
            d.marked.insert (row + 1);
        return d;
    }

    // The selection and the marks as the page holds them, then as the screen shows them.
    void checkSelection (int position, const std::set<int>& markedPositions)
    {
        const Drawn want { true, position, markedPositions };
        ASSERT_EQ (shown->getSelectedRow() + 1, position) << "the page's selected position";
        std::set<int> marks;
        for (int row = 0; row < LibraryPage::kRows; ++row)
            if (shown->isMarked (row))
                marks.insert (row + 1);
        ASSERT_EQ (marks, markedPositions) << "the page's marked positions";
        Drawn seen;
        ASSERT_TRUE (runUntil ([&] { return (seen = drawn()) == want; })) << "the screen shows " << testing::PrintToString (seen) << ", not "
                                                                           << testing::PrintToString (want);
    }

    // The text the page read for its last load.
    std::string loadedText()
    {
        if (shown == channel)
            return std::string (channelPresetBuffer, static_cast<size_t> (std::max (0, channelPresetLength)));
        return shown == effects ? effects->getText() : routing->getText();
    }

    std::string exportedName (int position)
    {
        return (position < 10 ? "0" : "") + std::to_string (position) + "-" + presetName (position) + kExtensions[shown->getKind()];
    }

    LibraryPage* shown = nullptr;

private:
    int namePoints = 0;
};

//==============================================================================
// Orders of presses: clicks, Ctrl+clicks, clicks in Select mode, Down, and the keys Export, Load,
// Save, Delete and Import. Each step gives the position it presses or, for a key, the positions
// the action must take, and the selection and marks after it (positions 1-100).
enum class Act
{
    click,
    ctrlClick,
    selectKey,
    down,
    exportKey,
    loadKey,
    saveKey,
    deleteKey,
    importKey
};

struct Step
{
    Act act;
    std::vector<int> positions;
    int selected;
    std::set<int> marked;
};

struct Order
{
    const char* name;
    std::vector<Step> steps;
};

const Order kOrders[] = {
    { "CtrlClickOnTheSelectedRow",
      { { Act::click, { 5 }, 5, {} },
        { Act::ctrlClick, { 5 }, 5, { 5 } },
        { Act::ctrlClick, { 5 }, 5, {} },
        { Act::exportKey, { 5 }, 5, {} },
        { Act::loadKey, { 5 }, 5, {} } } },
    { "SelectModeClickOnTheSelectedRow",
      { { Act::click, { 5 }, 5, {} },
        { Act::selectKey, {}, 5, {} },
        { Act::click, { 5 }, 5, { 5 } },
        { Act::click, { 5 }, 5, {} },
        { Act::click, { 2 }, 5, { 2 } },
        { Act::selectKey, {}, 5, {} },
        { Act::exportKey, { 5 }, 5, {} } } },
    { "ExportAgainAfterTheMarkedSelectedRow",
      { { Act::click, { 8 }, 8, {} },
        { Act::click, { 9 }, 9, {} },
        { Act::ctrlClick, { 9 }, 9, { 9 } },
        { Act::exportKey, { 9 }, 9, {} },
        { Act::exportKey, { 9 }, 9, {} },
        { Act::deleteKey, { 9 }, 9, {} } } },
    { "LoadSaveDeleteAfterMarking",
      { { Act::click, { 3 }, 3, {} },
        { Act::click, { 6 }, 6, {} },
        { Act::ctrlClick, { 6 }, 6, { 6 } },
        { Act::ctrlClick, { 6 }, 6, {} },
        { Act::loadKey, { 6 }, 6, {} },
        { Act::saveKey, { 6 }, 6, {} },
        { Act::deleteKey, { 6 }, 6, {} } } },
    { "MarksBesideTheSelectionAndTheKeys",
      { { Act::click, { 2 }, 2, {} },
        { Act::down, {}, 3, {} },
        { Act::ctrlClick, { 3 }, 3, { 3 } },
        { Act::ctrlClick, { 7 }, 3, { 3, 7 } },
        { Act::down, {}, 4, { 3, 7 } },
        { Act::ctrlClick, { 3 }, 4, { 7 } },
        { Act::ctrlClick, { 7 }, 4, {} },
        { Act::exportKey, { 4 }, 4, {} },
        { Act::deleteKey, { 4 }, 4, {} } } },
    { "AMarkedExportRedrawsItsRows",
      { { Act::click, { 2 }, 2, {} },
        { Act::ctrlClick, { 4 }, 2, { 4 } },
        { Act::ctrlClick, { 6 }, 2, { 4, 6 } },
        { Act::ctrlClick, { 2 }, 2, { 2, 4, 6 } },
        { Act::exportKey, { 2, 4, 6 }, 2, {} },
        { Act::exportKey, { 2 }, 2, {} },
        { Act::ctrlClick, { 4 }, 2, { 4 } },
        { Act::ctrlClick, { 6 }, 2, { 4, 6 } },
        { Act::deleteKey, { 4, 6 }, 2, {} } } },
    { "ImportAfterCtrlClicksOnAnEmptyRow",
      { { Act::click, { 14 }, 14, {} },
        { Act::ctrlClick, { 14 }, 14, {} },
        { Act::ctrlClick, { 3 }, 14, { 3 } },
        { Act::ctrlClick, { 3 }, 14, {} },
        { Act::importKey, { 14 }, 14, {} } } },
};

using PageAndOrder = std::tuple<int, int>;

class PressOrdersTest : public PressesTest, public testing::WithParamInterface<PageAndOrder>
{
};

// Each order on each page, from a page whose positions 1-12 hold presets and whose first row is
// selected.
TEST_P (PressOrdersTest, EachActionTakesTheRowDrawnSelected)
{
    const auto [kind, orderIndex] = GetParam();
    LibraryPage* pages[] = { channel, effects, routing };
    show (*pages[kind]);
    ASSERT_FALSE (HasFatalFailure());
    checkSelection (1, {});
    ASSERT_FALSE (HasFatalFailure());
    // Save and Delete ask first: the question names the position they take.
    consoleRoot->prefs->confirm_overwrite->setValue (1);
    const juce::File folder = data.folder.getChildFile ("out");

    const Order& order = kOrders[orderIndex];
    for (size_t s = 0; s < order.steps.size(); ++s)
    {
        const Step& step = order.steps[s];
        SCOPED_TRACE ("step " + std::to_string (s + 1));
        dialogs.takeShown();
        switch (step.act)
        {
            case Act::click:
            case Act::ctrlClick:
                click (namePoint (step.positions[0]), step.act == Act::ctrlClick);
                break;
            case Act::selectKey:
                click (keyCentre (Key::select));
                break;
            case Act::down:
                down();
                break;
            case Act::exportKey:
            {
                ASSERT_TRUE (folder.deleteRecursively() && folder.createDirectory());
                dialogs.answerPath (folder.getFullPathName().toStdString());
                click (keyCentre (Key::exportFiles));
                std::set<std::string> written, wanted;
                for (const juce::File& f : folder.findChildFiles (juce::File::findFiles, false))
                    written.insert (f.getFileName().toStdString());
                for (int p : step.positions)
                    wanted.insert (exportedName (p));
                EXPECT_EQ (written, wanted) << "what Export wrote";
                break;
            }
            case Act::loadKey:
            {
                click (keyCentre (Key::load));
                const std::string header = "#2.7# " + std::to_string (step.positions[0]) + " \"";
                EXPECT_EQ (loadedText().substr (0, header.size()), header) << "what Load read";
                break;
            }
            case Act::saveKey:
            {
                // Asked, and cancelled: the file stays.
                const std::string before = file (kind, step.positions[0] - 1);
                click (keyCentre (Key::save));
                const auto asked = dialogs.takeShown();
                ASSERT_EQ (asked.size(), 1u);
                EXPECT_EQ (asked[0].title, "Overwrite preset: ");
                EXPECT_EQ (asked[0].message, presetName (step.positions[0]) + ": " + std::to_string (step.positions[0])) << "what Save asked about";
                EXPECT_EQ (file (kind, step.positions[0] - 1), before);
                break;
            }
            case Act::deleteKey:
            {
                // One position asks with its name; marked ones are asked about together.
                dialogs.answer (0);
                click (keyCentre (Key::erase));
                const auto asked = dialogs.takeShown();
                ASSERT_EQ (asked.size(), 1u);
                if (step.positions.size() == 1)
                    EXPECT_EQ (asked[0].message, presetName (step.positions[0]) + ": " + std::to_string (step.positions[0])) << "what Delete asked about";
                else
                    EXPECT_EQ (asked[0].title, "Delete selected presets?");
                for (int p = 1; p <= kFilled; ++p)
                    EXPECT_EQ (fileExists (kind, p - 1), std::count (step.positions.begin(), step.positions.end(), p) == 0) << "position " << p << " after Delete";
                break;
            }
            case Act::importKey:
            {
                const juce::File imported = data.folder.getChildFile (juce::String ("Imported") + kExtensions[kind]);
                ASSERT_TRUE (imported.replaceWithText (presetHeader (1, "Imported", kind, 0) + body (kind, 1), false, false, nullptr));
                dialogs.answerPath (imported.getFullPathName().toStdString());
                click (keyCentre (Key::import));
                EXPECT_EQ (entry (kind, step.positions[0] - 1).name->getString(), "Imported") << "where Import put the preset";
                EXPECT_EQ (file (kind, step.positions[0] - 1).substr (128), body (kind, 1));
                break;
            }
        }
        ASSERT_FALSE (HasFatalFailure());
        checkSelection (step.selected, step.marked);
        ASSERT_FALSE (HasFatalFailure());
    }
}

std::string orderName (const testing::TestParamInfo<PageAndOrder>& info)
{
    return std::string (kPageNames[std::get<0> (info.param)]) + "_" + kOrders[std::get<1> (info.param)].name;
}

INSTANTIATE_TEST_SUITE_P (Pages, PressOrdersTest, testing::Combine (testing::Range (0, 3), testing::Range (0, static_cast<int> (std::size (kOrders)))),
                          orderName);

using PageAndManager = std::tuple<int, bool>;

class BoxFocusTest : public PressesTest, public testing::WithParamInterface<PageAndManager>
{
};

// After a failure box (an export of a preset whose file is no preset) and after each question
// (Load, Delete, Save over a preset, Save of a typed name), answered with the pointer: Down reaches
// the table and moves the selection, and the next action takes the row below. Without a window
// manager, where nothing gives the window the focus back but the editor itself, and with one that
// gives it back as the box goes (to the control the framework remembers from when the box took it).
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
    LibraryPage* pages[] = { channel, effects, routing };
    data.write (CfileStore::libraryFileName (kind, 10), "Shopping list\nmilk, bread\n");
    show (*pages[kind]);
    ASSERT_FALSE (HasFatalFailure());
    const juce::File folder = data.folder.getChildFile ("out");
    ASSERT_TRUE (folder.createDirectory());
    RealBoxes boxes (screen, dialogs);
    boxes.folder = folder.getFullPathName().toStdString();

    // Position 11 fails to export; Down, and Export writes position 12.
    click (namePoint (11));
    boxes.answer = "OK";
    click (keyCentre (Key::exportFiles));
    EXPECT_EQ (boxes.titles, (std::vector<std::string> { "Failed to save file..." }));
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 0);
    down();
    ASSERT_FALSE (HasFatalFailure());
    click (keyCentre (Key::exportFiles));
    EXPECT_TRUE (folder.getChildFile (exportedName (12)).existsAsFile());
    checkSelection (12, {});
    ASSERT_FALSE (HasFatalFailure());

    // The questions, each cancelled.
    consoleRoot->prefs->confirm_sceneload->setValue (1);
    consoleRoot->prefs->confirm_overwrite->setValue (1);
    boxes.answer = "Cancel";
    struct Question
    {
        Key key;
        const char* title;
    };
    const Question questions[] = { { Key::load, "Load" }, { Key::erase, "Delete preset? " }, { Key::save, "Overwrite preset: " } };
    click (namePoint (2));
    for (const Question& q : questions)
    {
        SCOPED_TRACE (q.title);
        const int from = shown->getSelectedRow();
        boxes.titles.clear();
        click (keyCentre (q.key));
        ASSERT_EQ (boxes.titles.size(), 1u);
        EXPECT_EQ (boxes.titles[0].substr (0, std::strlen (q.title)), q.title);
        down();
        ASSERT_FALSE (HasFatalFailure());
        checkSelection (from + 2, {});
        ASSERT_FALSE (HasFatalFailure());
    }

    // A name typed on an empty position and Return: the question, then the keys are the table's.
    click (namePoint (15));
    click (keyCentre (Key::save));
    ASSERT_TRUE (runUntil ([&] { return shown->getNameEditor().hasKeyboardFocus (true); })) << "the name editor has no focus";
    boxes.titles.clear();
    for (unsigned long k : { XK_n, XK_e, XK_w, XK_Return })
        type (k);
    ASSERT_TRUE (runUntil ([&] {
        deliver();
        return ! boxes.titles.empty() && ! shown->getNameEditor().isVisible();
    })) << "no question";
    EXPECT_EQ (boxes.titles, (std::vector<std::string> { "Save preset?" }));
    EXPECT_FALSE (shown->holdsPreset (14));
    down();
    ASSERT_FALSE (HasFatalFailure());
    checkSelection (16, {});
}

std::string pageAndManagerName (const testing::TestParamInfo<PageAndManager>& info)
{
    return std::string (kPageNames[std::get<0> (info.param)]) + (std::get<1> (info.param) ? "_WindowManager" : "_NoWindowManager");
}

INSTANTIATE_TEST_SUITE_P (Pages, BoxFocusTest, testing::Combine (testing::Range (0, 3), testing::Values (false, true)), pageAndManagerName);
} // namespace
