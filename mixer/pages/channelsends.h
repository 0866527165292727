#pragma once
// The "Sends" page of the channel section: the selected strip's sends.

#include "mixer/pages/channelpage.h"

class ChannelSends : public ChannelPage
{
public:
    explicit ChannelSends (MixerOwner& owner);

    void setChannel (int strip) override;
    bool handleMessage (const Cmessage& record) override;
};
