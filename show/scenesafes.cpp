#include "show/scenesafes.h"

#include "show/showlabels.h"
#include "show/showpage.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"

namespace
{
// The ten masks in header order and where their boxes stand; toggles 0-35 are the parameter
// groups, 36-123 the channels.
const std::vector<ToggleGroup> kSafeGroups {
    { 0, 8, 20, 72, 100, { 20, 250 } },      // inputs
    { 8, 16, 130, 72, 100, { 130, 410 } },   // mxsends
    { 24, 8, 240, 72, 100, { 240, 250 } },   // mxbuses
    { 32, 4, 240, 312, 100, { 240, 410 } },  // console
    { 36, 16, 370, 72, 90, { 370, 410 } },   // chan16
    { 52, 16, 450, 72, 90, { 450, 410 } },   // chan32
    { 68, 16, 530, 72, 90, { 530, 410 } },   // return
    { 84, 16, 610, 72, 90, { 610, 410 } },   // buses
    { 100, 16, 690, 72, 100, { 690, 410 } }, // lrmtxdca
    { 116, 8, 800, 232, 90, { 800, 410 } },  // effects
};

std::vector<Cparam*> safeToggleLeaves()
{
    const Cscenenode& scenes = *localTree()->scenes;
    std::vector<Cparam*> leaves (scenes.paramsafebut.begin(), scenes.paramsafebut.end());
    leaves.insert (leaves.end(), scenes.chansafebut.begin(), scenes.chansafebut.end());
    return leaves;
}

std::vector<std::string> safeLabels()
{
    std::vector<std::string> labels = paramSafeLabels;
    labels.insert (labels.end(), channelSafeLabels.begin(), channelSafeLabels.end());
    return labels;
}
} // namespace

SceneSafes::SceneSafes()
{
    toggles = std::make_unique<ToggleGroups> (*this, *this, safeToggleLeaves(), safeLabels(), kSafeGroups);
    // The toggles start from the masks; nothing is sent for it.
    for (int m = 0; m < kMasks; ++m)
        showMask (m);
    setSize (880, 534);
}

SceneSafes::~SceneSafes() = default;

Cparam& SceneSafes::mask (int m) const { return *consoleRoot->consoleShow->showfile->header->masks[static_cast<size_t> (m)]; }

int SceneSafes::fullMask (int m) const { return (1 << toggles->group (m).count) - 1; }

void SceneSafes::showMask (int m)
{
    const ToggleGroup& g = toggles->group (m);
    const int bits = mask (m).getValue();
    for (int b = 0; b < g.count; ++b)
    {
        toggles->leaf (g.first + b).setValue ((bits >> b) & 1);
        toggles->refresh (g.first + b);
    }
}

void SceneSafes::setMaskBit (int toggle, bool on)
{
    const int m = toggles->groupOfToggle (toggle);
    if (m < 0)
        return;
    Cparam& bits = mask (m);
    const int bit = 1 << (toggle - toggles->group (m).first);
    bits.setValue (on ? bits.getValue() | bit : bits.getValue() & ~bit);
}

void SceneSafes::handleMessage (const Cmessage& record)
{
    // The boxes' own records write nothing: a box's mirror may be older than its mask by then
    // (the mask changed again); the user's click writes the mask (buttonClicked).
    if (record.kind != 'N' || record.type != NodeType::Show)
        return;
    for (int m = 0; m < kMasks; ++m)
        if (record.pointer == &mask (m))
            showMask (m);
}

void SceneSafes::buttonClicked (juce::Button* button)
{
    const int group = toggles->groupOfAllButton (button);
    if (group >= 0)
    {
        mask (group).setValue (button->getToggleState() ? fullMask (group) : 0);
        showpage::sendLeaf (mask (group));
        return;
    }
    // A box the user clicked (the box writes its own leaf): the mask takes the box's new state
    // and goes to the console.
    const int toggle = toggles->toggleOfButton (button);
    if (toggle < 0)
        return;
    setMaskBit (toggle, button->getToggleState());
    showpage::sendLeaf (mask (toggles->groupOfToggle (toggle)));
}

void SceneSafes::paint (juce::Graphics& g)
{
    using showpage::paintTitle;
    showpage::paintPanel (g, { 5, 5, 346, 492 });
    showpage::paintPanel (g, { 357, 5, 510, 492 });
    paintTitle (g, "Protected parameters for scene recall", { 24, 20, 300, 20 }, juce::Justification::centred);
    paintTitle (g, "Protected channels for scene recall", { 460, 20, 300, 20 }, juce::Justification::centred);
    const struct
    {
        const char* text;
        int x, y, width;
    } headers[] = { { "Input Channels", 20, 56, 100 }, { "Bus Sends", 130, 56, 100 }, { "Buses", 240, 56, 100 },
                    { "Mixer", 240, 296, 100 },        { "Channels", 370, 56, 100 },  { "Channels", 450, 56, 100 },
                    { "Returns", 530, 56, 100 },        { "Buses", 610, 56, 100 },     { "Matrix/Main/Groups", 690, 56, 120 },
                    { "Effects", 800, 216, 100 } };
    for (const auto& h : headers)
        paintTitle (g, h.text, { h.x, h.y, h.width, 20 }, juce::Justification::centredLeft);
}
