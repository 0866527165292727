/*
 * Gives the three pages what the shared LibraryPage leaves open: layout, the text a save stores,
 * how a read text is applied, and the controls beside the table. Saving goes through
 * buildPresetText and presetFlags, loading through readPreset and then applyPreset, which takes no
 * argument and works on whatever the read left in the page's buffer. For channels that buffer is
 * channelPresetBuffer with channelPresetLength, declared outside the class; the other two pages
 * keep a text member of their own. Building a text fills the same buffer, so it replaces one that
 * was read.
 */
#include "show/library/librarypages.h"

#include "show/library/librarytexts.h"
#include "widgets/look/effectpictures.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/channelpreset.h"
#include "model/files/filestore.h"
#include "model/files/libraryentries.h"
#include "model/seams/dialogs.h"

namespace
{
using juce::Colour;

Clibnode& libNode() { return *localTree()->lib; }

// The designs of the three pages: panels, table, columns, headings and the load question.
LibraryPage::Design channelDesign()
{
    return { 0, { 5, 5, 510, 492 }, { 534, 5, 132, 258 }, { 10, 10, 500, 482 },
             { { 1, "Pos", 40 }, { 2, "Name", 200 }, { 3, "Flags", 240 } }, { "Recall Scope" }, "Load preset: " };
}

LibraryPage::Design effectsDesign()
{
    return { 1, { 5, 5, 470, 492 }, { 534, 5, 132, 364 }, { 10, 10, 460, 482 },
             { { 1, "Pos", 40 }, { 2, "Name", 200 }, { 3, "Type", 200 } }, { "Select FX Slot" }, "Load preset: " };
}

LibraryPage::Design routingDesign()
{
    return { 2, { 5, 5, 320, 492 }, { 534, 5, 132, 296 }, { 10, 10, 310, 482 },
             { { 1, "Pos", 40 }, { 2, "Name", 250 } }, { "Recall Patching", "Scope" }, "Load Preset to current routing?" };
}

// Reads at most the head of a library file into the text (whole lines only).
bool readHead (int kind, int row, std::string& text)
{
    char buffer[kChannelPresetBufferSize];
    const int count = readPresetHead (CfileStore::libraryFileName (kind, row), buffer, false);
    // The text is replaced even when nothing was read: a count of 0 leaves it empty, so no earlier
    // preset can linger in it.
    text.assign (buffer, static_cast<size_t> (count));
    return count > 0;
}

constexpr const char* kSlotLabels[] = { "FX 1", "FX 2", "FX 3", "FX 4", "FX 5", "FX 6", "FX 7", "FX 8" };

// Text leaning like italics: the embedded typeface has no italic face of its own.
void drawItalic (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area)
{
    juce::Graphics::ScopedSaveState state (g);
    constexpr float lean = 0.2f;
    // A plain shear moves text sideways by its distance from y = 0, so the shift puts the area's
    // middle line back in place. For the area at y 304 with height 20 the middle is 314: the top
    // edge moves 2 to the right, the bottom edge 2 to the left.
    g.addTransform (juce::AffineTransform::shear (-lean, 0.0f).translated (lean * static_cast<float> (area.getCentreY()), 0.0f));
    g.drawText (text, area, juce::Justification::centred, true);
}

// The picture of an effect type scaled into the area.
void paintEffectPicture (juce::Graphics& g, int type, juce::Rectangle<int> area)
{
    const juce::Rectangle<int> source = EffectPictures::areaOf (type);
    if (source.isEmpty())
        return;
    g.drawImage (EffectPictures::getStrip(), area.getX(), area.getY(), area.getWidth(), area.getHeight(), source.getX(),
                 source.getY(), source.getWidth(), source.getHeight());
}
} // namespace

//==============================================================================
// LibraryChannel

LibraryChannel::LibraryChannel() : LibraryPage (channelDesign())
{
    Clibnode& lib = libNode();
    setTogglesFromScope (lib.bchnscope, lib.chanscope->getValue());
    addScopeBoxes (lib.bchnscope, 6, kChannelScopeLabels, 134);
}

