/*
 * Shows a routing table as a grid and edits it by mouse: rows are the things being routed, columns
 * their possible sources. Both painting and clicking ask getSourceNode and getTapNode for the leaf
 * of a tab code and row, so the routing itself lives in the leaves and only the hovered cell is
 * kept here. On output tabs column 0 switches the phase inversion and source n sits in column n +
 * 1; on the other tabs the leaf's value is the column itself. Two header rows lie above the body.
 */
#include "routing/grid/routcontrol.h"

#include "model/console/clocal.h"
#include "routing/common/routingpictures.h"
#include "routing/grid/tapselector.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/selectorpopup.h"

#include <cmath>

using juce::Colour;
using juce::Graphics;

// clang-format off
const char* const kRoutingOutputLabels[kRoutingOutputColumns] = {
    "", "|", "L", "R", "MC",
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "16",
    "1", "2", "3", "4", "5", "6",
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32",
    "1", "2", "3", "4", "5", "6", "7", "8",
    "1L", "1R", "2L", "2R", "3L", "3R", "4L", "4R",
    "L", "R", "TB",
};

const char* const kRoutingBlockLabels[kRoutingBlockColumns] = {
    "1-8", "9-16", "17-24", "25-32",
    "1-8", "9-16", "17-24", "25-32", "33-40", "41-48",
    "1-8", "9-16", "17-24", "25-32", "33-40", "41-48",
    "1-8", "9-16", "17-24", "25-32",
    "1-8", "9-16",
    "1-8", "9-16",
    "1-6/M", "1-6/T",
};
// clang-format on

namespace
{
// start and count are in columns, not pixels: "Matrix" with 21 and 6 covers columns 21 to 26.
struct Caption
{
    const char* text;
    int start;
    int count;
};

// Starts at column 1, because column 0 is the invert column. The runs have to match the order of
// kRoutingOutputLabels.
const Caption kOutputCaptions[] = { { "Off", 1, 1 },   { "Main", 2, 3 },   { "Mix Bus", 5, 16 },           { "Matrix", 21, 6 },
                                    { "Direct Out Channel", 27, 32 }, { "Direct Out Aux", 59, 8 }, { "Direct Out FX", 67, 8 },
                                    { "Monitor", 75, 3 } };
// Tab 0 shows just the first four entries, so these have to stay in front.
const Caption kBlockCaptions[] = { { "Local", 0, 4 }, { "AES50-A", 4, 6 }, { "AES50-B", 10, 6 }, { "Card", 16, 4 },
                                   { "Out", 20, 2 },  { "Tressbus", 22, 2 }, { "Aux", 24, 1 },   { "Auxin", 25, 1 } };

const Colour kBlockMarker (WidgetColours::accent);
const Colour kInactiveMarker (0xff808080);
const Colour kLabelLine (WidgetColours::offGrey);

// A filled circle, a square and a second circle side by side: d x 2d.
void capsule (Graphics& g, float x, float y, float d)
{
    // The square runs from the centre of one circle to the centre of the other, which leaves the
    // two ends round.
    g.fillEllipse (x, y, d, d);
    g.fillRect (x + d / 2.0f, y, d, d);
    g.fillEllipse (x + d, y, d, d);
}

// Guards both uses of the tap leaf: a leaf with fewer steps gets neither the selector nor the
// preselected position.
bool hasAllTapPositions (const Cparam* leaf) { return leaf != nullptr && leaf->getNumSteps() == kTapPositions; }
} // namespace

RoutControl::RoutControl (int code, int rowCount, int columnCount) : tabCode (code), rows (rowCount), columns (columnCount) {}

// Divides the real size by the number of cells, while painting uses fixed cell sizes, so the two
// agree only if the component is sized to match its cells. With a width of 800 and 20 columns, x =
// 85 gives column 2. The axes are tested separately: over the header the row is -1 but the column
// is still valid.
juce::Point<int> RoutControl::cellAt (juce::Point<int> position) const
{
    const int w = getWidth();
    const int h = getHeight();
    const int top = 2 * rowHeight;
    int column = -1;
    int row = -1;
    if (w > 0 && position.x >= 0 && position.x < w)
        column = static_cast<int> (static_cast<double> (position.x) / static_cast<double> (w) * columns);
    // Only rows 0 .. R - 1: a grid without rows has no body row to hit.
    if (position.y >= top && position.y < h && h > top)
    {
        row = static_cast<int> (static_cast<double> (position.y - top) / static_cast<double> (h - top) * rows);
        if (row >= rows)
            row = -1;
    }
    return { column, row };
}

void RoutControl::mouseMove (const juce::MouseEvent& e)
{
    const juce::Point<int> cell = cellAt (e.getPosition());
    hoveredColumn = cell.x;
    hoveredRow = cell.y;
    // Over the header no column is highlighted either.
    if (hoveredRow < 0)
        hoveredColumn = -1;
    repaint();
}

void RoutControl::mouseExit (const juce::MouseEvent&)
{
    hoveredColumn = -1;
    hoveredRow = -1;
    repaint();
}

