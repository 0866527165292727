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
        { "249 75.5 1172 720.4 frame 20 1 5 1", true }, // between two logical pixels
        { "-0.7 112 1172 723", true },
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
    EXPECT_EQ (framed->bounds, juce::Rectangle<double> (375, 204, 1172, 712));
    ASSERT_TRUE (framed->frame.has_value());
    EXPECT_EQ (*framed->frame, juce::BorderSize<int> (20, 1, 5, 2));
}
} // namespace
