#pragma once
// The "Main" page of the channel section: how the selected strip reaches the mains, and its groups.

#include "mixer/pages/channelpage.h"

class ChannelMain : public ChannelPage
{
public:
    explicit ChannelMain (MixerOwner& owner);

    void setChannel (int strip) override;
    bool handleMessage (const Cmessage& record) override;
};
