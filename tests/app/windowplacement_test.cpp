// The main window's saved state and where a framed window is asked to go: the saved text reads back
// as written, a window manager that puts the frame where asked puts the content on its saved place
// (to the pixel wherever the frame's edges allow it at the scale), and a frame is kept on the work
// area.

#include "app/windowplacement.h"

#include <gtest/gtest.h>

namespace
{
TEST (WindowPlacement, TheSavedStateReadsBackAsWritten)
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
        { "375 204 1172", false },   // no height
        { "375 204 0 712", false },  // an empty area
        { "375 204 1172 -5", false }, // a negative height
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.text);
        const auto state = MainWindowState::parse (c.text);
        ASSERT_EQ (state.has_value(), c.valid);
        if (c.valid)
            EXPECT_EQ (state->toString(), juce::String (c.text));
    }
    const auto framed = MainWindowState::parse ("fs 375 204 1172 712 frame 20 1 5 2");
    ASSERT_TRUE (framed.has_value());
    EXPECT_TRUE (framed->maximised);
    EXPECT_EQ (framed->bounds, juce::Rectangle<int> (375, 204, 1172, 712));
    ASSERT_TRUE (framed->frame.has_value());
    EXPECT_EQ (*framed->frame, juce::BorderSize<int> (20, 1, 5, 2));
}

// Where a framed window is asked to go so that its content lands on its saved place: the window
// manager puts the frame's corner at the place asked for, in the screen's pixels (the logical
// place times the scale, to the nearest), and the content one frame edge further on. Worked out by
// hand, along one axis.
TEST (WindowPlacement, AFramedWindowIsAskedForWhereItsFrameGoes)
{
    struct Case
    {
        float scale;
        int content, edge; // the saved place (logical) and the frame's edge before it (screen)
        int asked;         // where the frame goes (logical)
    } const cases[] = {
        // The screen's pixels are logical ones: the content's place less the edge.
        { 1.0f, 597, 1, 596 },
        { 1.0f, 306, 20, 286 },
        // Twice as large: the content at 200, the frame 20 before it at 180.
        { 2.0f, 100, 20, 90 },
        // 597 is 656.7 on the screen, so 657; the frame's corner at 656, between 596 (655.6, so
        // 656) and 597 (656.7): 596 lands on 657.
        { 1.1f, 597, 1, 596 },
        // 306 is 336.6, so 337; the corner at 317: 288 (316.8, so 317).
        { 1.1f, 306, 20, 288 },
        // 81 is 89.1, so 89; the corner at 69: 63 (69.3, so 69).
        { 1.1f, 81, 20, 63 },
        // 100 is 170.2, so 170; the corner at 150: 88 (149.776, so 150).
        { 1.702f, 100, 20, 88 },
        // 101 is 202 at 2.0; an odd edge leaves the content on odd screen pixels, 201 or 203,
        // which read back as 100.5 and 101.5: neither is 101 (halves go to the even neighbour).
        // The nearer on the screen, the first of them: 100 (the content at 201).
        { 2.0f, 101, 1, 100 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (juce::String (c.scale) + ": " + juce::String (c.content) + " after an edge of " + juce::String (c.edge));
        EXPECT_EQ (frameOriginFor ({ c.content, 0 }, juce::BorderSize<int> (0, c.edge, 0, 0), c.scale).x, c.asked);
        EXPECT_EQ (frameOriginFor ({ 0, c.content }, juce::BorderSize<int> (c.edge, 0, 0, 0), c.scale).y, c.asked);
    }
}

TEST (WindowPlacement, AFrameIsKeptOnTheWorkArea)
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
