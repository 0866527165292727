#include "app/progresswindow.h"

#include "model/queue/threadstop.h"

namespace
{
std::atomic<JuceProgressWindow*> instance { nullptr };
constexpr int kCancelled = 1;
} // namespace

JuceProgressWindow::JuceProgressWindow()
{
    box.addProgressBarComponent (shownFraction);
    for (auto* child : box.getChildren())
        if (dynamic_cast<juce::ProgressBar*> (child) != nullptr)
            bar = child;
    if (bar != nullptr)
        bar->setVisible (false);
    box.addButton ("Cancel", kCancelled, juce::KeyPress (juce::KeyPress::escapeKey));
    box.setSize (350, 160);
    if (const auto* peer = box.getPeer())
        desktopStyle = peer->getStyleFlags();
    // Off the desktop until a job runs: a window on the desktop keeps the framework's screen
    // refresh timer running for it.
    box.removeFromDesktop();
    instance.store (this);
    setProgressWindow (this);
}

JuceProgressWindow::~JuceProgressWindow()
{
    setProgressWindow (nullptr);
    JuceProgressWindow* self = this;
    instance.compare_exchange_strong (self, nullptr);
}

void JuceProgressWindow::Box::resized()
{
    juce::AlertWindow::resized();
    // As the framework places them: their bottom at 95 % of the height.
    for (auto* child : getChildren())
        if (dynamic_cast<juce::Button*> (child) != nullptr)
            child->setTopLeftPosition (child->getX(), proportionOfHeight (0.95f) - child->getHeight());
}

JuceProgressWindow* JuceProgressWindow::getInstance() { return instance.load(); }

bool JuceProgressWindow::runThread (juce::Thread& job, const juce::String& title, const std::atomic<double>& fraction, int cancelWaitMs)
{
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    if (messageManager == nullptr || ! messageManager->isThisTheMessageThread())
        return headlessProgressWindow().runThread (job, title, fraction, cancelWaitMs);

    shownFraction = 0.0;
    box.setName (title);
    box.setMessage (title);
    box.centreWithSize (box.getWidth(), box.getHeight());
    // In front of the window the job was started from: a native window made anew lies in front of
    // all, also where no window manager stacks windows. It leaves the desktop when the job ends.
    box.removeFromDesktop();
    box.addToDesktop (desktopStyle);
    if (bar != nullptr)
        bar->setVisible (true);
    box.setVisible (true);
    box.enterModalState (true);

    job.startThread();
    bool cancelled = false;
    while (job.isThreadRunning())
    {
        shownFraction = fraction.load();
        if (! box.isCurrentlyModal())
        {
            cancelled = true;
            stopThreadWithoutForce (job, cancelWaitMs);
            break;
        }
        // Returns false once the message loop has been told to quit: the job is then cancelled.
        if (! messageManager->runDispatchLoopUntil (10))
        {
            cancelled = true;
            stopThreadWithoutForce (job, cancelWaitMs);
            break;
        }
    }
    if (box.isCurrentlyModal())
        box.exitModalState (0);
    box.setVisible (false);
    box.removeFromDesktop();
    if (bar != nullptr)
        bar->setVisible (false);
    return ! cancelled;
}
