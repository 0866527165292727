// The editor's real question boxes while a window that they block takes the keyboard focus, as
// the main window's width button does when a connection changes the channel tab under a question,
// and while a window manager takes a question's window in.

// The test framework first: the X headers' macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/frame/jucedialogs.h"

#include "tests/widgets/tiny_window_manager.h"
#include "tests/widgets/widget_fixture.h"
#include "widgets/windowsystem/eventpump.h"
#include "widgets/windowsystem/windowsystem.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using widgettest::runUntil;

namespace
{
// A window beside the box with a control that takes the keyboard focus.
struct BlockedWindow : juce::Component
{
    BlockedWindow()
    {
        button.setWantsKeyboardFocus (true);
        addAndMakeVisible (button);
        setBounds (100, 100, 300, 200);
        addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        setVisible (true);
    }
    void resized() override { button.setBounds (getLocalBounds().reduced (20)); }

    juce::TextButton button { "width" };
};

juce::AlertWindow* openBox() { return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent()); }

bool focusIn (juce::Component& c)
{
    juce::Component* focused = juce::Component::getCurrentlyFocusedComponent();
    return focused != nullptr && (focused == &c || c.isParentOf (focused));
}

juce::Button* buttonOf (juce::AlertWindow& box, const juce::String& text)
{
    for (juce::Component* child : box.getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == text)
            return button;
    return nullptr;
}

// Steps run one after the other inside the box's modal loop, at most one a tick so that what a
// step sets off has been handled before the next; each is called again until it is done. One
// that is not done by its deadline closes the box unanswered.
struct Steps : juce::Timer
{
    struct Step
    {
        std::string name;
        std::function<bool()> done;
    };
    std::vector<Step> steps;
    size_t next = 0;
    juce::uint32 started = 0;
    std::string timedOut;

    void timerCallback() override
    {
        if (next >= steps.size())
        {
            stopTimer();
            return;
        }
        if (started == 0)
            started = juce::Time::getMillisecondCounter();
        if (steps[next].done())
        {
            ++next;
            started = 0;
        }
        else if (juce::Time::getMillisecondCounter() - started > 20000)
        {
            timedOut = steps[next].name;
            if (juce::AlertWindow* box = openBox())
                box->exitModalState (-1);
            next = steps.size();
        }
    }

    // Asks the connection question, with the steps taken inside its modal loop; every step must be
    // done in time. The answer's index.
    int askTheSyncQuestion()
    {
        startTimer (10);
        JuceDialogs dialogs;
        const int answer = dialogs.ask (Dialogs::Icon::Question, "Synchronize (recommended)", "Do you want to transfer current settings?",
                                        { "Mixer -> PC", "PC -> Mixer", "Cancel" });
        stopTimer();
        EXPECT_EQ (timedOut, "");
        return answer;
    }
};
} // namespace

// Return answers the question with the box's button that had the focus, whether it reaches the box
// before the focus has come back to it (the window system hands the key to the box's window) or
// after; and the focus comes back to that button.
TEST (JuceDialogs, ReturnAnswersAQuestionWhoseFocusABlockedWindowTook)
{
    struct Case
    {
        const char* name;
        const char* chosen; // the button the user moved the focus to before, if any
        bool waitForFocusBack;
        int answer;
    };
    const Case cases[] = {
        { "Return at once, the first button", nullptr, false, 0 },
        { "Return once the focus is back, the second button", "PC -> Mixer", true, 1 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.name);
        BlockedWindow blocked;
        ASSERT_TRUE (runUntil ([&] { return blocked.isShowing() && blocked.getPeer() != nullptr; }));

        // Return as the window system hands it to the box's window.
        auto pressReturn = [] { openBox()->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey)); };
        Steps steps;
        steps.steps = {
            { "the box takes the focus", [] { return openBox() != nullptr && openBox()->isShowing() && focusIn (*openBox()); } },
            { "the user's button takes the focus",
              [&] {
                  if (c.chosen != nullptr)
                      buttonOf (*openBox(), c.chosen)->grabKeyboardFocus();
                  return c.chosen == nullptr || focusIn (*buttonOf (*openBox(), c.chosen));
              } },
            { "the blocked window takes the focus",
              [&] {
                  blocked.button.grabKeyboardFocus();
                  if (! focusIn (blocked.button))
                      return false;
                  if (! c.waitForFocusBack)
                      pressReturn();
                  return true;
              } },
        };
        if (c.waitForFocusBack)
        {
            steps.steps.push_back ({ "the focus comes back to the button",
                                     [&] { return focusIn (*buttonOf (*openBox(), c.chosen)) && openBox()->getPeer()->isFocused(); } });
            steps.steps.push_back ({ "Return",
                                     [&] {
                                         pressReturn();
                                         return true;
                                     } });
        }
        steps.steps.push_back ({ "the box is answered", [] { return openBox() == nullptr; } });
        EXPECT_EQ (steps.askTheSyncQuestion(), c.answer);
    }
}

