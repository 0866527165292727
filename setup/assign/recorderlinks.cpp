/*
 * Keeps the installed recorder callbacks behind a mutex and hands them out as a copy, so a caller
 * runs them without holding the lock. The tape state sender is one atomic pointer, loaded once per
 * request so that the null test and the call use the same value.
 */
#include "setup/assign/recorderlinks.h"

#include "link/oscsub.h"

#include <atomic>
#include <mutex>

namespace
{
std::mutex operationsMutex;
RecorderOperations installedOperations;
std::atomic<TapeStateSender> installedTapeStateSender { nullptr };
} // namespace

void setRecorderOperations (const RecorderOperations& operations)
{
    const std::lock_guard<std::mutex> lock (operationsMutex);
    installedOperations = operations;
}

RecorderOperations recorderOperations()
{
    const std::lock_guard<std::mutex> lock (operationsMutex);
    return installedOperations;
}

void setTapeStateSender (TapeStateSender sender) { installedTapeStateSender.store (sender); }

void sendTapeStateRequest (int state)
{
    if (const TapeStateSender sender = installedTapeStateSender.load())
        sender (state);
    else if (OscSub* subscriptions = oscSub.load())
        subscriptions->sendTapeState (state);
}
