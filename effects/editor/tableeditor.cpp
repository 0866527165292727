/*
 * Builds an effect panel from a table of rows and keeps it in step with the parameter leaves. The
 * constructor makes one Control for each row, and attach() then binds them for a slot, a page and
 * an effect type, which the leaf lookup, layout and painting all read afterwards. Changes come
 * back as records through handleMessage(), which refreshes the controls bound to the changed leaf,
 * while clicks travel the other way through buttons, click areas and button groups. Labels and
 * pictures have no component and are painted by the editor itself.
 */
#include "effects/editor/tableeditor.h"

#include "effects/editor/factory.h"
#include "model/console/clocal.h"
#include "model/console/fxtable.h"

#include <cmath>

using FxRow::Kind;

// Ties a table row to its component and to the leaf it currently shows. The row is held by
// reference, so the table's rows must outlive the controls and stay where they are in memory. The
// accessors test the row's kind before casting and give null for another kind; for a display they
// also give null when the row made no component.
struct FxTableEditor::Control
{
    const FxControlRow& row;
    std::unique_ptr<juce::Component> component;
    Cparam* bound = nullptr; // the leaf shown: bound leaf, or the leaf a lamp follows
    int frame = -1;          // pictures: the frame shown, -1 none

    FxRotary* knob() const { return row.kind == Kind::knob ? static_cast<FxRotary*> (component.get()) : nullptr; }
    FxFader* fader() const { return row.kind == Kind::fader ? static_cast<FxFader*> (component.get()) : nullptr; }
    FxButton* button() const
    {
        return row.kind == Kind::toggle || row.kind == Kind::lamp ? static_cast<FxButton*> (component.get()) : nullptr;
    }
    FxDisplay* display() const { return row.kind == Kind::display ? static_cast<FxDisplay*> (component.get()) : nullptr; }
};

namespace
{
// A row with a down picture gets two separate images. Otherwise one image holds both states, and
// its shape tells how they are laid out: 20 wide by 40 high is read as stacked, 40 by 20 as side
// by side.
std::unique_ptr<FxButton> makeButton (const FxControlRow& row)
{
    if (row.down.width > 0)
        return std::make_unique<FxButton> (FxArt::get (row.picture), FxArt::get (row.down));
    const bool stacked = row.picture.height > row.picture.width;
    return std::make_unique<FxButton> (FxArt::get (row.picture), stacked ? FxButton::Strip::vertical : FxButton::Strip::horizontal);
}

// Each bit of types stands for one effect type, so type 9 needs bit 9, and 0 admits any type. The
// range test comes before the shift because shifting by a negative number or by 64 and more is
// undefined.
bool rowOfType (const FxControlRow& row, int fxType) { return row.types == 0 || (fxType >= 0 && fxType < 64 && (row.types & (1ULL << fxType)) != 0); }

// Finds leaves that belong to the local tree rather than to the effect's parameters. A missing
// tree, a slot out of range or an unknown number gives null, and callers rely on that to skip the
// control.
Cparam* localLeaf (int slot, int number)
{
    Clocal* local = localTree();
    if (local == nullptr || slot < 0 || slot >= kNumFxSlots)
        return nullptr;
    const Cfxnode& node = *local->effects[static_cast<size_t> (slot)];
    if (number == FxLeaf::layer)
        return node.fxlayer;
    if (number >= FxLeaf::button && number < FxLeaf::button + static_cast<int> (node.fxbtn.size()))
        return node.fxbtn[static_cast<size_t> (number - FxLeaf::button)];
    if (number == FxLeaf::faircompVu)
        return node.fxfaircompVu;
    if (number == FxLeaf::ulticompVu)
        return node.fxulticompVu;
    return nullptr;
}

// An inverted lamp lights at 0 and goes dark at 1. A missing leaf is tested first, so it leaves
// even an inverted lamp dark.
bool lampLit (const FxControlRow& row, const Cparam* leaf)
{
    if (leaf == nullptr)
        return false;
    const int v = leaf->getValue();
    return (row.flags & FxRow::inverted) != 0 ? 1 - v >= 1 : v >= 1;
}
} // namespace

