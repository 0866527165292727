#pragma once
// The editor's real message boxes, questions and file choosers, drawn by the look-and-feel.
// Calls from another thread are carried out on the message thread while the caller waits.

#include "model/seams/dialogs.h"

class JuceDialogs : public Dialogs
{
public:
    void showMessage (Icon icon, const std::string& title, const std::string& message, const std::string& button) override;
    int ask (Icon icon, const std::string& title, const std::string& message, const std::vector<std::string>& buttons) override;
    std::string chooseFileToOpen (const std::string& title, const std::string& startFolder, const std::string& patterns) override;
    std::string chooseFileToSave (const std::string& title, const std::string& startFolder, const std::string& patterns) override;
    std::vector<std::string> chooseFilesToOpen (const std::string& title, const std::string& startFolder, const std::string& patterns) override;
    std::string chooseFolder (const std::string& title, const std::string& startFolder) override;
};
