/*
 * Builds one output node of the console tree: a source and a tap point for each output, and
 * further parts chosen by the output's index. Pointers to parts an output lacks stay null, so test
 * them before use.
 */
#include "model/console/coutputs.h"

namespace
{
const char* const kOnOff[] = { "OFF", "ON" };
const char* const kTapPoints[] = { "IN/LC", "IN/LC+M", "<-EQ", "<-EQ+M", "EQ->", "EQ->+M", "PRE", "PRE+M", "POST" };
const char* const kSpeakerGroups[] = { "OFF", "A", "B" };
const char* const kSpeakers[] = { "none", "Vq8", "Vq10", "Vq12", "Vq15", "Vq15B", "Vq18B" };
const char* const kSpeakerEqs[] = { "Linear", "Live", "Speech", "Playback", "User" };

// N comes from the table itself, so adding a text also extends the leaf's range.
template <size_t N>
Cparam* addEnum (Cnode& parent, const char* name, int index, const char* const (&texts)[N])
{
    return parent.add<Cparam> (name, index, static_cast<int> (N), texts);
}
} // namespace

CVqspeaker::CVqspeaker (int speakerIndex) : Cnode ("Vq", NodeType::Loudspeaker, speakerIndex)
{
    group = addEnum (*this, "group", 0, kSpeakerGroups);
    speaker = addEnum (*this, "speaker", 1, kSpeakers);
    eq = addEnum (*this, "eq", 2, kSpeakerEqs);
    model = add<Cparam> ("model", 3, 7, "%d");
}

Coutputs::Coutputs (int output, int number) : Cnode (number, "%02d", NodeType::Output, output)
{
    src = add<Cparam> ("src", output, 0, 76);
    pos = addEnum (*this, "pos", output, kTapPoints);
    if (output < 40)
        invert = addEnum (*this, "invert", output, kOnOff);
    if (output < 16)
        delay = add<Cchdelay> (80 + output);
    // The loudspeaker index restarts at 0: output 22 gets 0 and output 37 gets 15.
    if (output >= 22 && output < 38)
        speaker = add<CVqspeaker> (output - 22);
}
