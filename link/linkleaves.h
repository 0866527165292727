#pragma once
// Leaves of the two trees that the link reads and writes, looked up by path at the time of use.
// A tree or leaf that does not exist reads as 0 or empty text, and writing it does nothing.

#include "model/console/croot.h"
#include "model/tree/cnode.h"

#include <cstring>
#include <string>

namespace linkleaves
{
inline Cparam* leafIn (Cnode* root, const char* path)
{
    if (root == nullptr || path == nullptr)
        return nullptr;
    Cnode* node = root->findExact (path, static_cast<int> (std::strlen (path)));
    return node != nullptr && node->isLeaf() ? static_cast<Cparam*> (node) : nullptr;
}

// "setup/network/status" is local/setup/network/status.
inline Cparam* local (const char* path) { return leafIn (localRoot, path); }
// "-stat/xcardtype" is /-stat/xcardtype.
inline Cparam* console (const char* path) { return leafIn (consoleRoot, path); }

inline int valueOf (const Cparam* leaf) { return leaf != nullptr ? leaf->getValue() : 0; }
inline std::string textOf (const Cparam* leaf) { return leaf != nullptr ? leaf->getString() : std::string(); }

inline void setValue (Cparam* leaf, int step)
{
    if (leaf != nullptr)
        leaf->setValue (step);
}

inline void setText (Cparam* leaf, const std::string& text)
{
    if (leaf != nullptr)
        leaf->setTextExactly (text.c_str(), static_cast<int> (text.size()));
}

// Posts the leaf's change again without changing it.
inline void repost (const Cparam* leaf)
{
    if (leaf != nullptr)
        leaf->notify();
}
} // namespace linkleaves
