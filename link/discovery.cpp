/*
 * Takes a console from its first reply to a running session. Each reply to a probe becomes a row
 * of the device list; selecting a row aims the OSC object at its address, connecting sends
 * "/status", and the reply to that starts the session if it matches the selected row. A row must
 * therefore be selected before connecting. The stages share leaves under "setup/network": the
 * status is 1 after a reset and 2 in a session, and "connect" marks a pending request.
 */
#include "link/discovery.h"

#include "link/linkleaves.h"
#include "link/osccom.h"
#include "link/oscsub.h"
#include "link/platform.h"
#include "link/sync.h"

#include "model/seams/dialogs.h"

std::atomic<DeviceList*> deviceList { nullptr };

namespace
{
using namespace linkleaves;

// An OSC string ends in a zero and is padded to a multiple of four bytes: 6 characters and 2 zeros
// make 8.
const char kProbe[8] = { '/', 'x', 'i', 'n', 'f', 'o', 0, 0 };

std::string text (const juce::String& s) { return s.toStdString(); }

bool isConnected()
{
    osc::OscCom* com = oscCom.load();
    return com != nullptr && com->isConnected();
}

// Connects to the row's console without a question (a known console found again).
void connectToRow (DeviceList& devices, int row)
{
    // The old connection ends first, while the OSC object still has its address; selecting the row
    // changes that address, and connecting needs the selection.
    devices.disconnect();
    devices.selectDevice (row);
    devices.connect();
}

// A component of a version text: its leading decimal digits; false when there are none.
bool readNumber (juce::String::CharPointerType& p, int& number)
{
    if (! juce::CharacterFunctions::isDigit (*p))
        return false;
    number = 0;
    // The limit stops a long run of digits before the integer can overflow: the number has six
    // digits at most. Leading zeros do not count, so "08" gives 8.
    while (juce::CharacterFunctions::isDigit (*p) && number < 100000)
        number = number * 10 + static_cast<int> (p.getAndAdvance() - '0');
    return true;
}
} // namespace

//==============================================================================
// The device list

DeviceList::DeviceList() { deviceList.store (this); }

DeviceList::~DeviceList()
{
    DeviceList* self = this;
    // Clears the global pointer only if it still names this list, so a list registered later stays
    // in place.
    deviceList.compare_exchange_strong (self, nullptr);
}

juce::String DeviceList::rowField (int row, int attribute) const
{
    const juce::XmlElement* element = list.getChildElement (row);
    if (element == nullptr || attribute < 0 || attribute >= element->getNumAttributes())
        return {};
    return element->getAttributeValue (attribute);
}

int DeviceList::addOrUpdate (const juce::String& ip, const juce::String& name, const juce::String& model, const juce::String& firmware,
                             bool& isNew)
{
    isNew = false;
    // The address becomes part of the row's tag name: only a plain address is taken.
    if (! isDottedQuadText (ip))
        return 0;
    const juce::String tag = "IP" + ip;
    juce::XmlElement* found = nullptr;
    for (auto* row : list.getChildIterator())
        if (row->getTagName().equalsIgnoreCase (tag))
        {
            found = row;
            break;
        }
    // With 64 rows a new address is refused, while a listed one still gets its update.
    if (found == nullptr && rowCount >= kMaxRows)
        return 0;
    isNew = found == nullptr;
    // Rows are only appended, replaced in place or removed all together, so the number minus one
    // is always the row's position. The automatic connection relies on this.
    const int number = found != nullptr ? found->getStringAttribute ("No").getIntValue() : rowCount + 1;

    auto* element = new juce::XmlElement (tag);
    // The order of these calls matters, because fields are read by position: No is 0, MODEL 1, IP
    // 2, NAME 3 and FW 4.
    element->setAttribute ("No", number);
    element->setAttribute ("MODEL", model);
    element->setAttribute ("IP", ip);
    element->setAttribute ("NAME", name);
    element->setAttribute ("FW", firmware);
    // The list owns the new element from here on, and replacing deletes the old one, so the found
    // pointer must not be used afterwards.
    if (found != nullptr)
        list.replaceChildElement (found, element);
    else
        list.addChildElement (element);
    rowCount = list.getNumChildElements();
    return number;
}

