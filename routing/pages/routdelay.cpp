/*
 * Lays out sixteen output delays and ties each delay time to two local distance leaves, feet and
 * metres. The constructor binds the controls of one output per pass and sets the distances from
 * the stored time. Afterwards handleMessage keeps them together: a time record updates the
 * distances, a distance record only redraws its box. Edits typed into a distance box reach the
 * time through the mirror object, not through handleMessage.
 */
#include "routing/pages/routdelay.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "routing/common/routingpictures.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"
#include "widgets/look/widgetfonts.h"

namespace
{
// Outputs 1-8 on the top row, 9-16 below it (240 pixels lower), in columns 116 pixels apart.
juce::Point<int> origin (int output) { return { 60 + 116 * (output % 8), output < 8 ? 0 : 240 }; }
} // namespace

RoutDelay::RoutDelay()
{
    Croot* root = consoleRoot;
    Clocal* local = localTree();
    for (int i = 0; i < kOutputs; ++i)
    {
        const auto n = static_cast<size_t> (i);
        Cchdelay* delay = root != nullptr ? root->outputs[n]->delay : nullptr;
        Cparam* time = delay != nullptr ? delay->time : nullptr;
        // Each leaf may be null when its tree is absent; the controls are still made, so the
        // getters work either way.
        mirrors[n] = { time, local != nullptr ? local->outputdelayFt[n] : nullptr, local != nullptr ? local->outputdelayMt[n] : nullptr };

        // Index 9, shown as Output 10, is column 1 of the lower row: x 60 + 116 = 176, y 240.
        const juce::Point<int> o = origin (i);
        auto on = std::make_unique<iButton>();
        on->setImages (RoutingPictures::get (RoutingPictures::Id::delayOff), RoutingPictures::get (RoutingPictures::Id::delayOn));
        on->setParam (delay != nullptr ? delay->on : nullptr);
        onButtons[n] = on.get();
        iButton* button = on.get();
        controls.addOther (std::move (on), { o.x + 14, o.y + 16, 24, 24 }, delay != nullptr ? delay->on : nullptr, [button] { button->refresh(); });

        feetBoxes[n] = &controls.addBox (mirrors[n].feet, { o.x, o.y + 50, 62, 17 }, BoxStyle::transparent);
        metreBoxes[n] = &controls.addBox (mirrors[n].metres, { o.x, o.y + 70, 62, 17 }, BoxStyle::transparent);
        // Both boxes must exist by now, as they are passed by reference.
        mirrors[n].timeFollowsEdits (*feetBoxes[n], *metreBoxes[n]);
        faders[n] = &controls.addFader ({ time, { o.x + 10, o.y + 106, 32, 114 }, 11, { o.x + 10, o.y + 110, 32, 106 }, { o.x, o.y + 90, 62, 17 },
                                          BoxStyle::darkBlue });
        timeBoxes[n] = controls.boxOf (*faders[n]);

        // The distances start from the stored delay: a start-up load posts no records.
        mirrors[n].followTime();
        // The boxes were made before the distances were worked out, so they need a refresh to show
        // them.
        controls.refresh (mirrors[n].feet);
        controls.refresh (mirrors[n].metres);
    }
}

RoutDelay::~RoutDelay() = default;

void RoutDelay::resized() { controls.layout(); }

void RoutDelay::paint (juce::Graphics& g)
{
    paintPanelBackground (g, *this);
    g.setColour (juce::Colour (0xffededed));
    g.setFont (arialFont (14.0f, false));
    for (int i = 0; i < kOutputs; ++i)
        g.drawText ("Output " + juce::String (i + 1), 50 + 116 * (i % 8), i < 8 ? 216 : 458, 75, 18, juce::Justification::centred, false);
}

bool RoutDelay::handleMessage (const Cmessage& record)
{
    if (record.kind != 'N' || record.pointer == nullptr)
        return false;
    const void* leaf = record.pointer;
    for (size_t i = 0; i < mirrors.size(); ++i)
    {
        const DistanceMirrors& m = mirrors[i];
        if (leaf == m.time)
        {
            controls.refresh (leaf);
            // This writes the distance leaves. Their records take the branch below, which does not
            // touch the time, so an update ends there.
            m.followTime();
            return false;
        }
        if (leaf == m.feet || leaf == m.metres)
        {
            controls.refresh (leaf);
            return false;
        }
    }
    // Reached by the leaves outside the mirrors, such as the on switches.
    controls.refresh (leaf);
    return false;
}
