// The main window's saved state and where a framed window is asked to go: the saved text reads back
// as written, a window manager that puts the frame where asked puts the content on its saved place
// (to the pixel wherever the frame's edges allow it at the scale), and a frame is kept on the work
// area.

#include "app/windowplacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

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

// The framework's own rounding between logical pixels and the screen's.
int toScreen (int logical, float scale) { return juce::roundToInt (static_cast<float> (logical) * scale); }
int toLogical (int screen, float scale) { return juce::roundToInt (static_cast<float> (screen) / scale); }

TEST (WindowPlacement, AFramedWindowLandsOnItsSavedPlace)
{
    // The GUI scales as the main window sets them (the content's screen width over 1172).
    const float scales[] = { 1.0f, 1289.0f / 1172.0f, 1583.0f / 1172.0f, 1994.0f / 1172.0f, 2.0f };
    const juce::BorderSize<int> frame (20, 1, 5, 1);
    for (float scale : scales)
    {
        SCOPED_TRACE (scale);
        for (int saved = -40; saved < 900; ++saved)
        {
            const juce::Point<int> origin = frameOriginFor ({ saved, saved }, frame, scale);
            for (const auto& [asked, edge] : { std::pair { origin.x, frame.getLeft() }, std::pair { origin.y, frame.getTop() } })
            {
                // The window manager puts the frame where asked; the content lies inside it.
                const int landed = toScreen (asked, scale) + edge;
                // Some place asked for lands on the saved logical place, or none does.
                bool reachable = false;
                for (int other = saved - 40; other <= saved + 40; ++other)
                    reachable = reachable || toLogical (toScreen (other, scale) + edge, scale) == saved;
                if (reachable)
                    EXPECT_EQ (toLogical (landed, scale), saved) << "saved at " << saved << ", asked for " << asked;
                // On the screen, as near the saved place as the scale's grid allows.
                EXPECT_LE (std::abs (landed - toScreen (saved, scale)), static_cast<int> (std::ceil (scale))) << "saved at " << saved;
            }
        }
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
