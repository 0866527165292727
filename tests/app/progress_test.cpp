// The link's progress window as the running editor installs it: a job runs to its end with the
// message loop turning, and Cancel stops it.

#include "tests/app/app_fixture.h"

#include "app/progresswindow.h"

namespace apptest
{
namespace
{
// Waits for a message that only the message loop can deliver, as the synchronisation waits for
// replies; or, when told to, runs until it is asked to exit.
class Job : public juce::Thread
{
public:
    explicit Job (bool untilStopped) : juce::Thread ("job"), forever (untilStopped) {}
    void run() override
    {
        if (forever)
        {
            while (! threadShouldExit())
                wait (5);
            return;
        }
        juce::MessageManager::callAsync ([this] { delivered = true; });
        while (! delivered.load() && ! threadShouldExit())
            wait (1);
    }
    const bool forever;
    std::atomic<bool> delivered { false };
};
} // namespace

TEST_F (EditorTest, ProgressWindowRunsTheJobAndCancelStopsIt)
{
    start();
    auto* window = JuceProgressWindow::getInstance();
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (&progressWindow(), window);
    std::atomic<double> fraction { 0.5 };
    // The bar follows its value on a timer: it is shown only while a job runs.
    auto progressBar = [window] () -> juce::Component* {
        for (auto* child : window->getComponent().getChildren())
            if (dynamic_cast<juce::ProgressBar*> (child) != nullptr)
                return child;
        return nullptr;
    };
    ASSERT_NE (progressBar(), nullptr);
    EXPECT_FALSE (progressBar()->isVisible());

    Job finishing (false);
    EXPECT_TRUE (window->runThread (finishing, "Transferring parameters...", fraction, 1000));
    EXPECT_TRUE (finishing.delivered.load());
    EXPECT_FALSE (window->getComponent().isVisible());
    EXPECT_FALSE (window->getComponent().isOnDesktop());
    EXPECT_FALSE (progressBar()->isVisible());

    // Cancel, pressed while the job runs.
    Job endless (true);
    bool barShown = false;
    juce::MessageManager::callAsync ([&] {
        barShown = progressBar()->isVisible();
        window->getComponent().exitModalState (1);
    });
    EXPECT_FALSE (window->runThread (endless, "Transferring parameters...", fraction, 1000));
    EXPECT_FALSE (endless.isThreadRunning());
    EXPECT_TRUE (barShown);
    EXPECT_FALSE (progressBar()->isVisible());
}

// The window-size reset makes the box 350 x 160, smaller than the framework makes it for its
// title: the Cancel button stays wholly inside it, below the bar.
TEST_F (EditorTest, ProgressWindowKeepsCancelInsideAtTheResetSize)
{
    start();
    auto* window = JuceProgressWindow::getInstance();
    ASSERT_NE (window, nullptr);
    std::atomic<double> fraction { 0.5 };
    Job first (false);
    EXPECT_TRUE (window->runThread (first, "Transferring parameters...", fraction, 1000));
    window->setSize (350, 160);

    juce::Rectangle<int> box, bar, cancel;
    juce::MessageManager::callAsync ([&] {
        box = window->getComponent().getLocalBounds();
        for (auto* child : window->getComponent().getChildren())
        {
            if (dynamic_cast<juce::ProgressBar*> (child) != nullptr)
                bar = child->getBounds();
            if (dynamic_cast<juce::Button*> (child) != nullptr)
                cancel = child->getBounds();
        }
    });
    Job second (false);
    EXPECT_TRUE (window->runThread (second, "Transferring parameters...", fraction, 1000));
    EXPECT_EQ (box, juce::Rectangle<int> (350, 160));
    EXPECT_FALSE (cancel.isEmpty());
    EXPECT_TRUE (box.contains (cancel)) << cancel.toString().toStdString();
    EXPECT_GE (cancel.getY(), bar.getBottom()) << bar.toString().toStdString();
}
} // namespace apptest
