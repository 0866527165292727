#pragma once
// Visits the leaves of a tree for tests that change or compare every value.

#include "model/tree/cnode.h"

#include <functional>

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
