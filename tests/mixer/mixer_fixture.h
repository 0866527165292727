#pragma once
// Shared pieces of the mixer tests: the run's console and local trees with the posted records
// captured, an owner that records what the sections ask of it, the records of leaves and meter
// sets, clicks with modifier keys, call-out boxes and the gallery folder of the mixer pictures.

#include "mixer/mixerowner.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/queue/dispatcher.h"
#include "widgets/controls/xmeter.h"
#include "widgets/frame/frameservices.h"
#include "widgets/selectors/namepopup.h"

#include "tests/widgets/selector_fixture.h"
#include "tests/widgets/widget_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace mixertest
{
using widgettest::countNear;
using widgettest::paintImage;
using widgettest::runPosted;
using widgettest::runUntil;

// The run's console and local trees, built for one test, with the records posted from then on
// captured.
using Trees = selectortest::Trees;

// Records what a section asks of its owner.
struct RecordingOwner : MixerOwner
{
    ChannelSection* getChannelSectionOrNull() override { return channelSection; }
    FaderSection* getFaderSectionOrNull() override { return faderSection; }
    void subscribeMeterSet (int set) override { subscribed.push_back (set); }
    void bringWidthButtonToFront() override { ++widthButtonFronts; }
    void bringOwnerToFront() override { ++ownerFronts; }
    void repaintOwner() override { ++ownerRepaints; }
    void refreshRtaOnGeqEditor() override { ++analyserRefreshes; }

    ChannelSection* channelSection = nullptr;
    FaderSection* faderSection = nullptr;
    std::vector<int> subscribed;
    int widthButtonFronts = 0, ownerFronts = 0, ownerRepaints = 0, analyserRefreshes = 0;
};

// While it lives the main window's title goes here.
struct RecordingFrame : FrameServices
{
    RecordingFrame() { setFrameServices (this); }
    ~RecordingFrame() override { setFrameServices (nullptr); }
    void setMainWindowTitle (const juce::String& t) override { title = t; }
    juce::String title;
};

// While it lives the change dispatcher (and the pages) see a console connected, or not; the
// meters see the same.
struct ConnectedScope
{
    explicit ConnectedScope (bool connected)
    {
        setConsoleLink (connected ? +[] { return true; } : +[] { return false; }, nullptr);
        MeterConnection::setSource (connected ? +[] { return true; } : +[] { return false; });
    }
    ~ConnectedScope()
    {
        setConsoleLink (nullptr, nullptr);
        MeterConnection::setSource (nullptr);
    }
};

// The record that a change of the leaf posts.
inline Cmessage recordOf (const Cparam* leaf) { return leaf->changeRecord (false); }

// Sets a leaf and hands its record to a handler, as the change queue would.
template <typename Handler>
void change (Cparam* leaf, int value, Handler&& handle)
{
    leaf->setValue (value);
    handle (recordOf (leaf));
}

// Hands the records posted since the last call to the handler, as the change queue would, until
// no more come (what the handler writes posts more).
template <typename Handler>
void deliverPosted (Trees& trees, Handler&& handle)
{
    for (int round = 0; round < 20; ++round)
    {
        auto records = trees.capture.take();
        if (records.empty())
            return;
        for (const Cmessage& r : records)
            handle (r);
    }
}

// A meter set record over a buffer of 32-bit words.
struct MeterSet
{
    explicit MeterSet (int set) { record = { 'M', 1, static_cast<uint16_t> (set), words.data() }; }
    void setFloat (int i, float v) { std::memcpy (words.data() + i, &v, sizeof v); }
    void setWord (int i, int16_t v) { std::memcpy (reinterpret_cast<unsigned char*> (words.data()) + 2 * i, &v, sizeof v); }

    std::array<int32_t, 100> words {};
    Cmessage record;
};

// Clicks a button as the mouse does, with the modifier keys (and mouse buttons) given.
inline void clickWith (juce::Button& button, juce::ModifierKeys mods = {})
{
    juce::ModifierKeys::currentModifiers = mods;
    button.triggerClick();
    EXPECT_TRUE (runPosted());
    juce::ModifierKeys::currentModifiers = {};
}

inline const juce::ModifierKeys kCtrl { juce::ModifierKeys::ctrlModifier };
inline const juce::ModifierKeys kRightButton { juce::ModifierKeys::rightButtonModifier };

// The call-out box open now (once the messages posted so far, a click say, have run), or null.
inline juce::CallOutBox* openCallOut()
{
    EXPECT_TRUE (runPosted());
    return dynamic_cast<juce::CallOutBox*> (juce::Component::getCurrentlyModalComponent());
}

// The pop-up of the open call-out box as the given class, or null.
template <typename Popup>
Popup* openPopup()
{
    if (auto* box = openCallOut())
        for (auto* child : box->getChildren())
            if (auto* popup = dynamic_cast<Popup*> (child))
                return popup;
    return nullptr;
}

// Dismisses the open call-out box and waits until it is gone.
inline void dismissCallOut()
{
    juce::Component::SafePointer<juce::CallOutBox> box (openCallOut());
    if (box != nullptr)
        box->dismiss();
    EXPECT_TRUE (runUntil ([&] { return box == nullptr; }));
}

// Saves a picture into the gallery folder of the mixer: <build>/gallery/mixer.
inline void saveGalleryPicture (const juce::Image& image, const juce::String& name)
{
    ASSERT_TRUE (widgettest::savePng (image, name, "mixer")) << name;
}

// Pixels of the colour within the area.
inline int pixels (const juce::Image& image, juce::Rectangle<int> area, juce::uint32 colour, int tolerance = 8)
{
    return countNear (image, area, juce::Colour (colour), tolerance);
}
} // namespace mixertest
