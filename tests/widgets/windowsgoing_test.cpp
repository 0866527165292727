// The editor's windows going for good: the framework asks the window system where the pointer is
// at each text box's end (its viewport's drag-to-scroll listener), a round trip each; while the
// windows go, the first answer serves every question.

// The test framework first: the X headers' macros (None, Bool) would clash with its names.
#include <gtest/gtest.h>

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/windowsgoing.h"

#include "tests/widgets/widget_fixture.h"
#include "widgets/windowsystem/windowsystem.h"

#include <memory>
#include <vector>

namespace
{
// Counts the questions that go out through the framework's entry for XQueryPointer while it exists.
class PointerQueries
{
public:
    PointerQueries()
    {
        auto& x = *juce::X11Symbols::getInstance();
        previous = x.xQueryPointer;
        x.xQueryPointer = &counted;
        made = 0;
    }
    ~PointerQueries() { juce::X11Symbols::getInstance()->xQueryPointer = previous; }
    PointerQueries (const PointerQueries&) = delete;
    PointerQueries& operator= (const PointerQueries&) = delete;

    inline static int made = 0;

private:
    static Bool counted (::Display* d, ::Window w, ::Window* root, ::Window* child, int* rootX, int* rootY, int* x, int* y, unsigned int* mask)
    {
        ++made;
        return previous (d, w, root, child, rootX, rootY, x, y, mask);
    }

    inline static juce::X11Symbols::XQueryPointer previous = nullptr;
};

constexpr int kBoxes = 20;

// A window on the desktop holding text boxes, as a page of the editor does.
struct WindowOfTextBoxes : juce::Component
{
    WindowOfTextBoxes()
    {
        for (int i = 0; i < kBoxes; ++i)
        {
            boxes.push_back (std::make_unique<juce::TextEditor>());
            addAndMakeVisible (*boxes.back());
            boxes.back()->setBounds (10, 10 + 20 * i, 100, 18);
        }
        setBounds (50, 50, 200, 20 * kBoxes + 20);
        addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        setVisible (true);
    }

    std::vector<std::unique_ptr<juce::TextEditor>> boxes;
};

TEST (WindowsGoing, AWindowOfTextBoxesGoesAskingWhereThePointerIsOnce)
{
    ASSERT_TRUE (windowsystem::displayOpens());
    // The framework asks at each box's end. Where it no longer does, WindowsGoing is not needed.
    {
        auto window = std::make_unique<WindowOfTextBoxes>();
        const PointerQueries queries;
        window.reset();
        EXPECT_GE (PointerQueries::made, kBoxes);
    }

    juce::Desktop::setMousePosition ({ 120, 90 });
    auto window = std::make_unique<WindowOfTextBoxes>();
    const PointerQueries queries;
    {
        const windowsystem::WindowsGoing going;
        window.reset();
        EXPECT_EQ (PointerQueries::made, 1);
        // The first answer, as the window system gave it, serves every later question.
        EXPECT_EQ (juce::Desktop::getMousePosition().toString(), "120, 90");
        juce::Desktop::setMousePosition ({ 300, 200 });
        EXPECT_EQ (juce::Desktop::getMousePosition().toString(), "120, 90");
        EXPECT_EQ (PointerQueries::made, 1);
    }
    // Once the windows have gone, every question goes to the window system again.
    EXPECT_EQ (juce::Desktop::getMousePosition().toString(), "300, 200");
    EXPECT_EQ (PointerQueries::made, 2);
}

// Two at once, one inside the other or not (two ways of ending the program that both make the
// windows go), hold the first answer as one does, whichever ends first; once the last has ended,
// the framework's entry is the one it had, and every question goes to the window system again,
// each anew.
TEST (WindowsGoing, TwoAtOnceHoldAsOneAndTheFrameworksEntryIsPutBack)
{
    ASSERT_TRUE (windowsystem::displayOpens());
    const PointerQueries queries; // puts the entry back at its end, also where a check here fails
    auto& x = *juce::X11Symbols::getInstance();
    const auto entry = x.xQueryPointer;
    {
        const windowsystem::WindowsGoing outer;
        const windowsystem::WindowsGoing inner;
    }
    ASSERT_EQ (x.xQueryPointer, entry) << "the framework's entry was not put back after one inside another";
    {
        auto first = std::make_unique<windowsystem::WindowsGoing>();
        auto second = std::make_unique<windowsystem::WindowsGoing>();
        first.reset();
        second.reset();
    }
    ASSERT_EQ (x.xQueryPointer, entry) << "the framework's entry was not put back after two at once, the first ended first";

    juce::Desktop::setMousePosition ({ 120, 90 });
    {
        const windowsystem::WindowsGoing outer;
        EXPECT_EQ (juce::Desktop::getMousePosition().toString(), "120, 90");
        {
            const windowsystem::WindowsGoing inner;
            juce::Desktop::setMousePosition ({ 300, 200 });
            EXPECT_EQ (juce::Desktop::getMousePosition().toString(), "120, 90") << "inside another";
        }
        EXPECT_EQ (juce::Desktop::getMousePosition().toString(), "120, 90") << "once the one inside has ended";
        EXPECT_EQ (PointerQueries::made, 1);
    }
    EXPECT_EQ (juce::Desktop::getMousePosition().toString(), "300, 200");
    juce::Desktop::setMousePosition ({ 40, 50 });
    EXPECT_EQ (juce::Desktop::getMousePosition().toString(), "40, 50") << "asked again once the windows have gone";
    EXPECT_EQ (PointerQueries::made, 3);
}
} // namespace
