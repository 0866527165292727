#pragma once
// Keeps a box (a question, a message) at its place while a window manager takes it in. The
// framework takes in what the window system reports of a window whenever a report comes, also
// while a window manager holds the window in a frame of its own that is neither shown nor yet where
// the window goes (openbox makes its frame at the screen's top left corner), and asks for the place
// it took in with its next request: a box's first paint, as the framework makes the window's image,
// or a paint that makes it anew after three seconds without one. The box went to that corner,
// named as the user's own place. The main and module windows have such reports kept from the
// framework (placement.h); a box puts itself back at its place whenever the framework has taken in
// another while the box does not show on the screen yet, so that every request names that place.

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace windowsystem
{
// The component's window shows on the screen: it is mapped, and so is every window around it (a
// window manager's frame). Without X11, whether the component shows.
bool shownOnScreen (const juce::Component& window);
} // namespace windowsystem

// A box window class that keeps, while its window does not show on the screen, the place and size
// it last had there (at first, where it was put as it was shown); for a box that does not move or
// resize itself once shown. Where the window shows, it goes where it is moved (by the user).
template <typename Window>
class KeepsPlaceWhileTakenIn : public Window
{
public:
    using Window::Window;

    void moved() override
    {
        Window::moved();
        keepPlace();
    }

    void resized() override
    {
        Window::resized();
        keepPlace();
    }

protected:
    void visibilityChanged() override
    {
        shownAt = this->isVisible() ? std::optional (this->getBounds()) : std::nullopt;
        Window::visibilityChanged();
    }

private:
    void keepPlace()
    {
        if (! shownAt.has_value() || this->getBounds() == *shownAt)
            return;
        if (windowsystem::shownOnScreen (*this))
            shownAt = this->getBounds();
        else
            this->setBounds (*shownAt);
    }

    std::optional<juce::Rectangle<int>> shownAt;
};
