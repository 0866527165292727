#pragma once
// Shared pieces of the meter and analyser page tests: the page rig (trees, the record pump, the simulator),
// meter records made from a buffer, the meters' connected flag, and the gallery folder
// <build>/gallery/routing.

#include "link/metersets.h"
#include "tests/pages/page_rig.h"
#include "widgets/controls/xmeter.h"

#include <array>
#include <cstring>

namespace routingtest
{
using pagerig::RecordPump;

// The meters' view of the connection, set by the tests.
inline bool& metersConnected()
{
    static bool connected = false;
    return connected;
}

// A meter set's buffer as the link keeps it, and the record that points at it.
struct MeterBuffer
{
    std::array<float, 100> words {};

    Cmessage record (int set, uint8_t type = 1)
    {
        Cmessage r;
        r.kind = 'M';
        r.type = type;
        r.index = static_cast<uint16_t> (set);
        r.pointer = words.data();
        return r;
    }
};

inline void saveGalleryPicture (juce::Component& c, const juce::String& name) { pagerig::saveGalleryPicture (c, "routing", name); }

// The meters count as connected (else every meter parks at its bottom).
inline void connectMeters (bool connected)
{
    metersConnected() = connected;
    MeterConnection::setSource (connected ? [] { return metersConnected(); } : static_cast<MeterConnection::Source> (nullptr));
}

class TreeRig : public pagerig::TreeRig
{
protected:
    void SetUp() override
    {
        pagerig::TreeRig::SetUp();
        connectMeters (true);
    }

    void TearDown() override
    {
        connectMeters (false);
        pagerig::TreeRig::TearDown();
    }
};

class SimRig : public pagerig::SimRig
{
protected:
    void SetUp() override
    {
        pagerig::SimRig::SetUp();
        connectMeters (true);
    }

    void TearDown() override
    {
        connectMeters (false);
        pagerig::SimRig::TearDown();
    }
};
} // namespace routingtest
