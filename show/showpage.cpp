/*
 * Gives the show pages their common services: which mode a page follows, questions and warnings
 * through the dialogs seam, leaves sent to the console, and one look for tables, titles, editors
 * and keys. Apart from the table's key flag and the keys a pad owns, it keeps no state and reads
 * the console root and the seams afresh on each call. A page sets up its table and keys once, then
 * calls the paint helpers from its own paint methods, backgrounds first and text after.
 */
#include "show/showpage.h"

#include "widgets/look/widgetfonts.h"

#include "model/console/croot.h"
#include "model/files/filestore.h"
#include "model/seams/dialogs.h"
#include "model/show/undo.h"

namespace showpage
{
const char* const sceneSafeLabels[8] = { "Routing I/O", "Output Patch", "Preamp (HA)", "Configuration",
                                         "Chan Process", "Buses",        "Effects",     "Talkback" };

// Gives noMode while there is no console root, so callers can ask early. For the PC show a setting
// of 1 gives scenes whatever the console has chosen, while a setting of 3 with the console on 2
// gives snippets.
int followedMode (bool pcShow)
{
    if (consoleRoot == nullptr)
        return noMode;
    const int console = consoleRoot->prefs->show_control->getValue();
    if (! pcShow)
        return console;
    // "Use mixer setting" (3): the console's own choice of cues, scenes or snippets.
    const int setting = consoleRoot->guiPrefs->showControl[0]->getValue();
    // Values outside 0 to 2, not just 3, fall back to the console's mode.
    return setting >= cueMode && setting <= snippetMode ? setting : console;
}

void stepAfterLoad (bool pcShow)
{
    // The console's show is setting 3, stepped in the console's own mode.
    const int mode = followedMode (pcShow);
    // Without a mode that counts entries there is nothing to step. This also covers noMode, -1.
    if (mode < cueMode || mode > snippetMode)
        return;
    runShowControlCommand (ShowNext, pcShow ? mode : 3);
}

// Unlike followedMode this does not test the root, so the console root must exist before a page
// asks for its show.
Cshow& pageShow (bool pcShow) { return pcShow ? *consoleRoot->localShow : *consoleRoot->consoleShow; }

bool connected() { return linkIsConnected(); }

void sendLeaf (Cparam& leaf)
{
    const ConsoleLinkSeam& seam = consoleLinkSeam();
    // The hook is tested as well as the link, because calling an empty std::function would throw.
    if (connected() && seam.sendNode)
        seam.sendNode (leaf);
}

// Ok is button 0, so Cancel (1) and a closed box (-1) both count as no.
bool askOk (const std::string& title, const std::string& message) { return ask (title, message, { "Ok", "Cancel" }) == 0; }

int ask (const std::string& title, const std::string& message, const std::vector<std::string>& buttons)
{
    return dialogs().ask (Dialogs::Icon::Question, title, message, buttons);
}

void warn (const std::string& title, const std::string& message) { dialogs().showMessage (Dialogs::Icon::Warning, title, message, "Ok"); }

void reportSaveFailure() { dialogs().showMessage (Dialogs::Icon::Warning, "Failed to save file...", "This wasn't a valid file...", "OK"); }

void reportOpenFailure() { dialogs().showMessage (Dialogs::Icon::Warning, "Failed to open file...", "This wasn't a valid file...", "OK"); }

void reportSceneOpenFailure() { dialogs().showMessage (Dialogs::Icon::Warning, "Failed to open scene file...", "This wasn't a valid file...", "OK"); }

void setUpTable (juce::TableListBox& table, std::initializer_list<Column> columns)
{
    table.setHeaderHeight (20);
    table.setRowHeight (20);
    table.setOutlineThickness (1);
    table.setMultipleSelectionEnabled (false);
    table.setColour (juce::ListBox::backgroundColourId, juce::Colour (WidgetColours::listField));
    table.setColour (juce::ListBox::outlineColourId, juce::Colour (WidgetColours::outline));
    table.setColour (juce::ListBox::textColourId, juce::Colour (kText));
    // The width is passed three times, as width, minimum and maximum, which pins the column.
    for (const Column& c : columns)
        table.getHeader().addColumn (c.name, c.id, c.width, c.width, c.width, juce::TableHeaderComponent::notResizableOrSortable);
}

bool PageTable::keyPressed (const juce::KeyPress& key)
{
    // The base class reports a moved selection from inside its keyPressed, so the flag must be up
    // during that call. The setter puts the old value back on return, so later mouse presses are
    // not taken for keys.
    const juce::ScopedValueSetter<bool> byKeys (movingByKeys, true);
    return juce::TableListBox::keyPressed (key);
}

// The first look that applies wins: a row that is current, marked and selected shows only the
// accent fill. A row that is none of these is left unpainted and shows the table's own background.
void paintRowBackground (juce::Graphics& g, int width, int height, bool current, bool marked, bool selected)
{
    if (current)
        g.fillAll (juce::Colour (kAccent));
    else if (marked)
        g.fillAll (juce::Colour (kMarkedRow));
    else if (selected)
    {
        g.fillAll (juce::Colour (WidgetColours::rowField));
        g.setColour (juce::Colour (kAccent));
        g.drawHorizontalLine (0, 0.0f, static_cast<float> (width));
        g.drawHorizontalLine (height - 1, 0.0f, static_cast<float> (width));
    }
}

void paintCellBorder (juce::Graphics& g, int width, int height)
{
    g.setColour (juce::Colour (WidgetColours::offGrey));
    g.drawVerticalLine (width - 1, 0.0f, static_cast<float> (height));
    g.drawHorizontalLine (height - 1, 0.0f, static_cast<float> (width));
}

void paintCellText (juce::Graphics& g, const juce::String& text, int width, int height, juce::Colour colour, juce::Justification justification)
{
    g.setFont (arialFont (14.0f, false));
    g.setColour (colour);
    g.drawText (text, 2, 0, width - 4, height, justification, true);
    // The border comes after the text, so the grid lines stay whole where glyphs reach the edge.
    paintCellBorder (g, width, height);
}

void paintPanel (juce::Graphics& g, juce::Rectangle<int> area)
{
    g.setColour (juce::Colour (kPanel));
    g.fillRect (area);
}

void paintTitle (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, juce::Justification justification)
{
    g.setFont (arialFont (15.0f, true));
    g.setColour (juce::Colour (kText));
    g.drawText (text, area, justification, false);
}

void styleNameEditor (xTextbox& editor)
{
    editor.setFont (arialFont (16.0f, false));
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colour (kPanel));
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colour (WidgetColours::outline));
    editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (WidgetColours::outline));
    editor.setIndents (4, 0);
    editor.setInputRestrictions (31, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz \n0123456789.:_-,!#$%&'()*+[]?");
    editor.setVisible (false);
}

