// The look: its colour table and font, button styles chosen by the button's own colours, the
// alert icon, tab colours, title-bar buttons and the slider drawings, checked on pixels.

#include "widgets/controls/xbutton.h"
#include "widgets/frame/jucedialogs.h"
#include "widgets/look/defaultlookandfeel.h"
#include "widgets/look/widgetfonts.h"

#include "tests/widgets/widget_fixture.h"

using namespace widgettest;
using juce::Colour;

namespace
{
DefaultLookAndFeel& look() { return GuiEnvironment::getLook(); }

constexpr juce::uint32 kAccent = 0xff63a9ff;
constexpr juce::uint32 kGrey = 0xff8a8a8a;

// A text button without text, in the given colours, painted over black.
juce::Image paintButton (int w, int h, bool on, juce::uint32 background, juce::uint32 textOn, juce::uint32 textOff,
                         juce::uint32 buttonOn = kAccent)
{
    juce::TextButton b;
    b.setSize (w, h);
    b.setToggleState (on, juce::dontSendNotification);
    b.setColour (juce::TextButton::buttonColourId, Colour (background));
    b.setColour (juce::TextButton::buttonOnColourId, Colour (on ? background : buttonOn));
    b.setColour (juce::TextButton::textColourOnId, Colour (textOn));
    b.setColour (juce::TextButton::textColourOffId, Colour (textOff));
    if (w < 1 || h < 1)
        return drawImage (4, 4, juce::Colours::black, [&] (juce::Graphics& g)
                          { look().drawButtonBackground (g, b, Colour (background), false, false); });
    return drawImage (w, h, juce::Colours::black, [&] (juce::Graphics& g) { b.paintEntireComponent (g, true); });
}

Colour over (juce::uint32 colour, float alpha, Colour under) { return under.overlaidWith (Colour (colour).withAlpha (alpha)); }
} // namespace

TEST (Look, ColourTableAndFont)
{
    const struct
    {
        int id;
        juce::uint32 argb;
    } entries[] = {
        { juce::Slider::thumbColourId, 0xfffffaf8 },        { juce::Slider::textBoxOutlineColourId, 0x00ffffff },
        { juce::TextButton::textColourOffId, kAccent },     { juce::TextButton::textColourOnId, 0xffededed },
        { juce::TextEditor::focusedOutlineColourId, kAccent }, { juce::TabbedComponent::outlineColourId, 0xff2d2d2d },
        { juce::ListBox::backgroundColourId, 0xff2a2a2a },  { juce::AlertWindow::backgroundColourId, 0xff111111 },
        { juce::AlertWindow::outlineColourId, kAccent },
    };
    for (const auto& e : entries)
        EXPECT_EQ (look().findColour (e.id), Colour (e.argb)) << std::hex << e.id;

    // "Arial" and the default face are the embedded Liberation Sans, plain and bold.
    for (bool bold : { false, true })
    {
        const juce::Font arial ("Arial", 14.0f, bold ? juce::Font::bold : juce::Font::plain);
        const juce::Typeface::Ptr face = arial.getTypefacePtr();
        ASSERT_NE (face, nullptr);
        EXPECT_EQ (face->getName(), "Liberation Sans");
        EXPECT_EQ (face, getUiTypeface (bold));
        EXPECT_EQ (juce::Font (12.0f, bold ? juce::Font::bold : juce::Font::plain).getTypefacePtr(), getUiTypeface (bold));
    }
    EXPECT_GT (arialFont (14.0f, true).getStringWidthFloat ("Mixer"), 20.0f);

    // Button font: 0.9 of the height up to 14, except 20 for a button exactly 54 high.
    const struct
    {
        int height;
        float size;
    } sizes[] = { { 10, 9.0f }, { 15, 13.5f }, { 20, 14.0f }, { 53, 14.0f }, { 54, 20.0f }, { 55, 14.0f } };
    for (const auto& s : sizes)
    {
        juce::TextButton b;
        const juce::Font font = look().getTextButtonFont (b, s.height);
        EXPECT_FLOAT_EQ (font.getHeight(), s.size) << s.height;
        EXPECT_TRUE (font.isBold());
    }
}

