/*
 * Draws a page's headings in one pass over a table whose entries each carry their own position,
 * width and weight.
 */
#include "setup/pages/setuptitles.h"

#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

void drawSetupTitles (juce::Graphics& g, std::span<const SetupTitle> titles)
{
    g.setColour (juce::Colour (WidgetColours::text));
    for (const SetupTitle& t : titles)
    {
        g.setFont (arialFont (15.0f, t.bold));
        g.drawText (t.text, t.x, t.y, t.width, 30, juce::Justification::centredLeft, false);
    }
}
