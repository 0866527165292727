// Installs the GUI environment once for the whole test program.

#include "tests/app/app_fixture.h"

namespace
{
[[maybe_unused]] ::testing::Environment* const guiEnvironment = ::testing::AddGlobalTestEnvironment (new apptest::GuiEnvironment);
}
