// Feeds arbitrary datagrams to the OSC object's incoming dispatch and applies what it queues
// to the console tree, as the change queue would. No socket is opened.
// Built as a libFuzzer target with clang, or as a corpus replayer elsewhere.
//
// Byte 0 chooses the state: bit 0 connected, bit 1 node requests outstanding, bit 2 the datagram
// comes from another port, bit 3 the bytes also go straight to the queue's packet handler.

#include "link/leafwire.h"
#include "link/osccom.h"
#include "model/console/croot.h"
#include "model/tree/cnode.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
struct Capture : public ChangeSink
{
    void post (const Cmessage& record, bool) override { records.push_back (record); }
    std::vector<Cmessage> records;
};

// Reads every byte a decoder is handed, so that a length that runs past the datagram is caught.
unsigned touch (const unsigned char* values, int length)
{
    unsigned sum = 0;
    for (int i = 0; i < length; ++i)
        sum += values[i];
    return sum;
}

struct Fixture
{
    std::unique_ptr<Croot> root = buildConsoleTree();
    std::unique_ptr<osc::OscCom> com;
    Capture capture;
    volatile unsigned sink = 0;

    Fixture()
    {
        if (findParam (*root, "-guiprefs/mixersync/syncscreen") == nullptr)
        {
            auto* sync = root->guiPrefs->add<Cnode> ("mixersync", NodeType::EditorPrefs, 0);
            sync->add<Cparam> ("syncscreen", 0, 0, 1);
            sync->add<Cparam> ("synchannel", 1, 0, 1);
        }
        findParam (*root, "-guiprefs/mixersync/syncscreen")->setValue (1);
        findParam (*root, "-guiprefs/mixersync/synchannel")->setValue (1);
        root->buildPaths();

        com = std::make_unique<osc::OscCom> (false);
        osc::LinkHooks hooks;
        hooks.storeMeterBlob = [this] (int set, const unsigned char* v, int n, int count) { sink = sink + touch (v, n) + unsigned (set + count); };
        hooks.applyStatesBlob = [this] (const unsigned char* v, int n) { sink = sink + touch (v, n); };
        hooks.applyPrefsBlob = [this] (const unsigned char* v, int n) { sink = sink + touch (v, n); };
        hooks.applySoloBlob = [this] (const unsigned char* v, int n) { sink = sink + touch (v, n); };
        hooks.applyUsbDirNamesBlob = [this] (int chunk, const unsigned char* v, int n, int count) { sink = sink + touch (v, n) + unsigned (chunk + count); };
        hooks.addDiscoveredConsole = [this] (const juce::String& a, const juce::String& b, const juce::String& c, const juce::String& d) {
            sink = sink + unsigned (a.length() + b.length() + c.length() + d.length());
        };
        hooks.checkConsoleStatus = [this] (const juce::String& a, const juce::String& b) { sink = sink + unsigned (a.length() + b.length()); };
        com->setHooks (hooks);
        setChangeSink (&capture);
    }

    // What the queue thread does with the records the dispatch posted.
    void drain()
    {
        std::vector<Cmessage> records;
        records.swap (capture.records);
        for (const auto& r : records)
        {
            if (r.kind != 'O')
                continue;
            applyReceivedDatagram (static_cast<const char*> (r.pointer), r.index);
            freeDatagramCopy (r.pointer);
        }
        capture.records.clear();
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static Fixture fixture;
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    // The datagram is copied into an exactly sized heap block so that a read past its end is caught.
    const size_t length = size - 1;
    auto bytes = std::make_unique<char[]> (length > 0 ? length : 1);
    std::memcpy (bytes.get(), data + 1, length);
    const int n = static_cast<int> (std::min<size_t> (length, 1 << 20));

    osc::OscCom& com = *fixture.com;
    com.setConnected ((mode & 1) != 0);
    com.clearPendingRequest();
    if ((mode & 2) != 0)
    {
        com.queueNodeRequest ("-prefs/card");
        com.queueNodeRequest ("ch/01/mix");
    }
    com.dispatchDatagram (bytes.get(), n, "", (mode & 4) != 0 ? 10024 : kConsolePort);
    fixture.drain();
    if ((mode & 8) != 0)
    {
        applyReceivedDatagram (bytes.get(), n);
        fixture.drain();
    }
    return 0;
}
