#include "mixer/pages/channelconfig.h"

ChannelConfig::ChannelConfig (MixerOwner& ownerComponent) : ChannelPage (ownerComponent, "ChannelConfig") {}

void ChannelConfig::setChannel (int strip) { ChannelPage::setChannel (strip); }

bool ChannelConfig::handleMessage (const Cmessage&) { return false; }
