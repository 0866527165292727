/*
 * Draws and runs the page on which a console is picked from a list, connected, renamed and
 * synchronised. A click calls the device list or the link functions, or writes a leaf of the local
 * tree; the widgets then follow the leaves, whose change records arrive in handleMessage. The
 * status leaf steers most of the page: 0 is searching, 1 disconnected, 2 connected, and other
 * values count as an error. DeviceList owns the rows and the chosen row, so the table's own
 * selection is a copy that has to be set along with it.
 */
#include "link/page/connectpage.h"

#include "link/linkleaves.h"
#include "link/osccom.h"
#include "link/page/consolepictures.h"
#include "link/platform.h"
#include "link/sync.h"

#include "model/console/consolemodel.h"
#include "model/seams/dialogs.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

using juce::Colour;
using juce::Justification;
using namespace linkleaves;

namespace
{
// The characters a console name may hold; no control characters (the name is one line of the
// console's display and of the tree text format).
const char* const kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz 0123456789.:_-,!#$%&'()*+[]?";

constexpr int kHeaderHeight = 20;

// Describes one table column. The id is one more than the field's index in DeviceList::rowField,
// because JUCE reserves column id 0; "Name" has id 4 and shows field 3. Dragging a column changes
// its place but not its id, so cells still find their field.
struct Column
{
    const char* title;
    int id, width, minimum, maximum;
};

const Column kColumns[] = { { "No", 1, 25, 15, 30 },
                            { "Model", 2, 50, 30, 70 },
                            { "IP", 3, 100, 50, 120 },
                            { "Name", 4, 110, 70, 160 },
                            { "FW", 5, 50, 80, 180 } };

void styleLabel (juce::Label& label, const juce::String& name, const juce::String& text, juce::Font font, juce::uint32 colour)
{
    label.setName (name);
    label.setText (text, juce::dontSendNotification);
    label.setFont (font);
    label.setColour (juce::Label::textColourId, Colour (colour));
    label.setJustificationType (Justification::centredLeft);
}

// Null while the root or its guiPrefs does not exist. renameMixer uses this address to find the
// list row of the console it has renamed.
Cparam* lastConsoleAddress()
{
    return consoleRoot != nullptr && consoleRoot->guiPrefs != nullptr ? consoleRoot->guiPrefs->ipaddr : nullptr;
}

// The leaves the page shows, looked up in the trees of the moment.
Cparam* statusLeaf() { return local ("setup/network/status"); }
Cparam* syncLeaf() { return local ("setup/network/sync"); }
Cparam* syncDirLeaf() { return local ("setup/network/sync_dir"); }
Cparam* consoleLeaf() { return local ("setup/network/console"); }
Cparam* versionLeaf() { return local ("setup/network/version"); }
Cparam* ipaddrLeaf() { return local ("setup/network/ipaddr"); }
// Comes from a different lookup than the leaves above, so bindRenameBox compares the pointer again
// each time instead of binding once.
Cparam* consoleNameLeaf() { return linkleaves::console ("-prefs/name"); }
} // namespace

