/*
 * Lets a column of a fader layer be dragged to another place. Pressing sets the source, dragging
 * sets the target, and releasing moves the layer's entry, while paint marks both columns in
 * between. A click without a drag leaves the target at -1 and moves nothing.
 */
#include "mixer/mousepad.h"

#include "mixer/strips/stripnodes.h"

namespace
{
void setSortFlag (int value)
{
    if (Clocal* local = localTree())
        local->activechannelsort->setValue (value);
}
} // namespace

MousePad::MousePad (int bankIndex) : bank (bankIndex) { setName ("MousePad"); }

MousePad::~MousePad() { setSortFlag (0); }

void MousePad::mouseDown (const juce::MouseEvent& e)
{
    source = columnAt (e.x);
    repaint();
}

void MousePad::mouseDrag (const juce::MouseEvent& e)
{
    if (source < 0)
        return;
    target = columnAt (e.x);
    repaint();
}

void MousePad::mouseUp (const juce::MouseEvent&) { drop(); }

void MousePad::drop()
{
    // Raised before the layer is written, because FaderSection follows a changed count only while
    // this flag is set.
    setSortFlag (1);
    Clocalprefs* prefs = strips::guiPrefs();
    Cuserbank* layer = prefs != nullptr && bank >= 0 && bank < Clocalprefs::kUserBanks ? prefs->banks[static_cast<size_t> (bank)] : nullptr;
    // Copied and cleared at once, so that the marks vanish on the early return too.
    const int s = source, d = target;
    source = target = -1;
    repaint();
    const int count = layer != nullptr ? layer->count->getValue() : 0;
    if (s < 0 || d < 0 || s == d || d >= count || s >= count)
        return;

    auto& entries = layer->channels;
    // Saved first, as the shift overwrites place s. Moving 0 to 2 turns 5 6 7 8 into 6 7 5 8.
    const int moved = entries[static_cast<size_t> (s)]->getValue();
    if (s < d)
        for (int k = s; k < d; ++k)
            entries[static_cast<size_t> (k)]->setValue (entries[static_cast<size_t> (k + 1)]->getValue());
    else
        for (int k = s; k > d; --k)
            entries[static_cast<size_t> (k)]->setValue (entries[static_cast<size_t> (k - 1)]->getValue());
    entries[static_cast<size_t> (d)]->setValue (moved);

    // A trailing empty column is dropped.
    const int last = layer->count->getValue() - 1;
    if (last >= 0 && entries[static_cast<size_t> (last)]->getValue() == Cuserbank::kEmptyPlace)
    {
        entries[static_cast<size_t> (last)]->setValue (0);
        layer->count->stepValue (-1);
        setSize (layer->count->getValue() * strips::kColumnWidth, getHeight());
    }
    // Every view of the layer shows it again, even where the count stayed.
    layer->count->postChange();
}

void MousePad::paint (juce::Graphics& g)
{
    const int h = getHeight();
    g.fillAll (juce::Colour (kFill));
    if (source >= 0)
    {
        g.setColour (juce::Colour (0xff63a9ff).withAlpha (0.5f));
        g.fillRect (strips::kColumnWidth * source, 0, strips::kColumnWidth, h);
    }
    if (target >= 0)
    {
        g.setColour (juce::Colour (0xffff0000));
        // The line stands where the column will land: at the right side of the target when moving
        // right, at its left edge otherwise.
        g.fillRect (strips::kColumnWidth * target + (target > source ? 45 : 0), 0, 2, h);
    }
}
