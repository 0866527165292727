/*
 * Keeps the one handler in an atomic, so that the input's thread can load it while another thread
 * installs or clears it.
 */
#include "setup/midi/surfaceinput.h"

#include <atomic>

namespace
{
std::atomic<SurfaceInputHandler> installedHandler { nullptr };
} // namespace

void setSurfaceInputHandler (SurfaceInputHandler handler) { installedHandler.store (handler); }

void surfaceInputDispatcher (const uint8_t* bytes, int count)
{
    if (const SurfaceInputHandler handler = installedHandler.load(); handler != nullptr && bytes != nullptr && count > 0)
        handler (bytes, count);
}
