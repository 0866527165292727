#include "widgets/frame/jucedialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
juce::MessageBoxIconType iconType (Dialogs::Icon icon)
{
    switch (icon)
    {
        case Dialogs::Icon::Info:
            return juce::MessageBoxIconType::InfoIcon;
        case Dialogs::Icon::Warning:
            return juce::MessageBoxIconType::WarningIcon;
        case Dialogs::Icon::Question:
            return juce::MessageBoxIconType::QuestionIcon;
        default:
            return juce::MessageBoxIconType::NoIcon;
    }
}

// Runs f on the message thread and returns its result; the calling thread waits.
template <typename Result, typename F>
Result onMessageThread (F&& f)
{
    auto* mm = juce::MessageManager::getInstanceWithoutCreating();
    if (mm == nullptr || mm->isThisTheMessageThread())
        return f();
    Result result {};
    juce::WaitableEvent done;
    juce::MessageManager::callAsync ([&] {
        result = f();
        done.signal();
    });
    done.wait();
    return result;
}

int runBox (Dialogs::Icon icon, const std::string& title, const std::string& message, const std::vector<std::string>& buttons)
{
    juce::AlertWindow box (juce::String::fromUTF8 (title.c_str()), juce::String::fromUTF8 (message.c_str()), iconType (icon));
    for (size_t i = 0; i < buttons.size(); ++i)
        box.addButton (juce::String::fromUTF8 (buttons[i].c_str()), static_cast<int> (i) + 1);
    const int chosen = box.runModalLoop();
    return chosen >= 1 && chosen <= static_cast<int> (buttons.size()) ? chosen - 1 : -1;
}

juce::File startFolderOf (const std::string& folder)
{
    const juce::File f (juce::String::fromUTF8 (folder.c_str()));
    return folder.empty() || ! juce::File::isAbsolutePath (juce::String::fromUTF8 (folder.c_str()))
               ? juce::File::getSpecialLocation (juce::File::userHomeDirectory)
               : f;
}
} // namespace

void JuceDialogs::showMessage (Icon icon, const std::string& title, const std::string& message, const std::string& button)
{
    onMessageThread<int> ([&] { return runBox (icon, title, message, { button.empty() ? std::string ("OK") : button }); });
}

int JuceDialogs::ask (Icon icon, const std::string& title, const std::string& message, const std::vector<std::string>& buttons)
{
    return onMessageThread<int> ([&] { return runBox (icon, title, message, buttons); });
}

std::string JuceDialogs::chooseFileToOpen (const std::string& title, const std::string& startFolder, const std::string& patterns)
{
    return onMessageThread<std::string> ([&] {
        juce::FileChooser chooser (juce::String::fromUTF8 (title.c_str()), startFolderOf (startFolder), juce::String::fromUTF8 (patterns.c_str()), false);
        return chooser.browseForFileToOpen() ? chooser.getResult().getFullPathName().toStdString() : std::string();
    });
}

std::string JuceDialogs::chooseFileToSave (const std::string& title, const std::string& startFolder, const std::string& patterns)
{
    return onMessageThread<std::string> ([&] {
        juce::FileChooser chooser (juce::String::fromUTF8 (title.c_str()), startFolderOf (startFolder), juce::String::fromUTF8 (patterns.c_str()), false);
        return chooser.browseForFileToSave (true) ? chooser.getResult().getFullPathName().toStdString() : std::string();
    });
}

std::vector<std::string> JuceDialogs::chooseFilesToOpen (const std::string& title, const std::string& startFolder, const std::string& patterns)
{
    return onMessageThread<std::vector<std::string>> ([&] {
        juce::FileChooser chooser (juce::String::fromUTF8 (title.c_str()), startFolderOf (startFolder), juce::String::fromUTF8 (patterns.c_str()), false);
        std::vector<std::string> paths;
        if (chooser.browseForMultipleFilesToOpen())
            for (const auto& f : chooser.getResults())
                paths.push_back (f.getFullPathName().toStdString());
        return paths;
    });
}

std::string JuceDialogs::chooseFolder (const std::string& title, const std::string& startFolder)
{
    return onMessageThread<std::string> ([&] {
        juce::FileChooser chooser (juce::String::fromUTF8 (title.c_str()), startFolderOf (startFolder), {}, false);
        return chooser.browseForDirectory() ? chooser.getResult().getFullPathName().toStdString() : std::string();
    });
}
