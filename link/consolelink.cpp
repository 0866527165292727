#include "consolelink.h"

ConsoleLink::ConsoleLink (juce::MessageListener* guiListener, bool withNetwork)
    : com (withNetwork), decoders (guiListener), sync (com), sub (guiListener)
{
    osc::LinkHooks hooks;
    decoders.installInto (hooks);
    hooks.addDiscoveredConsole = &addDiscoveredConsole;
    hooks.checkConsoleStatus = &checkConsoleStatus;
    com.setHooks (std::move (hooks));
}
