/*
 * Shows one routing tab, chosen by a numeric code, as a grid of sources against channel blocks or
 * outputs, with row labels and extras drawn around it. The code fixes the grid's size, its column
 * labels and which leaves its rows stand for. Grid, labels and mouse handling share getSourceNode,
 * so they agree on the leaf behind a row. Codes 1, 3 and 4 are output tabs, with a scrolling grid,
 * tap markers and a default tap box; the others route whole blocks. Records mostly cause a
 * repaint, which reads the leaves afresh, while the boxes below the grid are refreshed one by one.
 */
#include "routing/pages/routrouting.h"

#include "model/console/aes50devices.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/startup.h"
#include "routing/common/sources.h"
#include "routing/grid/tapselector.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"
#include "widgets/look/devicepictures.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

using juce::Colour;
using juce::Graphics;
using juce::Justification;

namespace
{
constexpr int kRowHeight = 21;
const Colour kPanel (WidgetColours::darkField);
const Colour kLine (WidgetColours::offGrey);
const Colour kText (WidgetColours::text);
const Colour kFrame (0xff808080);

// Routing indices of the blocks of "config/routing" (their leaves are numbered over all blocks).
constexpr int kInFirst = Cconfig::kInBlock;
// These ranges join without gaps: twelve AES50 blocks fill 5 to 16, four card blocks 17 to 20, and
// the output blocks start at 21. A shift in one moves those after it.
constexpr int kAes50First = 5;
constexpr int kCardFirst = 17;
constexpr int kOutFirst = 21;
constexpr int kPlayFirst = Cconfig::kPlayBlock;

// The first four ranges serve tabs 0 and 5, all six serve each AES50 port on tab 6.
const char* const kBlockRanges[] = { "1-8", "9-16", "17-24", "25-32", "33-40", "41-48" };
const char* const kXlrRanges[] = { "1-4", "5-8", "9-12", "13-16" };
const char* const kRemapItems[] = { "Aux Ins",    "Local 1-2",  "Local 1-4",  "Local 1-6", "AES50 A1-2", "AES50 A1-4", "AES50 A1-6",
                                    "AES50 B1-2", "AES50 B1-4", "AES50 B1-6", "Card 1-2",  "Card 1-4",   "Card 1-6" };
const char* const kRecordPlay[] = { "Record", "Play" };

int rowsOf (int code)
{
    switch (code)
    {
        case 0: return 4;
        case 1: return 16;
        case 3: return 8;
        case 4: return 16;
        case 5: return 4;
        case 6: return 12;
        // Each row stands for four connectors, so rows times four must agree with
        // physicalMainOutputs: 4 rows for 16, 2 for 8, none for 0.
        case 7:
        {
            const int model = consoleModelIndex.load();
            if (model == 0 || model == 1)
                return 4;
            if (model == 5 || model == 7 || model == 8)
                return 0;
            return 2;
        }
        default: return 0;
    }
}

int columnsOf (int code)
{
    if (code == 0)
        return 20;
    if (code >= 1 && code <= 4 && code != 2)
        return kRoutingOutputColumns;
    if (code >= 5 && code <= 7)
        return kRoutingBlockColumns;
    return 0;
}

bool isOutputCode (int code) { return code == 1 || code == 3 || code == 4; }

Cconfig* config() { return consoleRoot != nullptr ? consoleRoot->config : nullptr; }

// The index is not checked here; callers limit the row before adding it to a block's first index.
Cparam* routingLeaf (int index)
{
    Cconfig* c = config();
    return c != nullptr ? c->routingLeaves[static_cast<size_t> (index)] : nullptr;
}

// Without a console this reads as false, the record side.
bool playing()
{
    const Cconfig* c = config();
    return c != nullptr && c->routswitch->getValue() != 0;
}

// The output of a row of an output tab, or null.
Coutputs* outputOf (int code, int row)
{
    if (consoleRoot == nullptr || row < 0)
        return nullptr;
    // The output tabs share one array: code 1 has 0 to 15, code 3 has 16 to 21 for its first six
    // rows, code 4 has 22 to 37. The last two rows of code 3 come after those: row 6 gives 32 + 6
    // = 38 and row 7 gives 39. Rows outside these ranges keep -1 and yield null.
    int output = -1;
    if (code == 1 && row < 16)
        output = row;
    else if (code == 3 && row < 6)
        output = 16 + row;
    else if (code == 3 && row < 8)
        output = 32 + row;
    else if (code == 4 && row < 16)
        output = 22 + row;
    return output >= 0 ? consoleRoot->outputs[static_cast<size_t> (output)] : nullptr;
}

Cparam* routTapSel()
{
    Clocal* local = localTree();
    return local != nullptr ? local->routing->routtapsel : nullptr;
}

void fillItems (xCombobox& combo, const char* const* items, int count)
{
    // Ids start at 1 because a JUCE combo box uses id 0 for no selection.
    for (int i = 0; i < count; ++i)
        combo.addItem (items[i], i + 1);
}
} // namespace

