// Installs the GUI environment once for the whole widget test program.

#include "tests/widgets/widget_fixture.h"

namespace
{
[[maybe_unused]] ::testing::Environment* const guiEnvironment = ::testing::AddGlobalTestEnvironment (new widgettest::GuiEnvironment);
} // namespace