TEST (Look, ButtonStyleIsChosenByTheButtonsColours)
{
    const Colour black = juce::Colours::black;
    const juce::uint32 field = 0xff305070; // the background colour passed in

    // Flat: a field with a grey frame while off; nothing while on.
    auto flatOff = paintButton (40, 20, false, field, 0x00000000, 0xffededed);
    EXPECT_PIXEL (flatOff, 20, 10, field);
    EXPECT_PIXEL (flatOff, 0, 10, kGrey);
    EXPECT_PIXEL (paintButton (40, 20, true, field, 0x00000000, 0xffededed), 20, 10, black.getARGB());

    // Corner mark at the top right while off, framed in the off-text colour.
    auto topOff = paintButton (40, 20, false, field, 0xffededed, 0xffff4242);
    EXPECT_PIXEL (topOff, 38, 2, field);
    EXPECT_PIXEL (topOff, 0, 10, 0xffff4242);
    EXPECT_PIXEL (topOff, 20, 10, black.getARGB());
    auto topOn = paintButton (40, 20, true, field, 0xffededed, 0xffff4242);
    EXPECT_PIXEL (topOn, 38, 2, black.getARGB());
    EXPECT_PIXEL (topOn, 0, 10, kGrey);

    // Corner mark at the bottom left while on, framed in the on colour.
    for (juce::uint32 textOn : { 0xfffed641u, 0xff22ff22u })
    {
        auto bottomOn = paintButton (40, 20, true, 0xff22ff22, textOn, 0xffededed);
        EXPECT_PIXEL (bottomOn, 2, 17, 0xff22ff22);
        EXPECT_PIXEL (bottomOn, 20, 0, 0xff22ff22);
        EXPECT_PIXEL (bottomOn, 20, 10, black.getARGB());
        auto bottomOff = paintButton (40, 20, false, 0xff22ff22, textOn, 0xffededed);
        EXPECT_PIXEL (bottomOff, 2, 17, black.getARGB());
        EXPECT_PIXEL (bottomOff, 20, 0, kGrey);
    }

    // Body, under 10 pixels high: a frame in the background colour one pixel short.
    auto low = paintButton (40, 9, false, field, 0xffededed, 0xffededed);
    EXPECT_PIXEL (low, 0, 4, field);
    EXPECT_PIXEL (low, 20, 7, field);
    EXPECT_PIXEL (low, 20, 8, black.getARGB());
    EXPECT_PIXEL (low, 20, 4, black.getARGB());

    // Body 10 wide: the square frame, no rounded body; 11 wide: the rounded body and a 2-pixel
    // rounded frame.
    auto narrow = paintButton (10, 20, false, field, 0xffededed, 0xffededed);
    EXPECT_PIXEL (narrow, 0, 10, kGrey);
    EXPECT_TRUE (near (narrow.getPixelAt (5, 15), black, 10)) << hex (narrow.getPixelAt (5, 15));
    auto wide = paintButton (11, 20, false, field, 0xffededed, 0xffededed);
    EXPECT_PIXEL (wide, 1, 10, kGrey);
    EXPECT_FALSE (near (wide.getPixelAt (5, 15), black, 10));

    // Toggled on: a 2-pixel frame in the on-text colour, or with a transparent off-text colour a
    // 1-pixel accent frame at alpha 0.7.
    EXPECT_PIXEL (paintButton (40, 20, true, field, 0xff11ee77, 0xffededed), 1, 10, 0xff11ee77);
    EXPECT_PIXEL (paintButton (40, 20, true, field, 0xff11ee77, 0x00000000), 0, 10, over (kAccent, 0.7f, black).getARGB());
    EXPECT_PIXEL (paintButton (40, 20, false, field, 0xff11ee77, 0x00000000), 0, 10, 0xff4b4b4b);

    // Nothing at all for an empty button.
    auto empty = paintButton (0, 20, false, field, 0xffededed, 0xffededed);
    EXPECT_EQ (countNear (empty, empty.getBounds(), black, 0), 16);
}

TEST (Look, AnExplicitButtonStyleOverridesTheColours)
{
    // Colours that would choose the top corner mark; the explicit style draws a flat field.
    juce::TextButton b;
    b.setSize (40, 20);
    b.setColour (juce::TextButton::buttonColourId, Colour (0xff305070));
    b.setColour (juce::TextButton::textColourOffId, Colour (0xffff4242));
    EXPECT_EQ (buttonStyleOf (b), ButtonStyle::cornerTop);
    setButtonStyle (b, ButtonStyle::flat);
    EXPECT_EQ (buttonStyleOf (b), ButtonStyle::flat);
    auto image = drawImage (40, 20, juce::Colours::black, [&] (juce::Graphics& g) { b.paintEntireComponent (g, true); });
    EXPECT_PIXEL (image, 38, 2, 0xff305070);
    EXPECT_PIXEL (image, 0, 10, kGrey);
    setButtonStyle (b, ButtonStyle::cornerBottom);
    EXPECT_EQ (buttonStyleOf (b), ButtonStyle::cornerBottom);
}

