// The table list bound to a row-count and a current-row leaf, and the viewport that scrolls by
// wheel or drag only while Ctrl or Alt is held.

#include "widgets/controls/xslider.h"
#include "widgets/controls/xtable.h"
#include "widgets/frame/xviewport.h"

#include "tests/widgets/widget_fixture.h"

using namespace widgettest;

//==============================================================================
// xTable

namespace
{
// Checks a table whose row count and current row live in leaves, and a viewport that scrolls only
// while a modifier is held. The table tests call the list callbacks directly and read the leaves,
// the selection and the capture of writes. The viewport tests either hand wheel events to the
// content, with WheelCatcher as the parent counting those passed on, or send mouse events through
// a real window's peer. For the second way showOnDesktop has to run before send, which uses the
// peer it stores. In TableFixture the tree is declared before the table, so the leaves outlive the
// table that points to them.
struct TableFixture
{
    TableFixture()
    {
        rows = tree.add ("count", 0, 0, 100);
        current = tree.add ("current", 1, 0, 99);
        tree.preset (rows, 0);
        tree.preset (current, 0);
        table.rowCountLeaf = rows;
        table.currentRowLeaf = current;
        // The column passed in is the id given to addColumn below, 2 or 3, and not a position
        // counted from zero.
        table.cellText = [] (int row, int column) { return "r" + juce::String (row) + "c" + juce::String (column); };
        table.getList().getHeader().addColumn ("name", 2, 120);
        table.getList().getHeader().addColumn ("size", 3, 60);
        table.setSize (200, 160);
    }
    LeafTree tree;
    Cparam* rows;
    Cparam* current;
    xTable table;
};
} // namespace

TEST (XTable, RowCountComesFromTheLeaf)
{
    TableFixture f;
    EXPECT_EQ (f.table.getNumRows(), 0);
    EXPECT_EQ (f.table.getList().getNumRows(), 0);
    f.tree.preset (f.rows, 5);
    // The preset does not tell the table anything; resized() is what makes the list take up the
    // new count.
    f.table.resized();
    EXPECT_EQ (f.table.getList().getNumRows(), 5);
    EXPECT_EQ (f.table.getList().getHeaderHeight(), 0);
    EXPECT_EQ (f.table.getList().getName(), "xTableList");

    // With no row-count leaf set, the table reports no rows.
    xTable bare;
    EXPECT_EQ (bare.getNumRows(), 0);
}

TEST (XTable, ClickWritesTheRowDragDoesNot)
{
    TableFixture f;
    f.tree.preset (f.rows, 5);
    f.table.resized();

    f.table.cellClicked (3, 2, mouseEvent (f.table, { 10.0f, 10.0f }));
    EXPECT_EQ (f.current->getValue(), 3);
    EXPECT_EQ (f.table.getCurrentRow(), 3);
    EXPECT_EQ (f.table.getList().getSelectedRow(), 3);
    const auto records = f.tree.capture.take();
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records[0].pointer, f.current);

    // Row 3 is already current, so the double click leaves no record.
    f.table.cellDoubleClicked (3, 3, mouseEvent (f.table, { 10.0f, 10.0f }));
    EXPECT_TRUE (f.tree.capture.take().empty());

    // The event is marked as moved since the press, from y = 10 to y = 40. That makes it the end
    // of a drag, and neither the leaf nor the selection may follow it to row 1.
    f.table.cellClicked (1, 2, mouseEvent (f.table, { 10.0f, 40.0f }, {}, { 10.0f, 10.0f }, true));
    EXPECT_EQ (f.current->getValue(), 3);
    EXPECT_EQ (f.table.getList().getSelectedRow(), 3);

    // The owner follows a change of the leaf made elsewhere; selecting writes nothing.
    f.table.selectRow (2);
    EXPECT_EQ (f.table.getList().getSelectedRow(), 2);
    // getCurrentRow follows the selection here: it gives 2 while the leaf still holds 3.
    EXPECT_EQ (f.table.getCurrentRow(), 2);
    EXPECT_EQ (f.current->getValue(), 3);
    EXPECT_TRUE (f.tree.capture.take().empty());

    // Without a current-row leaf a click only selects.
    f.table.currentRowLeaf = nullptr;
    f.table.cellClicked (4, 2, mouseEvent (f.table, { 10.0f, 10.0f }));
    EXPECT_EQ (f.table.getList().getSelectedRow(), 4);
    EXPECT_TRUE (f.tree.capture.take().empty());
}

