#pragma once
// The link objects of the run, built in the order the application needs them: the OSC object
// with its UDP connection, the device list, the report decoders, the synchronisation thread
// and the subscription thread. Building it connects them: the OSC object's reports go to the
// decoders, its discovery and status replies to the connection start, and the change
// dispatcher's console seam and the show pages' commands to the OSC object. They are torn down
// in the opposite order (the subscription thread first, which sends "/unsubscribe").

#include "link/decoders.h"
#include "link/discovery.h"
#include "link/osccom.h"
#include "link/oscsub.h"
#include "link/sync.h"

class ConsoleLink
{
public:
    // guiListener receives the meter records (the main content component); without a network
    // nothing is sent or received.
    explicit ConsoleLink (juce::MessageListener* guiListener, bool withNetwork = true);
    ~ConsoleLink();

    // Starts the subscription thread; the change queue should exist by then.
    void startSubscriptions() { sub.startThread(); }

    osc::OscCom com;
    DeviceList devices;
    ReportDecoders decoders;
    osc::Synchroniser sync;
    OscSub sub;
};

// Whether the OSC object of the run is connected to a console (false while there is none).
bool consoleLinkConnected();
// Sends one leaf to the console through the OSC object of the run (false when nothing is sent).
bool consoleLinkSendNode (Cnode& leaf);
