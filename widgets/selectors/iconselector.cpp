/*
 * Builds a fixed grid of picture buttons and ties it to one icon leaf that is looked up afresh on
 * each use, never stored. Layout lights the cell matching the leaf and paint frames it, while a
 * click goes the other way: cell index to icon number to leaf. The lookup may give null, and each
 * user of it then treats the icon as 0 or skips the write.
 */
#include "widgets/selectors/iconselector.h"

#include "model/console/croot.h"
#include "widgets/look/iconpictures.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/selectors/selectorpopup.h"

ScribblesSelect::ScribblesSelect()
{
    for (int i = 0; i < kCells; ++i)
    {
        auto cell = std::make_unique<iButton>();
        const juce::Image picture = getScribbleIcon (i);
        cell->setImages (picture, picture);
        addAndMakeVisible (*cell);
        cell->addListener (this);
        cells[static_cast<size_t> (i)] = std::move (cell);
    }
    setSize (kWidth, kHeight);
    setVisible (true);
}

ScribblesSelect::~ScribblesSelect()
{
    for (auto& cell : cells)
        cell->removeListener (this);
}

Cparam* ScribblesSelect::selectedIconLeaf()
{
    if (consoleRoot == nullptr || consoleRoot->stat == nullptr)
        return nullptr;
    const int strip = consoleRoot->stat->selidx->getValue();
    if (strip < 0 || strip >= Croot::kStripCount)
        return nullptr;
    Cchannel* channel = consoleRoot->strips[static_cast<size_t> (strip)];
    return channel != nullptr && channel->config != nullptr ? channel->config->icon : nullptr;
}

juce::Rectangle<int> ScribblesSelect::cellBounds (int i)
{
    // Cells fill row by row: cell 12 is column 1 of row 1, so it sits at x 95, y 71.
    return { 2 + 93 * (i % kColumns), 13 + 58 * (i / kColumns), 91, 36 };
}

juce::Rectangle<int> ScribblesSelect::frameBounds (int iconNumber)
{
    // Numbers outside the grid would give a frame with no cell in it; paint skips the empty
    // rectangle.
    if (iconNumber < 1 || iconNumber > kCells)
        return {};
    // Icon 12 is cell 11, row 1 and column 0: its frame starts at y 60 and is 58 high, leaving 11
    // pixels above and below the picture.
    const int j = (iconNumber - 1) / kColumns;
    const int k = (iconNumber - 1) % kColumns;
    return { 93 * k + 2, 58 * j + 2, 91, 58 };
}

void ScribblesSelect::resized()
{
    const Cparam* leaf = selectedIconLeaf();
    const int icon = leaf != nullptr ? leaf->getValue() : 0;
    for (int i = 0; i < kCells; ++i)
    {
        iButton& cell = *cells[static_cast<size_t> (i)];
        cell.setBounds (cellBounds (i));
        cell.setToggleState (icon == i + 1, juce::dontSendNotification);
    }
}

void ScribblesSelect::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (WidgetColours::outline));
    const Cparam* leaf = selectedIconLeaf();
    const juce::Rectangle<int> frame = frameBounds (leaf != nullptr ? leaf->getValue() : 0);
    if (! frame.isEmpty())
    {
        g.setColour (juce::Colour (WidgetColours::accent));
        g.drawRect (frame.toFloat(), 2.0f);
    }
}

void ScribblesSelect::buttonClicked (juce::Button* button)
{
    for (int i = 0; i < kCells; ++i)
    {
        if (cells[static_cast<size_t> (i)].get() != button)
            continue;
        if (Cparam* leaf = selectedIconLeaf())
            leaf->setValue (i + 1); // limited to the leaf's range: the last cell writes 74
        // Layout reads the leaf back, so the lit cell follows the value that was stored, not the
        // cell clicked.
        resized();
        repaint();
        break;
    }
    closeSelectorPopup (*this);
}
