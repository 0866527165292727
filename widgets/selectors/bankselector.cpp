/*
 * Edits one user bank directly in the preferences, with no copy of its own. A bank is a count plus
 * an array of places: the first count places hold strip numbers, or kBlank for an empty column, in
 * the order of the faders. buttonClicked() sends strip clicks to addEntry(), which appends, or to
 * removeEntry(), which closes the gap, while resized() reads the bank back into the toggles. The
 * bank is looked up afresh for each use and may be null. The destructor sets the local leaf back
 * to 0.
 */
#include "widgets/selectors/bankselector.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/console/userbanks.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/selectorpopup.h"
#include "widgets/selectors/stripnames.h"

using juce::Colour;

// Without a local tree or its leaf the call does nothing.
void setActiveChannelSort (int value)
{
    if (Clocal* local = localTree(); local != nullptr && local->activechannelsort != nullptr)
        local->activechannelsort->setValue (value);
}

// The index is clamped because it later selects an entry in the arrays of banks and bank names.
UserChannelSelect::UserChannelSelect (int bankIndex) : bank (juce::jlimit (0, kUserBankCount - 1, bankIndex))
{
    for (int k = 0; k < kButtons; ++k)
    {
        auto button = std::make_unique<xButton>();
        if (k < kBlank)
        {
            button->setButtonText (kStripNames[k]);
            button->setClickingTogglesState (true);
        }
        else
        {
            // This button does not toggle on clicks and is lit from the start, so buttonClicked()
            // finds it on and goes to addEntry() each time.
            button->setButtonText ("Blank");
            button->setColour (juce::TextButton::textColourOnId, Colour (WidgetColours::text));
            button->setToggleState (true, juce::dontSendNotification);
        }
        addAndMakeVisible (*button);
        button->addListener (this);
        stripButtons[static_cast<size_t> (k)] = std::move (button);
    }

    const char* initText = bank < 6 ? "Init Bank" : "Init Name";
    initButton = std::make_unique<xButton> (initText, Colour (WidgetColours::accent));
    addAndMakeVisible (*initButton);
    initButton->addListener (this);

    clearButton = std::make_unique<xButton> ("Clear All", Colour (WidgetColours::accent));
    clearButton->setToggleState (true, juce::dontSendNotification);
    addAndMakeVisible (*clearButton);
    clearButton->addListener (this);

    nameBox = std::make_unique<xTextbox>();
    if (Cuserbank* b = getBank())
        nameBox->setParam (b->name);
    // A name has at most 12 characters. The true hands the filter over to the text box, which then
    // deletes it.
    nameBox->setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (12, {}), true);
    addAndMakeVisible (*nameBox);

    setSize (kWidth, kHeight);
    setVisible (true);
}

UserChannelSelect::~UserChannelSelect()
{
    setActiveChannelSort (0);
    for (auto& b : stripButtons)
        b->removeListener (this);
    initButton->removeListener (this);
    clearButton->removeListener (this);
    nameBox.reset();
    clearButton.reset();
    initButton.reset();
    for (auto& b : stripButtons)
        b.reset();
}

void UserChannelSelect::launch (int bank, juce::Rectangle<int> screenArea)
{
    launchSelectorPopup (std::make_unique<UserChannelSelect> (bank), screenArea);
    // Set after the launch, since the destructor of an earlier pop-up would put the leaf back to 0
    // if it ran during that call.
    setActiveChannelSort (1);
}

Cuserbank* UserChannelSelect::getBank() const
{
    if (consoleRoot == nullptr || consoleRoot->guiPrefs == nullptr)
        return nullptr;
    return consoleRoot->guiPrefs->banks[static_cast<size_t> (bank)];
}

void UserChannelSelect::resized()
{
    // Rows of the strip ranges: channels 1-16 and 17-32, aux inputs with effects returns, buses,
    // matrices with the mains, DCAs.
    static constexpr int kRowFirst[] = { 0, 16, 32, 48, 64, 72 };
    static constexpr int kRowY[] = { 3, 38, 73, 108, 143, 178 };

    const Cuserbank* b = getBank();
    const int n = b != nullptr ? juce::jlimit (0, Cuserbank::kPlaces, b->count->getValue()) : 0;
    for (int i = 0; i < kBlank; ++i)
    {
        // Finds the last row that starts at or before strip i. Strip 50 passes rows 5 and 4 (72
        // and 64) and stops at row 3 (48), which puts it at x = 2 + 45 * 2 = 92, y = 108.
        int row = 5;
        while (row > 0 && i < kRowFirst[row])
            --row;
        xButton& button = *stripButtons[static_cast<size_t> (i)];
        button.setBounds (2 + 45 * (i - kRowFirst[row]), kRowY[row], 43, 32);
        // The search covers the first n places alone: cleared places hold 0, which is also the
        // number of the first strip, and would light its button.
        bool listed = false;
        for (int j = 0; j < n && ! listed; ++j)
            listed = b->channels[static_cast<size_t> (j)]->getValue() == i;
        // Set quietly, because a notification would arrive in buttonClicked() as a click and
        // change the bank.
        button.setToggleState (listed, juce::dontSendNotification);
    }
    stripButtons[kBlank]->setBounds (407, 178, 88, 32);
    initButton->setBounds (542, 178, 88, 32);
    clearButton->setBounds (632, 178, 88, 32);
    nameBox->setBounds (632, 148, 88, 20);
}

