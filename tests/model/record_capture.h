#pragma once
// A change sink for tests: keeps every record posted while it is installed.

#include "model/queue/cmessage.h"

#include <mutex>
#include <vector>

class RecordCapture : public ChangeSink
{
public:
    RecordCapture() { setChangeSink (this); }
    ~RecordCapture() override { setChangeSink (nullptr); }

    void post (const Cmessage& record, bool dedupe) override
    {
        std::lock_guard<std::mutex> lock (mutex);
        records.push_back (record);
        dedupeFlags.push_back (dedupe);
    }

    std::vector<Cmessage> take()
    {
        std::lock_guard<std::mutex> lock (mutex);
        auto out = std::move (records);
        records.clear();
        dedupeFlags.clear();
        return out;
    }

    // Hands every waiting record, and those that handling them posts, to the handler in posting
    // order, as the change queue would: an incoming record ('I') as a change ('N'). False when
    // the records keep coming.
    template <typename Handler>
    bool playAll (Handler&& handle, int rounds = 1000)
    {
        for (int round = 0; round < rounds; ++round)
        {
            const std::vector<Cmessage> batch = take();
            if (batch.empty())
                return true;
            for (Cmessage r : batch)
            {
                if (r.kind == 'I')
                    r.kind = 'N';
                handle (r);
            }
        }
        return false;
    }

    std::mutex mutex;
    std::vector<Cmessage> records;
    std::vector<bool> dedupeFlags;
};
