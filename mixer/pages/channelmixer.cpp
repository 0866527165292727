/*
 * Draws the narrow column with the selected strip's name and meter, and runs the Save, Load and
 * Move buttons of the active user bank. A new selection is only noted by showSelectedStrip() and
 * shown later by handleAsyncUpdate(). Move lays a MousePad over the fader section; this class owns
 * the pad until the button is switched off, endMove() is called or the column is destroyed.
 */
#include "mixer/pages/channelmixer.h"

#include "mixer/faderlayers.h"
#include "mixer/fadersection.h"
#include "mixer/mixerpictures.h"
#include "mixer/strips/stripnodes.h"
#include "model/files/filedialogs.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/stripnames.h"

ChannelMixer::ChannelMixer (MixerOwner& ownerComponent) : owner (ownerComponent)
{
    setName ("Mixer");
    shownStrip = juce::jlimit (0, strips::kConsoleStrips - 1, strips::selectedStrip());
    nameField.setChannel (shownStrip);
    meter.setStereo();
    meter.setLight();
    addAndMakeVisible (nameField);
    addAndMakeVisible (meter);

    using P = MixerPictures::PanelButton;
    const std::pair<iButton*, P> buttons[] = { { &moveButton, P::move }, { &saveButton, P::save }, { &loadButton, P::load } };
    for (const auto& [button, picture] : buttons)
    {
        button->setImages (MixerPictures::panelButton (picture, false), MixerPictures::panelButton (picture, true));
        button->addListener (this);
        addAndMakeVisible (*button);
    }
    // The click flips the state before buttonClicked() runs, so the handler reads the new state.
    moveButton.setClickingTogglesState (true);
}

// The pad is a child of the fader section but owned here; destroying it also removes it from that
// parent. The pending update is cancelled so that it cannot reach a half-destroyed object.
ChannelMixer::~ChannelMixer()
{
    cancelPendingUpdate();
    dragPad.reset();
    for (iButton* button : { &moveButton, &saveButton, &loadButton })
        button->removeListener (this);
}

// Several selections in quick succession lead to one update, which uses the last strip.
void ChannelMixer::showSelectedStrip (int strip)
{
    shownStrip = strip;
    triggerAsyncUpdate();
}

void ChannelMixer::handleAsyncUpdate()
{
    nameField.setChannel (shownStrip);
    // paint() asks for the selected strip itself, so marking its name area is enough.
    repaint (defaultNameArea());
}

// Switches the button off without notification, since buttonClicked() need not run for a pad that
// is already gone.
void ChannelMixer::endMove()
{
    dragPad.reset();
    moveButton.setToggleState (false, juce::dontSendNotification);
}

void ChannelMixer::resized()
{
    nameField.setBounds (0, 1, 43, 30);
    meter.setBounds (1, 44, 43, 80);
    saveButton.setBounds (2, 150, 36, 36);
    loadButton.setBounds (2, 202, 36, 36);
    moveButton.setBounds (2, 254, 36, 36);
}

void ChannelMixer::paint (juce::Graphics& g)
{
    const int h = getHeight();
    g.fillAll (juce::Colour (0xff000000));
    g.setColour (juce::Colour (0xff2f2f2f));
    g.fillRect (0, 0, kColumnWidth, h);
    if (h > 0)
    {
        g.setColour (juce::Colour (0xff8a8a8a));
        g.fillRect (42, 0, 1, h);
        g.fillRect (43, 0, 1, h);
    }
    g.setColour (juce::Colour (0xffededed));
    g.setFont (arialFont (12.0f, false));
    const int selected = strips::selectedStrip();
    if (selected >= 0 && selected < strips::kStrips)
        g.drawText (kStripNames[selected], defaultNameArea(), juce::Justification::centred, true);
    g.setFont (arialFont (14.0f, true));
    g.drawText ("Bank", 3, 132, 36, 16, juce::Justification::centred, false);
    g.setFont (arialFont (12.0f, false));
    g.drawText ("Save", 3, 184, 36, 16, juce::Justification::centred, false);
    g.drawText ("Load", 3, 236, 36, 16, juce::Justification::centred, false);
    g.drawText ("Move", 3, 288, 36, 16, juce::Justification::centred, false);
}

void ChannelMixer::buttonClicked (juce::Button* button)
{
    Clocalprefs* prefs = strips::guiPrefs();
    Cuserbank* layer = FaderLayers::activeLayer();
    if (prefs == nullptr || layer == nullptr)
        return;
    // The bank counts from 0 here, while the preset calls below take it from 1: bank 0 is saved as
    // preset 1.
    const int bank = juce::jlimit (0, Clocalprefs::kUserBanks - 1, prefs->activebank->getValue());

    if (button == &moveButton)
    {
        // Dropping the old pad first serves both directions: switching off ends here, and
        // switching on never leaves two pads.
        dragPad.reset();
        if (! moveButton.getToggleState())
            return;
        dragPad = std::make_unique<MousePad> (bank);
        if (FaderSection* section = owner.getFaderSectionOrNull())
        {
            section->addAndMakeVisible (*dragPad);
            // The pad covers just the layer's own strips: with a count of 8 it is eight columns
            // wide.
            dragPad->setBounds (0, 0, layer->count->getValue() * strips::kColumnWidth, kPadHeight);
            dragPad->toFront (true);
        }
        if (Clocal* local = localTree())
            local->activechannelsort->setValue (1);
    }
    else if (button == &saveButton)
    {
        saveBankPresetAs (bank + 1, layer->name->getString());
    }
    else if (button == &loadButton)
    {
        openBankPreset (bank + 1);
        // The loaded layer (or, after a cancel, the same one) is shown again everywhere; the
        // change queue keeps the order, so this record comes after the loaded values.
        prefs->activebank->postChange();
    }
}
