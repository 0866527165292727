/*
 * Runs one rack page of effect slots: half 0 starts at slot 0, the other half at slot 4. The
 * constructor builds a column of controls per slot and sets up the slot's shared objects, and the
 * destructor releases them. User actions write console leaves or call slot functions, while the
 * view follows the node, meter and tick records that reach handleMessage. The source boxes differ
 * by half: on the first they choose a source whose entry 0 is the insert, on the second they
 * choose the insert point itself. The first half also passes parameter, local and meter records to
 * the open editors of every slot.
 */
#include "effects/rack/chanfx.h"

#include "effects/art/fxart.h"
#include "effects/editor/effectcontent.h"
#include "effects/editor/factory.h"
#include "effects/editor/geq/cfxgeq.h"
#include "effects/rack/fxinfobox.h"
#include "effects/rack/fxlink.h"
#include "effects/rack/rackselect.h"
#include "effects/rack/taptempo.h"
#include "effects/window/effectwindow.h"
#include "effects/window/fxslots.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/console/fxtable.h"
#include "model/queue/receivers.h"
#include "widgets/look/effectpictures.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

// The index is the insert point's value: 0 is "Off", 1-32 the channels, 33-48 the buses, 49-54 the
// matrices, 55 and 56 the mains. Value 33 therefore reads "Bus 01". The order must not change,
// because the selectors write their item index straight to the leaf.
const char* const kInsertSourceNames[57] = {
    "Off",    "Ch 01",  "Ch 02",  "Ch 03",  "Ch 04",  "Ch 05",  "Ch 06",  "Ch 07",  "Ch 08",  "Ch 09",  "Ch 10",  "Ch 11",
    "Ch 12",  "Ch 13",  "Ch 14",  "Ch 15",  "Ch 16",  "Ch 17",  "Ch 18",  "Ch 19",  "Ch 20",  "Ch 21",  "Ch 22",  "Ch 23",
    "Ch 24",  "Ch 25",  "Ch 26",  "Ch 27",  "Ch 28",  "Ch 29",  "Ch 30",  "Ch 31",  "Ch 32",  "Bus 01", "Bus 02", "Bus 03",
    "Bus 04", "Bus 05", "Bus 06", "Bus 07", "Bus 08", "Bus 09", "Bus 10", "Bus 11", "Bus 12", "Bus 13", "Bus 14", "Bus 15",
    "Bus 16", "Mtx 1",  "Mtx 2",  "Mtx 3",  "Mtx 4",  "Mtx 5",  "Mtx 6",  "Main LR", "Main MC",
};

