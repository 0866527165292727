#include "effects/window/effectwindow.h"

#include "effects/editor/effectcontent.h"
#include "effects/editor/factory.h"
#include "effects/rack/fxinfobox.h"
#include "effects/window/fxslots.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/console/fxtable.h"
#include "widgets/windowsystem/savedstate.h"

namespace
{
bool validSlot (int fxSlot) { return fxSlot >= 0 && fxSlot < kEffectSlots; }

size_t at (int fxSlot) { return static_cast<size_t> (fxSlot); }

// The shared always-on-top flag of the effect windows: the first "winontop" leaf.
constexpr int kOnTopFlag = 0;

Cwindowstate* stateOf (int fxSlot) { return ModuleWindow::stateNode (EffectWindow::kFirstStateIndex + fxSlot); }

bool isGraphicEq (int fxType) { return fxType >= 23 && fxType <= 26; }

int effectTypeOf (int fxSlot)
{
    Cfxunit* unit = fxUnitOf (fxSlot);
    return unit != nullptr ? unit->getEffectType() : -1;
}

// Empties the slot's window entry first, then deletes the window (its destructor stores its
// placement), then its host component.
void deleteWindowOf (int fxSlot)
{
    std::unique_ptr<EffectWindow> window = std::move (gEffectWindows[at (fxSlot)]);
    std::unique_ptr<CEffectComponent> host = std::move (gEffectComponents[at (fxSlot)]);
    if (window != nullptr)
        window->clearContentComponent();
    window.reset();
    host.reset();
}
} // namespace

//==============================================================================
EffectWindow::EffectWindow (const juce::String& title, int fxSlot)
    : ModuleWindow (title, juce::DocumentWindow::allButtons, kWidth, kHeight, kFirstStateIndex + fxSlot, kOnTopFlag), slot (fxSlot)
{
    setBackgroundColour (juce::Colour (0xff111111));
}

void EffectWindow::closed()
{
    // Nothing touches this window after the slot's entries are emptied and it is deleted.
    deleteWindowOf (slot);
}

//==============================================================================
CEffectComponent::CEffectComponent (int fxSlot) : slot (fxSlot)
{
    setOpaque (true);
    if (CEffectContent* editor = gEffectEditors[at (slot)].get())
        addAndMakeVisible (*editor);
    if (Cfxinfobox* left = gFxInfoBoxesLeft[at (slot)].get())
        addAndMakeVisible (*left);
    if (Cfxinfobox* right = gFxInfoBoxesRight[at (slot)].get())
        addAndMakeVisible (*right);
}

// The panels belong to the slot; an editor replaced meanwhile has already left this component.
CEffectComponent::~CEffectComponent() { removeAllChildren(); }

void CEffectComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff3e3e3e));
    g.setColour (juce::Colour (0xffbdbbba));
    g.drawRect (getLocalBounds(), 2);
}

void CEffectComponent::resized()
{
    if (Cfxinfobox* left = gFxInfoBoxesLeft[at (slot)].get(); left != nullptr && left->getParentComponent() == this)
        left->setBounds (2, 0, 50, 240);
    if (Cfxinfobox* right = gFxInfoBoxesRight[at (slot)].get(); right != nullptr && right->getParentComponent() == this)
        right->setBounds (getWidth() - 46, 0, 44, 240);
    if (CEffectContent* editor = gEffectEditors[at (slot)].get(); editor != nullptr && editor->getParentComponent() == this)
        editor->setBounds (50, 4, 758, 238);
}

//==============================================================================
void toggleEffectWindow (int fxSlot, bool force)
{
    if (! validSlot (fxSlot))
        return;
    if (! force && gEffectWindows[at (fxSlot)] != nullptr)
    {
        gEffectWindows[at (fxSlot)]->closeButtonPressed();
        return;
    }

    const int type = effectTypeOf (fxSlot);
    if (type >= 0 && type < kNumFxTypes)
        buildEffectEditor (fxSlot, type);
    if (fxTypeIsDual (type))
        if (Clocal* local = localTree())
            local->effects[at (fxSlot)]->fxlayer->setValue (0);
    attachEffectEditor (fxSlot);

    const juce::String title = "FX " + juce::String (fxSlot + 1) + " - " + fxLongName (type);
    EffectWindow* window = gEffectWindows[at (fxSlot)].get();
    if (window != nullptr)
    {
        window->setName (title);
    }
    else
    {
        gEffectWindows[at (fxSlot)] = std::make_unique<EffectWindow> (title, fxSlot);
        window = gEffectWindows[at (fxSlot)].get();
        Cwindowstate* state = stateOf (fxSlot);
        const juce::String saved = state != nullptr ? juce::String (state->state->getString()) : juce::String();
        if (SavedWindowState::isSaved (saved))
        {
            window->restorePlacement (saved);
            window->setSize (EffectWindow::kWidth, EffectWindow::kHeight);
        }
        else
        {
            centreOnDisplay (*window, EffectWindow::kWidth, EffectWindow::kHeight);
        }
        if (state != nullptr)
            state->actpage->setValue (1);
    }

    // A new host component for the slot's current panels.
    window->clearContentComponent();
    gEffectComponents[at (fxSlot)] = std::make_unique<CEffectComponent> (fxSlot);
    window->setContentNonOwned (gEffectComponents[at (fxSlot)].get(), false);
    window->setResizable (false, false);
    window->setUsingNativeTitleBar (false);
    window->bringUp();

    if (isGraphicEq (type) && consoleRoot != nullptr && consoleRoot->prefs->rta->rtaongeq->getValue() == fxSlot)
        attachEffectEditor (fxSlot);
}

void followFxScreenPage (int value)
{
    if (value >= 1)
    {
        toggleEffectWindow (value - 1, true);
        gFollowedFxWindow = value;
    }
    else if (gFollowedFxWindow != 0)
    {
        toggleEffectWindow (gFollowedFxWindow - 1, false);
        gFollowedFxWindow = 0;
    }
}

void refreshRtaOnGeqEditor()
{
    if (consoleRoot == nullptr)
        return;
    const int fxSlot = consoleRoot->prefs->rta->rtaongeq->getValue();
    if (validSlot (fxSlot) && gEffectWindows[at (fxSlot)] != nullptr && isGraphicEq (effectTypeOf (fxSlot)))
        attachEffectEditor (fxSlot);
}

void deleteEffectWindows()
{
    for (int fxSlot = 0; fxSlot < kEffectSlots; ++fxSlot)
        deleteWindowOf (fxSlot);
}

void resetEffectWindowSizes()
{
    for (auto& window : gEffectWindows)
        if (window != nullptr)
            window->setSize (EffectWindow::kWidth, EffectWindow::kResetHeight);
}

void restoreEffectWindows()
{
    for (int fxSlot = 0; fxSlot < kEffectSlots; ++fxSlot)
        if (Cwindowstate* state = stateOf (fxSlot); state != nullptr && state->actpage->getValue() != 0)
            toggleEffectWindow (fxSlot, true);
}

void releaseEffectSlot (int fxSlot)
{
    if (! validSlot (fxSlot))
        return;
    deleteWindowOf (fxSlot);
    gEffectEditors[at (fxSlot)].reset();
    gFxInfoBoxesLeft[at (fxSlot)].reset();
    gFxInfoBoxesRight[at (fxSlot)].reset();
}

void releaseEffectSlots()
{
    for (int fxSlot = 0; fxSlot < kEffectSlots; ++fxSlot)
        releaseEffectSlot (fxSlot);
    gFollowedFxWindow = 0;
}
