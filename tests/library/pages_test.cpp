// The design the three library pages share, shown on the Channel page: positions, saving under a
// typed name, overwriting, loading, marks, deleting, importing and exporting, and the channel
// scope toggles.

#include "tests/library/library_fixture.h"
#include "tests/model/odd_files.h"

#include "model/files/filestore.h"

#include <optional>

namespace
{
using librarytest::LibraryRig;
using Key = LibraryPictures::Key;

class LibraryPagesTest : public LibraryRig
{
protected:
    LibraryPagesTest() { makePages(); }
};

TEST_F (LibraryPagesTest, PositionsReadFromOneToHundred)
{
    EXPECT_EQ (LibraryPage::positionText (0), "01");
    EXPECT_EQ (LibraryPage::positionText (8), "09");
    EXPECT_EQ (LibraryPage::positionText (99), "100");
    EXPECT_EQ (channel->getNumRows(), 100);
    EXPECT_EQ (CfileStore::libraryFileName (0, 0), "Z74-Edit/Qlib/libchan.001");

    // The last position saves into ".100".
    leaf ("ch/01/config/name").setText ("Last");
    channel->getTable().selectRow (99);
    lib().channame->setText ("Last");
    ASSERT_TRUE (channel->savePreset (99));
    EXPECT_TRUE (fileExists (0, 99));
    EXPECT_EQ (file (0, 99).substr (0, 24), "#2.7# 100 \"Last\" 0 %0011");
}

TEST_F (LibraryPagesTest, SaveOnAnEmptyPositionAsksForTheTypedName)
{
    leaf ("ch/03/config/name").setText ("Snare");
    leaf ("ch/03/gate/on").setValue (1);
    leaf ("ch/03/config/source").setValue (3);
    leaf ("-stat/selidx").setValue (2);
    press (*channel, 4, 1);
    EXPECT_EQ (channel->getSelectedRow(), 4);

    click (channel->getKey (Key::save));
    xTextbox& editor = channel->getNameEditor();
    ASSERT_TRUE (editor.isVisible());
    EXPECT_EQ (editor.getParam(), lib().channame);
    EXPECT_EQ (editor.getBounds(), channel->getTable().getCellPosition (2, 4, true).translated (10, 10));

    // Cancelled: nothing is written, and the editor closes.
    typeName (*channel, "Snare top");
    EXPECT_EQ (dialogs.takeShown().back().message, "Snare top: 5");
    EXPECT_FALSE (fileExists (0, 4));
    EXPECT_FALSE (editor.isVisible());
    EXPECT_EQ (lib().channame->getString(), "");

    click (channel->getKey (Key::save));
    dialogs.answer (0);
    typeName (*channel, "Snare top");
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Save preset?");
    EXPECT_EQ (shown[0].buttons, (std::vector<std::string> { "Ok", "Cancel" }));

    const std::string text = file (0, 4);
    EXPECT_EQ (text.substr (0, 31), "#2.7# 5 \"Snare top\" 0 %00111111");
    EXPECT_EQ (text.find ("/config \"Snare\""), 128u);
    EXPECT_EQ (entry (0, 4).name->getString(), "Snare top");
    EXPECT_EQ (entry (0, 4).hasdata->getValue(), 1);
    // Head-amp, delay, preamp, gate (on), EQ and dynamics present.
    EXPECT_EQ (entry (0, 4).flags->getValue(), 0x3f00 | 0x08);
}

TEST_F (LibraryPagesTest, SaveOnAFilledPositionRenamesOrOverwritesKeepingTheName)
{
    store (0, 2, "Kick", 0, "/config \"Kick\"\n");
    press (*channel, 2, 2);

    // Without the overwrite question the editor renames the preset in place; the file stays.
    click (channel->getKey (Key::save));
    EXPECT_EQ (channel->getNameEditor().getParam(), entry (0, 2).name);
    typeName (*channel, "Kick in");
    EXPECT_EQ (entry (0, 2).name->getString(), "Kick in");
    EXPECT_EQ (file (0, 2), presetHeader (3, "Kick", 0, 0) + "/config \"Kick\"\n");
    EXPECT_TRUE (dialogs.takeShown().empty());

    // With it, Ok overwrites the file, and the preset keeps its name.
    consoleRoot->prefs->confirm_overwrite->setValue (1);
    leaf ("ch/01/config/name").setText ("New kick");
    dialogs.answer (0);
    click (channel->getKey (Key::save));
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Overwrite preset: ");
    EXPECT_EQ (shown[0].message, "Kick in: 3");
    EXPECT_EQ (file (0, 2).substr (0, 20), "#2.7# 3 \"Kick in\" 0 ");
    EXPECT_NE (file (0, 2).find ("/config \"New kick\""), std::string::npos);
    EXPECT_EQ (entry (0, 2).name->getString(), "Kick in");
}

TEST_F (LibraryPagesTest, LoadAsksOnlyWhenTheButtonIsUsed)
{
    store (0, 0, "Vocal", 0, "/config \"Vocal\"\n/eq ON\n");
    leaf ("-stat/selidx").setValue (6);
    consoleRoot->prefs->confirm_sceneload->setValue (1);

    // Double-click: at once, without a question.
    doubleClick (*channel, 0);
    EXPECT_TRUE (dialogs.takeShown().empty());
    EXPECT_EQ (leaf ("ch/07/config/name").getString(), "Vocal");
    EXPECT_EQ (leaf ("ch/07/eq/on").getValue(), 1);

    // The Load key asks; Cancel changes nothing.
    leaf ("-stat/selidx").setValue (7);
    click (channel->getKey (Key::load));
    const auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Load preset: ");
    EXPECT_EQ (shown[0].message, "Vocal: 1");
    EXPECT_EQ (leaf ("ch/08/config/name").getString(), "");

    // A position without a preset loads nothing and asks nothing.
    press (*channel, 1, 1);
    click (channel->getKey (Key::load));
    EXPECT_TRUE (dialogs.takeShown().empty());
    EXPECT_FALSE (channel->loadPreset (1));
}

TEST_F (LibraryPagesTest, MarksDeleteAndSelectMode)
{
    store (0, 1, "One", 0, "/eq ON\n");
    store (0, 2, "Two", 0, "/eq ON\n");
    store (0, 3, "Three", 0, "/eq ON\n");
    press (*channel, 3, 1);

    // Ctrl+click: a filled row is marked without moving the selection; an empty one is not.
    const juce::ModifierKeys ctrl (juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::leftButtonModifier);
    press (*channel, 1, 2, ctrl);
    press (*channel, 7, 2, ctrl);
    EXPECT_TRUE (channel->isMarked (1));
    EXPECT_FALSE (channel->isMarked (7));
    EXPECT_EQ (channel->getSelectedRow(), 3);
    EXPECT_EQ (channel->getTable().getSelectedRow(), 3);

    // In "Select" mode a plain click marks too; switching it off clears the marks of all pages.
    click (channel->getKey (Key::select));
    EXPECT_EQ (lib().select->getValue(), 1);
    press (*channel, 2, 2);
    EXPECT_TRUE (channel->isMarked (2));
    store (1, 0, "Verb", 0, "type HALL\n");
    press (*effects, 0, 2);
    EXPECT_TRUE (effects->isMarked (0));
    click (effects->getKey (Key::select));
    EXPECT_FALSE (channel->isMarked (1) || channel->isMarked (2) || effects->isMarked (0));
    EXPECT_FALSE (channel->getKey (Key::select).getToggleState());

    // Marked rows are deleted after one question, whatever the preferences say.
    press (*channel, 1, 2, ctrl);
    press (*channel, 2, 2, ctrl);
    dialogs.answer (0);
    click (channel->getKey (Key::erase));
    EXPECT_EQ (dialogs.titles(), std::vector<std::string> { "Delete selected presets?" });
    EXPECT_FALSE (fileExists (0, 1) || fileExists (0, 2));
    EXPECT_EQ (entry (0, 1).hasdata->getValue() + entry (0, 2).hasdata->getValue(), 0);
    EXPECT_EQ (entry (0, 2).name->getString(), "");
    EXPECT_FALSE (channel->anyMarked());

    // One preset: at once without the overwrite question; a file that cannot go keeps it.
    data.file (CfileStore::libraryFileName (0, 3)).deleteFile();
    data.file (CfileStore::libraryFileName (0, 3)).getChildFile ("inside").create();
    channel->deleteKeyPressed (3);
    EXPECT_EQ (entry (0, 3).hasdata->getValue(), 1);
    data.file (CfileStore::libraryFileName (0, 3)).deleteRecursively();
    data.write (CfileStore::libraryFileName (0, 3), "#\n");
    consoleRoot->prefs->confirm_overwrite->setValue (1);
    channel->deleteKeyPressed (3);
    EXPECT_EQ (dialogs.takeShown().back().title, "Delete preset? ");
    EXPECT_EQ (entry (0, 3).hasdata->getValue(), 1);
    dialogs.answer (0);
    channel->deleteKeyPressed (3);
    EXPECT_EQ (entry (0, 3).hasdata->getValue(), 0);
    EXPECT_FALSE (fileExists (0, 3));
}

TEST_F (LibraryPagesTest, ExportAndImport)
{
    store (0, 5, "Bass", 0x100, "/eq ON\n");
    const juce::File folder = data.folder.getChildFile ("out");
    folder.createDirectory();

    // An empty position exports nothing; a filled one goes through the scratch entry.
    press (*channel, 4, 1);
    click (channel->getKey (Key::exportFiles));
    EXPECT_TRUE (dialogs.takeShown().empty());
    press (*channel, 5, 1);
    dialogs.answerPath (folder.getFullPathName().toStdString());
    click (channel->getKey (Key::exportFiles));
    EXPECT_EQ (dialogs.titles(), std::vector<std::string> { "Export selected presets to..." });
    EXPECT_TRUE (folder.getChildFile ("06-Bass.chn").existsAsFile());
    EXPECT_EQ (lib().temp->name->getString(), "Bass");
    EXPECT_EQ (lib().temp->pos->getValue(), 6);
    EXPECT_FALSE (channel->isMarked (5));

    // Import goes to the selected position.
    press (*channel, 9, 1);
    dialogs.answerPath (folder.getChildFile ("06-Bass.chn").getFullPathName().toStdString());
    click (channel->getKey (Key::import));
    EXPECT_EQ (entry (0, 9).name->getString(), "Bass");
    EXPECT_EQ (entry (0, 9).hasdata->getValue(), 1);
    EXPECT_EQ (file (0, 9).substr (128), "/eq ON\n");
}

// A preset whose file is no preset (plain text, random bytes: its first byte is not "#") or gives
// no text (empty, over the size limit, a link to /dev/zero, unreadable) is not exported, on each
// of the three pages. Exported alone it writes nothing, says so and marks nothing; marked with a
// good preset after it, it is left out of the folder and stays marked, the good one is exported
// byte for byte, and the box is shown once. The file itself is left as it is.
TEST_F (LibraryPagesTest, AnExportLeavesOutPresetsWhoseFilesAreNoPresetOrCannotBeRead)
{
    struct Damage
    {
        const char* what;
        std::string text;                      // the file's text; what an unreadable file holds
        std::optional<oddfiles::Kind> kind {}; // where set, a file of this kind instead
    };
    std::string noise (3000, ' ');
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char> ((i * 37 + 11) & 0xff);
    std::vector<Damage> damages { { "plain text", "Shopping list\nmilk, bread\n" }, { "random bytes", noise } };
    for (oddfiles::Kind kind : oddfiles::kTextless)
        damages.push_back ({ oddfiles::name (kind), presetHeader (3, "Kick", 0, 0) + "/eq ON\n", kind });

    const juce::File folder = data.folder.getChildFile ("out");
    const juce::ModifierKeys ctrl (juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::leftButtonModifier);
    const char* const extensions[] = { ".chn", ".efx", ".rou" };
    for (LibraryPage* page : std::initializer_list<LibraryPage*> { channel, effects, routing })
    {
        const int kind = page->getKind();
        SCOPED_TRACE (extensions[kind]);
        store (kind, 2, "Kick", 0, "/eq ON\n");
        store (kind, 4, "Bass", 0x100, "/eq OFF\n");
        const std::string bass = file (kind, 4);
        const juce::File kick = data.file (CfileStore::libraryFileName (kind, 2));
        for (const Damage& damage : damages)
        {
            SCOPED_TRACE (damage.what);
            ASSERT_TRUE (folder.deleteRecursively() && folder.createDirectory());
            if (damage.kind)
                ASSERT_TRUE (oddfiles::make (kick, *damage.kind, damage.text));
            else
                data.write (CfileStore::libraryFileName (kind, 2), damage.text);
            const oddfiles::WithoutReadOverride asAnyUser;

            // Alone, then a good one alone: the failed export marked nothing, so the next one
            // exports its own row and nothing else.
            press (*page, 2, 1);
            dialogs.answerPath (folder.getFullPathName().toStdString());
            click (page->getKey (Key::exportFiles));
            EXPECT_EQ (dialogs.titles(), (std::vector<std::string> { "Export selected presets to...", "Failed to save file..." }));
            EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 0);
            EXPECT_FALSE (page->isMarked (2));
            press (*page, 4, 1);
            dialogs.answerPath (folder.getFullPathName().toStdString());
            click (page->getKey (Key::exportFiles));
            EXPECT_EQ (dialogs.titles(), std::vector<std::string> { "Export selected presets to..." });
            EXPECT_EQ (folder.getChildFile (juce::String ("05-Bass") + extensions[kind]).loadFileAsString().toStdString(), bass);
            ASSERT_TRUE (folder.deleteRecursively() && folder.createDirectory());

            for (int row : { 2, 4 })
            {
                ASSERT_FALSE (page->isMarked (row));
                press (*page, row, 2, ctrl);
            }
            dialogs.answerPath (folder.getFullPathName().toStdString());
            click (page->getKey (Key::exportFiles));
            EXPECT_EQ (dialogs.titles(), (std::vector<std::string> { "Export selected presets to...", "Failed to save file..." }));
            EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);
            EXPECT_EQ (folder.getChildFile (juce::String ("05-Bass") + extensions[kind]).loadFileAsString().toStdString(), bass);
            EXPECT_TRUE (page->isMarked (2));
            EXPECT_FALSE (page->isMarked (4));
            if (page->isMarked (2))
                press (*page, 2, 2, ctrl);
            if (damage.kind)
                EXPECT_TRUE (oddfiles::is (kick, *damage.kind));
            else
                EXPECT_EQ (file (kind, 2), damage.text);
        }
    }
}