// The pictures are drawn square at the width of bounds, so bounds should be square too. The pad
// owns the key and the page only shows it, so the returned reference lasts as long as the pad.
iButton& KeyPad::add (ShowPictures::Key picture, const juce::String& caption, juce::Rectangle<int> bounds, juce::Rectangle<int> captionArea,
                      juce::Component& page, juce::Button::Listener& listener)
{
    Entry entry { std::make_unique<iButton>(), caption, captionArea };
    // This reference outlives the move of the entry into the vector, and later growth of the
    // vector: only the pointer moves, the key stays where it is on the heap.
    iButton& key = *entry.key;
    key.setImages (ShowPictures::key (picture, false, bounds.getWidth()), ShowPictures::key (picture, true, bounds.getWidth()));
    key.setName (caption);
    key.setBounds (bounds);
    key.addListener (&listener);
    page.addAndMakeVisible (key);
    keys.push_back (std::move (entry));
    return key;
}

void KeyPad::paintCaptions (juce::Graphics& g) const
{
    g.setFont (arialFont (12.0f, false));
    g.setColour (juce::Colour (kText));
    // A hidden key loses its caption too, since captions are painted on the page and not by the
    // key.
    for (const Entry& e : keys)
        if (e.key->isVisible())
            g.drawText (e.caption, e.captionArea, juce::Justification::centred, false);
}
} // namespace showpage
