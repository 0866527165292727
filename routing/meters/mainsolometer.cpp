/*
 * Shows three level meters and feeds them from the records of the main meter set. The constructor
 * builds the meters from a small table, publishes the instance in a global pointer and registers a
 * handler; the destructor undoes both. The handler captures nothing, so a record finds its way to
 * the meters through that pointer.
 */
#include "routing/meters/mainsolometer.h"

#include "link/metersets.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

MainSoloMeter* gMainSoloMeter = nullptr;

namespace
{
constexpr juce::uint32 kOutline = 0xffbdbbba;

struct Place
{
    MainSoloMeter::Meter meter;
    juce::Rectangle<int> bounds;
    bool levelLabels;
};

// Every meter has grey ticks; only L carries the dB labels.
constexpr int kMeterY = 8, kMeterWidth = 41, kMeterHeight = 200;
// The bounds overlap on purpose of layout: M/C ends at x = 51 and L begins at 46, L ends at 87 and
// R begins at 76.
const Place kPlaces[3] = { { MainSoloMeter::monoSolo, { 10, kMeterY, kMeterWidth, kMeterHeight }, false },
                           { MainSoloMeter::left, { 46, kMeterY, kMeterWidth, kMeterHeight }, true },
                           { MainSoloMeter::right, { 76, kMeterY, kMeterWidth, kMeterHeight }, false } };
} // namespace

MainSoloMeter::MainSoloMeter()
{
    setName ("MainSoloMeter");
    setOpaque (true);
    for (const Place& place : kPlaces)
    {
        // The slot comes from the enum value, not from the table position, so rows may be
        // reordered. Each enum value needs a row, since getMeter() and resized() dereference the
        // slot unchecked.
        auto& meter = meters[static_cast<size_t> (place.meter)];
        meter = std::make_unique<gMeter> (0);
        meter->lightScale = true;
        meter->levelLabels = place.levelLabels;
        addAndMakeVisible (*meter);
    }
    // Set before registering, so the pointer is already valid when the first record arrives.
    gMainSoloMeter = this;
    registration = recordReceivers().add (RecordReceivers::mainSoloMeter, [] (const Cmessage& record) { handleMessage (record); });
}

MainSoloMeter::~MainSoloMeter()
{
    // Deregistering comes first, so no record is delivered while the page is being taken down.
    registration.reset();
    // If another instance has since taken over the pointer, it is left alone.
    if (gMainSoloMeter == this)
        gMainSoloMeter = nullptr;
}

bool MainSoloMeter::handleMessage (const Cmessage& record)
{
    MainSoloMeter* page = gMainSoloMeter;
    // The null check on the pointer must precede the reads below, which take the words straight
    // from it.
    if (page == nullptr || record.kind != 'M' || record.type != 1 || record.index != metersets::kMainMeterSet || record.pointer == nullptr)
        return false;
    page->getMeter (left).setLevel (metersets::wordAsFloat (record.pointer, kLeftWord), 0);
    page->getMeter (right).setLevel (metersets::wordAsFloat (record.pointer, kRightWord), 0);
    page->getMeter (monoSolo).setLevel (metersets::wordAsFloat (record.pointer, kMonoSoloWord), 0);
    return false;
}

void MainSoloMeter::resetBars()
{
    for (auto& meter : meters)
        meter->resetBars();
}

void MainSoloMeter::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (WidgetColours::darkField));
    g.setColour (juce::Colour (kOutline));
    g.drawRect (getLocalBounds(), 2);
    g.setColour (juce::Colour (WidgetColours::text));
    g.setFont (arialFont (14.0f, true));
    g.drawText ("M/C", juce::Rectangle<int> (10, 208, 41, 20), juce::Justification::centred, false);
    g.drawText ("Solo", juce::Rectangle<int> (10, 222, 41, 20), juce::Justification::centred, false);
    g.drawText ("L", juce::Rectangle<int> (46, 208, 41, 20), juce::Justification::centred, false);
    g.drawText ("R", juce::Rectangle<int> (76, 208, 41, 20), juce::Justification::centred, false);
}

void MainSoloMeter::resized()
{
    for (const Place& place : kPlaces)
        meters[static_cast<size_t> (place.meter)]->setBounds (place.bounds);
}
