#pragma once
// The eight DCA groups of the console tree ("dca/1" to "dca/8", strips 72-79).

#include "model/console/cchannel.h"
#include "model/tree/cnode.h"

class Cdca : public Cnode
{
public:
    // dca 0-7; the node is named "1" to "8" and its leaves carry the strip index 72 + dca.
    explicit Cdca (int dca);

    // Refreshes the strips that belong to this DCA and mirrors the DCA on the control surface.
    void changed() override;

    int getDca() const { return index; }
    int getStrip() const { return 72 + index; }

    Cparam* on;
    Cparam* fader;
    Cchconfig* config;
};