//==============================================================================
Cparam* getSourceNode (int type, int row)
{
    switch (type)
    {
        case 0:
        case kInactiveInputBank:
        {
            if (row < 0 || row >= 4)
                return nullptr;
            // The comparison works as an exclusive or. With the switch on Play, type 0 gives true
            // and picks the play bank, while kInactiveInputBank gives false and picks the input
            // bank. With the switch on Record the two change places.
            const bool play = playing() != (type == kInactiveInputBank);
            return routingLeaf ((play ? kPlayFirst : kInFirst) + row);
        }
        case 1:
        case 3:
        case 4:
        {
            Coutputs* output = outputOf (type, row);
            return output != nullptr ? output->src : nullptr;
        }
        case 5: return row >= 0 && row < 4 ? routingLeaf (kCardFirst + row) : nullptr;
        case 6: return row >= 0 && row < 12 ? routingLeaf (kAes50First + row) : nullptr;
        // All four leaves can be asked for here, whatever the model; how many rows show is decided
        // by rowsOf.
        case 7: return row >= 0 && row < 4 ? routingLeaf (kOutFirst + row) : nullptr;
        default: return nullptr;
    }
}

Cparam* getTapNode (int type, int row)
{
    if (isOutputCode (type))
    {
        Coutputs* output = outputOf (type, row);
        return output != nullptr ? output->pos : nullptr;
    }
    // The sign of the type selects the leaf: 3 asks for the tap position of a row on tab 3, -3 for
    // the invert leaf of the same output.
    if (isOutputCode (-type))
    {
        Coutputs* output = outputOf (-type, row);
        return output != nullptr ? output->invert : nullptr;
    }
    return nullptr;
}

int physicalMainOutputs (int consoleModel)
{
    if (consoleModel == 0 || consoleModel == 1)
        return 16;
    if (consoleModel == 5 || consoleModel == 7 || consoleModel == 8)
        return 0;
    return 8;
}

std::vector<Aes50Placement> aes50Placements (const std::string& portText)
{
    std::vector<Aes50Placement> placements;
    // Counts the picture slots taken, out of three. A stage box takes one and a device takes two,
    // so a device needs a start below slot 2. A device followed by two boxes gives slots 0 and 2,
    // and the second box is dropped. A device that no longer fits is passed over, yet a later box
    // may still take the last slot.
    int used = 0;
    for (const char c : portText)
    {
        // Characters without a table row are skipped and take no slot.
        const Aes50Device* row = aes50DeviceRow (c);
        if (row == nullptr)
            continue;
        const int cls = row->pictureClass;
        if (DevicePictures::isStageBoxClass (cls) && used < 3)
        {
            placements.push_back ({ cls, used });
            used += 1;
        }
        else if (DevicePictures::isDeviceClass (cls) && used < 2)
        {
            placements.push_back ({ cls, used });
            used += 2;
        }
    }
    return placements;
}

