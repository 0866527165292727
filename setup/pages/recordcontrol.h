#pragma once
// The USB recorder page ("USB Recorder" tab of the Recorder window): the files and folders of the
// stick's current folder, the transport of the console's two-track recorder, the elapsed and
// remaining time (the dropout count while recording), the current file's name on a tape deck,
// the sources, taps and trims of the two record channels, autoplay, and the record and playback
// meters (set 12). A compact mode keeps the list and a small transport row. Built anew each time
// the Recorder window opens, which hands it every change record.

#include "model/queue/cmessage.h"
#include "widgets/controls/gmeter.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class RecordControl : public juce::Component, public juce::TableListBoxModel, public juce::Button::Listener
{
public:
    static constexpr int kLamps = 6;
    static constexpr int kCompactButtons = 7;
    static constexpr int kTransportBarX = 470, kLampWidth = 53;

    RecordControl();
    ~RecordControl() override;

    // Always false.
    bool handleMessage (const Cmessage& record);

    // A click on the transport bar at this x in page coordinates.
    void transportBarClicked (int x);
    // The play action of the small play button and of compact button 1.
    void playAction();

    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool rowIsSelected) override;
    void paintCell (juce::Graphics&, int row, int columnId, int width, int height, bool rowIsSelected) override;
    void cellClicked (int row, int columnId, const juce::MouseEvent&) override;
    void cellDoubleClicked (int row, int columnId, const juce::MouseEvent&) override;

    void buttonClicked (juce::Button*) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    bool isCompact() const;
    int getPlayingRow() const { return playingRow; }
    int getReelPhase() const { return reelPhase; }
    juce::TableListBox& getTable() { return table; }
    iButton& getLamp (int i) { return *lamps[static_cast<size_t> (i)]; }
    iButton& getCompactTransport (int i) { return *compactButtons[static_cast<size_t> (i)]; }
    iButton& getStopButton() { return stopButton; }
    iButton& getPlayButton() { return playButton; }
    iButton& getPreviousButton() { return previousButton; }
    iButton& getNextButton() { return nextButton; }
    iButton& getCompactButton() { return compactButton; }
    xButton& getPlayFolderButton() { return playFolderButton; }
    iButton& getAutoplayPicture() { return autoplayPicture; }
    xFader& getPositionBar() { return positionBar; }
    xTextbox& getElapsedBox() { return elapsedBox; }
    xTextbox& getRemainingBox() { return remainingBox; }
    xCombobox& getSource (int channel) { return *sources[static_cast<size_t> (channel)]; }
    xCombobox& getTap (int channel) { return *taps[static_cast<size_t> (channel)]; }
    xFader& getTrim (int channel) { return *trims[static_cast<size_t> (channel)]; }
    xTextbox& getTrimValue (int channel) { return *trimValues[static_cast<size_t> (channel)]; }
    gMeter& getRecordMeter() { return recordMeter; }
    gMeter& getPlaybackMeter() { return playbackMeter; }

private:
    // Sends a request through the recording guard and shows the result on the lamps (or the
    // compact buttons).
    void requestState (int requested, bool onLamps);
    void showOnLamps (int state);
    void showOnCompactButtons (int state);
    void showButtons (int state);
    void showElapsed();
    void showRemaining();
    void refreshList();
    void markPlayingRow();
    void selectEntry (int row, bool isDoubleClick);

    int playingRow;
    int reelPhase = 0;

    juce::TableListBox table { "recorder entries", this };
    iButton compactButton;
    iButton stopButton;
    iButton playButton;
    iButton previousButton;
    iButton nextButton;
    xButton playFolderButton { "Play Folder", juce::Colour (0xff63a9ff) };
    iButton autoplayPicture;
    std::array<std::unique_ptr<iButton>, kLamps> lamps;
    jButton transportBar;
    std::array<std::unique_ptr<iButton>, kCompactButtons> compactButtons;
    xFader positionBar { 1 };
    xTextbox elapsedBox;
    xTextbox remainingBox;
    std::array<std::unique_ptr<xCombobox>, 2> sources;
    std::array<std::unique_ptr<xCombobox>, 2> taps;
    std::array<std::unique_ptr<xFader>, 2> trims;
    std::array<std::unique_ptr<xTextbox>, 2> trimValues;
    gMeter recordMeter { 0 };
    gMeter playbackMeter { 0 };
};
