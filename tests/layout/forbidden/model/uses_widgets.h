#pragma once
// The model may not use the widgets nor JUCE's GUI modules.
#include "widgets/controls/xbutton.h"
#include <juce_gui_basics/juce_gui_basics.h>
