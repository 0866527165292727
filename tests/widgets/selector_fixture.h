#pragma once
// Shared pieces of the selector pop-up tests: the run's console and local trees, a parent that
// stands in for the call-out box (modal, and told when its pop-up ends the modal state), a
// recorder of the window openers and a click as the mouse gives it.

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "widgets/frame/windowopeners.h"

#include "tests/widgets/widget_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace selectortest
{
// The run's console tree and local tree, with the posted records captured from then on.
struct Trees
{
    Trees()
    {
        root = buildConsoleTree();
        local = buildLocalTree();
        capture.take();
    }

    // The leaves named by the records posted since the last call.
    std::vector<const Cnode*> takeLeaves()
    {
        std::vector<const Cnode*> leaves;
        for (const Cmessage& m : capture.take())
            leaves.push_back (static_cast<const Cnode*> (m.pointer));
        return leaves;
    }

    RecordCapture capture;
    std::unique_ptr<Croot> root;
    std::unique_ptr<Clocal> local;
};

// A modal parent, as the call-out box is: records the result with which its modal state ended.
class ModalHost : public juce::Component
{
public:
    explicit ModalHost (juce::Component& popup)
    {
        setSize (popup.getWidth(), popup.getHeight());
        addAndMakeVisible (popup);
        auto seen = result;
        enterModalState (false, juce::ModalCallbackFunction::create ([seen] (int r) { *seen = r; }), false);
    }

    ~ModalHost() override
    {
        if (isCurrentlyModal (false))
            exitModalState (-1);
        removeAllChildren();
    }

    // True once the pop-up ended the modal state with result 0 (after messages have run).
    bool closedWithZero()
    {
        EXPECT_TRUE (widgettest::runPosted());
        return ! isCurrentlyModal (false) && *result == 0;
    }

    std::shared_ptr<int> result = std::make_shared<int> (-100);
};

struct RecordingOpeners : WindowOpeners
{
    RecordingOpeners() { setWindowOpeners (this); }
    ~RecordingOpeners() override { setWindowOpeners (nullptr); }

    void showMainMeterWindow() override { calls.push_back ("main meter"); }
    void showRtaWindow() override { calls.push_back ("rta"); }
    void showBusWindow (juce::Component* o, int which) override { add ("bus " + std::to_string (which), o); }
    void showMatrixWindow (juce::Component* o) override { add ("matrix", o); }
    void showDcaWindow (juce::Component* o) override { add ("dca", o); }
    void showUserWindow (juce::Component* o, int which) override { add ("user " + std::to_string (which), o); }
    void showAssignSetWindow (int set) override { calls.push_back ("assign set " + std::to_string (set)); }
    void toggleEditAssignWindow (bool show) override { calls.push_back (show ? "edit assigns on" : "edit assigns off"); }

    void add (const std::string& call, juce::Component* o) { calls.push_back (call + (o == owner ? "" : " (wrong owner)")); }

    juce::Component* owner = nullptr;
    std::vector<std::string> calls;
};

// A press and a release at the button's centre.
inline void click (juce::Button& b)
{
    const juce::Point<float> centre = b.getLocalBounds().getCentre().toFloat();
    widgettest::mouseDown (b, widgettest::mouseEvent (b, centre));
    widgettest::mouseUp (b, widgettest::mouseEvent (b, centre, {}, centre));
}
} // namespace selectortest