// Builds the widgets first, then hooks into the device list, and at the end reads direction, sync
// and status from the leaves, so the page is right without waiting for a change record.
ConnectPage::ConnectPage (DeviceList& deviceList)
    : devices (deviceList),
      table ("device list table", this),
      cellFont (arialFont (14.0f, false)),
      manualIpButton ("Manual IP", Colour (WidgetColours::accent)),
      rescanButton ("Rescan", Colour (WidgetColours::accent)),
      connectButton ("Connect", Colour (WidgetColours::accent)),
      syncButton ("Synchronize", Colour (WidgetColours::accent)),
      renameButton ("Rename Mixer", Colour (WidgetColours::accent))
{
    // The device table.
    table.setHeaderHeight (kHeaderHeight);
    table.setOutlineThickness (1);
    // DeviceList keeps a single chosen row, so the table must not offer more.
    table.setMultipleSelectionEnabled (false);
    table.setColour (juce::ListBox::backgroundColourId, Colour (WidgetColours::listField));
    table.setColour (juce::ListBox::outlineColourId, Colour (WidgetColours::outline));
    table.setColour (juce::ListBox::textColourId, Colour (WidgetColours::text));
    // The sortable flag is absent, so a click on a header does not sort; columns can be resized,
    // moved and hidden.
    const int flags = juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable | juce::TableHeaderComponent::draggable
                      | juce::TableHeaderComponent::appearsOnColumnMenu;
    for (const Column& c : kColumns)
        table.getHeader().addColumn (c.title, c.id, c.width, c.minimum, c.maximum, flags);
    addAndMakeVisible (table);

    // The address typed by hand: digits and dots only.
    manualIpBox.setTooltip ("\"xxx.xxx.xxx.xxx\"");
    // This limits characters and length, not the form: "1..2" can still be typed, which is why
    // applyManualAddress tests the whole text.
    manualIpBox.setInputRestrictions (kManualIpLength, "0123456789.");
    manualIpBox.setFont (arialFont (16.0f, false));
    manualIpBox.setColour (juce::TextEditor::textColourId, Colour (WidgetColours::text));
    manualIpBox.setColour (juce::TextEditor::backgroundColourId, Colour (WidgetColours::darkField));
    manualIpBox.setColour (juce::TextEditor::outlineColourId, Colour (WidgetColours::outline));
    manualIpBox.setColour (juce::TextEditor::focusedOutlineColourId, Colour (WidgetColours::outline));
    manualIpBox.setColour (juce::TextEditor::highlightColourId, Colour (WidgetColours::outline));
    manualIpBox.setColour (juce::TextEditor::highlightedTextColourId, Colour (WidgetColours::accent));
    manualIpBox.setColour (juce::CaretComponent::caretColourId, Colour (WidgetColours::accent));
    manualIpBox.addListener (this);
    addAndMakeVisible (manualIpBox);

    // The console's name, shown while connected.
    renameBox.setInputRestrictions (kRenameLength, kNameCharacters);
    renameBox.setFont (arialFont (16.0f, false));
    renameBox.setColour (juce::TextEditor::backgroundColourId, Colour (WidgetColours::darkField));
    renameBox.setColour (juce::TextEditor::outlineColourId, Colour (WidgetColours::outline));
    renameBox.setIndents (4, 4);
    renameBox.setBorder ({ 1, 1, 1, 5 });
    bindRenameBox();
    // Added without being made visible; showStatus shows it when the status is 2.
    addChildComponent (renameBox);

    for (xButton* b : { &manualIpButton, &rescanButton, &connectButton, &syncButton, &renameButton })
    {
        // The component name given in the constructor's initialiser list doubles as the caption,
        // so changing the name changes what the user reads.
        b->setButtonText (b->getName());
        b->addListener (this);
        addAndMakeVisible (*b);
    }

    styleLabel (computerLabel, "computer", "This Computer", arialFont (16.0f, true), WidgetColours::text);
    styleLabel (addressLabel, "ipaddressPC", "IP Address(es)", arialFont (14.0f, false), WidgetColours::text);
    styleLabel (statusLabel, "connect status", "disconnected", arialFont (14.0f, false), WidgetColours::accent);
    styleLabel (directionLabel, "sync direction", "Sync Direction", arialFont (16.0f, true), WidgetColours::text);
    for (juce::Label* l : { &computerLabel, &addressLabel, &statusLabel, &directionLabel })
        addAndMakeVisible (*l);
    for (juce::Label& l : pcAddresses)
    {
        styleLabel (l, {}, {}, arialFont (14.0f, false), WidgetColours::text);
        addChildComponent (l);
    }

    toPcToggle.setName ("sync to pc");
    toConsoleToggle.setName ("sync to dc");
    for (tButton* t : { &toPcToggle, &toConsoleToggle })
    {
        t->setColour (juce::ToggleButton::textColourId, Colour (WidgetColours::text));
        // Sharing a radio group makes switching one toggle on switch the other off, so
        // refreshDirection needs to set just one of them.
        t->setRadioGroupId (1);
        t->addListener (this);
        addAndMakeVisible (*t);
    }
    toPcToggle.setToggleState (true, juce::dontSendNotification);

    // Both callbacks capture this page, and the device list is held by reference, so the
    // destructor has to clear them.
    devices.onTableChanged = [this] { refreshTable(); };
    devices.onConnectButton = [this] (bool pressed) { connectButton.setToggleState (pressed, juce::dontSendNotification); };

    refreshDirection();
    syncButton.setToggleState (valueOf (syncLeaf()) > 0, juce::dontSendNotification);
    showStatus();
}

