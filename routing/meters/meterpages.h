#pragma once
// The pages of the Meters window: rows of bar meters that show one meter set each, word i on
// meter i, with titles and numbers painted under them; a number turns red while its strip is
// muted. The four pages differ only in their tables (one row of data per meter and per text),
// so one class draws and feeds them all; each page keeps its own class and name.
//
// The pages only display: they never write the tree and never send anything. The Meters window
// hands each change record to the page of its visible tab and calls updateMeterScales when a tab
// becomes visible.

#include "model/queue/cmessage.h"
#include "widgets/controls/gmeter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

// One meter of a page: its kind, place and display switches.
struct MeterRow
{
    int kind = 1;
    juce::Rectangle<int> bounds;
    bool levelLabels = false;
    bool lightTicks = false;
    bool grLabels = false;
};

// One text of a page: a title or a number under a meter. strip is the strip whose mute turns a
// number red (-1: never red).
struct MeterText
{
    juce::String text;
    juce::Rectangle<int> area;
    int strip = -1;
};

struct MeterPageTable
{
    juce::String name;
    int set = 0;
    std::vector<MeterRow> meters; // meter i shows word i
    std::vector<MeterText> titles;
    std::vector<MeterText> numbers;
    // The strips whose mute records the page watches (none when first > last).
    int firstStrip = 0;
    int lastStrip = -1;
};

class MeterPage : public juce::Component
{
public:
    static constexpr juce::uint32 kMutedColour = 0xffff4242;

    explicit MeterPage (MeterPageTable table);

    // Meter records of the page's own set move its meters; a mute switch of one of its strips
    // repaints its numbers. Always false.
    bool handleMessage (const Cmessage& record);
    // Every meter back to its scale bottom, in array order.
    void updateMeterScales();

    int getSet() const { return table.set; }
    int getNumMeters() const { return static_cast<int> (meters.size()); }
    gMeter& getMeter (int i) { return *meters[static_cast<size_t> (i)]; }
    const MeterPageTable& getTable() const { return table; }
    // Whether the number is drawn red now.
    static bool isMuted (const MeterText& number);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    const MeterPageTable table;
    std::vector<std::unique_ptr<gMeter>> meters;
};

// Tab "Channel": levels and gate and dynamics gain reduction of channels 1-32 (set 1).
class Meterinput : public MeterPage
{
public:
    Meterinput();
};

// Tab "Mix Bus": buses, matrices and the mains with their dynamics gain reduction (set 2).
class Meteroutput : public MeterPage
{
public:
    Meteroutput();
};

// Tab "Aux/FX": aux sends, aux returns and effects returns (set 3).
class Meterreturn : public MeterPage
{
public:
    Meterreturn();
};

// Tab "In/Out": inputs, aux returns, outputs, Tressbus outputs, aux sends, AES/EBU, monitor
// (set 4).
class Meterio : public MeterPage
{
public:
    Meterio();
};

// The pages in tab order ("Channel", "Mix Bus", "Aux/FX", "In/Out").
std::vector<std::unique_ptr<MeterPage>> makeMeterPages();
// The tab names in order.
inline const char* const kMeterTabNames[4] = { "Channel", "Mix Bus", "Aux/FX", "In/Out" };
