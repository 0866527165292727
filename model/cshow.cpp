// Construction of a show node ("-show").

#include "cshow.h"

#include "leafbuild.h"

using namespace leafbuild;

Cshow::Cshow() : Cnode ("-show", NodeType::Show, 0)
{
    prepos = add<Cnode> ("prepos", NodeType::Show, 0);
    current = addStarting (*prepos, new Cparam ("current", 0, -1, 499), -1);
}
