#pragma once
// What the mixer's sections, strips and pages need of the component that owns them (the main
// window's content): the channel and fader sections, the main-section width button, its own
// place in front, and the few operations of other libraries that the content wires in. The
// mixer never includes the frame; the frame implements this interface. Every operation has a
// silent default, so that a section can be built and driven on its own (tests, or before the
// frame has everything in place).

#include "link/osccom.h"
#include "link/oscsub.h"

class ChannelSection;
class FaderSection;

class MixerOwner
{
public:
    virtual ~MixerOwner() = default;

    // The sections of the main window (null while they do not exist).
    virtual ChannelSection* getChannelSectionOrNull() { return nullptr; }
    virtual FaderSection* getFaderSectionOrNull() { return nullptr; }

    // Brings the main-section width button to the front with the keyboard focus, so that it stays
    // visible over the channel section.
    virtual void bringWidthButtonToFront() {}
    // Brings the owner to the front with the keyboard focus (a synchronisation starts).
    virtual void bringOwnerToFront() {}
    // Repaints the owner (its window title changed).
    virtual void repaintOwner() {}

    // Subscribes a meter set at the console (nothing happens while not connected).
    virtual void subscribeMeterSet (int set)
    {
        if (OscSub* sub = oscSub.load())
            sub->subscribeMeterSet (set);
    }

    // Sends one leaf to the console at once, changed or not (a "/-" leaf, which the change queue
    // never sends); nothing while not connected.
    virtual void sendNow (Cnode& leaf)
    {
        if (osc::OscCom* com = oscCom.load())
            com->sendNode (leaf);
    }

    // Lets an open graphic-EQ editor follow the selected channel's analyser source (wired by the
    // frame once the effects windows exist).
    virtual void refreshRtaOnGeqEditor() {}
};
