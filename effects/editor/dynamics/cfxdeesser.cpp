/*
 * Runs the editor of effect types 42 and 43, two sections of knobs, lamps and switches with four
 * LED arcs. The table gives each row a default leaf, and rowLeaf() redirects the right section
 * depending on the type and, for type 42, on parameter 5. attach() records the type first, since
 * rowLeaf(), isMirrored() and the painting all depend on it. handleMessage() feeds meter words to
 * the arcs and binds the rows again when parameter 5 changes the meaning of the right section.
 */
#include "effects/editor/dynamics/cfxdeesser.h"

#include "effects/art/fxart.h"
#include "effects/art/meterpanelart.h"

namespace
{
using FxArt::Picture;
using FxArt::Shape;
using FxRow::Kind;

// Parameter 5 has two roles: the "MS" switch for type 42, and the right section's "Male" for type
// 43.
constexpr int kMale = 4, kMs = 5; // parameters, counted from 0
constexpr int kMeterSet = 10;
constexpr int kDualType = 43;

constexpr Picture kKnob { Shape::knob, 56 * 65, 56, 65, FxArt::green };
// Two-frame switch strips, the unlit frame above the lit one.
constexpr Picture kLampStrip { Shape::onSwitch, 22, 36, 1, 0 };
constexpr Picture kSwitchStrip { Shape::onSwitch, 20, 40, 1, 1 };

// Indexed by meter number, which is also the word number: meters 0 and 2 flank the left section, 1
// and 3 the right one.
constexpr juce::Point<int> kMeterPlaces[4] = { { 77, 64 }, { 417, 64 }, { 282, 64 }, { 622, 64 } };

const FxEditorTable kDeesser = []
{
    FxEditorTable t { .name = "Cfxdeesser", .types = { 42, 43 } };
    t.titled = false;
    auto& rows = t.controls;
    const int knobX[4] = { 108, 266, 448, 604 };
    const char* const knobCaptions[4] = { "Low", "High", "Low", "High" };
    for (int k = 0; k < 4; ++k)
    {
        FxControlRow knob { Kind::knob, k, knobX[k], 50, kKnob };
        knob.caption = knobCaptions[k];
        rows.push_back (knob);
    }
    // The "Lo" and "Hi" switches only show whether their band reduces at all.
    const int lampX[4] = { 167, 221, 507, 561 };
    const char* const lampCaptions[4] = { "Lo", "Hi", "Lo", "Hi" };
    // Lamp k shares leaf k with knob k. The lamps must stay rows 4 to 7, as rowLeaf() counts from
    // kFirstLamp.
    for (int k = 0; k < 4; ++k)
    {
        FxControlRow lamp { Kind::lamp, k, lampX[k], 80, kLampStrip };
        lamp.caption = lampCaptions[k];
        rows.push_back (lamp);
    }
    // Both rows name the same leaf, so type 42 shows one value twice; rowLeaf() gives the right
    // one its own leaf for type 43.
    FxControlRow leftMale { Kind::toggle, kMale, 194, 80, kSwitchStrip };
    FxControlRow rightMale { Kind::toggle, kMale, 534, 80, kSwitchStrip };
    leftMale.caption = rightMale.caption = "Male";
    rows.push_back (leftMale);
    rows.push_back (rightMale);
    FxControlRow ms { Kind::toggle, kMs, 366, 80, kSwitchStrip, {}, FxRow::noLabel };
    ms.types = FxRow::onlyFor ({ 42 });
    rows.push_back (ms);
    return t;
}();
} // namespace

Cfxdeesser::Cfxdeesser() : FxTableEditor (kDeesser)
{
    for (int k = 0; k < 4; ++k)
    {
        meters[static_cast<size_t> (k)] = std::make_unique<Cdeessermtr> (k);
        addAndMakeVisible (*meters[static_cast<size_t> (k)]);
    }
}