FxTableEditor::FxTableEditor (const FxEditorTable& t) : table (t)
{
    for (const FxControlRow& row : table.controls)
    {
        // Rows that get no component still get a Control, so the index of a control equals the
        // index of its row, which getControl(), getBoundLeaf() and getShownFrame() depend on.
        auto control = std::make_unique<Control> (Control { row, nullptr, nullptr });
        switch (row.kind)
        {
            case Kind::knob:
                control->component = std::make_unique<FxRotary> (FxArt::get (row.picture), row.picture.frames, row.multiplier, row.offset);
                break;
            case Kind::fader:
            {
                auto fader = std::make_unique<FxFader> (row.faderType, 0);
                // A negative reset step leaves the fader without a double-click value.
                if (row.resetStep >= 0)
                    fader->setDoubleClickValue (row.resetStep);
                control->component = std::move (fader);
                break;
            }
            case Kind::toggle:
            case Kind::lamp:
            {
                auto button = makeButton (row);
                // A lamp only displays a leaf, so clicks must not toggle it.
                if (row.kind == Kind::lamp)
                    button->setInterceptsMouseClicks (false, false);
                // A local button of a group: the group acts on the user's click, after the
                // button has toggled its leaf.
                const int local = row.leaf - FxLeaf::button;
                for (const FxButtonGroup& group : table.groups)
                    if (local >= group.first && local < group.first + group.count)
                        button->onClick = [this, local] { groupClicked (local); };
                control->component = std::move (button);
                break;
            }
            case Kind::clickArea:
            {
                auto area = std::make_unique<jButton>();
                // The captured pointer stays valid while the vector grows, because each Control
                // has its own heap allocation and only the owning pointer moves.
                area->onClick = [this, c = control.get()] { clickArea (*c); };
                control->component = std::move (area);
                break;
            }
            case Kind::display:
                if (row.make != nullptr)
                    control->component = row.make (row.variant);
                break;
            case Kind::label:
            case Kind::picture:
            case Kind::text: break;
        }
        if (control->component != nullptr)
            addAndMakeVisible (*control->component);
        controls.push_back (std::move (control));
    }
}

// Defined here, where Control is a complete type, because destroying the owning pointers needs its
// definition.
FxTableEditor::~FxTableEditor() = default;

juce::Component* FxTableEditor::getControl (int row) const
{
    return row >= 0 && row < getNumControls() ? controls[static_cast<size_t> (row)]->component.get() : nullptr;
}

// A lamp merely follows its leaf, so it reports null here although its bound field is set.
Cparam* FxTableEditor::getBoundLeaf (int row) const
{
    if (row < 0 || row >= getNumControls())
        return nullptr;
    const Control& c = *controls[static_cast<size_t> (row)];
    return c.row.kind == Kind::lamp ? nullptr : c.bound;
}

// The first entry that names the type wins; a type without an entry uses the table's general
// number.
int fxTablePerPage (const FxEditorTable& table, int fxType)
{
    for (const auto& entry : table.perPageOf)
        if (entry[0] == fxType)
            return entry[1];
    return table.perPage;
}

int FxTableEditor::leavesPerPage() const { return fxTablePerPage (table, type); }

bool FxTableEditor::rowShown (const FxControlRow& row) const { return rowOfType (row, type); }

// Resolves a row's number in a fixed order: negative means no leaf, local numbers go to the local
// tree before any page arithmetic can shift them, and fixed numbers are used as they stand. The
// rest are places on a page: with 4 a page, place 2 on page 1 becomes 6, and a leaf map then turns
// 6 into its entry there. A place past the end of the map becomes -1.
Cparam* FxTableEditor::leafOf (int number, unsigned flags) const
{
    if (number < 0)
        return nullptr;
    if (number >= FxLeaf::local)
        return localLeaf (slot, number);
    int k = number;
    if ((flags & FxRow::fixed) == 0)
    {
        const int i = leavesPerPage() > 0 ? page * leavesPerPage() + number : number;
        if (table.leafMap.empty())
            k = i;
        else
            k = i < static_cast<int> (table.leafMap.size()) ? table.leafMap[static_cast<size_t> (i)] : -1;
    }
    return fxParamLeaf (slot, k);
}

