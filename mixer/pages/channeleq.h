#pragma once
// The "EQ" page of the channel section: the selected strip's equaliser.

#include "mixer/pages/channelpage.h"

class ChannelEq : public ChannelPage
{
public:
    explicit ChannelEq (MixerOwner& owner);

    void setChannel (int strip) override;
    bool handleMessage (const Cmessage& record) override;
};