std::string LibraryChannel::buildPresetText()
{
    // The whole strip, whatever the scope.
    buildChannelPresetText();
    // Copied by length, so zero bytes in the header room do not cut the text short.
    return std::string (channelPresetBuffer, static_cast<size_t> (channelPresetLength));
}

int LibraryChannel::presetFlags (const std::string&) { return scanChannelPresetFlags(); }

bool LibraryChannel::readPreset (int row)
{
    channelPresetLength = readPresetHead (CfileStore::libraryFileName (getKind(), row), channelPresetBuffer, false);
    return channelPresetLength > 0;
}

// The channel is looked up at this moment, so a preset goes to the channel selected when it is
// applied, not when it was read.
void LibraryChannel::applyPreset() { applyChannelPreset (consoleRoot->stat->selidx->getValue()); }

bool LibraryChannel::handlePageRecord (const Cmessage& record) { return followToggle (record, libNode().bchnscope, *libNode().chanscope); }

void LibraryChannel::paintDetailCell (juce::Graphics& g, int row, int, int, juce::Colour) { paintFlagsCell (g, row); }

void LibraryChannel::paintFlagsCell (juce::Graphics& g, int row)
{
    // Needed because flags may outlast a delete: this page does not override clearDeletedEntry.
    if (! holdsPreset (row))
        return;
    using LibraryPictures::Section;
    // Section, its x in the cell; present by bit 8 + i, on by bit i.
    static constexpr std::pair<Section, int> kPlaces[] = { { Section::headamp, 10 }, { Section::delay, 44 }, { Section::preamp, 78 },
                                                           { Section::gate, 112 },   { Section::eq, 146 },    { Section::dynamics, 210 } };
    const int flags = entry (row).flags->getValue();
    for (int i = 0; i < LibraryPictures::kSectionCount; ++i)
    {
        // With flags 0x0301, bits 8 and 9 show the headamp and delay pictures, and bit 0 lights
        // the headamp only. The order of kPlaces therefore has to follow the bits.
        if ((flags & (0x100 << i)) == 0)
            continue;
        const auto [section, x] = kPlaces[i];
        const juce::Image picture = LibraryPictures::section (section, (flags & (1 << i)) != 0);
        g.drawImage (picture, x, 1, picture.getWidth() / 2, picture.getHeight() / 2, 0, 0, picture.getWidth(), picture.getHeight());
    }
}

//==============================================================================
// LibraryEffects

LibraryEffects::LibraryEffects() : LibraryPage (effectsDesign())
{
    Clibnode& lib = libNode();
    targetSlot = lib.actfx->getValue();
    slotButtons = std::make_unique<rButton> (true, kSlotLabels, 8, 20, Colour (WidgetColours::text));
    slotButtons->setBounds (540, 134, 120, 208);
    slotButtons->setParam (lib.actfx);
    addAndMakeVisible (*slotButtons);
}

bool LibraryEffects::savePreset (int row, int slot)
{
    // Set before the base call, which reaches buildPresetText and presetFlags, both of which read
    // targetSlot. Out-of-range slots are pulled to the nearest end, -1 to 0, and the actfx leaf is
    // not written.
    targetSlot = juce::jlimit (0, kNumFxSlots - 1, slot);
    return LibraryPage::savePreset (row);
}

bool LibraryEffects::loadPreset (int row, int slot)
{
    targetSlot = juce::jlimit (0, kNumFxSlots - 1, slot);
    return LibraryPage::loadPreset (row);
}

std::string LibraryEffects::buildEffectsPresetText (int slot)
{
    // The leading :: calls the free function; without it this method would call itself.
    text = ::buildEffectsPresetText (slot);
    // The scratch entry of an export carries the type too.
    libNode().temp->flags->setValue (std::max (0, effectsSlotType (slot)));
    return text;
}

bool LibraryEffects::applyEffectsPresetText()
{
    // True means the apply was started, not that it has finished. A wrong type is reported to the
    // user, while nothing to apply ends in a silent false.
    switch (applyEffectsPreset (targetSlot, text))
    {
        case EffectsApply::started:
            return true;
        case EffectsApply::wrongType:
            dialogs().showMessage (Dialogs::Icon::Warning, "Sorry, wrong effect type!", "", "Ok");
            return false;
        case EffectsApply::nothing:
            break;
    }
    return false;
}

