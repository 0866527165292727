#include "link/consolelink.h"

#include "link/showcommands.h"

#include "model/queue/dispatcher.h"
#include "model/queue/threadstop.h"
#include "model/show/showops.h"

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
    // The show pages' commands go out through this link.
    setConsoleShowCommands ({ &sendRename, &sendCopy, &sendLoad, &sendSave, &sendDelete, &sendAddCue });
}

ConsoleLink::~ConsoleLink()
{
    // The receive thread stores meter sets into the decoders, which go before the OSC object: it
    // stops first, after the subscription thread, whose keep-alive could make a new socket.
    stopThreadWithoutForce (sub, 2000);
    if (UdpConnection* udp = com.getUdpConnection())
        udp->stopReceiving();
    setConsoleShowCommands ({});
    setConsoleLink (nullptr, nullptr);
}