// Closed by the user without a choice (Escape, as its close button), a question answers -1; closed
// by the program's quit (its message loop asked to stop, as at the system's request to quit), it
// goes unanswered, so that the one who asked changes nothing an answer would. The quit ends the
// message loop for good, for the whole process: that question is asked in a child process, whose
// exit status tells the answer (0: unanswered, 1: -1).
TEST (JuceDialogs, AQuestionThatTheQuitClosesGoesUnanswered)
{
    // Asks the question and does that once it shows.
    auto askThen = [] (std::function<void (juce::Component& box)> close) {
        Steps steps;
        steps.steps = { { "the question shows",
                          [&] {
                              if (openBox() == nullptr || ! openBox()->isShowing())
                                  return false;
                              close (*openBox());
                              return true;
                          } } };
        return steps.askTheSyncQuestion();
    };
    EXPECT_EQ (askThen ([] (juce::Component& box) { box.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)); }), -1);

    GTEST_FLAG_SET (death_test_style, "threadsafe");
    EXPECT_EXIT (std::_Exit (askThen ([] (juce::Component&) { juce::JUCEApplicationBase::quit(); }) - Dialogs::kUnanswered),
                 ::testing::ExitedWithCode (0), "");
}

#if JUCE_LINUX || JUCE_BSD
// A question keeps its place while a window manager takes it in: the window manager puts it into a
// frame of its own at the screen's top left corner and shows it only a while later (as openbox
// does); what the window system reports of it meanwhile is where the frame has it, and the
// framework, had it read that, would ask for that place with its next request (as with the paint
// that makes the window's image). The test plays the window manager on a second connection to
// its own X server, and makes the question ask for its place with a new size.
TEST (JuceDialogs, AQuestionKeepsItsPlaceWhileAWindowManagerTakesItIn)
{
    if (windowsystem::windowManagerRuns())
        GTEST_SKIP() << "needs an X server of its own, without a window manager (scripts/own-display.sh)";
    auto manager = std::make_unique<widgettest::TinyWindowManager>();
    ASSERT_NE (manager->display, nullptr);
    manager->frameNext = true;
    juce::Rectangle<int> placed;

    // Reads what the other connection made happen, without turning the message loop (the steps
    // run inside the question's).
    auto readAll = [&] {
        XSync (manager->display, False);
        {
            juce::XWindowSystemUtilities::ScopedXLock lock;
            juce::X11Symbols::getInstance()->xSync (widgettest::frameworkDisplay(), False);
        }
        while (XEventPump::dispatchQueued())
        {
        }
    };
    Steps steps;
    steps.steps = {
        { "the question asks to be shown",
          [&] {
              if (openBox() == nullptr)
                  return false;
              readAll();
              manager->process();
              return manager->frame != 0;
          } },
        { "the framework reads what is reported of it in the frame, and asks for its place with a new size",
          [&] {
              readAll();
              juce::AlertWindow& box = *openBox();
              placed = box.getBounds();
              box.setSize (placed.getWidth() + 20, placed.getHeight());
              readAll();
              manager->process();
              return true;
          } },
        { "the window manager shows it",
          [&] {
              manager->show();
              readAll();
              return true;
          } },
        { "the question is answered",
          [] {
              buttonOf (*openBox(), "Cancel")->triggerClick();
              return true;
          } },
        { "the question has gone", [] { return openBox() == nullptr; } },
    };
    EXPECT_EQ (steps.askTheSyncQuestion(), 2);
    const auto expected = juce::Desktop::getInstance().getDisplays().logicalToPhysical (placed).getPosition();
    ASSERT_FALSE (manager->asked.empty()) << "no request for the new size";
    for (const auto at : manager->asked)
        EXPECT_EQ (at.toString(), expected.toString()) << "the question asked for the frame's place";
    manager.reset();
    ASSERT_TRUE (widgettest::runUntil ([] { return ! XEventPump::dispatchQueued(); }));
}
#endif
