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
    if (tokens.size() < first + 4)
        return std::nullopt;
    state.bounds = { tokens[first].getIntValue(), tokens[first + 1].getIntValue(), tokens[first + 2].getIntValue(), tokens[first + 3].getIntValue() };
    if (state.bounds.isEmpty())
        return std::nullopt;
    if (tokens[first + 4] == "frame" && tokens.size() == first + 9)
        state.frame = juce::BorderSize<int> (tokens[first + 5].getIntValue(), tokens[first + 6].getIntValue(), tokens[first + 7].getIntValue(),
                                             tokens[first + 8].getIntValue());
    return state;
}

juce::String SavedWindowState::toString() const
{
    juce::String text = (maximised ? "fs " : "") + bounds.toString();
    if (frame.has_value())
        text << " frame " << frame->getTop() << ' ' << frame->getLeft() << ' ' << frame->getBottom() << ' ' << frame->getRight();
    return text;
}
