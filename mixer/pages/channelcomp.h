#pragma once
// The "Dyn" page of the channel section: the selected strip's dynamics and its key filter.

#include "mixer/pages/channelpage.h"

class ChannelComp : public ChannelPage
{
public:
    explicit ChannelComp (MixerOwner& owner);

    void setChannel (int strip) override;
    bool handleMessage (const Cmessage& record) override;
};
