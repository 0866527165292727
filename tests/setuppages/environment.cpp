// One GUI set-up with the editor's look for the whole program; the network guard comes with the
// link test support (nothing runs unless only loopback is up).

#include "tests/link/link_test_support.h"
#include "tests/widgets/widget_fixture.h"

namespace
{
[[maybe_unused]] ::testing::Environment* const guiEnvironment = ::testing::AddGlobalTestEnvironment (new widgettest::GuiEnvironment);
}
