#pragma once
// Visits the leaves of a tree for tests that change or compare every value.

#include "model/tree/cnode.h"

#include <functional>
#include <iterator>
#include <random>
#include <string>

// Visits the leaves below node in child order, leaving out "-" containers below the start (the
// console's status and preferences, which no scene or state text holds).
inline void forEachLeaf (Cnode& node, const std::function<void (Cparam&)>& visit)
{
    if (node.isLeaf())
    {
        visit (static_cast<Cparam&> (node));
        return;
    }
    for (Cnode* c = node.firstChildOrNull(); c != nullptr; c = c->nextSiblingOrNull())
        if (c->isLeaf() || c->getName()[0] != '-')
            forEachLeaf (*c, visit);
}

// Every leaf below node to another value, through the setters as the editor's controls write
// them: a number to another step of its range, a text to another of a few names.
inline void changeEveryLeaf (Cnode& node, std::mt19937& rng)
{
    const char* const names[] = { "Kick", "Snare", "Vox 2", "Bass DI", "Pad-L", "Keys_R" };
    forEachLeaf (node, [&] (Cparam& p) {
        if (p.getType() == NodeType::Text)
        {
            std::string name = names[rng() % std::size (names)];
            if (name == p.getString())
                name += "+";
            p.setText (name.c_str());
            return;
        }
        const int low = p.getMinStep(), high = p.getMaxStep();
        if (high <= low)
            return;
        int step = std::uniform_int_distribution<int> (low, high - 1) (rng);
        if (step >= p.getValue())
            ++step;
        p.setValue (step);
    });
}