Cparam* FxTableEditor::rowLeaf (const FxControlRow& row) const { return leafOf (row.leaf, row.flags); }

int FxTableEditor::getShownFrame (int row) const
{
    return row >= 0 && row < getNumControls() ? controls[static_cast<size_t> (row)]->frame : -1;
}

void FxTableEditor::attach (int fxSlot, int newPage, int fxType)
{
    // These are stored before the loop because rowShown() and rowLeaf() read them.
    slot = fxSlot;
    page = newPage;
    type = fxType;

    for (auto& c : controls)
    {
        const FxControlRow& row = c->row;
        if ((row.flags & FxRow::never) != 0 || row.kind == Kind::label || row.kind == Kind::text)
            continue;
        // A row of another effect type gets no leaf, which also drops the binding left from an
        // earlier attach.
        Cparam* leaf = rowShown (row) ? rowLeaf (row) : nullptr;
        switch (row.kind)
        {
            case Kind::knob:
            {
                // Needles and anyRange knobs take the leaf as it is; for the others bindableLeaf()
                // decides, and a null result leaves the knob unbound, so resized() gives it no
                // area.
                Cparam* use = (row.flags & (FxRow::anyRange | FxRow::needle)) != 0 ? leaf : bindableLeaf (leaf);
                c->bound = use;
                if (use != nullptr)
                    c->knob()->setParam (use);
                if (table.hideUnbound)
                    c->component->setVisible (use != nullptr);
                break;
            }
            case Kind::fader:
            {
                Cparam* use = (row.flags & FxRow::anyRange) != 0 ? leaf : bindableLeaf (leaf);
                c->bound = use;
                c->component->setVisible (use != nullptr);
                if (use != nullptr)
                    c->fader()->setParam (use);
                break;
            }
            case Kind::toggle:
            {
                // The default is the reverse of the knobs' and faders': a toggle takes its leaf
                // unchecked unless needsRange asks for the check.
                Cparam* use = (row.flags & FxRow::needsRange) != 0 ? bindableLeaf (leaf) : leaf;
                c->bound = use;
                if (use != nullptr)
                    c->button()->setParam (use);
                else if (! rowShown (row))
                    c->button()->setParam (nullptr);
                break;
            }
            case Kind::lamp:
                c->bound = leaf;
                c->button()->setToggleState (lampLit (row, leaf), juce::dontSendNotification);
                break;
            case Kind::clickArea: c->bound = leaf; break;
            case Kind::picture:
                // A page picture draws its frame from the page number, so it has no leaf to bind.
                c->bound = row.leaf == FxLeaf::page ? nullptr : bindableLeaf (leaf);
                refresh (*c);
                break;
            case Kind::display:
                c->bound = bindableLeaf (leaf);
                if (FxDisplay* display = c->display())
                    display->bind (c->bound);
                break;
            case Kind::label:
            case Kind::text: break;
        }
    }
    // Groups come after the controls are bound, because showGroup() writes the button leaves and
    // then refreshes the toggles that show them.
    for (const FxButtonGroup& group : table.groups)
    {
        showGroup (group);
        if (table.repostGroupLeaves)
            if (Cparam* leaf = leafOf (group.leaf, FxRow::none))
                leaf->postChange();
    }
    controlsRefreshed();
    repaint();
    // Sizes depend on the bindings just made, so the layout has to run again after the loop even
    // when the editor's own size is unchanged.
    resized();
}

