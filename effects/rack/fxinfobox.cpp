#include "effects/rack/fxinfobox.h"

#include "effects/art/fxart.h"
#include "effects/editor/effectcontent.h"
#include "effects/rack/taptempo.h"
#include "model/console/clocal.h"
#include "model/console/fxtable.h"
#include "model/files/filedialogs.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

namespace
{
constexpr int kMeterSet = 9;
const char* const kPageLabels[] = { "1/2", "2/2", "1/3", "2/3", "3/3", "1/4", "2/4", "3/4", "4/4" };

std::unique_ptr<iButton> iconButton (int which)
{
    auto button = std::make_unique<iButton>();
    button->setImages (FxArt::get ({ FxArt::Shape::icon, 72, 72, 1, which }), FxArt::get ({ FxArt::Shape::icon, 72, 72, 1, which + 10 }));
    return button;
}

std::unique_ptr<xButton> textButton (const char* text, juce::Colour onColour)
{
    auto button = std::make_unique<xButton> (text, onColour);
    button->setButtonText (text);
    button->setColour (juce::TextButton::buttonColourId, juce::Colour (WidgetColours::darkField));
    button->setColour (juce::TextButton::textColourOffId, juce::Colour (WidgetColours::text));
    button->setColour (juce::TextButton::textColourOnId, juce::Colour (WidgetColours::text));
    return button;
}
} // namespace

Cfxinfobox::Cfxinfobox (int fxSlot, int variant) : slot (fxSlot), left (variant == 0)
{
    if (left)
    {
        meter = std::make_unique<gMeter> (0);
        meter->setStereo();
        meter->setLight();
        addAndMakeVisible (*meter);
        tapButton = textButton ("Tap", juce::Colour (WidgetColours::accent).withAlpha (0.4f));
        addAndMakeVisible (*tapButton);
        tapButton->addListener (this);
    }
    else
    {
        saveButton = iconButton (0);
        loadButton = iconButton (1);
        linkButton = iconButton (2);
        pageButton = textButton ("Page", juce::Colour (WidgetColours::accent));
        for (juce::Button* b : { static_cast<juce::Button*> (saveButton.get()), static_cast<juce::Button*> (loadButton.get()),
                                 static_cast<juce::Button*> (linkButton.get()), static_cast<juce::Button*> (pageButton.get()) })
        {
            addAndMakeVisible (*b);
            b->addListener (this);
        }
        linkButton->setVisible (false);
        pageButton->setVisible (false);
    }
}

Cfxinfobox::~Cfxinfobox() = default;

void Cfxinfobox::resized()
{
    if (left)
    {
        meter->setBounds (2, 4, 41, 170);
        tapButton->setBounds (2, 184, 43, 24);
    }
    else
    {
        saveButton->setBounds (4, 6, 36, 36);
        loadButton->setBounds (4, 56, 36, 36);
        linkButton->setBounds (4, 106, 36, 36);
        pageButton->setBounds (2, 184, 39, 24);
    }
}

void Cfxinfobox::paint (juce::Graphics& g)
{
    if (left)
        return;
    g.setColour (juce::Colour (WidgetColours::text));
    g.setFont (arialFont (12.0f, false));
    g.drawText ("Save", 0, 44, getWidth(), 10, juce::Justification::centred, false);
    g.drawText ("Load", 0, 94, getWidth(), 10, juce::Justification::centred, false);
    if (linkButton->isVisible())
        g.drawText ("A/B-Link", 0, 144, getWidth(), 10, juce::Justification::centred, false);
}

void Cfxinfobox::showLink()
{
    if (linkButton == nullptr)
        return;
    Cfxunit* unit = fxUnitOf (slot);
    linkButton->setToggleState (unit != nullptr && unit->halvesLinked.load() != 0, juce::dontSendNotification);
}

void Cfxinfobox::setPage (int lastPage, int page, int fxType)
{
    if (left)
        return;
    const bool dual = fxTypeIsDual (fxType);
    linkButton->setVisible (dual);
    // The link lamp follows the slot for every dual type: a type change clears the link.
    if (dual)
        showLink();
    if (dual && lastPage > 0)
    {
        pageButton->setButtonText (page == 0 ? "A" : "B");
        pageButton->setVisible (true);
    }
    else if (lastPage >= 1 && lastPage <= 3 && page >= 0 && page < 4)
    {
        // Labels of page p + 1 of n + 1 pages: n = 1 from 0, n = 2 from 2, n = 3 from 5.
        const int first = lastPage == 1 ? 0 : lastPage == 2 ? 2 : 5;
        pageButton->setButtonText (kPageLabels[first + juce::jmin (page, lastPage)]);
        pageButton->setVisible (true);
    }
    else
    {
        pageButton->setVisible (false);
    }
    showingSideB = page > 0;
    parameterCount = fxParamCount (fxType);
    repaint();
}

bool Cfxinfobox::handleMessage (const Cmessage& record)
{
    if (! left || record.kind != 'M' || record.type != 1 || record.index != kMeterSet || record.pointer == nullptr)
        return false;
    const float* words = static_cast<const float*> (record.pointer) + 4 * slot;
    meter->setLevel (words[0], 0);
    meter->setLevel (words[1], 1);
    return false;
}

void Cfxinfobox::buttonClicked (juce::Button* button)
{
    if (button == tapButton.get())
    {
        tapTempo (slot);
    }
    else if (button == pageButton.get())
    {
        if (Clocal* local = localTree())
            local->effects[static_cast<size_t> (slot)]->fxlayer->stepValue (1);
    }
    else if (button == saveButton.get())
    {
        saveEffectsPresetAs (slot);
    }
    else if (button == loadButton.get())
    {
        openEffectsPreset (slot);
    }
    else if (button == linkButton.get())
    {
        if (Cfxunit* unit = fxUnitOf (slot))
        {
            if (unit->halvesLinked.load() != 0)
            {
                unit->halvesLinked.store (0);
            }
            else
            {
                copyFxHalves (slot, parameterCount, showingSideB);
                unit->halvesLinked.store (1);
            }
        }
        showLink();
    }
}