TEST (Look, AlertIconSizeColourAndCutOutCharacter)
{
    std::unique_ptr<juce::AlertWindow> window (look().createAlertWindow ("Title", "Message", "OK", {}, {},
                                                                         juce::MessageBoxIconType::InfoIcon, 1, nullptr));
    EXPECT_EQ (window->findColour (juce::AlertWindow::textColourId), Colour (0xffededed));
    EXPECT_EQ (window->getNumButtons(), 1);
    window->setSize (300, 60);

    const Colour background (0xff212121);
    juce::TextLayout layout;
    auto draw = [&] (juce::MessageBoxIconType type)
    {
        juce::AlertWindow alert ("t", "m", type);
        alert.setSize (300, 60);
        return drawImage (300, 60, juce::Colours::red, [&] (juce::Graphics& g) { look().drawAlertBox (g, alert, { 10, 10, 280, 40 }, layout); });
    };

    // Information: a circle of 60 at (-6, -6), in the accent at alpha 0.8.
    const juce::Image info = draw (juce::MessageBoxIconType::InfoIcon);
    EXPECT_PIXEL (info, 5, 24, over (kAccent, 0.8f, background).getARGB());
    EXPECT_PIXEL (info, 52, 24, over (kAccent, 0.8f, background).getARGB());
    EXPECT_PIXEL (info, 57, 24, background.getARGB());
    EXPECT_PIXEL (info, 150, 2, background.getARGB());
    EXPECT_PIXEL (info, 0, 59, over (0xffbdbbba, 0.8f, background).getARGB()); // the frame
    // The "i" is cut out of the circle: background shows inside it.
    EXPECT_GT (countNear (info, { 16, 10, 16, 40 }, background, 12), 20);

    // Warning: a yellow triangle with "!" cut out.
    const juce::Image warning = draw (juce::MessageBoxIconType::WarningIcon);
    EXPECT_PIXEL (warning, 10, 45, over (0xfffed641, 0.8f, background).getARGB());
    EXPECT_PIXEL (warning, 2, 5, background.getARGB());
    EXPECT_GT (countNear (warning, { 16, 10, 16, 40 }, background, 12), 20);

    // No icon: nothing but the background.
    const juce::Image none = draw (juce::MessageBoxIconType::NoIcon);
    EXPECT_PIXEL (none, 10, 30, background.getARGB());

    EXPECT_EQ (look().getAlertBoxWindowFlags(), 257);
    EXPECT_EQ (look().getAlertWindowButtonHeight(), 28);
    EXPECT_FLOAT_EQ (look().getAlertWindowMessageFont().getHeight(), 15.0f);
    EXPECT_FLOAT_EQ (look().getAlertWindowFont().getHeight(), 12.0f);
}

TEST (Look, TabTextAndBackgroundColours)
{
    juce::TabbedButtonBar bar (juce::TabbedButtonBar::TabsAtTop);
    bar.addTab ("Front", Colour (0xff3e3e3e), 0);
    bar.addTab ("Back", Colour (0xff3e3e3e), 1);
    bar.setSize (240, 26);
    bar.setCurrentTabIndex (0, false);

    const juce::Image image = paintImage (bar);
    const juce::Rectangle<int> front = bar.getTabButton (0)->getBounds();
    const juce::Rectangle<int> back = bar.getTabButton (1)->getBounds();
    EXPECT_GT (countNear (image, front, Colour (kAccent), 30), 10);
    EXPECT_EQ (countNear (image, back, Colour (kAccent), 30), 0);
    EXPECT_GT (countNear (image, back, Colour (0xffededed), 30), 10);
    // The back tab is covered with the dark grey; the front tab only meets it at its edges.
    const int backDark = countNear (image, back, Colour (0xff2d2d2d), 2);
    EXPECT_GT (backDark, back.getWidth() * back.getHeight() / 3);
    EXPECT_LT (countNear (image, front, Colour (0xff2d2d2d), 2), backDark / 10);
}