void FxTableEditor::refresh (Control& c)
{
    switch (c.row.kind)
    {
        case Kind::knob: c.knob()->refresh(); break;
        case Kind::fader: c.fader()->refresh(); break;
        case Kind::toggle: c.button()->refresh(); break;
        case Kind::lamp: c.button()->setToggleState (lampLit (c.row, c.bound), juce::dontSendNotification); break;
        case Kind::picture:
        {
            int frame = -1;
            // An effect with a single page shows the last frame instead of frame 0: with 3 frames
            // that is frame 2, while on a two-page effect page 0 shows frame 0.
            if (c.row.leaf == FxLeaf::page)
                frame = fxPageCount (type) > 1 ? page : c.row.picture.frames - 1;
            else if (c.bound != nullptr)
                frame = c.bound->getValue();
            // A value without a frame, such as 5 in a picture of 4 frames, or a row of another
            // type gives -1, and paint() then draws nothing there.
            c.frame = frame >= 0 && frame < c.row.picture.frames && rowShown (c.row) ? frame : -1;
            // The editor paints pictures itself, so it must mark their area as dirty. Frame 0
            // gives the size even when the frame is -1.
            repaint (c.row.x, c.row.y, FxArt::frameArea (c.row.picture, 0).getWidth(), FxArt::frameArea (c.row.picture, 0).getHeight());
            break;
        }
        case Kind::display:
            if (FxDisplay* display = c.display())
                display->refresh();
            break;
        case Kind::clickArea:
        case Kind::label:
        case Kind::text: break;
    }
}

// Carries the value of the group's leaf over to the local button leaves. Under the mirror rule the
// buttons light together when the value equals on. Otherwise button k lights at value k, and the
// value all lights the whole group: with two buttons and all = 2, value 1 lights the second and
// value 2 lights both.
void FxTableEditor::showGroup (const FxButtonGroup& group)
{
    const Cparam* leaf = leafOf (group.leaf, FxRow::none);
    if (leaf == nullptr)
        return;
    const int value = leaf->getValue();
    for (int k = 0; k < group.count; ++k)
    {
        const bool lit = group.rule == FxButtonGroup::Rule::mirror ? value == group.on : value == k || value == group.all;
        if (Cparam* button = localLeaf (slot, FxLeaf::button + group.first + k))
            button->setValue (lit ? 1 : 0);
    }
    // The refresh waits until the whole group has its new values, so that no button is redrawn
    // from a half-updated group.
    for (auto& c : controls)
        if (c->row.kind == Kind::toggle && c->row.leaf >= FxLeaf::button + group.first && c->row.leaf < FxLeaf::button + group.first + group.count)
            refresh (*c);
}

// Works in the opposite direction to showGroup(): it reads the button leaves as they stand after
// the click and derives the value of the group's leaf. The first group that contains the button
// handles the click.
void FxTableEditor::groupClicked (int button)
{
    for (const FxButtonGroup& group : table.groups)
    {
        if (button < group.first || button >= group.first + group.count)
            continue;
        Cparam* leaf = leafOf (group.leaf, FxRow::none);
        const Cparam* clicked = localLeaf (slot, FxLeaf::button + button);
        if (leaf == nullptr || clicked == nullptr)
            return;
        if (group.rule == FxButtonGroup::Rule::mirror)
        {
            // The clicked button alone decides here; the other buttons of the group follow when
            // the leaf's record reaches showGroup().
            leaf->setValue (clicked->getValue() >= 1 ? group.on : group.off);
            return;
        }
        int lit = 0;
        for (int k = 0; k < group.count; ++k)
            if (const Cparam* b = localLeaf (slot, FxLeaf::button + group.first + k); b != nullptr && b->getValue() >= 1)
                ++lit;
        // With two buttons, value 0 and a click on the second, both are lit now, so the leaf takes
        // the value all. If all is negative the group has no such value, and the click falls
        // through to the last case, which selects 1 and leaves the first button to be switched off
        // by showGroup().
        if (lit == group.count && group.all >= 0)
            leaf->setValue (group.all);
        else if (lit == 0)
            leaf->notify(); // its record lights the button of the value again
        else if (clicked->getValue() >= 1)
            leaf->setValue (button - group.first);
        return;
    }
}

