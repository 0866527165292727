/*
 * Converts a window's placement to its saved text and back, parsing by token position and writing
 * the same fields in the same order, so a change on one side needs the same change on the other.
 */
#include "widgets/windowsystem/savedstate.h"

std::optional<SavedWindowState> SavedWindowState::parse (const juce::String& text)
{
    juce::StringArray tokens;
    tokens.addTokens (text, false);
    tokens.removeEmptyStrings();
    tokens.trim();
    SavedWindowState state;
    state.maximised = tokens[0].startsWithIgnoreCase ("fs");
    const int first = state.maximised ? 1 : 0;
    // With "fs" in front five tokens are needed, without it four. An empty text has none and ends
    // here, since tokens[0] then reads as an empty string.
    if (tokens.size() < first + 4)
        return std::nullopt;
    state.bounds = { tokens[first].getDoubleValue(), tokens[first + 1].getDoubleValue(), tokens[first + 2].getDoubleValue(),
                     tokens[first + 3].getDoubleValue() };
    if (state.bounds.isEmpty())
        return std::nullopt;
    if (tokens[first + 4] == "frame" && tokens.size() == first + 9)
        state.frame = juce::BorderSize<int> (tokens[first + 5].getIntValue(), tokens[first + 6].getIntValue(), tokens[first + 7].getIntValue(),
                                             tokens[first + 8].getIntValue());
    return state;
}

namespace
{
// A number of the place: whole, or with the decimals it has (two at most, no trailing zeros).
juce::String numberText (double v)
{
    juce::String text (v, 2);
    // 12.50 becomes 12.5 and 12.00 becomes 12; without the test for a point, a text of 100 would
    // be cut to 1.
    if (text.containsChar ('.'))
        text = text.trimCharactersAtEnd ("0").trimCharactersAtEnd (".");
    return text == "-0" ? juce::String ("0") : text;
}
} // namespace

juce::String SavedWindowState::toString() const
{
    juce::String text = (maximised ? "fs " : "");
    text << numberText (bounds.getX()) << ' ' << numberText (bounds.getY()) << ' ' << numberText (bounds.getWidth()) << ' '
         << numberText (bounds.getHeight());
    if (frame.has_value())
        text << " frame " << frame->getTop() << ' ' << frame->getLeft() << ' ' << frame->getBottom() << ' ' << frame->getRight();
    return text;
}
