#include "link/consolelink.h"

#include "model/queue/dispatcher.h"

bool consoleLinkConnected()
{
    auto* link = oscCom.load();
    return link != nullptr && link->isConnected();
}

bool consoleLinkSendNode (Cnode& leaf)
{
    auto* link = oscCom.load();
    return link != nullptr && link->sendNode (leaf);
}

ConsoleLink::ConsoleLink (juce::MessageListener* guiListener, bool withNetwork)
    : com (withNetwork), decoders (guiListener), sync (com), sub (guiListener)
{
    osc::LinkHooks hooks;
    decoders.installInto (hooks);
    hooks.addDiscoveredConsole = &addDiscoveredConsole;
    hooks.checkConsoleStatus = &checkConsoleStatus;
    com.setHooks (std::move (hooks));
    sub.setConnectionReset (&resetConnection);
    setConsoleLink (&consoleLinkConnected, &consoleLinkSendNode);
}

ConsoleLink::~ConsoleLink() { setConsoleLink (nullptr, nullptr); }