TEST (XTable, RowColoursTellCurrentAndSelectedApart)
{
    TableFixture f;
    // Only the leaf is changed and the table is not told, so the painting has to read the current
    // row from the leaf.
    f.tree.preset (f.current, 1);
    const juce::Colour accent (0xff63a9ff), field (0xff3e3e3e);

    auto background = [&f] (int row, bool selected)
    { return drawImage (100, 20, juce::Colours::black, [&] (juce::Graphics& g) { f.table.paintRowBackground (g, row, 100, 20, selected); }); };
    auto cell = [&f] (int row, bool selected, juce::Colour under)
    { return drawImage (100, 20, under, [&] (juce::Graphics& g) { f.table.paintCell (g, row, 3, 100, 20, selected); }); };

    EXPECT_PIXEL (background (1, false), 50, 10, accent.getARGB());
    EXPECT_PIXEL (background (0, false), 50, 10, field.getARGB());
    // A selected row that is not current keeps the plain field and gets accent lines near its top
    // and bottom edges, at y = 1 and y = 19.
    const juce::Image selected = background (0, true);
    EXPECT_PIXEL (selected, 50, 1, accent.getARGB());
    EXPECT_PIXEL (selected, 50, 19, accent.getARGB());
    EXPECT_PIXEL (selected, 50, 10, field.getARGB());

    const struct
    {
        // The selected flag is passed in by hand, so all four combinations can be painted without
        // touching the list. The cell is drawn over the colour its row background would have.
        int row;
        bool selected;
        juce::uint32 under, text;
    } texts[] = {
        { 1, false, 0xff63a9ff, 0xff111111 },
        { 1, true, 0xff63a9ff, 0xfffffaf8 },
        { 0, false, 0xff3e3e3e, 0xffededed },
        { 0, true, 0xff3e3e3e, 0xff63a9ff },
    };
    // Glyph edges are blended with the background, so it is enough that more than five pixels come
    // within 24 of the text colour.
    for (const auto& t : texts)
        EXPECT_GT (countNear (cell (t.row, t.selected, juce::Colour (t.under)), { 2, 0, 96, 19 }, juce::Colour (t.text), 24), 5)
            << "row " << t.row << " selected " << t.selected;
}

//==============================================================================
// xViewport

namespace
{
// Stands in as the viewport's parent. JUCE components pass on wheel events they do not handle, so
// the count tells whether the viewport used a turn or let it through.
struct WheelCatcher : juce::Component
{
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override { ++wheels; }
    int wheels = 0;
};

struct ViewportFixture
{
    ViewportFixture()
    {
        top.setBounds (40, 40, 300, 260);
        top.addAndMakeVisible (viewport);
        viewport.setBounds (0, 0, 200, 120);
        content = new juce::Component();
        // 184 is the viewport's width of 200 less the 16 of the scroll bar, so nothing overflows
        // sideways. With a height of 1000 in a view of 120, the lowest position is 880.
        content->setSize (184, 1000);
        // The true hands ownership to the viewport, which deletes the content; the fixture's
        // pointer must not be deleted as well.
        viewport.setViewedComponent (content, true);
        viewport.setScrollBarsShown (true, false);
        viewport.setScrollBarThickness (16);
    }

    ~ViewportFixture()
    {
        // The modifiers are global to the process, so a Ctrl left set would reach the tests that
        // run afterwards.
        juce::ModifierKeys::currentModifiers = {};
        if (top.isOnDesktop())
            top.removeFromDesktop();
    }

    // Mouse events sent through a real window, as the windowing system delivers them.
    void showOnDesktop()
    {
        top.addToDesktop (0);
        top.setVisible (true);
        peer = top.getPeer();
    }

    // Positions are relative to the top window; the viewport sits at its origin, so they hold for
    // the viewport too. The touch index tells fingers apart.
    void send (juce::Point<float> position, juce::ModifierKeys mods, juce::MouseInputSource::InputSourceType type = juce::MouseInputSource::InputSourceType::mouse,
               int touch = 0)
    {
        // Each event is stamped 20 ms after the one before, so a drag has a definite speed however
        // fast the test runs.
        time += 20;
        // Keyboard modifiers reach mouse events through the global key state.
        juce::ModifierKeys::currentModifiers = mods;
        peer->handleMouseEvent (type, position, mods, juce::MouseInputSource::defaultPressure, 0.0f, time, {}, touch);
    }

