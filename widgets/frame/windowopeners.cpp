/*
 * Keeps the program-wide window openers and connection source behind atomic pointers, falling back
 * to a do-nothing object and to "not connected" while they are null.
 */
#include "widgets/frame/windowopeners.h"

#include <atomic>

namespace
{
WindowOpeners standIn;
std::atomic<WindowOpeners*> installedOpeners { nullptr };
std::atomic<SelectorConnection::Source> connectionSource { nullptr };
} // namespace

WindowOpeners& windowOpeners()
{
    WindowOpeners* openers = installedOpeners.load();
    return openers != nullptr ? *openers : standIn;
}

void setWindowOpeners (WindowOpeners* installed) { installedOpeners.store (installed); }

namespace SelectorConnection
{
void setSource (Source source) { connectionSource.store (source); }

bool isConnected()
{
    // Loaded once, so that the null test and the call use the same pointer.
    const Source source = connectionSource.load();
    return source != nullptr && source();
}
} // namespace SelectorConnection
