#pragma once
// "-show": a show with its cue position. The console tree holds two: the mirror of the console's
// show and the editor's local working show. Console-side only: the change queue never sends it.

#include "cnode.h"

class Cshow : public Cnode
{
public:
    Cshow();

    // "prepos": the cue position "current", -1 for none.
    Cnode* prepos;
    Cparam* current;
};