    WheelCatcher top;
    juce::xViewport viewport;
    juce::Component* content = nullptr;
    juce::ComponentPeer* peer = nullptr;
    juce::int64 time = juce::Time::currentTimeMillis();
};

juce::MouseWheelDetails wheelBy (float deltaY)
{
    // The braces zero the other fields, leaving a purely vertical turn.
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    return wheel;
}
} // namespace

TEST (XViewport, WheelScrollsOnlyWithCtrlOrAlt)
{
    ViewportFixture f;
    ASSERT_TRUE (f.viewport.getVerticalScrollBar().isVisible());
    const juce::Point<float> inside (50.0f, 50.0f);

    f.content->mouseWheelMove (mouseEvent (*f.content, inside), wheelBy (-1.0f));
    EXPECT_EQ (f.viewport.getViewPositionY(), 0);
    EXPECT_EQ (f.top.wheels, 1);

    for (auto modifier : { juce::ModifierKeys::ctrlModifier, juce::ModifierKeys::altModifier })
    {
        f.viewport.setViewPosition (0, 0);
        f.content->mouseWheelMove (mouseEvent (*f.content, inside, modifier), wheelBy (-1.0f));
        // A full turn scrolls 14 steps of 16 pixels, which is 224. A negative delta moves down the
        // content.
        EXPECT_EQ (f.viewport.getViewPositionY(), 14 * 16);
        // 0.001 of a turn is 0.224 pixels and would round to nothing; the view must still move by
        // one, to 223.
        f.content->mouseWheelMove (mouseEvent (*f.content, inside, modifier), wheelBy (0.001f));
        EXPECT_EQ (f.viewport.getViewPositionY(), 14 * 16 - 1); // at least a pixel
    }
    EXPECT_EQ (f.top.wheels, 1);

    // A scroll that changes nothing goes on to the parent as well.
    f.viewport.setViewPosition (0, 0);
    f.content->mouseWheelMove (mouseEvent (*f.content, inside, juce::ModifierKeys::ctrlModifier), wheelBy (1.0f));
    EXPECT_EQ (f.top.wheels, 2);

    // A fader inside takes its wheel turns itself.
    LeafTree tree;
    Cparam* leaf = tree.add ("n", 0, 0, 100);
    tree.preset (leaf, 50);
    xFader fader (0);
    f.content->addAndMakeVisible (fader);
    fader.setBounds (10, 10, 20, 100);
    fader.setParam (leaf);
    // No modifier is held, yet the fader reacts, and the turn reaches neither the viewport nor the
    // parent.
    fader.mouseWheelMove (mouseEvent (fader, { 10.0f, 50.0f }), wheelBy (0.5f));
    EXPECT_NE (leaf->getValue(), 50);
    EXPECT_EQ (f.viewport.getViewPositionY(), 0);
    EXPECT_EQ (f.top.wheels, 2);
}

