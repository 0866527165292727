// A window's saved state: the saved text reads back as written, and a frame is kept on the work
// area.

#include "widgets/windowsystem/savedstate.h"

#include <gtest/gtest.h>

namespace
{
TEST (SavedWindowState, TheSavedStateReadsBackAsWritten)
{
    struct Case
    {
        const char* text;
        bool valid;
    } const cases[] = {
        { "375 204 1172 712 frame 20 1 5 1", true },
        { "fs 375 204 1172 712 frame 20 1 5 1", true },
        { "-85 214 1583 962", true },
        { "fs 0 0 1172 712", true },
        { "", false },               // none saved
        { "375 204 1172", false },   // no height
        { "375 204 0 712", false },  // an empty area
        { "375 204 1172 -5", false }, // a negative height
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.text);
        const auto state = SavedWindowState::parse (c.text);
        ASSERT_EQ (state.has_value(), c.valid);
        if (c.valid)
            EXPECT_EQ (state->toString(), juce::String (c.text));
    }
    const auto framed = SavedWindowState::parse ("fs 375 204 1172 712 frame 20 1 5 2");
    ASSERT_TRUE (framed.has_value());
    EXPECT_TRUE (framed->maximised);
    EXPECT_EQ (framed->bounds, juce::Rectangle<int> (375, 204, 1172, 712));
    ASSERT_TRUE (framed->frame.has_value());
    EXPECT_EQ (*framed->frame, juce::BorderSize<int> (20, 1, 5, 2));
}

// Where a restored window's frame goes: moved onto the work area where it fits, its top edge on
// the area's where it is higher than the area.
TEST (SavedWindowState, AFrameIsKeptOnTheWorkArea)
{
    const juce::Rectangle<int> area (0, 0, 1400, 900);
    struct Case
    {
        juce::Rectangle<int> frame, kept;
    } const cases[] = {
        { { 100, 100, 600, 400 }, { 100, 100, 600, 400 } },    // on the area: left alone
        { { -85, 194, 1174, 737 }, { 0, 163, 1174, 737 } },    // past the left and bottom edges
        { { 900, -30, 600, 400 }, { 800, 0, 600, 400 } },      // past the right and top edges
        { { -472, 40, 2346, 1480 }, { -472, 0, 2346, 1480 } }, // larger than the area: its top on the area's
        { { 0, 19, 1922, 1086 }, { 0, 0, 1922, 1086 } },       // as an unmaximised maximised window on a smaller screen
    };
    for (const Case& c : cases)
        EXPECT_EQ (frameKeptOnArea (c.frame, area), c.kept) << c.frame.toString();
}
} // namespace
