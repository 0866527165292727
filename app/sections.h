#pragma once
// The main section: the panel at the right edge of the main window. Its window buttons and the
// GUI scale pop-up; the channel preset keys (save, load, copy, paste within the channel scope of
// the channel section's tab); the show line (the selected cue, scene or snippet with previous,
// next, undo and go) and the recorder line (file or session, position, transport) while
// connected; the status block of the AES50 ports, clock and card; the main strip of the bus or
// main chosen by the 18 select buttons ("local/busmaster"), under the chosen strip's EQ curve,
// dynamics curve and pan bar; the automix groups, the mute groups, Clear Solo and the two talk
// buttons. The channel and fader sections are in mixer/.

#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include "app/mainsectionpictures.h"

#include <array>
#include <memory>
#include <string>

class MainContentComponent;
class iButton;
class talkButton;
class xButton;
class xFader;
class ChannelStrip;
class CeqCurve;
class Cdyngraph;
class xTextbox;

// What the status block shows, read from the tree (its lamps and texts).
struct StatusBlock
{
    juce::uint32 portLamp[2] {};
    juce::String portText[2];
    bool clockLocked = false;
    juce::String clockSource, clockRate;
    juce::uint32 cardLamp = 0;
    juce::String cardText;
};

class MainSection : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int kWidth = 188, kCompactWidth = 51, kHeight = 712;

    explicit MainSection (MainContentComponent& owner);
    ~MainSection() override;

    bool handleMessage (const Cmessage& record);

    // Opens the Setup window while on, closes it while off; it follows the window's open flag.
    iButton& getSetupButton() { return *setupButton; }

    static constexpr int kSelectButtons = 18;
    // Shows the strip of "local/busmaster" value v: buses 1-16 (0-15), main LR (16), M/C (17).
    void selectMainStrip (int v);
    // Copies the shown strip's equaliser bands into the curve.
    void updateEqCurve();
    int getShownStrip() const { return shownStrip; }
    ChannelStrip& getMainStrip() { return *mainStrip; }
    xButton& getSelectButton (int i) { return *selectButtons[static_cast<size_t> (i)]; }
    xButton& getEqOnButton() { return *eqOnButton; }
    xButton& getDynOnButton() { return *dynOnButton; }
    xFader& getPanBar() { return *panBar; }
    xButton& getMuteGroupButton (int i) { return *muteGroupButtons[static_cast<size_t> (i)]; }
    xButton& getAutomixButton (int i) { return *automixButtons[static_cast<size_t> (i)]; }
    xButton& getClearSoloButton() { return *clearSoloButton; }
    talkButton& getTalkButton (int i) { return *talkButtons[static_cast<size_t> (i)]; }

    // The window buttons, in their order of creation.
    enum WindowButton : int
    {
        routingWindow,
        libraryWindow,
        setupWindow,
        showControlWindow,
        meterWindow,
        resizeWindow,
        monitorWindow,
        assignWindow,
        utilityWindow,
        recorderWindow,
        windowButtonCount
    };
    iButton& getWindowButton (WindowButton b) { return b == setupWindow ? *setupButton : *windowButtons[static_cast<size_t> (b)]; }
    // Save, Load, Copy, Paste.
    iButton& getPresetButton (int i) { return *presetButtons[static_cast<size_t> (i)]; }
    // Previous, next, undo, go.
    iButton& getShowButton (int i) { return *showButtons[static_cast<size_t> (i)]; }
    // Stop, play/pause, rewind/previous, forward/next, record.
    iButton& getTransportButton (int i) { return *transportButtons[static_cast<size_t> (i)]; }
    // The pictures a button shows now (its normal look; the lit look is the same key lit).
    MainSectionPictures::Key getTransportPicture (int i, bool lit) const;
    MainSectionPictures::Key getShowControlPicture() const { return showControlKey; }
    MainSectionPictures::Key getRecorderPicture() const { return recorderKey; }
    xTextbox& getShowText() { return *showText; }
    xTextbox& getRecorderText() { return *recorderText; }
    xFader& getRecorderBar() { return *recorderBar; }
    int getCopySource() const { return copySource; }

    // Shows or hides what compact mode leaves out ("-guiprefs/maincompact"), and the talk buttons
    // while talkback is enabled.
    void applyCompactMode();
    // Lit while any solo switch is on, or else while the key solo is.
    void updateClearSoloButton();

    // The show line: the selected entry of the show in use with its number and name, blue while it
    // is the show's current entry; go lit while loading it would change something.
    void updateShowDisplay();
    // The Show Control button's picture for the show-control mode, then the show line.
    void updateShowControlButton();
    // The recorder line's source: the USB two-track recorder or the recorder card.
    void updateRecorderSource();
    // The transport buttons' lamps and pictures for a state in the USB recorder's numbering.
    void updateTransportButtons (int state);
    // The recorder text in card mode: "Recording session" or the selected session's name.
    void updateSessionText();
    // While the control surface is on: the main strip or the channel section follows the sends on
    // fader mode.
    void followSendsOnFader();
    // The status block as the tree has it.
    static StatusBlock readStatusBlock();
    void paintStatusBlock (juce::Graphics&);
    // The texts of the AES50 device list: 0 "-", 1 "n/n", then the device models.
    static constexpr int kDeviceNames = 35;
    static const char* deviceName (int index);
    // The cue number "a.b.c" of a cue's number n (b and c left out while zero).
    static juce::String cueNumberText (int n);

    // The reaction to a change of "-guiprefs/guiscale": every window scaled by the setting, the
    // main content at its design size in logical pixels.
    void applyGuiScale();

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

