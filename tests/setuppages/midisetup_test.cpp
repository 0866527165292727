// The "Midi Control" setup page: the console's remote bits against the simulator, the surface
// switch and ports on MIDI ports held in memory, the fader layer's window, and a gallery picture.

#include "model/console/clocalprefs.h"
#include "model/console/cprefs.h"
#include "setup/midi/midicom.h"
#include "setup/midi/recordingmidiports.h"
#include "setup/pages/midisetup.h"
#include "tests/setuppages/setup_page_test.h"

namespace
{
using Strings = std::vector<std::string>;

class MidiSetupPage : public setuppagetest::SetupPageTest<MidiSetup, pagerig::SimRig>
{
protected:
    void SetUp() override
    {
        SimRig::SetUp();
        auto ports = std::make_unique<RecordingMidiPorts> (juce::StringArray { "Surface In", "Keys" }, juce::StringArray { "Surface Out" });
        fake = ports.get();
        midi = std::make_unique<CMidiCom> (std::move (ports));
        takeReceived();
    }

    void TearDown() override
    {
        page.reset();
        midi.reset();
        SetupPageTest::TearDown();
    }

    Cprefs& prefs() { return *root->prefs; }
    Clocalprefs& gui() { return *root->guiPrefs; }

    RecordingMidiPorts* fake = nullptr;
    std::unique_ptr<CMidiCom> midi;
};

// A box sends the console's bit set once; a report of it re-ticks the boxes and sends nothing.
TEST_F (MidiSetupPage, RemoteBitsSendOnlyTheUsersChanges)
{
    makePage();
    click (page->getBitBox (8)); // "Ch mute CC" under "MIDI Transmit"
    EXPECT_EQ (prefs().remoteIoenable->getValue(), 256);
    EXPECT_EQ (takeReceived(), (Strings { "/-prefs/remote/ioenable ,i 256" }));

    set (prefs().remoteIoenable, 0b10000000000011); // a report
    for (int bit = 0; bit < MidiSetup::kBits; ++bit)
    {
        const bool on = bit == 0 || bit == 1 || bit == 13;
        EXPECT_EQ (page->getBitBox (bit).getToggleState(), on) << bit;
        EXPECT_EQ (local->setup->midiIO[static_cast<size_t> (bit)]->getValue(), on ? 1 : 0) << bit;
    }
    EXPECT_TRUE (takeReceived().empty());

    click (page->getBitBox (0));
    EXPECT_EQ (takeReceived(), (Strings { "/-prefs/remote/ioenable ,i 8194" }));
}

TEST_F (MidiSetupPage, SurfaceSwitchAndPorts)
{
    // Stored ports that are not there: "Enable" cannot open one and goes back off. The names
    // stay, so that the devices open once they are plugged in.
    gui().midiin->setText ("Later In");
    gui().midiout->setText ("Later Out");
    makePage();
    EXPECT_EQ (page->getInputChooser().getSelectedId(), 0);
    EXPECT_EQ (page->getInputChooser().getTextWhenNothingSelected(), "select...");
    EXPECT_EQ (page->getInputChooser().getNumItems(), 2);
    EXPECT_EQ (gui().midiin->getString(), "Later In");
    click (page->getEnableButton());
    EXPECT_EQ (prefs().remoteEnable->getValue(), 0);
    EXPECT_FALSE (page->getEnableButton().getToggleState());

    // Chosen ports open; "Enable" stays on.
    choose (page->getInputChooser(), 1);
    choose (page->getOutputChooser(), 1);
    EXPECT_EQ (gui().midiin->getString(), "Surface In");
    EXPECT_EQ (gui().midiout->getString(), "Surface Out");
    click (page->getEnableButton());
    EXPECT_EQ (prefs().remoteEnable->getValue(), 1);
    EXPECT_TRUE (midi->midiInputIsOpen());
    EXPECT_TRUE (midi->midiOutputIsOpen());

    // Another input switches the surface off until the user enables it again.
    choose (page->getInputChooser(), 2);
    EXPECT_EQ (prefs().remoteEnable->getValue(), 0);
    EXPECT_EQ (gui().midiin->getString(), "Keys");
    EXPECT_EQ (midi->getInputName(), "Keys");

    // A new page (the next start) opens the stored ports that exist.
    makePage();
    EXPECT_EQ (page->getInputChooser().getSelectedId(), 2);
    EXPECT_EQ (page->getOutputChooser().getSelectedId(), 1);
}

// The first strip of the surface's window runs up to the layer's strips less eight.
TEST_F (MidiSetupPage, FaderLayerWindow)
{
    makePage();
    Cparam* channel = local->midi->channel;
    set (gui().banks[6]->count, 5);
    choose (page->getBankChooser(), 2); // "User 1"
    EXPECT_EQ (gui().midibank->getValue(), 1);
    channel->setValue (3);
    EXPECT_EQ (channel->getValue(), 0);

    set (gui().banks[6]->count, 20);
    channel->setValue (30);
    EXPECT_EQ (channel->getValue(), 12);
    set (gui().banks[7]->count, 3); // the other layer changes nothing
    channel->setValue (30);
    EXPECT_EQ (channel->getValue(), 12);

    set (gui().midibank, 0);
    channel->setValue (100);
    EXPECT_EQ (channel->getValue(), MidiSetup::kAllStripsWindow);
}

TEST_F (MidiSetupPage, Gallery)
{
    makePage();
    set (prefs().remoteIoenable, 0b00000101010011);
    pagerig::saveGalleryPicture (*page, "setuppages", "midi");
}
} // namespace
