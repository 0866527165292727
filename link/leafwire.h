#pragma once
// Leaf values on the wire: one leaf becomes one OSC message, and a received OSC message is
// applied to the console tree. Received values post 'I' records, so the windows see them but
// the change queue never sends them back.

#include "link/oscmessage.h"

class Cnode;

// The leaf's message (address = its full path, one argument) in the buffer: an int32 step for
// integer and enumeration leaves, the text for text leaves, and step / maximum step as a float
// for the real kinds (0 when the leaf has a single step). Returns the size in bytes; 0 for a
// container or when the buffer is too small.
int toOscMessage (const Cnode& node, char* buffer, int size = kMaxDatagramBytes);

// Applies one received datagram: its whole address is resolved exactly from the console root
// (Cnode::findAddress), and the message goes to that node. Anything that does not resolve is
// dropped.
void applyOscPacket (const char* data, int length);

// Applies the message's arguments in order to the leaf, or to the leading leaves of a container
// (its children up to the first child container). The message must fit its targets: one
// argument per leaf, a string for a text leaf and "i" or "f" for any other; otherwise nothing
// changes and the result is false. "i" is a step and "f" a normalised real whatever the leaf's
// kind (a value that is not a number leaves its leaf as it is). True when it was applied.
bool applyOscMessage (Cnode& node, const char* data, int length);

// The change queue's handler of 'O' records: a console message, or a "node" reply that the OSC
// object has accepted, applied on the queue thread. Every change it causes posts 'I'.
void applyReceivedDatagram (const char* data, int length);
