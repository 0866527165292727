#pragma once
// The 42 outputs of the console tree ("outputs/main", "aux", "w71", "aes", "rec") and the
// loudspeaker settings of the personal-monitoring outputs.

#include "model/console/cchannel.h"
#include "model/tree/cnode.h"

// "Vq" under each "w71" output (index 0-15): the loudspeaker on that output.
class CVqspeaker : public Cnode
{
public:
    explicit CVqspeaker (int speaker);
    void changed() override {}

    Cparam* group;
    Cparam* speaker;
    Cparam* eq;
    Cparam* model;
};

// One output (index 0-41: 0-15 main, 16-21 aux, 22-37 w71, 38-39 aes, 40-41 rec).
class Coutputs : public Cnode
{
public:
    // number: 1-based number within the output's group, which names the node ("01" ...).
    Coutputs (int output, int number);
    void changed() override {}

    int getOutput() const { return index; }

    Cparam* src;
    Cparam* pos;
    Cparam* invert = nullptr;      // outputs 0-39
    Cchdelay* delay = nullptr;     // outputs 0-15, index 80 + output
    CVqspeaker* speaker = nullptr; // outputs 22-37
};
