#include "routing/common/routingpictures.h"

#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetpictures.h"

using juce::Colour;
using juce::Graphics;

namespace RoutingPictures
{
namespace
{
constexpr juce::int64 kCacheBase = 0x5a373452500000LL; // distinct from the other cached pictures

const Colour kInk (WidgetColours::text);

void drawPhase (Graphics& g)
{
    g.setColour (kInk);
    g.drawEllipse (10.0f, 10.0f, 28.0f, 28.0f, 4.0f);
    g.drawLine (8.0f, 40.0f, 40.0f, 8.0f, 4.0f);
}
} // namespace

juce::Image draw (Id id)
{
    juce::Image picture (juce::Image::ARGB, 48, 48, true);
    Graphics g (picture);
    switch (id)
    {
        case Id::phase: drawPhase (g); break;
    }
    return picture;
}

juce::Image get (Id id) { return cachedPicture (kCacheBase + static_cast<juce::int64> (id), [id] { return draw (id); }); }
} // namespace RoutingPictures
