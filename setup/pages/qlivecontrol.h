#pragma once
// The SD-card recorder page ("Live SD-Recorder" of the Recorder window): the card's session and
// marker lists, its transport with a timeline, the elapsed and remaining time, the session's
// details, both cards' states, and the recorder settings with Format/Erase. Shown only while the
// console reports a recorder card; built anew each time the Recorder window opens, which hands it
// every change record.
//
// A full arrangement and a compact one ("-guiprefs/reccompact"). The page writes console leaves
// through the setters and sends them with the operations of setup/recorder/sdrecorder.h.

#include "model/queue/cmessage.h"
#include "setup/pages/sdsettings.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"
#include "widgets/controls/xtable.h"
#include "widgets/controls/xtextbox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class QliveControl : public juce::Component, public juce::Button::Listener, public juce::Slider::Listener, public juce::ComboBox::Listener
{
public:
    // The transport keys of each set, in this order.
    enum TransportKey
    {
        stopKey,
        playKey,
        previousKey,
        nextKey,
        recordKey,
        markerKey
    };
    static constexpr int kTransportKeys = 6;

    // owner: the component that made the page (not owned).
    explicit QliveControl (juce::Component* owner);
    ~QliveControl() override;

    // Always false.
    bool handleMessage (const Cmessage& record);

    // The transport command, then the new state on the key set in use.
    void sdTransportButtonPressed (int code);
    // Shows the state on the large (or the small) key set.
    void showSdTransportState (int state, bool smallSet);
    void showSdElapsedTime();
    void showSdRemainingTime();

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    bool isCompact() const;
    int getActivityPhase() const { return sdActivityPhase; }
    xTable& getSessionList() { return sessionList; }
    xTable& getMarkerList() { return markerList; }
    iButton& getTransportKey (TransportKey key, bool smallSet) { return *(smallSet ? smallKeys : largeKeys)[static_cast<size_t> (key)]; }
    holdButton& getRewindButton() { return *rewindButton; }
    holdButton& getForwardButton() { return *forwardButton; }
    holdButton& getPrelistenButton() { return *prelistenButton; }
    iButton& getDeleteSessionButton() { return deleteSessionButton; }
    iButton& getDeleteMarkerButton() { return deleteMarkerButton; }
    iButton& getSaveMarkerButton() { return saveMarkerButton; }
    iButton& getCompactButton() { return compactButton; }
    juce::Slider& getTimeline() { return timeline; }
    xTextbox& getElapsedBox() { return elapsedBox; }
    xTextbox& getRemainingBox() { return remainingBox; }
    rButton& getPlaybackGroup() { return settings.playback; }
    rButton& getRoutingGroup() { return settings.routing; }
    rButton& getCardGroup() { return settings.card; }
    rButton& getTracksGroup() { return settings.tracks; }
    xCombobox& getUsbInterface() { return usbInterface; }
    xButton& getFormatButton() { return formatButton; }

private:
    // The user clicked a row of the session or the marker list.
    void sessionClicked();
    void markerClicked();
    void redraw (xTable& list);
    void showFormatText();

    [[maybe_unused]] juce::Component* const owner;
    int sdActivityPhase = 0;

    xTable sessionList;
    xTable markerList;
    iButton deleteSessionButton;
    iButton deleteMarkerButton;
    iButton saveMarkerButton;
    std::unique_ptr<holdButton> rewindButton;
    std::unique_ptr<holdButton> forwardButton;
    std::unique_ptr<holdButton> prelistenButton;
    iButton compactButton;
    std::array<std::unique_ptr<iButton>, kTransportKeys> largeKeys;
    std::array<std::unique_ptr<iButton>, kTransportKeys> smallKeys;
    juce::Slider timeline { "timeline" };
    xTextbox elapsedBox;
    xTextbox remainingBox;
    SdSettingGroups settings;
    xCombobox usbInterface;
    xButton formatButton { "Format", juce::Colour (0xff63a9ff) };
};
