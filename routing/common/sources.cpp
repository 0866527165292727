/*
 * Holds the fixed names of the output sources and tap positions, and finds the live name of a
 * source. sourceStrip turns a source number into a strip index, and sourceLabel uses that index to
 * read the strip's name from the console tree. The name is read anew on each call, so a label kept
 * by a caller does not follow a later renaming.
 */
#include "routing/common/sources.h"

#include "model/console/croot.h"

// clang-format off
const char* const kOutputSourceNames[kOutputSources] = {
    "OFF", "Main L", "Main R", "Main M/C",
    "MixBus 01", "MixBus 02", "MixBus 03", "MixBus 04", "MixBus 05", "MixBus 06", "MixBus 07", "MixBus 08",
    "MixBus 09", "MixBus 10", "MixBus 11", "MixBus 12", "MixBus 13", "MixBus 14", "MixBus 15", "MixBus 16",
    "Matrix 1", "Matrix 2", "Matrix 3", "Matrix 4", "Matrix 5", "Matrix 6",
    "DirOut Ch 01", "DirOut Ch 02", "DirOut Ch 03", "DirOut Ch 04", "DirOut Ch 05", "DirOut Ch 06", "DirOut Ch 07", "DirOut Ch 08",
    "DirOut Ch 09", "DirOut Ch 10", "DirOut Ch 11", "DirOut Ch 12", "DirOut Ch 13", "DirOut Ch 14", "DirOut Ch 15", "DirOut Ch 16",
    "DirOut Ch 17", "DirOut Ch 18", "DirOut Ch 19", "DirOut Ch 20", "DirOut Ch 21", "DirOut Ch 22", "DirOut Ch 23", "DirOut Ch 24",
    "DirOut Ch 25", "DirOut Ch 26", "DirOut Ch 27", "DirOut Ch 28", "DirOut Ch 29", "DirOut Ch 30", "DirOut Ch 31", "DirOut Ch 32",
    "DirOut Aux 1", "DirOut Aux 2", "DirOut Aux 3", "DirOut Aux 4", "DirOut Aux 5", "DirOut Aux 6", "DirOut Aux 7", "DirOut Aux 8",
    "DirOut Fx 1L", "DirOut Fx 1R", "DirOut Fx 2L", "DirOut Fx 2R", "DirOut Fx 3L", "DirOut Fx 3R", "DirOut Fx 4L", "DirOut Fx 4R",
    "Monitor L", "Monitor R", "Talkback",
};
// clang-format on

const char* const kTapPositionShortNames[9] = { "IN/LC",          "IN/LC + Mute", "Pre EQ",         "Pre EQ + Mute", "Post EQ",
                                                "Post EQ + Mute", "Pre Fader",    "Pre Fdr + Mute", "Post Fader" };

int sourceStrip (int source)
{
    if (source >= 1 && source <= 2)
        return Croot::kMainStereo;
    if (source == 3)
        return Croot::kMainMono;
    // Buses and matrices follow the 48 input strips: source 4 is strip 48 and source 25 is strip
    // 69.
    if (source >= 4 && source <= 25)
        return source + 44;
    // The direct outputs start at strip 0: source 26 is strip 0 and source 73 is strip 47.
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
    // The test for -1 has to come before the cast to size_t, which would turn it into a huge
    // index. A missing tree, strip or name gives an empty string, not offName.
    if (strip < 0 || root == nullptr)
        return {};
    const Cchannel* channel = root->strips[static_cast<size_t> (strip)];
    if (channel == nullptr || channel->config == nullptr || channel->config->name == nullptr)
        return {};
    return juce::String::fromUTF8 (channel->config->name->getString().c_str());
}