TEST_F (LibraryPagesTest, ScopeTogglesBecomeScopeBits)
{
    // Built from "chanscope": every toggle on.
    for (Cparam* toggle : lib().bchnscope)
        EXPECT_EQ (toggle->getValue(), 1);
    lib().bchnscope[4]->setValue (0);
    EXPECT_EQ (deliver(), 1);
    EXPECT_EQ (lib().chanscope->getValue(), 0x7f & ~0x10);
    lib().broutscope[0]->setValue (0);
    lib().broutscope[6]->setValue (0);
    EXPECT_EQ (deliver(), 2);
    EXPECT_EQ (lib().routscope->getValue(), 0x3e);
}

TEST_F (LibraryPagesTest, RightClicksMarkAndRename)
{
    store (0, 0, "Kick", 0, "/eq ON\n");
    const juce::ModifierKeys right (juce::ModifierKeys::rightButtonModifier);
    press (*channel, 0, 1, right);
    EXPECT_TRUE (channel->isMarked (0));
    press (*channel, 0, 2, right);
    EXPECT_TRUE (channel->getNameEditor().isVisible());
    EXPECT_EQ (channel->getNameEditor().getParam(), entry (0, 0).name);
    // A scroll or a plain click elsewhere closes it.
    channel->listWasScrolled();
    EXPECT_FALSE (channel->getNameEditor().isVisible());
    press (*channel, 6, 2, right);
    EXPECT_EQ (channel->getNameEditor().getParam(), lib().channame);
    EXPECT_EQ (channel->getNameRow(), 6);
    press (*channel, 7, 2);
    EXPECT_FALSE (channel->getNameEditor().isVisible());
}
} // namespace
