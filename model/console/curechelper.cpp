// Construction of the recorder-card bookkeeping ("-urec").

#include "model/console/curechelper.h"

#include "model/tree/leafbuild.h"

using namespace leafbuild;

namespace
{
// Position in the array is the entry number, so reordering the texts changes which state a number
// shows.
const char* const kBatteryStates[] = { "NONE", "GOOD", "LOW" };
const char* const kCardStates[] = { "NONE", "READY", "PROTECT", "ERASE", "ERROR" };
// One less than the 360000000 ms of 100 hours, that is 99 h 59 min 59.999 s.
constexpr int kMaxMilliseconds = 359999999;
} // namespace

// The node number is entry + 1, so entry 0 is named "001" and entry 99 "100".
Curecsession::Curecsession (int entry) : Cnode (entry + 1, "%03d", NodeType::Group, entry)
{
    name = addText (*this, "name", 1, 32);
}

Curecmarker::Curecmarker (int entry) : Cnode (entry + 1, "%03d", NodeType::Group, entry)
{
    time = addInt (*this, "time", 0, 0, kMaxMilliseconds, Unit::Milliseconds);
}

// The leaf and group pointers have no initialisers in the class, so a member added there must be
// assigned here or it stays indeterminate.
Curechelper::Curechelper() : Cnode ("-urec", NodeType::Group, 0)
{
    sessionmax = addInt (*this, "sessionmax", 1, 0, 100);
    markermax = addInt (*this, "markermax", 2, 0, 100);
    sessionlen = addInt (*this, "sessionlen", 3, 0, kMaxMilliseconds, Unit::Milliseconds);
    sessionpos = addInt (*this, "sessionpos", 4, 0, 100);
    markerpos = addInt (*this, "markerpos", 5, 0, 100);
    batterystate = addEnum (*this, "batterystate", 6, kBatteryStates);
    srate = addInt (*this, "srate", 7, 0, 1);
    tracks = addInt (*this, "tracks", 8, 0, 32);
    sessionspan = addInt (*this, "sessionspan", 9, 0, 3);
    sessionoffs = addInt (*this, "sessionoffs", 10, 0, kMaxMilliseconds, Unit::Milliseconds);
    sd1state = addEnum (*this, "sd1state", 0, kCardStates);
    sd2state = addEnum (*this, "sd2state", 0, kCardStates);
    sd1info = addText (*this, "sd1info", 0, 32);
    sd2info = addText (*this, "sd2info", 0, 32);
    errormessage = addText (*this, "errormessage", 0, 32);
    errorcode = addInt (*this, "errorcode", 0, 0, 34);

    // The group has to exist before the loop, which hangs the entries under it.
    session = add<Cnode> ("session", NodeType::Group, 0);
    // sessions[e] is the node numbered e + 1: sessions[0] is "001".
    for (int e = 0; e < kEntryCount; ++e)
        sessions[static_cast<size_t> (e)] = session->add<Curecsession> (e);
    marker = add<Cnode> ("marker", NodeType::Group, 0);
    // Same offset as for the sessions: markers[99] is "100".
    for (int e = 0; e < kEntryCount; ++e)
        markers[static_cast<size_t> (e)] = marker->add<Curecmarker> (e);
}
