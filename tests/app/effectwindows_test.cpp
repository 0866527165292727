// The effect windows in the running editor: kept over a restart and closed on quitting.

#include "tests/app/app_fixture.h"

#include "effects/window/effectwindow.h"
#include "effects/window/fxslots.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"

namespace apptest
{
namespace
{
// An effect window open at the main window's close reopens where it was at the next start; one
// open when the editor quits by its quit command goes with the editor.
TEST_F (EditorTest, EffectWindowsReopenAtTheNextStart)
{
    start();
    consoleRoot->guiPrefs->winrestore->setValue (1);
    toggleEffectWindow (2, false);
    ASSERT_NE (gEffectWindows[2], nullptr);
    gEffectWindows[2]->setTopLeftPosition (240, 150);
    window().closeButtonPressed();
    EXPECT_EQ (gEffectWindows[2], nullptr);
    stop();

    start();
    ASSERT_TRUE (runUntil ([] { return gEffectWindows[2] != nullptr; }));
    EXPECT_EQ (gEffectWindows[2]->getBounds(), juce::Rectangle<int> (240, 150, EffectWindow::kWidth, EffectWindow::kHeight));
    EXPECT_TRUE (gEffectWindows[2]->getName().startsWith ("FX 3 - "));
    stop(); // the quit command: no close button first
    EXPECT_EQ (gEffectWindows[2], nullptr);
    EXPECT_EQ (gEffectEditors[2], nullptr);
}
} // namespace
} // namespace apptest
