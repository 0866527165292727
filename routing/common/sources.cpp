#include "routing/common/sources.h"

#include "model/console/croot.h"

int sourceStrip (int source)
{
    if (source >= 1 && source <= 2)
        return Croot::kMainStereo;
    if (source == 3)
        return Croot::kMainMono;
    if (source >= 4 && source <= 25)
        return source + 44;
    if (source >= 26 && source <= 73)
        return source - 26;
    return -1;
}

juce::String sourceLabel (int source, const char* offName)
{
    switch (source)
    {
        case 0: return offName;
        case 74: return "Monitor L";
        case 75: return "Monitor R";
        case 76: return "Talkback";
        default: break;
    }
    const int strip = sourceStrip (source);
    const Croot* root = consoleRoot;
    if (strip < 0 || root == nullptr)
        return {};
    const Cchannel* channel = root->strips[static_cast<size_t> (strip)];
    if (channel == nullptr || channel->config == nullptr || channel->config->name == nullptr)
        return {};
    return juce::String::fromUTF8 (channel->config->name->getString().c_str());
}