// Binds the box to the name leaf of the moment. setParam runs just when the leaf is another
// object; refresh runs each time, since the same leaf may hold a new name.
void ConnectPage::bindRenameBox()
{
    if (renameBox.getParam() != consoleNameLeaf())
        renameBox.setParam (consoleNameLeaf());
    renameBox.refresh();
}

ConnectPage::~ConnectPage()
{
    // The device list is not owned and may live longer than the page; a callback left in place
    // would then reach a destroyed object.
    devices.onTableChanged = nullptr;
    devices.onConnectButton = nullptr;
    // The page is the table's model, and the table is destroyed after this body has run, so it
    // must let go of the page first.
    table.setModel (nullptr);
}

bool ConnectPage::isConnected() const
{
    // The pointer is loaded once, so the null test and the call use the same object. This asks the
    // link itself, while the widgets follow the status leaf.
    osc::OscCom* com = oscCom.load();
    return com != nullptr && com->isConnected();
}

// A value outside 0 to 2 reads as an error. showStatus writes its own text for 2, with the address
// added.
juce::String ConnectPage::statusWord (int s)
{
    switch (s)
    {
        case 0: return "searching devices";
        case 1: return "disconnected";
        case 2: return "connected";
        default: return "connection error";
    }
}

//==============================================================================
// Change records

void ConnectPage::handleMessage (const Cmessage& record)
{
    // The null test also matters for the comparisons below: a leaf that is not found would
    // otherwise equal a null record pointer and be taken as changed.
    if (record.kind != 'N' || record.pointer == nullptr)
        return;
    const void* leaf = record.pointer;
    if (leaf == statusLeaf())
    {
        statusChanged();
    }
    else if (leaf == syncLeaf())
    {
        syncButton.setToggleState (valueOf (syncLeaf()) > 0, juce::dontSendNotification);
    }
    else if (leaf == consoleLeaf())
    {
        updateConsoleModelIndex();
        refreshModelPicture();
        repaint();
    }
    else if (leaf == consoleNameLeaf())
    {
        bindRenameBox();
    }
    else if (leaf == syncDirLeaf())
    {
        refreshDirection();
    }
}

void ConnectPage::statusChanged()
{
    if (valueOf (statusLeaf()) == 0)
    {
        // Searching: nothing is chosen any more, and the list is gathered anew.
        setText (versionLeaf(), "-");
        setText (consoleLeaf(), "-");
        rescan();
    }
    else
    {
        refreshTable();
    }
    // Runs after rescan, which disables the connect and rename buttons, so that the final state of
    // the widgets comes from the status value.
    showStatus();
    repost (syncLeaf());
    repaint();
}

// Derives the widgets' state from the status. At 1, connecting needs a chosen row and rescanning
// is allowed; at 2, connect is lit, rescan is off, and sync and rename are available; at 3,
// connect is possible with a chosen row but rescan stays off.
void ConnectPage::showStatus()
{
    const int s = valueOf (statusLeaf());
    // A negative row means that nothing is chosen.
    connectButton.setEnabled (s > 0 && devices.getSelectedRow() >= 0);
    connectButton.setToggleState (s == 2, juce::dontSendNotification);
    syncButton.setEnabled (s == 2);
    renameButton.setEnabled (s == 2);
    if (s == 2)
        bindRenameBox();
    renameBox.setVisible (s == 2);
    rescanButton.setEnabled (s < 2);
    statusLabel.setText (s == 2 ? "connected [" + juce::String (textOf (ipaddrLeaf())) + "]" : statusWord (s), juce::dontSendNotification);
    refreshModelPicture();
}

