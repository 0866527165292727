#include "effects/rack/fxlink.h"

#include "effects/editor/effectcontent.h"
#include "model/console/fxtable.h"

#include <array>

namespace
{
constexpr int kNoEcho = -1;

// Per slot and parameter: the step last copied onto it, until its echo has come back.
std::array<std::array<int, kFxParamsPerSlot>, kNumFxSlots> awaitedEchoes = []
{
    std::array<std::array<int, kFxParamsPerSlot>, kNumFxSlots> all {};
    for (auto& slot : all)
        slot.fill (kNoEcho);
    return all;
}();
} // namespace

void forgetLinkEchoes (int fxSlot)
{
    if (fxSlot >= 0 && fxSlot < kNumFxSlots)
        awaitedEchoes[static_cast<size_t> (fxSlot)].fill (kNoEcho);
}

void linkDualFxParam (int fxSlot, Cparam* leaf)
{
    Cfxunit* unit = fxUnitOf (fxSlot);
    if (unit == nullptr || leaf == nullptr || ! leaf->isLeaf())
        return;
    const int n = leaf->getIndex() / 256;
    if (n < 0 || n >= kFxParamsPerSlot || unit->getParam (n) != leaf)
        return;
    const int type = unit->getEffectType();
    const int count = fxParamCount (type);
    if (n >= count)
        return;

    auto& echoes = awaitedEchoes[static_cast<size_t> (fxSlot)];
    int& awaited = echoes[static_cast<size_t> (n)];
    if (awaited != kNoEcho && awaited == leaf->getValue())
        return; // our own copy coming back
    awaited = kNoEcho;

    const int twin = fxTwinParam (type, n, count);
    Cfxpar* other = unit->getParam (twin);
    if (other == nullptr)
        return;
    if (other->getValue() == leaf->getValue() && other->isValid())
        return;
    other->setValue (leaf->getValue());
    echoes[static_cast<size_t> (twin)] = other->getValue();
}
