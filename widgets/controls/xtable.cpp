/*
 * Serves as the model of the juce::TableListBox it owns: the list asks for the row count and has
 * rows and cells painted here, with the text coming from the owner's cellText. A row can be
 * current, by the value of currentRowLeaf, and selected, by the list's own state; the colours
 * combine both marks. A click selects the row, writes the leaf and then tells the owner through
 * onRowClicked. Either leaf may be null: the table is then empty or marks no row as current.
 */
#include "widgets/controls/xtable.h"

#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

using juce::Colour;

xTable::xTable() : list (std::make_unique<juce::TableListBox> ("xTableList", this))
{
    list->setMultipleSelectionEnabled (false);
    list->setOutlineThickness (1);
    list->setHeaderHeight (0);
    list->setColour (juce::ListBox::outlineColourId, Colour (WidgetColours::outline));
    list->setColour (juce::ListBox::backgroundColourId, Colour (WidgetColours::listField));
    list->setColour (juce::ListBox::textColourId, Colour (WidgetColours::text));
    addAndMakeVisible (*list);
}

// The list is destroyed after this body, so it has to let go of its model first.
xTable::~xTable() { list->setModel (nullptr); }

bool xTable::isCurrent (int row) const { return currentRowLeaf != nullptr && row == currentRowLeaf->getValue(); }

int xTable::getNumRows() { return rowCountLeaf != nullptr ? juce::jmax (0, rowCountLeaf->getValue()) : 0; }

void xTable::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool rowIsSelected)
{
    // On a current row the selection lines have the fill's own colour, so only the text colour in
    // paintCell shows the selection there.
    g.fillAll (Colour (isCurrent (row) ? WidgetColours::accent : WidgetColours::rowField));
    if (rowIsSelected)
    {
        g.setColour (Colour (WidgetColours::accent));
        g.drawHorizontalLine (1, 0.0f, static_cast<float> (width));
        g.drawHorizontalLine (height - 1, 0.0f, static_cast<float> (width));
    }
}

void xTable::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool rowIsSelected)
{
    const juce::String text = cellText != nullptr ? cellText (row, columnId) : juce::String();
    g.setFont (arialFont (14.0f, false));
    if (isCurrent (row))
        g.setColour (Colour (rowIsSelected ? 0xfffffaf8u : WidgetColours::darkField));
    else
        g.setColour (Colour (rowIsSelected ? WidgetColours::accent : WidgetColours::text));
    const auto justification = columnId == 2 ? juce::Justification::centredLeft : juce::Justification::centred;
    g.drawText (text, 2, 0, width - 4, height, justification, true);

    g.setColour (Colour (WidgetColours::offGrey));
    g.drawLine (static_cast<float> (width), 0.0f, static_cast<float> (width), static_cast<float> (height));
    g.drawLine (0.0f, static_cast<float> (height), static_cast<float> (width), static_cast<float> (height));
}

void xTable::cellClicked (int row, int, const juce::MouseEvent& e)
{
    // A drag across the table is no choice of a row.
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    list->selectRow (row);
    // A double click reaches the table three times (each press, then the double click itself):
    // only the press that moves the current row, the one that changes the leaf, acts on it.
    const int before = currentRowLeaf != nullptr ? currentRowLeaf->getValue() : currentRow;
    if (currentRowLeaf != nullptr)
        currentRowLeaf->setValue (row);
    currentRow = row;
    // Reading the leaf back lets its stored value decide. With the leaf at 2, a press on row 5
    // gives 2 and 5 and calls back; the next press gives 5 and 5 and stays silent.
    const int after = currentRowLeaf != nullptr ? currentRowLeaf->getValue() : currentRow;
    if (after != before && onRowClicked)
        onRowClicked (row);
}

void xTable::cellDoubleClicked (int row, int columnId, const juce::MouseEvent& e) { cellClicked (row, columnId, e); }

// Leaves currentRowLeaf alone, so with that leaf set the painted current row does not move.
void xTable::selectRow (int row)
{
    list->selectRow (row);
    currentRow = row;
}

void xTable::resized()
{
    list->setBounds (getLocalBounds());
    // Nothing here listens to rowCountLeaf; updateContent makes the list ask getNumRows again.
    list->updateContent();
    list->repaint();
}
