#pragma once
// The one mechanism behind the effect editors: an editor is a table of controls, one row per
// knob, fader, toggle, lamp, label, click area, picture or display, with the parameter it shows,
// its place and its picture. The table editor makes the controls, binds them by the common rule
// (leaf k = page × N + i, bound only when the leaf has more than one value), refreshes them from
// change records, feeds the meter sets to its needles and displays, keeps the slot's local
// buttons in step with the parameters they stand for, and draws the background with the
// parameter names of the type it shows.

#include "effects/art/fxart.h"
#include "effects/editor/effectcontent.h"
#include "effects/editor/fxdisplay.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace FxRow
{
enum class Kind : unsigned char
{
    knob,   // FxRotary on the picture's film strip
    fader,  // FxFader of the row's fader type
    toggle, // FxButton on the leaf; a click toggles it
    lamp,   // FxButton without a leaf, lit from the row's leaf; a click changes nothing
    label,  // a picture drawn at the row's place
    clickArea, // an invisible button over what the editor paints; a click changes the leaf
    picture,   // frame f of a film strip at the row's place: f the leaf's value (FxLeaf::page: the page)
    display,   // a control of its own (readout, LED column, meter) made by the row's maker
    text,      // a caption of the background in the row's area, no control
};

enum Flags : unsigned
{
    none = 0,
    anyRange = 1 << 0,   // bound whenever the leaf exists (knobs and faders: no value count test)
    needsRange = 1 << 1, // toggles: bound only when the leaf has more than one value
    never = 1 << 2,      // made, but never bound or placed
    inverted = 1 << 3,   // lamps: lit while 1 - leaf is 1 or more
    group = 1 << 4,      // a record of one grouped control refreshes every grouped control
    labelRight = 1 << 5, // the background names the parameter right of the control, not under it
    noLabel = 1 << 6,    // the background names nothing for this control
    fixed = 1 << 7,      // the leaf number is the leaf itself on every page
    needle = 1 << 8,     // knobs: a meter needle; its inner rotary is hidden and disabled
    cycle = 1 << 9,      // click areas: step through the leaf's values (else 0 -> 1, other -> 0)
    reattach = 1 << 10,  // a record of the row's leaf binds the editor again, to the leaf's value as page
    labelAbove = 1 << 11, // the background names the parameter above the control
};

// The types a row belongs to (bit t for type t; 0: every type). A row of other types is neither
// bound, placed nor drawn.
constexpr unsigned long long onlyFor (std::initializer_list<int> types)
{
    unsigned long long mask = 0;
    for (int t : types)
        mask |= 1ULL << t;
    return mask;
}
} // namespace FxRow

// Leaf numbers from 1000 name leaves of the slot's local node, the same on every page.
namespace FxLeaf
{
constexpr int local = 1000;
constexpr int layer = 1000;      // "fxlayer": the page
constexpr int button = 1010;     // "fxbtn" 0-7: button + i
constexpr int faircompVu = 1020; // "fxfaircomp_vu"
constexpr int ulticompVu = 1021; // "fxulticomp_vu"
constexpr int page = 1030;       // pictures only: the frame is the page (the last frame on a one-page type)
} // namespace FxLeaf

struct FxControlRow
{
    FxRow::Kind kind;
    int leaf; // parameter number; for paged editors the control's place i on the page
    int x, y;
    FxArt::Picture picture {};  // knob strip, toggle face (a two-frame strip) or label plate
    FxArt::Picture down {};     // toggles and lamps with two separate faces: the lit one
    unsigned flags = FxRow::none;
    int width = 0, height = 0;  // a button's size where it is not its picture's
    int faderType = 0;
    const char* caption = nullptr; // the background's label in place of the parameter's name
    int multiplier = 1, offset = 0; // stepped knobs: frame = offset + frames × multiplier × value / d
    unsigned long long types = 0;   // FxRow::onlyFor
    FxDisplayMaker make = nullptr;  // displays: makes the control
    int variant = 0;                // displays: passed to the maker
    int resetStep = -1;             // faders: the step a double click returns to
};

