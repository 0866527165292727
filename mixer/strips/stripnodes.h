#pragma once
// Reaching the nodes behind a strip index (0-71 the console strips, 72-79 the DCAs) and the few
// leaves every strip and section reads, without a lock on the message thread. Every accessor is
// null-safe: without a console tree (or for an index without such a node) it gives null.

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/queue/cmessage.h"

#include <cstdint>
#include <cstring>

namespace strips
{
inline constexpr int kStrips = 80;
inline constexpr int kConsoleStrips = Croot::kStripCount; // 72
inline constexpr int kFirstDca = 72;
inline constexpr int kColumnWidth = 47;
// busmaster: 0-15 sends on fader to bus busmaster + 1, 16 own faders, 17 the M/C level.
inline constexpr int kOwnFaders = 16, kMonoLevel = 17;

inline Cchannel* channel (int x)
{
    return consoleRoot != nullptr && x >= 0 && x < kConsoleStrips ? consoleRoot->strips[static_cast<size_t> (x)] : nullptr;
}

inline Cdca* dca (int x)
{
    return consoleRoot != nullptr && x >= kFirstDca && x < kStrips ? consoleRoot->dcas[static_cast<size_t> (x - kFirstDca)] : nullptr;
}

// The "config" node of a strip or DCA.
inline Cchconfig* config (int x)
{
    if (Cdca* d = dca (x))
        return d->config;
    Cchannel* c = channel (x);
    return c != nullptr ? c->config : nullptr;
}

inline int valueOf (const Cparam* leaf, int otherwise = 0) { return leaf != nullptr ? leaf->getValue() : otherwise; }

inline Cparam* selidxLeaf() { return consoleRoot != nullptr && consoleRoot->stat != nullptr ? consoleRoot->stat->selidx : nullptr; }
inline int selectedStrip() { return valueOf (selidxLeaf(), -1); }

inline Cparam* busmasterLeaf()
{
    Clocal* local = localTree();
    return local != nullptr ? local->busmaster : nullptr;
}
inline int busmaster() { return valueOf (busmasterLeaf(), kOwnFaders); }

inline Clocalprefs* guiPrefs() { return consoleRoot != nullptr ? consoleRoot->guiPrefs : nullptr; }
inline Cprefs* consolePrefs() { return consoleRoot != nullptr ? consoleRoot->prefs : nullptr; }

// The solo switch of strip x ("/-stat/solosw" entry x + 1).
inline Cparam* soloSwitch (int x)
{
    return consoleRoot != nullptr && consoleRoot->stat != nullptr && x >= 0 && x < kStrips
               ? consoleRoot->stat->soloSwitches[static_cast<size_t> (x)]
               : nullptr;
}

// The strip's scribble colour 0-15 (0 without a config node).
inline int colourOf (int x)
{
    Cchconfig* c = config (x);
    return c != nullptr ? c->color->getValue() : 0;
}

// The stereo-link switch of the pair that strip x (0-69) belongs to.
inline Cparam* linkLeafOf (int x)
{
    return consoleRoot != nullptr && consoleRoot->config != nullptr && x >= 0 && x < 70
               ? consoleRoot->config->linkLeaves[static_cast<size_t> (x)]
               : nullptr;
}

// Values of a meter set record: 32-bit floats (sets 0-14) or signed 16-bit words (15 and 16),
// read from the set's buffer by position.
inline float meterFloat (const Cmessage& record, int i)
{
    float v = 0.0f;
    std::memcpy (&v, static_cast<const unsigned char*> (record.pointer) + 4 * i, sizeof v);
    return v;
}

inline int16_t meterWord (const Cmessage& record, int i)
{
    int16_t v = 0;
    std::memcpy (&v, static_cast<const unsigned char*> (record.pointer) + 2 * i, sizeof v);
    return v;
}

inline bool isMeterSet (const Cmessage& record) { return record.kind == 'M' && record.type == 1 && record.pointer != nullptr; }
} // namespace strips
