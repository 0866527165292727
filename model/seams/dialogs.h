#pragma once
// Every message box, question and file chooser of the editor goes through this interface. The
// application installs the real one (JUCE alert windows and file choosers); tests install a
// scripted one that records what it was shown and answers as told.

#include <string>
#include <vector>

class Dialogs
{
public:
    enum class Icon
    {
        None,
        Info,
        Warning,
        Question
    };

    virtual ~Dialogs() = default;

    // A box with one button; returns when it is closed.
    virtual void showMessage (Icon icon, const std::string& title, const std::string& message, const std::string& button) = 0;

    // What ask returns where the editor's quit closed the question (the system's request to quit,
    // a lost display): nobody answered it, so the caller changes nothing that an answer would,
    // not even what the box's close button or Cancel does.
    static constexpr int kUnanswered = -2;

    // A question with its buttons, first button first; returns the index of the button chosen,
    // -1 when the user closed the box without a choice (its close button, Escape), or kUnanswered.
    virtual int ask (Icon icon, const std::string& title, const std::string& message, const std::vector<std::string>& buttons) = 0;

    // File choosers: the chosen file's full path, or empty text when cancelled. patterns is a
    // list such as "*.scn"; a save chooser warns before overwriting.
    virtual std::string chooseFileToOpen (const std::string& title, const std::string& startFolder, const std::string& patterns) = 0;
    virtual std::string chooseFileToSave (const std::string& title, const std::string& startFolder, const std::string& patterns) = 0;

    // An open chooser that takes several files: their full paths in the order chosen, none when
    // cancelled. Without an override it offers one file.
    virtual std::vector<std::string> chooseFilesToOpen (const std::string& title, const std::string& startFolder, const std::string& patterns)
    {
        std::string one = chooseFileToOpen (title, startFolder, patterns);
        if (one.empty())
            return {};
        return { one };
    }
    // A folder chooser: the folder's full path, or empty text when cancelled. Without an override
    // it asks through the open chooser without a pattern.
    virtual std::string chooseFolder (const std::string& title, const std::string& startFolder)
    {
        return chooseFileToOpen (title, startFolder, {});
    }
};

// The installed dialogs. Until one is installed, a quiet stand-in shows nothing, answers every
// question with -1 and cancels every chooser.
Dialogs& dialogs();
void setDialogs (Dialogs* installed);
