#pragma once

#include <unistd.h>
// Runs the editor in-process: a fresh temporary home folder per test (so the data folder starts
// empty), the application object created as the framework would, and its quit recorded instead
// of stopping the message loop, so that one test program can start the editor many times.

#include "app/application.h"
#include "app/maincontent.h"
#include "tests/app/xscreen.h"
#include "tests/queue/settle.h"
#include "tests/widgets/widget_fixture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <thread>

namespace apptest
{
// Waits for a condition, up to the limit, without turning the message loop: what waits for the
// message thread stays waiting, as it does once the loop has stopped.
template <typename Condition>
bool waitWithoutMessages (Condition&& condition, std::chrono::seconds limit = std::chrono::seconds (60))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (! condition())
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }
    return true;
}

// Runs the function on this thread. Where it has not returned within half a minute (it waits for
// something that never comes), the test program ends there with the given status: the test fails
// at a deadline of its own, not at the test runner's limit.
template <typename Function>
void endsWithinHalfAMinute (Function&& function, int statusOtherwise)
{
    std::atomic<bool> ended { false };
    std::thread watch ([&ended, statusOtherwise] {
        if (! waitWithoutMessages ([&ended] { return ended.load(); }, std::chrono::seconds (30)))
        {
            std::fprintf (stderr, "still waiting after half a minute\n");
            std::_Exit (statusOtherwise);
        }
    });
    function();
    ended.store (true);
    watch.join();
}

class GuiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // As in the program: a standalone application, which also installs the framework's
        // handler for X errors (a display without a window manager lacks some atoms).
        if (juce::JUCEApplicationBase::createInstance == nullptr)
            juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* { return nullptr; };
        widgettest::keepXLibrariesLoaded();
        // The display is one where no window manager has run: no client makes a window manager's
        // names on it but the editor.
        init = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    }
    void TearDown() override { init.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> init;
};

class TestApplication : public K47EditApplication
{
public:
    void stopMessageLoop() override { ++quitRequests; }
    int quitRequests = 0;
};

using widgettest::runPosted;
using widgettest::runUntil;

// Every test gets an empty home folder; the editor's data folder lies in it.
class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const char* home = std::getenv ("HOME"))
            savedHome = home;
        // Test processes run in parallel: the folder name carries this process's id.
        home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                   .getNonexistentChildFile ("z74-app-home-" + juce::String (static_cast<int> (::getpid())), "", false);
        ASSERT_TRUE (home.createDirectory());
        ::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        ::unsetenv ("XDG_CONFIG_HOME");
    }

    void TearDown() override
    {
        stop();
        if (savedHome.empty())
            ::unsetenv ("HOME");
        else
            ::setenv ("HOME", savedHome.c_str(), 1);
        // Not the framework's deleteRecursively, which takes a socket for a folder and stops there.
        std::error_code error;
        std::filesystem::remove_all (home.getFullPathName().toStdString(), error);
    }

    juce::File dataFolder() const { return home.getChildFile (".config/Z74-Edit"); }

    // Starts the editor and lets its first asynchronous update run.
    void start()
    {
        started = true;
        app = std::make_unique<TestApplication>();
        app->initialise ({});
        ASSERT_TRUE (runUntil ([] { return commandManagerExists() && getCommandManager().getNumCommands() > 0; }));
    }

    // An editor has started in this test program before (the display has had its client since).
    static bool startedBefore() { return started; }

    K47EditApplication::MainWindow& window() { return *app->getMainWindow(); }
    MainContentComponent& content() { return window().getContent(); }

    // Waits until every change so far has gone through the change queue and the windows, and
    // what they set off in turn (see queuetest::settle).
    void settle() { ASSERT_TRUE (queuetest::settle (*content().getQueue())); }

    // The framework's shutdown after the message loop stopped, then the application object goes.
    void stop()
    {
        if (app == nullptr)
            return;
        app->shutdown();
        app.reset();
    }

    // Every file of the user's application-data folder, relative to the home folder. (The
    // desktop libraries may keep caches of their own elsewhere in the home folder.)
    std::set<std::string> filesInHome() const
    {
        std::set<std::string> names;
        const juce::File appData = home.getChildFile (".config");
        if (! appData.isDirectory())
            return names;
        for (const auto& entry : juce::RangedDirectoryIterator (appData, true, "*", juce::File::findFiles))
            names.insert (entry.getFile().getRelativePathFrom (home).toStdString());
        return names;
    }

    std::unique_ptr<TestApplication> app;
    juce::File home;
    std::string savedHome;

private:
    static inline bool started = false;
};
} // namespace apptest
