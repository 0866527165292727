#pragma once
// A module window: a framework-drawn document window in the editor's colours that shows a module
// component (or a section) without owning it. Its open flag and placement live in the settings
// tree ("-guiprefs/windows"), so that the next run can reopen it where it was. Escape (without
// Shift, Ctrl or Alt) closes it like its close button; its destructor stores its placement.

#include <juce_gui_basics/juce_gui_basics.h>

class Cwindowstate;

class ModuleWindow : public juce::DocumentWindow
{
public:
    // stateIndex: its node in "-guiprefs/windows".
    ModuleWindow (const juce::String& title, int buttons, int width, int height, int stateIndex);
    ~ModuleWindow() override;

    int getStateIndex() const { return stateIndex; }

    void visibilityChanged() override;
    bool keyPressed (const juce::KeyPress&) override;
    // Clears the open flag, then lets the owner of the window's slot delete it (closed()).
    void closeButtonPressed() override;

    // Shows the window without taking the keyboard focus, in front, listening to the key mappings
    // of the command manager, so that key presses reach the commands.
    void bringUp();

    // The state node of window i, or null when there is no settings tree or no such window.
    static Cwindowstate* stateNode (int index);

protected:
    // Called last by closeButtonPressed: the owner of the window's slot empties it and deletes the
    // window. Nothing may touch the window after this returns.
    virtual void closed() {}

private:
    const int stateIndex;
};
