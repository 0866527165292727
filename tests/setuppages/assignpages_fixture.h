#pragma once
// Both trees, the three set pages and the three configuration pages of the user-assign sets,
// with the records their setters post played to them in posting order, the way the change queue
// and the main content component hand them over. The console link records what it is asked to
// send.

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/queue/dispatcher.h"
#include "model/queue/receivers.h"
#include "setup/assign/recorderlinks.h"
#include "setup/assign/userassign.h"
#include "setup/pages/assign/userassigns.h"
#include "setup/pages/assign/usercontrol.h"
#include "tests/model/record_capture.h"
#include "tests/widgets/widget_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace assignpages
{
// What the console was asked: "PATH VALUE" for leaves, "tape N" for the USB recorder.
inline std::mutex callsMutex;
inline std::vector<std::string> calls;

inline void note (const std::string& call)
{
    const std::lock_guard<std::mutex> lock (callsMutex);
    calls.push_back (call);
}

inline std::vector<std::string> takeCalls()
{
    const std::lock_guard<std::mutex> lock (callsMutex);
    auto out = std::move (calls);
    calls.clear();
    return out;
}

struct AssignPagesTest : ::testing::Test
{
    RecordCapture capture;
    std::unique_ptr<Croot> root = buildConsoleTree();
    std::unique_ptr<Clocal> local = buildLocalTree();
    std::array<std::unique_ptr<UserAssigns>, 3> sets;
    std::array<std::unique_ptr<UserControl>, 3> controls;

    AssignPagesTest()
    {
        resetUserAssignEngine();
        takeCalls();
        setConsoleLinkSeam ({ [] { return true; }, nullptr, [] (Cparam& leaf) {
                                 note (std::string (leaf.getPath()) + " " + leaf.valueText());
                                 return true;
                             } });
        setTapeStateSender ([] (int state) { note ("tape " + std::to_string (state)); });
        play();
        for (int s = 0; s < 3; ++s)
        {
            sets[static_cast<size_t> (s)] = std::make_unique<UserAssigns> (s);
            controls[static_cast<size_t> (s)] = std::make_unique<UserControl> (s);
        }
        play();
        takeCalls();
    }

    ~AssignPagesTest() override
    {
        for (auto& page : sets)
            page.reset();
        for (auto& page : controls)
            page.reset();
        setTapeStateSender (nullptr);
        setConsoleLinkSeam ({});
        resetUserAssignEngine();
    }

    // Plays every waiting record through the dispatcher, the registered receivers (the set
    // pages) and the configuration pages.
    void play()
    {
        const bool settled = capture.playAll ([this] (const Cmessage& r) {
            dispatchChange (r);
            recordReceivers().deliver (r);
            for (auto& page : controls)
                if (page != nullptr)
                    page->handleMessage (r);
        });
        EXPECT_TRUE (settled) << "the records never settle";
    }

    // A console path, or a local one beginning "local/".
    Cparam& leaf (const char* path)
    {
        const std::string text (path);
        Cparam* p = text.rfind ("local/", 0) == 0 ? findParam (*local, path + 6) : findParam (*root, path);
        if (p == nullptr)
            throw std::runtime_error (std::string ("no leaf ") + path);
        return *p;
    }

    void put (const char* path, int step)
    {
        leaf (path).setValue (step);
        play();
    }

    void putText (const char* path, const char* text)
    {
        leaf (path).setText (text);
        play();
    }

    // The code of control 0-11 (encoders 0-3, buttons 4-11) of a set, as the console would write it.
    void code (int set, int control, const char* text)
    {
        const auto s = static_cast<size_t> (set);
        Cparam* p = control < 4 ? root->config->userEncoders[s][static_cast<size_t> (control)]
                                : root->config->userButtons[s][static_cast<size_t> (control - 4)];
        p->setText (text);
        play();
    }

    std::string codeOf (int set, int control)
    {
        const auto s = static_cast<size_t> (set);
        return control < 4 ? root->config->userEncoders[s][static_cast<size_t> (control)]->getString()
                           : root->config->userButtons[s][static_cast<size_t> (control - 4)]->getString();
    }

    UserAssigns& page (int set) { return *sets[static_cast<size_t> (set)]; }
    UserControl& control (int set) { return *controls[static_cast<size_t> (set)]; }
};
} // namespace assignpages