//==============================================================================
RoutRouting::RoutRouting (int code)
    : repaintOnAes50Status (code == 0 || code == 1 || code == 5 || code == 6 || code == 7),
      tabCode (code),
      rows (rowsOf (code)),
      columns (columnsOf (code))
{
    grid = std::make_unique<RoutControl> (tabCode, rows, columns);
    grid->rowHeight = kRowHeight;
    grid->labels = isOutputCode (tabCode) ? kRoutingOutputLabels : kRoutingBlockLabels;
    // The grid finds its leaves through these functions instead of holding them, so a change
    // between the record and play banks needs no rebinding.
    grid->getSourceNode = &getSourceNode;
    grid->getTapNode = &getTapNode;

    if (isOutputCode (tabCode))
    {
        viewport = std::make_unique<juce::Viewport>();
        // False leaves ownership of the grid with this class; with true the viewport would delete
        // it a second time.
        viewport->setViewedComponent (grid.get(), false);
        viewport->setScrollBarsShown (false, true);
        viewport->getHorizontalScrollBar().setColour (juce::ScrollBar::thumbColourId, Colour (0xffededed));
        addAndMakeVisible (*viewport);
        viewport->setViewPosition (0, 0);

        keepTapCombo = std::make_unique<xCombobox>();
        // Id 1 is the choice that leaves the tap alone, so tap position i has id i + 2: position 0
        // is id 2. The names must stay in the order of the positions.
        keepTapCombo->addItem ("keep active tap", 1);
        for (int i = 0; i < kTapPositions; ++i)
            keepTapCombo->addItem (kTapPositionNames[i], i + 2);
        addAndMakeVisible (*keepTapCombo);
        keepTapCombo->setParam (routTapSel());
    }
    else
        addAndMakeVisible (*grid);

    if (tabCode == 0)
    {
        inAuxCombo = std::make_unique<xCombobox>();
        playAuxCombo = std::make_unique<xCombobox>();
        for (xCombobox* combo : { inAuxCombo.get(), playAuxCombo.get() })
        {
            fillItems (*combo, kRemapItems, static_cast<int> (std::size (kRemapItems)));
            addAndMakeVisible (*combo);
        }
        // Each bank has its own aux block leaf, so both choices stay visible whichever bank is in
        // use.
        inAuxCombo->setParam (routingLeaf (kInFirst + Cconfig::kAuxBlock));
        playAuxCombo->setParam (routingLeaf (kPlayFirst + Cconfig::kAuxBlock));

        recordPlay = std::make_unique<rButton> (false, kRecordPlay, 2, 80, kText);
        addAndMakeVisible (*recordPlay);
        if (Cconfig* c = config())
        {
            recordPlay->setParam (c->routswitch);
            // The starting state is read straight from the leaf; later changes come through
            // handleMessage.
            recordPlay->select (c->routswitch->getValue());
        }
    }
}

RoutRouting::~RoutRouting()
{
    // The viewport lets go of the grid first, so that neither refers to the other while the
    // members are destroyed.
    if (viewport != nullptr)
        viewport->setViewedComponent (nullptr, false);
}

//==============================================================================
void RoutRouting::resized()
{
    const int R = rows;
    const int C = columns;
    // A header of 42 pixels, the rows, and one pixel for the closing line. Together with the top
    // edge at 10 this puts the first row at y 52, where paint starts the labels.
    const int gridHeight = kRowHeight * R + 43;
    if (isOutputCode (tabCode))
    {
        const int wanted = 21 * C + 20;
        // A narrow window shortens the viewport and the grid scrolls inside it; 110 is the label
        // column of 100 plus a margin of 10. A component 800 wide that wants 900 gets 690.
        const int w = getWidth() < wanted ? getWidth() - 110 : wanted;
        // This is 19 pixels taller than the grid, which leaves room for the horizontal scroll bar.
        viewport->setBounds (100, 10, w, kRowHeight * R + 62);
        grid->setBounds (0, 0, 21 * C + 1, gridHeight);
        keepTapCombo->setBounds (600, kRowHeight * R + 94, 140, 22);
    }
    else if (tabCode == 0)
    {
        // The column pitch belongs to the kind of tab: 40 here, 34 on the other block tabs and 21
        // on the output tabs. The extra pixel closes the last column, so 20 columns take 801.
        grid->setBounds (100, 10, 40 * C + 1, gridHeight);
        inAuxCombo->setBounds (101, kRowHeight * R + 73, 120, 21);
        recordPlay->setBounds (240, kRowHeight * R + 73, 160, 21);
        playAuxCombo->setBounds (391, kRowHeight * R + 73, 120, 21);
    }
    else
        grid->setBounds (100, 10, 34 * C + 1, gridHeight);
}

