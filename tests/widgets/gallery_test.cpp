// A gallery of the controls in their states, written as PNG files under <build>/gallery/widgets
// for a reviewer to look at. Each board is checked to have been written and to show something.

#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtable.h"
#include "widgets/controls/xtextbox.h"
#include "widgets/frame/xviewport.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/look/widgetpictures.h"

#include "tests/widgets/gallery_board.h"
#include "tests/widgets/widget_fixture.h"

using namespace widgettest;
using juce::Colour;

namespace
{
// The gallery board, with captions at least 96 pixels wide.
class Board : public GalleryBoard
{
public:
    // The base widens narrower captions to 96 pixels. Where controls stand closer together than
    // that, as the 60 pixel steps of the meter bars do, the caption areas overlap and the texts
    // must be short.
    Board (int w, int h) : GalleryBoard (w, h, 96) {}
};

juce::Image lamp (int w, int h, Colour colour, const juce::String& text)
{
    juce::Image image (juce::Image::ARGB, w, h, true);
    juce::Graphics g (image);
    g.setColour (Colour (0xff2a2a2a));
    // Half a pixel of inset on each side keeps the smoothed edge of the plate inside the image.
    g.fillRoundedRectangle (0.5f, 0.5f, static_cast<float> (w) - 1.0f, static_cast<float> (h) - 1.0f, 3.0f);
    g.setColour (colour);
    // The dot is 8 pixels wide and centred in the height: for h = 20 it runs from y 6 to 14, and
    // from x 4 to 12.
    g.fillEllipse (4.0f, static_cast<float> (h) / 2.0f - 4.0f, 8.0f, 8.0f);
    g.setColour (Colour (0xffededed));
    g.setFont (arialFont (11.0f, true));
    // The text begins 2 pixels after the dot and ends 2 before the right edge. With w = 40 it has
    // the 24 pixels from 14 to 38, so a width of 16 or less leaves no room.
    g.drawText (text, 14, 0, w - 16, h, juce::Justification::centred);
    return image;
}

// A knob film strip: frame i points at angle i of frames over 300 degrees.
juce::Image knobStrip (int size, int frames)
{
    // The frames lie side by side in one row, so 51 frames of 40 pixels make an image 2040 wide
    // and 40 high.
    juce::Image strip (juce::Image::ARGB, size * frames, size, true);
    juce::Graphics g (strip);
    for (int i = 0; i < frames; ++i)
    {
        const float cx = static_cast<float> (i * size) + static_cast<float> (size) / 2.0f;
        const float cy = static_cast<float> (size) / 2.0f;
        // The radius stops 3 pixels short of the frame's edge, which keeps the outline from
        // spilling into the neighbouring frame.
        const float r = static_cast<float> (size) / 2.0f - 3.0f;
        g.setColour (Colour (0xff3a3a3a));
        g.fillEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r);
        g.setColour (Colour (0xff8a8a8a));
        g.drawEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r, 1.0f);
        // Dividing by frames - 1 lets the last frame reach the full +150 degrees. With 51 frames
        // each step is 6 degrees: frame 0 is at -150, frame 25 at 0 and frame 50 at 150. It needs
        // at least two frames, as one would divide by zero.
        const float angle = juce::degreesToRadians (-150.0f + 300.0f * static_cast<float> (i) / static_cast<float> (frames - 1));
        g.setColour (Colour (0xff63a9ff));
        // The angle counts clockwise from straight up, hence sine for x and a subtracted cosine
        // for y, which grows downwards.
        g.drawLine (cx, cy, cx + std::sin (angle) * r, cy - std::cos (angle) * r, 2.0f);
    }
    return strip;
}

// Takes the button and hands it back under its own type, so that the call can stand directly
// inside place. Setting the toggle without a notification keeps listeners and click handlers from
// running.
template <typename B>
std::unique_ptr<B> state (std::unique_ptr<B> b, bool on, juce::Button::ButtonState mouse = juce::Button::buttonNormal, bool enabled = true)
{
    b->setToggleState (on, juce::dontSendNotification);
    b->setState (mouse);
    b->setEnabled (enabled);
    return b;
}

