// The layout is read from the window system's keyboard map through the framework's own display
// connection and its loaded symbols.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "widgets/windowsystem/shiftedkeys.h"

#include "widgets/windowsystem/x11.h"

namespace
{
// Printable Latin-1 characters are their own key symbols.
bool printableLatin1 (unsigned long c) { return c > 0x20 && c <= 0xff && ! (c >= 0x7f && c < 0xa0); }
} // namespace

juce::juce_wchar unshiftedCharacter (juce::juce_wchar c)
{
#if JUCE_LINUX || JUCE_BSD
    if (! printableLatin1 (static_cast<unsigned long> (c)))
        return 0;
    ::Display* display = windowsystem::x11::display();
    if (display == nullptr)
        return 0;
    juce::XWindowSystemUtilities::ScopedXLock lock;
    auto& x = *juce::X11Symbols::getInstance();
    const KeySym symbol = static_cast<KeySym> (c);
    // The key that types c on its Shift level (a character may also lie on keys of its own, such
    // as the number pad's parentheses, which are not the ones typed with Shift).
    for (int code = 8; code <= 255; ++code)
    {
        if (x.xkbKeycodeToKeysym (display, static_cast<KeyCode> (code), 0, 1) != symbol)
            continue;
        const KeySym plain = x.xkbKeycodeToKeysym (display, static_cast<KeyCode> (code), 0, 0);
        if (plain != symbol && printableLatin1 (plain))
            return static_cast<juce::juce_wchar> (plain);
    }
    return 0;
#else
    juce::ignoreUnused (c);
    return 0;
#endif
}

juce::KeyPress withUnshiftedKey (const juce::KeyPress& key)
{
    if (! key.getModifiers().isShiftDown())
        return key;
    const juce::juce_wchar plain = unshiftedCharacter (static_cast<juce::juce_wchar> (key.getKeyCode()));
    return plain != 0 ? juce::KeyPress (static_cast<int> (plain), key.getModifiers(), key.getTextCharacter()) : key;
}
