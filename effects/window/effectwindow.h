#pragma once
// The effect window of an effects slot: a module window that shows the slot's left info box, its
// editor and its right info box side by side. Its maximise button keeps all effect windows on
// top instead of maximising (one always-on-top flag for them all). Its open flag and placement are the slot's window state
// ("-guiprefs/windows" "fx1" to "fx8").

#include "widgets/frame/modulewindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

class EffectWindow : public ModuleWindow
{
public:
    static constexpr int kWidth = 854, kHeight = 246;
    // The height that a reset of the window sizes gives an open effect window.
    static constexpr int kResetHeight = 240;
    // Window state of slot 0 ("fx1"); slot s has kFirstStateIndex + s.
    static constexpr int kFirstStateIndex = 19;

    EffectWindow (const juce::String& title, int fxSlot);

    int getSlot() const { return slot; }

protected:
    // Empties the slot's window and host component entries, then deletes the window.
    void closed() override;

private:
    const int slot;
};

// What an effect window shows: the slot's three panels, which it never owns.
class CEffectComponent : public juce::Component
{
public:
    explicit CEffectComponent (int fxSlot);
    ~CEffectComponent() override;

    int getSlot() const { return slot; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    const int slot;
};

// With force false: closes the slot's window when it is open, else opens it. With force true:
// opens it, or rebuilds its contents for the slot's current effect type when it is open.
void toggleEffectWindow (int fxSlot, bool force);

// The console's FX screen page changed to value (0 HOME, 1-8 the pages FX1 to FX8).
void followFxScreenPage (int value);

// Re-binds the graphic-EQ editor named by "/-prefs/rta/rtaongeq" when its window is open, so that
// its analyser overlay follows.
void refreshRtaOnGeqEditor();

// Deletes every open effect window; each stores its placement and keeps its open flag, so that
// the next start reopens it.
void deleteEffectWindows();

// Gives every open effect window the reset size (854 x 240, six pixels lower than it opens),
// keeping its position.
void resetEffectWindowSizes();

// Opens the window of every slot whose open flag is set (for the start-up restore).
void restoreEffectWindows();

// Deletes the slot's window, host component, editor and info boxes (a rack page that goes).
void releaseEffectSlot (int fxSlot);
// The same for every slot: for the end of the run, before the framework goes.
void releaseEffectSlots();
