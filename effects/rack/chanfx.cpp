#include "effects/rack/chanfx.h"

Cchanfx::Cchanfx (int pageHalf) : half (pageHalf) { setName (half == 0 ? "FX1 - 4" : "FX5 - 8"); }

bool Cchanfx::handleMessage (const Cmessage&) { return false; }
