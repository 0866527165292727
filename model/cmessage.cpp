/*
 * Hands change records to one program-wide sink, held in an atomic pointer; without a sink, or
 * with kind 0, a record is dropped.
 */
#include "cmessage.h"

#include <atomic>

namespace
{
std::atomic<ChangeSink*> changeSink { nullptr };
}

void setChangeSink (ChangeSink* sink) { changeSink.store (sink, std::memory_order_release); }

ChangeSink* getChangeSink() { return changeSink.load (std::memory_order_acquire); }

void postRecord (const Cmessage& record, bool dedupe)
{
    if (record.kind == 0)
        return;
    if (auto* sink = getChangeSink())
        sink->post (record, dedupe);
}
