#pragma once
// Shared pieces of the meter, fader and curve tests: the connected flag as the meters see it,
// the console and local trees, and level helpers.

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "widgets/controls/xmeter.h"

#include <cmath>
#include <memory>

namespace metertest
{
// While it lives, the meters see a console connected (or not).
struct ConnectedScope
{
    explicit ConnectedScope (bool connected = true)
    {
        MeterConnection::setSource (connected ? +[] { return true; } : +[] { return false; });
    }
    ~ConnectedScope() { MeterConnection::setSource (nullptr); }
};

// The run's console and local trees, built for one test.
struct Trees
{
    std::unique_ptr<Croot> console = buildConsoleTree();
    std::unique_ptr<Clocal> local = buildLocalTree();
};

// The linear level of a dB value.
inline float amplitude (float db) { return std::pow (10.0f, db / 20.0f); }

// Puts a mark on a bar that only a setValue of the bar removes: a setter that returns before
// touching the bar leaves it.
inline void markBar (xMeter& bar) { bar.setValue (1000.0f); }
inline bool isMarked (const xMeter& bar) { return bar.getBarTop() < -1000.0f; }
} // namespace metertest
