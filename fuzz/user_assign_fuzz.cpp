// Feeds arbitrary user-assign codes ("/config/userctrl", as the console or the configuration page
// writes them) to the decoder of each encoder's and button's code, then runs the controls: turns,
// presses and releases from the engine's callers and from the surface, with the console state the
// codes read (selection, active set, screens, recorders, shows) moved in between and the clock
// moving for the tap tempo. Built as a libFuzzer target with clang, or as a corpus replayer
// elsewhere.
//
// Byte 0 chooses: bits 0-2 the surface's encoder mode (0-5; 6 and 7 leave it at Pan), bit 3 the
// link is connected, bit 4 remote control is off. Then the codes, one a line, up to 36 (set A's
// four encoders and eight buttons, then set B's and C's); after a form feed, the operations, two
// bytes each (below).

#include "fuzz/surface_rig.h"
#include "setup/assign/usercode.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace
{
using namespace fuzzsupport;

// The leaves that the lit states, targets and jumps read, each set to the operation's value.
Cparam* stateLeaf (int which)
{
    Croot& root = *consoleRoot;
    Cparam* const leaves[] = { root.stat->selidx,           root.stat->userbank,        root.stat->screenLeaf,
                               root.stat->pages[0],         root.stat->pages[5],        root.stat->sendsonfader,
                               root.stat->tape->state,      root.stat->urec->state,     root.consoleShow->current,
                               root.localShow->current,     root.prefs->viewrtn,        root.prefs->show_control,
                               root.guiPrefs->tapflash,     localTree()->effects[0]->fxlayer, root.fxUnits[1]->getTypeParam(),
                               root.stat->urec->etime };
    return leaves[static_cast<size_t> (which) % std::size (leaves)];
}

void operate (SurfaceRig& rig, uint8_t op, uint8_t arg)
{
    switch (op & 7)
    {
        case 0:
        {
            // A turn of -3 to +4 ticks of an encoder of a set.
            turnAssignEncoder ((arg & 3) % kUserSets, (arg >> 2) & 3, ((arg >> 4) & 7) - 3);
            break;
        }
        case 1: userButtonPressed (arg & 7, ((arg >> 3) & 3) % kUserSets); break;
        case 2: userButtonReleased (arg & 7, ((arg >> 3) & 3) % kUserSets); break;
        case 3:
        {
            // The surface: a user key down (bit 6) or up, or a turn of a V-pot by 0-7 ticks,
            // anticlockwise with bit 6.
            const bool turn = (arg & 0x80) != 0;
            const bool bit6 = (arg & 0x40) != 0;
            const uint8_t message[3] = { static_cast<uint8_t> (turn ? 0xB0 : 0x90),
                                         static_cast<uint8_t> (turn ? 16 + (arg & 3) : 84 + (arg & 7) % 7),
                                         static_cast<uint8_t> (turn ? ((arg >> 2) & 7) | (bit6 ? 0x40 : 0) : bit6 ? 0x7F : 0) };
            rig.input (message, sizeof (message));
            break;
        }
        case 4: stateLeaf (op >> 3)->setValue (arg); break;
        case 5: stateLeaf (op >> 3)->setValue (-static_cast<int> (arg)); break;
        case 6: rig.advance (arg); break;
        default:
            // The pages' jumps between console screens.
            if ((arg & 0x80) != 0)
                returnToSavedView (arg & 15);
            else
                jumpToScreenPage (arg & 15, arg >> 4);
            break;
    }
    rig.play();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    const std::vector<std::string_view> parts = splitInput (std::string_view (reinterpret_cast<const char*> (data) + 1, size - 1), '\f', 2);

    SurfaceRig rig;
    if ((mode & 8) != 0)
    {
        setConsoleLink ([] { return true; }, [] (Cnode&) { return true; });
        setConsoleLinkSeam ({ [] { return true; }, nullptr, [] (Cparam&) { return true; } });
    }
    if ((mode & 7) < 6)
        localTree()->midi->encoder->setValue (mode & 7);
    if ((mode & 16) != 0)
        consoleRoot->prefs->remoteEnable->setValue (0);
    rig.decodeSets();

    // The codes: each read as it stands, then written to its control's leaf, whose change the
    // engine decodes as the set pages hand it on.
    const std::vector<std::string_view> codes = splitInput (parts[0], '\n', kUserSets * SurfaceRig::kUserControls);
    for (size_t i = 0; i < codes.size(); ++i)
    {
        const std::string code (codes[i]);
        parseUserCode (code, false);
        parseUserCode (code, true);
        const int set = static_cast<int> (i) / SurfaceRig::kUserControls;
        SurfaceRig::codeLeaf (set, static_cast<int> (i) % SurfaceRig::kUserControls).setText (code.c_str());
        rig.play();
    }

    if (parts.size() > 1)
        for (size_t i = 0; i + 1 < parts[1].size(); i += 2)
            operate (rig, static_cast<uint8_t> (parts[1][i]), static_cast<uint8_t> (parts[1][i + 1]));
    return 0;
}
