#include "effects/rack/taptempo.h"

#include "effects/editor/effectcontent.h"
#include "effects/rack/fxinfobox.h"
#include "effects/window/fxslots.h"
#include "link/platform.h"
#include "model/console/croot.h"

std::array<TapTempoRecord, 8> gTapTempoState;

namespace
{
std::array<juce::Button*, 8> pageTapButtons {};

bool validSlot (int fxSlot) { return fxSlot >= 0 && fxSlot < 8; }

TapTempoRecord& recordOf (int fxSlot) { return gTapTempoState[static_cast<size_t> (fxSlot)]; }

bool tapFlashOn()
{
    return consoleRoot != nullptr && consoleRoot->guiPrefs != nullptr && consoleRoot->guiPrefs->tapflash->getValue() != 0;
}

int flashesAfterTap() { return tapFlashOn() ? -1 : taptimer::kFlashesAfterTaps; }

// Both tap buttons of a slot: the rack page's and the left info box's.
void showTapLamps (int fxSlot, bool on)
{
    if (juce::Button* page = pageTapButtons[static_cast<size_t> (fxSlot)])
        page->setToggleState (on, juce::dontSendNotification);
    if (Cfxinfobox* box = gFxInfoBoxesLeft[static_cast<size_t> (fxSlot)].get())
        box->getTapButton()->setToggleState (on, juce::dontSendNotification);
}
} // namespace

int tapParameterOf (int fxType)
{
    switch (fxType)
    {
        case 10: case 11: case 14: case 15: case 16: case 17: case 18: case 19:
        case 21: case 22: case 27: case 28: case 40: case 41:
            return 0;
        case 20: return 1;
        default: return -1;
    }
}

void setPageTapButton (int fxSlot, juce::Button* button)
{
    if (validSlot (fxSlot))
        pageTapButtons[static_cast<size_t> (fxSlot)] = button;
}

void tapTempo (int fxSlot)
{
    if (! validSlot (fxSlot))
        return;
    TapTempoRecord& r = recordOf (fxSlot);
    const taptimer::TapAction action = taptimer::tap (r, r.tapParam, platform::millisecondCounter(), flashesAfterTap());
    if (action.kind == taptimer::TapAction::Toggle)
        r.tapParam->toggle();
    else if (action.kind == taptimer::TapAction::SetFloat)
        r.tapParam->setFloat (action.value);
}

void setTapParam (int fxSlot, int parameter)
{
    if (! validSlot (fxSlot))
        return;
    TapTempoRecord& r = recordOf (fxSlot);
    Cfxunit* unit = fxUnitOf (fxSlot);
    r.typeLeaf = unit != nullptr ? unit->getTypeParam() : nullptr;
    if (parameter < 0 || parameter > 63)
    {
        r.tapParam = nullptr;
        r.tappable = false;
        r.flashPeriod = 0;
        return;
    }
    r.tapParam = fxParamLeaf (fxSlot, parameter);
    updateTapFlash (fxSlot);
}

void updateTapParamVisibility (int fxSlot)
{
    if (! validSlot (fxSlot))
        return;
    Cfxunit* unit = fxUnitOf (fxSlot);
    const int parameter = tapParameterOf (unit != nullptr ? unit->getEffectType() : -1);
    setTapParam (fxSlot, parameter >= 0 ? parameter : 64);
    const bool visible = parameter >= 0;
    if (juce::Button* page = pageTapButtons[static_cast<size_t> (fxSlot)])
        page->setVisible (visible);
    if (Cfxinfobox* box = gFxInfoBoxesLeft[static_cast<size_t> (fxSlot)].get())
        box->getTapButton()->setVisible (visible);
}

void updateTapFlash (int fxSlot)
{
    if (! validSlot (fxSlot))
        return;
    TapTempoRecord& r = recordOf (fxSlot);
    if (r.tapParam == nullptr)
        return;
    if (const std::optional<bool> lamp = taptimer::follow (r, *r.tapParam))
        showTapLamps (fxSlot, *lamp);
}

void flashTapLeds (int firstSlot)
{
    const uint32_t now = platform::millisecondCounter();
    for (int fxSlot = firstSlot; fxSlot < firstSlot + 4 && validSlot (fxSlot); ++fxSlot)
        if (const std::optional<bool> lamp = taptimer::flashTick (recordOf (fxSlot), now))
            showTapLamps (fxSlot, *lamp);
}

void applyTapFlashPreference()
{
    const int flashes = flashesAfterTap();
    for (TapTempoRecord& r : gTapTempoState)
        r.flashesLeft = flashes;
}
