#include "mixer/pages/channelmain.h"

ChannelMain::ChannelMain (MixerOwner& ownerComponent) : ChannelPage (ownerComponent, "ChannelMain") {}

void ChannelMain::setChannel (int strip) { ChannelPage::setChannel (strip); }

bool ChannelMain::handleMessage (const Cmessage&) { return false; }
