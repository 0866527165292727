#pragma once
// Where the channel section sends each change record: the routing table by container type, the
// selection and connection branches, the console's channel screen and its edit-name request, and
// the meter sets and ticks. The section implements the targets; the table itself reads only the
// trees, so it can be driven with recording targets.

#include "model/queue/cmessage.h"

class ChannelRecordTargets
{
public:
    // The section's tabs.
    enum Tab : int
    {
        mixerTab = 0,
        detailTab = 1,
        configTab = 2,
        gateTab = 3,
        dynTab = 4,
        eqTab = 5,
        sendsTab = 6,
        mainTab = 7,
        fxLowTab = 8,  // "FX1 - 4"
        fxHighTab = 9, // "FX5 - 8"
    };

    virtual ~ChannelRecordTargets() = default;

    virtual int currentTab() const = 0;
    // The page of tab 1-9 handles the record.
    virtual void pageRecord (int tab, const Cmessage& record) = 0;
    // The page of tab 1-7 binds strip index 0-71.
    virtual void bindPage (int tab, int strip) = 0;
    // Selects a tab with a change message.
    virtual void selectTab (int tab) = 0;
    // The selected channel changed: the analyser of an open graphic-EQ editor follows, and the
    // Mixer page's name field shows the strip and its page repaints.
    virtual void selectionMoved (int strip) = 0;
    // The section's reaction to a tab change, run for the current tab.
    virtual void runTabReaction() = 0;
    virtual void rebuildTitle() = 0;
    // A synchronisation started: the owner comes to the front.
    virtual void ownerToFront() = 0;
    // Meter set 6 on the Mixer tab: the selected strip's input and output level.
    virtual void mixerMeter (float inputLevel, float outputLevel) = 0;
    // The Mixer page's move mode ends.
    virtual void endMove() = 0;
    // The console asks for the name and colour pop-up of strip index 0-71.
    virtual void editName (int strip) = 0;
};

// Routes one record to the targets.
void routeChannelRecord (const Cmessage& record, ChannelRecordTargets& targets);
