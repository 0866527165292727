#include "widgets/look/defaultlookandfeel.h"

#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

using juce::Colour;
using juce::Graphics;
using juce::Path;
using juce::Rectangle;
using juce::TextButton;

//==============================================================================
// Colours and fonts

void setLookAndFeelColours (DefaultLookAndFeel& look)
{
    using namespace juce;
    struct Entry
    {
        int id;
        uint32 argb;
    };
    static constexpr Entry table[] = {
        { Slider::thumbColourId, 0xfffffaf8 },
        { Slider::trackColourId, 0xff000000 },
        { Slider::rotarySliderFillColourId, WidgetColours::accent },
        { Slider::rotarySliderOutlineColourId, WidgetColours::offGrey },
        { Slider::backgroundColourId, 0xff000000 },
        { Slider::textBoxOutlineColourId, 0x00ffffff },
        { TextButton::buttonColourId, WidgetColours::offGrey },
        { TextButton::buttonOnColourId, WidgetColours::accent },
        { TextButton::textColourOffId, WidgetColours::accent },
        { TextButton::textColourOnId, WidgetColours::text },
        { TextEditor::textColourId, WidgetColours::text },
        { TextEditor::backgroundColourId, 0xff000000 },
        { TextEditor::outlineColourId, WidgetColours::outline },
        { TextEditor::focusedOutlineColourId, WidgetColours::accent },
        { TextEditor::highlightColourId, WidgetColours::accent },
        { TextEditor::highlightedTextColourId, WidgetColours::text },
        { CaretComponent::caretColourId, WidgetColours::accent },
        { TabbedComponent::backgroundColourId, WidgetColours::rowField },
        { TabbedComponent::outlineColourId, 0xff2d2d2d },
        { ListBox::backgroundColourId, WidgetColours::listField },
        { ListBox::outlineColourId, WidgetColours::outline },
        { ListBox::textColourId, WidgetColours::text },
        { AlertWindow::backgroundColourId, WidgetColours::darkField },
        { AlertWindow::textColourId, WidgetColours::text },
        { AlertWindow::outlineColourId, WidgetColours::accent },
        // The file choosers: light text on the dark box, the boxes like the editor's text boxes.
        { FileChooserDialogBox::titleTextColourId, WidgetColours::text },
        { Label::textColourId, WidgetColours::text },
        { DirectoryContentsDisplayComponent::textColourId, WidgetColours::text },
        { DirectoryContentsDisplayComponent::highlightColourId, WidgetColours::accent },
        { DirectoryContentsDisplayComponent::highlightedTextColourId, WidgetColours::text },
        { FileBrowserComponent::currentPathBoxBackgroundColourId, 0xff000000 },
        { FileBrowserComponent::currentPathBoxTextColourId, WidgetColours::text },
        { FileBrowserComponent::currentPathBoxArrowColourId, WidgetColours::text },
        { FileBrowserComponent::filenameBoxBackgroundColourId, 0xff000000 },
        { FileBrowserComponent::filenameBoxTextColourId, WidgetColours::text },
    };
    static_assert (std::size (table) == 35);
    for (const auto& entry : table)
        look.setColour (entry.id, Colour (entry.argb));
}

juce::Typeface::Ptr DefaultLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    const juce::String name = font.getTypefaceName();
    if (name == "Arial" || name == juce::Font::getDefaultSansSerifFontName())
        return getUiTypeface (font.isBold());
    return LookAndFeel_V3::getTypefaceForFont (font);
}

juce::Font DefaultLookAndFeel::buttonFont (int buttonHeight)
{
    const float size = 0.9f * static_cast<float> (buttonHeight);
    return arialFont (juce::jmin (size, buttonHeight == 54 ? 20.0f : 14.0f), true);
}

//==============================================================================
// Scroll bars

