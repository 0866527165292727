#pragma once
// A control of an effect editor that is neither a knob, a fader nor a button: a digital readout,
// an LED column, a level meter. A table row makes it through its maker, binds it to the row's
// leaf, refreshes it from the leaf's change records and hands it the meter sets that reach the
// editor.

#include "model/queue/cmessage.h"
#include "model/tree/cnode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class FxDisplay : public juce::Component
{
public:
    ~FxDisplay() override = default;

    // Shows the leaf (null: shows nothing bound).
    virtual void bind (Cparam* leaf) = 0;
    // The bound leaf changed.
    virtual void refresh() = 0;
    // A meter set reached the editor of the given slot.
    virtual void meters (const Cmessage& /*record*/, int /*slot*/) {}
};

// Makes the display of a row; the variant is the row's (a readout's kind, a column's number).
using FxDisplayMaker = std::unique_ptr<FxDisplay> (*) (int variant);

// The float words of a meter record of set `set` (type byte 1), or null for any other record.
inline const float* meterWords (const Cmessage& record, int set)
{
    if (record.kind != 'M' || record.type != 1 || record.index != set || record.pointer == nullptr)
        return nullptr;
    return static_cast<const float*> (record.pointer);
}