// Each button made here has the same component name; what the user reads is the button text set
// afterwards. Callers that leave out the colour get the blue on colour.
std::unique_ptr<xButton> textToggle (const juce::String& text, Colour onColour = Colour (0xff63a9ff))
{
    auto b = std::make_unique<xButton> ("xButton", onColour);
    b->setButtonText (text);
    return b;
}
} // namespace

TEST (Gallery, Buttons)
{
    Board board (760, 420);
    LeafTree tree;
    // This leaf drives the ticked tButton further down, which gets its state by being bound to
    // step 1 and not through state().
    Cparam* onOff = tree.add ("on", 0, 2, kOnOff);
    tree.preset (onOff, 1);

    int x = 10;
    const struct
    {
        bool on;
        juce::Button::ButtonState mouse;
        bool enabled;
        const char* caption;
    } states[] = { { false, juce::Button::buttonNormal, true, "off" },  { true, juce::Button::buttonNormal, true, "on" },
                   { false, juce::Button::buttonOver, true, "hover" }, { false, juce::Button::buttonDown, true, "down" },
                   { true, juce::Button::buttonNormal, false, "on, disabled" } };
    for (const auto& s : states)
    {
        // Captions are 96 wide here and the buttons 100 apart, which leaves 4 pixels between
        // neighbouring captions.
        board.place (state (textToggle ("MUTE"), s.on, s.mouse, s.enabled), { x, 10, 80, 24 }, juce::String ("xButton ") + s.caption);
        x += 100;
    }
    auto flat = textToggle ("FLAT");
    // The button is shown off, yet the on text colour is set too, to fully transparent. Together
    // with the button colour this is all that sets the sample apart from a plain textToggle, so
    // keep both when changing colours.
    flat->setColour (juce::TextButton::textColourOnId, Colour (0x00000000));
    flat->setColour (juce::TextButton::buttonColourId, Colour (0xff2a4a6a));
    board.place (std::move (flat), { 510, 10, 70, 24 }, "flat, off");
    auto cornerTop = textToggle ("REC");
    // Text and button get the same red here, while the sample after it relies on its on colour
    // alone and is therefore toggled on.
    cornerTop->setColour (juce::TextButton::textColourOffId, Colour (0xffff4242));
    cornerTop->setColour (juce::TextButton::buttonColourId, Colour (0xffff4242));
    board.place (std::move (cornerTop), { 600, 10, 60, 24 }, "corner top, off");
    auto cornerBottom = textToggle ("SOLO", Colour (0xfffed641));
    board.place (state (std::move (cornerBottom), true), { 680, 10, 60, 24 }, "corner bottom, on");

    auto low = textToggle ("");
    low->setColour (juce::TextButton::buttonColourId, Colour (0xff63a9ff));
    board.place (std::move (low), { 10, 60, 80, 9 }, "9 px high");
    board.place (state (textToggle ("54 PX"), true), { 110, 60, 110, 54 }, "54 px: font 20");
    board.place (textToggle ("LONG BUTTON TEXT THAT WRAPS"), { 240, 60, 90, 40 }, "two lines");
    auto talk = std::make_unique<talkButton> ("TALK A", Colour (0xfffed641));
    board.place (state (std::move (talk), true), { 350, 60, 80, 24 }, "talkButton on");

    x = 460;
    // Two sizes times two toggle states. The colours for both states are set on each button, so
    // the toggle alone decides which pair applies. At 70 pixels apart, captions such as g12 on
    // have to stay short.
    for (int h : { 12, 20 })
        for (bool on : { false, true })
        {
            auto g = std::make_unique<gButton>();
            g->setButtonText (h == 12 ? "A" : "S");
            g->setColour (juce::TextButton::buttonColourId, Colour (0xff515050));
            g->setColour (juce::TextButton::buttonOnColourId, Colour (0xff63a9ff));
            g->setColour (juce::TextButton::textColourOffId, Colour (0xffededed));
            g->setColour (juce::TextButton::textColourOnId, Colour (0xff111111));
            board.place (state (std::move (g), on), { x, 60, h, h }, juce::String ("g") + juce::String (h) + (on ? " on" : ""));
            x += 70;
        }

    auto tick = std::make_unique<tButton> ("Link");
    tick->setParam (onOff);
    board.place (std::move (tick), { 10, 140, 100, 20 }, "tButton ticked");
    board.place (std::make_unique<tButton> ("Link"), { 130, 140, 100, 20 }, "tButton");
    board.place (state (std::make_unique<tButton> ("Link"), true, juce::Button::buttonNormal, false), { 250, 140, 100, 20 },
                 "tButton disabled");

    // Two frames of 40 by 20, the off picture on the left and the on picture on the right. The
    // FxButtons below are placed at the size of one frame.
    juce::Image strip (juce::Image::ARGB, 80, 20, true);
    {
        // The inner block ends the Graphics object, and with it the drawing, before the strip is
        // handed to a button.
        juce::Graphics g (strip);
        g.drawImageAt (lamp (40, 20, Colour (0xff404040), "OFF"), 0, 0);
        g.drawImageAt (lamp (40, 20, Colour (0xff00ec27), "ON"), 40, 0);
    }
    for (bool on : { false, true })
    {
        auto fx = std::make_unique<FxButton> (strip);
        fx->setToggleState (on, juce::dontSendNotification);
        board.place (std::move (fx), { on ? 440 : 380, 140, 40, 20 }, on ? "FxButton on" : "FxButton");
    }
    auto picture = std::make_unique<iButton>();
    picture->setImages (lamp (60, 24, Colour (0xff404040), "ICON"), lamp (60, 24, Colour (0xff63a9ff), "ICON"));
    picture->setToggleState (true, juce::dontSendNotification);
    board.place (std::move (picture), { 510, 140, 60, 24 }, "iButton on");
    board.place (std::make_unique<holdButton> (lamp (50, 20, Colour (0xff404040), "TAP"), lamp (50, 20, Colour (0xffff4242), "TAP")),
                 { 600, 140, 50, 20 }, "holdButton");

    static const char* const sources[] = { "Off", "Ch 1", "Ch 2", "Ch 3", "Aux 1", "Aux 2", "Aux 3", "Aux 4", "Fx 1", "Fx 2",
                                           "Bus 1", "Bus 2", "Bus 3", "Bus 4" };
    // The range 0 to 13 has to cover the 14 names above, and the same 14 goes to the rButton as
    // its count. Step 6 is the seventh name, Aux 3.
    Cparam* source = tree.add ("src", 1, 0, 13);
    tree.preset (source, 6);
    auto radio = std::make_unique<rButton> (true, sources, 14, 20, Colour (0xffededed));
    radio->setBounds (10, 190, 318, 120);
    // Breaks at 4 and 10 split the 14 entries into columns of 4, 6 and 4. The longest needs 6 * 20
    // = 120 pixels of height and the three columns 3 * 106 = 318 of width, which are the bounds
    // given just before and repeated in place.
    radio->setColumnBreaks (4, 10, 106);
    radio->setParam (source);
    board.place (std::move (radio), { 10, 190, 318, 120 }, "rButton, columns from 4 and 10 (106 px apart)");
    Cparam* mode = tree.add ("mode", 2, 3, kThree);
    tree.preset (mode, 1);
    auto row = std::make_unique<rButton> (false, kThree, 3, 60, Colour (0xffededed));
    // Three entries of 60 pixels fill the width of 180.
    row->setBounds (380, 190, 180, 20);
    row->setParam (mode);
    board.place (std::move (row), { 380, 190, 180, 20 }, "rButton row");

    // Title-bar buttons, large: minimise, pin (window stays on top when toggled), close.
    x = 380;
    for (int type : { 1, 2, 4 })
        for (bool toggled : { false, true })
        {
            // The pin alone has a toggled picture, so the loops give four buttons and not six:
            // minimise, pin off, pin on and close.
            if (type != 2 && toggled)
                continue;
            // The look returns a raw pointer that the caller owns, so it goes into a unique_ptr at
            // once.
            std::unique_ptr<juce::Button> button (GuiEnvironment::getLook().createDocumentWindowButton (type));
            button->setToggleState (toggled, juce::dontSendNotification);
            // The name is read ahead of the call, because the order in which arguments are
            // evaluated is not fixed and the button could already have been moved away.
            const juce::String caption = button->getName() + (toggled ? " on" : "");
            board.place (std::move (button), { x, 250, 48, 48 }, caption);
            x += 80;
        }

    board.save ("buttons");
}