juce::String RoutRouting::rowLabel (int row) const
{
    switch (tabCode)
    {
        case 0: return juce::String ("Channel ") + kBlockRanges[row & 3];
        case 1:
        {
            // The star marks rows beyond the model's physical outputs. With 8 outputs the first
            // starred row is index 8, labelled 9, and paint explains the star below the grid.
            const juce::String prefix = row >= physicalMainOutputs (consoleModelIndex.load()) ? "*" : "";
            const Cparam* src = getSourceNode (1, row);
            return prefix + juce::String (row + 1) + ": " + sourceLabel (src != nullptr ? src->getValue() : 0, "Off");
        }
        case 3:
        {
            if (row >= 6)
                return row == 6 ? "AES/EBU L" : "AES/EBU R";
            // A missing leaf is shown like source value 0.
            const Cparam* src = getSourceNode (3, row);
            return juce::String (row + 1) + ": " + sourceLabel (src != nullptr ? src->getValue() : 0, "Insert");
        }
        case 4:
        {
            const Cparam* src = getSourceNode (4, row);
            return juce::String (row + 1) + ": " + sourceLabel (src != nullptr ? src->getValue() : 0, "Off");
        }
        case 5: return juce::String ("Outputs ") + kBlockRanges[row & 3];
        // Rows 0 to 5 are port A and 6 to 11 port B, with the ranges starting over: row 7 reads
        // AES50-B 9-16.
        case 6: return juce::String (row < 6 ? "AES50-A " : "AES50-B ") + kBlockRanges[row % 6];
        case 7: return juce::String ("Outputs ") + kXlrRanges[row & 3];
        default: return {};
    }
}

bool RoutRouting::isRowLabelCentred (int row) const { return ! isOutputCode (tabCode) || (tabCode == 3 && row >= 6); }

void RoutRouting::paint (Graphics& g)
{
    const int R = rows;
    const int body = kRowHeight * R;

    // 1. The dark panel behind labels and grid.
    g.setColour (kPanel);
    // Output tabs measure the viewport, since the grid inside it may be wider than what is
    // visible.
    if (viewport != nullptr)
        g.fillRect (5, 5, viewport->getWidth() + 100, viewport->getHeight() + 5);
    else
        g.fillRect (5, 5, grid->getWidth() + 100, grid->getHeight() + 10);

    // 2. The corner cell: its top, the diagonal and the two sides.
    g.setColour (kLine);
    g.fillRect (10, 10, 90, 1);
    g.drawLine (10.0f, 10.0f, 100.0f, 52.0f, 1.0f);
    g.fillRect (10, 10, 1, body + 42);
    g.fillRect (100, 10, 1, body + 42);

    // 3. The corner's two words.
    g.setFont (arialFont (14.0f, true));
    g.setColour (kText);
    g.drawText ("Source", 48, 10, 50, 21, Justification::centred, false);
    g.drawText (tabCode == 0 ? "Channel" : tabCode == 3 ? "Aux Out" : "Output", 13, 31, 50, 21, Justification::centredLeft, false);

    // 4. The row labels, with a line along the top of every row and one under the last.
    for (int r = 0; r < R; ++r)
    {
        // Must match the grid's own row tops: 10 for its position plus 42 for its header, so row 2
        // starts at 94.
        const int y = kRowHeight * r + 52;
        g.setColour (kLine);
        g.fillRect (10, y, 90, 1);
        g.setColour (kText);
        if (isRowLabelCentred (r))
            g.drawFittedText (rowLabel (r), 10, y, 90, kRowHeight, Justification::centred, 1, 0.6f);
        else
            g.drawFittedText (rowLabel (r), 12, y, 88, kRowHeight, Justification::centredLeft, 1, 0.6f);
    }
    g.setColour (kLine);
    g.fillRect (10, body + 52, 90, 1);

    if (isOutputCode (tabCode))
        paintLegend (g);
    if (tabCode == 5)
        paintCard (g);
    if (tabCode == 0)
        paintDevices (g);
    // Shown under the same condition that puts stars on rows of this tab.
    if (tabCode == 1 && physicalMainOutputs (consoleModelIndex.load()) < 16)
    {
        g.setFont (arialFont (14.0f, false));
        g.setColour (Colour (0xffbdbbba));
        g.drawText ("* These outputs are currently not connected to any physical output ", 10, body + 116, 500, 20,
                    Justification::centredLeft, false);
        g.drawText ("connector on this device. Please check the 'XLR Output' routing tab.", 20, body + 132, 500, 20,
                    Justification::centredLeft, false);
    }
}