void DeviceList::clear()
{
    list.deleteAllChildElements();
    rowCount = 0;
    selectDevice (-1);
}

bool DeviceList::setRowName (const juce::String& ip, const juce::String& name)
{
    const juce::String tag = "IP" + ip;
    for (auto* row : list.getChildIterator())
        if (row->getTagName().equalsIgnoreCase (tag))
        {
            // Changes only the row: the selected name is a copy and keeps its value until the row
            // is selected again.
            row->setAttribute ("NAME", name);
            return true;
        }
    return false;
}

void DeviceList::selectDevice (int row)
{
    // An index outside the list, such as -1, clears the selection but leaves the console address
    // as it is.
    if (row < 0 || row >= rowCount)
    {
        selectedRow = -1;
        selectedIp = selectedModel = selectedName = selectedFirmware = {};
        return;
    }
    selectedRow = row;
    selectedModel = rowField (row, 1);
    selectedIp = rowField (row, 2);
    selectedName = rowField (row, 3);
    selectedFirmware = rowField (row, 4);
    setConsoleAddress (selectedIp);
    setText (console ("-prefs/name"), text (selectedName));
    repost (local ("setup/network/console"));
}

void DeviceList::connect()
{
    // Status 1 is what a reset leaves behind. In any other state, such as a running session, the
    // call drops the connection and releases the button.
    if (valueOf (local ("setup/network/status")) == 1)
    {
        setText (local ("setup/network/console"), text (selectedModel));
        setText (local ("setup/network/version"), text (selectedFirmware));
        setValue (local ("setup/network/connect"), 1);
        connectButton (true);
    }
    else
    {
        resetConnection();
        connectButton (false);
    }
    if (osc::OscCom* com = oscCom.load())
        com->sendAddressOnly ("/status");
    // One reconnection request covers one attempt; left set, it would make later replies connect
    // without a question.
    setValue (local ("tryreconnect"), 0);
}

void DeviceList::disconnect()
{
    if (! isConnected())
        return;
    resetConnection();
    connectButton (false);
}

void DeviceList::tableChanged()
{
    if (onTableChanged)
        onTableChanged();
}

void DeviceList::connectButton (bool pressed)
{
    if (onConnectButton)
        onConnectButton (pressed);
}

//==============================================================================
// Discovery

void sendXinfoProbe (const juce::String& ip)
{
    if (osc::OscCom* com = oscCom.load())
        if (UdpConnection* udp = com->getUdpConnection(); udp != nullptr && udp->hasSocket())
            udp->sendToHost (ip, kProbe, sizeof (kProbe));
    // The pause comes even when nothing could be sent, and it blocks the calling thread.
    juce::Thread::sleep (kProbePauseMs);
}

void discoverConsoles()
{
    // A socket that failed while searching is made again, or discovery would go silent.
    if (osc::OscCom* com = oscCom.load())
        com->ensureSocket();
    sendXinfoProbe (kDefaultConsoleAddress);
    // One probe per interface joins the two fixed ones, so with two interfaces the four pauses
    // take at least 80 ms.
    for (const auto& entry : platform::localIpv4Interfaces())
        sendXinfoProbe (platform::directedBroadcast (entry.address, entry.netmask));
    sendXinfoProbe ("255.255.255.255");
}

