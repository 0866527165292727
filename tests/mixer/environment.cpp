// Installs the GUI environment (with the editor's look) once for the whole mixer test program.

#include "tests/widgets/widget_fixture.h"

namespace
{
[[maybe_unused]] ::testing::Environment* const guiEnvironment = ::testing::AddGlobalTestEnvironment (new widgettest::GuiEnvironment);
}