void FxTableEditor::clickArea (Control& c)
{
    Cparam* leaf = c.bound;
    if (leaf == nullptr)
        return;
    if ((c.row.flags & FxRow::cycle) != 0)
    {
        // Cycling wraps at the top: with steps 0 to 3, a click takes 2 to 3 and the next one takes
        // 3 to 0.
        if (leaf->getValue() >= leaf->getMaxStep())
            leaf->setValue (leaf->getMinStep());
        else
            leaf->stepValue (1);
        // The pictures of the leaf show the new value at once.
        for (auto& other : controls)
            if (other->row.kind == Kind::picture && other->bound == leaf)
                refresh (*other);
    }
    else
    {
        leaf->toggle();
    }
}

// Displays get the whole record and pick out their own words, so they come before the test for
// meter set 14, which concerns the needles alone.
void FxTableEditor::handleMeters (const Cmessage& record)
{
    for (auto& c : controls)
        if (FxDisplay* display = c->display())
            display->meters (record, slot);
    const float* words = meterWords (record, 14);
    if (words == nullptr || table.needleScale <= 0.0f || slot < 0 || slot >= kNumFxSlots)
        return;
    // Set 14 holds ten words a slot, one for each page: slot 2 on page 1 reads word 21. The limit
    // keeps the index inside the slot's own ten words.
    const float v = words[slot * 10 + juce::jlimit (0, 9, page)];
    for (auto& c : controls)
    {
        if ((c->row.flags & FxRow::needle) == 0 || c->bound == nullptr)
            continue;
        const double scaled = static_cast<double> (table.needleScale) * static_cast<double> (v);
        // Needle steps count from 1: a scaled level of 3.7 gives 4, and anything below 1 gives 1.
        // The limit is applied while the number is still a double, because converting one too
        // large for an int is undefined; a non-finite level rests at 1.
        const int n = std::isfinite (scaled) ? static_cast<int> (juce::jlimit (1.0, static_cast<double> (c->row.picture.frames), 1.0 + std::trunc (scaled))) : 1;
        c->bound->setValue (n);
        refresh (*c);
    }
}

// Meter records are passed on and reported as unmatched. For change records the result tells
// whether a bound control showed the leaf; a group updated on its own does not count as a match.
bool FxTableEditor::handleMessage (const Cmessage& record)
{
    if (record.kind == 'M')
    {
        handleMeters (record);
        return false;
    }
    // The null test also protects the loops below, where an unbound control holds a null leaf and
    // would otherwise match a record without a pointer.
    if (record.kind != 'N' || record.pointer == nullptr)
        return false;
    for (auto& c : controls)
        if ((c->row.flags & FxRow::reattach) != 0 && c->bound == record.pointer)
        {
            // The leaf's new value is the page to show. attach() rebinds and refreshes the
            // controls, so nothing is left to do for this record and the loop must not go on with
            // the old bindings.
            attach (slot, c->bound->getValue(), type);
            return false;
        }
    // Groups are looked up by their own leaf, since a group's leaf need not be bound to a row.
    for (const FxButtonGroup& group : table.groups)
        if (leafOf (group.leaf, FxRow::none) == record.pointer)
            showGroup (group);
    bool matched = false;
    bool groupMatched = false;
    for (auto& c : controls)
    {
        // Pictures are let through without a component because refresh() updates their frame and
        // repaints their area.
        if (c->bound != record.pointer || (c->component == nullptr && c->row.kind != Kind::picture))
            continue;
        matched = true;
        // Rows marked as a group depend on one another, so a change to one refreshes them
        // together, once, after the loop.
        if ((c->row.flags & FxRow::group) != 0)
            groupMatched = true;
        else
            refresh (*c);
    }
    if (groupMatched)
        for (auto& c : controls)
            if ((c->row.flags & FxRow::group) != 0 && c->bound != nullptr)
                refresh (*c);
    if (matched)
        controlsRefreshed();
    return matched;
}

