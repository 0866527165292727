#pragma once
// The Library window's three pages, in tab order "Channel", "Effects" and "Routing" (the window
// creates them at start-up and hands them every change record).
//   LibraryChannel: channel presets of the selected channel, recalled within the channel scope
//   (six of its seven toggles here; the seventh, "Main/Fader", on the pop-ups).
//   LibraryEffects: presets of one effects slot, the page's target slot ("actfx").
//   LibraryRouting: the routing blocks and output patching, recalled within the routing scope.

#include "show/library/librarypage.h"

#include <memory>

class rButton;

class LibraryChannel : public LibraryPage
{
public:
    LibraryChannel();

    // The section pictures of a row's preset in its "Flags" cell.
    void paintFlagsCell (juce::Graphics& g, int row);

protected:
    std::string buildPresetText() override;
    int presetFlags (const std::string& text) override;
    bool readPreset (int row) override;
    void applyPreset() override;
    bool handlePageRecord (const Cmessage&) override;
    void paintDetailCell (juce::Graphics&, int row, int width, int height, juce::Colour) override;
};

class LibraryEffects : public LibraryPage
{
public:
    LibraryEffects();

    using LibraryPage::loadPreset;
    using LibraryPage::savePreset;
    // Save from, or load into, the given slot (0-7), which becomes the page's target slot.
    bool savePreset (int row, int slot);
    bool loadPreset (int row, int slot);

    // The page's text of a slot, and applying the page's text to the target slot: only its
    // "type" and "par" lines, and only when the type is one the slot offers ("Sorry, wrong
    // effect type!" otherwise).
    std::string buildEffectsPresetText (int slot);
    bool applyEffectsPresetText();

    int getTargetSlot() const { return targetSlot; }
    bool rowGreyed (int row) const override;
    const std::string& getText() const { return text; }

protected:
    std::string buildPresetText() override;
    int presetFlags (const std::string& text) override;
    bool readPreset (int row) override;
    void applyPreset() override;
    bool handlePageRecord (const Cmessage&) override;
    void paintDetailCell (juce::Graphics&, int row, int width, int height, juce::Colour) override;
    void paintSidePanel (juce::Graphics&) override;
    void clearDeletedEntry (Clibpreset&) override;

private:
    std::unique_ptr<rButton> slotButtons;
    int targetSlot = 0;
    std::string text;
};

class LibraryRouting : public LibraryPage
{
public:
    LibraryRouting();

    // The page's text, and applying the page's text within the routing scope.
    std::string buildRoutingPresetText();
    bool applyRoutingPresetText();
    // Whether a line (without one leading "/") is recalled within the routing scope.
    bool routingScopeKeepsLine (std::string_view line) const;

    const std::string& getText() const { return text; }

protected:
    std::string buildPresetText() override;
    int presetFlags (const std::string& text) override;
    bool readPreset (int row) override;
    void applyPreset() override;
    bool handlePageRecord (const Cmessage&) override;

private:
    std::string text;
};