namespace
{
// The sources of slots 1-4, as the console names them on its rack.
const char* const kFxSourceNames[18] = { "Insert", "Bus 01", "Bus 02", "Bus 03", "Bus 04", "Bus 05", "Bus 06", "Bus 07", "Bus 08",
                                         "Bus 9",  "Bus 10", "Bus 11", "Bus 12", "Bus 13", "Bus 14", "Bus 15", "Bus 16", "Main M/C" };
// The meter set with the slots' levels; handleMeters reads four floats per slot from it.
constexpr int kLevelMeterSet = 9;
const juce::Colour kTransparent (0x00000000);

Cfxunit* unitOf (int slot) { return fxUnitOf (slot); }

// Side j of the slot's source: 0 is left, any other value right. Null when the slot has no unit or
// its unit has no source, so callers test the result.
Cparam* sourceLeafOf (int slot, int j)
{
    Cfxunit* unit = unitOf (slot);
    if (unit == nullptr || unit->getSource() == nullptr)
        return nullptr;
    return j == 0 ? unit->getSource()->getLeft() : unit->getSource()->getRight();
}

// Insert point j of a slot: entry 2 × slot + j of "-insert".
Cparam* insertPointOf (int slot, int j)
{
    // The slot is checked here because it becomes an array index below; j is not checked and must
    // be 0 or 1.
    if (consoleRoot == nullptr || consoleRoot->insertHelper == nullptr || slot < 0 || slot >= kEffectSlots)
        return nullptr;
    return consoleRoot->insertHelper->slots[static_cast<size_t> (2 * slot + j)];
}

// The "on" leaf of the mix block of return channel j of the slot's stereo effects return: FX 1
// returns on /fxrtn/01 and /fxrtn/02, FX 2 on /fxrtn/03 and /fxrtn/04, and so on.
Cparam* returnOnLeafOf (int slot, int j)
{
    if (consoleRoot == nullptr)
        return nullptr;
    // Two strips per slot: slot 2 with j = 1 gives the first effects return + 5, the sixth return
    // strip.
    const int strip = Croot::kFirstFxReturn + 2 * slot + j;
    const Cchannel* channel = consoleRoot->strips[static_cast<size_t> (strip)];
    return channel != nullptr && channel->mix != nullptr ? channel->mix->on : nullptr;
}

// The leaf with the page of the console's FX screen, null before there is a console tree.
// handleNodeRecord compares incoming nodes with it.
Cparam* fxPageLeaf()
{
    constexpr int kFxScreen = 5;
    return consoleRoot != nullptr ? consoleRoot->stat->pages[kFxScreen] : nullptr;
}

// The background is transparent so that the dark column drawn by paint shows through the box.
void styleCombo (juce::ComboBox& box)
{
    box.setColour (juce::ComboBox::backgroundColourId, kTransparent);
    box.setColour (juce::ComboBox::outlineColourId, juce::Colour (WidgetColours::outline));
    box.setColour (juce::ComboBox::textColourId, juce::Colour (WidgetColours::text));
    box.setColour (juce::ComboBox::arrowColourId, juce::Colour (WidgetColours::text));
}

std::unique_ptr<xButton> rackButton (const juce::String& text, juce::Colour onColour, juce::Colour buttonColour)
{
    auto button = std::make_unique<xButton> (text, onColour);
    button->setButtonText (text);
    button->setColour (juce::TextButton::buttonColourId, buttonColour);
    button->setColour (juce::TextButton::textColourOffId, juce::Colour (WidgetColours::text));
    button->setColour (juce::TextButton::textColourOnId, juce::Colour (WidgetColours::text));
    return button;
}

// The button starts hidden because it has no leaf yet; showSource or bindInsertOn shows it once it
// is bound.
std::unique_ptr<iButton> onButton (int size)
{
    auto button = std::make_unique<iButton>();
    button->setImages (FxArt::get ({ FxArt::Shape::power, size, size, 1, 0 }), FxArt::get ({ FxArt::Shape::power, size, size, 1, 1 }));
    button->setVisible (false);
    return button;
}
} // namespace

// Turns an insert point's value into the "on" leaf of the insert it names. The value is first
// translated to a strip number; a value without a strip in range gives null, which bindInsertOn
// answers by hiding the button.
Cparam* insertOnLeafOf (int insertValue)
{
    const int strip = Cinshelper::stripOfCode (insertValue);
    if (consoleRoot == nullptr || strip < 0 || strip >= Croot::kStripCount)
        return nullptr;
    const Cchannel* channel = consoleRoot->strips[static_cast<size_t> (strip)];
    return channel != nullptr && channel->insert != nullptr ? channel->insert->on : nullptr;
}

// Calls notify on the source leaves of the first four slots and on the insert points of all slots,
// without changing a value. The rack shows sources and insert points only in answer to records of
// these leaves.
void notifyFxSourceNodes()
{
    for (int slot = 0; slot < 4; ++slot)
        for (int j = 0; j < 2; ++j)
            if (Cparam* leaf = sourceLeafOf (slot, j))
                leaf->notify();
    if (consoleRoot != nullptr && consoleRoot->insertHelper != nullptr)
        for (Cparam* leaf : consoleRoot->insertHelper->slots)
            leaf->notify();
}

