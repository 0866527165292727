#include "mixer/pages/channelcomp.h"

ChannelComp::ChannelComp (MixerOwner& ownerComponent) : ChannelPage (ownerComponent, "ChannelComp") {}

void ChannelComp::setChannel (int strip) { ChannelPage::setChannel (strip); }

bool ChannelComp::handleMessage (const Cmessage&) { return false; }
