/*
 * Keeps a text editor and a leaf in step. The box is its own listener: Return and focus loss call
 * commit, which lets the leaf parse the text and then shows what the leaf holds, while Escape puts
 * the leaf's text back. commitDisabled starts true, setParam with a leaf clears it and
 * setDisplayOnly sets it, so setDisplayOnly has to follow setParam to last.
 */
#include "widgets/controls/xtextbox.h"

#include "widgets/controls/leaftext.h"
#include "widgets/look/widgetcolours.h"

using juce::Colour;

xTextbox::xTextbox() : juce::TextEditor ("xBox")
{
    setMultiLine (false);
    setColour (textColourId, Colour (WidgetColours::text));
    setColour (backgroundColourId, Colour (WidgetColours::black));
    setColour (outlineColourId, Colour (WidgetColours::outline));
    useEditColours();
    setSelectAllWhenFocused (true);
    setIndents (4, 0);
    addListener (this);
}

void xTextbox::useEditColours()
{
    setColour (highlightedTextColourId, Colour (WidgetColours::text));
    setColour (highlightColourId, Colour (WidgetColours::accent));
    setColour (juce::CaretComponent::caretColourId, Colour (WidgetColours::accent));
}

juce::String xTextbox::valueText() const
{
    if (leaf == nullptr)
        return {};
    juce::String text = printedValue (*leaf);
    const int unit = leaf->getUnitFlags();
    if (showUnit && unit > 0)
        text += unitSuffix (unit);
    return text;
}

void xTextbox::setParam (Cparam* newLeaf)
{
    leaf = newLeaf;
    // Unbinding keeps the old text and settings; commit and refresh then do nothing.
    if (leaf == nullptr)
        return;
    setVisible (true);
    setMultiLine (false);
    setReturnKeyStartsNewLine (false);
    setReadOnly (false);
    setScrollbarsShown (false);
    setCaretVisible (true);
    setPopupMenuEnabled (false);
    setSelectAllWhenFocused (true);
    // Undoes the colours of an earlier setDisplayOnly.
    useEditColours();
    setText (valueText(), juce::dontSendNotification);
    commitDisabled = false;
}

void xTextbox::refresh()
{
    if (leaf != nullptr)
        setText (valueText(), juce::dontSendNotification);
}

void xTextbox::commit()
{
    if (leaf == nullptr || commitDisabled)
        return;
    const std::string typed = getText().toStdString();
    const int before = leaf->getValue();
    const std::string beforeText = leaf->valueText();
    // The text may still carry the unit suffix, and the length counts UTF-8 bytes, not characters.
    leaf->parseValue (typed.c_str(), static_cast<int> (typed.size()));
    // Replaces the typed text even when the leaf did not change, so rejected input does not stay
    // in the box.
    setText (valueText(), juce::sendNotification);
    // Return followed by focus loss commits twice; the second commit reports only if the leaf
    // changes again.
    if (onEdited && (leaf->getValue() != before || leaf->valueText() != beforeText))
        onEdited();
}

void xTextbox::setDisplayOnly()
{
    commitDisabled = true;
    setReadOnly (true);
    setCaretVisible (false);
    setSelectAllWhenFocused (false);
    setColour (highlightedTextColourId, Colour (WidgetColours::accent));
    setColour (highlightColourId, Colour (0x00000000));
}

void xTextbox::textEditorReturnKeyPressed (juce::TextEditor&)
{
    commit();
    selectAll();
}

void xTextbox::textEditorEscapeKeyPressed (juce::TextEditor&) { refresh(); }

void xTextbox::textEditorFocusLost (juce::TextEditor&)
{
    commit();
    setHighlightedRegion ({});
}
