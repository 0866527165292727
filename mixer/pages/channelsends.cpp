#include "mixer/pages/channelsends.h"

ChannelSends::ChannelSends (MixerOwner& ownerComponent) : ChannelPage (ownerComponent, "ChannelSends") {}

void ChannelSends::setChannel (int strip) { ChannelPage::setChannel (strip); }

bool ChannelSends::handleMessage (const Cmessage&) { return false; }
