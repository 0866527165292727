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

    std::mutex mutex;
    std::vector<Cmessage> records;
    std::vector<bool> dedupeFlags;
};
