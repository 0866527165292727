#pragma once
// An object of the run that the main content component creates before the trees are loaded: the
// show export object, which owns the editor's file store for the run. It is a single global
// instance, reached through its slot while it exists. (The MIDI object, created right after it,
// is setup/midi/midicom.h.)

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

// The instance of the run; null while there is none.
extern std::atomic<Preset*> preset;
