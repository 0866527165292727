#pragma once
// The "Snippets" page of the Show Control window: the 100 snippets of a show (partial mixer
// states) with the parameter filter of the selected one; save, load, rename, copy, paste, delete,
// import and export snippets. The filter's 105 toggles are shared by both snippet pages.
//
// With argument 1 the page works on the PC show, whose snippets are files of the data folder
// captured through the filter; with 0 on the console's show, where a save writes the filter's
// masks into the console's entry and asks the console to capture (sent only while connected).
// Its owner hands it every change record through handleMessage, on the message thread.

#include "show/showentrypage.h"
#include "show/togglegroups.h"

#include <memory>

class Cbitentry;

class SnippetControl : public ShowEntryPage
{
public:
    static constexpr int kPcTab = 2;
    static constexpr int kConsoleTab = 6;

    // 1: the PC show; 0: the console's show.
    explicit SnippetControl (int pcShowFlag);
    ~SnippetControl() override;

    void handleMessage (const Cmessage& record);
    void refresh() override;
    void editName (int row) override;

    bool saveSnippet (int row);
    void loadSnippet (int row);
    void deleteSnippet (int row) { deleteEntry (row); }
    void deleteSelectedSnippets() { deleteSelectedEntries(); }
    void copySnippet (int row) { copyEntry (row); }
    void pasteSnippet (int row) { pasteEntry (row); }
    void exportSnippets() { exportEntries(); }

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;
    void paintCell (juce::Graphics&, int row, int columnId, int width, int height, bool rowIsSelected) override;
    void cellClicked (int row, int columnId, const juce::MouseEvent&) override;
    void listWasScrolled() override { closeEditors(); }
    void buttonClicked (juce::Button*) override;

    // For the owner and for tests: the filter toggles in leaf order and the eight All buttons.
    xTextbox& getNameEditor() { return nameEditor; }
    tButton& getFilterToggle (int i) { return filter->toggle (i); }
    xButton& getAllButton (int group) { return filter->allButton (group); }

private:
    Cbitentry& snippet (int row) const;

    bool saveEntry (int row) override { return saveSnippet (row); }
    void loadEntry (int row) override { loadSnippet (row); }
    void closeEditors() override;
    // PC save: the captured text as the entry's file, with the filter's masks.
    bool storeCapturedSnippet (int row);

    xTextbox nameEditor;
    std::unique_ptr<ToggleGroups> filter;
};