void FxTableEditor::resized()
{
    for (auto& c : controls)
    {
        const FxControlRow& row = c->row;
        if (c->component == nullptr || (row.flags & FxRow::never) != 0)
            continue;
        int w = 0, h = 0;
        // A row of another type keeps its position but shrinks to nothing, so it can neither be
        // seen nor clicked.
        if (! rowShown (row))
        {
            c->component->setBounds (row.x, row.y, 0, 0);
            continue;
        }
        switch (row.kind)
        {
            case Kind::knob:
                // An unbound knob keeps w and h at 0 and so vanishes, even in a table that does
                // not set hideUnbound.
                if (c->bound != nullptr)
                    w = c->knob()->getFrameWidth(), h = c->knob()->getFrameHeight();
                break;
            case Kind::fader:
                if (c->bound != nullptr)
                    w = c->fader()->getBoundWidth(), h = c->fader()->getBoundHeight();
                break;
            case Kind::toggle:
            case Kind::lamp:
                // A size given in the row takes precedence over the size of the picture's frame,
                // separately for width and height.
                w = row.width > 0 ? row.width : c->button()->getFrameWidth();
                h = row.height > 0 ? row.height : c->button()->getFrameHeight();
                break;
            case Kind::clickArea:
            case Kind::display: w = row.width, h = row.height; break;
            case Kind::label:
            case Kind::picture:
            case Kind::text: break;
        }
        c->component->setBounds (row.x, row.y, w, h);
        if ((row.flags & FxRow::needle) != 0 && row.kind == Kind::knob)
        {
            // A needle shows its leaf; it cannot be dragged.
            c->knob()->getKnob().setVisible (false);
            c->knob()->getKnob().setEnabled (false);
        }
    }
}

// A table without types has no background. One with backgroundByType paints it just for the types
// it lists; the others paint it for any type.
bool FxTableEditor::paintsBackground() const
{
    const bool served = std::find (table.types.begin(), table.types.end(), type) != table.types.end();
    return ! table.types.empty() && (served || ! table.backgroundByType);
}

juce::Image FxTableEditor::backgroundFor (int fxType) const
{
    // Collects the place of each knob this type shows, so that the background can be drawn to
    // match. A knob's picture is a strip of frames side by side, so one frame is the width divided
    // by the frame count: 640 pixels with 64 frames gives 10. The lower limit of 1 prevents a
    // division by zero.
    std::vector<juce::Rectangle<int>> wells;
    for (const FxControlRow& row : table.controls)
        if (row.kind == Kind::knob && (row.flags & FxRow::never) == 0 && rowOfType (row, fxType))
        {
            const int frames = juce::jmax (1, row.picture.frames);
            wells.push_back ({ row.x, row.y, row.picture.width / frames, row.picture.height });
        }
    return FxArt::background (juce::String (table.name) + "/" + juce::String (fxType), table.backgroundWidth, table.backgroundHeight,
                              table.titled ? fxLongName (fxType) : "", wells, fxRowLabels (table, fxType));
}

void FxTableEditor::paint (juce::Graphics& g)
{
    if (paintsBackground())
    {
        // A type it does not serve (or none yet) shows the background of its first type.
        const bool served = std::find (table.types.begin(), table.types.end(), type) != table.types.end();
        g.drawImageAt (backgroundFor (served ? type : table.types.front()), 0, 0);
    }
    // Rows are drawn in table order over the background, so a later picture covers an earlier one,
    // and paintOver() comes last to stay on top of both.
    for (const auto& c : controls)
    {
        if (! rowShown (c->row))
            continue;
        if (c->row.kind == Kind::label)
            g.drawImageAt (FxArt::get (c->row.picture), c->row.x, c->row.y);
        if (c->row.kind == Kind::picture && c->frame >= 0)
        {
            const auto area = FxArt::frameArea (c->row.picture, c->frame);
            g.drawImage (FxArt::get (c->row.picture), c->row.x, c->row.y, area.getWidth(), area.getHeight(), area.getX(), area.getY(),
                         area.getWidth(), area.getHeight());
        }
    }
    paintOver (g);
}

