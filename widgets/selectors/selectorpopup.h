#pragma once
// Shared behaviour of the selector pop-ups, which live as the content of a call-out box.

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// Closes a pop-up by ending its call-out box's modal state with result 0; the box then goes away
// and deletes the pop-up. A pop-up without a parent (never shown, or its box already gone) is
// left as it is.
inline void closeSelectorPopup (juce::Component& popup)
{
    if (auto* parent = popup.getParentComponent())
        parent->exitModalState (0);
}

// Shows a pop-up in a call-out box pointing at an area of the screen, launched asynchronously:
// the box owns the pop-up and deletes it when it is dismissed.
inline juce::CallOutBox& launchSelectorPopup (std::unique_ptr<juce::Component> popup, juce::Rectangle<int> screenArea)
{
    return juce::CallOutBox::launchAsynchronously (std::move (popup), screenArea, nullptr);
}
