#include "app/guiscale.h"

#include "app/maincontent.h"
#include "app/modulewindows.h"
#include "app/sections.h"
#include "mixer/channelsection.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/windowsystem/placement.h"
#include "widgets/windowsystem/windowsystem.h"

#include <cmath>

namespace
{
constexpr int kDesignWidth = MainContentComponent::kWidth, kDesignHeight = MainContentComponent::kHeight;

Cparam* scaleLeaf() { return consoleRoot != nullptr && consoleRoot->guiPrefs != nullptr ? consoleRoot->guiPrefs->guiscale : nullptr; }

const char* const kTexts[GuiScaleSelect::choices] = { "Standard", "Medium", "High", "Ultra", "Window Width", "Window Height" };
} // namespace

juce::Rectangle<int> scaledContentSize (float s)
{
    const double scale = s;
    const int w = static_cast<int> (std::trunc (kDesignWidth * scale));
    const int h = static_cast<int> (std::trunc (kDesignHeight * scale + (scale > 1.0 ? 34.0 * (scale - 1.0) : 0.0)));
    return { w, h };
}

float scaleForWidth (float d) { return d > 577.0f ? d / static_cast<float> (kDesignWidth) : 0.5f; }
float scaleForHeight (float d) { return d > 356.0f ? d / static_cast<float> (kDesignHeight) : 0.5f; }

void chooseGuiScale (float scale)
{
    Cparam* leaf = scaleLeaf();
    if (leaf == nullptr)
        return;
    // The leaf holds the nearest of its steps, which never equals a preset such as 1.3511 exactly:
    // compare steps, not values.
    if (leaf->stepOfFloat (scale) == leaf->getValue())
        leaf->notify();
    else
        leaf->setFloat (scale);
}

void scaleMainContent (MainContentComponent& content, float s)
{
    auto& desktop = juce::Desktop::getInstance();
    if (desktop.getGlobalScaleFactor() != 1.0f)
        desktop.setGlobalScaleFactor (1.0f);
    const auto size = scaledContentSize (s);
    content.setSize (size.getWidth(), size.getHeight());
    // The content's width in screen pixels is exactly 1172 logical pixels from now on. The factor
    // comes from the width in screen pixels itself, not from the content's width in whole logical
    // pixels at the scale s, which is rounded: 1172 logical pixels then map back onto the same
    // screen width whenever a saved placement is restored.
    desktop.setGlobalScaleFactor (static_cast<float> (size.getWidth()) / static_cast<float> (kDesignWidth));
}

//==============================================================================
GuiScaleSelect::GuiScaleSelect (MainContentComponent& ownerComponent) : owner (ownerComponent)
{
    for (int i = 0; i < choices; ++i)
    {
        auto& button = buttons[static_cast<size_t> (i)];
        button = std::make_unique<xButton> (kTexts[i], juce::Colour (0xff63a9ff));
        button->setButtonText (kTexts[i]);
        button->addListener (this);
        addAndMakeVisible (*button);
    }
    setSize (kWidth, kHeight);
    setVisible (true);
}

GuiScaleSelect::~GuiScaleSelect()
{
    for (auto& button : buttons)
        button->removeListener (this);
}

void GuiScaleSelect::resized()
{
    const int w = getWidth();
    for (int i = 0; i < 4; ++i)
        buttons[static_cast<size_t> (i)]->setBounds (2, 3 + 30 * i, juce::jmax (w - 4, 0), 26);
    buttons[windowWidth]->setBounds (2, 134, w - 4, 32);
    buttons[windowHeight]->setBounds (2, 170, w - 4, 32);
}

void GuiScaleSelect::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff111111));
    g.setColour (juce::Colour (0xffededed));
    g.setFont (arialFont (13.0f, true));
    g.drawText ("Fit current:", 2, 118, getWidth() - 4, 18, juce::Justification::centred, false);
}

void GuiScaleSelect::buttonClicked (juce::Button* button)
{
    const float global = juce::Desktop::getInstance().getGlobalScaleFactor();
    for (int i = 0; i < choices; ++i)
    {
        if (button != buttons[static_cast<size_t> (i)].get())
            continue;
        if (i < 4)
        {
            chooseGuiScale (guiScalePresets[static_cast<size_t> (i)]);
            juce::DocumentWindow* window = owner.getMainWindow();
            if (i == standard && (window == nullptr || ! isMaximised (*window)))
                owner.setSize (kDesignWidth, kDesignHeight);
        }
        else if (Cparam* leaf = scaleLeaf())
        {
            leaf->setFloat (i == windowWidth ? scaleForWidth (static_cast<float> (owner.getWidth()) * global)
                                             : scaleForHeight (static_cast<float> (owner.getHeight()) * global));
        }
        break;
    }
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->exitModalState (0);
}

//==============================================================================
void MainSection::applyGuiScale()
{
    Cparam* leaf = scaleLeaf();
    if (leaf == nullptr)
        return;
    const float s = leaf->getFloat();
    auto& desktop = juce::Desktop::getInstance();
    if (desktop.getGlobalScaleFactor() != 1.0f)
        desktop.setGlobalScaleFactor (1.0f);

    // Without a window manager the framework keeps a window full screen by itself: the window
    // leaves full screen for the change, so that its normal bounds take the new size, and takes it
    // again. One that a window manager keeps maximised stays so, and its normal place takes the
    // new size (widgets/windowsystem/placement.h).
    juce::DocumentWindow* window = owner.getMainWindow();
    const bool fullScreen = window != nullptr && isMaximised (*window) && ! windowsystem::windowManagerRuns();
    if (fullScreen)
        window->setFullScreen (false);

    owner.getChannelSection().changeListenerCallback (nullptr);

    scaleMainContent (owner, s);
    owner.resized();

    if (fullScreen)
        window->setFullScreen (true);
    resetWindowSizes();
    // The windows that the new modules replace close once the new scale is in force and their
    // sizes are reset: like every window that stays open they keep their place on the screen
    // meanwhile and take their standard size under the new scale, and each stores both in the
    // logical pixels of the scale that reopens it (the old size in screen pixels would read as
    // another size under the new scale).
    rebuildSceneAndRoutingModules();
    windowButtons[resizeWindow]->setToggleState (leaf->getFloat() != 1.0f, juce::dontSendNotification);
}

// "Initialize windows": every window closed with its saved state, the scale back to 1.0 and the
// main window centred at the design size on the main display's work area, maximised or not: a
// maximised one stays so and goes there when it is unmaximised.
void MainSection::initialiseWindows()
{
    closeAllWindows (true);
    chooseGuiScale (1.0f);
    owner.setSize (kDesignWidth, kDesignHeight);
    if (juce::DocumentWindow* window = owner.getMainWindow())
        setNormalPlace (*window, centredOnWorkArea (*window, owner.getWidth(), owner.getHeight()));
}
