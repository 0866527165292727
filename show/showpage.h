#pragma once
// What the show pages share: their one row look, the tables' set-up, the keys with captions
// under them, the name editors' look, the boxes they ask and warn with, and their ways to the
// console (a leaf sent at once, only while connected).
//
// Show modes: a show counts its entries of one kind as "current" (0 cues, 1 scenes, 2 snippets).
// A page of the PC show follows the editor's own show-control setting (0-2), or with "use mixer
// setting" (3) the console's "-prefs/show_control"; a page of the console's show follows the
// console's "-prefs/show_control".

#include "show/showpictures.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xtextbox.h"
#include "widgets/look/widgetcolours.h"

#include "model/tree/cnode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <string>
#include <vector>

class Cshow;

namespace showpage
{
// The palette's colours as the show pages use them; a marked row is mid grey.
inline constexpr juce::uint32 kPanel = WidgetColours::darkField;
inline constexpr juce::uint32 kDarkText = WidgetColours::darkField;
inline constexpr juce::uint32 kText = WidgetColours::text;
inline constexpr juce::uint32 kAccent = WidgetColours::accent;
inline constexpr juce::uint32 kMarkedRow = 0xff808080;

enum Mode : int
{
    noMode = -1,
    cueMode = 0,
    sceneMode = 1,
    snippetMode = 2
};

// The mode that a page of the PC show (pcShow) or of the console's show follows.
int followedMode (bool pcShow);
// After a load that made an entry current: steps that page's show on to its next entry, in the
// mode the page follows (the cursor of the show that was loaded from).
void stepAfterLoad (bool pcShow);
// The show a page works on: the PC show or the console's.
Cshow& pageShow (bool pcShow);

// The console link.
bool connected();
// Sends the leaf at once while connected; nothing otherwise.
void sendLeaf (Cparam& leaf);

// An OK/Cancel question with the question icon; true on "Ok".
bool askOk (const std::string& title, const std::string& message);
// A question with its own buttons; the index chosen, -1 when closed.
int ask (const std::string& title, const std::string& message, const std::vector<std::string>& buttons);
// A warning box with the button "Ok".
void warn (const std::string& title, const std::string& message);
// The boxes of a failed save, of a file that could not be read, and of a scene file (or a cue's
// files) that could not be loaded.
void reportSaveFailure();
void reportOpenFailure();
void reportSceneOpenFailure();

// A table column of fixed width.
struct Column
{
    const char* name;
    int id;
    int width;
};
// Header and rows 20 high, the list colours, and fixed-width columns that are visible, draggable
// and on the header's menu, neither resizable nor sortable.
void setUpTable (juce::TableListBox& table, std::initializer_list<Column> columns);

// A page's table. It moves its selection with the keys and with every press on a row; the page
// takes the moves of the keys at once (its selectedRowsChanged hears them while movingByKeys is
// set), and decides on a press in cellClicked (a press that marks leaves the selection where it
// was).
class PageTable : public juce::TableListBox
{
public:
    using juce::TableListBox::TableListBox;
    bool keyPressed (const juce::KeyPress& key) override;
    bool movingByKeys = false;
};

// The row look: the current row on the accent colour, else a marked row on grey, else the
// selected row on dark grey with an accent line along its top and bottom.
void paintRowBackground (juce::Graphics& g, int width, int height, bool current, bool marked, bool selected);
// A cell's text in "Arial" 14, two pixels in and centred vertically, with its right and bottom
// border lines.
void paintCellText (juce::Graphics& g, const juce::String& text, int width, int height, juce::Colour colour,
                    juce::Justification justification);
void paintCellBorder (juce::Graphics& g, int width, int height);

// A panel of the page and a title on it.
void paintPanel (juce::Graphics& g, juce::Rectangle<int> area);
void paintTitle (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, juce::Justification justification);

// The look and rules of a name or notes editor: "Arial" 16 on the dark field, at most 31
// characters from letters, digits, blank, line feed and ".:_-,!#$%&'()*+[]?".
void styleNameEditor (xTextbox& editor);

// A row of picture keys with their captions painted under them.
class KeyPad
{
public:
    // A key at bounds with the caption centred in captionArea ("Arial" 12); the page listens.
    iButton& add (ShowPictures::Key picture, const juce::String& caption, juce::Rectangle<int> bounds,
                  juce::Rectangle<int> captionArea, juce::Component& page, juce::Button::Listener& listener);
    void paintCaptions (juce::Graphics& g) const;

private:
    struct Entry
    {
        std::unique_ptr<iButton> key;
        juce::String caption;
        juce::Rectangle<int> captionArea;
    };
    std::vector<Entry> keys;
};

// The eight labels of the scene-safe groups that a scene's "safes" bits 256 .. 2 stand for.
extern const char* const sceneSafeLabels[8];
} // namespace showpage
