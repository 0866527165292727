/*
 * Runs the editor of effect type 56: a table of three switches and five knobs, plus an indicator
 * painted directly instead of by a meter component. handleMessage() turns the first meter word of
 * the slot into a level of 0 to 10, and paintOver() draws the segment at the place and in the
 * colour of that level.
 */
#include "effects/editor/dynamics/cfxhalden.h"

#include "effects/art/fxart.h"
#include "effects/art/meterpanelart.h"
#include "effects/editor/dynamics/ledmeters.h"

#include <cmath>

namespace
{
using FxArt::Picture;
using FxArt::Shape;
using FxRow::Kind;

constexpr int kMeterSet = 14;
constexpr Picture kKnob { Shape::knob, 56 * 65, 56, 65, FxArt::blue };
constexpr Picture kSwitchStrip { Shape::onSwitch, 40, 44, 1, 0 };

// Switches take leaves 0 to 2 and knobs 3 to 7, the knobs 87 pixels apart from x = 186 to 534.
const FxEditorTable kHalden = []
{
    FxEditorTable t { .name = "Cfxhalden", .types = { 56 } };
    const juce::Point<int> switches[3] = { { 106, 23 }, { 106, 74 }, { 633, 74 } };
    for (int j = 0; j < 3; ++j)
        t.controls.push_back ({ Kind::toggle, j, switches[j].x, switches[j].y, kSwitchStrip, {}, FxRow::needsRange });
    for (int k = 0; k < 5; ++k)
        t.controls.push_back ({ Kind::knob, 3 + k, 186 + 87 * k, 57, kKnob });
    return t;
}();
} // namespace

Cfxhalden::Cfxhalden() : FxTableEditor (kHalden) {}

bool Cfxhalden::handleMessage (const Cmessage& record)
{
    if (record.kind == 'M')
    {
        if (const float* words = slotMeterWords (record, kMeterSet, 10, getSlot()))
        {
            const double w = words[0];
            // A word of 1 gives level 0, 0.5 gives 5, and 0 or less gives 10. The inner clamp
            // comes before the cast because converting a double too large for an int is undefined.
            const int now = juce::jlimit (0, 10, static_cast<int> (juce::jlimit (-1.0e6, 1.0e6, std::trunc ((1.0 - w) * 11.0))));
            // Meter data that leaves the level unchanged causes no repaint.
            if (now != level)
            {
                level = now;
                repaint();
            }
        }
        return false;
    }
    return FxTableEditor::handleMessage (record);
}

void Cfxhalden::paintOver (juce::Graphics& g)
{
    // The indicator's track, its scale and the segment of the level: green for levels 0-3,
    // yellow for 4-6, red for 7-10.
    g.setColour (juce::Colour (0xff0a0a0a));
    g.fillRoundedRectangle (static_cast<float> (kIndicatorX - 3), static_cast<float> (kIndicatorY - 2), 14.0f * 10.0f + 18.0f, 14.0f, 3.0f);
    g.drawImageAt (PanelArt::haldenScale(), kIndicatorX - 6, kIndicatorY + 13);
    const int look = level <= 3 ? 0 : level <= 6 ? 1 : 2;
    g.drawImageAt (PanelArt::haldenSegment (look), getIndicatorX(), kIndicatorY);
}
