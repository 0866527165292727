// The program's entry point: the framework creates the application through its factory and
// runs the message loop.

#include "app/application.h"

START_JUCE_APPLICATION (K47EditApplication)
