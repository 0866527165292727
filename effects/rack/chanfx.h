#pragma once
// The channel section's effects rack page: half 0 shows effects slots 1-4 ("FX1 - 4"), half 1
// slots 5-8 ("FX5 - 8"), one 246-pixel column per slot: the effect's picture (a click opens the
// slot's window), its type, the type chooser, the sources (slots 1-4) or insert points (slots
// 5-8) with their on buttons, two level meters and the tap button. The page of slots 1-4 also
// hands change records to the effect editors, follows the console's FX screen and flashes the
// tap buttons of every slot. It gets the change records that the channel section routes to it.

#include "model/queue/cmessage.h"
#include "widgets/controls/gmeter.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class Cparam;

// The names of the 57 insert point values: "Off", "Ch 01" to "Ch 32", "Bus 01" to "Bus 16",
// "Mtx 1" to "Mtx 6", "Main LR", "Main MC".
extern const char* const kInsertSourceNames[57];

class Cchanfx : public juce::Component, public juce::Button::Listener, public juce::ComboBox::Listener
{
public:
    static constexpr int kColumns = 4;
    static constexpr int kColumnWidth = 246;

    explicit Cchanfx (int half);
    ~Cchanfx() override;

    int getHalf() const { return half; }
    int getFirstSlot() const { return firstSlot; }

    // Refreshes what the page shows of the record's node; the result is ignored by the caller.
    bool handleMessage (const Cmessage& record);

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    // The controls of column k (0-3); source j (0 first, 1 second).
    xButton& getTypeButton (int k) { return *columns[at (k)].typeButton; }
    xButton& getEditButton (int k) { return *columns[at (k)].editButton; }
    xButton& getTapButton (int k) { return *columns[at (k)].tapButton; }
    xCombobox& getTypeSelector (int k) { return *columns[at (k)].typeSelector; }
    juce::ComboBox& getSourceSelector (int k, int j) { return *columns[at (k)].sources[at (j)]; }
    iButton& getInsertOnButton (int k, int j) { return *columns[at (k)].insertOn[at (j)]; }
    iButton& getReturnOnButton (int k, int j) { return *columns[at (k)].returnOn[at (j)]; }
    gMeter& getMeter (int k, int j) { return *columns[at (k)].meters[at (j)]; }

private:
    static size_t at (int i) { return static_cast<size_t> (i); }

    struct Column
    {
        std::unique_ptr<xButton> typeButton;
        std::unique_ptr<xButton> editButton;
        std::unique_ptr<xCombobox> typeSelector;
        std::array<std::unique_ptr<juce::ComboBox>, 2> sources;
        std::unique_ptr<xButton> tapButton;
        std::array<std::unique_ptr<iButton>, 2> insertOn;
        std::array<std::unique_ptr<iButton>, 2> returnOn;
        std::array<std::unique_ptr<gMeter>, 2> meters;
        std::array<int, 2> shownInsert { { -1, -1 } }; // slots 5-8: the insert point value shown
    };

    // Slots 1-4: shows source j of column k from its source leaf and insert point.
    void showSource (int k, int j);
    // Slots 5-8: shows insert point j of column k.
    void showInsertPoint (int k, int j);
    void bindInsertOn (iButton& button, int insertValue);
    bool handleNodeRecord (const Cmessage& record);
    void handleMeters (const Cmessage& record);

    const int half;
    const int firstSlot;
    std::array<Column, kColumns> columns;
};

// Posts the change records of the four slots' source leaves and of the 22 insert point leaves,
// so that the rack pages show their first state (once, at start-up).
void notifyFxSourceNodes();

// The insert "on" leaf of the strip that insert point value v (0-56) names; null for 0.
Cparam* insertOnLeafOf (int insertValue);
