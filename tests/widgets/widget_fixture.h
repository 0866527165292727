#pragma once
// Shared pieces of the widget tests: the GUI environment with the editor's look installed,
// leaves inside a container (so that their writes are posted), painting into images, pixel
// checks and the gallery folder.

#include "model/tree/cnode.h"
#include "tests/model/record_capture.h"
#include "widgets/look/defaultlookandfeel.h"
#include "widgets/windowsystem/windowsystem.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace widgettest
{
// The X libraries that the framework loads while its window system runs.
inline const char* const kXLibraries[] = { "libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXinerama.so.1", "libXrender.so.1", "libXrandr.so.2" };

// Loads them for the rest of the program. The framework unloads them when its window system
// stops; what they cache (their error texts, read when the X server reports an error) would
// then be unreachable and counted as leaks of an unknown module, which no suppression names.
// Kept loaded, the caches stay reachable and the suppressions of Xlib's own caches can match.
inline void keepXLibrariesLoaded()
{
    for (const char* library : kXLibraries)
        ::dlopen (library, RTLD_NOW | RTLD_NODELETE);
}

inline const char* const kOnOff[] = { "OFF", "ON" };
inline const char* const kThree[] = { "A", "B", "C" };

// One JUCE GUI set-up for the whole test program, with the editor's look as the default.
class GuiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Windows are made as in the application, which installs the framework's handler for
        // X errors (a display without a window manager lacks some window-manager atoms).
        if (juce::JUCEApplicationBase::createInstance == nullptr)
            juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* { return nullptr; };
        keepXLibrariesLoaded();
        init = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
        // The framework connects to the display as at the editor's start, before anything asks it
        // of the screen: the names a window manager makes known are made on its connection before
        // any window, as on a display where one has run.
        windowsystem::displayOpens();
        look = std::make_unique<DefaultLookAndFeel>();
        setLookAndFeelColours (*look);
        juce::LookAndFeel::setDefaultLookAndFeel (look.get());
    }

    void TearDown() override
    {
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        look.reset();
        init.reset();
    }

    static DefaultLookAndFeel& getLook() { return static_cast<DefaultLookAndFeel&> (juce::LookAndFeel::getDefaultLookAndFeel()); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> init;
    std::unique_ptr<DefaultLookAndFeel> look;
};

// Leaves of a small tree: a channel container holding the leaves, so that each write posts an
// 'N' record naming the channel.
struct LeafTree
{
    LeafTree() : root ("/", NodeType::Root, 0), strip (root.add<Cnode> ("ch", NodeType::Channel, 7)) {}

    template <typename... Args>
    Cparam* add (Args&&... args)
    {
        auto* leaf = strip->add<Cparam> (std::forward<Args> (args)...);
        root.buildPaths();
        return leaf;
    }

    // Sets a leaf as if it had been loaded (valid, at the step) and forgets the record.
    void preset (Cparam* leaf, int step)
    {
        leaf->setValue (step);
        capture.take();
    }

    Cnode root;
    Cnode* strip;
    RecordCapture capture;
};

// Paints a component (and its children) into a fresh image of its size.
inline juce::Image paintImage (juce::Component& c)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, c.getWidth()), juce::jmax (1, c.getHeight()), true);
    juce::Graphics g (image);
    c.paintEntireComponent (g, true);
    return image;
}

// Runs a drawing routine on an image of the given size filled with a background colour.
template <typename Draw>
juce::Image drawImage (int width, int height, juce::Colour background, Draw&& draw)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    g.fillAll (background);
    draw (g);
    return image;
}

inline bool near (juce::Colour a, juce::Colour b, int tolerance = 8)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance && std::abs (a.getAlpha() - b.getAlpha()) <= tolerance;
}

inline std::string hex (juce::Colour c) { return c.toDisplayString (true).toStdString(); }

