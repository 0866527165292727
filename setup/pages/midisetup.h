#pragma once
// The "Midi Control" tab of the Setup window: on the left the editor's control surface (on and
// off, the fader layer it controls, its MIDI input and output by device name); on the right the
// console's MIDI remote settings, one check box per bit of "/-prefs/remote/ioenable", which edit
// the bits' local mirrors. The Setup window builds the page once and hands it every change
// record.
//
// The page sends "ioenable" when the user ticks a box; a report of it only re-ticks the boxes.

#include "model/queue/cmessage.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class MidiSetup : public juce::Component, public juce::ComboBox::Listener
{
public:
    static constexpr int kBits = 14;
    // The surface's eight-strip window over the whole console.
    static constexpr int kAllStripsWindow = 72;

    // Ends with a port rescan, which opens the stored ports.
    MidiSetup();
    ~MidiSetup() override;

    // Always false.
    bool handleMessage (const Cmessage& record);
    // Reads the system's devices into both choosers and opens the stored ports that exist.
    void rescanPorts();

    void paint (juce::Graphics&) override;
    void resized() override;
    void comboBoxChanged (juce::ComboBox*) override;

    xButton& getEnableButton() { return enableButton; }
    xCombobox& getBankChooser() { return bankChooser; }
    xCombobox& getInputChooser() { return inputChooser; }
    xCombobox& getOutputChooser() { return outputChooser; }
    // The box of "ioenable" bit i.
    tButton& getBitBox (int bit) { return *bitBoxes[static_cast<size_t> (bit)]; }

private:
    void bindControls();
    // The user ticked or unticked bit i's box: "ioenable" takes the mirror's value and is sent.
    void sendBit (int bit);
    void surfaceSwitched();
    void bankWindowChanged();
    void choosePort (bool input);

    xButton enableButton;
    xCombobox bankChooser;
    xCombobox inputChooser;
    xCombobox outputChooser;
    std::array<std::unique_ptr<tButton>, kBits> bitBoxes;
    juce::StringArray inputNames;
    juce::StringArray outputNames;
};