TEST (Look, TitleBarButtons)
{
    const struct
    {
        int type;
        const char* name;
        juce::uint32 colour;
    } kinds[] = { { 1, "minimise", 0xffaa8811 }, { 2, "maximise", 0xff119911 }, { 4, "close", 0xffdd1100 } };
    for (const auto& k : kinds)
    {
        std::unique_ptr<juce::Button> b (look().createDocumentWindowButton (k.type));
        ASSERT_NE (b, nullptr);
        auto* button = dynamic_cast<myLookAndFeel_DocumentWindowButton*> (b.get());
        ASSERT_NE (button, nullptr);
        EXPECT_EQ (button->getName(), k.name);
        EXPECT_EQ (button->colour, Colour (k.colour));
    }
    EXPECT_EQ (std::unique_ptr<juce::Button> (look().createDocumentWindowButton (3)), nullptr);

    // The maximise button shows its second symbol while toggled (the module windows' pin).
    std::unique_ptr<juce::Button> pin (look().createDocumentWindowButton (2));
    pin->setSize (24, 24);
    const juce::Image lying = paintImage (*pin);
    pin->setToggleState (true, juce::dontSendNotification);
    const juce::Image pinned = paintImage (*pin);
    int differing = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            differing += lying.getPixelAt (x, y) != pinned.getPixelAt (x, y) ? 1 : 0;
    EXPECT_GT (differing, 10);
    // Without a window around it the circle is grey.
    EXPECT_PIXEL (lying, 12, 6, 0xff808080);
}

// A title wider than the space beside the buttons is cut at its end, never at its beginning
// (a narrow strip window's): nothing of it lies left of that space.
TEST (Look, ATitleTooWideForItsBarKeepsItsBeginning)
{
    constexpr int w = 124, h = 26, spaceX = 10, spaceW = 40;
    auto bar = [&] (const char* title) {
        juce::DocumentWindow window (title, Colour (0xff212121), 0, false);
        return drawImage (w, h, Colour (0xff000000),
                          [&] (juce::Graphics& g) { look().drawDocumentWindowTitleBar (window, g, w, h, spaceX, spaceW, nullptr, false); });
    };
    const juce::Image titled = bar ("User 1 of a long name"), untitled = bar ("");
    int left = 0, inside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (titled.getPixelAt (x, y) != untitled.getPixelAt (x, y))
                ++(x < spaceX ? left : inside);
    EXPECT_EQ (left, 0);
    EXPECT_GT (inside, 20);
}

//==============================================================================
// Sliders

namespace
{
juce::Image drawLinear (juce::Slider& s, int w, int h, float p, float minP, float maxP)
{
    s.setSize (w, h);
    return drawImage (w, h, Colour (0x00000000), [&] (juce::Graphics& g)
                      { look().drawLinearSlider (g, 0, 0, w, h, p, minP, maxP, s.getSliderStyle(), s); });
}

// Rows in which some pixel is close to the colour.
juce::Range<int> rowsWith (const juce::Image& image, Colour colour)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.getHeight(); ++y)
        if (countNear (image, { 0, y, image.getWidth(), 1 }, colour, 10) > 0)
        {
            first = first < 0 ? y : first;
            last = y;
        }
    return { first, last + 1 };
}
} // namespace

