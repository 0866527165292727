// Records per second through post -> queue thread -> fan-out, with a null listener.

#include "model/queue/cmessagequeue.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace
{
// Producer threads post records into one queue, whose dispatch hook counts them, and an iteration
// ends only once that count has reached its target, so the time covers handling as well as
// posting.
void BM_QueueThroughput (benchmark::State& state)
{
    const int producers = static_cast<int> (state.range (0));
    constexpr int kPerProducer = 200000;
    std::atomic<int64_t> handled { 0 };
    QueueHooks hooks;
    hooks.dispatch = [&handled] (const Cmessage&) { handled.fetch_add (1, std::memory_order_relaxed); };
    CmessageQueue queue (nullptr, hooks);
    queue.startThread();

    int64_t total = 0;
    for (auto _ : state)
    {
        // The counter runs on across iterations, so the target is its present value plus this
        // iteration's records: 800000 more with 4 producers.
        const int64_t target = handled.load() + int64_t (producers) * kPerProducer;
        std::vector<std::thread> threads;
        for (int t = 0; t < producers; ++t)
            threads.emplace_back ([&queue, t] {
                for (int i = 0; i < kPerProducer; ++i)
                    queue.post ({ 'N', static_cast<uint8_t> (t), static_cast<uint16_t> (i), nullptr }, true);
            });
        for (auto& th : threads)
            th.join();
        // Joined producers have only finished posting; without this wait, records still queued
        // would fall outside the iteration and be counted in the next.
        while (handled.load() < target)
            std::this_thread::yield();
        total += int64_t (producers) * kPerProducer;
    }
    queue.stopQueue (2000);
    state.SetItemsProcessed (total);
}
BENCHMARK (BM_QueueThroughput)->Arg (1)->Arg (4)->Unit (benchmark::kMillisecond)->UseRealTime();
} // namespace