void RoutControl::mouseDown (const juce::MouseEvent& e)
{
    const juce::Point<int> cell = cellAt (e.getPosition());
    const int column = cell.x;
    const int row = cell.y;
    if (row < 0 || column < 0)
        return;
    // On tab 0 this picks the other input bank, on output tabs it opens the tap selector, and on
    // the remaining tabs it makes no difference.
    const bool alternate = e.mods.isCtrlDown() || e.mods.isRightButtonDown();
    // The callbacks may be unset or return null for a row; either way the click changes nothing
    // there.
    auto source = [this] (int type, int r) { return getSourceNode != nullptr ? getSourceNode (type, r) : nullptr; };
    auto tap = [this] (int type, int r) { return getTapNode != nullptr ? getTapNode (type, r) : nullptr; };

    if (tabCode == 0)
    {
        if (Cparam* leaf = source (alternate ? kInactiveInputBank : 0, row))
            leaf->setValue (column);
    }
    else if (! isOutputTab())
    {
        if (Cparam* leaf = source (tabCode, row))
            leaf->setValue (column);
    }
    else if (column == 0)
    {
        // A negated tab code asks the tap callback for the row's invert leaf instead of its tap
        // leaf.
        if (Cparam* invert = tap (-tabCode, row))
            invert->toggle();
    }
    else
    {
        Cparam* tapLeaf = tap (tabCode, row);
        // With a tap leaf that lacks the full set of positions, an alternate click falls through
        // and selects the source like a plain one.
        if (alternate && hasAllTapPositions (tapLeaf))
        {
            const juce::Point<int> at = e.getScreenPosition();
            // The popup is anchored to an empty rectangle at the click, in screen coordinates.
            launchSelectorPopup (std::make_unique<TapSelector> (tapLeaf), { at.x, at.y, 0, 0 });
            return;
        }
        // Skips the invert column: column 1 is source 0, "Off".
        if (Cparam* leaf = source (tabCode, row))
            leaf->setValue (column - 1);
        const Clocal* local = localTree();
        // 0 leaves the tap position as it is; a higher value is the position plus one, so 3 sets
        // position 2 along with the source.
        const int keep = local != nullptr ? local->routing->routtapsel->getValue() : 0;
        if (keep > 0 && hasAllTapPositions (tapLeaf))
            tapLeaf->setValue (keep - 1);
    }
    repaint();
}

//==============================================================================
void RoutControl::paint (Graphics& g)
{
    const int h = rowHeight;
    headerHeight = h;
    // Has to be set before the parts are painted. The widths suit the markers: at a row height of
    // 20 a capsule is 26 wide, which makes 7 + 26 + 7 = 40 on tab 0 and 4 + 26 + 4 = 34 on the
    // others. Output tabs have square cells.
    columnWidth = tabCode == 0 ? 40 : isOutputTab() ? h : 34;
    const int w = columnWidth;

    g.setColour (Colour (WidgetColours::black));
    g.fillRect (0, 2 * h, getWidth(), getHeight() - 2 * h - 1);
    // The markers come last so that they cover the grid lines and the hover tint.
    paintHeader (g, w, h);
    paintGridLines (g, w, h);
    paintMarkers (g, w, h);

    if (isOutputTab())
    {
        // "Phase" written upward across both header rows of the invert column, slanted.
        Graphics::ScopedSaveState state (g);
        // The rotation sends text x upward from y = 2h + 4, so the text's start at 6 lands 2
        // pixels above the body. The saved state confines the transform to this block.
        g.addTransform (juce::AffineTransform::shear (-0.2f, 0.0f)
                            .followedBy (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi))
                            .translated (4.0f, static_cast<float> (2 * h + 4)));
        g.setColour (Colour (WidgetColours::text));
        g.setFont (arialFont (static_cast<float> (h - 7), true));
        g.drawFittedText ("Phase", 6, -4, 2 * h, h, juce::Justification::centredLeft, 1);
    }
}

void RoutControl::paintHeader (Graphics& g, int w, int h) const
{
    const int width = getWidth();
    g.setColour (gridColour);
    g.fillRect (0, 0, width, 1);
    // On output tabs the line between the header rows starts after column 0, where "Phase" spans
    // both.
    const int splitFrom = isOutputTab() ? h : 0;
    g.fillRect (splitFrom, h, width - splitFrom, 1);
    g.fillRect (0, 0, 1, 2 * h);
    g.fillRect (width - 1, 0, 1, 2 * h);

    // Group captions, each over its run of columns, with a line at the run's left edge.
    g.setFont (arialFont (static_cast<float> (h - 8), true));
    auto drawCaptions = [&] (const Caption* captions, int count) {
        for (int i = 0; i < count; ++i)
        {
            const Caption& c = captions[i];
            // Lets one table serve grids with fewer columns: runs that begin past the last column
            // are left out.
            if (c.start >= columns)
                continue;
            const char* text = (tabCode == 3 && c.start == 1) ? "Ins" : c.text;
            g.setColour (Colour (WidgetColours::text));
            g.drawFittedText (text, c.start * w, 0, c.count * w, h, juce::Justification::centred, 1, 0.6f);
            g.setColour (gridColour);
            g.fillRect (c.start * w, 0, 1, h);
        }
    };
    if (isOutputTab())
        drawCaptions (kOutputCaptions, static_cast<int> (std::size (kOutputCaptions)));
    else
        drawCaptions (kBlockCaptions, tabCode == 0 ? 4 : static_cast<int> (std::size (kBlockCaptions)));

    // Column labels with a line at each column's left edge.
    for (int i = 0; i < columns && labels != nullptr; ++i)
    {
        // labels needs at least as many entries as there are columns.
        g.setColour (Colour (WidgetColours::text));
        g.drawFittedText (labels[i], i * w, h, w, h, juce::Justification::centred, 1, 0.6f);
        g.setColour (kLabelLine);
        g.fillRect (i * w, h, 1, h);
    }
}

