// Binding rules of the button family: what a click writes and posts, what refresh shows, radio
// groups and their layout, and the momentary buttons.

#include "widgets/controls/xbutton.h"

#include "tests/widgets/widget_fixture.h"

using namespace widgettest;

namespace
{
// A press and a release at the button's centre, as the mouse gives them.
void click (juce::Button& b)
{
    // The release repeats the press point as its origin, so the pair reads as a click without a
    // drag. Buttons that trigger on mouse-down fire at the first call, the others at the second.
    const juce::Point<float> centre = b.getLocalBounds().getCentre().toFloat();
    mouseDown (b, mouseEvent (b, centre));
    mouseUp (b, mouseEvent (b, centre, {}, centre));
}

juce::Image solidImage (int w, int h, juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, w, h, true);
    image.clear (image.getBounds(), colour);
    return image;
}

// Records the clicks a button reports and whether it was down at each.
struct ClickLog : juce::Button::Listener
{
    // isDown() has to be read inside the callback: it is the only thing that tells the click of a
    // press from the click of a release, and it may have changed by the time the test looks.
    void buttonClicked (juce::Button* b) override { downAtClick.push_back (b->isDown()); }
    std::vector<bool> downAtClick;
};
} // namespace

TEST (XButton, ClickTogglesOnlySwitchesAndPostsOnce)
{
    LeafTree tree;
    Cparam* two = tree.add ("on", 0, 2, kOnOff);
    Cparam* three = tree.add ("mode", 1, 3, kThree);
    // Unlike setValue, a preset leaves nothing in the capture, so the records taken later come
    // from the button alone.
    tree.preset (two, 0);
    tree.preset (three, 1);

    xButton button;
    button.setSize (60, 20);
    button.setParam (two);
    EXPECT_FALSE (button.getToggleState());

    click (button);
    EXPECT_EQ (two->getValue(), 1);
    const auto records = tree.capture.take();
    // Asserted rather than expected, because the next line indexes the first record.
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records[0], (Cmessage { 'N', NodeType::Channel, 7, two }));
    // The button follows the page's refresh, not the click.
    EXPECT_FALSE (button.getToggleState());
    button.refresh();
    EXPECT_TRUE (button.getToggleState());
    // Showing a value must not post it again, or each refresh would send the value back out.
    EXPECT_TRUE (tree.capture.take().empty());

    // The leaf holds 1 and the button shows it, so this click takes both towards 0. Its record
    // stays in the capture until the take() further down.
    click (button);
    EXPECT_EQ (two->getValue(), 0);

    button.setParam (three);
    // A leaf with three states is not a switch: the click must leave it at 1 and not step it to 2
    // or 0.
    click (button);
    EXPECT_EQ (three->getValue(), 1);
    tree.capture.take();

    // toggleParam writes and shows at once, whatever the leaf.
    button.setParam (two);
    button.toggleParam();
    EXPECT_EQ (two->getValue(), 1);
    EXPECT_TRUE (button.getToggleState());
}

TEST (ButtonFamily, ClickTogglesTheLeafRefreshShowsItWithoutWriting)
{
    LeafTree tree;
    Cparam* leaf = tree.add ("on", 0, 2, kOnOff);
    tree.preset (leaf, 0);

    gButton g;
    tButton t ("check");
    iButton i;
    // iButton gets its pictures before it is given a size or a leaf; their width of 10 is checked
    // at the end.
    i.setImages (solidImage (10, 10, juce::Colours::grey), solidImage (10, 10, juce::Colours::white));
    std::vector<std::pair<const char*, juce::Button*>> buttons { { "gButton", &g }, { "tButton", &t }, { "iButton", &i } };

    for (auto& [name, b] : buttons)
    {
        SCOPED_TRACE (name);
        b->setSize (20, 20);
        tree.preset (leaf, 0);
        // setParam and refresh are not part of juce::Button, so the casts find the class that has
        // them; a cast that does not fit gives null and is skipped.
        if (auto* x = dynamic_cast<gButton*> (b))
            x->setParam (leaf);
        if (auto* x = dynamic_cast<tButton*> (b))
            x->setParam (leaf);
        if (auto* x = dynamic_cast<iButton*> (b))
            x->setParam (leaf);
        EXPECT_TRUE (b->isVisible());

        click (*b);
        EXPECT_EQ (leaf->getValue(), 1);
        EXPECT_EQ (tree.capture.take().size(), 1u);

        // Changes the leaf without the button's knowledge. The record of this write is dropped at
        // once, so the empty capture below speaks for refresh alone.
        leaf->setValue (0);
        tree.capture.take();
        if (auto* x = dynamic_cast<gButton*> (b))
            x->refresh();
        if (auto* x = dynamic_cast<tButton*> (b))
            x->refresh();
        if (auto* x = dynamic_cast<iButton*> (b))
            x->refresh();
        EXPECT_FALSE (b->getToggleState());
        EXPECT_TRUE (tree.capture.take().empty());
    }
    // The picture button fires at the press once bound; the check box at the release.
    EXPECT_TRUE (i.getTriggeredOnMouseDown());
    EXPECT_FALSE (t.getTriggeredOnMouseDown());
    EXPECT_EQ (i.getImageWidth(), 10);
}