// Local buttons ("fxbtn") that show a parameter and set it when the user clicks them. The
// buttons follow the parameter's records; a click is acted on where it happens, so a button
// change that the editor itself derived never writes the parameter back.
struct FxButtonGroup
{
    enum class Rule : unsigned char
    {
        radio,  // button k lit while the value is k (or `all`); a click on k selects k
        mirror, // one button, lit while the value is `on`; a click sets `on` or `off`
    };
    Rule rule;
    int leaf;            // the parameter, numbered as the rows' leaves
    int first;           // its first local button
    int count = 1;       // radio: buttons for the values 0 ... count - 1
    int all = -1;        // radio: the value that lights every button, -1 for none
    int on = 1, off = 0; // mirror
};

struct FxEditorTable
{
    const char* name;                 // names the backgrounds in the picture cache
    std::vector<int> types;           // global type indices it serves; the first draws its background
    int backgroundWidth = 753, backgroundHeight = 209;
    std::vector<FxControlRow> controls;
    int perPage = 0;                  // N for paged editors, 0 for single-page ones
    bool hideUnbound = false;         // unbound knobs are hidden (not only without size)
    bool backgroundByType = false;    // no background before attach or for a type it does not serve
    std::vector<std::array<int, 2>> perPageOf {}; // { type, N } where a type's pages are not perPage long
    std::vector<int> leafMap {};      // where set, row i of page p shows leaf leafMap[p × N + i]
    std::vector<FxButtonGroup> groups {};
    bool repostGroupLeaves = false;   // attach posts the groups' parameters again (they reach the console too)
    float needleScale = 0.0f;         // needles: value n = 1 + trunc(scale × v) of meter set 14
    bool titled = true;               // the background carries the type's long name
};

class FxTableEditor : public CEffectContent
{
public:
    explicit FxTableEditor (const FxEditorTable& table);
    ~FxTableEditor() override;

    bool handleMessage (const Cmessage& record) override;
    void attach (int fxSlot, int page, int fxType) override;

    void paint (juce::Graphics&) override;
    void resized() override;

    int getPage() const { return page; }
    int getType() const { return type; }
    const FxEditorTable& getTable() const { return table; }
    int getNumControls() const { return static_cast<int> (controls.size()); }
    // The control of row i, and the leaf it is bound to (null while unbound).
    juce::Component* getControl (int row) const;
    Cparam* getBoundLeaf (int row) const;
    // The frame a picture row shows, -1 for none.
    int getShownFrame (int row) const;

    // The background of a type as this editor draws it.
    juce::Image backgroundFor (int fxType) const;

protected:
    // The leaf that a row shows from the next attach: by default its own leaf on the current
    // page. Editors whose rows follow a setting (a selected band, a mirrored section) choose
    // another here.
    virtual Cparam* rowLeaf (const FxControlRow& row) const;
    // Runs after attach and after every record that refreshed a control.
    virtual void controlsRefreshed() {}
    // Extra drawing over the background.
    virtual void paintOver (juce::Graphics&) {}

private:
    struct Control;
    void refresh (Control& control);
    bool paintsBackground() const;
    bool rowShown (const FxControlRow& row) const;
    int leavesPerPage() const;
    // The leaf that a row numbers (or a group's leaf number) on the current page; null for none.
    Cparam* leafOf (int number, unsigned flags) const;
    void showGroup (const FxButtonGroup& group);
    void groupClicked (int button);
    void clickArea (Control& control);
    void handleMeters (const Cmessage& record);

    const FxEditorTable& table;
    std::vector<std::unique_ptr<Control>> controls;
    int page = 0;
    int type = -1;
};

// The long name of a type and the place of each row, for the background's labels.
std::vector<FxArt::Label> fxRowLabels (const FxEditorTable& table, int fxType);
// N of a type in a paged table: its entry in perPageOf, else perPage.
int fxTablePerPage (const FxEditorTable& table, int fxType);
