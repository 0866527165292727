#pragma once
// Objects of the run that the main content component creates before the trees are loaded: the
// show export object, which owns the editor's file store for the run, and the MIDI object. Both
// are single global instances, reached through their slots while they exist.

#include <atomic>

class CfileStore;

// The show export object. The show export thread and its progress window arrive with the show
// pages; until then it is the owner through which pages reach the file store.
class Preset
{
public:
    Preset();
    ~Preset();

    Preset (const Preset&) = delete;
    Preset& operator= (const Preset&) = delete;

    CfileStore& getStore();
};

// The MIDI object. Its ports, the surface bridge and the "MidiCom" thread arrive with the
// remote-control pages; the frame only creates and deletes it in its place of the order.
class CMidiCom
{
public:
    CMidiCom();
    ~CMidiCom();

    CMidiCom (const CMidiCom&) = delete;
    CMidiCom& operator= (const CMidiCom&) = delete;
};

// The instances of the run; null while there are none.
extern std::atomic<Preset*> preset;
extern std::atomic<CMidiCom*> midiCom;
