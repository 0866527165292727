// Single-state files chosen through the dialogs: channel presets in their scopes, effects
// presets, scene recalls through the scene safes, scene saves and the dual-effect half copy.

#include "model/files/filedialogs.h"
#include "model/show/undo.h"
#include "tests/model/show_files_fixture.h"

#include <string>

namespace
{
class FileDialogsTest : public ShowFilesTest
{
protected:
    std::string home (const std::string& name) const { return homeFolder().getChildFile (name).getFullPathName().toStdString(); }
    std::string lastStart()
    {
        auto shown = dialogs.takeShown();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (it->kind == "save" || it->kind == "open")
                return it->message;
        return {};
    }
};

TEST_F (FileDialogsTest, ChannelPresetWritesItsScopes)
{
    leaf ("ch/01/config/name").setText ("Kick");
    // The recall scope is read from its seven toggles.
    struct
    {
        Clocal& local;
        void setValue (int bits)
        {
            for (size_t i = 0; i < local.lib->bchnscope.size(); ++i)
                local.lib->bchnscope[i]->setValue ((bits >> i) & 1);
        }
    } scope { localNodes() };

    scope.setValue (0);
    EXPECT_FALSE (saveChannelPresetWithScope (0));
    auto shown = dialogs.takeShown();
    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].title, "Sorry, preset has no data!");
    EXPECT_EQ (shown[0].message, "Please select at least one scope...");

    // EQ alone: the suffix names the scope and only the EQ lines are written.
    scope.setValue (0x10);
    dialogs.answerPath (outsidePath ("eq.chn"));
    ASSERT_TRUE (saveChannelPresetWithScope (0));
    EXPECT_EQ (lastStart(), home ("Kick_EQ.chn"));
    const std::string eq = readOutside ("eq.chn");
    EXPECT_EQ (eq.rfind ("/eq ", 0), 0u) << eq;
    EXPECT_EQ (eq.find ("/config"), std::string::npos);

    // Two scopes: no suffix; the config line without its source, then the EQ.
    scope.setValue (0x12);
    leaf ("ch/01/config/source").setValue (5);
    dialogs.answerPath (outsidePath ("two.txt"));
    ASSERT_TRUE (saveChannelPresetWithScope (0));
    EXPECT_EQ (lastStart(), home ("Kick.chn"));
    const std::string two = readOutside ("two.chn");
    const std::string config = two.substr (0, two.find ('\n'));
    Cparam& icon = leaf ("ch/01/config/icon");
    Cparam& color = leaf ("ch/01/config/color");
    EXPECT_EQ (config, "/config \"Kick\" " + icon.valueText() + " " + color.valueText());
    EXPECT_EQ (two.substr (config.size() + 1, 4), "/eq ");

    // Sends on a matrix: nothing to write.
    scope.setValue (0x20);
    dialogs.answerPath (outsidePath ("mtx.chn"));
    EXPECT_FALSE (saveChannelPresetWithScope (64));
    EXPECT_EQ (dialogs.takeShown().back().message, "Please check scope settings...");
    EXPECT_FALSE (outside.getChildFile ("mtx.chn").exists());

    // A default strip name that holds a path separator is made safe.
    scope.setValue (0x40);
    EXPECT_EQ (channelPresetDefaultPath (71, 0x40), home ("M_C_Main.chn"));
}

TEST_F (FileDialogsTest, EffectsPresetRoundTripTakesOnlyTypeAndParameters)
{
    dialogs.answerPath (outsidePath ("preset.txt"));
    ASSERT_TRUE (saveEffectsPresetAs (0));
    const std::string saved = readOutside ("preset.efx");
    EXPECT_EQ (saved.rfind ("type ", 0), 0u) << saved;
    EXPECT_NE (saved.find ("\npar "), std::string::npos) << saved;

    writeOutside ("evil.efx", "type HALL\n/fx/2/type PLAT\nsource INS INS\n");
    Cparam& source = *consoleRoot->fxUnits[0]->getSource()->getLeft();
    const int sourceBefore = source.getValue();
    const std::string typeOfTwo = consoleRoot->fxUnits[1]->getTypeParam()->valueText();
    dialogs.answerPath (outsidePath ("evil.efx"));
    ASSERT_TRUE (openEffectsPreset (0));
    runLoads();
    EXPECT_EQ (consoleRoot->fxUnits[0]->getTypeParam()->valueText(), "HALL");
    EXPECT_EQ (source.getValue(), sourceBefore);
    EXPECT_EQ (consoleRoot->fxUnits[1]->getTypeParam()->valueText(), typeOfTwo);

    // A file that is not there is reported.
    dialogs.answerPath (outsidePath ("none.efx"));
    EXPECT_FALSE (openEffectsPreset (0));
    EXPECT_EQ (dialogs.takeShown().back().title, "Failed to open scene file...");
}