private:
    bool compact() const;
    void clearSolo();
    void refreshSelectText (int bus);
    void styleDynGraph();
    void setChannelScope();
    void openPopUp (std::unique_ptr<juce::Component> content, juce::Component& target);
    bool windowButtonClicked (juce::Button*);
    bool presetButtonClicked (juce::Button*);
    bool lineButtonClicked (juce::Button*);
    void handleLocalRecord (const Cmessage& record);
    void handlePreferenceRecord (const Cmessage& record);
    void handleRecorderRecord (const Cmessage& record);
    bool handleStatusRecord (const Cmessage& record);
    // Whether the show line reads the leaf: the number or data flag, or the name, of the entry it
    // names.
    static bool showLineReads (const void* leaf);
    void handleActionRecord (const Cmessage& record);
    bool cardMode() const;
    void setTapeTitle();
    void setKey (iButton& button, MainSectionPictures::Key normal, MainSectionPictures::Key lit);
    void initialiseWindows();

    int shownStrip = 70;
    int copySource = -1;
    bool connectedSeen = false;
    int sendsOnFaderBusmaster = 16;
    bool sendsOnFaderSeen = false;
    MainSectionPictures::Key showControlKey = MainSectionPictures::showLocal;
    MainSectionPictures::Key recorderKey = MainSectionPictures::recorderUsb;
    std::array<MainSectionPictures::Key, 5> transportNormal {}, transportLit {};
    MainContentComponent& owner;
    std::unique_ptr<ChannelStrip> mainStrip;
    std::unique_ptr<xButton> dynOnButton, eqOnButton;
    std::unique_ptr<xFader> panBar;
    std::unique_ptr<xTextbox> showText, recorderText;
    std::array<std::unique_ptr<iButton>, 4> presetButtons;
    std::array<std::unique_ptr<iButton>, 4> showButtons;
    std::array<std::unique_ptr<iButton>, 5> transportButtons;
    std::array<std::unique_ptr<iButton>, windowButtonCount> windowButtons; // the Setup slot stays empty
    std::unique_ptr<iButton> setupButton;
    std::unique_ptr<xFader> recorderBar;
    std::array<std::unique_ptr<xButton>, 6> muteGroupButtons;
    std::array<std::unique_ptr<xButton>, 2> automixButtons;
    std::unique_ptr<xButton> clearSoloButton;
    std::array<std::unique_ptr<xButton>, kSelectButtons> selectButtons;
    std::array<std::unique_ptr<talkButton>, 2> talkButtons;
    std::unique_ptr<CeqCurve> eqCurve;
    std::unique_ptr<Cdyngraph> dynGraph;
    RecordReceivers::Registration registration;
};
