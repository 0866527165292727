/*
 * Runs the talk switches and shows one talkback bus per panel, with both talk buttons on either
 * panel. The console keeps a bus's destinations as bits of one map leaf, while each check box
 * needs a leaf of its own, so editor-local mirror leaves stand between them. A user's click goes
 * from box to mirror to map; a map change from elsewhere goes from map to mirrors, and the
 * mirrors' records then refresh the boxes. Talk buttons bypass this and go through
 * handleTalkButton, which sets the switch and sends it.
 */
#include "routing/monitor/talkbackcontrol.h"

#include "link/consolelink.h"
#include "model/console/croot.h"
#include "model/files/startup.h"
#include "widgets/controls/gmeter.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"
#include "widgets/look/widgetcolours.h"

namespace
{
Ctalkback* talkConfig() { return consoleRoot != nullptr ? consoleRoot->config->talk : nullptr; }

Cparam* talkSwitch (int bus)
{
    const Croot* root = consoleRoot;
    if (root == nullptr)
        return nullptr;
    // Bit 0 alone picks the switch, so bus 2 would give A and bus 3 would give B.
    return (bus & 1) == 0 ? root->stat->talkA : root->stat->talkB;
}

// One name per destination bit, in bit order. The constructor indexes this with k up to
// Clocal::kTalkDestinations, so the list must be at least that long.
const char* const kBusNames[] = { "MixBus 01", "MixBus 02", "MixBus 03", "MixBus 04", "MixBus 05", "MixBus 06",
                                  "MixBus 07", "MixBus 08", "MixBus 09", "MixBus 10", "MixBus 11", "MixBus 12",
                                  "MixBus 13", "MixBus 14", "MixBus 15", "MixBus 16", "Main LR",   "Main M/C" };

const Caption kCaptions[] = {
    { "Talk Signal A/B", { 40, 8, 100, 20 }, 15.0f, true, juce::Justification::centred },
    { "Talkback A/B", { 42, 200, 100, 20 }, 15.0f, true, juce::Justification::centred },
    { "Buses", { 430, 33, 100, 20 }, 15.0f, true },
    { "Main", { 562, 33, 100, 20 }, 15.0f, true },
    { "GR", { 42, 157, 100, 20 }, 14.0f, false },
    { "Out Level", { 100, 157, 100, 20 }, 14.0f, false },
    { "Talk Level", { 300, 200, 100, 20 }, 14.0f, false, juce::Justification::centred },
    { "Monitor Dim Mode", { 270, 270, 160, 20 }, 14.0f, false, juce::Justification::centred },
    { "Button Mode", { 560, 270, 100, 20 }, 14.0f, false, juce::Justification::centred },
};
// Bus A's captions, then bus B's.
const Caption kBusCaptions[2][2] = {
    { { "Microphone  A", { 186, 200, 100, 20 }, 15.0f, true }, { "Talkback Destination A", { 430, 8, 200, 20 }, 15.0f, true } },
    { { "Microphone B", { 186, 200, 100, 20 }, 15.0f, true }, { "Talkback Destination B", { 430, 8, 200, 20 }, 15.0f, true } },
};
// Only on the models with an external talkback input.
const Caption kExternalCaptions[] = {
    { "External", { 182, 270, 100, 20 }, 14.0f, false, juce::Justification::centred },
    { "Microphone", { 182, 290, 100, 20 }, 14.0f, false, juce::Justification::centred },
};
} // namespace

void handleTalkButton (int bus, bool pressed)
{
    Ctalkback* config = talkConfig();
    Cparam* talk = talkSwitch (bus);
    if (config == nullptr || talk == nullptr)
        return;
    const bool enabled = config->enable->getValue() != 0;
    const bool latched = config->latch[bus & 1]->getValue() != 0;
    const bool on = talk->getValue() != 0;
    int next = 0;
    // A latching bus toggles over a press and release pair. From off, the press sets 1 and the
    // release finds latch and on, so it keeps 1. From on, the press sets 0 and the release finds
    // the switch off, so it stays 0. Without the latch a press gives the enable state and a
    // release gives 0.
    if (pressed)
        next = latched && on ? 0 : (enabled ? 1 : 0);
    else
        next = latched && on ? 1 : 0;
    talk->setValue (next);
    consoleLinkSendNode (*talk);
}

