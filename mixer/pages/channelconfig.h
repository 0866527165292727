#pragma once
// The "Config" page of the channel section: the selected strip's source, preamp, delay and insert.

#include "mixer/pages/channelpage.h"

class ChannelConfig : public ChannelPage
{
public:
    explicit ChannelConfig (MixerOwner& owner);

    void setChannel (int strip) override;
    bool handleMessage (const Cmessage& record) override;
};