void addDiscoveredConsole (const juce::String& ip, const juce::String& name, const juce::String& model, const juce::String& firmware)
{
    DeviceList* devices = deviceList.load();
    if (devices == nullptr)
        return;
    bool isNew = false;
    const int number = devices->addOrUpdate (ip, name, model, firmware, isNew);
    if (number == 0)
        return;

    Cparam* lastIp = consoleRoot != nullptr && consoleRoot->guiPrefs != nullptr ? consoleRoot->guiPrefs->ipaddr : nullptr;
    // After "Try reconnect" the console's row may still be listed: a reply that came in before the
    // connection page's rescan (which clears the list) found the row and set the status to 1, so
    // that no rescan follows. The user asked for the reconnection: the row's reply makes it too.
    const bool reconnect = valueOf (local ("tryreconnect")) == 1;
    // Only the console of the last session, known by its saved address, gets this far, and only
    // while no connection exists or is pending. A listed console that answers again is not new, so
    // its repeated replies do not repeat the question.
    if ((isNew || reconnect) && ! isConnected() && valueOf (local ("setup/network/status")) < 2
        && valueOf (local ("setup/network/connect")) == 0 && text (ip) == textOf (lastIp))
    {
        if (reconnect)
        {
            connectToRow (*devices, number - 1);
        }
        else
        {
            const int answer = dialogs().ask (Dialogs::Icon::Question, "Connect to " + text (model),
                                              "NAME: " + text (name) + ", IP: " + text (ip), { "Connect", "Cancel" });
            // A dialog that closes unanswered leaves the saved address alone, so the question can
            // return when the console is next found as new. Cancel empties the address, which no
            // listed console can match.
            if (answer == 0)
                connectToRow (*devices, number - 1);
            else if (answer != Dialogs::kUnanswered)
                setText (lastIp, ""); // do not ask again for this console
        }
    }
    devices->tableChanged();
}

bool isDottedQuadText (const juce::String& text)
{
    const juce::StringArray parts = juce::StringArray::fromTokens (text, ".", "");
    if (parts.size() != 4)
        return false;
    for (const juce::String& part : parts)
    {
        if (part.isEmpty() || part.length() > 3 || ! part.containsOnly ("0123456789") || (part.length() > 1 && part[0] == '0')
            || part.getIntValue() > 255)
            return false;
    }
    return true;
}

void setConsoleAddress (const juce::String& ip)
{
    osc::OscCom* com = oscCom.load();
    // Selecting the same console again must not cause a needless reconnection.
    if (com == nullptr || ip == com->getConsoleAddress())
        return;
    com->setConsoleAddressText (ip);
    com->reconnect();
}

//==============================================================================
// Connection start and reset

bool isCompatibleFirmware (const juce::String& firmware)
{
    auto p = firmware.getCharPointer();
    int major = 0, minor = 0;
    if (! readNumber (p, major))
        return false;
    if (*p == '.')
    {
        ++p;
        if (! readNumber (p, minor))
            minor = 0;
    }
    // Major and minor are compared as whole numbers: "3.08" gives 3 and 8 and passes, as does
    // "3.10" with minor 10, while "3" counts as 3.0 and fails. A text that does not start with a
    // digit was refused above.
    return major > 3 || (major == 3 && minor >= 8);
}

void checkConsoleStatus (const juce::String& ip, const juce::String& name)
{
    DeviceList* devices = deviceList.load();
    // Both address and name must match the selection, so a late reply from a console chosen
    // earlier starts nothing.
    if (devices == nullptr || ip != devices->getSelectedIp() || name != devices->getSelectedName())
        return;
    if (! isCompatibleFirmware (devices->getSelectedFirmware()))
    {
        dialogs().showMessage (Dialogs::Icon::Warning, "Incompatible Mixer Firmware!", "Please update to latest version", "Ok");
        return;
    }
    setText (local ("setup/network/console"), text (name));
    // Must be written before the session begins, which copies this leaf into the saved address.
    setText (local ("setup/network/ipaddr"), text (ip));
    beginConsoleSession();
}

