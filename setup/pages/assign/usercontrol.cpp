/*
 * Shows and edits the codes of one user-assign set as rows of combo boxes, with a clickable column
 * for the set colour. refreshRow decodes a code leaf into the rows cache and its selectors;
 * comboBoxChanged composes a new row from that cache, writes the code text to the leaf and decodes
 * it again, so the display follows the stored code and not the raw choice. Change records enter
 * through handleMessage, which refreshes the matching row or the colour. A colour click only
 * writes its leaf; the frame moves when the record for that leaf comes back.
 */
#include "setup/pages/assign/usercontrol.h"

#include "model/console/croot.h"
#include "widgets/look/widgetfonts.h"

#include <algorithm>

namespace
{
constexpr juce::uint32 kBackground = 0xff111111;
constexpr juce::uint32 kText = 0xffededed;
constexpr juce::uint32 kOutline = 0xff4b4b4b;
constexpr juce::uint32 kCurrent = 0xff63a9ff;
constexpr juce::uint32 kGrey = 0xff808080;
constexpr int kTop = 60, kRowPitch = 30, kCellHeight = 16;
constexpr int kColumnX[] = { 270, 400, 530, 660 };
constexpr int kColourX = 30, kColourWidth = 104, kColourHeight = 260;
} // namespace

//==============================================================================
UserComboBox::UserComboBox (int rowIndex) : juce::ComboBox ("userComboBox"), row (rowIndex)
{
    setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::ComboBox::outlineColourId, juce::Colour (kOutline));
    setColour (juce::ComboBox::textColourId, juce::Colour (kText));
    setColour (juce::ComboBox::arrowColourId, juce::Colour (kText));
}

void UserComboBox::show (const usertexts::Selector& selector)
{
    // A negative list number or an empty list means the row has no such selector. The old list and
    // count are kept, so showing the same list again later needs no refill.
    if (selector.list < 0 || selector.count <= 0)
    {
        setVisible (false);
        return;
    }
    if (selector.list != list || selector.count != count)
    {
        list = selector.list;
        count = selector.count;
        clear (juce::dontSendNotification);
        // Ids start at 1 because JUCE keeps id 0 for "nothing selected".
        int id = 1;
        for (const std::string& item : usertexts::listItems (list, count))
            addItem (juce::String (item), id++);
    }
    // The value is clamped into the list before it becomes an id: with 5 items, a value of 7
    // selects index 4, id 5. Staying silent matters here, since a notification would enter
    // comboBoxChanged and write the code back.
    setSelectedId (std::clamp (selector.value, 0, std::max (0, count - 1)) + 1, juce::dontSendNotification);
    setVisible (true);
}

//==============================================================================
UserControl::UserControl (int assignSet) : set (std::clamp (assignSet, 0, 2))
{
    setName ("UserControl");
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
        {
            // The array owns the boxes; the component tree only refers to them. They are added
            // hidden, and show decides which ones appear.
            auto box = std::make_unique<UserComboBox> (r);
            box->addListener (this);
            addChildComponent (*box);
            selectors[static_cast<size_t> (r)][static_cast<size_t> (c)] = std::move (box);
        }
    colourButton.addListener (this);
    addAndMakeVisible (colourButton);
    if (consoleRoot != nullptr)
        colour = consoleRoot->config->userColor[static_cast<size_t> (set)]->getValue();
    for (int r = 0; r < kRows; ++r)
        refreshRow (r);
    // Comes last because setting the size runs resized, which dereferences every selector.
    setSize (800, 470);
}

UserControl::~UserControl()
{
    for (auto& row : selectors)
        for (auto& box : row)
            box->removeListener (this);
}

// Maps a page row to its code leaf: rows 0-3 are the encoders and rows 4-11 the buttons, so row 6
// is button 2. Returns null without a console tree, which callers must check before writing.
Cparam* UserControl::codeLeaf (int row) const
{
    if (consoleRoot == nullptr)
        return nullptr;
    const auto s = static_cast<size_t> (set);
    return row < 4 ? consoleRoot->config->userEncoders[s][static_cast<size_t> (row)]
                   : consoleRoot->config->userButtons[s][static_cast<size_t> (row - 4)];
}

void UserControl::refreshRow (int row)
{
    const auto r = static_cast<size_t> (row);
    rows[r] = usertexts::readRow (set, row);
    selectors[r][0]->show (rows[r].type);
    for (size_t c = 0; c < 3; ++c)
        selectors[r][c + 1]->show (rows[r].values[c]);
    // The fifth column has no value of its own in a row and stays hidden.
    selectors[r][4]->setVisible (false);
}

