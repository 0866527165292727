#pragma once
// The "Scenes" page of the Show Control window: the 100 scenes of a show with their names, notes
// and scene-safe groups; save the present mixer state as a scene, load, rename, copy, paste,
// delete, import and export scenes, and undo the last load.
//
// With argument 1 the page works on the PC show, whose scenes are files of the data folder; with
// 0 on the console's show, whose scenes change by commands to the console (sent only while
// connected; the page shows what the console reports back). Its owner hands it every change
// record through handleMessage, on the message thread.

#include "show/showentrypage.h"

#include <array>
#include <memory>

class Csceneentry;

class SceneControl : public ShowEntryPage
{
public:
    // The page's tab in the Show Control window (the local name entry is acted on only there).
    static constexpr int kPcTab = 1;
    static constexpr int kConsoleTab = 5;
    // Column ids: 1 "No", 2 "Name", 3 "Note", 4 .. 11 the safes "Rou" .. "TB" (bits 256 .. 2).
    static constexpr int kFirstSafeColumn = 4;
    static constexpr int kSafeColumns = 8;

    // 1: the PC show; 0: the console's show.
    explicit SceneControl (int pcShowFlag);
    ~SceneControl() override;

    void handleMessage (const Cmessage& record);
    void refresh() override;

    // Flips safe group toggle (0-7, bit 256 >> toggle) of the row's scene; only with a row.
    void toggleSafe (int toggle, int row);
    void editName (int row) override;
    void editNotes (int row);

    bool saveScene (int row);
    void loadScene (int row);
    void deleteScene (int row) { deleteEntry (row); }
    void deleteSelectedScenes() { deleteSelectedEntries(); }
    void copyScene (int row) { copyEntry (row); }
    void pasteScene (int row) { pasteEntry (row); }
    void exportScenes() { exportEntries(); }
    void importScenes() { importEntries(); }
    void saveCurrentSettings();

    void paint (juce::Graphics&) override;
    void resized() override;
    void paintCell (juce::Graphics&, int row, int columnId, int width, int height, bool rowIsSelected) override;
    void cellClicked (int row, int columnId, const juce::MouseEvent&) override;
    void listWasScrolled() override { closeEditors(); }
    void buttonClicked (juce::Button*) override;

    // For the owner and for tests.
    xTextbox& getNameEditor() { return nameEditor; }
    xTextbox& getNotesEditor() { return notesEditor; }
    tButton& getSafeToggle (int i) { return *safeToggles[static_cast<size_t> (i)]; }
    iButton* getUndoKey() const { return undoKey; }
    iButton* getSettingsSaveKey() const { return settingsSaveKey; }
    iButton* getSettingsLoadKey() const { return settingsLoadKey; }

private:
    Csceneentry& scene (int row) const;

    bool saveEntry (int row) override { return saveScene (row); }
    void loadEntry (int row) override { loadScene (row); }
    void closeEditors() override;
    // A name, notes or safes change of a scene with data.
    void renameScene (int row);

    xTextbox nameEditor;
    xTextbox notesEditor;
    std::array<std::unique_ptr<tButton>, kSafeColumns> safeToggles;
    iButton* undoKey = nullptr;
    iButton* settingsSaveKey = nullptr;
    iButton* settingsLoadKey = nullptr;
    juce::Image sceneZeroMark;
    juce::Image tick;
};
