// One GUI set-up with the editor's look for the whole program; the network guard comes with the
// link test support (nothing runs unless only loopback is up).

#include "tests/link/link_test_support.h"
#include "tests/widgets/widget_fixture.h"

#include <dlfcn.h>

namespace
{
// The framework loads the X libraries itself and unloads them at its shutdown, before the leak
// check runs; the check then cannot name Xlib as the owner of its per-display caches, which the
// suppressions allow. Keeping the libraries loaded lets the report name them.
[[maybe_unused]] const bool xLibrariesPinned = []
{
    for (const char* name : { "libX11.so.6", "libXext.so.6", "libXrender.so.1", "libXcursor.so.1", "libXrandr.so.2", "libXinerama.so.1" })
        dlopen (name, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
    return true;
}();

[[maybe_unused]] ::testing::Environment* const guiEnvironment = ::testing::AddGlobalTestEnvironment (new widgettest::GuiEnvironment);
} // namespace