// A missing leaf counts as not mirrored, and type 43 is never mirrored whatever parameter 5 holds.
bool Cfxdeesser::isMirrored() const
{
    const Cparam* ms = fxParamLeaf (getSlot(), kMs);
    return ! dual && ms != nullptr && ms->getValue() == 0;
}

Cparam* Cfxdeesser::rowLeaf (const FxControlRow& r) const
{
    const auto& rows = getTable().controls;
    // The row number comes from pointer subtraction, so the argument must be an element of this
    // table and not a copy.
    const int row = static_cast<int> (&r - rows.data());
    const int leaf = r.leaf;
    // The right section's knobs and lamps show the left section's amounts while mirrored.
    const bool rightAmount = row == kRightLowKnob || row == kRightHighKnob || row == kFirstLamp + 2 || row == kFirstLamp + 3;
    // Leaves 2 and 3 become 0 and 1, so a right knob then edits the left section's amount as well
    // as showing it.
    if (rightAmount && isMirrored())
        return fxParamLeaf (getSlot(), leaf - 2);
    if (row == kRightMale && dual)
        return fxParamLeaf (getSlot(), kMs); // "MaleB"
    return FxTableEditor::rowLeaf (r);
}

void Cfxdeesser::attach (int fxSlot, int newPage, int fxType)
{
    // Both fields are set before the base class attaches, so that rowLeaf() works from the new
    // type and not the previous one.
    slot = fxSlot;
    dual = fxType == kDualType;
    FxTableEditor::attach (fxSlot, newPage, fxType);
}

bool Cfxdeesser::handleMessage (const Cmessage& record)
{
    if (record.kind == 'M')
    {
        if (const float* words = slotMeterWords (record, kMeterSet, 4, getSlot()))
            for (int k = 0; k < 4; ++k)
                meters[static_cast<size_t> (k)]->setLevel (words[k]);
        return false;
    }
    FxTableEditor::handleMessage (record);
    // "MS" of the stereo type moves the right section between the shared and the side amounts:
    // bind again, the lamps staying lamps.
    if (record.kind == 'N' && ! dual && getSlot() >= 0 && record.pointer == fxParamLeaf (getSlot(), kMs))
        attach (getSlot(), getPage(), getType());
    return false;
}

void Cfxdeesser::resized()
{
    FxTableEditor::resized();
    for (int k = 0; k < 4; ++k)
        meters[static_cast<size_t> (k)]->setBounds ({ kMeterPlaces[k].x, kMeterPlaces[k].y, 50, 50 });
}

void Cfxdeesser::paintOver (juce::Graphics& g)
{
    const juce::Image title = PanelArt::deesserTitle();
    const int half = title.getHeight() / 2;
    // Title and caption each hold two frames one above the other, in opposite order: type 43 uses
    // the lower half of the title but the upper half of the caption.
    g.drawImage (title, 339, 7, title.getWidth(), half, 0, dual ? half : 0, title.getWidth(), half);
    const juce::Image caption = PanelArt::deesserCaption();
    const int captionHalf = caption.getHeight() / 2;
    g.drawImage (caption, 327, 106, caption.getWidth(), captionHalf, 0, dual ? 0 : captionHalf, caption.getWidth(), captionHalf);

    // Section labels: side A and B, left and right, or middle and sides.
    const juce::Image labels = PanelArt::deesserSectionLabels();
    // The label picture holds three pairs of 7 pixel rows. Type 42 with "MS" on starts at row 4,
    // so its right section copies from y = 35.
    const int firstRow = dual ? 0 : isMirrored() ? 2 : 4;
    for (int section = 0; section < 2; ++section)
        g.drawImage (labels, section == 0 ? 187 : 527, 62, labels.getWidth(), 7, 0, 7 * (firstRow + section), labels.getWidth(), 7);
    if (! dual)
        g.drawImageAt (PanelArt::deesserMsLabel(), 350, 67);
}