TEST_F (FileDialogsTest, SceneRecallLeavesSafePartsAlone)
{
    console().header->chan16->setValue (1);       // channel 1 safe
    console().header->inputs->setValue (0x80);    // mutes of input strips safe
    leaf ("ch/01/config/name").setText ("Safe");
    leaf ("ch/02/mix/on").setValue (1);
    writeOutside ("s.scn", headerLine ("\"S\" \"\" %000000000 1") + "/ch/01/config \"Changed\"\n/ch/02/config \"Taken\"\n/ch/02/mix OFF -10.0\n");
    dialogs.answerPath (outsidePath ("s.scn"));
    ASSERT_TRUE (openSceneFile());
    runLoads();
    EXPECT_EQ (leaf ("ch/01/config/name").getString(), "Safe");
    EXPECT_EQ (leaf ("ch/02/config/name").getString(), "Taken");
    EXPECT_EQ (leaf ("ch/02/mix/on").getValue(), 1);
    EXPECT_EQ (leaf ("ch/02/mix/fader").valueText(), "-10.0");
    EXPECT_EQ (lastChosenPath, juce::String (outsidePath ("s.scn")));

    dialogs.answerPath (outsidePath ("missing.scn"));
    EXPECT_FALSE (openSceneFile());
    EXPECT_EQ (dialogs.takeShown().back().title, "Failed to open scene file...");

    // A file that is no scene changes nothing: no older form's repair, no undo snapshot.
    runLoads();
    resetUndoSnapshot();
    leaf ("fxrtn/01/eq/on").setValue (1);
    writeOutside ("notes.scn", "Shopping list\nmilk, bread\n");
    dialogs.answerPath (outsidePath ("notes.scn"));
    EXPECT_FALSE (openSceneFile());
    EXPECT_EQ (dialogs.takeShown().back().title, "Failed to open scene file...");
    EXPECT_EQ (leaf ("fxrtn/01/eq/on").getValue(), 1);
    EXPECT_FALSE (hasUndoSnapshot());
}

TEST_F (FileDialogsTest, ConsoleStateSavesAsASceneNamedByItsFile)
{
    leaf ("ch/05/config/name").setText ("Five");
    dialogs.answerPath (outsidePath ("gig.scn"));
    ASSERT_TRUE (saveConsoleStateAsScene());
    EXPECT_EQ (lastStart(), home ("scene.scn"));
    const std::string saved = readOutside ("gig.scn");
    EXPECT_EQ (saved.rfind ("#2.7# \"gig\" \"\" %000000000 1", 0), 0u) << saved.substr (0, 60);
    EXPECT_NE (saved.find ("/ch/05/config \"Five\""), std::string::npos);

    // A folder in the way of the file is reported.
    outside.getChildFile ("dir.scn").createDirectory();
    dialogs.answerPath (outsidePath ("dir.scn"));
    EXPECT_FALSE (saveSceneAsFile (true, "x"));
    EXPECT_EQ (dialogs.takeShown().back().title, "Failed to save file...");
}

TEST_F (FileDialogsTest, FxHalvesCopyEitherWay)
{
    Cfxunit& unit = *consoleRoot->fxUnits[0];
    unit.getParam (0)->setValue (unit.getParam (0)->getMinStep() + 3);
    unit.getParam (4)->setValue (unit.getParam (4)->getMinStep() + 7);
    copyFxHalves (0, 8, false);
    EXPECT_EQ (unit.getParam (4)->getValue(), unit.getParam (0)->getValue());
    unit.getParam (5)->setValue (unit.getParam (5)->getMinStep() + 2);
    copyFxHalves (0, 8, true);
    EXPECT_EQ (unit.getParam (1)->getValue(), unit.getParam (5)->getValue());
}

// The dual de-esser keeps its halves apart by name, not by place: LowA, HighA, LowB, HighB,
// MaleA, MaleB. Each parameter takes its own twin.
TEST_F (FileDialogsTest, FxHalvesPairByName)
{
    Cfxunit& unit = *consoleRoot->fxUnits[0];
    unit.getTypeParam()->setValue (31); // "DES2"
    ASSERT_STREQ (fxTypeKeyword (unit.getEffectType()), "DES2");
    auto param = [&unit] (int i) { return unit.getParam (i); };
    param (2)->setValue (11); // LowB
    param (3)->setValue (22); // HighB
    param (5)->setValue (1);  // MaleB
    copyFxHalves (0, 6, true); // side B shown: A takes B
    EXPECT_EQ (param (0)->getValue(), 11);
    EXPECT_EQ (param (1)->getValue(), 22);
    EXPECT_EQ (param (4)->getValue(), 1);
    EXPECT_EQ (param (2)->getValue(), 11); // B unchanged

    param (0)->setValue (40); // LowA
    param (4)->setValue (0);  // MaleA
    copyFxHalves (0, 6, false); // side A shown: B takes A
    EXPECT_EQ (param (2)->getValue(), 40);
    EXPECT_EQ (param (5)->getValue(), 0);
    EXPECT_EQ (param (3)->getValue(), 22);

    EXPECT_EQ (fxTwinParam (unit.getEffectType(), 1, 6), 3);
    EXPECT_EQ (fxTwinParam (unit.getEffectType(), 5, 6), 4);
    EXPECT_TRUE (fxParamOnSideB (unit.getEffectType(), 2, 6));
    EXPECT_FALSE (fxParamOnSideB (unit.getEffectType(), 4, 6));
}
} // namespace
