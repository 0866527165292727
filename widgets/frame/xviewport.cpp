#include "widgets/frame/xviewport.h"

namespace juce
{
namespace
{
bool scrollModifierHeld (const ModifierKeys& mods) { return mods.isCtrlDown() || mods.isAltDown(); }

int wheelDistance (float delta, int singleStep)
{
    if (delta == 0.0f)
        return 0;
    const float distance = delta * 14.0f * static_cast<float> (singleStep);
    return roundToInt (distance < 0.0f ? jmin (distance, -1.0f) : jmax (distance, 1.0f));
}
} // namespace

//==============================================================================
xViewport::DragToScrollListener::DragToScrollListener (xViewport& owner) : viewport (owner)
{
    viewport.addMouseListener (this, true);
    offsetX.addListener (this);
    offsetY.addListener (this);
}

xViewport::DragToScrollListener::~DragToScrollListener()
{
    viewport.removeMouseListener (this);
    offsetX.removeListener (this);
    offsetY.removeListener (this);
}

bool xViewport::DragToScrollListener::isOwnEvent (const MouseEvent& e) const
{
    // The scroll bars scroll by themselves.
    for (auto* bar : { &viewport.getVerticalScrollBar(), &viewport.getHorizontalScrollBar() })
        if (e.eventComponent == bar || bar->isParentOf (e.eventComponent))
            return false;
    return e.eventComponent != &viewport;
}

void xViewport::DragToScrollListener::mouseDown (const MouseEvent& e)
{
    if (isOwnEvent (e))
        ++pressCount;
}

void xViewport::DragToScrollListener::mouseDrag (const MouseEvent& e)
{
    if (! isOwnEvent (e) || ! scrollModifierHeld (e.mods) || pressCount != 1)
        return;

    const Point<int> offset = e.getOffsetFromDragStart();
    if (! dragging)
    {
        if (offset.toFloat().getDistanceFromOrigin() <= 8.0f)
            return;
        dragging = true;
        startViewPosition = viewport.getViewPosition();
        for (auto* axis : { &offsetX, &offsetY })
        {
            axis->setPosition (0.0);
            axis->beginDrag();
        }
    }
    offsetX.drag (offset.x);
    offsetY.drag (offset.y);
}

void xViewport::DragToScrollListener::mouseUp (const MouseEvent& e)
{
    if (! isOwnEvent (e) || pressCount < 1)
        return;
    if (--pressCount > 0)
        return;
    // Only a drag glides on; a plain click leaves the view where it is.
    if (dragging)
    {
        offsetX.endDrag();
        offsetY.endDrag();
    }
    dragging = false;
}

void xViewport::DragToScrollListener::positionChanged (Position&, double)
{
    viewport.setViewPosition (startViewPosition - Point<int> (static_cast<int> (offsetX.getPosition()), static_cast<int> (offsetY.getPosition())));
}

//==============================================================================
xViewport::xViewport (const String& name) : Viewport (name)
{
    // The framework's own drag scrolling stays off; ours needs a modifier key.
    setScrollOnDragMode (ScrollOnDragMode::never);
    setWantsKeyboardFocus (false);
}

xViewport::~xViewport() { dragListener.reset(); }

void xViewport::setScrollOnDragEnabled (bool shouldScrollOnDrag)
{
    if (shouldScrollOnDrag == isScrollOnDragEnabled())
        return;
    if (shouldScrollOnDrag)
        dragListener = std::make_unique<DragToScrollListener> (*this);
    else
        dragListener.reset();
}

void xViewport::setScrollBarsShown (bool showVertical, bool showHorizontal, bool allowVertical, bool allowHorizontal)
{
    allowVerticalWithoutBar = allowVertical;
    allowHorizontalWithoutBar = allowHorizontal;
    Viewport::setScrollBarsShown (showVertical, showHorizontal, allowVertical, allowHorizontal);
}

void xViewport::setSingleStepSizes (int stepX, int stepY)
{
    singleStepX = stepX;
    singleStepY = stepY;
    Viewport::setSingleStepSizes (stepX, stepY);
}

void xViewport::mouseWheelMove (const MouseEvent& e, const MouseWheelDetails& wheel)
{
    if (scrollModifierHeld (e.mods) && scrollByWheel (e, wheel))
        return;
    Component::mouseWheelMove (e, wheel);
}

bool xViewport::scrollByWheel (const MouseEvent& e, const MouseWheelDetails& wheel)
{
    const bool canScrollVertically = allowVerticalWithoutBar || getVerticalScrollBar().isVisible();
    const bool canScrollHorizontally = allowHorizontalWithoutBar || getHorizontalScrollBar().isVisible();
    if (! canScrollVertically && ! canScrollHorizontally)
        return false;

    const int deltaX = wheelDistance (wheel.deltaX, singleStepX);
    const int deltaY = wheelDistance (wheel.deltaY, singleStepY);
    Point<int> position = getViewPosition();

    if (deltaX != 0 && deltaY != 0 && canScrollHorizontally && canScrollVertically)
    {
        position.x -= deltaX;
        position.y -= deltaY;
    }
    else if (canScrollHorizontally && (deltaX != 0 || e.mods.isShiftDown() || ! canScrollVertically))
    {
        position.x -= deltaX != 0 ? deltaX : deltaY;
    }
    else if (canScrollVertically && deltaY != 0)
    {
        position.y -= deltaY;
    }

    // A turn that cannot move the view (at an end) goes on to the parent.
    const Point<int> before = getViewPosition();
    setViewPosition (position);
    return getViewPosition() != before;
}
} // namespace juce