void UserChannelSelect::paint (juce::Graphics& g)
{
    g.fillAll (Colour (WidgetColours::darkField));
    g.setColour (Colour (WidgetColours::text));
    g.setFont (arialFont (14.0f, false));
    g.drawText ("Bank Name:", 542, 148, 88, 20, juce::Justification::centredRight, true);
}

void UserChannelSelect::addEntry (Cuserbank& b, int k)
{
    const int n = b.count->getValue();
    if (n == 0 && k == kBlank)
        return; // an empty bank never starts with a blank column
    if (n >= Cuserbank::kPlaces)
    {
        // The bank is full: refuse by switching the button back off, quietly, so that the switch
        // does not come back here as a click that would remove the strip.
        if (k < kBlank)
            stripButtons[static_cast<size_t> (k)]->setToggleState (false, juce::dontSendNotification);
        return;
    }
    // n is at least 1 here, since a blank for an empty bank has already been turned away, so n - 1
    // is a valid place.
    if (k == kBlank && b.channels[static_cast<size_t> (n - 1)]->getValue() >= kBlank)
        return; // no two blank columns at the end
    // The place is filled before the count grows, so that a reader of the first count places does
    // not meet an old value.
    b.channels[static_cast<size_t> (n)]->setValue (k);
    b.count->stepValue (1);
}

// Removes the first place holding k, moves the later ones down and then trims blanks at both ends.
// With 7, blank, 9 in the bank, removing 7 leaves blank, 9; the leading blank then goes too, and
// the bank ends as 9 with a count of 1.
void UserChannelSelect::removeEntry (Cuserbank& b, int k)
{
    auto entry = [&b] (int j) -> Cparam& { return *b.channels[static_cast<size_t> (j)]; };
    const int n = juce::jlimit (0, Cuserbank::kPlaces, b.count->getValue());
    int j = 0;
    while (j < n && entry (j).getValue() != k)
        ++j;
    if (j == n)
        return; // a stale toggle: the strip is not in the bank

    // The second limit keeps pos + 1 inside the array when the bank is full.
    for (int pos = j; pos < n && pos < Cuserbank::kPlaces - 1; ++pos)
        entry (pos).setValue (entry (pos + 1).getValue());
    // The move leaves a stale value in the last used place, so it is zeroed before the count
    // drops.
    entry (n - 1).setValue (0);
    b.count->stepValue (-1);

    // Leading blanks go: the bank starts with a strip.
    while (b.count->getValue() > 0 && entry (0).getValue() == kBlank)
    {
        const int count = b.count->getValue();
        for (int pos = 0; pos < count - 1; ++pos)
            entry (pos).setValue (entry (pos + 1).getValue());
        entry (count - 1).setValue (0);
        b.count->stepValue (-1);
    }
    // Trailing blanks go: the bank ends with a strip.
    while (b.count->getValue() > 0 && entry (b.count->getValue() - 1).getValue() == kBlank)
    {
        entry (b.count->getValue() - 1).setValue (0);
        b.count->stepValue (-1);
    }
}

void UserChannelSelect::buttonClicked (juce::Button* button)
{
    // Repeated at each click, so the leaf is 1 again even if something has reset it since the
    // launch.
    setActiveChannelSort (1);
    Cuserbank* b = getBank();
    if (b == nullptr)
        return;

    if (button == initButton.get())
    {
        // Banks 0-5 get their content reloaded before the name is restored; for 6 and 7 the places
        // stay as they are.
        if (bank < 6)
            loadDefaultUserBank (*consoleRoot->guiPrefs, bank);
        nameBox->setText (kUserBankNames[bank], juce::sendNotification);
        nameBox->commit();
        // The bank has changed behind the toggles, so they are read again from it.
        resized();
        return;
    }
    if (button == clearButton.get())
    {
        // Goes through the whole array, not just the used places, so that no old strip number
        // stays behind the count.
        for (Cparam* entry : b->channels)
            entry->setValue (0);
        b->count->setValue (0);
        resized();
        return;
    }
    for (int k = 0; k < kButtons; ++k)
    {
        if (stripButtons[static_cast<size_t> (k)].get() != button)
            continue;
        // The toggle already shows the click's result (the Blank button stays on).
        if (button->getToggleState())
            addEntry (*b, k);
        else
            removeEntry (*b, k);
        return;
    }
}
