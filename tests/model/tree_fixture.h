#pragma once
// Helpers shared by the tests that work on whole trees.

#include "model/console/croot.h"
#include "model/tree/cnode.h"
#include "tests/model/record_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

// The names of a node's children, blank-separated, in ring order.
inline std::string childNames (const Cnode& node)
{
    std::string names;
    for (Cnode* child = node.firstChildOrNull(); child != nullptr; child = child->nextSiblingOrNull())
    {
        if (!names.empty())
            names += " ";
        names += child->getName();
    }
    return names;
}

// text repeated, blank-separated.
inline std::string repeated (const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += (i > 0 ? " " : "") + text;
    return out;
}

// The leaf at a path below from; a miss fails the test.
inline Cparam& requireLeaf (Cnode& from, const char* path)
{
    if (Cparam* p = findParam (from, path))
        return *p;
    throw std::runtime_error (std::string ("no leaf ") + path);
}

// A console tree built while a change sink is installed, so anything construction posts is kept.
struct ConsoleTreeTest : testing::Test
{
    RecordCapture capture;
    std::unique_ptr<Croot> root = buildConsoleTree();

    Cparam& leaf (const char* path) { return requireLeaf (*root, path); }
};