TEST (ButtonFamily, UnboundButtonsIgnoreClicks)
{
    // No leaf is added or bound; the tree is here for its capture, which would show any message a
    // click sent.
    LeafTree tree;
    xButton x;
    gButton g;
    tButton t ("t");
    for (juce::Button* b : std::initializer_list<juce::Button*> { &x, &g, &t })
    {
        b->setSize (20, 20);
        click (*b);
    }
    EXPECT_TRUE (tree.capture.take().empty());
}

TEST (ButtonFamily, RebindingShowsTheNewLeafWithoutWritingEither)
{
    LeafTree tree;
    Cparam* a = tree.add ("a", 0, 2, kOnOff);
    Cparam* b = tree.add ("b", 1, 2, kOnOff);
    tree.preset (a, 0);
    tree.preset (b, 1);

    xButton button;
    button.setParam (a);
    EXPECT_FALSE (button.getToggleState());
    // The toggle goes from off to on here only because the new leaf holds 1. That change of
    // display must not be taken for a click, which would write to one of the leaves.
    button.setParam (b);
    EXPECT_TRUE (button.getToggleState());
    EXPECT_EQ (a->getValue(), 0);
    EXPECT_EQ (b->getValue(), 1);
    EXPECT_TRUE (tree.capture.take().empty());
}

TEST (FxButton, OnAboveZeroAndPicturesFromTheStrip)
{
    LeafTree tree;
    // A range of 0 to 3 instead of two states: this button counts any value above 0 as on, so the
    // preset of 2 shows as pressed.
    Cparam* leaf = tree.add ("mode", 0, 0, 3);
    tree.preset (leaf, 2);

    // Left half grey (normal), right half white (down).
    juce::Image strip (juce::Image::ARGB, 40, 20, true);
    strip.clear ({ 0, 0, 20, 20 }, juce::Colours::grey);
    strip.clear ({ 20, 0, 20, 20 }, juce::Colours::white);

    // Without a second argument the strip is split side by side: 40 x 20 gives two frames of 20 x
    // 20.
    FxButton button (strip);
    EXPECT_EQ (button.getFrameWidth(), 20);
    EXPECT_EQ (button.getFrameHeight(), 20);
    button.setSize (20, 20);
    button.setParam (leaf);
    EXPECT_TRUE (button.getToggleState());
    EXPECT_PIXEL (paintImage (button), 10, 10, 0xffffffff);

    // From 2 the click goes straight to 0, not to the next or previous value.
    click (button);
    EXPECT_EQ (leaf->getValue(), 0);
    EXPECT_EQ (tree.capture.take().size(), 1u);
    EXPECT_TRUE (button.getToggleState()); // until the page refreshes
    button.refresh();
    EXPECT_FALSE (button.getToggleState());
    EXPECT_PIXEL (paintImage (button), 10, 10, juce::Colours::grey.getARGB());

    juce::Image tall (juce::Image::ARGB, 16, 30, true);
    // Split top and bottom instead: a height of 30 gives two frames of 15, and the width stays 16.
    FxButton vertical (tall, FxButton::Strip::vertical);
    EXPECT_EQ (vertical.getFrameWidth(), 16);
    EXPECT_EQ (vertical.getFrameHeight(), 15);
    // Two separate pictures are not split, so the frame is the full picture size.
    FxButton pair (solidImage (7, 9, juce::Colours::red), solidImage (7, 9, juce::Colours::blue));
    EXPECT_EQ (pair.getFrameWidth(), 7);
    EXPECT_EQ (pair.getFrameHeight(), 9);
}

TEST (JButton, TransparentAreaThatFiresOnPress)
{
    jButton area;
    area.setSize (30, 10);
    EXPECT_EQ (area.getName(), "-");
    EXPECT_TRUE (area.getTriggeredOnMouseDown());
    const juce::Image image = paintImage (area);
    // All 30 * 10 = 300 pixels must be fully transparent, with no tolerance.
    EXPECT_EQ (countNear (image, image.getBounds(), juce::Colour (0x00000000), 0), 300);
}

//==============================================================================
// Radio groups

