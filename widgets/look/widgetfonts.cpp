/*
 * Builds the regular and bold typefaces from font data compiled into the program, keeps them in
 * one shared object made on first use, and hands out fonts of a requested height from them.
 */
#include "widgets/look/widgetfonts.h"

#include "WidgetFontData.h"

#include <juce_events/juce_events.h>

namespace
{
// The two typefaces, loaded on first use and released when the framework shuts down.
class UiTypefaces : private juce::DeletedAtShutdown
{
public:
    UiTypefaces()
        : regular (juce::Typeface::createSystemTypefaceFor (WidgetFontData::LiberationSansRegular_ttf,
                                                            static_cast<size_t> (WidgetFontData::LiberationSansRegular_ttfSize))),
          bold (juce::Typeface::createSystemTypefaceFor (WidgetFontData::LiberationSansBold_ttf,
                                                         static_cast<size_t> (WidgetFontData::LiberationSansBold_ttfSize)))
    {
    }

    // Resets the singleton pointer, so that a later getInstance() makes a new object instead of
    // returning the deleted one.
    ~UiTypefaces() override { clearSingletonInstance(); }

    const juce::Typeface::Ptr regular;
    const juce::Typeface::Ptr bold;

    JUCE_DECLARE_SINGLETON (UiTypefaces, false)
};

JUCE_IMPLEMENT_SINGLETON (UiTypefaces)
} // namespace

juce::Typeface::Ptr getUiTypeface (bool bold)
{
    UiTypefaces* faces = UiTypefaces::getInstance();
    return bold ? faces->bold : faces->regular;
}

juce::Font arialFont (float height, bool bold)
{
    // Clamping turns a height of 0 or less into 0.1.
    return juce::Font (getUiTypeface (bold)).withHeight (juce::jlimit (0.1f, 10000.0f, height));
}