void UserControl::comboBoxChanged (juce::ComboBox* changed)
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < 4; ++c)
        {
            UserComboBox& box = *selectors[static_cast<size_t> (r)][static_cast<size_t> (c)];
            if (&box != changed)
                continue;
            const bool button = r >= 4;
            // Only column c changes; composeRow gets the other columns from the cached row, so the
            // cache must match what the selectors show. Column 0 is the target type, 1-3 are the
            // values.
            const usertexts::Row row = usertexts::composeRow (button, rows[static_cast<size_t> (r)], c, box.getSelectedIndex());
            if (Cparam* leaf = codeLeaf (r))
                leaf->setText (usertexts::codeOf (button, row).c_str());
            refreshRow (r);
            return;
        }
}

void UserControl::colourClickedAt (int y)
{
    if (consoleRoot == nullptr)
        return;
    // Integer division turns the height into a cell: y = 100 gives (100 - 60) / 16 = 2. The column
    // is 260 high but its cells fill only 256, so the clamp gives the last four pixels to colour
    // 15.
    consoleRoot->config->userColor[static_cast<size_t> (set)]->setValue (std::clamp ((y - kTop) / kCellHeight, 0, 15));
}

void UserControl::buttonClicked (juce::Button* clicked)
{
    if (clicked == &colourButton)
        colourClickedAt (colourButton.getY() + colourButton.lastY);
}

bool UserControl::handleMessage (const Cmessage& record)
{
    if ((record.kind != 'N' && record.kind != 'I') || record.type != NodeType::UserControls || consoleRoot == nullptr)
        return false;
    const Cparam* colourLeaf = consoleRoot->config->userColor[static_cast<size_t> (set)];
    if (record.pointer == colourLeaf)
    {
        colour = colourLeaf->getValue();
        repaint();
        return false;
    }
    for (int r = 0; r < kRows; ++r)
        if (record.pointer == codeLeaf (r))
            refreshRow (r);
    return false;
}

void UserControl::resized()
{
    colourButton.setBounds (kColourX, kTop, kColourWidth, kColourHeight);
    for (size_t r = 0; r < kRows; ++r)
    {
        const int y = kTop + kRowPitch * static_cast<int> (r);
        for (size_t c = 0; c < 4; ++c)
            selectors[r][c]->setBounds (kColumnX[c], y, 120, 24);
        selectors[r][4]->setBounds (kColumnX[3] + 130, y, 0, 24);
    }
}

void UserControl::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (kBackground));
    g.setColour (juce::Colour (kText));
    g.setFont (arialFont (16.0f, true));
    g.drawText ("Assignable Controls Configuration", 30, 6, 500, 22, juce::Justification::centredLeft);
    g.setFont (arialFont (15.0f, true));
    g.drawText ("Select Color", kColourX, 34, 120, 20, juce::Justification::centredLeft);
    g.drawText ("Control", 164, 34, 100, 20, juce::Justification::centredLeft);
    g.drawText ("Target Type", kColumnX[0], 34, 120, 20, juce::Justification::centredLeft);

    g.setFont (arialFont (14.0f, false));
    const std::vector<std::string> names = usertexts::listItems (0);
    for (int r = 0; r < kRows && r < static_cast<int> (names.size()); ++r)
        g.drawText (juce::String (names[static_cast<size_t> (r)]), 180, kTop + kRowPitch * r, 90, 24, juce::Justification::centredLeft);

    // The sixteen colours: 0-7 filled, 8-15 outlined on black (8 in grey), the current one framed.
    g.setFont (arialFont (12.0f, false));
    for (int i = 0; i < 16; ++i)
    {
        const juce::Rectangle<int> cell (kColourX, kTop + kCellHeight * i, kColourWidth, kCellHeight);
        const juce::Colour c (usertexts::setColour (i));
        // The inset leaves a margin around the fill, where the frame of the current colour is
        // drawn without covering it.
        const juce::Rectangle<int> inner = cell.reduced (2, 1);
        if (i < 8)
        {
            g.setColour (c);
            g.fillRect (inner);
            // The colour set last in each branch is also the one the "Assign" text is drawn in.
            g.setColour (i == 0 ? juce::Colour (kGrey) : juce::Colours::black);
        }
        else
        {
            g.setColour (juce::Colours::black);
            g.fillRect (inner);
            g.setColour (i == 8 ? juce::Colour (kGrey) : c);
            g.drawRect (inner, 1);
        }
        g.drawText ("Assign", inner, juce::Justification::centred);
        if (i == colour)
        {
            g.setColour (juce::Colour (kCurrent));
            g.drawRect (cell, 1);
        }
    }
}
