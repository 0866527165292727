#pragma once
// The patch grid of a routing page: a row per destination, a column per source, with two header
// rows above the body (group captions, then column labels). It knows nothing of the tree's
// layout: its page hands it two lookups that give a row's source leaf and its tap or invert leaf.
// A click writes those leaves through their setters; Ctrl or the right button opens the tap
// position selector on the output tabs and edits the bank not in use on the Inputs tab.

#include "model/tree/cnode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The column labels of the output tabs (codes 1-4): the invert column, then the 77 sources.
inline constexpr int kRoutingOutputColumns = 78;
extern const char* const kRoutingOutputLabels[kRoutingOutputColumns];
// The column labels of the block tabs (codes 0, 5-7): the Inputs tab uses the first 20.
inline constexpr int kRoutingBlockColumns = 26;
extern const char* const kRoutingBlockLabels[kRoutingBlockColumns];

// The inactive input bank of the Inputs tab, as the source lookup's type.
inline constexpr int kInactiveInputBank = 99;

class RoutControl : public juce::Component
{
public:
    // (type, row) -> leaf or null.
    using Lookup = std::function<Cparam* (int type, int row)>;

    RoutControl (int tabCode, int rows, int columns);

    // Set by the page after construction.
    int rowHeight = 21;
    const char* const* labels = nullptr;
    Lookup getSourceNode;
    Lookup getTapNode;

    int getTabCode() const { return tabCode; }
    int getRows() const { return rows; }
    int getColumns() const { return columns; }
    int getHoveredColumn() const { return hoveredColumn; }
    int getHoveredRow() const { return hoveredRow; }

    // The cell under a position: column and row, each -1 where there is none (the header rows and
    // anything outside the body give no row).
    juce::Point<int> cellAt (juce::Point<int> position) const;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

private:
    bool isOutputTab() const { return tabCode >= 1 && tabCode <= 4; }
    void paintHeader (juce::Graphics&, int w, int h) const;
    void paintGridLines (juce::Graphics&, int w, int h) const;
    void paintMarkers (juce::Graphics&, int w, int h) const;

    const int tabCode;
    const int rows;
    const int columns;
    int hoveredColumn = -1;
    int hoveredRow = -1;
    int headerHeight = 21;
    int columnWidth = 21;
    const juce::Colour background { 0xff111111 };
    const juce::Colour gridColour { 0xff808080 };
};
