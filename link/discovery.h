#pragma once
// Finding consoles on the network and starting or ending a console connection: the discovery
// probes, the list of consoles that answered (which the connection page shows), the choice of a
// device, the firmware check, the start of a session and the reset that every disconnect goes
// through. All of it runs on the message thread, except resetConnection, which the subscription
// thread also calls when the connection is lost.

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>

// The address probed first: a console's factory address.
inline constexpr const char* kDefaultConsoleAddress = "192.168.1.1";
inline constexpr int kProbePauseMs = 20;

// The connection page's list of consoles found and its connect actions. The page shows it and
// is told through the two callbacks when to redraw.
class DeviceList
{
public:
    // Consoles beyond this many are not listed (a network full of answers cannot grow the list
    // without end); consoles already listed are still updated.
    static constexpr int kMaxRows = 64;

    DeviceList();
    ~DeviceList();

    DeviceList (const DeviceList&) = delete;
    DeviceList& operator= (const DeviceList&) = delete;

    // "DEVICELIST" with one child "IP" + address per console; attributes No, MODEL, IP, NAME, FW.
    const juce::XmlElement& getList() const { return list; }
    int getRowCount() const { return rowCount; }
    // Attribute 1-4 (MODEL, IP, NAME, FW) or 0 (No) of a row, read by position; empty when absent.
    juce::String rowField (int row, int attribute) const;

    int getSelectedRow() const { return selectedRow; }
    const juce::String& getSelectedIp() const { return selectedIp; }
    const juce::String& getSelectedModel() const { return selectedModel; }
    const juce::String& getSelectedName() const { return selectedName; }
    const juce::String& getSelectedFirmware() const { return selectedFirmware; }

    // Adds the console or replaces its row in place; returns its row number ("No"), and whether
    // the console is new. An address that is not a dotted quad, or a new console while the list
    // is full, changes nothing and returns 0.
    int addOrUpdate (const juce::String& ip, const juce::String& name, const juce::String& model, const juce::String& firmware,
                     bool& isNew);
    // Removes every row and the selection.
    void clear();
    // Sets the "NAME" of the row of that address (compared without regard to case); false when
    // there is none.
    bool setRowName (const juce::String& ip, const juce::String& name);

    // Selects the row, aims the connection at its console and takes over its name.
    void selectDevice (int row);
    // Requests a connection to the selected console: "/status" goes to it.
    void connect();
    // Ends a connection (only while connected).
    void disconnect();

    std::function<void()> onTableChanged;                // the table should be refreshed and repainted
    std::function<void (bool pressed)> onConnectButton;  // the Connect button's pressed state
    void tableChanged();

private:
    void connectButton (bool pressed);

    juce::XmlElement list { "DEVICELIST" };
    int rowCount = 0;
    int selectedRow = -1;
    juce::String selectedIp, selectedModel, selectedName, selectedFirmware;
};

// The device list of the run; null while there is none.
extern std::atomic<DeviceList*> deviceList;

// The 8-byte probe to the default address, each interface's directed broadcast and
// "255.255.255.255", each followed by a 20 ms pause.
void discoverConsoles();
void sendXinfoProbe (const juce::String& ip);
// An "/xinfo" reply received while not connected.
void addDiscoveredConsole (const juce::String& ip, const juce::String& name, const juce::String& model, const juce::String& firmware);
// Four decimal numbers 0-255 without leading zeros, separated by dots.
bool isDottedQuadText (const juce::String& text);
// Retargets the connection when the address differs from the current console address.
void setConsoleAddress (const juce::String& ip);
// True for firmware 3.08 and newer, compared as numbers (major, then minor).
bool isCompatibleFirmware (const juce::String& firmware);
// A "/status" reply from the selected console while a connection is requested.
void checkConsoleStatus (const juce::String& ip, const juce::String& name);
void beginConsoleSession();
void resetConnection();
