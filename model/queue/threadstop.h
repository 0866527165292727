#pragma once
// The one way the editor stops a thread: it is asked to exit, woken, and waited for until it has
// ended, however long that takes. A thread is never killed by force: one killed so unwinds
// through the framework's catch-all around run() (or any noexcept frame) and ends the process,
// and leaves its locks and objects half done; a quit would then save nothing.
//
// Every blocking point of a stopped thread must end once it is asked to exit: a wait on the
// thread's own event (Thread::wait) is woken here, anything else by the thread's
// Thread::Listener::exitSignalSent, which the request to exit calls.

#include <juce_core/juce_core.h>

// Asks the thread to exit (its listeners wake what it waits on), wakes its wait and waits until
// it has ended; past usualLimitMs it waits on. True when it ended within usualLimitMs, or was not
// running. Not for the thread to stop itself.
bool stopThreadWithoutForce (juce::Thread& thread, int usualLimitMs);

// How many stops so far waited past their usual limit (tests hold a thread to see it).
int stopsPastUsualLimit();
