#pragma once
// Dialogs for tests: records every box it was shown and answers from a script.

#include "model/seams/dialogs.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

class ScriptedDialogs : public Dialogs
{
public:
    struct Shown
    {
        std::string kind; // "message", "ask", "open", "save"
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };

    ScriptedDialogs() { setDialogs (this); }
    ~ScriptedDialogs() override { setDialogs (nullptr); }

    // Answers, in order: a button index for ask, a path for the choosers. Without an answer,
    // ask returns -1 and a chooser cancels.
    void answer (int button)
    {
        std::lock_guard<std::mutex> lock (mutex);
        buttonAnswers.push_back (button);
    }
    void answerPath (std::string path)
    {
        std::lock_guard<std::mutex> lock (mutex);
        pathAnswers.push_back (std::move (path));
    }

    void showMessage (Icon, const std::string& title, const std::string& message, const std::string& button) override
    {
        std::lock_guard<std::mutex> lock (mutex);
        shown.push_back ({ "message", title, message, { button } });
    }

    int ask (Icon, const std::string& title, const std::string& message, const std::vector<std::string>& buttons) override
    {
        std::lock_guard<std::mutex> lock (mutex);
        shown.push_back ({ "ask", title, message, buttons });
        if (buttonAnswers.empty())
            return -1;
        const int a = buttonAnswers.front();
        buttonAnswers.pop_front();
        return a;
    }

    std::string chooseFileToOpen (const std::string& title, const std::string& folder, const std::string& patterns) override
    {
        return choose ("open", title, folder, patterns);
    }

    std::string chooseFileToSave (const std::string& title, const std::string& folder, const std::string& patterns) override
    {
        return choose ("save", title, folder, patterns);
    }

    std::vector<Shown> takeShown()
    {
        std::lock_guard<std::mutex> lock (mutex);
        auto out = std::move (shown);
        shown.clear();
        return out;
    }

    // The titles of the boxes and questions shown since the last take (choosers left out).
    std::vector<std::string> takeBoxTitles()
    {
        std::vector<std::string> titles;
        for (const auto& s : takeShown())
            if (s.kind == "message" || s.kind == "ask")
                titles.push_back (s.title);
        return titles;
    }

private:
    std::string choose (const char* kind, const std::string& title, const std::string& folder, const std::string& patterns)
    {
        std::lock_guard<std::mutex> lock (mutex);
        shown.push_back ({ kind, title, folder, { patterns } });
        if (pathAnswers.empty())
            return {};
        std::string p = std::move (pathAnswers.front());
        pathAnswers.pop_front();
        return p;
    }

    std::mutex mutex;
    std::deque<int> buttonAnswers;
    std::deque<std::string> pathAnswers;
    std::vector<Shown> shown;
};
