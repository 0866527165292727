#pragma once
// The palette shared by the controls and the look (ARGB).

#include <juce_core/juce_core.h>

namespace WidgetColours
{
inline constexpr juce::uint32 accent = 0xff63a9ff;   // everything on, selected or highlighted
inline constexpr juce::uint32 text = 0xffededed;
inline constexpr juce::uint32 outline = 0xff4b4b4b;
inline constexpr juce::uint32 offGrey = 0xff8a8a8a;
inline constexpr juce::uint32 darkField = 0xff111111;
inline constexpr juce::uint32 listField = 0xff2a2a2a;
inline constexpr juce::uint32 rowField = 0xff3e3e3e;
inline constexpr juce::uint32 black = 0xff000000;
} // namespace WidgetColours
