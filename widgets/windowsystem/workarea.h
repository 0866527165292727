#pragma once
// The work area of a monitor as the desktop conventions define it, from what the window system
// says (x11.h reads it): the part of the screen that windows may cover, less the space that
// panels, task bars and docks keep for themselves at its edges. The framework takes a display's
// whole area for its work area (its user area), whatever the window manager publishes.
//
// Places are in the window system's pixels.

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <vector>

namespace windowsystem
{
// The space a window keeps at the screen's edges (_NET_WM_STRUT_PARTIAL): how deep from each edge
// of the whole screen, and along which part of that edge (first to last pixel, both included).
struct Strut
{
    int left = 0, right = 0, top = 0, bottom = 0;
    int leftStartY = 0, leftEndY = 0, rightStartY = 0, rightEndY = 0;
    int topStartX = 0, topEndX = 0, bottomStartX = 0, bottomEndX = 0;

    // From the property's twelve values (_NET_WM_STRUT_PARTIAL), or its older form of four, the
    // depths alone, along the whole of each edge (_NET_WM_STRUT); none from other counts.
    static std::optional<Strut> fromValues (const std::vector<unsigned long>& values, juce::Rectangle<int> screen);
};

// The monitor less the struts: each edge of the monitor moved past the space that a strut keeps
// across it.
juce::Rectangle<int> areaLessStruts (juce::Rectangle<int> monitor, juce::Rectangle<int> screen, const std::vector<Strut>& struts);

// The part of the monitor in the work area that the window manager publishes for the whole
// screen (_NET_WORKAREA), the monitor where they do not meet.
juce::Rectangle<int> publishedOn (juce::Rectangle<int> monitor, juce::Rectangle<int> published);
} // namespace windowsystem