#define EXPECT_PIXEL(image, atX, atY, expected)                                                                   \
    EXPECT_PRED3 ([] (const juce::Image& img, juce::Point<int> at, juce::Colour want)                              \
                  { return widgettest::near (img.getPixelAt (at.x, at.y), want); },                                \
                  image, juce::Point<int> (atX, atY), juce::Colour (expected))                                     \
        << "pixel (" << (atX) << ", " << (atY) << ") is " << widgettest::hex ((image).getPixelAt ((atX), (atY)))

// Number of pixels within the area that are near the colour.
inline int countNear (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour, int tolerance = 8)
{
    int n = 0;
    area = area.getIntersection (image.getBounds());
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (near (image.getPixelAt (x, y), colour, tolerance))
                ++n;
    return n;
}

// A mouse event of the main mouse source at a position in the component, with modifiers; clicks
// counts the presses of the gesture so far (2 for the second press of a double click).
inline juce::MouseEvent mouseEvent (juce::Component& c, juce::Point<float> position, juce::ModifierKeys mods = {},
                                    juce::Point<float> downPosition = {}, bool dragged = false, int clicks = 1)
{
    const juce::Time now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &c, &c,
                             now, downPosition, now, clicks, dragged);
}

// Mouse handlers are protected in some framework classes; the mouse reaches them as a Component.
inline void mouseDown (juce::Component& c, const juce::MouseEvent& e) { c.mouseDown (e); }
inline void mouseDrag (juce::Component& c, const juce::MouseEvent& e) { c.mouseDrag (e); }
inline void mouseUp (juce::Component& c, const juce::MouseEvent& e) { c.mouseUp (e); }

// Presses on a cell of a table list as the mouse gives them to the row: a click (clicks 1) or
// a double click (2), each press down and up with its count, and after the second press the
// double click. The table hears of them as the framework's row tells it.
inline void clickCell (juce::TableListBox& table, int row, int columnId, int clicks = 1,
                       juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
{
    table.updateContent();
    table.scrollToEnsureRowIsOnscreen (row);
    juce::Component* rowComponent = table.getComponentForRowNumber (row);
    ASSERT_NE (rowComponent, nullptr) << "row " << row;
    const auto& header = table.getHeader();
    const float x = static_cast<float> (header.getColumnPosition (header.getIndexOfColumnId (columnId, true)).getCentreX());
    for (int press = 1; press <= clicks; ++press)
    {
        const auto event = mouseEvent (*rowComponent, { x, 5.0f }, mods, { x, 5.0f }, false, press);
        mouseDown (*rowComponent, event);
        mouseUp (*rowComponent, event);
        if (press >= 2)
            rowComponent->mouseDoubleClick (event);
    }
}

// Runs the message loop until the condition holds; false when 60 s passed first (a generous
// deadline: a sanitized editor beside a loaded suite can be starved for many seconds).
template <typename Condition>
bool runUntil (Condition&& condition, int timeoutMs = 60000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (timeoutMs);
    while (! condition())
    {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }
    return true;
}

// Runs the message loop until every message posted before this call (an asynchronous click, a
// command message, a modal callback) has been delivered.
inline bool runPosted()
{
    auto delivered = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([delivered] { *delivered = true; });
    return runUntil ([&] { return *delivered; });
}

// A gallery folder beside the tests folder of the build: <build>/gallery/widgets (or another
// library's subfolder).
inline juce::File galleryFolder (const juce::String& subfolder = "widgets")
{
    const juce::File exe = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    juce::File folder = exe.getParentDirectory().getParentDirectory().getChildFile ("gallery").getChildFile (subfolder);
    folder.createDirectory();
    return folder;
}

inline bool savePng (const juce::Image& image, const juce::String& name, const juce::String& subfolder = "widgets")
{
    const juce::File file = galleryFolder (subfolder).getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    if (! out.openedOk())
        return false;
    juce::PNGImageFormat png;
    return png.writeImageToStream (image, out);
}
} // namespace widgettest
