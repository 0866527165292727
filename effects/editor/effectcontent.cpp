/*
 * Leads an editor from slot to unit to parameter leaf and tests whether that leaf can be bound,
 * passing null on wherever a step fails.
 */
#include "effects/editor/effectcontent.h"

#include "model/console/croot.h"

Cfxunit* fxUnitOf (int slot)
{
    if (consoleRoot == nullptr || slot < 0 || slot >= kNumFxSlots)
        return nullptr;
    return consoleRoot->fxUnits[static_cast<size_t> (slot)];
}

Cfxpar* fxParamLeaf (int slot, int k)
{
    Cfxunit* unit = fxUnitOf (slot);
    return unit != nullptr ? unit->getParam (k) : nullptr;
}

Cparam* bindableLeaf (Cparam* leaf) { return leaf != nullptr && leaf->getNumSteps() > 1 ? leaf : nullptr; }
