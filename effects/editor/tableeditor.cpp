#include "effects/editor/tableeditor.h"

#include "effects/editor/factory.h"
#include "model/console/fxtable.h"

using FxRow::Kind;

struct FxTableEditor::Control
{
    const FxControlRow& row;
    std::unique_ptr<juce::Component> component;
    Cparam* bound = nullptr; // the leaf shown: bound leaf, or the leaf a lamp follows

    FxRotary* knob() const { return row.kind == Kind::knob ? static_cast<FxRotary*> (component.get()) : nullptr; }
    FxFader* fader() const { return row.kind == Kind::fader ? static_cast<FxFader*> (component.get()) : nullptr; }
    FxButton* button() const
    {
        return row.kind == Kind::toggle || row.kind == Kind::lamp ? static_cast<FxButton*> (component.get()) : nullptr;
    }
};

namespace
{
std::unique_ptr<FxButton> makeButton (const FxControlRow& row)
{
    if (row.down.width > 0)
        return std::make_unique<FxButton> (FxArt::get (row.picture), FxArt::get (row.down));
    const bool stacked = row.picture.height > row.picture.width;
    return std::make_unique<FxButton> (FxArt::get (row.picture), stacked ? FxButton::Strip::vertical : FxButton::Strip::horizontal);
}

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
        auto control = std::make_unique<Control> (Control { row, nullptr, nullptr });
        switch (row.kind)
        {
            case Kind::knob:
                control->component = std::make_unique<FxRotary> (FxArt::get (row.picture), row.picture.frames);
                break;
            case Kind::fader: control->component = std::make_unique<FxFader> (row.faderType, 0); break;
            case Kind::toggle:
            case Kind::lamp:
            {
                auto button = makeButton (row);
                if (row.kind == Kind::lamp)
                    button->setInterceptsMouseClicks (false, false);
                control->component = std::move (button);
                break;
            }
            case Kind::label: break;
        }
        if (control->component != nullptr)
            addAndMakeVisible (*control->component);
        controls.push_back (std::move (control));
    }
}

FxTableEditor::~FxTableEditor() = default;

juce::Component* FxTableEditor::getControl (int row) const
{
    return row >= 0 && row < getNumControls() ? controls[static_cast<size_t> (row)]->component.get() : nullptr;
}

Cparam* FxTableEditor::getBoundLeaf (int row) const
{
    if (row < 0 || row >= getNumControls())
        return nullptr;
    const Control& c = *controls[static_cast<size_t> (row)];
    return c.row.kind == Kind::lamp ? nullptr : c.bound;
}

void FxTableEditor::attach (int fxSlot, int newPage, int fxType)
{
    slot = fxSlot;
    page = newPage;
    type = fxType;
    const int first = table.perPage > 0 ? page * table.perPage : 0;

    for (auto& c : controls)
    {
        const FxControlRow& row = c->row;
        if ((row.flags & FxRow::never) != 0 || row.kind == Kind::label)
            continue;
        Cparam* leaf = fxParamLeaf (slot, first + row.leaf);
        switch (row.kind)
        {
            case Kind::knob:
            {
                Cparam* use = (row.flags & FxRow::anyRange) != 0 ? leaf : bindableLeaf (leaf);
                c->bound = use;
                if (use != nullptr)
                    c->knob()->setParam (use);
                if (table.hideUnbound)
                    c->component->setVisible (use != nullptr);
                break;
            }
            case Kind::fader:
            {
                Cparam* use = bindableLeaf (leaf);
                c->bound = use;
                c->component->setVisible (use != nullptr);
                if (use != nullptr)
                    c->fader()->setParam (use);
                break;
            }
            case Kind::toggle:
            {
                Cparam* use = (row.flags & FxRow::needsRange) != 0 ? bindableLeaf (leaf) : leaf;
                c->bound = use;
                if (use != nullptr)
                    c->button()->setParam (use);
                break;
            }
            case Kind::lamp:
                c->bound = leaf;
                c->button()->setToggleState (lampLit (row, leaf), juce::dontSendNotification);
                break;
            case Kind::label: break;
        }
    }
    controlsRefreshed();
    repaint();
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
        case Kind::label: break;
    }
}

