#include "mixer/pages/channelgate.h"

ChannelGate::ChannelGate (MixerOwner& ownerComponent) : ChannelPage (ownerComponent, "ChannelGate") {}

void ChannelGate::setChannel (int strip) { ChannelPage::setChannel (strip); }

bool ChannelGate::handleMessage (const Cmessage&) { return false; }
