#pragma once
// The editor panel of an effects slot: the common base of every effect editor, and the rule by
// which an editor finds the leaves its controls show.
//
// An editor binds control i of page p to parameter leaf k = p × N + i of its slot (N controls per
// page; k = i for single-page editors), and only when that leaf exists and has more than one
// value: the leaves beyond a type's parameter count hold a single value, so the controls of
// missing parameters stay unbound. Controls write their leaves themselves; the editor hears of
// every change, the user's included, through the change records handed to handleMessage.

#include "model/console/cfxunit.h"
#include "model/queue/cmessage.h"

#include <juce_gui_basics/juce_gui_basics.h>

class CEffectContent : public juce::Component
{
public:
    CEffectContent() = default;
    ~CEffectContent() override = default;

    // Refreshes the controls that show the record's leaf. Callers ignore the result.
    virtual bool handleMessage (const Cmessage& record) = 0;
    // Binds the controls to effects slot fxSlot (0-7), page `page` of effect type fxType (global
    // type index 0-60).
    virtual void attach (int fxSlot, int page, int fxType) = 0;

    int getSlot() const { return slot; }

protected:
    int slot = -1;
};

// The effects unit of slot 0-7, or null (no console tree, or no such slot).
Cfxunit* fxUnitOf (int slot);
// Parameter leaf k (0-63) of a slot, /fx/<slot + 1>/par/<k + 1>, or null.
Cfxpar* fxParamLeaf (int slot, int k);
// The leaf when it exists and has more than one value, else null.
Cparam* bindableLeaf (Cparam* leaf);