TEST (LookSliders, MainCapStaysNinePixelsInsideAndTransparentThumbDrawsNothing)
{
    juce::Slider main (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    main.setName ("main");
    main.setColour (juce::Slider::thumbColourId, Colour (0xffff0000));
    // The two red marks run from c - 13 to c + 14: the cap centre c is 9 inside either end.
    EXPECT_EQ (rowsWith (drawLinear (main, 30, 200, 200.0f, 200.0f, 0.0f), Colour (0xffff0000)), juce::Range<int> (191 - 13, 200));
    EXPECT_EQ (rowsWith (drawLinear (main, 30, 200, 0.0f, 200.0f, 0.0f), Colour (0xffff0000)), juce::Range<int> (9 - 13, 9 + 14).withStart (0));

    // An "lcr" line moves up one pixel at the top end.
    juce::Slider lcr (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    lcr.setName ("lcr");
    lcr.setColour (juce::Slider::thumbColourId, Colour (0xff00ff00));
    EXPECT_EQ (rowsWith (drawLinear (lcr, 20, 100, 50.0f, 90.0f, 10.0f), Colour (0xff00ff00)), juce::Range<int> (49, 52));
    EXPECT_EQ (rowsWith (drawLinear (lcr, 20, 100, 10.0f, 90.0f, 10.0f), Colour (0xff00ff00)), juce::Range<int> (8, 11));

    for (auto style : { juce::Slider::LinearVertical, juce::Slider::LinearHorizontal, juce::Slider::ThreeValueVertical })
    {
        juce::Slider hidden (style, juce::Slider::NoTextBox);
        hidden.setColour (juce::Slider::thumbColourId, Colour (0x00000000));
        const juce::Image image = drawLinear (hidden, 40, 100, 50.0f, 90.0f, 10.0f);
        EXPECT_EQ (countNear (image, image.getBounds(), Colour (0x00000000), 0), 4000) << style;
    }
    juce::Slider knob (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    knob.setColour (juce::Slider::thumbColourId, Colour (0x00000000));
    knob.setSize (40, 40);
    const juce::Image noArcs = drawImage (40, 40, Colour (0x00000000), [&] (juce::Graphics& g)
                                          { look().drawRotarySlider (g, 0, 0, 40, 40, 0.5f, 2.0f, 8.0f, knob); });
    EXPECT_EQ (countNear (noArcs, noArcs.getBounds(), Colour (0x00000000), 0), 1600);
}

TEST (LookSliders, PlainVerticalShowsItsTrackAndNoCapWhenNotHovered)
{
    juce::Slider plain (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    plain.setRange (0.0, 100.0, 1.0);
    plain.setValue (25.0, juce::dontSendNotification);
    plain.setColour (juce::Slider::trackColourId, Colour (0xff212121));
    const juce::Image image = drawLinear (plain, 20, 100, 75.0f, 100.0f, 0.0f);
    // The lower quarter of the track is filled with the accent, the rest with the track colour.
    EXPECT_PIXEL (image, 10, 90, kAccent);
    EXPECT_PIXEL (image, 10, 40, 0xff212121);
    EXPECT_PIXEL (image, 1, 40, 0x00000000);
    EXPECT_EQ (countNear (image, image.getBounds(), Colour (0xfff4f4f4), 20), 0); // no cap picture
}

TEST (LookSliders, PanDisplayAndLevelBars)
{
    juce::Slider pan (juce::Slider::LinearBar, juce::Slider::NoTextBox);
    pan.setColour (juce::Slider::backgroundColourId, Colour (0x00000000));
    pan.setColour (juce::Slider::rotarySliderOutlineColourId, Colour (0xff4b4b4b));
    pan.setColour (juce::Slider::rotarySliderFillColourId, Colour (kAccent));
    const Colour dark (0xff212121), marker (0xff5e5e5e);

    // At the centre (cx = 50.5): both wedges dark, no value, one marker line.
    const juce::Image centre = drawLinear (pan, 100, 20, 50.7f, 0.0f, 100.0f);
    EXPECT_PIXEL (centre, 10, 10, dark.getARGB());
    EXPECT_PIXEL (centre, 90, 10, dark.getARGB());
    EXPECT_PIXEL (centre, 50, 4, marker.getARGB());
    EXPECT_FALSE (near (centre.getPixelAt (49, 4), marker));
    EXPECT_FALSE (near (centre.getPixelAt (51, 4), marker));
    EXPECT_EQ (countNear (centre, centre.getBounds(), Colour (kAccent)), 0);

    // Left of the centre: the left wedge in the outline colour, the value in the accent, a double
    // marker on the outer side.
    const juce::Image left = drawLinear (pan, 100, 20, 20.0f, 0.0f, 100.0f);
    EXPECT_PIXEL (left, 10, 10, 0xff4b4b4b);
    EXPECT_PIXEL (left, 90, 10, dark.getARGB());
    EXPECT_PIXEL (left, 35, 10, kAccent);
    EXPECT_PIXEL (left, 19, 2, marker.getARGB());
    EXPECT_PIXEL (left, 20, 2, marker.getARGB());

    // A level bar reaching into the top tenth turns from yellow to red towards the top.
    juce::Slider level (juce::Slider::LinearBarVertical, juce::Slider::NoTextBox);
    level.setColour (juce::Slider::thumbColourId, Colour (0xff00ec27));
    const juce::Image high = drawLinear (level, 10, 100, 2.0f, 100.0f, 0.0f);
    EXPECT_GT (high.getPixelAt (5, 3).getRed(), 200);
    EXPECT_LT (high.getPixelAt (5, 3).getGreen(), 100);
    EXPECT_GT (high.getPixelAt (5, 11).getGreen(), 180);
    EXPECT_GT (high.getPixelAt (5, 11).getRed(), 180);
    EXPECT_GT (high.getPixelAt (5, 95).getGreen(), 200);
    EXPECT_LT (high.getPixelAt (5, 95).getRed(), 60);
    const juce::Image low = drawLinear (level, 10, 100, 60.0f, 100.0f, 0.0f);
    EXPECT_PIXEL (low, 5, 50, 0x00000000);

    // Gain reduction hangs from the top.
    level.setColour (juce::Slider::thumbColourId, Colour (0xff2070ff));
    const juce::Image reduction = drawLinear (level, 10, 100, 70.0f, 100.0f, 0.0f);
    EXPECT_PIXEL (reduction, 5, 1, 0xff2070ff);
    EXPECT_PIXEL (reduction, 5, 20, Colour (0xff2070ff).interpolatedWith (Colour (kAccent), 0.205f).getARGB());
    EXPECT_PIXEL (reduction, 5, 30, Colour (0xff2070ff).interpolatedWith (Colour (kAccent), 0.305f).getARGB());
    EXPECT_PIXEL (reduction, 5, 31, 0x00000000);
}

// Every file chooser of the editor is the framework's own box in the editor's look: its title,
// the file name's label and the listed files read as light text on the dark box. The picture
// is taken inside the chooser's modal loop, from the editor's own dialog call, then the box is
// cancelled.
TEST (Look, TheFileChooserReadsLightOnDark)
{
    const juce::File folder = juce::File::createTempFile ("z74-chooser");
    ASSERT_TRUE (folder.createDirectory());
    for (const char* name : { "01-Kick.chn", "02-Snare.chn", "03-Vocal.chn" })
        ASSERT_TRUE (folder.getChildFile (name).replaceWithText ("#2.0#\n"));

    juce::Image shot;
    juce::Rectangle<int> label, list;
    struct Watch : juce::Timer
    {
        std::function<bool()> step;
        void timerCallback() override
        {
            if (step())
                stopTimer();
        }
    } watch;
    watch.step = [&] {
        auto* box = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());
        if (box == nullptr || ! box->isShowing())
            return false;
        juce::FileListComponent* files = nullptr;
        juce::Label* fileLabel = nullptr;
        std::function<void (juce::Component&)> find = [&] (juce::Component& c) {
            for (juce::Component* child : c.getChildren())
            {
                if (auto* l = dynamic_cast<juce::FileListComponent*> (child))
                    files = l;
                if (auto* l = dynamic_cast<juce::Label*> (child); l != nullptr && l->getText() == "file:")
                    fileLabel = l;
                find (*child);
            }
        };
        find (*box);
        if (files == nullptr || fileLabel == nullptr || files->directoryContentsList.getNumFiles() < 3)
            return false;
        label = box->getLocalArea (fileLabel, fileLabel->getLocalBounds());
        list = box->getLocalArea (files, files->getLocalBounds());
        shot = box->createComponentSnapshot (box->getLocalBounds());
        box->exitModalState (0);
        return true;
    };
    watch.startTimer (20);
    JuceDialogs dialogs;
    EXPECT_EQ (dialogs.chooseFileToOpen ("Please select channel preset...", folder.getFullPathName().toStdString(), "*.chn"), "");
    watch.stopTimer();
    folder.deleteRecursively();
    ASSERT_TRUE (shot.isValid());
    EXPECT_TRUE (savePng (shot, "file-chooser"));

    // Light pixels (text) in each area, on a dark box.
    auto light = [&] (juce::Rectangle<int> area) {
        int n = 0;
        area = area.getIntersection (shot.getBounds());
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (shot.getPixelAt (x, y).getPerceivedBrightness() > 0.75f)
                    ++n;
        return n;
    };
    EXPECT_LT (shot.getPixelAt (3, 3).getPerceivedBrightness(), 0.3f);
    EXPECT_GT (light ({ 0, 0, shot.getWidth(), 30 }), 40) << "the title";
    EXPECT_GT (light (label), 10) << "the file name's label";
    // The names, right of the files' icons.
    EXPECT_GT (light (list.withTrimmedLeft (40).withWidth (list.getWidth() / 3)), 60) << "the listed files";
}
