#pragma once
// A dark board for the screenshot gallery: controls placed with a caption under each, painted
// into a PNG of the gallery folder.

#include "tests/widgets/widget_fixture.h"
#include "widgets/look/widgetfonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace widgettest
{
class GalleryBoard : public juce::Component
{
public:
    // captionWidth is the least width of a caption under its control.
    GalleryBoard (int w, int h, int captionWidth = 96) : minCaptionWidth (captionWidth)
    {
        setSize (w, h);
        setOpaque (true);
    }

    template <typename C>
    C& place (std::unique_ptr<C> item, juce::Rectangle<int> bounds, const juce::String& caption)
    {
        C& ref = *item;
        addAndMakeVisible (ref);
        ref.setBounds (bounds);
        captions.add ({ caption, { bounds.getX(), bounds.getBottom() + 2, juce::jmax (bounds.getWidth(), minCaptionWidth), 14 } });
        items.emplace_back (std::move (item));
        return ref;
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xff1b1b1b));
        g.setColour (juce::Colour (0xff9a9a9a));
        g.setFont (arialFont (11.0f, false));
        for (const auto& c : captions)
            g.drawText (c.text, c.area, juce::Justification::centredLeft, true);
    }

    void save (const juce::String& name)
    {
        const juce::Image image = paintImage (*this);
        ASSERT_TRUE (savePng (image, name));
        EXPECT_GT (galleryFolder().getChildFile (name + ".png").getSize(), 1000) << name;
        // Something besides the board's own colour was drawn.
        EXPECT_LT (countNear (image, image.getBounds(), juce::Colour (0xff1b1b1b), 0), image.getWidth() * image.getHeight());
    }

private:
    struct Caption
    {
        juce::String text;
        juce::Rectangle<int> area;
    };
    const int minCaptionWidth;
    juce::Array<Caption> captions;
    std::vector<std::unique_ptr<juce::Component>> items;
};
} // namespace widgettest
