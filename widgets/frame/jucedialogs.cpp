#include "widgets/frame/jucedialogs.h"

#include "widgets/windowsystem/placement.h"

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

// A box that keeps the keyboard focus while it waits. The framework's box answers Return through
// the button that has the focus (by itself only when it has a single button), but a control of a
// window that the box blocks can still take the focus (the main window's width button does so on a
// tab change, which a connection sets off while its question waits): the box's window then gets
// the keys, they reach the box, and Return did nothing. So the focus taken by a blocked window
// comes back to the box's button that had it, and a Return that reaches the box meanwhile answers
// with that button. It stays where it is centred while a window manager takes it in
// (widgets/windowsystem/placement.h).
class Box : public juce::AlertWindow, private juce::FocusChangeListener
{
public:
    Box (const juce::String& title, const juce::String& message, juce::MessageBoxIconType icon) : juce::AlertWindow (title, message, icon)
    {
        juce::Desktop::getInstance().addFocusChangeListener (this);
    }

    ~Box() override { juce::Desktop::getInstance().removeFocusChangeListener (this); }

    bool keyPressed (const juce::KeyPress& key) override
    {
        if (juce::AlertWindow::keyPressed (key))
            return true;
        // Here only while none of the box's buttons has the focus.
        if (key.isKeyCode (juce::KeyPress::returnKey))
            if (auto* button = dynamic_cast<juce::Button*> (focusTarget()))
            {
                button->triggerClick();
                return true;
            }
        return false;
    }

private:
    // The box's control that had the focus last, or the one that takes it as the box opens.
    juce::Component* focusTarget()
    {
        if (lastFocused != nullptr && isParentOf (lastFocused))
            return lastFocused;
        auto traverser = createKeyboardFocusTraverser();
        return traverser != nullptr ? traverser->getDefaultComponent (this) : nullptr;
    }

    // The framework tells of every change of the focus a moment later.
    void globalFocusChanged (juce::Component* focused) override
    {
        if (focused == nullptr || ! isCurrentlyModal())
            return;
        if (isParentOf (focused))
            lastFocused = focused;
        else if (focused->isCurrentlyBlockedByAnotherModalComponent())
            if (juce::Component* target = focusTarget())
                target->grabKeyboardFocus();
    }

    juce::Component::SafePointer<juce::Component> lastFocused;
    WindowPlacement placement { *this };
};

int runBox (Dialogs::Icon icon, const std::string& title, const std::string& message, const std::vector<std::string>& buttons)
{
    Box box (juce::String::fromUTF8 (title.c_str()), juce::String::fromUTF8 (message.c_str()), iconType (icon));
    for (size_t i = 0; i < buttons.size(); ++i)
        box.addButton (juce::String::fromUTF8 (buttons[i].c_str()), static_cast<int> (i) + 1);
    const int chosen = box.runModalLoop();
    if (chosen >= 1 && chosen <= static_cast<int> (buttons.size()))
        return chosen - 1;
    // A quit ends the box's loop as it ends the message loop: the box goes unanswered.
    return juce::MessageManager::getInstance()->hasStopMessageBeenSent() ? Dialogs::kUnanswered : -1;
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
