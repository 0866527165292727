// Creates the listed atoms on the framework's connection in one batch and writes them over those
// its Atoms object holds, which helps only windows made afterwards, so the call belongs before the
// first one.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/windowmanagernames.h"

#include <algorithm>
#include <cstring>

#if JUCE_LINUX || JUCE_BSD
#include <X11/Xlib.h>

void windowsystem::makeWindowManagersNames (juce::XWindowSystem& windows)
{
    ::Display* d = windows.getDisplay();
    if (d == nullptr)
        return;
    std::array<Atom, windowManagersNames.size()> made {};
    {
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        // False creates a missing name where True would give None for it. made[i] belongs to
        // windowManagersNames[i].
        XInternAtoms (d, const_cast<char**> (windowManagersNames.data()), static_cast<int> (windowManagersNames.size()), False, made.data());
    }
    // Found by text, so the list's order is free, but a name that is not in the list gives None.
    const auto atom = [&made] (const char* name) {
        const auto* at = std::find_if (windowManagersNames.begin(), windowManagersNames.end(),
                                       [name] (const char* listed) { return std::strcmp (listed, name) == 0; });
        return at != windowManagersNames.end() ? made[static_cast<size_t> (at - windowManagersNames.begin())] : Atom (None);
    };
    // The framework's own, held for the connection and read as it makes each window (the Atoms
    // constructor's getIfExists lookups).
    using Atoms = juce::XWindowSystemUtilities::Atoms;
    // A reference, since the writes must reach the framework's own object and not a copy.
    auto& atoms = const_cast<Atoms&> (windows.getAtoms());
    atoms.protocols = atom ("WM_PROTOCOLS");
    atoms.protocolList[Atoms::TAKE_FOCUS] = atom ("WM_TAKE_FOCUS");
    atoms.protocolList[Atoms::DELETE_WINDOW] = atom ("WM_DELETE_WINDOW");
    atoms.protocolList[Atoms::PING] = atom ("_NET_WM_PING");
    atoms.changeState = atom ("WM_CHANGE_STATE");
    atoms.state = atom ("WM_STATE");
    atoms.windowType = atom ("_NET_WM_WINDOW_TYPE");
    atoms.windowState = atom ("_NET_WM_STATE");
    atoms.windowStateHidden = atom ("_NET_WM_STATE_HIDDEN");
}
#endif
