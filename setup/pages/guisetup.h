#pragma once
// The "GUI Prefs" tab of the Setup window: the editor's own preferences ("/-guiprefs"), which
// never reach the console. "Shortcut Keys" opens the key map editor over the frame's command
// manager in a call-out box; "Initialize" asks the frame, after a confirmation, to close the
// utility windows and reset the window sizes. The Setup window builds the page once and hands
// it every change record.

#include "model/queue/cmessage.h"
#include "widgets/controls/xbutton.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <array>
#include <memory>

// The framework's key mapping editor over a command manager's key presses, in the editor's
// colours, 600 x 500. Key changes take effect in the command manager at once.
class KeymapEditor : public juce::Component
{
public:
    static constexpr int kWidth = 600, kHeight = 500;

    explicit KeymapEditor (juce::KeyPressMappingSet& mappings);

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::KeyMappingEditorComponent& getMappingEditor() { return editor; }

private:
    juce::KeyMappingEditorComponent editor;
};

class GuiSetup : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kOnTopBoxes = 14;

    GuiSetup();
    ~GuiSetup() override;

    // Always false.
    bool handleMessage (const Cmessage& record);

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    rButton& getShowControlGroup() { return showControl; }
    rButton& getTransportGroup() { return transport; }
    tButton& getOnTopBox (int k) { return *onTop[static_cast<size_t> (k)]; }
    tButton& getFaderFineBox() { return faderFine; }
    tButton& getSendsLinkBox() { return sendsLink; }
    tButton& getTapFlashBox() { return tapFlash; }
    tButton& getRestoreBox() { return restore; }
    tButton& getBusNamesBox() { return busNames; }
    tButton& getMeterRateBox() { return meterRate; }
    tButton& getRtaRateBox() { return rtaRate; }
    tButton& getScreenFollowsBox() { return screenFollows; }
    tButton& getChannelFollowsBox() { return channelFollows; }
    xButton& getShortcutButton() { return shortcutButton; }
    xButton& getInitializeButton() { return initializeButton; }

    // The key map editor of the call-out box while one is open (null otherwise).
    KeymapEditor* getOpenKeymapEditor() const { return openEditor.getComponent(); }

private:
    void bindControls();
    void openKeymapEditor();
    void askToInitialize();
    // Every check box whose leaf is node re-reads it.
    void refreshBoxes (const Cnode* node);

    rButton showControl;
    rButton transport;
    tButton sendsLink { "Apply changes to all channels" };
    tButton faderFine { "Fader mode fine" };
    tButton tapFlash { "Tap flashing always" };
    tButton restore { "Restore windows at startup" };
    tButton busNames { "Bus button names" };
    std::array<std::unique_ptr<tButton>, kOnTopBoxes> onTop;
    tButton meterRate { "Meter 50%" };
    tButton rtaRate { "RTA 50%" };
    tButton screenFollows { "Selected screen follows mixer" };
    tButton channelFollows { "Selected channel follows mixer" };
    xButton shortcutButton;
    xButton initializeButton;
    juce::Component::SafePointer<KeymapEditor> openEditor;
};
