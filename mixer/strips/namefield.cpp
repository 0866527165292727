/*
 * Draws a strip's name over a transparent button that takes the clicks and stores the text.
 * setChannel reads name and colour from the strip's config node and passes them to setText and
 * setColour, which repaint only when something differs. paint works from these stored values, but
 * fetches the icon from the node on each drawing. A click opens a pop-up or writes the selection
 * leaf; the field itself shows a new name or colour only when a setter is called again.
 */
#include "mixer/strips/namefield.h"

#include "mixer/strips/stripnodes.h"
#include "widgets/look/defaultlookandfeel.h"
#include "widgets/look/iconpictures.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/iconselector.h"
#include "widgets/selectors/namepopup.h"
#include "widgets/selectors/selectorpopup.h"
#include "widgets/selectors/stripnames.h"

using juce::Colour;

// Reads JUCE's global modifier state because buttonClicked receives no mouse event, so the answer
// is meaningful only while a click is being handled.
bool isSwitchingClick()
{
    const juce::ModifierKeys mods = juce::ModifierKeys::currentModifiers;
    return mods.isCtrlDown() || mods.isRightButtonDown();
}

NameField::NameField (int stripIndex, bool withIcon) : strip (stripIndex), iconMode (withIcon)
{
    button = std::make_unique<jButton>();
    button->setColour (juce::TextButton::buttonColourId, Colour (0x00000000));
    button->setColour (juce::TextButton::buttonOnColourId, Colour (0x00000000));
    button->addListener (this);
    addAndMakeVisible (*button);
    // Colour 0 equals the member's initial value, yet passes the early return because coloured is
    // still false; this gives the button its first text colours.
    setColour (0);
}

NameField::~NameField() { button->removeListener (this); }

juce::Colour NameField::backgroundOf (int c)
{
    c = juce::jlimit (0, 15, c);
    if (c < 8)
        return Colour (kScribbleColours[c]);
    // Index 10, for example, is a black ground with outline and text from entry 2 (10 - 8); only 8
    // has a grey ground.
    return Colour (c == 8 ? 0xff808080 : 0xff000000);
}

juce::Colour NameField::outlineOf (int c)
{
    c = juce::jlimit (0, 15, c);
    return c < 8 ? Colour (0x00000000) : Colour (kScribbleColours[c - 8]);
}

juce::Colour NameField::textOf (int c)
{
    c = juce::jlimit (0, 15, c);
    if (c == 0)
        return Colour (0xff808080);
    return c < 8 ? Colour (0xff000000) : Colour (kScribbleColours[c - 8]);
}

void NameField::setChannel (int x)
{
    // Stored before the node check, so clicks follow the new index even when the old text and
    // colour stay.
    strip = x;
    Cchconfig* node = strips::config (x);
    if (node == nullptr)
        return;
    const juce::String name (node->name->getString());
    // A config node exists only for 0-79, which keeps x within the name table here.
    setText (name.isEmpty() ? juce::String (kStripNames[x]) : name);
    setColour (node->color->getValue());
}

void NameField::setText (const juce::String& text)
{
    if (button->getButtonText() != text)
    {
        button->setButtonText (text);
        repaint();
    }
}

void NameField::setColour (int colourIndex)
{
    if (colourIndex == colour && coloured)
        return;
    coloured = true;
    colour = colourIndex;
    button->setColour (juce::TextButton::textColourOffId, textOf (colour));
    button->setColour (juce::TextButton::textColourOnId, textOf (colour));
    repaint();
}

void NameField::setShown (bool b)
{
    shown = b;
    repaint();
}

void NameField::resized() { button->setBounds (getLocalBounds()); }

void NameField::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    if (! shown)
    {
        g.fillAll (Colour (0xff000000));
        return;
    }
    g.setColour (backgroundOf (colour));
    g.fillRect (1, 1, w - 2, h - 2);
    if (colour >= 8)
    {
        g.setColour (outlineOf (colour));
        g.drawRect (0, 0, w, h, 1);
    }

    if (! iconMode)
    {
        drawTextButtonText (g, *button);
        return;
    }

    if (Cchconfig* node = strips::config (strip))
    {
        // The icon leaf counts from 1 and the picture index from 0: value 1 asks for picture 0.
        const juce::Image icon = getScribbleIcon (node->icon->getValue() - 1);
        // The icon may shrink to fit but is not enlarged. Its area overlaps the 20-pixel name line
        // by 4 pixels, so the name is drawn afterwards, on top.
        if (icon.isValid())
            g.drawImageWithin (icon, 0, 0, w, h - 16, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
    }
    g.setColour (textOf (colour));
    g.setFont (arialFont (14.0f, true));
    g.drawText (button->getButtonText(), 0, h - 20, w, 20, juce::Justification::centred, true);
}

void NameField::buttonClicked (juce::Button*)
{
    if (! clickable)
        return;
    // Icon mode returns first, so such a field neither selects its strip nor opens the colour
    // pop-up.
    if (iconMode)
    {
        launchSelectorPopup (std::make_unique<ScribblesSelect>(), getScreenBounds());
        return;
    }
    if (isSwitchingClick())
    {
        if (Cchconfig* node = strips::config (strip))
            launchSelectorPopup (std::make_unique<NameColourSelector> (node), getScreenBounds());
        return;
    }
    // DCA strips (72-79) fail this test: a plain click on them selects nothing.
    if (strip >= 0 && strip < strips::kConsoleStrips)
        if (Cparam* selidx = strips::selidxLeaf())
            selidx->setValue (strip);
}
