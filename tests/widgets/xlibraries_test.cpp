// The X libraries stay loaded until the test program ends. The framework loads them when its
// window system starts and unloads them when it stops; what they keep in static caches (the
// error texts an X error handler reads, for one) would then be unreachable and show up as
// leaks of an unknown module, which no suppression can name. This test fills such a cache the
// way the framework's handler does and lets go of its own handle: the leak check at the end of
// this program must stay quiet.

#include "tests/widgets/widget_fixture.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace
{
TEST (XLibraries, StayLoadedAfterTheirUsersLetGo)
{
    void* x11 = ::dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE (x11, nullptr);
    using GetErrorDatabaseText = int (*) (Display*, const char*, const char*, const char*, char*, int);
    auto getText = reinterpret_cast<GetErrorDatabaseText> (::dlsym (x11, "XGetErrorDatabaseText"));
    ASSERT_NE (getText, nullptr);
    // An X error handler asks for the text of a BadAtom error: libX11 reads its error database
    // into memory and keeps it for the rest of the run.
    char text[64] = {};
    getText (nullptr, "XProtoError", "5", "BadAtom", text, sizeof (text));
    EXPECT_STRNE (text, "");
    ::dlclose (x11);

    for (const char* library : widgettest::kXLibraries)
    {
        void* loaded = ::dlopen (library, RTLD_NOW | RTLD_NOLOAD);
        EXPECT_NE (loaded, nullptr) << library;
        if (loaded != nullptr)
            ::dlclose (loaded);
    }
}
} // namespace
