#pragma once
// The pages and strip sections that the module windows show but whose own work is still to come,
// each under its final class name with the constructor and operations that the frame calls, so
// that the real class replaces it without a change to the modules or windows:
//   the setup pages MixerSetup, GuiSetup, MidiSetup and PreampSetup (Setup window);
//   the user-assign pages UserControl (Edit Assigns) and UserAssigns (Assign Set windows);
//   the strip sections BusSection, MatrixSection, DcaSection and UserSection (the bus,
//   "Matrix/Main", "DCA 1-8" and user windows), which size themselves as the real ones do.
// A page here shows an empty panel and takes no record.

#include "model/queue/cmessage.h"
#include "model/queue/receivers.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class MainContentComponent;

// An empty page of the module background.
class LaterPage : public juce::Component
{
public:
    explicit LaterPage (const juce::String& name);
    bool handleMessage (const Cmessage&) { return false; }
    void paint (juce::Graphics&) override;
};

// Setup window (the card page is setup/pages/'s).
struct MixerSetup : LaterPage { MixerSetup() : LaterPage ("MixerSetup") {} };
struct GuiSetup : LaterPage { GuiSetup() : LaterPage ("GuiSetup") {} };
struct MidiSetup : LaterPage { MidiSetup() : LaterPage ("MidiSetup") {} };
struct PreampSetup : LaterPage { PreampSetup() : LaterPage ("PreampSetup") {} };

// Edit Assigns: the codes of one user-assign set (0 A, 1 B, 2 C).
class UserControl : public LaterPage
{
public:
    explicit UserControl (int set) : LaterPage ("UserControl"), set (set) {}
    int getSet() const { return set; }

private:
    const int set;
};

// The page of one user-assign set (0 A, 1 B, 2 C), shown by its Assign Set window, whose size
// (252 x 320) it fills below the title bar.
class UserAssigns : public juce::Component
{
public:
    static constexpr int kWidth = 250, kHeight = 292;
    explicit UserAssigns (int set);
    bool handleMessage (const Cmessage&) { return false; }
    int getSet() const { return set; }
    void paint (juce::Graphics&) override;

private:
    const int set;
    RecordReceivers::Registration registration;
};

//==============================================================================
// The strip sections of the strip windows. owner: the main content component. They receive
// their records from the window that shows them, while it exists.

// Buses 1-8 (bank 0) or 9-16 (bank 1).
class BusSection : public juce::Component
{
public:
    static constexpr int kWidth = 381, kHeight = 470;
    BusSection (juce::Component* owner, int bank);
    bool handleMessage (const Cmessage&) { return false; }
    int getBank() const { return bank; }
    void paint (juce::Graphics&) override;

private:
    const int bank;
};

// Matrices 1-6, the main M/C and the main LR strip.
class MatrixSection : public juce::Component
{
public:
    static constexpr int kWidth = 399, kHeight = 470;
    explicit MatrixSection (juce::Component* owner);
    bool handleMessage (const Cmessage&) { return false; }
    void paint (juce::Graphics&) override;
};

// The eight DCA strips.
class DcaSection : public juce::Component
{
public:
    static constexpr int kWidth = 381, kHeight = 378;
    explicit DcaSection (juce::Component* owner);
    bool handleMessage (const Cmessage&) { return false; }
    void paint (juce::Graphics&) override;
};

// The columns of fader layer 7 (bank index 6) or 8 (7). It sizes itself by the layer's count and
// "showmix", and when either changes it asks its window to fit it again.
class UserSection : public juce::Component
{
public:
    UserSection (juce::Component* owner, int bankIndex);
    // Applies the layer: its count and whether the upper strips show.
    void showBank();
    bool handleMessage (const Cmessage& record);
    int getBankIndex() const { return bankIndex; }
    void paint (juce::Graphics&) override;

private:
    const int bankIndex;
    int shownCount = 0;
    bool showMixer = true;
};