void handleTalkCommand (int bus)
{
    const Ctalkback* config = talkConfig();
    // On a latching bus each command takes the press branch and so flips the switch. On any other
    // bus it takes the release branch, which sets the switch to 0.
    if (config != nullptr)
        handleTalkButton (bus, config->latch[bus & 1]->getValue() == 1);
}

//==============================================================================
TalkbackControl::TalkbackControl (int whichBus) : bus (whichBus & 1)
{
    Ctalkback* config = talkConfig();
    const auto* bits = mirrors();
    // Leaving here keeps destmap and the control pointers null; handleMessage and
    // destinationClicked test destmap before they touch the mirrors.
    if (config == nullptr || bits == nullptr)
        return;
    destmap = config->destmap[bus];
    for (int k = 0; k < Clocal::kTalkDestinations; ++k)
    {
        // Bits 0 to 15 form the bus column and the rest start again at the top of the main column.
        // Bit 15 lands at y 51 + 17 * 15 = 306, bit 17 at x 562, y 68.
        const juce::Rectangle<int> at = k < 16 ? juce::Rectangle<int> (430, 51 + 17 * k, 80, 20) : juce::Rectangle<int> (562, 51 + 17 * (k - 16), 80, 20);
        // The box is bound to the mirror, not to the map, so its click handler has to carry the
        // change on to the map.
        tButton& box = controls.addCheck ((*bits)[static_cast<size_t> (k)], kBusNames[k], at);
        box.onClick = [this, k] { destinationClicked (k); };
        destinations[static_cast<size_t> (k)] = &box;
    }
    enable = &controls.addSwitch (config->enable, "Enable", PanelColours::fill, { 50, 230, 83, 24 });
    const juce::Rectangle<int> talkBounds[2] = { { 30, 280, 53, 24 }, { 100, 280, 53, 24 } };
    for (int which = 0; which < 2; ++which)
    {
        auto button = std::make_unique<talkButton> (which == 0 ? "Talk A" : "Talk B", juce::Colour (WidgetColours::accent));
        button->setButtonText (which == 0 ? "Talk A" : "Talk B");
        const Cparam* talk = talkSwitch (which);
        // State set from the leaf must not notify: a notification would reach buttonClicked as if
        // the user had clicked, and the switch would be written and sent again. The refresh
        // callback below keeps the same rule.
        button->setToggleState (talk != nullptr && talk->getValue() != 0, juce::dontSendNotification);
        button->addListener (this);
        talkButton* b = button.get();
        talkButtons[static_cast<size_t> (which)] = b;
        controls.addOther (std::move (button), talkBounds[which], talk,
                           [b, talk] { b->setToggleState (talk->getValue() != 0, juce::dontSendNotification); });
    }
    controls.addSwitch (config->source, "Ext", PanelColours::fill, { 210, 230, 43, 24 });
    controls.addSwitch (config->dim[bus], "Auto", PanelColours::fill, { 328, 230, 43, 24 });
    controls.addSwitch (config->latch[bus], "Latch", PanelColours::fill, { 588, 230, 43, 24 });

    auto reduction = std::make_unique<gMeter> (3);
    reduction->lightScale = true;
    reductionMeter = reduction.get();
    controls.addOther (std::move (reduction), { 36, 37, 38, 120 });
    auto level = std::make_unique<gMeter> (1);
    level->lightScale = true;
    level->levelLabels = true;
    levelMeter = level.get();
    controls.addOther (std::move (level), { 108, 33, 34, 120 });
    controls.addFader ({ config->level[bus], { 332, 90, 32, 114 }, 6, { 320, 94, 42, 106 }, { 320, 70, 62, 17 }, BoxStyle::dark });

    // The check boxes start from the console's destination bits.
    const int map = destmap->getValue();
    // The mirrors are local and may hold older values, so each is set from its bit and its box
    // refreshed at once. A map of 65537 has bits 0 and 16 set and ticks MixBus 01 and Main LR.
    for (int k = 0; k < Clocal::kTalkDestinations; ++k)
    {
        Cparam* mirror = (*bits)[static_cast<size_t> (k)];
        mirror->setValue ((map >> k) & 1);
        controls.refresh (mirror);
    }
}