std::string LibraryEffects::buildPresetText() { return buildEffectsPresetText (targetSlot); }

// A slot type below 0 is raised to 0 because -1 tells the save to leave the entry's flags alone,
// and an overwritten position would then keep its former type.
int LibraryEffects::presetFlags (const std::string&) { return std::max (0, effectsSlotType (targetSlot)); }

bool LibraryEffects::readPreset (int row) { return readHead (getKind(), row, text); }

void LibraryEffects::applyPreset() { applyEffectsPresetText(); }

bool LibraryEffects::handlePageRecord (const Cmessage& record)
{
    Clibnode& lib = libNode();
    if (record.pointer == lib.actfx)
    {
        // The stored target must follow the leaf before the repaint, since grey rows, type name
        // and picture are all worked out from targetSlot.
        targetSlot = lib.actfx->getValue();
        slotButtons->refresh();
        repaint();
    }
    else if (record.type == NodeType::FxUnit && record.pointer == consoleRoot->fxUnits[static_cast<size_t> (targetSlot)]->getTypeParam())
    {
        // Grey rows, picture and name follow the slot's type.
        repaint();
    }
    return false;
}

void LibraryEffects::paintDetailCell (juce::Graphics& g, int row, int width, int height, juce::Colour colour)
{
    g.setColour (colour);
    g.drawText (fxTypeLongName (entry (row).flags->getValue()), 2, 0, width - 4, height, juce::Justification::centred, true);
}

bool LibraryEffects::rowGreyed (int row) const
{
    // Rows a slot cannot take, empty rows included (by their flags value).
    return ! effectsSlotOffers (targetSlot, entry (row).flags->getValue());
}

void LibraryEffects::paintSidePanel (juce::Graphics& g)
{
    // Read from the live slot and not from the selected row, so the panel shows what the target
    // holds now.
    const int type = effectsSlotType (targetSlot);
    // The type's long name in italics.
    g.setColour (Colour (WidgetColours::text));
    g.setFont (arialFont (15.0f, false));
    drawItalic (g, fxTypeLongName (type), { 540, 304, 120, 20 });
    paintEffectPicture (g, type, { 540, 326, 120, 34 });
}

// rowGreyed looks at flags even for empty rows, so a deleted position would otherwise stay grey or
// clear by its old type.
void LibraryEffects::clearDeletedEntry (Clibpreset& e) { e.flags->setValue (0); }

//==============================================================================
// LibraryRouting

LibraryRouting::LibraryRouting() : LibraryPage (routingDesign())
{
    Clibnode& lib = libNode();
    setTogglesFromScope (lib.broutscope, lib.routscope->getValue());
    addScopeBoxes (lib.broutscope, 7, kRoutingScopeLabels, 154);
}

std::string LibraryRouting::buildRoutingPresetText()
{
    text = ::buildRoutingPresetText();
    return text;
}

// The scope is read on applying, so a toggle changed after the file was read still counts.
bool LibraryRouting::applyRoutingPresetText() { return applyRoutingPreset (text, routingRecallScope()); }

// Uses the same scope call as applyRoutingPresetText, and again needs :: to avoid calling itself.
bool LibraryRouting::routingScopeKeepsLine (std::string_view line) const { return ::routingScopeKeepsLine (line, routingRecallScope()); }

std::string LibraryRouting::buildPresetText() { return buildRoutingPresetText(); }

int LibraryRouting::presetFlags (const std::string&) { return -1; }

bool LibraryRouting::readPreset (int row)
{
    // The whole preset: a routing text runs past the 2048 bytes of the other libraries.
    return readLibraryPresetFile (getKind(), row, text);
}

void LibraryRouting::applyPreset() { applyRoutingPresetText(); }

bool LibraryRouting::handlePageRecord (const Cmessage& record) { return followToggle (record, libNode().broutscope, *libNode().routscope); }