TEST (Gallery, ComboAndTextBoxes)
{
    Board board (560, 120);
    LeafTree tree;
    Cparam* level = tree.add ("fader", 0, -90.0f, 10.0f, 1024, "#f");
    Cparam* mode = tree.add ("mode", 1, 3, kThree);
    Cparam* name = tree.add ("name", 2, 12);
    tree.preset (level, 700);
    tree.preset (mode, 2);
    name->setText ("Vocal");

    auto combo = std::make_unique<xCombobox>();
    combo->addItemList ({ "A", "B", "C" }, 1);
    combo->setParam (mode);
    board.place (std::move (combo), { 10, 10, 100, 22 }, "xCombobox");
    auto empty = std::make_unique<xCombobox>();
    // The list ends at B while the leaf stands on step 2, the third choice. This shows the combo
    // with a value it has no item for, next to one that has all three.
    empty->addItemList ({ "A", "B" }, 1);
    empty->setParam (mode);
    board.place (std::move (empty), { 130, 10, 100, 22 }, "no item for step");

    auto box = std::make_unique<xTextbox>();
    box->setParam (level);
    board.place (std::move (box), { 250, 10, 90, 22 }, "xTextbox, dB");
    auto text = std::make_unique<xTextbox>();
    text->setParam (name);
    board.place (std::move (text), { 360, 10, 90, 22 }, "text leaf");
    auto display = std::make_unique<xTextbox>();
    display->setParam (level);
    display->setDisplayOnly();
    // The text can be selected from code although the box is display only, which is the state this
    // sample is about.
    display->selectAll();
    board.place (std::move (display), { 10, 60, 90, 22 }, "display only, selected");
    auto bare = std::make_unique<xTextbox>();
    // Assigning the field does not by itself renew a text that is already formed, so it comes
    // before the leaf is bound.
    bare->showUnit = false;
    bare->setParam (level);
    board.place (std::move (bare), { 130, 60, 90, 22 }, "without unit");

    board.save ("text_controls");
}