void DefaultLookAndFeel::drawScrollbar (Graphics& g, juce::ScrollBar& bar, int x, int y, int width, int height, bool vertical,
                                        int thumbStart, int thumbSize, bool isMouseOver, bool isMouseDown)
{
    Path thumb;
    if (thumbSize > 0)
    {
        if (vertical)
        {
            const float indent = 0.15f * static_cast<float> (width);
            const float thickness = static_cast<float> (width) - 2.0f * indent;
            thumb.addRoundedRectangle (static_cast<float> (x) + indent, static_cast<float> (thumbStart) + indent, thickness,
                                       static_cast<float> (thumbSize) - 2.0f * indent, thickness / 2.0f);
        }
        else
        {
            const float indent = 0.15f * static_cast<float> (height);
            const float thickness = static_cast<float> (height) - 2.0f * indent;
            thumb.addRoundedRectangle (static_cast<float> (thumbStart) + 2.0f, static_cast<float> (y) + indent,
                                       static_cast<float> (thumbSize) - 4.0f, thickness, thickness / 2.0f);
        }
    }

    const bool active = isMouseOver || isMouseDown;
    Colour colour = bar.findColour (juce::ScrollBar::thumbColourId, true);
    if (active)
        colour = colour.withMultipliedAlpha (2.0f);
    g.setColour (colour);
    g.fillPath (thumb);
    g.setColour (colour.contrasting (active ? 0.2f : 0.1f));
    g.strokePath (thumb, juce::PathStrokeType (1.0f));
}

//==============================================================================
// Buttons

namespace
{
const juce::Identifier kButtonStyleProperty ("buttonStyle");
}

void setButtonStyle (juce::Button& button, ButtonStyle style)
{
    button.getProperties().set (kButtonStyleProperty, static_cast<int> (style));
    button.repaint();
}

ButtonStyle buttonStyleOf (const juce::Button& button)
{
    if (const juce::var* style = button.getProperties().getVarPointer (kButtonStyleProperty))
        return static_cast<ButtonStyle> (static_cast<int> (*style));
    const juce::uint32 textOn = button.findColour (TextButton::textColourOnId).getARGB();
    const juce::uint32 textOff = button.findColour (TextButton::textColourOffId).getARGB();
    if (textOn == 0x00000000)
        return ButtonStyle::flat;
    if (textOff == 0xffff4242)
        return ButtonStyle::cornerTop;
    if (textOn == 0xfffed641 || textOn == 0xff22ff22)
        return ButtonStyle::cornerBottom;
    return ButtonStyle::body;
}

