#pragma once
// Saving and loading every step of a leaf's law: a step's text, loaded and saved three times,
// stays the same text, and the step stays put after the first load.

#include "model/tree/cnode.h"

#include <string>

struct SaveLoadMoves
{
    int steps = 0;      // steps whose text a save and load changes, or whose step moves on
    std::string first;  // the first of them: "step N "old" -> "new""
};

inline SaveLoadMoves saveLoadMoves (Cparam& leaf)
{
    SaveLoadMoves moves;
    for (int step = leaf.getMinStep(); step <= leaf.getMaxStep(); ++step)
    {
        leaf.setValue (step);
        const std::string saved = leaf.valueText();
        bool kept = true;
        int loaded = step;
        for (int round = 0; round < 3 && kept; ++round)
        {
            const std::string text = leaf.valueText();
            leaf.setText (text.c_str());
            kept = leaf.valueText() == saved && (round == 0 || leaf.getValue() == loaded);
            loaded = leaf.getValue();
        }
        if (! kept && moves.steps++ == 0)
            moves.first = "step " + std::to_string (step) + " \"" + saved + "\" -> \"" + leaf.valueText() + "\"";
    }
    return moves;
}
