#pragma once
// The "Channel" page of the channel section: an overview of the selected strip in signal-flow order.

#include "mixer/pages/channelpage.h"

class ChannelDetail : public ChannelPage
{
public:
    explicit ChannelDetail (MixerOwner& owner);

    void setChannel (int strip) override;
    bool handleMessage (const Cmessage& record) override;
};