TEST (Gallery, Sliders)
{
    Board board (800, 330);
    LeafTree tree;
    Cparam* level = tree.add ("fader", 0, -90.0f, 10.0f, 1024, "#f");
    tree.preset (level, 600);

    auto plain = std::make_unique<xFader> (0);
    plain->setParam (level);
    board.place (std::move (plain), { 10, 10, 30, 200 }, "xFader");

    int x = 90;
    // The three sliders share style, range and value. What differs in the picture comes from the
    // name and, for lcr, from the thumb colour.
    for (const char* name : { "main", "knob", "lcr" })
    {
        auto s = std::make_unique<juce::Slider> (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
        s->setName (name);
        s->setRange (0.0, 100.0, 1.0);
        s->setValue (70.0);
        // The name is wrapped in a String because comparing two char pointers would compare
        // addresses and not the text.
        if (juce::String (name) == "lcr")
            s->setColour (juce::Slider::thumbColourId, Colour (0xff63a9ff));
        board.place (std::move (s), { x, 10, 36, 200 }, name);
        x += 80;
    }

    auto horizontal = std::make_unique<xFader> (1);
    horizontal->setName ("A");
    horizontal->setParam (level);
    board.place (std::move (horizontal), { 330, 10, 160, 22 }, "xFader horizontal, named A");

    auto bar = std::make_unique<juce::Slider> (juce::Slider::LinearBar, juce::Slider::NoTextBox);
    bar->setRange (0.0, 100.0, 1.0);
    bar->setValue (60.0);
    bar->setColour (juce::Slider::backgroundColourId, Colour (0xff111111));
    board.place (std::move (bar), { 330, 60, 160, 18 }, "LinearBar");

    x = 330;
    // One value on each side of the middle of the range and one on it.
    for (double value : { 20.0, 50.0, 85.0 })
    {
        auto pan = std::make_unique<juce::Slider> (juce::Slider::LinearBar, juce::Slider::NoTextBox);
        pan->setRange (0.0, 100.0, 1.0);
        pan->setValue (value);
        // The slider style is the same LinearBar as in the sample above; the fully transparent
        // background is what marks the pan bars.
        pan->setColour (juce::Slider::backgroundColourId, Colour (0x00000000));
        board.place (std::move (pan), { x, 110, 100, 18 }, "pan " + juce::String (value));
        x += 120;
    }

    x = 560;
    const struct
    {
        juce::uint32 thumb;
        double value;
        const char* caption;
    } bars[] = { { 0xff00ec27, 40.0, "level" }, { 0xff00ec27, 96.0, "level, top" }, { 0xffff0000, 30.0, "red" },
                 { 0xff2070ff, 40.0, "reduction" } };
    for (const auto& b : bars)
    {
        auto meter = std::make_unique<juce::Slider> (juce::Slider::LinearBarVertical, juce::Slider::NoTextBox);
        meter->setRange (0.0, 100.0, 1.0);
        // The first two bars differ in value alone: 96 of 100 shows the level close to the top.
        // The last has the value of the first and differs in colour.
        meter->setValue (b.value);
        meter->setColour (juce::Slider::thumbColourId, Colour (b.thumb));
        board.place (std::move (meter), { x, 160, 12, 150 }, b.caption);
        x += 60;
    }

    auto pointer = std::make_unique<juce::Slider> (juce::Slider::ThreeValueVertical, juce::Slider::NoTextBox);
    pointer->setRange (0.0, 100.0, 1.0);
    // JUCE keeps the middle value of a three value slider between its minimum and maximum, so
    // these two are set first. With 10 and 90 in place the 60 is kept as it is.
    pointer->setMinAndMaxValues (10.0, 90.0);
    pointer->setValue (60.0);
    board.place (std::move (pointer), { 330, 160, 24, 150 }, "3 values");

    x = 390;
    for (double value : { 0.0, 0.35, 1.0 })
    {
        auto knob = std::make_unique<juce::Slider> (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
        // No interval is given, so 0.35 is not rounded to a step. The three knobs show both ends
        // and a point between them.
        knob->setRange (0.0, 1.0);
        knob->setValue (value);
        board.place (std::move (knob), { x, 160, 50, 50 }, "rotary " + juce::String (value));
        x += 56;
    }

    board.save ("sliders");
}

TEST (Gallery, EffectFadersKnobsAndPictures)
{
    Board board (1200, 900);
    LeafTree tree;
    int x = 10;
    for (int type : { 3, 4, 5, 6, 7, 8, 9, 11 })
        for (int step : { 0, 20, 40 })
        {
            Cparam* leaf = tree.add ("par", 0, 0, 40);
            tree.preset (leaf, step);
            auto fader = std::make_unique<FxFader> (type, 0);
            fader->setParam (leaf);
            // Types 5 to 7 are 49 wide, 8 and 9 are 41, and the rest 20.
            const auto size = juce::Rectangle<int> (type >= 5 && type <= 7 ? 49 : (type >= 8 && type <= 9 ? 41 : 20), 185);
            board.place (std::move (fader), { x, 10, size.getWidth(), 185 }, "t" + juce::String (type) + " s" + juce::String (step));
            // Narrow faders still advance by 40 pixels to leave room for their captions, the 49
            // wide ones by 53. With 10 more after each type the last fader ends at x 1167 of 1200,
            // so another type would need a wider board.
            x += juce::jmax (size.getWidth(), 36) + 4;
            if (step == 40)
                x += 10;
        }

    // The frame count 51 is given here and again to each FxRotary. The two have to agree, or the
    // strip is divided at the wrong places.
    const juce::Image strip = knobStrip (40, 51);
    x = 10;
    for (int step : { 0, 25, 50, 75, 100 })
    {
        Cparam* leaf = tree.add ("par", 0, 0, 100);
        tree.preset (leaf, step);
        auto knob = std::make_unique<FxRotary> (strip, 51);
        knob->setParam (leaf);
        board.place (std::move (knob), { x, 230, 40, 40 }, "FxRotary " + juce::String (step));
        x += 100;
    }

    // Every picture at twice its size.
    x = 10;
    int y = 300;
    // Walks over the ids by number, so a picture added before kNumPictures appears on the board by
    // itself.
    for (int i = 0; i < WidgetPictures::kNumPictures; ++i)
    {
        const juce::Image picture = WidgetPictures::get (static_cast<WidgetPictures::Id> (i));
        struct Zoom : juce::Component
        {
            juce::Image image;
            void paint (juce::Graphics& g) override
            {
                // Low quality takes the nearest pixel, so the doubled picture shows sharp pixels
                // and not a blur.
                g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
                g.drawImage (image, getLocalBounds().toFloat());
            }
        };
        auto zoom = std::make_unique<Zoom>();
        zoom->image = picture;
        const int w = picture.getWidth() * 2, h = picture.getHeight() * 2;
        // Starts the second row; the comma makes both assignments depend on the condition. There
        // is no other line break. The first row has 400 pixels of height, so a doubled picture
        // above 384 would push its caption into the second.
        if (i == static_cast<int> (WidgetPictures::Id::smallCap))
            x = 10, y = 700;
        board.place (std::move (zoom), { x, y, w, h }, juce::String (picture.getWidth()) + "x" + juce::String (picture.getHeight()));
        x += juce::jmax (w, 50) + 24;
    }

    board.save ("effect_faders_knobs_pictures");
}

TEST (Gallery, TableHeaderScrollBarsAndBubble)
{
    Board board (700, 330);
    LeafTree tree;
    Cparam* rows = tree.add ("count", 0, 0, 100);
    Cparam* current = tree.add ("current", 1, 0, 99);
    tree.preset (rows, 7);
    tree.preset (current, 2);

    auto table = std::make_unique<xTable>();
    table->rowCountLeaf = rows;
    table->currentRowLeaf = current;
    // Column 2 holds a name counted from 1, the others a made-up time: row 3 gives 21:03. The
    // fixed zero after the colon suits row numbers below 10, and the count here is 7.
    table->cellText = [] (int row, int column)
    { return column == 2 ? "Recording " + juce::String (row + 1) : juce::String (row * 7 % 60) + ":0" + juce::String (row); };
    // The second argument is the column id that cellText receives, so Name has to keep id 2. The
    // widths add up to 260 of the table's 270 pixels.
    table->getList().getHeader().addColumn ("#", 1, 40);
    table->getList().getHeader().addColumn ("Name", 2, 150);
    table->getList().getHeader().addColumn ("Time", 3, 70);
    xTable& t = board.place (std::move (table), { 10, 10, 270, 180 }, "xTable: current row 2, selected row 4");
    // A row other than the current one is selected so that the two markings can be told apart.
    t.getList().selectRow (4);

    auto header = std::make_unique<juce::TableHeaderComponent>();
    header->addColumn ("Name", 1, 120);
    header->addColumn ("Size", 2, 80);
    header->addColumn ("Date", 3, 90);
    // Refers to the column id and not the position; id 2 is Size, sorted forwards.
    header->setSortColumnId (2, true);
    board.place (std::move (header), { 300, 10, 290, 22 }, "table header, sorted by size");

    auto viewport = std::make_unique<juce::xViewport>();
    auto* content = new juce::Component();
    content->setSize (600, 600);
    // The true passes ownership of the content to the viewport, which is why it is created with a
    // bare new.
    viewport->setViewedComponent (content, true);
    viewport->setScrollBarsShown (true, true);
    viewport->setScrollBarThickness (16);
    juce::xViewport& v = board.place (std::move (viewport), { 300, 60, 200, 120 }, "xViewport scroll bars");
    // The content is 600 by 600 in a view of 200 by 120, so there are at least 400 pixels of
    // travel across and 480 down. At 150 and 200 both thumbs stand clear of their ends.
    v.setViewPosition (150, 200);

    Cparam* level = tree.add ("fader", 2, -90.0f, 10.0f, 1024, "#f");
    tree.preset (level, 700);
    auto fader = std::make_unique<xFader> (0);
    fader->setParam (level);
    xFader& f = board.place (std::move (fader), { 560, 60, 30, 200 }, "fader with bubble");
    // Nobody drags the fader here, so the test fills the bubble itself with the text of the
    // current value.
    f.getBubble().updatePosition (f.getTextFromValue (f.getValue()));
    auto& bubble = f.getBubble();
    // The bubble stays the property of the fader. It is added by reference and not through place,
    // so the board shows it without owning it or giving it a caption, and it is taken off again
    // after the picture is saved.
    board.addAndMakeVisible (bubble);
    bubble.setPosition (&f);

    board.save ("table_header_scrollbars_bubble");
    board.removeChildComponent (&bubble);
}

TEST (Gallery, AlertsWindowsAndTabs)
{
    Board board (1140, 470);

    const struct
    {
        juce::MessageBoxIconType type;
        int buttons;
        const char* title;
        const char* message;
    } alerts[] = {
        { juce::MessageBoxIconType::WarningIcon, 1, "Failed to save file...", "This wasn't a valid file..." },
        { juce::MessageBoxIconType::InfoIcon, 2, "Connection", "Lost the connection to the console." },
        { juce::MessageBoxIconType::QuestionIcon, 3, "Transfer", "Which way should the parameters go?" },
    };
    int x = 10;
    std::vector<std::unique_ptr<juce::AlertWindow>> windows;
    for (const auto& a : alerts)
    {
        // All three labels are passed each time and the button count decides how many are used:
        // with 1 the window has just OK. The caller owns the returned window.
        windows.emplace_back (GuiEnvironment::getLook().createAlertWindow (a.title, a.message, "OK", "Cancel", "Later", a.type, a.buttons, nullptr));
        juce::AlertWindow& w = *windows.back();
        // A JUCE alert window puts itself on the desktop when created. It is taken off again and
        // painted into an image, and the board shows that image in place of the window.
        w.removeFromDesktop();
        const juce::Image image = paintImage (w);
        struct Picture : juce::Component
        {
            juce::Image image;
            void paint (juce::Graphics& g) override { g.drawImageAt (image, 0, 0); }
        };
        auto picture = std::make_unique<Picture>();
        picture->image = image;
        board.place (std::move (picture), { x, 10, image.getWidth(), image.getHeight() }, a.title);
        // The width of an alert depends on its texts, so the next one starts from the measured
        // width.
        x += image.getWidth() + 10;
    }

    for (bool pinned : { false, true })
    {
        // The last argument keeps the window off the desktop, so it can be placed on the board
        // like any other child.
        auto window = std::make_unique<juce::DocumentWindow> ("Routing", Colour (0xff111111), juce::DocumentWindow::allButtons, false);
        window->setUsingNativeTitleBar (false);
        window->setSize (300, 90);
        // The maximise button serves as the pin. JUCE returns null if the window has no such
        // button, hence the check.
        if (auto* pin = window->getMaximiseButton())
            pin->setToggleState (pinned, juce::dontSendNotification);
        board.place (std::move (window), { pinned ? 330 : 10, 190, 300, 90 }, pinned ? "title bar, pinned on top" : "title bar");
    }

    auto tabs = std::make_unique<juce::TabbedComponent> (juce::TabbedButtonBar::TabsAtTop);
    for (const char* name : { "Inputs", "Outputs", "Card" })
        tabs->addTab (name, Colour (0xff3e3e3e), new juce::Component(), true);
    // Counts from 0, so this is Outputs. It has to follow the loop, as the tab must exist first.
    // The second component sets no index and keeps its first tab, Setup, in front.
    tabs->setCurrentTabIndex (1);
    board.place (std::move (tabs), { 10, 310, 300, 130 }, "tabs at the top, front: Outputs");
    auto left = std::make_unique<juce::TabbedComponent> (juce::TabbedButtonBar::TabsAtLeft);
    for (const char* name : { "Setup", "MIDI" })
        left->addTab (name, Colour (0xff3e3e3e), new juce::Component(), true);
    board.place (std::move (left), { 330, 310, 300, 130 }, "tabs at the left");

    board.save ("alerts_windows_tabs");
}
