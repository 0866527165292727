#pragma once
// The editor's scrolling viewport. It is the framework viewport except in three points, so that
// plain wheel turns and drags reach the faders and knobs inside it:
//  - the mouse wheel scrolls only while Ctrl or Alt is held, otherwise the turn goes on to the
//    parent component;
//  - drag-to-scroll (when enabled) also needs Ctrl or Alt;
//  - it takes no keyboard input at all.

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace juce
{
class xViewport : public Viewport
{
public:
    // Drags the view while Ctrl or Alt is held, with momentum after the release. It listens to
    // everything inside the viewport except its scroll bars.
    class DragToScrollListener : public MouseListener, private AnimatedPosition<AnimatedPositionBehaviours::ContinuousWithMomentum>::Listener
    {
    public:
        explicit DragToScrollListener (xViewport& owner);
        ~DragToScrollListener() override;

        void mouseDown (const MouseEvent&) override;
        void mouseDrag (const MouseEvent&) override;
        void mouseUp (const MouseEvent&) override;

        bool isDragging() const { return dragging; }
        int getPressCount() const { return pressCount; }
        // True while the view moves on by itself after a drag was released.
        bool isGliding() const { return ! dragging && (! offsetX.behaviour.isStopped (0.0) || ! offsetY.behaviour.isStopped (0.0)); }

    private:
        using Position = AnimatedPosition<AnimatedPositionBehaviours::ContinuousWithMomentum>;

        bool isOwnEvent (const MouseEvent&) const;
        void positionChanged (Position&, double) override;

        xViewport& viewport;
        Position offsetX, offsetY;
        Point<int> startViewPosition;
        int pressCount = 0;
        bool dragging = false;
    };

    explicit xViewport (const String& name = String());
    ~xViewport() override;

    void setScrollOnDragEnabled (bool shouldScrollOnDrag);
    bool isScrollOnDragEnabled() const noexcept { return dragListener != nullptr; }
    bool isGliding() const { return dragListener != nullptr && dragListener->isGliding(); }

    // As the framework's, remembering what the wheel needs.
    void setScrollBarsShown (bool showVerticalScrollbarIfNeeded, bool showHorizontalScrollbarIfNeeded,
                             bool allowVerticalScrollingWithoutScrollbar = false,
                             bool allowHorizontalScrollingWithoutScrollbar = false);
    void setSingleStepSizes (int stepX, int stepY);

    void mouseWheelMove (const MouseEvent&, const MouseWheelDetails&) override;
    bool keyPressed (const KeyPress&) override { return false; }

private:
    bool scrollByWheel (const MouseEvent&, const MouseWheelDetails&);

    int singleStepX = 16;
    int singleStepY = 16;
    bool allowVerticalWithoutBar = false;
    bool allowHorizontalWithoutBar = false;
    std::unique_ptr<DragToScrollListener> dragListener;
};
} // namespace juce
