#pragma once
// The drag pad of a fader layer: laid translucent over the layer's columns while the layer is
// being reordered ("Move"), it takes their mouse input. A column dragged onto another one moves
// there, the columns between shift by one; a trailing empty column left at the end is removed.
// While a pad exists "local/activechannelsort" is 1; deleting the pad sets it back to 0.

#include <juce_gui_basics/juce_gui_basics.h>

class MousePad : public juce::Component
{
public:
    static constexpr juce::uint32 kFill = 0x6f747678;

    // bank: the layer edited, 0-7.
    explicit MousePad (int bank);
    ~MousePad() override;

    // The column under a pad-relative x: (x - 2) / 47, truncated toward zero.
    static int columnAt (int x) { return (x - 2) / 47; }

    int getBank() const { return bank; }
    int getSource() const { return source; }
    int getTarget() const { return target; }

    // The drop of the source column onto the target column (what the mouse's release does).
    void drop();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    const int bank;
    int source = -1;
    int target = -1;
};
