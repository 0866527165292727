#pragma once
// The bound controls of a panel, made from rows of data: faders with their scale and value box,
// switches, check boxes, combo boxes and value boxes. The set owns the controls, adds them to the
// panel, places them at their rows' bounds and refreshes every control of a leaf when the leaf's
// change record arrives. Also the panels' captions and their dark background.

#include "model/queue/cmessage.h"
#include "model/tree/cnode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

class xButton;
class xCombobox;
class xFader;
class xTextbox;
class tButton;

namespace PanelColours
{
inline constexpr juce::uint32 fill = 0xff63a9ff;  // a fader's filled part
inline constexpr juce::uint32 track = 0xff212121; // the rest of its track
inline constexpr juce::uint32 red = 0xffff4242;   // the "on" colour of mute and tone
} // namespace PanelColours

// A value box's look: transparent or dark background, light or blue text.
enum class BoxStyle
{
    transparent, // transparent background, outline 0xff111111
    dark,        // background and outline 0xff111111
    darkBlue     // blue text on 0xff111111
};

struct FaderRow
{
    Cparam* leaf;
    juce::Rectangle<int> fader;
    int scaleType;
    juce::Rectangle<int> scale;
    juce::Rectangle<int> box; // empty: no value box
    BoxStyle boxStyle = BoxStyle::transparent;
    bool swapColours = false; // filled from the other end
};

class PanelControls
{
public:
    explicit PanelControls (juce::Component& panel);
    ~PanelControls();

    xFader& addFader (const FaderRow& row);
    xButton& addSwitch (Cparam* leaf, const char* text, juce::uint32 onColour, juce::Rectangle<int> bounds);
    tButton& addCheck (Cparam* leaf, const char* text, juce::Rectangle<int> bounds);
    // Items with ids 1..count; transparent background, light text and arrow.
    xCombobox& addCombo (Cparam* leaf, const char* const* items, int count, juce::Rectangle<int> bounds);
    xTextbox& addBox (Cparam* leaf, juce::Rectangle<int> bounds, BoxStyle style);
    // A control the panel made itself, placed with the others and refreshed for its leaf.
    void addOther (std::unique_ptr<juce::Component> control, juce::Rectangle<int> bounds, const void* leaf = nullptr,
                   std::function<void()> refresh = {});

    // Refreshes every control bound to the leaf without notification; true when there was one.
    bool refresh (const void* leaf);
    // Places every control at its bounds.
    void layout();

    // The value box of a fader row (null for a row without one).
    xTextbox* boxOf (const xFader& fader) const;

private:
    struct Entry
    {
        juce::Component* control;
        juce::Rectangle<int> bounds;
        const void* leaf;
        std::function<void()> refresh;
    };

    template <typename C>
    C& add (std::unique_ptr<C> control, juce::Rectangle<int> bounds, const void* leaf, std::function<void()> refresh);

    juce::Component& panel;
    std::vector<std::unique_ptr<juce::Component>> owned;
    std::vector<Entry> entries;
    std::vector<std::pair<const xFader*, xTextbox*>> faderBoxes;
};

// A text of a panel: where, how large, bold or not, and its alignment.
struct Caption
{
    const char* text;
    juce::Rectangle<int> area;
    float size;
    bool bold;
    juce::Justification justification = juce::Justification::centredLeft;
};

// Paints the panel's dark background (inset by 5 pixels).
void paintPanelBackground (juce::Graphics& g, const juce::Component& panel);
// Paints captions in the panels' text colour.
void paintCaptions (juce::Graphics& g, const Caption* captions, int count);

// Word i of a meter set record (kind 'M'): the 32-bit float of that position of its buffer.
float meterWord (const Cmessage& record, int word);
// Whether a record is the meter set of that number.
inline bool isMeterSet (const Cmessage& record, int set) { return record.kind == 'M' && record.type == 1 && record.index == set; }