//==============================================================================
Cchanfx::Cchanfx (int pageHalf) : half (pageHalf), firstSlot (pageHalf == 0 ? 0 : 4)
{
    setName (half == 0 ? "FX1 - 4" : "FX5 - 8");
    for (int k = 0; k < kColumns; ++k)
    {
        Column& c = columns[at (k)];
        const int slot = firstSlot + k;

        // The type, edit and tap buttons differ only in text and colours. The edit button has no
        // text and is transparent: it lies exactly over the effect picture that paint draws and
        // makes the picture clickable.
        c.typeButton = rackButton ("Type", juce::Colour (WidgetColours::accent), juce::Colour (WidgetColours::darkField));
        c.editButton = rackButton ({}, kTransparent, kTransparent);
        c.typeSelector = std::make_unique<xCombobox>();
        styleCombo (*c.typeSelector);
        c.typeSelector->setWantsKeyboardFocus (false);
        // Item ids start at 1 because a juce::ComboBox keeps id 0 for "nothing selected". The item
        // index i is thus the slot's type number i, with id i + 1.
        for (int i = 0; i < fxSlotTypeCount (slot); ++i)
            c.typeSelector->addItem (fxLongName (fxSlotType (slot, i)), i + 1);
        if (Cfxunit* unit = unitOf (slot))
            c.typeSelector->setParam (unit->getTypeParam());

        for (auto& source : c.sources)
        {
            source = std::make_unique<juce::ComboBox>();
            styleCombo (*source);
            if (half == 0)
                for (int i = 0; i < 18; ++i)
                    source->addItem (kFxSourceNames[i], i + 1);
            else
                for (int i = 0; i < 57; ++i)
                    source->addItem (kInsertSourceNames[i], i + 1);
            // "Insert" or "Off" stands in until the first record of the leaf arrives; no
            // notification is sent, so filling the box writes nothing to the console.
            source->setSelectedItemIndex (0, juce::dontSendNotification);
        }

        c.tapButton = rackButton ("Tap", juce::Colour (WidgetColours::accent).withAlpha (0.4f), kTransparent);
        // The tap state is global and outlives the page, so the flash fields left by an earlier
        // page are cleared.
        TapTempoRecord& tap = gTapTempoState[at (slot)];
        tap.flashPeriod = 0;
        tap.lastFlash = 0;
        tap.litTicks = 0;

        for (auto& b : c.insertOn)
            b = onButton (28);
        for (auto& b : c.returnOn)
            b = onButton (36);
        for (auto& m : c.meters)
        {
            m = std::make_unique<gMeter> (0);
            // Each meter shows two channels, which handleMeters feeds as channel 0 and channel 1.
            m->setStereo();
            m->setLight();
        }

        for (juce::Component* child : { static_cast<juce::Component*> (c.typeButton.get()), static_cast<juce::Component*> (c.editButton.get()),
                                        static_cast<juce::Component*> (c.typeSelector.get()), static_cast<juce::Component*> (c.sources[0].get()),
                                        static_cast<juce::Component*> (c.sources[1].get()), static_cast<juce::Component*> (c.tapButton.get()),
                                        static_cast<juce::Component*> (c.meters[0].get()), static_cast<juce::Component*> (c.meters[1].get()) })
            addAndMakeVisible (child);
        // Added without being made visible: addAndMakeVisible would show "on" buttons that have no
        // leaf yet.
        for (auto& b : c.insertOn)
            addChildComponent (*b);
        for (auto& b : c.returnOn)
            addChildComponent (*b);

        // A slot's objects start afresh with its page.
        releaseEffectSlot (slot);
        // The new boxes must come after releaseEffectSlot, which clears the slot for a fresh
        // start; made earlier, they would belong to the state being released.
        gFxInfoBoxesLeft[at (slot)] = std::make_unique<Cfxinfobox> (slot, 0);
        gFxInfoBoxesRight[at (slot)] = std::make_unique<Cfxinfobox> (slot, 1);
        // Hands out a plain pointer to a button this page owns; the destructor takes it back.
        setPageTapButton (slot, c.tapButton.get());
        updateTapParamVisibility (slot);
        attachEffectEditor (slot);

        for (juce::Button* b : { static_cast<juce::Button*> (c.typeButton.get()), static_cast<juce::Button*> (c.editButton.get()),
                                 static_cast<juce::Button*> (c.tapButton.get()) })
            b->addListener (this);
        // The type selector gets no listener here: setParam bound it to the type leaf, and a
        // record of that leaf refreshes it.
        for (auto& source : c.sources)
            source->addListener (this);
    }
}

Cchanfx::~Cchanfx()
{
    for (int k = 0; k < kColumns; ++k)
    {
        // The destructor body runs before the columns are destroyed, so the shared tap pointer is
        // cleared while the button still exists.
        setPageTapButton (firstSlot + k, nullptr);
        releaseEffectSlot (firstSlot + k);
    }
}

//==============================================================================
void Cchanfx::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff3e3e3e));
    g.setFont (arialFont (14.0f, true));
    for (int k = 0; k < kColumns; ++k)
    {
        const int x = kColumnWidth * k;
        g.setColour (juce::Colour (WidgetColours::darkField));
        g.fillRect (x + 3, 3, 243, getHeight() - 6);
        // Drawn from the unit's current type on each paint, which is why a type change has to call
        // repaint. The place matches the edit button's bounds in resized.
        if (Cfxunit* unit = unitOf (firstSlot + k))
            EffectPictures::drawPicture (g, unit->getEffectType(), x + 4, 60);
        g.setColour (juce::Colour (WidgetColours::text));
        g.drawText ("FX " + juce::String (firstSlot + k + 1), x + 108, 10, 100, 18, juce::Justification::centredLeft, false);
    }
}

