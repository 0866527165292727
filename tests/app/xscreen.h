#pragma once
// What the display shows of a window, read back from the display server: the pixels that the
// toolkit has put on the screen, not a fresh picture of the components.

#include "tests/app/xconnection.h"

#include <cstdint>
#include <functional>

namespace xscreen
{
class Screen : public xdisplay::Connection
{
public:
    // Counts the pixels of the area (in the window's pixels) for which the test holds, given
    // each pixel as 0xRRGGBB; -1 when the window does not show (not mapped, or gone).
    int countPixels (void* nativeWindow, int x, int y, int width, int height, const std::function<bool (std::uint32_t rgb)>& test) const;
};
} // namespace xscreen
