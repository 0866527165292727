#pragma once
// The connection page: the consoles found on the network, the choice of one, connect and
// disconnect, the transfer direction and the synchronisation, a console address typed by hand,
// the renaming of the connected console, and this computer's own addresses.
//
// The page shows the link's device list and the local leaves of "setup/network"; it follows them
// through handleMessage, which its owner calls with every change record on the message thread.
// It looks its leaves up whenever it uses them, so it may be built before the trees exist and
// holds no leaf of a tree that is built again.
// Painting and layout only read: every leaf the page writes is written where the user acts or
// where a record tells of a change.

#include "link/discovery.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xtextbox.h"

#include "model/queue/cmessage.h"
#include "model/tree/cnode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class ConnectPage : public juce::Component,
                    public juce::TextEditor::Listener,
                    public juce::TableListBoxModel,
                    public juce::Button::Listener
{
public:
    static constexpr int kPcAddressLabels = 5;
    static constexpr int kManualIpLength = 15;
    static constexpr int kRenameLength = 24;

    // The page shows and drives this device list (the link's), which must outlive it.
    explicit ConnectPage (DeviceList& devices);
    ~ConnectPage() override;

    ConnectPage (const ConnectPage&) = delete;
    ConnectPage& operator= (const ConnectPage&) = delete;

    // Reacts to 'N' records of the network status, sync, sync direction and console leaves and
    // of the console's name.
    void handleMessage (const Cmessage& record);

    // Selects the row in the table and in the device list (which aims the connection at it).
    void selectDevice (int row);
    void connect();
    void disconnect();
    // Lays the page out again, ends a connection, empties the list and probes anew.
    void rescan();

    // The status text for a network status (0-3) while not connected.
    static juce::String statusWord (int status);

    void paint (juce::Graphics&) override;
    void resized() override;

    void textEditorReturnKeyPressed (juce::TextEditor&) override;

    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool rowIsSelected) override;
    void paintCell (juce::Graphics&, int row, int columnId, int width, int height, bool rowIsSelected) override;
    void cellClicked (int row, int columnId, const juce::MouseEvent&) override;
    void cellDoubleClicked (int row, int columnId, const juce::MouseEvent&) override;
    void sortOrderChanged (int newSortColumnId, bool isForwards) override;
    int getColumnAutoSizeWidth (int columnId) override;

    void buttonClicked (juce::Button*) override;

    // The controls, for the owner and for tests.
    juce::TableListBox& getTable() { return table; }
    xTextbox& getManualIpBox() { return manualIpBox; }
    xTextbox& getRenameBox() { return renameBox; }
    xButton& getManualIpButton() { return manualIpButton; }
    xButton& getRescanButton() { return rescanButton; }
    xButton& getConnectButton() { return connectButton; }
    xButton& getSyncButton() { return syncButton; }
    xButton& getRenameButton() { return renameButton; }
    juce::ToggleButton& getToPcToggle() { return toPcToggle; }
    juce::ToggleButton& getToConsoleToggle() { return toConsoleToggle; }
    juce::Label& getStatusLabel() { return statusLabel; }
    juce::Label& getPcAddressLabel (int k) { return pcAddresses[static_cast<size_t> (juce::jlimit (0, kPcAddressLabels - 1, k))]; }
    // The model picture that paint draws, or an invalid image when none is drawn.
    juce::Image getShownPicture() const { return showPicture ? cachedPicture : juce::Image(); }

private:
    void statusChanged();
    void showStatus();
    void refreshDirection();
    void refreshModelPicture();
    void refreshComputerAddresses();
    void refreshTable();
    void releaseConnection();
    void bindRenameBox();
    void applyManualAddress();
    void renameMixer();
    bool isConnected() const;

    DeviceList& devices;

    juce::TableListBox table;
    juce::Font cellFont;
    xTextbox manualIpBox;
    xTextbox renameBox;
    xButton manualIpButton, rescanButton, connectButton, syncButton, renameButton;
    juce::Label computerLabel, addressLabel, statusLabel, directionLabel;
    std::array<juce::Label, kPcAddressLabels> pcAddresses;
    tButton toPcToggle { "Mixer -> PC" };
    tButton toConsoleToggle { "PC -> Mixer" };

    juce::Image cachedPicture;
    bool showPicture = false;
};