void Cchanfx::resized()
{
    for (int k = 0; k < kColumns; ++k)
    {
        Column& c = columns[at (k)];
        const int x = kColumnWidth * k;
        c.typeButton->setBounds (x + 206, 32, 39, 24);
        c.editButton->setBounds (x + 4, 60, 240, 67);
        c.tapButton->setBounds (x + 90, 270, 68, 24);
        c.typeSelector->setBounds (x + 4, 32, 202, 24);
        c.sources[0]->setBounds (x + 60, 170, 100, 24);
        c.sources[1]->setBounds (x + 60, 200, 100, 24);
        c.insertOn[0]->setBounds (x + 162, 170, 24, 24);
        c.insertOn[1]->setBounds (x + 162, 200, 24, 24);
        // On the first half the return buttons take the same places as the insert buttons, since
        // showSource shows at most one of each pair. The second half never shows return buttons,
        // so they get no bounds.
        if (half == 0)
        {
            c.returnOn[0]->setBounds (x + 162, 170, 24, 24);
            c.returnOn[1]->setBounds (x + 162, 200, 24, 24);
        }
        c.meters[0]->setBounds (x + 10, 128, 41, 170);
        c.meters[1]->setBounds (x + 194, 128, 41, 170);
    }
}

//==============================================================================
void Cchanfx::buttonClicked (juce::Button* button)
{
    for (int k = 0; k < kColumns; ++k)
    {
        Column& c = columns[at (k)];
        const int slot = firstSlot + k;
        if (button == c.typeButton.get())
            Cfxrackselect::launch (slot, c.typeButton->getScreenBounds());
        else if (button == c.editButton.get())
            toggleEffectWindow (slot, true);
        else if (button == c.tapButton.get())
            tapTempo (slot);
    }
}

// Finds the column and side of the changed box, then writes its index to the source leaf (first
// half) or to the insert point (second half).
void Cchanfx::comboBoxChanged (juce::ComboBox* box)
{
    for (int k = 0; k < kColumns; ++k)
        for (int j = 0; j < 2; ++j)
        {
            Column& c = columns[at (k)];
            if (box != c.sources[at (j)].get())
                continue;
            const int i = box->getSelectedItemIndex();
            // An index of -1 means no item is selected, and must not reach a leaf.
            if (i < 0)
                return;
            const int slot = firstSlot + k;
            if (half == 0)
            {
                if (Cparam* leaf = sourceLeafOf (slot, j))
                    leaf->setValue (i);
                return;
            }
            // Choosing the insert point already shown writes nothing and leaves the other
            // selectors alone. shownInsert holds the last value taken from the leaf or chosen
            // here.
            if (i == c.shownInsert[at (j)])
                return;
            // An insert point belongs to one slot: the selectors that showed it go back to "Off"
            // (their leaves follow through the insert map).
            for (auto& other : columns)
                for (auto& source : other.sources)
                    if (source->getSelectedItemIndex() == i)
                        source->setSelectedItemIndex (0, juce::dontSendNotification);
            // The loop above also set this box to "Off", as it held index i itself.
            // showInsertPoint selects the value again when the leaf's record comes in.
            if (Cparam* leaf = insertPointOf (slot, j))
                leaf->setValue (i);
            c.shownInsert[at (j)] = i;
            return;
        }
}

//==============================================================================
void Cchanfx::bindInsertOn (iButton& button, int insertValue)
{
    Cparam* on = insertOnLeafOf (insertValue);
    if (on == nullptr)
    {
        button.setVisible (false);
        return;
    }
    button.setParam (on);
    button.setVisible (true);
}

