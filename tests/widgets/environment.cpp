// Installs the GUI environment once for the whole widget test program.

#include "tests/widgets/widget_fixture.h"

#include <X11/Xlib.h>

namespace
{
// The test's own X server as a display that a window manager has run on: it has the atom of the
// window manager's WM_STATE, which the framework looks up once as it connects and names in its
// reads of a window's minimised state (on a display without it, those reads name no property).
// The connection that made it stays open while the tests run: the server forgets its atoms once
// its last client has gone.
class WindowManagersAtoms : public ::testing::Environment
{
public:
    void SetUp() override
    {
        display = XOpenDisplay (nullptr);
        if (display != nullptr)
            XInternAtom (display, "WM_STATE", False);
    }

    void TearDown() override
    {
        if (display != nullptr)
            XCloseDisplay (display);
        display = nullptr;
    }

private:
    ::Display* display = nullptr;
};

// Before the framework connects.
[[maybe_unused]] ::testing::Environment* const atoms = ::testing::AddGlobalTestEnvironment (new WindowManagersAtoms);
[[maybe_unused]] ::testing::Environment* const guiEnvironment = ::testing::AddGlobalTestEnvironment (new widgettest::GuiEnvironment);
} // namespace
