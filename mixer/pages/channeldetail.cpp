#include "mixer/pages/channeldetail.h"

ChannelDetail::ChannelDetail (MixerOwner& ownerComponent) : ChannelPage (ownerComponent, "ChannelDetail") {}

void ChannelDetail::setChannel (int strip) { ChannelPage::setChannel (strip); }

bool ChannelDetail::handleMessage (const Cmessage&) { return false; }
