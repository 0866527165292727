#include "effects/rack/rackselect.h"

#include "effects/editor/effectcontent.h"
#include "effects/editor/factory.h"
#include "model/console/fxtable.h"
#include "widgets/look/effectpictures.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

namespace
{
const juce::Colour kText (0xfffffaf8);
const juce::Colour kSelected (WidgetColours::accent);
} // namespace

Cfxrackselect::Cfxrackselect (int fxSlot) : slot (fxSlot)
{
    auto& header = table.getHeader();
    const int flags = juce::TableHeaderComponent::visible | juce::TableHeaderComponent::draggable | juce::TableHeaderComponent::appearsOnColumnMenu;
    header.addColumn ("Effect", 1, 240, 240, 240, flags);
    header.addColumn ("Name", 2, 184, 184, 184, flags);
    table.setHeaderHeight (0);
    table.setRowHeight (68);
    table.getViewport()->setSingleStepSizes (68, 68);
    table.setColour (juce::ListBox::backgroundColourId, juce::Colour (WidgetColours::darkField));
    table.setColour (juce::ListBox::outlineColourId, juce::Colour (0xff3e3e3e));
    table.setColour (juce::ListBox::textColourId, kText);
    table.setOutlineThickness (2);
    addAndMakeVisible (table);
    setAlwaysOnTop (true);
    setSize (kWidth, kHeight);

    if (Cfxunit* unit = fxUnitOf (slot))
    {
        const int row = unit->getTypeParam()->getValue();
        table.selectRow (row, false, true);
        table.scrollToEnsureRowIsOnscreen (row);
    }
}

Cfxrackselect::~Cfxrackselect() = default;

int Cfxrackselect::typeOfRow (int row) const { return fxSlotType (slot, row); }

int Cfxrackselect::getNumRows()
{
    Cfxunit* unit = fxUnitOf (slot);
    return unit != nullptr ? unit->getTypeParam()->getNumSteps() : 0;
}

void Cfxrackselect::paintRowBackground (juce::Graphics& g, int, int width, int height, bool selected)
{
    if (! selected)
        return;
    g.setColour (kSelected);
    g.drawRect (0, 0, width, height, 2);
}

void Cfxrackselect::paintCell (juce::Graphics& g, int row, int column, int, int, bool selected)
{
    const int type = typeOfRow (row);
    if (column == 1)
    {
        EffectPictures::drawPicture (g, type, 1, 1);
        if (selected)
        {
            g.setColour (kSelected);
            g.drawRect (0, 0, 244, 68, 2);
        }
    }
    else if (column == 2)
    {
        g.setColour (kText);
        g.setFont (arialFont (16.0f, false));
        g.drawText (fxLongName (type), 6, 6, 178, 30, juce::Justification::centredLeft, true);
    }
}

void Cfxrackselect::choose (int row)
{
    Cfxunit* unit = fxUnitOf (slot);
    if (unit != nullptr && row >= 0)
        unit->getTypeParam()->setValue (row);
}

void Cfxrackselect::cellClicked (int row, int, const juce::MouseEvent&) { choose (row); }

void Cfxrackselect::cellDoubleClicked (int row, int, const juce::MouseEvent&)
{
    choose (row);
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void Cfxrackselect::paint (juce::Graphics& g) { g.fillAll (juce::Colour (WidgetColours::darkField)); }

void Cfxrackselect::resized() { table.setBounds (2, 2, getWidth() - 4, getHeight() - 4); }

void Cfxrackselect::launch (int fxSlot, juce::Rectangle<int> targetArea)
{
    juce::CallOutBox::launchAsynchronously (std::make_unique<Cfxrackselect> (fxSlot), targetArea, nullptr);
}
