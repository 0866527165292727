#include "app/sections.h"

#include "app/apppictures.h"
#include "app/modulewindows.h"
#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "widgets/controls/xbutton.h"

namespace
{
constexpr int kSetupWindowState = 1;

Cparam* setupOpenFlag()
{
    return consoleRoot != nullptr && consoleRoot->guiPrefs != nullptr ? consoleRoot->guiPrefs->windowStates[kSetupWindowState]->actpage : nullptr;
}

bool compactMode() { return consoleRoot != nullptr && consoleRoot->guiPrefs->maincompact->getValue() != 0; }
} // namespace

//==============================================================================
MainSection::MainSection (MainContentComponent& ownerComponent) : owner (ownerComponent)
{
    setName ("MainSection");
    setupButton = std::make_unique<iButton>();
    setupButton->setImages (AppPictures::setupNormal(), AppPictures::setupLit());
    setupButton->setClickingTogglesState (true);
    setupButton->addListener (this);
    if (Cparam* flag = setupOpenFlag())
        setupButton->setToggleState (flag->getValue() == 1, juce::dontSendNotification);
    addAndMakeVisible (*setupButton);
    resized();
    registration = recordReceivers().add (RecordReceivers::mainSection, [this] (const Cmessage& record) { handleMessage (record); });
}

MainSection::~MainSection() { setupButton->removeListener (this); }

bool MainSection::handleMessage (const Cmessage& record)
{
    if (Cparam* flag = setupOpenFlag(); record.kind == 'N' && flag != nullptr && record.pointer == flag)
        setupButton->setToggleState (flag->getValue() == 1, juce::dontSendNotification);
    return false;
}

void MainSection::resized() { setupButton->setBounds (10, 6, 36, 36); }

void MainSection::buttonClicked (juce::Button* button)
{
    if (button != setupButton.get())
        return;
    toggleSetupWindow (setupButton->getToggleState());
    juce::ModalComponentManager::getInstance()->bringModalComponentsToFront();
}

void MainSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff2f2f2f));
    g.setColour (juce::Colour (0xff8a8a8a));
    g.fillRect (0, 0, 2, getHeight());
    g.setColour (juce::Colour (0xffededed));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    const juce::Rectangle<int> caption = compactMode() ? juce::Rectangle<int> (8, 40, 40, 16) : juce::Rectangle<int> (8, 40, 36, 16);
    g.drawText ("Setup", caption, juce::Justification::centred, false);
}
