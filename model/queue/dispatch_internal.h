#pragma once
// Helpers shared by the change dispatcher's source files.

#include "model/console/croot.h"

namespace dispatch
{
inline bool isOn (const Cparam* leaf) { return leaf != nullptr && leaf->getValue() == 1; }

inline void setOnOff (Cparam* leaf, bool on)
{
    if (leaf != nullptr)
        leaf->setValue (on ? 1 : 0);
}

// The solo switch of strip 0-79.
inline Cparam* soloSwitch (const Croot& root, int strip)
{
    if (root.stat == nullptr || strip < 0 || strip >= Cstate::kSoloSwitchCount)
        return nullptr;
    return root.stat->soloSwitches[static_cast<size_t> (strip)];
}

// True when strip 0-69 is stereo-linked with strip ^ 1.
inline bool pairLinked (const Croot& root, int strip)
{
    if (root.config == nullptr || strip < 0 || strip >= 70)
        return false;
    return isOn (root.config->linkLeaves[static_cast<size_t> (strip)]);
}

inline bool remoteEnabled (const Croot& root) { return root.prefs != nullptr && isOn (root.prefs->remoteEnable); }

inline Cchannel* strip (const Croot& root, int index)
{
    return index >= 0 && index < Croot::kStripCount ? root.strips[static_cast<size_t> (index)] : nullptr;
}

inline void runMixHook (const Croot& root, int index)
{
    if (Cchannel* s = strip (root, index); s != nullptr && s->mix != nullptr)
        s->mix->changed();
}

// Solo and talkback reactions, connected or not.
void reactSoloAndTalkback (Croot& root, int type, int index, Cparam* leaf);
// Forgets the solo-source list (all entries back to 0).
void resetSoloSources();
} // namespace dispatch