void RoutRouting::paintLegend (Graphics& g) const
{
    const int body = kRowHeight * rows;
    g.setFont (arialFont (14.0f, true));
    for (int k = 0; k < 5; ++k)
    {
        const int x = 120 * k + 6;
        // Each of the five columns holds an even position with the odd one, the muted variant,
        // below it. Column 2 shows positions 4 and 5 at x 246. The second test keeps the loop
        // inside the name table if the number of positions is odd.
        for (int position = 2 * k; position <= 2 * k + 1 && position < kTapPositions; ++position)
        {
            const bool mute = position % 2 == 1;
            drawTapMarker (g, position, { static_cast<float> (x), static_cast<float> (body + (mute ? 96 : 78)), 14.0f, 14.0f });
            g.setColour (kText);
            g.drawText (kTapPositionNames[position], 120 * k + 26, body + (mute ? 93 : 75), 110, 21, Justification::centredLeft, false);
        }
    }
    g.setColour (kText);
    g.drawText ("Default Signal Tap:", 600, body + 75, 180, 21, Justification::centredLeft, false);
}

void RoutRouting::paintCard (Graphics& g) const
{
    g.setColour (kFrame);
    g.fillRoundedRectangle (90.0f, 170.0f, 480.0f, 140.0f, 6.0f);
    g.setColour (kText);
    g.setFont (arialFont (15.0f, true));
    g.drawText ("Installed Card", 94, 148, 328, 20, Justification::centredLeft, false);
    const Cstate* stat = consoleRoot != nullptr ? consoleRoot->stat : nullptr;
    const int type = stat != nullptr ? stat->xcardtype->getValue() : 0;
    // The picture lookup is limited to types 1 to 12. Other values, and the 0 used without a
    // console, leave the frame empty.
    if (type >= 1 && type <= 12)
        g.drawImageAt (DevicePictures::card (type), 130, 192);
}