void RoutControl::paintGridLines (Graphics& g, int w, int h) const
{
    // A grid colour equal to the background turns off the body's lines and, with them, the hover
    // tint.
    if (gridColour == background)
        return;
    const int width = getWidth();
    const int height = getHeight();
    const int top = 2 * h;
    const int body = height - top;
    g.setColour (gridColour);
    g.fillRect (0, top, 1, body);
    for (int i = 0; i < columns; ++i)
    {
        g.setColour (gridColour);
        g.fillRect (i * w, top, 1, body);
        if (i == hoveredColumn)
        {
            g.setColour (gridColour.withAlpha (0.3f));
            g.fillRect (i * w, top, w, body);
        }
        // Tab 7 halves each column, since two rows share a block there.
        if (tabCode == 7)
        {
            g.setColour (gridColour);
            g.fillRect (i * w + w / 2, top, 1, body);
        }
    }
    g.setColour (gridColour);
    g.fillRect (width - 1, top, 1, body);
    for (int r = 0; r < rows; ++r)
    {
        g.setColour (gridColour);
        g.fillRect (0, top + r * h, width, 1);
        if (r == hoveredRow)
        {
            g.setColour (gridColour.withAlpha (0.3f));
            g.fillRect (0, top + r * h, width, h);
        }
    }
    g.setColour (gridColour);
    g.fillRect (0, height - 1, width, 1);
}

void RoutControl::paintMarkers (Graphics& g, int w, int h) const
{
    // Markers start 4 pixels below the row's line and end 3 above the next, so the row height must
    // exceed 7.
    const float d = static_cast<float> (h - 7);
    auto source = [this] (int type, int r) { return getSourceNode != nullptr ? getSourceNode (type, r) : nullptr; };
    auto tap = [this] (int type, int r) { return getTapNode != nullptr ? getTapNode (type, r) : nullptr; };

    if (tabCode == 0)
    {
        // The bank not in use, in grey, under the active bank's markers.
        g.setColour (kInactiveMarker);
        for (int r = 0; r < rows; ++r)
            if (const Cparam* leaf = source (kInactiveInputBank, r); leaf != nullptr && leaf->getValue() >= 0)
                capsule (g, static_cast<float> (leaf->getValue() * w + 7), static_cast<float> (2 * h + 4 + r * h), d);
    }

    for (int r = 0; r < rows; ++r)
    {
        // A negative value means no marker for the row.
        const Cparam* leaf = source (tabCode, r);
        if (leaf == nullptr || leaf->getValue() < 0)
            continue;
        const int v = leaf->getValue();
        const float y = static_cast<float> (2 * h + 4 + r * h);
        if (! isOutputTab())
        {
            g.setColour (kBlockMarker);
            if (tabCode == 0)
                capsule (g, static_cast<float> (v * w + 7), y, d);
            else if (tabCode == 7)
            {
                // OUT 1-4 and 9-12 in the left half of the block's column, 5-8 and 13-16 in the right.
                const float x = static_cast<float> (v * w) + (r % 2 == 0 ? 2.0f : 4.0f + d + 1.0f);
                // Even rows go left, odd rows right: at a row height of 20 the circle covers 2 to
                // 15 or 18 to 31 of the 34 pixel column.
                g.fillEllipse (x, y, d, d);
            }
            else
                capsule (g, static_cast<float> (v * w + 4), y, d);
            continue;
        }
        const Cparam* tapLeaf = tap (tabCode, r);
        const int position = tapLeaf != nullptr ? tapLeaf->getValue() : 0;
        // The added w skips the invert column, the counterpart of column - 1 in mouseDown. A row
        // without a tap leaf is drawn as position 0.
        drawTapMarker (g, position, { static_cast<float> (v * w + 4 + w), y, d, d });
        const Cparam* invert = tap (-tabCode, r);
        // Drawn in column 0 whatever the source, but only for a row whose source leaf passed the
        // test above.
        if (invert != nullptr && invert->getValue() == 1)
            g.drawImage (RoutingPictures::get (RoutingPictures::Id::phase),
                         juce::Rectangle<float> (1.0f, y - 3.0f, static_cast<float> (h - 1), static_cast<float> (h - 1)));
    }
}
