#pragma once
// Text box bound to a leaf: shows the leaf's value text (with its unit) and hands typed text to
// the leaf's own parser on Return or when the focus leaves.

#include "model/tree/cnode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class xTextbox : public juce::TextEditor, public juce::TextEditor::Listener
{
public:
    xTextbox();

    // Binds the leaf and makes the box editable.
    void setParam (Cparam* leaf);
    Cparam* getParam() const { return leaf; }
    // Shows the leaf's text without notification.
    void refresh();
    // Parses the box's text into the leaf (when bound and editable) and shows the leaf again.
    void commit();
    // Runs after a commit that changed the leaf: the user's own edit of the box, which a refresh
    // from the leaf never is.
    std::function<void()> onEdited;
    // Read-only display: never writes; a selection shows as blue text without a background.
    void setDisplayOnly();
    bool isCommitDisabled() const { return commitDisabled; }

    // The leaf's text, with its unit suffix when showUnit is set and the leaf has a unit.
    juce::String valueText() const;

    void textEditorTextChanged (juce::TextEditor&) override {}
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    bool showUnit = true;

private:
    void useEditColours();

    Cparam* leaf = nullptr;
    bool commitDisabled = true;
};
