#pragma once
// The one mechanism behind the effect editors: an editor is a table of controls, one row per
// knob, fader, toggle, lamp or label, with the parameter it shows, its place and its picture.
// The table editor makes the controls, binds them by the common rule (leaf k = page × N + i,
// bound only when the leaf has more than one value), refreshes them from change records and
// draws the background with the parameter names of the type it shows.

#include "effects/art/fxart.h"
#include "effects/editor/effectcontent.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"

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
};

enum Flags : unsigned
{
    none = 0,
    anyRange = 1 << 0,   // bound whenever the leaf exists (knobs: no value count test)
    needsRange = 1 << 1, // toggles: bound only when the leaf has more than one value
    never = 1 << 2,      // made, but never bound or placed
    inverted = 1 << 3,   // lamps: lit while 1 - leaf is 1 or more
    group = 1 << 4,      // a record of one grouped control refreshes every grouped control
    labelRight = 1 << 5, // the background names the parameter right of the control, not under it
    noLabel = 1 << 6,    // the background names nothing for this control
};
} // namespace FxRow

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

    // The background of a type as this editor draws it.
    juce::Image backgroundFor (int fxType) const;

protected:
    // Runs after attach and after every record that refreshed a control.
    virtual void controlsRefreshed() {}
    // Extra drawing over the background.
    virtual void paintOver (juce::Graphics&) {}

private:
    struct Control;
    void refresh (Control& control);
    bool paintsBackground() const;

    const FxEditorTable& table;
    std::vector<std::unique_ptr<Control>> controls;
    int page = 0;
    int type = -1;
};

// The long name of a type and the place of each row, for the background's labels.
std::vector<FxArt::Label> fxRowLabels (const FxEditorTable& table, int fxType);
