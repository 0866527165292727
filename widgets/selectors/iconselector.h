#pragma once
// The scribble-strip icon pop-up: a grid of 75 picture cells for the icon of the channel selected
// at that moment. The current icon's cell is lit and framed; a click writes the cell's icon number
// and closes the pop-up. It reads the icon leaf whenever it lays itself out or paints, and does
// not follow changes of it otherwise.

#include "model/tree/cnode.h"
#include "widgets/controls/xbutton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class ScribblesSelect : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kCells = 75;
    static constexpr int kColumns = 11;
    static constexpr int kWidth = 1025;
    static constexpr int kHeight = 408;

    ScribblesSelect();
    ~ScribblesSelect() override;

    void resized() override;
    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;

    // Cell i (icon number i + 1).
    iButton& getCell (int i) { return *cells[static_cast<size_t> (i)]; }
    static juce::Rectangle<int> cellBounds (int i);
    // The frame drawn around the cell of an icon number (1-75); empty for any other number.
    static juce::Rectangle<int> frameBounds (int iconNumber);

    // The "icon" leaf of the channel that "-stat/selidx" selects now, or null.
    static Cparam* selectedIconLeaf();

private:
    std::array<std::unique_ptr<iButton>, kCells> cells;
};
