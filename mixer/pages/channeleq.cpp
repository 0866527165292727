#include "mixer/pages/channeleq.h"

ChannelEq::ChannelEq (MixerOwner& ownerComponent) : ChannelPage (ownerComponent, "ChannelEq") {}

void ChannelEq::setChannel (int strip) { ChannelPage::setChannel (strip); }

bool ChannelEq::handleMessage (const Cmessage&) { return false; }
