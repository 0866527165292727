#include "widgets/windowsystem/workarea.h"

#include <algorithm>
#include <limits>

namespace windowsystem
{
namespace
{
// A value of the property as a pixel count; one no screen has reads as none.
int pixels (unsigned long value) { return value > static_cast<unsigned long> (std::numeric_limits<int>::max()) ? 0 : static_cast<int> (value); }

// The rectangle from first to last pixel along an edge, both included.
juce::Rectangle<int> span (int x, int y, int width, int height) { return { x, y, std::max (0, width), std::max (0, height) }; }
} // namespace

std::optional<Strut> Strut::fromValues (const std::vector<unsigned long>& values, juce::Rectangle<int> screen)
{
    if (values.size() != 12 && values.size() != 4)
        return std::nullopt;
    Strut s;
    s.left = pixels (values[0]);
    s.right = pixels (values[1]);
    s.top = pixels (values[2]);
    s.bottom = pixels (values[3]);
    if (values.size() == 4)
    {
        s.leftEndY = s.rightEndY = screen.getHeight() - 1;
        s.topEndX = s.bottomEndX = screen.getWidth() - 1;
        return s;
    }
    s.leftStartY = pixels (values[4]);
    s.leftEndY = pixels (values[5]);
    s.rightStartY = pixels (values[6]);
    s.rightEndY = pixels (values[7]);
    s.topStartX = pixels (values[8]);
    s.topEndX = pixels (values[9]);
    s.bottomStartX = pixels (values[10]);
    s.bottomEndX = pixels (values[11]);
    return s;
}

juce::Rectangle<int> areaLessStruts (juce::Rectangle<int> monitor, juce::Rectangle<int> screen, const std::vector<Strut>& struts)
{
    int left = monitor.getX(), top = monitor.getY(), right = monitor.getRight(), bottom = monitor.getBottom();
    for (const Strut& s : struts)
    {
        // The space each edge's strut keeps, on the whole screen; it cuts the monitors it lies across.
        const auto across = [&monitor] (juce::Rectangle<int> kept) { return ! kept.isEmpty() && kept.intersects (monitor); };
        if (const auto kept = span (screen.getX(), s.leftStartY, s.left, s.leftEndY - s.leftStartY + 1); across (kept))
            left = std::max (left, kept.getRight());
        if (const auto kept = span (screen.getRight() - s.right, s.rightStartY, s.right, s.rightEndY - s.rightStartY + 1); across (kept))
            right = std::min (right, kept.getX());
        if (const auto kept = span (s.topStartX, screen.getY(), s.topEndX - s.topStartX + 1, s.top); across (kept))
            top = std::max (top, kept.getBottom());
        if (const auto kept = span (s.bottomStartX, screen.getBottom() - s.bottom, s.bottomEndX - s.bottomStartX + 1, s.bottom); across (kept))
            bottom = std::min (bottom, kept.getY());
    }
    // Struts that leave nothing of the monitor are no work area.
    if (right <= left || bottom <= top)
        return monitor;
    return { left, top, right - left, bottom - top };
}

juce::Rectangle<int> publishedOn (juce::Rectangle<int> monitor, juce::Rectangle<int> published)
{
    const auto area = monitor.getIntersection (published);
    return area.isEmpty() ? monitor : area;
}
} // namespace windowsystem
