/*
 * Turns the main window's saved placement into text and back, and computes where a framed window
 * has to go. parse() and toString() share one token order, so a change to one needs the same
 * change in the other. frameOriginFor() finds the frame origin that brings the content back to its
 * logical place in spite of rounding, and frameKeptOnArea() moves a frame onto the work area.
 */
#include "app/windowplacement.h"

#include <climits>
#include <cstdlib>

std::optional<MainWindowState> MainWindowState::parse (const juce::String& text)
{
    juce::StringArray tokens;
    tokens.addTokens (text, false);
    tokens.removeEmptyStrings();
    tokens.trim();
    MainWindowState state;
    // On an empty list the index gives an empty string, so empty text gets as far as the size
    // check and fails there.
    state.maximised = tokens[0].startsWithIgnoreCase ("fs");
    const int first = state.maximised ? 1 : 0;
    if (tokens.size() < first + 4)
        return std::nullopt;
    state.bounds = { tokens[first].getIntValue(), tokens[first + 1].getIntValue(), tokens[first + 2].getIntValue(), tokens[first + 3].getIntValue() };
    if (state.bounds.isEmpty())
        return std::nullopt;
    // The frame is taken only when exactly four values follow the word; otherwise the state is
    // returned without it. "fs 10 20 800 600 frame 30 4 4 4" has 10 tokens, and first is 1.
    if (tokens[first + 4] == "frame" && tokens.size() == first + 9)
        state.frame = juce::BorderSize<int> (tokens[first + 5].getIntValue(), tokens[first + 6].getIntValue(), tokens[first + 7].getIntValue(),
                                             tokens[first + 8].getIntValue());
    return state;
}

juce::String MainWindowState::toString() const
{
    juce::String text = (maximised ? "fs " : "") + bounds.toString();
    if (frame.has_value())
        text << " frame " << frame->getTop() << ' ' << frame->getLeft() << ' ' << frame->getBottom() << ' ' << frame->getRight();
    return text;
}

namespace
{
// The framework's own rounding between a window's logical place and its place on the screen.
int toScreen (int logical, float scale) { return juce::roundToInt (static_cast<float> (logical) * scale); }
int toLogical (int screen, float scale) { return juce::roundToInt (static_cast<float> (screen) / scale); }

int originFor (int content, int edge, float scale)
{
    const int target = toScreen (content, scale);
    const int guess = toLogical (target - edge, scale);
    int best = guess;
    int bestMiss = INT_MAX;
    // Rounding can make the direct guess miss, so its neighbours are tried too. At scale 1.5 with
    // content 101 and edge 7 the target is 152: the guess 97 lands on 153, which reads back as
    // 102, while 96 lands on 151 and reads back as 101, so 96 wins.
    for (int origin = guess - 2; origin <= guess + 2; ++origin)
    {
        const int landed = toScreen (origin, scale) + edge;
        // The large penalty puts an origin that reads back as the same logical place ahead of a
        // nearer one that does not.
        const int miss = std::abs (landed - target) + (toLogical (landed, scale) == content ? 0 : INT_MAX / 2);
        if (miss < bestMiss)
            best = origin, bestMiss = miss;
    }
    return best;
}
} // namespace

juce::Point<int> frameOriginFor (juce::Point<int> content, const juce::BorderSize<int>& frame, float scale)
{
    return { originFor (content.x, frame.getLeft(), scale), originFor (content.y, frame.getTop(), scale) };
}

juce::Rectangle<int> frameKeptOnArea (juce::Rectangle<int> frameArea, juce::Rectangle<int> workArea)
{
    // jlimit needs its lower limit not above the upper one, hence the width test; a wider frame
    // keeps its x.
    if (frameArea.getWidth() <= workArea.getWidth())
        frameArea.setX (juce::jlimit (workArea.getX(), workArea.getRight() - frameArea.getWidth(), frameArea.getX()));
    if (frameArea.getHeight() <= workArea.getHeight())
        frameArea.setY (juce::jlimit (workArea.getY(), workArea.getBottom() - frameArea.getHeight(), frameArea.getY()));
    else
        frameArea.setY (workArea.getY());
    return frameArea;
}