namespace
{
// One label for each button of the largest group used here; a RadioGroup's count must not go
// beyond these 14.
const char* const kLabels[] = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13" };

struct RadioGroup
{
    explicit RadioGroup (int count, bool vertical = true) : group (vertical, kLabels, count, 20, juce::Colour (0xffededed))
    {
        // The callback keeps a pointer to this object, so a RadioGroup must stay where it was
        // built and not be copied or moved.
        group.setCallback ([this] (int index) { calls.push_back (index); });
    }
    rButton group;
    std::vector<int> calls;
};
} // namespace

TEST (RButton, ColumnBreaksStartNewColumnsAtTheTop)
{
    RadioGroup radio (14);
    radio.group.setBounds (0, 0, 100, 200);
    // Buttons 4 and 10 each open a column, 106 pixels right of the one before. Rows are 20 apart
    // and buttons 18 high: button 9 is the sixth in its column, so y = (9 - 4) * 20 = 100, and
    // button 13 stands at x = 2 * 106 = 212, y = (13 - 10) * 20 = 60.
    radio.group.setColumnBreaks (4, 10, 106);

    const struct
    {
        int index;
        juce::Rectangle<int> bounds;
    } cases[] = {
        { 0, { 0, 0, 100, 18 } },   { 3, { 0, 60, 100, 18 } },   { 4, { 106, 0, 100, 18 } },
        { 9, { 106, 100, 100, 18 } }, { 10, { 212, 0, 100, 18 } }, { 13, { 212, 60, 100, 18 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (radio.group.getButton (c.index)->getBounds(), c.bounds) << "button " << c.index;

    // A horizontal group shares its width evenly: 60 / 3 = 20 for each button, so button 2 starts
    // at 40 and takes the full height.
    RadioGroup row (3, false);
    row.group.setBounds (0, 0, 60, 24);
    EXPECT_EQ (row.group.getButton (2)->getBounds(), juce::Rectangle<int> (40, 0, 20, 24));
    EXPECT_EQ (row.group.getButton (0)->getButtonText(), "0");
    EXPECT_EQ (row.group.getButton (0)->getRadioGroupId(), 1);
}

TEST (RButton, SwitchingWritesTheIndexOnceAndCallsBackOnce)
{
    LeafTree tree;
    Cparam* leaf = tree.add ("src", 0, 0, 7);
    tree.preset (leaf, 2);
    RadioGroup radio (6);
    radio.group.setBounds (0, 0, 100, 120);
    radio.group.setParam (leaf);
    EXPECT_TRUE (radio.group.getButton (2)->getToggleState());

    click (*radio.group.getButton (5));
    EXPECT_EQ (leaf->getValue(), 5);
    const auto records = tree.capture.take();
    // One click changes two buttons, as button 2 goes off when 5 comes on. Only the one coming on
    // may write and call back; otherwise there would be two records or two calls.
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records[0].pointer, leaf);
    EXPECT_EQ (radio.calls, std::vector<int> { 5 });
    EXPECT_TRUE (radio.group.getButton (5)->getToggleState());
    EXPECT_FALSE (radio.group.getButton (2)->getToggleState());

    // Clicking the button that is already on writes its index again (nothing to post) and
    // still calls back.
    click (*radio.group.getButton (5));
    EXPECT_TRUE (tree.capture.take().empty());
    EXPECT_EQ (radio.calls, (std::vector<int> { 5, 5 }));
}

TEST (RButton, ValuesOutsideItsButtonsAreIgnored)
{
    LeafTree tree;
    Cparam* leaf = tree.add ("src", 0, -3, 40);
    tree.preset (leaf, 1);
    RadioGroup radio (4);
    radio.group.setBounds (0, 0, 100, 80);
    radio.group.setParam (leaf);
    // The leaf's minimum is -3: step 1 is button 4, which does not exist, so nothing is on.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE (radio.group.getButton (i)->getToggleState());

    // -2 is one step above the minimum of -3, hence button 1.
    leaf->setValue (-2); // button 1
    radio.group.refresh();
    EXPECT_TRUE (radio.group.getButton (1)->getToggleState());

    // These are steps 4, 20 and 43 above the minimum, all past the last button, 3. The group then
    // keeps the button it showed last instead of switching all of them off.
    for (int outside : { 1, 17, 40 })
    {
        leaf->setValue (outside);
        radio.group.refresh();
        EXPECT_TRUE (radio.group.getButton (1)->getToggleState()) << outside;
    }
    // The two indexes just outside the valid range of 0 to 3.
    radio.group.select (-1);
    radio.group.select (4);
    EXPECT_TRUE (radio.group.getButton (1)->getToggleState());

    // A click reported by a button that is not in the group writes nothing.
    tree.preset (leaf, 0);
    juce::ToggleButton stranger;
    stranger.setToggleState (true, juce::dontSendNotification);
    // Calls the listener directly, as the stranger was never added to the group. It is switched on
    // first, so its being off cannot be the reason that nothing is written.
    radio.group.buttonClicked (&stranger);
    EXPECT_EQ (leaf->getValue(), 0);
    EXPECT_TRUE (tree.capture.take().empty());
    EXPECT_TRUE (radio.calls.empty());

    // Button i stands for the leaf's minimum plus i.
    click (*radio.group.getButton (3));
    EXPECT_EQ (leaf->getValue(), 0);
    // Button 3 gave -3 + 3 = 0, the value the leaf already had; button 0 gives the minimum itself.
    click (*radio.group.getButton (0));
    EXPECT_EQ (leaf->getValue(), -3);
}

//==============================================================================
// Momentary buttons

TEST (MomentaryButtons, OnePressAndOneRelease)
{
    juce::Image up (juce::Image::ARGB, 20, 12, true);
    juce::Image down (juce::Image::ARGB, 20, 12, true);
    holdButton hold (up, down);
    talkButton talk ("TALK", juce::Colour (0xfffed641));
    // The hold button takes its size from its pictures, while the talk button has to be given one
    // before its centre can be pressed.
    EXPECT_EQ (hold.getWidth(), 20);
    EXPECT_EQ (hold.getImageHeight(), 12);
    talk.setSize (50, 20);
    EXPECT_EQ (talk.findColour (juce::TextButton::textColourOnId), juce::Colour (0xfffed641));

    for (juce::Button* b : std::initializer_list<juce::Button*> { &hold, &talk })
    {
        SCOPED_TRACE (b->getName().toStdString());
        ClickLog log;
        b->addListener (&log);
        const juce::Point<float> centre = b->getLocalBounds().getCentre().toFloat();

        // Released over the button: a click while down, then one while up.
        mouseDown (*b, mouseEvent (*b, centre));
        EXPECT_TRUE (log.downAtClick.empty()); // the press click is posted
        // Delivers the posted press click while the button is still held, so the log records it as
        // down.
        ASSERT_TRUE (runPosted());
        EXPECT_EQ (log.downAtClick, std::vector<bool> { true });
        // juce::Button shows itself down again for a moment if it is released before it was ever
        // painted down, and the release click would then be logged as down.
        paintImage (*b); // the screen shows it down
        mouseUp (*b, mouseEvent (*b, centre, {}, centre));
        EXPECT_EQ (log.downAtClick, (std::vector<bool> { true, false }));

        // Dragged off before the release: only the press click.
        log.downAtClick.clear();
        mouseDown (*b, mouseEvent (*b, centre));
        ASSERT_TRUE (runPosted());
        // The point lies far outside both buttons, so the button is no longer under the mouse when
        // it is released.
        mouseDrag (*b, mouseEvent (*b, { 200.0f, 200.0f }, {}, centre, true));
        mouseUp (*b, mouseEvent (*b, { 200.0f, 200.0f }, {}, centre, true));
        EXPECT_EQ (log.downAtClick, std::vector<bool> { true });
        // The log ends with this pass of the loop while the button lives on, so it must be taken
        // off the button's listeners first.
        b->removeListener (&log);
    }
}

TEST (GButton, CircleOutlineFollowsItsSize)
{
    // With a transparent body over black, the brightest pixel tells the outline's grey: 0xff4b4b4b
    // below 14 pixels of circle, 0xff8a8a8a from there on.
    for (int h : { 12, 20 })
    {
        gButton g;
        g.setButtonText ({});
        g.setSize (h, h);
        // With no body colour, whatever is brighter than the black background comes from the
        // outline.
        g.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00000000));
        const juce::Image image = drawImage (h, h, juce::Colours::black, [&] (juce::Graphics& gr) { g.paintEntireComponent (gr, true); });
        int brightest = 0;
        // Red alone is enough, since the outline is grey and its three channels are equal.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < h; ++x)
                brightest = juce::jmax (brightest, static_cast<int> (image.getPixelAt (x, y).getRed()));
        // The limit of 0x60 lies between the two greys, 0x4b and 0x8a, which leaves room for
        // smoothing to darken a thin line. The lower limit of 0x20 makes sure that an outline was
        // drawn at all.
        if (h == 12)
            EXPECT_LE (brightest, 0x4b);
        else
            EXPECT_GT (brightest, 0x60);
        EXPECT_GT (brightest, 0x20);
        EXPECT_PIXEL (image, 0, 0, 0xff000000);
        // The corner lies outside the circle and the centre inside it. Both staying black shows a
        // ring, not a filled disc or a square.
        EXPECT_PIXEL (image, h / 2, h / 2, 0xff000000);
    }
}