void RoutRouting::paintDevices (Graphics& g) const
{
    const int body = kRowHeight * rows;
    g.setColour (kFrame);
    g.fillRoundedRectangle (90.0f, 210.0f, 200.0f, 200.0f, 6.0f);
    g.fillRoundedRectangle (506.0f, 210.0f, 200.0f, 200.0f, 6.0f);
    g.setColour (kText);
    g.setFont (arialFont (14.0f, true));
    g.drawText ("Aux In Remap", 10, body + 73, 90, 21, Justification::centred, false);
    g.setFont (arialFont (15.0f, true));
    g.drawText ("Connected Devices", 94, 188, 160, 20, Justification::centredLeft, false);
    g.drawText ("AES50-A", 96, 214, 160, 20, Justification::centredLeft, false);
    g.drawText ("AES50-B", 512, 214, 160, 20, Justification::centredLeft, false);

    const Cstate* stat = consoleRoot != nullptr ? consoleRoot->stat : nullptr;
    // The frames and headings are already drawn, so without a console the two boxes show up empty.
    if (stat == nullptr)
        return;
    const std::pair<const Cparam*, int> ports[] = { { stat->aes50A, 116 }, { stat->aes50B, 532 } };
    for (const auto& [port, x] : ports)
        for (const Aes50Placement& p : aes50Placements (port->getString()))
        {
            const juce::Image picture = DevicePictures::aes50Device (p.pictureClass);
            // Pictures are drawn at half their pixel size, 70 pixels apart: slots 0, 1 and 2 start
            // at y 244, 314 and 384. That spacing is what the two slots of a larger device rest
            // on.
            g.drawImage (picture, juce::Rectangle<float> (static_cast<float> (x), static_cast<float> (244 + 70 * p.slot),
                                                          static_cast<float> (picture.getWidth() / 2),
                                                          static_cast<float> (picture.getHeight() / 2)));
        }
}

//==============================================================================
void RoutRouting::mouseDown (const juce::MouseEvent& e)
{
    // A click on a row label scrolls the grid towards that row's present source; the block tabs
    // have nothing to scroll.
    if (! isOutputCode (tabCode) || viewport == nullptr)
        return;
    // The first row counts from y 44, a little above the first label row at 52.
    const int row = (e.getPosition().y - 44) / kRowHeight;
    if (row < 0 || row >= rows)
        return;
    const Cparam* src = getSourceNode (tabCode, row);
    // With one step or none the division below would have a zero or negative divisor.
    if (src == nullptr || src->getNumSteps() <= 1)
        return;
    // Maps the value to a share of the scroll range: value 0 is the left end, the last step the
    // right end, and value 5 of 11 steps gives 0.5.
    viewport->setViewPositionProportionately (static_cast<double> (src->getValue()) / (src->getNumSteps() - 1), 1.0);
}

bool RoutRouting::repaintsOn (const Cmessage& record) const
{
    switch (record.type)
    {
        case NodeType::Output:
        case NodeType::Routing: return true;
        case NodeType::Aes50Status: return repaintOnAes50Status;
        // Strip names show in the row labels of the output tabs.
        case NodeType::StripConfig: return isOutputCode (tabCode);
        // The installed card's picture.
        case NodeType::Group:
            // The leaf is compared as well as the type, so other leaves of this type cause no
            // repaint.
            return tabCode == 5 && consoleRoot != nullptr && record.pointer == consoleRoot->stat->xcardtype;
        default: return false;
    }
}

bool RoutRouting::handleMessage (const Cmessage& record)
{
    if (record.kind != 'N' || record.pointer == nullptr)
        return false;
    const void* leaf = record.pointer;

    // The tab test must come first, as the two boxes exist on tab 0 alone and are null elsewhere.
    // Remap leaves are picked out before repaintsOn, so a change refreshes one box instead of the
    // whole tab.
    const bool remapLeaf = tabCode == 0 && (leaf == inAuxCombo->leaf || leaf == playAuxCombo->leaf);
    if (remapLeaf)
        (leaf == inAuxCombo->leaf ? inAuxCombo : playAuxCombo)->refresh();
    else if (repaintsOn (record))
        repaint();
    else if (keepTapCombo != nullptr && leaf == keepTapCombo->leaf)
        keepTapCombo->refresh();

    const Cconfig* c = config();
    // Stands apart from the chain above, so the same record can repaint the tab and also update
    // the buttons here.
    if (tabCode == 0 && c != nullptr && leaf == c->routswitch)
    {
        const int value = c->routswitch->getValue();
        recordPlay->select (value);
        const Colour accent (WidgetColours::accent);
        // The accent colour marks the remap box of the bank in use: the left box at value 0, the
        // right one otherwise.
        inAuxCombo->setColour (juce::ComboBox::textColourId, value == 0 ? accent : kText);
        playAuxCombo->setColour (juce::ComboBox::textColourId, value == 0 ? kText : accent);
    }
    return false;
}
