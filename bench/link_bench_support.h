#pragma once
// What the benchmarks of the console link share: the namespace check and a message thread that
// runs JUCE's blocking dispatch loop.

#include <juce_events/juce_events.h>

#include <ifaddrs.h>
#include <net/if.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace linkbench
{
// True when no interface but loopback is up: a private network namespace.
inline bool onlyLoopbackIsUp()
{
    ifaddrs* list = nullptr;
    if (getifaddrs (&list) != 0)
        return false;
    bool onlyLoopback = true;
    for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next)
        if ((i->ifa_flags & IFF_UP) != 0 && (i->ifa_flags & IFF_LOOPBACK) == 0)
            onlyLoopback = false;
    freeifaddrs (list);
    return onlyLoopback;
}

// A message thread with JUCE's blocking dispatch loop, as the application's main loop runs it.
// Whatever the loop delivers to (the OSC object, the queue's listeners) is made and deleted on
// this thread too, through call(), so that nothing is deleted while a message for it runs. The
// loop is stopped from inside, and the thread alone deletes the message manager.
class MessageThread
{
public:
    MessageThread()
    {
        thread = std::thread ([this] {
            juce::MessageManager::getInstance();
            {
                std::lock_guard<std::mutex> lock (mutex);
                started = true;
            }
            ready.notify_all();
            juce::MessageManager::getInstance()->runDispatchLoop();
            juce::MessageManager::deleteInstance();
        });
        std::unique_lock<std::mutex> lock (mutex);
        ready.wait (lock, [this] { return started; });
    }

    ~MessageThread()
    {
        juce::MessageManager::callAsync ([] { juce::MessageManager::getInstance()->stopDispatchLoop(); });
        thread.join();
    }

    // Runs the function on the message thread and returns once it has run.
    void call (std::function<void()> function)
    {
        juce::MessageManager::getInstanceWithoutCreating()->callFunctionOnMessageThread (
            [] (void* f) -> void* {
                (*static_cast<std::function<void()>*> (f))();
                return nullptr;
            },
            &function);
    }

private:
    std::thread thread;
    std::mutex mutex;
    std::condition_variable ready;
    bool started = false;
};
} // namespace linkbench
