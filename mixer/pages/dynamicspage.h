#pragma once
// What the "Gate" and "Dyn" pages share: a threshold fader with its box and gain-reduction meter,
// a row of faders with their scales and value boxes, the key source, the key filter with its
// switch, the key solo, the "Active" switch, the transfer, envelope-time and key-filter graphs,
// and the in/out field. Each page gives the leaves of its section of a strip and its fader
// columns; the binding, the record handling and the shared drawing live here.

#include "mixer/pages/channelpage.h"
#include "mixer/strips/channelinputfield.h"
#include "model/console/cchannel.h"
#include "widgets/controls/faderscale.h"
#include "widgets/controls/gmeter.h"
#include "widgets/controls/mfader.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"
#include "widgets/curves/curves.h"
#include "widgets/curves/curves_dyn.h"

#include <array>
#include <memory>
#include <vector>

class DynamicsPage : public ChannelPage, public juce::Button::Listener
{
public:
    static constexpr juce::uint32 kCurveOn = 0xff63a9ff, kCurveOff = 0xff808080;

    // One fader column: where the fader (and its scale) stands, its value box, its scale.
    struct Column
    {
        int x;
        int boxX;
        int boxWidth;
        int scaleType;
        int scaleWidth = 32;
    };

    // The leaves of a strip's gate or dynamics section that the shared part shows.
    struct Leaves
    {
        Cparam* on = nullptr;
        Cparam* mode = nullptr;
        Cparam* thr = nullptr;
        Cparam* keysrc = nullptr; // null where the strip has no key source
        Cparam* attack = nullptr;
        Cparam* hold = nullptr;
        Cparam* release = nullptr;
        Cscfilter* filter = nullptr;
        std::array<Cparam*, 8> faders {}; // one per column
    };

    ~DynamicsPage() override;

    // Binds the page to strip 0-71: hidden for a strip without the section.
    void setChannel (int strip) final;
    bool handleMessage (const Cmessage& record) final;
    // "Solo" only: toggles the key solo and sends it.
    void buttonClicked (juce::Button*) override;

    void resized() override;
    void paint (juce::Graphics&) override;

    bool hasSection() const { return bound; }
    int getNumColumns() const { return static_cast<int> (columns.size()); }
    mFader& getThresholdFader() { return thresholdFader; }
    xTextbox& getThresholdBox() { return thresholdBox; }
    gMeter& getGainReductionMeter() { return gainReduction; }
    xFader& getFader (int i) { return *faders[static_cast<size_t> (i)]; }
    xTextbox& getBox (int i) { return *boxes[static_cast<size_t> (i)]; }
    FaderScale& getScale (int i) { return *scales[static_cast<size_t> (i)]; }
    xCombobox& getKeySource() { return keySource; }
    xButton& getActive() { return active; }
    xButton& getFilter() { return filterButton; }
    xButton& getSolo() { return solo; }
    Cdyngraph& getTransferGraph() { return transferGraph; }
    CtimeCurve& getTimeGraph() { return timeGraph; }
    CenvCurve& getFilterGraph() { return filterGraph; }
    ChannelInputfield& getInputField() { return inputField; }

    // section: 0 the gate, 1 the dynamics; meterValue: the value of meter set 6 that the
    // gain-reduction meter shows.
    struct Shape
    {
        int section;
        int thresholdStyle;
        int meterKind;
        int meterValue;
        juce::Rectangle<int> thresholdBox, thresholdFader, meter;
        std::vector<Column> columns;
    };

protected:
    DynamicsPage (MixerOwner& owner, const juce::String& name, Shape shape);

    // False when the strip has no such section.
    virtual bool leavesOf (int strip, Leaves& out) const = 0;
    // The leaves that the gate and the dynamics name alike.
    template <typename Section>
    static void sharedLeaves (const Section& section, Leaves& out)
    {
        out.on = section.on;
        out.mode = section.mode;
        out.thr = section.thr;
        out.keysrc = section.keysrc;
        out.attack = section.attack;
        out.hold = section.hold;
        out.release = section.release;
        out.filter = section.filter;
    }
    virtual void computeTransfer() = 0;
    // Whether a change of the leaf redraws the transfer curve.
    virtual bool shapesTransfer (const Cparam* leaf) const = 0;
    // Whether column i is bound (and shown) now.
    virtual bool columnShown (int) const { return true; }
    virtual bool timeGraphShown() const { return true; }
    // Runs first when the page binds a strip with the section.
    virtual void beginBinding() {}
    // The page's own part of binding, before the graphs; and of record handling, tried after
    // "Active": true when the leaf was one of its own.
    virtual void bindOwn() = 0;
    virtual bool refreshOwn (const Cparam* leaf) = 0;
    virtual void paintCaptions (juce::Graphics&) = 0;
    virtual void placeOwn() = 0;

    void colourTransfer();
    void colourFilterGraph();
    void setKeyFilter();

    Leaves leaves;
    bool bound = false;

private:
    // Places the shared children (the page places its own with placeOwn).
    void place();

    const Shape shape;
    const std::vector<Column>& columns;

    // Children, in the order they are added.
    mFader thresholdFader;
    gMeter gainReduction;
    std::vector<std::unique_ptr<FaderScale>> scales;
    std::vector<std::unique_ptr<xFader>> faders;
    xTextbox thresholdBox;
    std::vector<std::unique_ptr<xTextbox>> boxes;
    xCombobox keySource;
    xButton active;
    xButton filterButton;
    xButton solo { "Solo", juce::Colour (0xfffed641) };
    Cdyngraph transferGraph { 110 };
    CtimeCurve timeGraph;
    CenvCurve filterGraph;
    ChannelInputfield inputField;
};