void DefaultLookAndFeel::drawButtonBackground (Graphics& g, juce::Button& button, const Colour& background, bool isMouseOver,
                                               bool isButtonDown)
{
    const bool on = button.getToggleState();
    const float alpha = (on || ! button.isEnabled()) ? 0.5f : 1.0f;
    const float saturation = button.hasKeyboardFocus (true) ? 20.0f : 0.9f;
    const float contrast = isButtonDown ? 0.2f : 0.05f;

    Colour base = Colour (0xff515050).withMultipliedSaturation (saturation).withMultipliedAlpha (alpha);
    if (isButtonDown || isMouseOver)
        base = base.contrasting (contrast);
    const Colour body = base.contrasting (contrast);

    const int w = button.getWidth();
    const int h = button.getHeight();
    if (w < 1 || h < 1)
        return;

    const Colour textOn = button.findColour (TextButton::textColourOnId);
    const Colour textOff = button.findColour (TextButton::textColourOffId);
    const float fw = static_cast<float> (w);
    const float fh = static_cast<float> (h);
    const float half = static_cast<float> (h / 2);

    g.setColour (background);
    const ButtonStyle style = buttonStyleOf (button);

    // Flat: a plain field while off.
    if (style == ButtonStyle::flat)
    {
        if (! on)
        {
            g.fillRect (1, 1, w - 2, h - 2);
            g.setColour (Colour (WidgetColours::offGrey));
            g.drawRect (0, 0, w, h);
        }
        return;
    }

    // Corner mark at the top right while off.
    if (style == ButtonStyle::cornerTop)
    {
        if (on)
        {
            g.setColour (Colour (WidgetColours::offGrey));
        }
        else
        {
            Path corner;
            corner.addTriangle (fw - half, 0.0f, fw, 0.0f, fw, half);
            g.fillPath (corner);
            g.setColour (textOff);
        }
        g.drawRect (0, 0, w, h);
        return;
    }

    // Corner mark at the bottom left while on.
    if (style == ButtonStyle::cornerBottom)
    {
        if (on)
        {
            Path corner;
            corner.addTriangle (0.0f, fh - half, 0.0f, fh, half, fh);
            g.fillPath (corner);
            g.setColour (button.findColour (TextButton::buttonOnColourId));
        }
        else
        {
            g.setColour (Colour (WidgetColours::offGrey));
        }
        g.drawRect (0, 0, w, h);
        return;
    }

    // Body.
    if (h < 10)
    {
        g.drawRect (0, 0, w, h - 1);
        return;
    }
    if (w > 10)
    {
        g.setColour (background.getARGB() == 0x00000000 ? Colour (0x00000000) : body);
        g.fillRoundedRectangle (1.0f, 1.0f, fw - 2.0f, fh - 2.0f, 3.0f);
    }
    g.setColour (juce::Colours::white.withMultipliedAlpha (0.03f));
    g.fillRect (1, 1, w - 2, h / 2 - 1);

    if (textOff.getARGB() == 0x00000000)
    {
        g.setColour (on ? Colour (WidgetColours::accent).withMultipliedAlpha (0.7f) : Colour (WidgetColours::outline));
        g.drawRect (0, 0, w, h);
        return;
    }
    g.setColour (on ? textOn : Colour (WidgetColours::offGrey));
    if (w > 10)
        g.drawRoundedRectangle (1.0f, 1.0f, fw - 2.0f, fh - 2.0f, 3.0f, 2.0f);
    else
        g.drawRect (0, 0, w, h);
}

juce::Font DefaultLookAndFeel::getTextButtonFont (TextButton&, int buttonHeight) { return buttonFont (buttonHeight); }