namespace
{
// The name of a paged row's parameter: what the names of its two pages share, where they differ
// only in their last letter ("OutGainA" and "OutGainB" name "OutGain").
juce::String rowName (const FxEditorTable& table, const FxControlRow& row, int fxType)
{
    // A caption in the row overrides the parameter's name and skips the comparison of pages.
    if (row.caption != nullptr)
        return row.caption;
    const juce::String name (fxParamName (fxType, row.leaf));
    const int n = fxTablePerPage (table, fxType);
    // Without paging, or for a fixed row, there is no counterpart on a second page to compare
    // with, and a name of one letter would have nothing left after the cut.
    if (n <= 0 || (row.flags & FxRow::fixed) != 0 || name.length() < 2)
        return name;
    const juce::String other (fxParamName (fxType, row.leaf + n));
    if (other.length() == name.length() && other != name && other.dropLastCharacters (1) == name.dropLastCharacters (1))
        return name.dropLastCharacters (1);
    return name;
}
} // namespace

// Works out the label texts and places from the table and the effect type alone, without any
// component, which is why it repeats the size rules of the pictures. Rows that are never shown,
// want no label or belong to another type are left out.
std::vector<FxArt::Label> fxRowLabels (const FxEditorTable& table, int fxType)
{
    std::vector<FxArt::Label> labels;
    for (const FxControlRow& row : table.controls)
    {
        if ((row.flags & (FxRow::never | FxRow::noLabel)) != 0 || ! rowOfType (row, fxType))
            continue;
        if (row.kind == Kind::text)
        {
            // The height of a text row also sets its style: above 14 pixels it gets the 13 point
            // size, otherwise 11.
            labels.push_back ({ row.caption, { row.x, row.y, row.width, row.height }, row.height > 14 ? 13.0f : 11.0f, row.height > 14 });
            continue;
        }
        if (row.kind == Kind::label || row.kind == Kind::fader || row.kind == Kind::picture || row.kind == Kind::clickArea)
            continue;
        const juce::String name = rowName (table, row, fxType);
        if (name.isEmpty())
            continue;
        int w = row.width, h = row.height;
        // With no size in the row, the size of one frame is derived from the picture. Knobs and
        // buttons with a down picture divide the width by the frame count, while a single button
        // image holds two states and is halved along its longer side: 20 by 40 and 40 by 20 both
        // give 20 by 20.
        if (w == 0 || h == 0)
        {
            const int frames = row.kind == Kind::knob || row.down.width > 0 ? juce::jmax (1, row.picture.frames) : 2;
            const bool stacked = row.kind != Kind::knob && row.down.width == 0 && row.picture.height > row.picture.width;
            w = stacked ? row.picture.width : row.picture.width / (row.kind == Kind::knob || row.down.width > 0 ? frames : 2);
            h = stacked ? row.picture.height / 2 : row.picture.height;
        }
        // A label to the right is centred on the control's height: a 28 by 12 switch at (37, 37)
        // puts it at x 69, y 36. Above, a column 9 wide at (274, 69) gets a 90 pixel label from x
        // 233, y 54. Otherwise the label is centred one pixel below the control.
        if ((row.flags & FxRow::labelRight) != 0)
            labels.push_back ({ name, { row.x + w + 4, row.y + h / 2 - 7, 70, 14 }, 11.0f, false });
        else if ((row.flags & FxRow::labelAbove) != 0)
            labels.push_back ({ name, { row.x + w / 2 - 45, row.y - 15, 90, 13 }, 11.0f, false });
        else
            labels.push_back ({ name, { row.x + w / 2 - 32, row.y + h + 1, 64, 13 }, 11.0f, false });
    }
    return labels;
}
