#pragma once
// The main section: the panel at the right edge of the main window. So far it has its Setup
// button; the main strip of the bus or main chosen by the 18 select buttons ("local/busmaster"),
// under the chosen strip's EQ curve, dynamics curve and pan bar; the automix groups, the mute
// groups, Clear Solo and the two talk buttons. The channel and fader sections are in mixer/.

#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class MainContentComponent;
class iButton;
class talkButton;
class xButton;
class xFader;
class ChannelStrip;
class CeqCurve;
class Cdyngraph;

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

    // Shows or hides what compact mode leaves out ("-guiprefs/maincompact"), and the talk buttons
    // while talkback is enabled.
    void applyCompactMode();
    // Lit while any solo switch is on, or else while the key solo is.
    void updateClearSoloButton();

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

private:
    bool compact() const;
    void clearSolo();
    void refreshSelectText (int bus);
    void styleDynGraph();

    int shownStrip = 70;
    MainContentComponent& owner;
    std::unique_ptr<ChannelStrip> mainStrip;
    std::unique_ptr<xButton> dynOnButton, eqOnButton;
    std::unique_ptr<xFader> panBar;
    std::unique_ptr<iButton> setupButton;
    std::array<std::unique_ptr<xButton>, 6> muteGroupButtons;
    std::array<std::unique_ptr<xButton>, 2> automixButtons;
    std::unique_ptr<xButton> clearSoloButton;
    std::array<std::unique_ptr<xButton>, kSelectButtons> selectButtons;
    std::array<std::unique_ptr<talkButton>, 2> talkButtons;
    std::unique_ptr<CeqCurve> eqCurve;
    std::unique_ptr<Cdyngraph> dynGraph;
    RecordReceivers::Registration registration;
};