// Used on the first half only: brings one source box and its "on" button in line with the source
// leaf and the insert point. It does nothing unless both leaves exist.
void Cchanfx::showSource (int k, int j)
{
    Column& c = columns[at (k)];
    const int slot = firstSlot + k;
    const Cparam* source = sourceLeafOf (slot, j);
    const Cparam* insert = insertPointOf (slot, j);
    if (source == nullptr || insert == nullptr)
        return;
    const int s = source->getValue();
    // Clamped because it indexes the 57 names: a value of 60 would be shown as 56, "Main MC".
    const int v = juce::jlimit (0, 56, insert->getValue());
    iButton& insertOn = *c.insertOn[at (j)];
    iButton& returnOn = *c.returnOn[at (j)];
    // Source 0 is the insert, so the button switches the insert of the strip it sits on; with any
    // other source it switches the slot's effects return.
    if (s == 0)
    {
        returnOn.setVisible (false);
        bindInsertOn (insertOn, v);
    }
    else
    {
        insertOn.setVisible (false);
        if (Cparam* on = returnOnLeafOf (slot, j))
        {
            returnOn.setParam (on);
            returnOn.setVisible (true);
        }
    }
    juce::ComboBox& selector = *c.sources[at (j)];
    // Id 1 is the item at index 0. With v = 33 it reads "Insert-Bus 01". The text is changed
    // first, since selecting the item afterwards is what puts it into the box.
    selector.changeItemText (1, v == 0 ? juce::String ("Insert") : juce::String ("Insert-") + kInsertSourceNames[v]);
    selector.setSelectedItemIndex (s, juce::dontSendNotification);
}

// The second half's counterpart of showSource: the box shows the insert point itself. Storing the
// value in shownInsert lets comboBoxChanged tell a new choice from the one already shown.
void Cchanfx::showInsertPoint (int k, int j)
{
    Column& c = columns[at (k)];
    const Cparam* insert = insertPointOf (firstSlot + k, j);
    if (insert == nullptr)
        return;
    const int v = juce::jlimit (0, 56, insert->getValue());
    c.shownInsert[at (j)] = v;
    c.sources[at (j)]->setSelectedItemIndex (v, juce::dontSendNotification);
    bindInsertOn (*c.insertOn[at (j)], v);
}

// Compares the record's node with the leaves the page shows and refreshes what depends on them. It
// returns true only for a source or insert point on the first half; everything else returns false,
// even when it was handled.
bool Cchanfx::handleNodeRecord (const Cmessage& record)
{
    auto* node = static_cast<Cnode*> (record.pointer);
    // With null ruled out here, the comparisons below cannot match a leaf that a lookup returned
    // as null.
    if (node == nullptr)
        return false;

    // 1. The console's FX screen page.
    if (Cparam* page = fxPageLeaf(); node == page)
    {
        if (half == 0)
            followFxScreenPage (page->getValue());
        return false;
    }

    // 2. and 3. Sources, insert points and the insert "on" buttons.
    for (int k = 0; k < kColumns; ++k)
        for (int j = 0; j < 2; ++j)
        {
            const int slot = firstSlot + k;
            Column& c = columns[at (k)];
            Cparam* insert = insertPointOf (slot, j);
            iButton& insertOn = *c.insertOn[at (j)];
            if (half == 0)
            {
                Cparam* source = sourceLeafOf (slot, j);
                if (node == source || node == insert)
                {
                    showSource (k, j);
                    return true;
                }
                // The source must still be 0: after a switch to a bus the hidden insert button
                // keeps its old leaf, and its records no longer matter.
                if (source != nullptr && source->getValue() == 0 && insertOn.leaf != nullptr && node == insertOn.leaf)
                    insertOn.refresh();
            }
            else if (insert != nullptr)
            {
                // The "on" leaf is looked up from the insert point's present value, not from the
                // button. There is no return after a match, so the remaining columns and the
                // switch below still see the record.
                Cparam* on = insertOnLeafOf (insert->getValue());
                if (on != nullptr && node == on)
                    insertOn.refresh();
                else if (node == insert)
                    showInsertPoint (k, j);
            }
        }

    // 4. By the record's container type.
    switch (record.type)
    {
        case NodeType::Mix:
            if (half == 0)
                for (auto& c : columns)
                    for (auto& b : c.returnOn)
                        if (b->leaf != nullptr && node == b->leaf)
                            b->refresh();
            break;
        case NodeType::FxUnit:
            for (int k = 0; k < kColumns; ++k)
            {
                const int slot = firstSlot + k;
                Cfxunit* unit = unitOf (slot);
                // Other leaves of the unit are passed over; only a change of type concerns the
                // column.
                if (unit == nullptr || node != unit->getTypeParam())
                    continue;
                columns[at (k)].typeSelector->refresh();
                repaint();
                // What the link remembered about the old type's parameters is dropped before edits
                // of the new type arrive.
                forgetLinkEchoes (slot);
                if (isEffectWindowOpen (slot))
                    toggleEffectWindow (slot, true);
                updateTapParamVisibility (slot);
            }
            break;
        case NodeType::FxParams:
        {
            // Each page looks after the tap flash of its own slots, while the editor and link work
            // below is done by the first half for all slots.
            for (int k = 0; k < kColumns; ++k)
                if (gTapTempoState[at (firstSlot + k)].tapParam == node)
                    updateTapFlash (firstSlot + k);
            const int slot = record.index;
            if (half == 0 && slot < kEffectSlots)
            {
                // An editor whose window is closed gets no parameter records.
                if (CEffectContent* editor = gEffectEditors[at (slot)].get(); editor != nullptr && isEffectWindowOpen (slot))
                    editor->handleMessage (record);
                // Linked halves follow each other's edits; a load sets both as it holds them.
                Cfxunit* unit = unitOf (slot);
                // Linking does not depend on an open window. isLeaf must be tested before the cast
                // to Cparam, and a value that comes from a load is left out, because a load brings
                // both halves' values itself.
                if (unit != nullptr && unit->halvesLinked.load() != 0 && node->isLeaf() && ! recordReceivers().isLoadedValue())
                    linkDualFxParam (slot, static_cast<Cparam*> (node));
            }
            break;
        }
        case NodeType::EditorLocal:
            if (half == 0)
            {
                // "fxlayer" holds the editor's page, so a change attaches the slot's editor again.
                if (Clocal* local = localTree())
                    for (int slot = 0; slot < kEffectSlots; ++slot)
                        if (node == local->effects[at (slot)]->fxlayer)
                            attachEffectEditor (slot);
                if (record.index < kEffectSlots)
                    if (CEffectContent* editor = gEffectEditors[at (record.index)].get(); editor != nullptr && isEffectWindowOpen (record.index))
                        editor->handleMessage (record);
            }
            break;
        case NodeType::EditorPrefs:
            if (half == 0 && consoleRoot != nullptr && consoleRoot->guiPrefs != nullptr && node == consoleRoot->guiPrefs->tapflash)
                applyTapFlashPreference();
            break;
        case NodeType::Group:
            if (half == 0)
                geqOverlayPreferenceChanged (node);
            // Unlike parameter and local records, these go to the editors whether or not their
            // window is open, and each half serves its own slots.
            for (int k = 0; k < kColumns; ++k)
                if (CEffectContent* editor = gEffectEditors[at (firstSlot + k)].get())
                    editor->handleMessage (record);
            break;
        default: break;
    }
    return false;
}

