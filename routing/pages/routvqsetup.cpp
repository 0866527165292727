/*
 * Puts the loudspeaker leaves of 16 consecutive console outputs behind one table and one set of
 * controls. speakerOf() turns a table row into its tree node, from which cells, combos and
 * pictures are read. A click on a cell stores selectedRow, rebinds the combos through
 * bindControls() and repaints; paint() then rebinds the group selector. Change records enter
 * through handleMessage(), which redraws the table and refreshes a combo whose leaf changed. The
 * type decides which models exist, so the model list is rebuilt when the selection or the chosen
 * output's type changes.
 */
#include "routing/pages/routvqsetup.h"

#include "model/console/croot.h"
#include "routing/common/loudspeakers.h"
#include "routing/common/routingpictures.h"
#include "routing/common/sources.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

using juce::Colour;
using juce::Justification;

namespace
{
// Row 0 of the table is outputs[22] and row 15 is outputs[37], so the tree must hold at least 38
// outputs.
constexpr int kFirstSpeakerOutput = 22;
const char* const kGroups[] = { "Off", "A", "B" };
const char* const kGroupCells[] = { " ", "A", "B" };
const char* const kEqPresets[] = { "None", "Live", "Speech", "Playback", "User" };

// One width serves as start, minimum and maximum, so a user cannot resize a column. The five
// widths add up to 378, which with an outline of 1 on both sides fills the table's 380 pixels.
struct Column
{
    const char* name;
    int width;
};
const Column kColumns[] = { { "Ch", 30 }, { "Group", 50 }, { "Type", 70 }, { "Source", 128 }, { "Tap Position", 100 } };

// The pictures hold twice the pixels of their place on the page: one of 200 by 100 covers 100 by
// 50. An invalid picture draws nothing.
void drawHalfSize (juce::Graphics& g, const juce::Image& picture, int x, int y)
{
    if (picture.isValid())
        g.drawImage (picture, juce::Rectangle<float> (static_cast<float> (x), static_cast<float> (y), picture.getWidth() / 2.0f,
                                                      picture.getHeight() / 2.0f));
}
} // namespace

RoutVqSetup::RoutVqSetup()
{
    groupSelector = std::make_unique<rButton> (true, kGroups, 3, 20, Colour (WidgetColours::text));
    addAndMakeVisible (*groupSelector);

    typeCombo = std::make_unique<xCombobox>();
    for (int t = 0; t < kLoudspeakerTypes; ++t)
        typeCombo->addItem (kLoudspeakerTypeTable[static_cast<size_t> (t)].name, t + 1);
    eqCombo = std::make_unique<xCombobox>();
    for (int i = 0; i < 5; ++i)
        eqCombo->addItem (kEqPresets[i], i + 1);
    modelCombo = std::make_unique<xCombobox>();
    for (xCombobox* combo : { typeCombo.get(), eqCombo.get(), modelCombo.get() })
        addAndMakeVisible (*combo);
    bindControls();

    table = std::make_unique<juce::TableListBox> ("Vq speaker list", this);
    auto& header = table->getHeader();
    // Columns may be dragged into another order; cellText() goes by column id, not by position, so
    // the contents follow their headings.
    const int flags = juce::TableHeaderComponent::visible | juce::TableHeaderComponent::draggable | juce::TableHeaderComponent::appearsOnColumnMenu;
    for (int c = 0; c < 5; ++c)
        header.addColumn (kColumns[c].name, c + 1, kColumns[c].width, kColumns[c].width, kColumns[c].width, flags);
    table->setColour (juce::ListBox::outlineColourId, Colour (WidgetColours::outline));
    table->setColour (juce::ListBox::backgroundColourId, Colour (WidgetColours::listField));
    table->setColour (juce::ListBox::textColourId, Colour (WidgetColours::text));
    table->setOutlineThickness (1);
    table->setHeaderHeight (20);
    table->setRowHeight (20);
    addAndMakeVisible (*table);
}