bool FxTableEditor::handleMessage (const Cmessage& record)
{
    if (record.kind != 'N' || record.pointer == nullptr)
        return false;
    bool matched = false;
    bool groupMatched = false;
    for (auto& c : controls)
    {
        if (c->bound != record.pointer || c->component == nullptr)
            continue;
        matched = true;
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
        switch (row.kind)
        {
            case Kind::knob:
                if (c->bound != nullptr)
                    w = c->knob()->getFrameWidth(), h = c->knob()->getFrameHeight();
                break;
            case Kind::fader:
                if (c->bound != nullptr)
                    w = c->fader()->getBoundWidth(), h = c->fader()->getBoundHeight();
                break;
            case Kind::toggle:
            case Kind::lamp:
                w = row.width > 0 ? row.width : c->button()->getFrameWidth();
                h = row.height > 0 ? row.height : c->button()->getFrameHeight();
                break;
            case Kind::label: break;
        }
        c->component->setBounds (row.x, row.y, w, h);
    }
}

bool FxTableEditor::paintsBackground() const
{
    const bool served = std::find (table.types.begin(), table.types.end(), type) != table.types.end();
    return ! table.types.empty() && (served || ! table.backgroundByType);
}

juce::Image FxTableEditor::backgroundFor (int fxType) const
{
    std::vector<juce::Rectangle<int>> wells;
    for (const FxControlRow& row : table.controls)
        if (row.kind == Kind::knob && (row.flags & FxRow::never) == 0)
        {
            const int frames = juce::jmax (1, row.picture.frames);
            wells.push_back ({ row.x, row.y, row.picture.width / frames, row.picture.height });
        }
    return FxArt::background (juce::String (table.name) + "/" + juce::String (fxType), table.backgroundWidth, table.backgroundHeight,
                              fxLongName (fxType), wells, fxRowLabels (table, fxType));
}

void FxTableEditor::paint (juce::Graphics& g)
{
    if (paintsBackground())
    {
        // A type it does not serve (or none yet) shows the background of its first type.
        const bool served = std::find (table.types.begin(), table.types.end(), type) != table.types.end();
        g.drawImageAt (backgroundFor (served ? type : table.types.front()), 0, 0);
    }
    for (const auto& c : controls)
        if (c->row.kind == Kind::label)
            g.drawImageAt (FxArt::get (c->row.picture), c->row.x, c->row.y);
    paintOver (g);
}

std::vector<FxArt::Label> fxRowLabels (const FxEditorTable& table, int fxType)
{
    std::vector<FxArt::Label> labels;
    for (const FxControlRow& row : table.controls)
    {
        if ((row.flags & (FxRow::never | FxRow::noLabel)) != 0 || row.kind == Kind::label || row.kind == Kind::fader)
            continue;
        const char* name = row.caption != nullptr ? row.caption : fxParamName (fxType, row.leaf);
        if (name == nullptr || name[0] == 0)
            continue;
        int w = row.width, h = row.height;
        if (w == 0 || h == 0)
        {
            const int frames = row.kind == Kind::knob || row.down.width > 0 ? juce::jmax (1, row.picture.frames) : 2;
            const bool stacked = row.kind != Kind::knob && row.down.width == 0 && row.picture.height > row.picture.width;
            w = stacked ? row.picture.width : row.picture.width / (row.kind == Kind::knob || row.down.width > 0 ? frames : 2);
            h = stacked ? row.picture.height / 2 : row.picture.height;
        }
        if ((row.flags & FxRow::labelRight) != 0)
            labels.push_back ({ name, { row.x + w + 4, row.y + h / 2 - 7, 70, 14 }, 11.0f, false });
        else
            labels.push_back ({ name, { row.x + w / 2 - 32, row.y + h + 1, 64, 13 }, 11.0f, false });
    }
    return labels;
}
