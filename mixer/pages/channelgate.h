#pragma once
// The "Gate" page of the channel section: the selected channel's gate and its key filter.

#include "mixer/pages/channelpage.h"

class ChannelGate : public ChannelPage
{
public:
    explicit ChannelGate (MixerOwner& owner);

    void setChannel (int strip) override;
    bool handleMessage (const Cmessage& record) override;
};
