#pragma once
// The card setup page ("Card" tab of the Setup window): which expansion card the console reports
// and that card's settings ("/-prefs/card"), for the SD-card recorder cards also the recorder
// settings, the card states and Format/Erase; notes for cards without settings. The Setup window
// builds it once and hands it every change record.
//
// The page sends what the user changes: a setting that the console reports is shown, never sent
// back.

#include "model/queue/cmessage.h"
#include "setup/pages/sdsettings.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class CardSetup : public juce::Component, public juce::ComboBox::Listener, public juce::Button::Listener
{
public:
    enum Combo
    {
        ufChannels,
        usbChannels,
        syncSource,
        madiInputs,
        madiOutputs
    };

    CardSetup();
    ~CardSetup() override;

    // Always false.
    bool handleMessage (const Cmessage& record);
    // Brings the whole page in line with the tree.
    void refreshCardSetup();

    void paint (juce::Graphics&) override;
    void resized() override;
    void comboBoxChanged (juce::ComboBox*) override;
    void buttonClicked (juce::Button*) override;

    int getCardType() const { return cardType; }
    rButton& getInterfaceGroup() { return interfaceGroup; }
    rButton& getWordClockGroup() { return wordClockGroup; }
    rButton& getMadiModeGroup() { return madiModeGroup; }
    rButton& getPlaybackGroup() { return settings.playback; }
    rButton& getRoutingGroup() { return settings.routing; }
    rButton& getCardGroup() { return settings.card; }
    rButton& getTracksGroup() { return settings.tracks; }
    xCombobox& getCombo (Combo c) { return *combos[static_cast<size_t> (c)]; }
    tButton& getFibreBox() { return fibreBox; }
    tButton& getCoaxBox() { return coaxBox; }
    xButton& getFormatButton() { return formatButton; }

private:
    // The leaf of each combo.
    Cparam* comboLeaf (Combo c) const;
    void showFormatText();
    // The user ticked or unticked a MADI source box: "MADIsrc" with that bit, sent.
    void sendMadiSource (bool coax, bool on);

    int cardType = 0;
    rButton interfaceGroup;
    rButton wordClockGroup;
    rButton madiModeGroup;
    SdSettingGroups settings;
    std::array<std::unique_ptr<xCombobox>, 5> combos;
    tButton fibreBox { "fibre-optic (priority)" };
    tButton coaxBox { "coaxial (redundancy)" };
    xButton formatButton { "Format", juce::Colour (0xff63a9ff) };
};
