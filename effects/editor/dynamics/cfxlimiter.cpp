/*
 * Runs the editor of effect type 30, with six faders, two switches and a pair of LED columns. The
 * table binds each control to the leaf of the same number, so no redirection is needed.
 * handleMessage() hands meter records to the two columns and everything else to the base class.
 */
#include "effects/editor/dynamics/cfxlimiter.h"

#include "effects/art/fxart.h"
#include "effects/art/meterpanelart.h"
#include "model/console/fxtable.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

namespace
{
using FxArt::Picture;
using FxArt::Shape;
using FxRow::Kind;

constexpr int kMeterSet = 14;
// Used by both the table and the captions in paintOver(), so a moved fader takes its caption
// along.
constexpr int kFaderX[Cfxlimiter::kFaders] = { 181, 262, 353, 493, 569, 645 };
constexpr int kFaderY = 27;
constexpr Picture kSwitchStrip { Shape::onSwitch, 40, 44, 1, 0 };

const FxEditorTable kLimiter = []
{
    FxEditorTable t { .name = "Cfxlimiter", .types = { 30 } };
    for (int i = 0; i < Cfxlimiter::kFaders; ++i)
    {
        FxControlRow fader { Kind::fader, i, kFaderX[i], kFaderY };
        fader.faderType = 11;
        fader.flags = FxRow::anyRange;
        t.controls.push_back (fader);
    }
    // The switches follow the six faders, which makes their row numbers equal to their leaves, 6
    // and 7.
    t.controls.push_back ({ Kind::toggle, 6, 97, 58, kSwitchStrip });
    t.controls.push_back ({ Kind::toggle, 7, 97, 136, kSwitchStrip });
    return t;
}();
} // namespace

Cfxlimiter::Cfxlimiter() : FxTableEditor (kLimiter)
{
    for (int k = 0; k < 2; ++k)
    {
        meters[static_cast<size_t> (k)] = std::make_unique<Climitmtr> (k);
        addAndMakeVisible (*meters[static_cast<size_t> (k)]);
    }
}

bool Cfxlimiter::handleMessage (const Cmessage& record)
{
    if (record.kind == 'M')
    {
        // Each slot has ten words in this set, of which the first two are used, one per column.
        if (const float* words = slotMeterWords (record, kMeterSet, 10, getSlot()))
            for (int k = 0; k < 2; ++k)
                meters[static_cast<size_t> (k)]->setLevel (words[k]);
        return false;
    }
    return FxTableEditor::handleMessage (record);
}

void Cfxlimiter::resized()
{
    FxTableEditor::resized();
    // 101 pixels high: LEDs 0-16 of the 20 show.
    meters[0]->setBounds (336, 34, 11, 101);
    meters[1]->setBounds (363, 34, 11, 101);
}

void Cfxlimiter::paintOver (juce::Graphics& g)
{
    g.setFont (arialFont (11.0f, false));
    g.setColour (juce::Colour (0xffd8d8d8));
    // The 70 pixel box starts 35 left of the fader's x + 10, so the text is centred there: for x =
    // 181 it spans 156 to 226 around 191.
    for (int i = 0; i < kFaders; ++i)
        g.drawText (fxParamName (getType(), i), kFaderX[i] + 10 - 35, 184, 70, 13, juce::Justification::centred, false);
    g.setFont (arialFont (10.0f, true));
    g.drawText ("GR dB", 331, 137, 48, 12, juce::Justification::centred, false);
    // The scale starts at the right edge of the first column, 336 + 11 = 347, and the second
    // column begins at 363.
    g.drawImageAt (PanelArt::limiterScale(), 347, 34);
}