// Meter data takes two ways: the first half passes four sets to the open editors of every slot,
// and each half draws its own columns from the level set. Set 9 goes both ways.
void Cchanfx::handleMeters (const Cmessage& record)
{
    const int set = record.index;
    if (half == 0 && (set == 9 || set == 10 || set == 14 || set == 15))
        for (int slot = 0; slot < kEffectSlots; ++slot)
            if (CEffectContent* editor = gEffectEditors[at (slot)].get(); editor != nullptr && isEffectWindowOpen (slot))
                editor->handleMessage (record);
    if (set != kLevelMeterSet || record.pointer == nullptr)
        return;
    const float* words = static_cast<const float*> (record.pointer);
    for (int k = 0; k < kColumns; ++k)
    {
        const int slot = firstSlot + k;
        if (isEffectWindowOpen (slot) && gEffectEditors[at (slot)] != nullptr)
            if (Cfxinfobox* box = gFxInfoBoxesLeft[at (slot)].get())
                box->handleMessage (record);
        // Four floats per slot, two for each meter: slot 5 starts at word 20, with 20 and 21 for
        // the left meter and 22 and 23 for the right.
        const float* w = words + 4 * slot;
        Column& c = columns[at (k)];
        c.meters[0]->setLevel (w[0], 0);
        c.meters[0]->setLevel (w[1], 1);
        c.meters[1]->setLevel (w[2], 0);
        c.meters[1]->setLevel (w[3], 1);
    }
}

// Sorts records by kind: 'N' for nodes, 'M' for meters, 'T' for ticks. Only node records can
// return true; meter and tick records return false even after use.
bool Cchanfx::handleMessage (const Cmessage& record)
{
    switch (record.kind)
    {
        case 'N': return handleNodeRecord (record);
        case 'M':
            if (record.type == 1)
                handleMeters (record);
            return false;
        case 'T':
            if (record.type == kTickType)
                flashTapLeds (firstSlot);
            return false;
        default: return false;
    }
}
