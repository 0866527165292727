// Installs the GUI environment once for the whole routing test program.

#include "tests/widgets/widget_fixture.h"

namespace
{
[[maybe_unused]] ::testing::Environment* const guiEnvironment = ::testing::AddGlobalTestEnvironment (new widgettest::GuiEnvironment);
}