// The table holds a raw pointer to this object as its model, so the link is cut before the members
// are destroyed.
RoutVqSetup::~RoutVqSetup() { table->setModel (nullptr); }

CVqspeaker* RoutVqSetup::speakerOf (int row) const
{
    const Croot* root = consoleRoot;
    if (root == nullptr || row < 0 || row >= kOutputs)
        return nullptr;
    return root->outputs[static_cast<size_t> (kFirstSpeakerOutput + row)]->speaker;
}

// Rebuilds the list for the chosen row's type. "None" has id 1 and model k has id k + 1, so an id
// is the model value plus one. Without a speaker, type 0 is used.
void RoutVqSetup::fillModels()
{
    modelCombo->clear (juce::dontSendNotification);
    modelCombo->addItem ("None", 1);
    const CVqspeaker* speaker = speakerOf (selectedRow);
    const int type = speaker != nullptr ? speaker->speaker->getValue() : 0;
    // Ends at the first number that has no cabinet, so the models of a type must be numbered from
    // 1 without gaps.
    for (int k = 1; const Cabinet* cabinet = loudspeakerModel (type, k); ++k)
        modelCombo->addItem (cabinet->name, k + 1);
}

void RoutVqSetup::bindControls()
{
    CVqspeaker* speaker = speakerOf (selectedRow);
    // Comes before the setParam() calls, since the model box can show only an item that is already
    // in its list.
    fillModels();
    if (speaker == nullptr)
        return;
    typeCombo->setParam (speaker->speaker);
    eqCombo->setParam (speaker->eq);
    // A model left over from another type has no item: the box then shows nothing.
    modelCombo->setParam (speaker->model);
}

// Leaf values are clamped to their name tables, so one out of range shows the nearest end instead
// of reading past the array: a tap position of 12 shows entry 8.
juce::String RoutVqSetup::cellText (int row, int columnId) const
{
    const CVqspeaker* speaker = speakerOf (row);
    const Croot* root = consoleRoot;
    if (speaker == nullptr || root == nullptr)
        return {};
    const Coutputs& output = *root->outputs[static_cast<size_t> (kFirstSpeakerOutput + row)];
    const int type = speaker->speaker->getValue();
    switch (columnId)
    {
        case 1: return juce::String (row + 1);
        // Type 0 leaves the group cell empty, whatever group is stored.
        case 2: return type == 0 ? juce::String() : juce::String (kGroupCells[juce::jlimit (0, 2, speaker->group->getValue())]);
        case 3: return kLoudspeakerTypeTable[static_cast<size_t> (juce::jlimit (0, kLoudspeakerTypes - 1, type))].name;
        case 4: return kOutputSourceNames[juce::jlimit (0, kOutputSources - 1, output.src->getValue())];
        case 5: return kTapPositionShortNames[juce::jlimit (0, 8, output.pos->getValue())];
        default: return {};
    }
}

int RoutVqSetup::getNumRows() { return kOutputs; }

void RoutVqSetup::paintRowBackground (juce::Graphics& g, int, int width, int height, bool rowIsSelected)
{
    if (! rowIsSelected)
        return;
    g.fillAll (Colour (WidgetColours::rowField));
    g.setColour (Colour (WidgetColours::accent));
    g.fillRect (0, 1, width, 1);
    g.fillRect (0, height - 1, width, 1);
}

void RoutVqSetup::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool rowIsSelected)
{
    if (row < 0 || row >= kOutputs)
        return;
    g.setFont (arialFont (14.0f, false));
    g.setColour (Colour (rowIsSelected ? WidgetColours::accent : WidgetColours::text));
    g.drawText (cellText (row, columnId), 2, 0, width - 4, height, columnId <= 2 ? Justification::centred : Justification::centredLeft, true);
    g.setColour (Colour (WidgetColours::offGrey));
    g.fillRect (width - 1, 0, 1, height);
    g.fillRect (0, height - 1, width, 1);
}

