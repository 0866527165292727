#pragma once
// What the channel section asks of its pages of tabs 1-7 ("Channel" ... "Main"): binding to the
// selected strip and the change records of the nodes they show (and the meter sets while their
// tab is current). Each page is built once with the section's owner; only the visible one is
// bound, a hidden page keeps the strip it had when it was last shown.

#include "mixer/mixerowner.h"
#include "model/queue/cmessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ChannelPage : public juce::Component
{
public:
    ChannelPage (MixerOwner& ownerComponent, const juce::String& name) : owner (ownerComponent) { setName (name); }

    // Binds the page to strip index 0-71 and shows it.
    virtual void setChannel (int strip) { channel = strip; }
    // Refreshes what the page shows of the record's node; the result is ignored by the caller.
    virtual bool handleMessage (const Cmessage& record) = 0;

    // The strip the page was last bound to.
    int getChannel() const { return channel; }

protected:
    MixerOwner& owner;
    int channel = 0;
};
