#include "tests/app/xscreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace xscreen
{
int Screen::countPixels (void* nativeWindow, int x, int y, int width, int height, const std::function<bool (std::uint32_t rgb)>& test) const
{
    if (display == nullptr || width <= 0 || height <= 0)
        return -1;
    XImage* image = XGetImage (display, reinterpret_cast<Window> (nativeWindow), x, y, static_cast<unsigned> (width), static_cast<unsigned> (height),
                               AllPlanes, ZPixmap);
    if (image == nullptr)
        return -1;
    int count = 0;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if (test (static_cast<std::uint32_t> (XGetPixel (image, column, row)) & 0xffffffu))
                ++count;
    XDestroyImage (image);
    return count;
}
} // namespace xscreen