void RoutVqSetup::cellClicked (int row, int, const juce::MouseEvent&)
{
    if (row < 0 || row >= kOutputs)
        return;
    table->selectRow (row);
    // The page's own copy of the selection; it must be set before bindControls() and paint() read
    // it.
    selectedRow = row;
    bindControls();
    repaint();
}

void RoutVqSetup::resized()
{
    // The height of 342 shows the whole list without scrolling: 20 for the header, 16 rows of 20,
    // and 1 of outline at top and bottom.
    table->setBounds (20, 70, 380, 342);
    groupSelector->setBounds (440, 100, 140, 104);
    typeCombo->setBounds (550, 100, 80, 22);
    eqCombo->setBounds (680, 100, 80, 22);
    modelCombo->setBounds (810, 100, 80, 22);
}

void RoutVqSetup::paint (juce::Graphics& g)
{
    const Colour dark (WidgetColours::darkField);
    g.setColour (dark);
    g.fillRect (table->getBounds().expanded (5));
    g.fillRoundedRectangle (666.0f, 94.0f, 110.0f, 220.0f, 6.0f);
    g.setColour (Colour (0xff808080));
    g.fillRoundedRectangle (536.0f, 94.0f, 110.0f, 220.0f, 6.0f);
    g.fillRoundedRectangle (796.0f, 94.0f, 110.0f, 220.0f, 6.0f);

    drawHalfSize (g, RoutingPictures::get (RoutingPictures::Id::brandBadge), 868, 20);
    drawHalfSize (g, RoutingPictures::get (RoutingPictures::Id::brandBanner), 838, 450);

    g.setColour (Colour (WidgetColours::text));
    g.setFont (arialFont (16.0f, true));
    g.drawText ("Tressbus Output", 160, 25, 120, 20, Justification::centredLeft, false);
    g.drawText ("Fenwarde Vq Series Speaker Control", 520, 25, 340, 20, Justification::centredLeft, false);

    // The group selector follows the chosen output.
    CVqspeaker* speaker = speakerOf (selectedRow);
    // The binding takes place at each paint, so code that changes selectedRow must also repaint
    // the page.
    if (speaker != nullptr)
        groupSelector->setParam (speaker->group);

    g.setFont (arialFont (15.0f, true));
    g.drawText ("Speaker Group", 420, 70, 100, 20, Justification::centredLeft, false);
    g.drawText ("Vq Speaker", 550, 70, 100, 20, Justification::centredLeft, false);
    g.drawText ("EQ Preset", 680, 70, 100, 20, Justification::centredLeft, false);
    g.drawText ("Modeling", 810, 70, 100, 20, Justification::centredLeft, false);

    if (speaker == nullptr)
        return;
    const int type = speaker->speaker->getValue();
    drawHalfSize (g, RoutingPictures::cabinet (type, 0), 520, 160);
    drawHalfSize (g, RoutingPictures::speakerEq (speaker->eq->getValue()), 678, 180);
    // Model 0 is the type's own sound; a model the type does not have shows nothing.
    const int model = speaker->model->getValue();
    if (model >= 1)
        drawHalfSize (g, RoutingPictures::cabinet (type, model), 780, 160);
}

// Acts on 'N' records of outputs and loudspeakers and ignores others. A record without a pointer
// still renews the table and the pictures, but no combo.
bool RoutVqSetup::handleMessage (const Cmessage& record)
{
    if (record.kind != 'N' || (record.type != NodeType::Output && record.type != NodeType::Loudspeaker))
        return false;
    table->updateContent();
    table->repaint();
    if (record.pointer != nullptr)
    {
        if (record.pointer == typeCombo->leaf)
        {
            // A new type brings other models, and fillModels() empties the box, so the model combo
            // is refreshed after the list is rebuilt.
            fillModels();
            typeCombo->refresh();
            modelCombo->refresh();
        }
        else if (record.pointer == eqCombo->leaf)
            eqCombo->refresh();
        else if (record.pointer == modelCombo->leaf)
            modelCombo->refresh();
    }
    repaint();
    return false;
}
