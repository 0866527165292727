/*
 * Maps a click on one of a column of buttons to a window opener by the button's index. The
 * captions and the switch share that index, so they must be kept in the same order. Two captions
 * are user bank names read once at construction, so a later rename shows only in a newly made
 * pop-up.
 */
#include "widgets/selectors/utilityselector.h"

#include "model/console/croot.h"
#include "model/seams/dialogs.h"
#include "widgets/controls/leaftext.h"
#include "widgets/frame/windowopeners.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/selectors/selectorpopup.h"

namespace
{
// The name of user bank 6 or 7 (the banks of the two user strip windows) as it reads now.
juce::String userBankName (int bank)
{
    // Without a console tree or preferences the caption is left empty, and the button still opens
    // its window.
    if (consoleRoot == nullptr || consoleRoot->guiPrefs == nullptr)
        return {};
    const Cuserbank* b = consoleRoot->guiPrefs->banks[static_cast<size_t> (bank)];
    return b != nullptr && b->name != nullptr ? printedValue (*b->name) : juce::String();
}
} // namespace

UtilitySelect::UtilitySelect (juce::Component* ownerComponent) : owner (ownerComponent)
{
    const juce::String texts[kButtons] = { "Main Meter", "RTA", "Bus 1-8", "Bus 9-16", "Mtx/Main", "DCA 1-8", userBankName (6),
                                           userBankName (7) };
    for (int k = 0; k < kButtons; ++k)
    {
        auto& b = buttons[static_cast<size_t> (k)];
        b = std::make_unique<xButton>();
        b->setButtonText (texts[k]);
        addAndMakeVisible (*b);
        b->addListener (this);
    }
    setSize (kWidth, kHeight);
    setVisible (true);
}

UtilitySelect::~UtilitySelect()
{
    for (auto& b : buttons)
        b->removeListener (this);
}

void UtilitySelect::resized()
{
    // Rows are 32 pixels apart, so button 2 starts at y 67 and the last ends at 253, inside the
    // height of 256. The width limit keeps a very narrow pop-up from giving negative sizes.
    for (int k = 0; k < kButtons; ++k)
        buttons[static_cast<size_t> (k)]->setBounds (2, 3 + 32 * k, juce::jmax (0, getWidth() - 4), 26);
}

void UtilitySelect::paint (juce::Graphics& g) { g.fillAll (juce::Colour (WidgetColours::darkField)); }

void UtilitySelect::buttonClicked (juce::Button* button)
{
    int k = 0;
    // A button that is not found leaves k at kButtons, which lands in the default case: nothing
    // opens, but the pop-up still closes.
    while (k < kButtons && buttons[static_cast<size_t> (k)].get() != button)
        ++k;

    // The warning runs a modal loop and the openers build windows: the pop-up may be gone after.
    juce::Component::SafePointer<UtilitySelect> self (this);
    WindowOpeners& open = windowOpeners();
    switch (k)
    {
        case 0: open.showMainMeterWindow(); break;
        case 1:
            if (SelectorConnection::isConnected())
                open.showRtaWindow();
            else
                dialogs().showMessage (Dialogs::Icon::Warning, "RTA not available!", "Go online...", "OK");
            break;
        // The last argument picks the half: 0 for buses 1-8, 1 for 9-16.
        case 2: open.showBusWindow (owner, 0); break;
        case 3: open.showBusWindow (owner, 1); break;
        case 4: open.showMatrixWindow (owner); break;
        case 5: open.showDcaWindow (owner); break;
        case 6: open.showUserWindow (owner, 0); break;
        case 7: open.showUserWindow (owner, 1); break;
        default: break;
    }
    // The safe pointer turns null if the pop-up was deleted meanwhile, and then no member may be
    // touched.
    if (self != nullptr)
        closeSelectorPopup (*this);
}
