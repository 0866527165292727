#pragma once
// What the surface input's files share.

#include "setup/surface/surfacefeedback.h"

class Cfxunit;
class Clocal;
class Croot;

namespace surfaceinput
{
// The local "midi" node's values, read once per message.
struct Modes
{
    int channel = 0;
    int effect = 0; // 0 channel modes, n effects slot n
    int fxparam = 0;
    int encoder = SurfaceFeedback::Pan;
    bool flip = false;

    bool fxMode() const { return effect > 0; }
    bool userMode() const
    {
        return encoder == SurfaceFeedback::UserA || encoder == SurfaceFeedback::UserB || encoder == SurfaceFeedback::UserC;
    }
};
Modes readModes (const Clocal& local);

// The run's surface feedback, or null.
SurfaceFeedback* runSurface();

// The effects slot edited in FX mode, and the parameter count of its type.
Cfxunit& editedSlot (const Croot& root, const Modes& modes);
int editedParamCount (const Croot& root, const Modes& modes);

// The head-amp behind a channel's input source that the editor may control, or null.
Cnode* controllableHeadamp (const Croot& root, int strip);

void keyPress (Croot& root, Clocal& local, int note);
void keyRelease (Croot& root, Clocal& local, int note);
} // namespace surfaceinput