void beginConsoleSession()
{
    osc::OscCom* com = oscCom.load();
    if (com == nullptr || com->getUdpConnection() == nullptr)
        return;
    // Comes before the subscriptions below, as these are sent only while connected.
    com->setConnected (true);
    OscSub* sub = oscSub.load();
    // Every session starts with a fresh watchdog: a time-stamp left from an earlier session
    // would otherwise declare the new one lost before its first states report.
    if (sub != nullptr)
        sub->armWatchdog();
    // Remembers this console, so that discovery offers it when it is found again.
    if (consoleRoot != nullptr && consoleRoot->guiPrefs != nullptr)
        setText (consoleRoot->guiPrefs->ipaddr, textOf (local ("setup/network/ipaddr")));
    setValue (local ("setup/network/status"), 2);
    repost (console ("-stat/grpfaderbank"));
    if (sub != nullptr)
    {
        sub->subscribeHiddenStates();
        juce::Thread::sleep (1);
        sub->subscribeHiddenPrefs();
    }

    // Called only where the user declines a transfer; the paths that synchronise do not subscribe
    // the meters here.
    auto subscribeDefaultMeters = [sub] {
        if (sub != nullptr)
            sub->subscribeDefaultMeters();
    };
    const int direction = dialogs().ask (Dialogs::Icon::Question, "Synchronize (recommended)", "Do you want to transfer current settings?",
                                         { "Mixer -> PC", "PC -> Mixer", "Cancel" });
    // Without an answer the session stays connected, with just the hidden states and preferences
    // subscribed.
    if (direction == Dialogs::kUnanswered)
        return;
    if (direction == 0)
    {
        // The direction is set before the run starts: 0 brings the mixer's settings to the PC, 1
        // sends the PC's to the mixer.
        setValue (local ("setup/network/sync_dir"), 0);
        setValue (local ("setup/network/sync"), 1);
        runSynchronisation();
    }
    else if (direction == 1)
    {
        const int go = dialogs().ask (Dialogs::Icon::Question, "Synchronize from PC", "Mixer parameters will be set to current Edit settings!",
                                      { "Continue", "Cancel" });
        if (go == Dialogs::kUnanswered)
            return;
        if (go != 0)
        {
            subscribeDefaultMeters();
            return;
        }
        setValue (local ("setup/network/sync_dir"), 1);
        setValue (local ("setup/network/sync"), 1);
        if (consoleRoot != nullptr)
        {
            if (consoleRoot->consoleShow != nullptr)
                setValue (consoleRoot->consoleShow->current, -1);
            if (consoleRoot->localShow != nullptr)
                setValue (consoleRoot->localShow->current, -1);
        }
        runSynchronisation();
    }
    else
    {
        subscribeDefaultMeters();
    }
}

void resetConnection()
{
    OscSub* sub = oscSub.load();
    // Unsubscribing comes first because it needs the connection, which the next step marks as
    // ended.
    if (sub != nullptr)
        sub->unsubscribeAll();
    if (osc::OscCom* com = oscCom.load())
        com->setConnected (false);
    if (sub != nullptr)
        sub->disarmWatchdog();

    // With status 1 the next connect request is accepted, and with "connect" at 0 discovery may
    // offer the console again.
    setValue (local ("setup/network/status"), 1);
    setValue (local ("setup/network/connect"), 0);
    setValue (local ("setup/network/sync"), 0);

    // What only a connected console keeps up to date.
    setValue (console ("-stat/xcardtype"), 0);
    setValue (console ("-stat/aes50/state"), 31);
    setText (console ("-stat/aes50/A"), "");
    setText (console ("-stat/aes50/B"), "");
    setValue (console ("-stat/usbmounted"), 0);
    setText (console ("-stat/tape/path"), "");
    setText (console ("-stat/tape/title"), "");
    setValue (console ("-stat/tape/state"), 0);
    // These two sit in the local tree, as the states table marks them, unlike the console leaves
    // around them.
    setValue (local ("rec/usb/dir/dirpos"), 0);
    setValue (local ("rec/usb/dir/maxpos"), 0);
    // The states table has none of these leaves, so the next session's states report will not
    // refill them.
    for (const char* path : { "-urec/sessionpos", "-urec/sessionmax", "-urec/markermax", "-urec/batterystate", "-urec/sd1state", "-urec/sd2state" })
        setValue (console (path), 0);
    setText (console ("-urec/sd1info"), "");
    setText (console ("-urec/sd2info"), "");
}
