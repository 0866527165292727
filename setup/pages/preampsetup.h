#pragma once
// The "Preamps" tab of the Setup window: the four bits of the console's "haflags" (stage box
// lock, gain split and remote preamp control over each AES50 port, the last three after a
// question), the chosen preamp block with the gain and phantom power of its eight head-amps,
// and the picture of the device that owns the block. The Setup window builds the page once and
// hands it every change record.

#include "model/queue/cmessage.h"
#include "widgets/controls/faderscale.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

// Asks the question; on "Ok" sets the bits in "haflags" and sends it.
void confirmHeadampRemoteFlags (int bits, const char* title, const char* message);
// Sets the bits in "haflags" (0-15) and sends it.
void setHeadampRemoteFlags (int bits);

class PreampSetup : public juce::Component
{
public:
    static constexpr int kBlocks = 16, kStrips = 8, kFlags = 4;

    // The picture of an AES50 device picture class (-10..-1, 1..8), as the routing pages draw
    // it; the application installs it (until then no device picture is drawn).
    using DevicePictures = std::function<juce::Image (int pictureClass)>;
    static void setDevicePictures (DevicePictures pictures);

    PreampSetup();

    // Always false.
    bool handleMessage (const Cmessage& record);

    void paint (juce::Graphics&) override;
    void resized() override;

    int getFirstHeadamp() const { return firstHeadamp; }
    // The label of block b for the console model of the run.
    static juce::String blockLabel (int block);
    // The picture class of the device that owns the chosen block (0 for none).
    int devicePictureClass() const;
    // The channel number under strip i.
    int stripNumber (int strip) const;

    rButton& getBlockGroup() { return blocks; }
    // The model's block labels, in block order.
    static std::unique_ptr<rButton> makeBlockGroup();
    tButton& getFlagBox (int bit) { return *flagBoxes[static_cast<size_t> (bit)]; }
    xFader& getGainFader (int strip) { return strips[static_cast<size_t> (strip)].fader; }
    xTextbox& getGainBox (int strip) { return strips[static_cast<size_t> (strip)].gainBox; }
    iButton& getPhantomButton (int strip) { return strips[static_cast<size_t> (strip)].phantom; }

private:
    struct Strip
    {
        iButton phantom;
        xTextbox gainBox;
        FaderScale scale { 6 };
        xFader fader { 0 };
    };

    void bindStrips();
    // The user ticked or unticked bit's box: "haflags" takes the box's mirror (after a question
    // for a remote control bit being set) and is sent.
    void flagBoxChanged (int bit);
    void showFlags();

    std::unique_ptr<rButton> blocksGroup;
    rButton& blocks;
    std::array<std::unique_ptr<tButton>, kFlags> flagBoxes;
    std::array<Strip, kStrips> strips;
    int firstHeadamp = 0;
};