// The value 1 means towards the console; any other value selects the PC. No notification is sent,
// so showing the leaf does not run buttonClicked and write it back.
void ConnectPage::refreshDirection()
{
    (valueOf (syncDirLeaf()) == 1 ? toConsoleToggle : toPcToggle).setToggleState (true, juce::dontSendNotification);
}

void ConnectPage::refreshModelPicture()
{
    // While a console is known, its model's picture; a console's own name (once connected)
    // shows none. The last model without a picture of its own keeps the one shown before.
    const int position = consoleModelPosition (textOf (consoleLeaf()));
    // A position at or above kCount skips the load and leaves cachedPicture alone. If no picture
    // was loaded before, it is still invalid and the next line hides it.
    if (valueOf (statusLeaf()) != 0 && position >= 0 && position < ConsolePictures::kCount)
        cachedPicture = ConsolePictures::get (position);
    showPicture = valueOf (statusLeaf()) != 0 && position >= 0 && cachedPicture.isValid();
}

void ConnectPage::refreshTable()
{
    // The row count has to be brought up to date before selecting, because the table ignores a row
    // beyond the count it knows.
    table.updateContent();
    const int selected = devices.getSelectedRow();
    if (selected >= 0)
        table.selectRow (selected, false, true);
    else
        table.deselectAllRows();
    // Cell texts are read while painting, so a changed name or firmware in an existing row needs a
    // repaint even when count and selection stay the same.
    table.repaint();
}

//==============================================================================
// Actions

void ConnectPage::selectDevice (int row)
{
    // Table and device list change together: the table gets its own selection, while the painting
    // and connectButton go by the device list's row.
    table.selectRow (row, false, true);
    devices.selectDevice (row);
}

void ConnectPage::connect() { devices.connect(); }

void ConnectPage::disconnect() { devices.disconnect(); }

// Resets the link directly instead of going through DeviceList::disconnect, and puts the button
// out at once. Used where a new search or a new connection follows immediately.
void ConnectPage::releaseConnection()
{
    resetConnection();
    connectButton.setToggleState (false, juce::dontSendNotification);
    table.repaint();
}

void ConnectPage::rescan()
{
    // The bounds set there are constants, so what this call brings is the fresh reading of the
    // computer's addresses at its end.
    resized();
    if (isConnected())
        releaseConnection();
    // The old rows are removed before discoverConsoles starts the new search. With no row left,
    // connecting and renaming are switched off here until showStatus runs again.
    table.deselectAllRows();
    devices.clear();
    table.updateContent();
    connectButton.setEnabled (false);
    renameButton.setEnabled (false);
    renameBox.setVisible (false);
    discoverConsoles();
}

void ConnectPage::applyManualAddress()
{
    // Only a plain address: other text would be looked up as a host name.
    const juce::String address = manualIpBox.getText().trim();
    // Text that fails the test is dropped without a message and stays in the box for correction.
    if (isDottedQuadText (address))
        setConsoleAddress (address);
}

void ConnectPage::renameMixer()
{
    Cparam* name = renameBox.getParam();
    if (name == nullptr)
        return;
    // Must come before the send and the row update, which both read the name from the leaf rather
    // than from the box.
    renameBox.commit();
    // Without a link object nothing is sent, yet the name in the list below is still updated.
    if (osc::OscCom* com = oscCom.load())
        com->sendNode (*name);
    if (devices.setRowName (juce::String (textOf (lastConsoleAddress())), juce::String (name->getString())))
        refreshTable();
}

