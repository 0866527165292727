#pragma once
// The library pages and the preset pop-ups driven in-process: both trees, a temporary data
// folder, scripted dialogs, and the change records of every setter handed to the pages (as the
// Library window does) until none is left, with the background loads run as the queue thread
// runs them.

#include "tests/model/data_folder.h"
#include "tests/model/scripted_dialogs.h"
#include "tests/widgets/widget_fixture.h"

#include "show/library/librarypages.h"
#include "show/library/presetselectors.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/channelpreset.h"
#include "model/files/startup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace librarytest
{
// Dialogs whose multi-file and folder choosers answer from the same path script.
class PageDialogs : public ScriptedDialogs
{
public:
    std::vector<std::string> chooseFilesToOpen (const std::string& title, const std::string& folder, const std::string& patterns) override
    {
        std::string one = chooseFileToOpen (title, folder, patterns);
        return one.empty() ? std::vector<std::string> {} : std::vector<std::string> { one };
    }
    std::string chooseFolder (const std::string& title, const std::string& folder) override { return chooseFileToOpen (title, folder, {}); }

    // The titles of the boxes and choosers shown since the last call.
    std::vector<std::string> titles()
    {
        std::vector<std::string> out;
        for (const auto& shown : takeShown())
            out.push_back (shown.title);
        return out;
    }
};

inline juce::File galleryFolder()
{
    const juce::File exe = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    juce::File folder = exe.getParentDirectory().getParentDirectory().getChildFile ("gallery").getChildFile ("library");
    folder.createDirectory();
    return folder;
}

inline juce::Image savePicture (juce::Component& c, const juce::String& name)
{
    const juce::Image image = widgettest::paintImage (c);
    const juce::File file = galleryFolder().getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    EXPECT_TRUE (out.openedOk());
    juce::PNGImageFormat png;
    EXPECT_TRUE (png.writeImageToStream (image, out));
    return image;
}

class LibraryRig : public ::testing::Test
{
protected:
    LibraryRig()
    {
        createTrees();
        // Questions only where a test asks for them.
        consoleRoot->prefs->confirm_overwrite->setValue (0);
        consoleRoot->prefs->confirm_sceneload->setValue (0);
        capture.take();
    }

    ~LibraryRig() override
    {
        pages.clear();
        capture.take();
        channelPresetLength = 0;
        destroyTrees();
    }

    // The three pages, made as the Library window makes them, each handed every record.
    void makePages()
    {
        channel = add (std::make_unique<LibraryChannel>());
        effects = add (std::make_unique<LibraryEffects>());
        routing = add (std::make_unique<LibraryRouting>());
        deliver();
    }

    // Hands the waiting records to the pages until none is left; background loads run in
    // between. The number of records a page turned into scope bits.
    int deliver()
    {
        int scopeBits = 0;
        for (int round = 0; round < 500; ++round)
        {
            const std::vector<Cmessage> records = capture.take();
            if (records.empty())
                break;
            for (const Cmessage& record : records)
            {
                if (record.kind == 'X')
                    runLoadJobStep (record.pointer);
                else
                    for (auto& page : pages)
                        scopeBits += page->handleMessage (record) ? 1 : 0;
            }
        }
        return scopeBits;
    }

    Cparam& leaf (const char* path)
    {
        Cparam* found = findParam (*consoleRoot, path + (path[0] == '/' ? 1 : 0));
        if (found == nullptr)
            throw std::runtime_error (path);
        return *found;
    }
    Clibnode& lib() { return *localTree()->lib; }
    Clibpreset& entry (int kind, int row) { return *consoleRoot->libs->entry (kind, row); }

    // A stored preset: its file (header from the values, then the body) and its entry.
    void store (int kind, int row, const std::string& name, int flags, const std::string& body)
    {
        std::string text = presetHeader (row + 1, name, kind, flags) + body;
        data.write (CfileStore::libraryFileName (kind, row), text);
        entry (kind, row).name->setText (name.c_str());
        entry (kind, row).flags->setValue (flags);
        entry (kind, row).hasdata->setValue (1);
        deliver();
    }
    static std::string presetHeader (int pos, const std::string& name, int kind, int flags)
    {
        std::string flagText;
        for (int bit = 15; bit >= 0; --bit)
            flagText += ((flags >> bit) & 1) != 0 ? '1' : '0';
        std::string line = "#2.7# " + std::to_string (pos) + " \"" + name + "\" " + std::to_string (kind) + " %" + flagText + " 1";
        line.resize (127, ' ');
        return line + "\n";
    }
    std::string file (int kind, int row) { return data.read (CfileStore::libraryFileName (kind, row)); }
    bool fileExists (int kind, int row) { return data.file (CfileStore::libraryFileName (kind, row)).existsAsFile(); }

    // A press on a table cell, as the mouse gives it: the table moves its selection, then the
    // page hears of the click.
    void press (LibraryPage& page, int row, int column, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        widgettest::clickCell (page.getTable(), row, column, 1, mods);
        deliver();
    }
    void doubleClick (LibraryPage& page, int row)
    {
        page.cellDoubleClicked (row, 2, widgettest::mouseEvent (page, { 50.0f, 50.0f }));
        deliver();
    }
    void click (juce::Button& button)
    {
        button.triggerClick();
        ASSERT_TRUE (widgettest::runPosted());
        deliver();
    }
    // Types a name into the page's name editor and presses Return.
    void typeName (LibraryPage& page, const juce::String& name)
    {
        page.getNameEditor().setText (name, juce::dontSendNotification);
        page.getNameEditor().textEditorReturnKeyPressed (page.getNameEditor());
        deliver();
    }

    TemporaryDataFolder data;
    RecordCapture capture;
    PageDialogs dialogs;
    std::vector<std::unique_ptr<LibraryPage>> pages;
    LibraryChannel* channel = nullptr;
    LibraryEffects* effects = nullptr;
    LibraryRouting* routing = nullptr;

private:
    template <typename Page>
    Page* add (std::unique_ptr<Page> page)
    {
        Page* p = page.get();
        p->setBounds (0, 0, 680, 502);
        pages.push_back (std::move (page));
        return p;
    }
};
} // namespace librarytest