TalkbackControl::~TalkbackControl()
{
    // The buttons are still alive here, since the control list that owns them is a member and is
    // destroyed after this body. The null test covers a constructor that returned early.
    for (talkButton* b : talkButtons)
        if (b != nullptr)
            b->removeListener (this);
}

const std::array<Cparam*, Clocal::kTalkDestinations>* TalkbackControl::mirrors() const
{
    Clocal* local = localTree();
    if (local == nullptr)
        return nullptr;
    return bus == 0 ? &local->talkAdestBtn : &local->talkBdestBtn;
}

void TalkbackControl::destinationClicked (int k)
{
    // The box has written its mirror; only the user's click writes the destination map (a
    // mirror's record may come back after the map has changed again).
    const auto* bits = mirrors();
    if (destmap == nullptr || bits == nullptr)
        return;
    // Only bit k changes, the other destinations keep theirs. With map 5, unticking k 2 gives 5 &
    // ~4 = 1, and ticking k 1 gives 5 | 2 = 7.
    const int mask = 1 << k;
    const int map = destmap->getValue();
    destmap->setValue ((*bits)[static_cast<size_t> (k)]->getValue() != 0 ? (map | mask) : (map & ~mask));
}

void TalkbackControl::buttonClicked (juce::Button* button)
{
    // One callback serves both edges: a button that is down counts as a press, one that is up as a
    // release. The bus comes from the button, not from this panel's own bus, because both talk
    // buttons are on both tabs.
    handleTalkButton (button == talkButtons[0] ? 0 : 1, button->isDown());
}

void TalkbackControl::resized() { controls.layout(); }

void TalkbackControl::paint (juce::Graphics& g)
{
    paintPanelBackground (g, *this);
    g.setColour (juce::Colour (WidgetColours::rowField));
    g.fillRect (170, 5, 5, getHeight() - 10);
    paintCaptions (g, kCaptions, static_cast<int> (std::size (kCaptions)));
    paintCaptions (g, kBusCaptions[bus], 2);
    // The model is read at each paint, so the captions follow it at the next repaint.
    const int model = consoleModelIndex.load();
    if (model == 0 || model == 3)
        paintCaptions (g, kExternalCaptions, 2);
}

bool TalkbackControl::handleMessage (const Cmessage& record)
{
    if (isMeterSet (record, 11))
    {
        // One test covers both meters, as the constructor makes the reduction meter before the
        // level meter.
        if (levelMeter != nullptr)
        {
            levelMeter->setLevel (meterWord (record, 2), 0);
            reductionMeter->setLevel (meterWord (record, 3), 0);
        }
        return false;
    }
    if (record.kind != 'N' || record.pointer == nullptr || destmap == nullptr)
        return false;
    const void* leaf = record.pointer;
    // A set destmap means the constructor found the mirrors, and this dereference relies on the
    // local tree still being there.
    const auto& bits = *mirrors();
    if (record.type == NodeType::Talkback && leaf == destmap)
    {
        const int map = destmap->getValue();
        // The boxes are not refreshed in this branch. The mirrors' own records do that through the
        // refresh below, and they do not write the map, so the two cannot drive each other in a
        // loop.
        for (int k = 0; k < Clocal::kTalkDestinations; ++k)
            bits[static_cast<size_t> (k)]->setValue ((map >> k) & 1);
        return false;
    }
    controls.refresh (leaf);
    return false;
}