void drawTextButtonText (Graphics& g, juce::Button& button)
{
    const int w = button.getWidth();
    const int h = button.getHeight();
    g.setFont (DefaultLookAndFeel::buttonFont (h));
    g.setColour (button.findColour (button.getToggleState() ? TextButton::textColourOnId : TextButton::textColourOffId)
                     .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

    const int yIndent = juce::jmin (3, juce::roundToInt (0.3f * static_cast<float> (h)));
    const int corner = juce::jmin (w, h) / 4;
    const int leftIndent = juce::jmin (5, 2 + corner / (button.isConnectedOnLeft() ? 4 : 2));
    const int rightIndent = juce::jmin (5, 2 + corner / (button.isConnectedOnRight() ? 4 : 2));
    g.drawFittedText (button.getButtonText(), leftIndent, yIndent, w - leftIndent - rightIndent, h - 2 * yIndent,
                      juce::Justification::centred, 2);
}

void DefaultLookAndFeel::drawButtonText (Graphics& g, TextButton& button, bool, bool) { drawTextButtonText (g, button); }

void DefaultLookAndFeel::drawToggleButton (Graphics& g, juce::ToggleButton& button, bool isMouseOver, bool isButtonDown)
{
    const float h = static_cast<float> (button.getHeight());
    const int w = button.getWidth();
    const float size = juce::jmin (15.0f, 0.75f * h);

    drawToggleIndicator (g, button, 1.0f, (h - size) / 2.0f, size, size, button.getToggleState(), button.isEnabled(),
                         isMouseOver, isButtonDown);

    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.setFont (size);
    if (! button.isEnabled())
        g.setOpacity (0.5f);

    const int textX = static_cast<int> (size) + 5;
    if (w - textX - 2 > 0)
        g.drawFittedText (button.getButtonText(), textX, 0, w - textX - 2, button.getHeight(),
                          juce::Justification::centredLeft, 10);
}

void DefaultLookAndFeel::drawToggleIndicator (Graphics& g, juce::Button& button, float x, float y, float, float h, bool ticked,
                                              bool isEnabled, bool isMouseOver, bool isButtonDown)
{
    const float alpha = ! button.isEnabled() ? 0.3f : ((isMouseOver || isButtonDown) ? 1.0f : 0.8f);
    const Colour accent (WidgetColours::accent);
    g.setColour (accent.withAlpha (alpha));

    if (button.getRadioGroupId() != 0)
    {
        if (ticked)
        {
            g.drawEllipse (x, y, h, h, 1.0f);
            g.setColour (accent.withAlpha (0.3f));
            g.fillEllipse (x, y, h, h);
            if (isEnabled)
                g.setColour (accent);
            g.fillEllipse (x + 3.0f, y + 3.0f, h - 6.0f, h - 6.0f);
        }
        else
        {
            g.setColour (button.findColour (juce::ToggleButton::textColourId).withAlpha (alpha));
            g.drawEllipse (x, y, h, h, 1.0f);
        }
        return;
    }

    const Rectangle<int> square (static_cast<int> (x), static_cast<int> (y), static_cast<int> (h), static_cast<int> (h));
    if (ticked)
    {
        g.drawRect (square);
        g.setColour (accent.withAlpha (0.25f));
        g.fillRect (square);
        Path tick;
        tick.startNewSubPath (2.5f, 3.0f);
        tick.lineTo (4.0f, 6.0f);
        tick.lineTo (7.0f, 0.0f);
        if (isEnabled)
            g.setColour (accent);
        g.strokePath (tick, juce::PathStrokeType (2.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt),
                      juce::AffineTransform::scale (h / 9.0f, h / 9.0f).translated (x, y));
    }
    else
    {
        g.setColour (button.findColour (juce::ToggleButton::textColourId).withAlpha (alpha));
        g.drawRect (square);
    }
}

//==============================================================================
// Alert windows

juce::AlertWindow* DefaultLookAndFeel::createAlertWindow (const juce::String& title, const juce::String& message,
                                                          const juce::String& button1, const juce::String& button2,
                                                          const juce::String& button3, juce::MessageBoxIconType iconType,
                                                          int numButtons, juce::Component* associatedComponent)
{
    juce::AlertWindow* window = LookAndFeel_V3::createAlertWindow (title, message, button1, button2, button3, iconType,
                                                                   numButtons, associatedComponent);
    window->setColour (juce::AlertWindow::textColourId, Colour (WidgetColours::text));
    return window;
}

void DefaultLookAndFeel::drawAlertBox (Graphics& g, juce::AlertWindow& alert, const Rectangle<int>& textArea,
                                       juce::TextLayout& textLayout)
{
    g.fillAll (Colour (0xff212121));

    int size = juce::jmin (95, alert.getHeight());
    if (alert.containsAnyExtraComponents() || alert.getNumButtons() > 2)
        size = juce::jmin (size, textArea.getHeight() + 50);
    const Rectangle<float> square = Rectangle<int> (size / -10, size / -10, size, size).toFloat();

    Path icon;
    Colour colour;
    juce::juce_wchar character = 0;
    switch (alert.getAlertType())
    {
        case juce::MessageBoxIconType::WarningIcon:
            colour = Colour (0xfffed641);
            icon.addTriangle (square.getX() + square.getWidth() / 2.0f, square.getY(), square.getRight(), square.getBottom(),
                              square.getX(), square.getBottom());
            icon = icon.createPathWithRoundedCorners (5.0f);
            character = '!';
            break;
        case juce::MessageBoxIconType::InfoIcon:
        case juce::MessageBoxIconType::QuestionIcon:
            colour = Colour (WidgetColours::accent);
            icon.addEllipse (square);
            character = alert.getAlertType() == juce::MessageBoxIconType::InfoIcon ? 'i' : '?';
            break;
        case juce::MessageBoxIconType::NoIcon:
        default:
            break;
    }

    int shift = 0;
    if (character != 0)
    {
        juce::GlyphArrangement glyphs;
        glyphs.addFittedText (juce::Font (0.9f * static_cast<float> (size), juce::Font::bold), juce::String::charToString (character),
                              square.getX(), square.getY(), square.getWidth(), square.getHeight(),
                              juce::Justification (juce::Justification::horizontallyCentred | juce::Justification::bottom), 1);
        glyphs.createPath (icon);
        icon.setUsingNonZeroWinding (false); // the character is cut out of the shape
        g.setColour (colour.withAlpha (0.8f));
        g.fillPath (icon);
        shift = 80;
    }

    g.setColour (Colour (WidgetColours::text));
    textLayout.draw (g, Rectangle<int> (textArea.getX() + shift, textArea.getY(), textArea.getWidth() - shift, textArea.getHeight()).toFloat());

    g.setColour (Colour (0xffbdbbba).withAlpha (0.8f));
    g.drawRect (0, 0, alert.getWidth(), alert.getHeight());
}

int DefaultLookAndFeel::getAlertBoxWindowFlags()
{
    return juce::ComponentPeer::windowAppearsOnTaskbar | juce::ComponentPeer::windowHasDropShadow;
}

int DefaultLookAndFeel::getAlertWindowButtonHeight() { return 28; }

juce::Font DefaultLookAndFeel::getAlertWindowMessageFont() { return juce::Font (15.0f); }

juce::Font DefaultLookAndFeel::getAlertWindowFont() { return juce::Font (12.0f); }

//==============================================================================
// Document windows

void DefaultLookAndFeel::drawDocumentWindowTitleBar (juce::DocumentWindow& window, Graphics& g, int w, int h, int titleSpaceX,
                                                     int titleSpaceW, const juce::Image* icon, bool drawTitleTextOnLeft)
{
    const bool active = window.isActiveWindow();
    const Colour top (WidgetColours::darkField);
    g.setGradientFill (juce::ColourGradient (top, 0.0f, 0.0f, top.contrasting (active ? 0.15f : 0.05f), 0.0f,
                                             static_cast<float> (h), false));
    g.fillAll();

    const juce::Font font (0.65f * static_cast<float> (h), juce::Font::bold);
    g.setFont (font);

    int textW = font.getStringWidth (window.getName());
    int iconW = 0;
    int iconH = 0;
    if (icon != nullptr && icon->getHeight() > 0)
    {
        iconH = static_cast<int> (font.getHeight());
        iconW = icon->getWidth() * iconH / icon->getHeight() + 4;
    }
    // A title wider than its space is cut at its end.
    textW = juce::jmin (titleSpaceW, textW + iconW);

    int textX = drawTitleTextOnLeft ? titleSpaceX : juce::jmax (titleSpaceX, (w - textW) / 2);
    if (textX + textW > titleSpaceX + titleSpaceW)
        textX = titleSpaceX + titleSpaceW - textW;

    if (iconW > 0)
    {
        g.setOpacity (active ? 1.0f : 0.6f);
        g.drawImageWithin (*icon, textX, (h - iconH) / 2, iconW, iconH, juce::RectanglePlacement::centred, false);
        textX += iconW;
        textW -= iconW;
    }

    if (window.isColourSpecified (juce::DocumentWindow::textColourId) || isColourSpecified (juce::DocumentWindow::textColourId))
        g.setColour (window.findColour (juce::DocumentWindow::textColourId));
    else
        g.setColour (window.getBackgroundColour().contrasting (active ? 0.7f : 0.4f));
    g.drawText (window.getName(), textX, 0, textW, h, juce::Justification::centredLeft, true);
}

juce::Button* DefaultLookAndFeel::createDocumentWindowButton (int buttonType)
{
    Path normal;
    Path toggled;
    switch (buttonType)
    {
        case juce::DocumentWindow::closeButton:
            normal.addLineSegment ({ 0.0f, 0.0f, 1.0f, 1.0f }, 0.35f);
            normal.addLineSegment ({ 1.0f, 0.0f, 0.0f, 1.0f }, 0.35f);
            return new myLookAndFeel_DocumentWindowButton ("close", Colour (0xffdd1100), normal, normal);

        case juce::DocumentWindow::minimiseButton:
            normal.addLineSegment ({ 0.0f, 0.5f, 1.0f, 0.5f }, 0.25f);
            return new myLookAndFeel_DocumentWindowButton ("minimise", Colour (0xffaa8811), normal, normal);

        case juce::DocumentWindow::maximiseButton:
            // A pin lying down, and pinned (the window stays on top).
            normal.addLineSegment ({ 0.0f, 0.5f, 0.4f, 0.5f }, 0.12f);
            normal.addLineSegment ({ 0.4f, 0.0f, 0.4f, 1.0f }, 0.1f);
            normal.addRectangle (0.4f, 0.2f, 0.6f, 0.6f);
            toggled.addLineSegment ({ 0.5f, 0.6f, 0.5f, 1.0f }, 0.1f);
            toggled.addLineSegment ({ 0.0f, 0.6f, 1.0f, 0.6f }, 0.12f);
            toggled.addRectangle (0.25f, 0.0f, 0.5f, 0.6f);
            return new myLookAndFeel_DocumentWindowButton ("maximise", Colour (0xff119911), normal, toggled);

        default:
            return nullptr;
    }
}

myLookAndFeel_DocumentWindowButton::myLookAndFeel_DocumentWindowButton (const juce::String& name, Colour symbolColour,
                                                                        const Path& normal, const Path& toggled)
    : juce::Button (name), colour (symbolColour), normalShape (normal), toggledShape (toggled)
{
}

void myLookAndFeel_DocumentWindowButton::paintButton (Graphics& g, bool isMouseOver, bool isButtonDown)
{
    Colour background (0xff808080);
    if (auto* window = findParentComponentOfClass<juce::ResizableWindow>())
        background = window->getBackgroundColour();

    const float cx = static_cast<float> (getWidth()) * 0.5f;
    const float cy = static_cast<float> (getHeight()) * 0.5f;
    const float radius = juce::jmin (cx, cy) * (isButtonDown ? 0.6f : 0.65f);

    g.setColour (background);
    g.fillEllipse (cx - radius, cy - radius, 2.0f * radius, 2.0f * radius);

    Colour ring = background.contrasting (colour, 0.6f);
    if (! isEnabled())
        ring = ring.withAlpha (0.6f);
    else if (isMouseOver)
        ring = ring.brighter (0.4f);
    g.setColour (ring);
    g.drawEllipse (cx - radius, cy - radius, 2.0f * radius, 2.0f * radius, 0.2f * radius);

    const Path& shape = getToggleState() ? toggledShape : normalShape;
    const Rectangle<float> box (cx - 0.55f * radius, cy - 0.55f * radius, 1.1f * radius, 1.1f * radius);
    g.fillPath (shape, shape.getTransformToScaleToFit (box, true));
}

//==============================================================================
// Tab bars

void DefaultLookAndFeel::drawTabButton (juce::TabBarButton& tab, Graphics& g, bool isMouseOver, bool isMouseDown)
{
    Path shape;
    createTabButtonShape (tab, shape, isMouseOver, isMouseDown);
    const Rectangle<int> active = tab.getActiveArea();
    shape.applyTransform (juce::AffineTransform::translation (static_cast<float> (active.getX()), static_cast<float> (active.getY())));

    juce::DropShadow (juce::Colours::black.withAlpha (0.5f), 2, { 0, 1 }).drawForPath (g, shape);
    fillTabButtonShape (tab, g, shape, isMouseOver, isMouseDown);
    if (! tab.getToggleState())
    {
        g.setColour (Colour (0xff2d2d2d));
        g.fillRect (active);
    }
    DefaultLookAndFeel::drawTabButtonText (tab, g, isMouseOver, isMouseDown);
}

void DefaultLookAndFeel::drawTabButtonText (juce::TabBarButton& tab, Graphics& g, bool, bool)
{
    const Rectangle<float> area = tab.getTextArea().toFloat();
    float length = area.getWidth();
    float depth = area.getHeight();
    if (tab.getTabbedButtonBar().isVertical())
        std::swap (length, depth);

    juce::Font font = arialFont (juce::jmin (0.9f * depth, 14.0f), true);
    font.setUnderline (tab.hasKeyboardFocus (false));

    juce::AffineTransform transform;
    switch (tab.getTabbedButtonBar().getOrientation())
    {
        case juce::TabbedButtonBar::TabsAtLeft:
            transform = transform.rotated (juce::MathConstants<float>::pi * -0.5f).translated (area.getX(), area.getBottom());
            break;
        case juce::TabbedButtonBar::TabsAtRight:
            transform = transform.rotated (juce::MathConstants<float>::pi * 0.5f).translated (area.getRight(), area.getY());
            break;
        case juce::TabbedButtonBar::TabsAtTop:
        case juce::TabbedButtonBar::TabsAtBottom:
        default:
            transform = transform.translated (area.getX(), area.getY());
            break;
    }

    juce::Graphics::ScopedSaveState saved (g);
    g.setColour (Colour (tab.getToggleState() ? WidgetColours::accent : WidgetColours::text));
    g.setFont (font);
    g.addTransform (transform);
    g.drawFittedText (tab.getButtonText().trim(), 0, 0, static_cast<int> (length), static_cast<int> (depth),
                      juce::Justification::centredLeft, juce::jmax (1, static_cast<int> (depth) / 12));
}

//==============================================================================
// Table headers

void DefaultLookAndFeel::drawTableHeaderBackground (Graphics& g, juce::TableHeaderComponent& header)
{
    g.setColour (Colour (WidgetColours::black));
    g.fillRect (header.getLocalBounds());
}

void DefaultLookAndFeel::drawTableHeaderColumn (Graphics& g, juce::TableHeaderComponent&, const juce::String& columnName, int,
                                                int width, int height, bool isMouseOver, bool isMouseDown, int columnFlags)
{
    if (isMouseDown)
        g.fillAll (Colour (WidgetColours::accent));
    else if (isMouseOver)
        g.fillAll (Colour (WidgetColours::rowField));

    Rectangle<int> area (4, 0, juce::jmax (0, width - 8), juce::jmax (0, height));
    const int sorted = juce::TableHeaderComponent::sortedForwards | juce::TableHeaderComponent::sortedBackwards;
    if ((columnFlags & sorted) != 0)
    {
        Path arrow;
        arrow.addTriangle (0.0f, 0.0f, 0.5f, (columnFlags & juce::TableHeaderComponent::sortedForwards) != 0 ? -0.8f : 0.8f, 1.0f, 0.0f);
        g.setColour (Colour (0x99000000));
        g.fillPath (arrow, arrow.getTransformToScaleToFit (area.removeFromRight (height / 2).reduced (2).toFloat(), true));
    }

    g.setColour (Colour (WidgetColours::text));
    g.setFont (arialFont (14.0f, false));
    g.drawFittedText (columnName, area, juce::Justification::centredLeft, 1);

    g.setColour (Colour (WidgetColours::offGrey));
    g.drawLine (static_cast<float> (width), 0.0f, static_cast<float> (width), static_cast<float> (height));
}