void ConnectPage::buttonClicked (juce::Button* button)
{
    if (button == &rescanButton)
        rescan();
    else if (button == &connectButton)
        isConnected() ? disconnect() : connect();
    else if (button == &syncButton)
    {
        // Tested again at the click, although showStatus disables the button unless the status is
        // 2.
        if (valueOf (statusLeaf()) == 2)
        {
            // The button is lit while this leaf is above 0, so clearing it first makes the light
            // show the coming run and not the last one.
            setValue (syncLeaf(), 0);
            runSynchronisation();
        }
    }
    else if (button == &toPcToggle)
        setValue (syncDirLeaf(), 0);
    else if (button == &toConsoleToggle)
        setValue (syncDirLeaf(), 1);
    else if (button == &manualIpButton)
        applyManualAddress();
    else if (button == &renameButton)
        renameMixer();
}

void ConnectPage::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    // The box itself selects its whole text afterwards.
    if (&editor == &manualIpBox)
        applyManualAddress();
}

//==============================================================================
// The table

int ConnectPage::getNumRows() { return devices.getRowCount(); }

void ConnectPage::paintRowBackground (juce::Graphics& g, int row, int width, int height, bool)
{
    // The table's own selected flag, the unnamed last parameter, is ignored in favour of the
    // device list's row.
    if (row != devices.getSelectedRow())
        return;
    g.fillAll (Colour (WidgetColours::rowField));
    g.setColour (Colour (WidgetColours::accent));
    g.drawHorizontalLine (1, 0.0f, static_cast<float> (width));
    g.drawHorizontalLine (height - 1, 0.0f, static_cast<float> (width));
}

void ConnectPage::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool)
{
    g.setFont (cellFont);
    g.setColour (Colour (row == devices.getSelectedRow() ? WidgetColours::accent : WidgetColours::text));
    // Column ids start at 1 and fields at 0. The text keeps 2 pixels free on each side: in a
    // column 110 wide it runs from 2 to 108.
    g.drawText (devices.rowField (row, columnId - 1), 2, 0, width - 4, height, Justification::centredLeft, true);
    g.setColour (Colour (WidgetColours::offGrey));
    g.drawLine (static_cast<float> (width), 0.0f, static_cast<float> (width), static_cast<float> (height));
    g.drawLine (0.0f, static_cast<float> (height), static_cast<float> (width), static_cast<float> (height));
}

void ConnectPage::cellClicked (int row, int, const juce::MouseEvent& e)
{
    // A drag across the table is no choice of a row.
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    // The table has already moved its own highlight to the clicked row by now, while the device
    // list still holds the former choice. That is what makes it possible to go back after a
    // cancel.
    const int previous = devices.getSelectedRow();
    if (row != previous)
    {
        if (isConnected())
        {
            // The answer is the index of the button: 0 is "Disconnect". Any other answer keeps the
            // connection and puts the highlight back.
            const int answer = dialogs().ask (Dialogs::Icon::Question, "Select new device", "Disconnect active device?", { "Disconnect", "Cancel" });
            if (answer == 0)
            {
                // The old connection is ended before the choice moves to the new row.
                disconnect();
                selectDevice (row);
            }
            else if (previous >= 0)
                table.selectRow (previous, false, true);
            else
                table.deselectAllRows();
        }
        else
        {
            selectDevice (row);
        }
    }
    else
    {
        // A click with a modifier key can deselect the row in the table, so the highlight is set
        // again.
        table.selectRow (row, false, true);
    }
    // Whether connectButton is enabled depends on the chosen row; showStatus works that out, and
    // handleMessage reaches it through a record for the status leaf.
    repost (statusLeaf());
}

void ConnectPage::cellDoubleClicked (int row, int, const juce::MouseEvent& e)
{
    if (e.mouseWasDraggedSinceMouseDown())
        return;
    // No question is asked here, and the row need not be a new one: a double click on the
    // connected console drops the link and connects again. connect takes no row, so the selection
    // has to come before it.
    if (isConnected())
        releaseConnection();
    selectDevice (row);
    connect();
    repost (statusLeaf());
}