TEST (XViewport, KeysNeverScroll)
{
    ViewportFixture f;
    EXPECT_FALSE (f.viewport.getWantsKeyboardFocus());
    // Returning false leaves the key unused, so others can still handle it.
    EXPECT_FALSE (f.viewport.keyPressed (juce::KeyPress (juce::KeyPress::pageDownKey)));
    EXPECT_FALSE (f.viewport.keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_EQ (f.viewport.getViewPositionY(), 0);
}

TEST (XViewport, CtrlDragScrollsPastEightPixelsAndGlidesOn)
{
    ViewportFixture f;
    f.showOnDesktop();
    // send() dereferences the peer, so going on without one would crash.
    ASSERT_NE (f.peer, nullptr);
    f.viewport.setScrollOnDragEnabled (true);
    ASSERT_TRUE (f.viewport.isScrollOnDragEnabled());

    const juce::ModifierKeys ctrl (juce::ModifierKeys::ctrlModifier);
    const juce::ModifierKeys ctrlDown (juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::leftButtonModifier);

    // Eight pixels or less: nothing moves.
    f.send ({ 100.0f, 100.0f }, ctrl);
    f.send ({ 100.0f, 100.0f }, ctrlDown);
    f.send ({ 100.0f, 92.0f }, ctrlDown);
    EXPECT_EQ (f.viewport.getViewPositionY(), 0);
    // Nine: the content follows the mouse.
    f.send ({ 100.0f, 91.0f }, ctrlDown);
    // Once past the threshold the whole distance counts, not just the part beyond eight pixels.
    EXPECT_EQ (f.viewport.getViewPositionY(), 9);
    f.send ({ 100.0f, 60.0f }, ctrlDown);
    EXPECT_EQ (f.viewport.getViewPositionY(), 40);
    f.send ({ 100.0f, 40.0f }, ctrlDown);
    EXPECT_EQ (f.viewport.getViewPositionY(), 60);

    // Released, it glides on in the same direction and slows down to a stop.
    f.send ({ 100.0f, 40.0f }, ctrl);
    EXPECT_TRUE (f.viewport.isGliding());
    // The glide runs on the message loop, so the test has to wait for it. The position is read
    // once soon after the start and again at rest, where it may not have gone back.
    ASSERT_TRUE (runUntil ([&] { return f.viewport.getViewPositionY() != 60; }));
    const int early = f.viewport.getViewPositionY();
    ASSERT_TRUE (runUntil ([&] { return ! f.viewport.isGliding(); }));
    const int late = f.viewport.getViewPositionY();
    EXPECT_GT (early, 60);
    EXPECT_GE (late, early);
    // 880 is the lowest position the content allows.
    EXPECT_LE (late, 1000 - 120);

    // Dragging past the top stops at the edge.
    f.viewport.setViewPosition (0, 30);
    f.send ({ 100.0f, 20.0f }, ctrlDown);
    // 180 pixels downwards from position 30 would lead to -150; the position is held at 0.
    f.send ({ 100.0f, 200.0f }, ctrlDown);
    EXPECT_EQ (f.viewport.getViewPositionY(), 0);
    EXPECT_EQ (f.content->getY(), 0);
    f.send ({ 100.0f, 200.0f }, ctrl);
    ASSERT_TRUE (runUntil ([&] { return ! f.viewport.isGliding(); }));
    EXPECT_EQ (f.content->getY(), 0);
}

TEST (XViewport, DragWithoutModifierOrWithTwoPressesDoesNotScroll)
{
    ViewportFixture f;
    f.showOnDesktop();
    f.viewport.setScrollOnDragEnabled (true);

    const juce::ModifierKeys down (juce::ModifierKeys::leftButtonModifier);
    // The same press, 60-pixel move and release that would scroll with Ctrl held.
    f.send ({ 100.0f, 100.0f }, {});
    f.send ({ 100.0f, 100.0f }, down);
    f.send ({ 100.0f, 40.0f }, down);
    f.send ({ 100.0f, 40.0f }, {});
    EXPECT_FALSE (f.viewport.isGliding());
    EXPECT_EQ (f.viewport.getViewPositionY(), 0);

    // Two touches down with Ctrl held.
    const auto touch = juce::MouseInputSource::InputSourceType::touch;
    const juce::ModifierKeys ctrlDown (juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::leftButtonModifier);
    const juce::ModifierKeys ctrl (juce::ModifierKeys::ctrlModifier);
    f.send ({ 100.0f, 100.0f }, ctrlDown, touch, 0);
    // The second finger goes down before the first one moves, so the 60-pixel move that follows
    // must not scroll. Both are then lifted, so no press is left over for the next part.
    f.send ({ 60.0f, 100.0f }, ctrlDown, touch, 1);
    f.send ({ 100.0f, 40.0f }, ctrlDown, touch, 0);
    EXPECT_EQ (f.viewport.getViewPositionY(), 0);
    f.send ({ 100.0f, 40.0f }, ctrl, touch, 0);
    f.send ({ 60.0f, 100.0f }, ctrl, touch, 1);
    EXPECT_FALSE (f.viewport.isGliding());
    EXPECT_EQ (f.viewport.getViewPositionY(), 0);

    // With dragging switched off even a Ctrl drag by one mouse, the gesture that otherwise
    // scrolls, has no effect.
    f.viewport.setScrollOnDragEnabled (false);
    EXPECT_FALSE (f.viewport.isScrollOnDragEnabled());
    f.send ({ 100.0f, 100.0f }, ctrl);
    f.send ({ 100.0f, 100.0f }, ctrlDown);
    f.send ({ 100.0f, 40.0f }, ctrlDown);
    f.send ({ 100.0f, 40.0f }, ctrl);
    EXPECT_EQ (f.viewport.getViewPositionY(), 0);
}
