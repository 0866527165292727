/*
 * Builds the controls of a panel, keeps them alive and ties them to the leaves they show. The
 * functions for each kind of control set it up and pass it to add(), which makes it a child of the
 * panel and records its bounds, leaf and refresh function. Positions take effect when layout()
 * runs, and refresh() finds the controls of a leaf by its address. The free functions at the end
 * draw a panel's background and captions and read single numbers from a meter record.
 */
#include "routing/common/panelcontrols.h"

#include "widgets/controls/faderscale.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

#include <cstring>

using juce::Colour;

PanelControls::PanelControls (juce::Component& owner) : panel (owner) {}

PanelControls::~PanelControls()
{
    // Detaches the controls while they still exist, so the panel must outlive this object.
    for (auto& control : owned)
        panel.removeChildComponent (control.get());
}

template <typename C>
C& PanelControls::add (std::unique_ptr<C> control, juce::Rectangle<int> bounds, const void* leaf, std::function<void()> refresh)
{
    // Taken before ownership moves into owned. It stays good afterwards, because moving a
    // unique_ptr does not move the control it holds.
    C& ref = *control;
    panel.addAndMakeVisible (ref);
    entries.push_back ({ &ref, bounds, leaf, std::move (refresh) });
    owned.push_back (std::move (control));
    return ref;
}

xFader& PanelControls::addFader (const FaderRow& row)
{
    // The scale lies behind its fader.
    add (std::make_unique<FaderScale> (row.scaleType), row.scale, nullptr, {});
    auto fader = std::make_unique<xFader> (0);
    const Colour fill (PanelColours::fill), track (PanelColours::track);
    fader->setColour (juce::Slider::rotarySliderFillColourId, row.swapColours ? track : fill);
    fader->setColour (juce::Slider::trackColourId, row.swapColours ? fill : track);
    fader->setParam (row.leaf);
    xFader* f = fader.get();
    // The bare pointer in the refresh function is good for as long as owned keeps the fader; the
    // other controls rely on the same rule.
    add (std::move (fader), row.fader, row.leaf, [f] { f->refresh(); });
    // The box gets the fader's leaf, so one refresh() call updates both. With an empty box area no
    // pair is stored, and boxOf() returns null for this fader.
    if (! row.box.isEmpty())
        faderBoxes.emplace_back (f, &addBox (row.leaf, row.box, row.boxStyle));
    return *f;
}

xButton& PanelControls::addSwitch (Cparam* leaf, const char* text, juce::uint32 onColour, juce::Rectangle<int> bounds)
{
    auto button = std::make_unique<xButton> (text, Colour (onColour));
    button->setButtonText (text);
    button->setParam (leaf);
    xButton* b = button.get();
    return add (std::move (button), bounds, leaf, [b] { b->refresh(); });
}

tButton& PanelControls::addCheck (Cparam* leaf, const char* text, juce::Rectangle<int> bounds)
{
    auto box = std::make_unique<tButton> (text);
    box->setParam (leaf);
    tButton* b = box.get();
    return add (std::move (box), bounds, leaf, [b] { b->refresh(); });
}

xCombobox& PanelControls::addCombo (Cparam* leaf, const char* const* items, int count, juce::Rectangle<int> bounds)
{
    auto combo = std::make_unique<xCombobox>();
    // JUCE keeps item id 0 for "nothing selected", so item i gets id i + 1.
    for (int i = 0; i < count; ++i)
        combo->addItem (items[i], i + 1);
    combo->setColour (juce::ComboBox::backgroundColourId, Colour (0x00000000));
    combo->setColour (juce::ComboBox::outlineColourId, Colour (WidgetColours::outline));
    combo->setColour (juce::ComboBox::textColourId, Colour (WidgetColours::text));
    combo->setColour (juce::ComboBox::arrowColourId, Colour (WidgetColours::text));
    combo->setParam (leaf);
    xCombobox* c = combo.get();
    return add (std::move (combo), bounds, leaf, [c] { c->refresh(); });
}

xTextbox& PanelControls::addBox (Cparam* leaf, juce::Rectangle<int> bounds, BoxStyle style)
{
    auto box = std::make_unique<xTextbox>();
    const Colour dark (WidgetColours::darkField);
    // The styles differ in background and text colour; both outlines are dark in each, so gaining
    // the focus does not change the frame.
    box->setColour (juce::TextEditor::backgroundColourId, style == BoxStyle::transparent ? Colour (0x00000000) : dark);
    box->setColour (juce::TextEditor::outlineColourId, dark);
    box->setColour (juce::TextEditor::focusedOutlineColourId, dark);
    if (style == BoxStyle::darkBlue)
        box->setColour (juce::TextEditor::textColourId, Colour (WidgetColours::accent));
    box->setParam (leaf);
    xTextbox* b = box.get();
    return add (std::move (box), bounds, leaf, [b] { b->refresh(); });
}

void PanelControls::addOther (std::unique_ptr<juce::Component> control, juce::Rectangle<int> bounds, const void* leaf,
                              std::function<void()> refresh)
{
    add (std::move (control), bounds, leaf, std::move (refresh));
}

bool PanelControls::refresh (const void* leaf)
{
    bool found = false;
    // Controls without a leaf, such as a fader's scale, are stored with null, and a null request
    // must not match them.
    if (leaf == nullptr)
        return false;
    // Goes on after a match, since several controls can show the same leaf.
    for (const Entry& e : entries)
        if (e.leaf == leaf && e.refresh != nullptr)
        {
            e.refresh();
            found = true;
        }
    return found;
}

void PanelControls::layout()
{
    for (const Entry& e : entries)
        e.control->setBounds (e.bounds);
}

xTextbox* PanelControls::boxOf (const xFader& fader) const
{
    for (const auto& [f, box] : faderBoxes)
        if (f == &fader)
            return box;
    return nullptr;
}

//==============================================================================
void paintPanelBackground (juce::Graphics& g, const juce::Component& panel)
{
    g.setColour (Colour (WidgetColours::darkField));
    // Leaves a border of 5 pixels unpainted on each side: a 300 by 200 panel is filled from (5, 5)
    // at 290 by 190.
    g.fillRect (panel.getLocalBounds().reduced (5));
}

void paintCaptions (juce::Graphics& g, const Caption* captions, int count)
{
    g.setColour (Colour (WidgetColours::text));
    for (int i = 0; i < count; ++i)
    {
        const Caption& c = captions[i];
        g.setFont (arialFont (c.size, c.bold));
        // The last argument turns off the ellipsis for text that is too wide.
        g.drawText (c.text, c.area, c.justification, false);
    }
}

float meterWord (const Cmessage& record, int word)
{
    if (record.pointer == nullptr || word < 0)
        return 0.0f;
    float value = 0.0f;
    // Words are four bytes long, so word 3 starts at byte 12. Copying the bytes avoids reading a
    // float through a pointer that may not be aligned for one.
    std::memcpy (&value, static_cast<const char*> (record.pointer) + 4 * word, sizeof (value));
    return value;
}