void ConnectPage::sortOrderChanged (int newSortColumnId, bool)
{
    // JUCE uses column id 0 for "no sort column".
    if (newSortColumnId != 0)
        refreshTable();
}

int ConnectPage::getColumnAutoSizeWidth (int columnId)
{
    // The start value and the margin give a width of at least 40: texts up to 32 pixels give 40, a
    // widest text of 75 gives 83. The margin covers the 4 pixels that paintCell leaves free.
    int widest = 32;
    for (int row = 0; row < devices.getRowCount(); ++row)
        widest = juce::jmax (widest, cellFont.getStringWidth (devices.rowField (row, columnId - 1)));
    return widest + 8;
}

//==============================================================================
// Layout and drawing

void ConnectPage::resized()
{
    // The layout is fixed and does not depend on the page's size. paint draws its captions at
    // matching constants, such as "Status:" at 114 beside statusLabel at 112, so move both
    // together.
    manualIpBox.setBounds (15, 15, 160, 25);
    manualIpButton.setBounds (204, 15, 100, 25);
    rescanButton.setBounds (204, 50, 100, 25);
    table.setBounds (15, 86, 290, 178);
    renameButton.setBounds (15, 272, 100, 25);
    renameBox.setBounds (144, 272, 160, 25);
    connectButton.setBounds (486, 10, 100, 25);
    statusLabel.setBounds (386, 112, 200, 30);
    directionLabel.setBounds (320, 140, 120, 30);
    toPcToggle.setBounds (336, 168, 120, 18);
    toConsoleToggle.setBounds (336, 186, 120, 18);
    syncButton.setBounds (486, 173, 100, 25);
    computerLabel.setBounds (320, 210, 200, 30);
    addressLabel.setBounds (330, 230, 100, 30);
    refreshComputerAddresses();
}

void ConnectPage::refreshComputerAddresses()
{
    // The interface list answers at once; no name lookup that could block the message thread.
    const auto interfaces = platform::localIpv4Interfaces();
    // Fills the labels from the top, 15 pixels apart (y 230, 245, 260). Labels without an
    // interface are emptied and hidden, and interfaces beyond kPcAddressLabels are not shown.
    for (int k = 0; k < kPcAddressLabels; ++k)
    {
        juce::Label& label = pcAddresses[static_cast<size_t> (k)];
        const bool present = k < static_cast<int> (interfaces.size());
        label.setText (present ? juce::String (platform::dottedText (interfaces[static_cast<size_t> (k)].address)) : juce::String(),
                       juce::dontSendNotification);
        label.setBounds (480, 230 + 15 * k, 100, 30);
        label.setVisible (present);
    }
}

void ConnectPage::paint (juce::Graphics& g)
{
    g.setColour (Colour (WidgetColours::darkField));
    g.fillRect (5, 5, 310, getHeight() - 10);
    g.setColour (Colour (0xff808080));
    g.fillRoundedRectangle (320.0f, 10.0f, 160.0f, 105.0f, 6.0f);

    g.setColour (Colour (WidgetColours::text));
    g.setFont (arialFont (14.0f, false));
    g.drawText ("Select Mixer from list", 15, 60, 200, 30, Justification::centredLeft);
    g.drawText ("Status:", 336, 114, 90, 30, Justification::centredLeft);
    g.drawText ("Current FW Version: " + (devices.getSelectedRow() >= 0 ? devices.getSelectedFirmware() : juce::String ("      ")), 144, 304,
                200, 25, Justification::centredLeft);
    g.drawText ("Version 3.2", 486, 304, 120, 25, Justification::centredLeft);

    // Drawn at half size, 5 pixels inside the grey field of 160 by 105: a picture of 300 by 190
    // becomes 150 by 95 and just fills the space within that margin.
    if (showPicture && cachedPicture.isValid())
        g.drawImage (cachedPicture, 325, 15, cachedPicture.getWidth() / 2, cachedPicture.getHeight() / 2, 0, 0, cachedPicture.getWidth(),
                     cachedPicture.getHeight());
}
