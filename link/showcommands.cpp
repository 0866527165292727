/*
 * Turns each show command into one OSC message and sends it as a single datagram. The public
 * functions differ only in the address and in the lambda that streams the arguments; sendCommand
 * does the rest, so they share the same failure rules. False means that there was no connection,
 * the message did not fit or the send failed. True means only that the datagram went out, not that
 * the console acted on it.
 */
#include "link/showcommands.h"

#include "link/oscmessage.h"
#include "link/udpconnection.h"

#include <oscpack/osc/OscOutboundPacketStream.h>

#include <functional>

namespace
{
// Builds the message in a buffer of its own (a walk's pending request is never touched) and
// sends it.
bool sendCommand (const char* address, const std::function<void (osc::OutboundPacketStream&)>& arguments)
{
    UdpConnection* udp = udpConnection.load();
    if (udp == nullptr)
        return false;
    char buffer[kMaxDatagramBytes];
    try
    {
        osc::OutboundPacketStream out (buffer, sizeof (buffer));
        out << osc::BeginMessage (address);
        arguments (out);
        out << osc::EndMessage;
        return udp->sendDatagram (out.Data(), static_cast<int> (out.Size()));
    }
    catch (const osc::Exception&)
    {
        // oscpack throws when the arguments overflow the buffer, as a very long note would;
        // nothing has been sent by then.
        return false;
    }
}

// oscpack picks the OSC type tag from the C++ type, so indices are cast to its own 32-bit integer.
osc::int32 i32 (int v) { return static_cast<osc::int32> (v); }
} // namespace

bool sendSave (const std::string& kind, int index, const std::string& name, const std::string& note)
{
    return sendCommand ("/save", [&] (osc::OutboundPacketStream& out) { out << kind.c_str() << i32 (index) << name.c_str() << note.c_str() << i32 (0); });
}

bool sendLoad (const std::string& kind, int index)
{
    return sendCommand ("/load", [&] (osc::OutboundPacketStream& out) { out << kind.c_str() << i32 (index) << i32 (0) << i32 (0); });
}

bool sendCopy (const std::string& kind, int sourceIndex, int destinationIndex)
{
    return sendCommand ("/copy", [&] (osc::OutboundPacketStream& out) { out << kind.c_str() << i32 (sourceIndex) << i32 (destinationIndex) << i32 (0); });
}

bool sendRename (const std::string& kind, int index, const std::string& name, const std::string& note)
{
    return sendCommand ("/rename", [&] (osc::OutboundPacketStream& out) { out << kind.c_str() << i32 (index) << name.c_str() << note.c_str(); });
}

bool sendDelete (const std::string& kind, int index)
{
    return sendCommand ("/delete", [&] (osc::OutboundPacketStream& out) { out << kind.c_str() << i32 (index); });
}

bool sendAddCue (int cueNumber)
{
    return sendCommand ("/add", [&] (osc::OutboundPacketStream& out) { out << "cue" << i32 (cueNumber) << ""; });
}
