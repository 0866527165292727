// The rack pages, the info boxes, the type chooser and the A/B link.

#include "effects/rack/fxlink.h"
#include "effects/rack/rackselect.h"
#include "model/queue/receivers.h"
#include "tests/effects/effects_fixture.h"
#include "widgets/look/effectpictures.h"

namespace
{
using fxtest::EffectsTest;
using fxtest::typeOf;

class RackPages : public EffectsTest
{
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        makePages();
    }

    xButton& pageButton (int slot) { return *gFxInfoBoxesRight[static_cast<size_t> (slot)]->getPageButton(); }
    iButton& linkButton (int slot) { return *gFxInfoBoxesRight[static_cast<size_t> (slot)]->getLinkButton(); }
};

// The page button steps through the pages and back to the first; dual types read "A" and "B".
TEST_F (RackPages, PageButtonLabels)
{
    struct Case
    {
        const char* keyword;
        std::vector<const char*> labels; // from page 0, one click each
    };
    const Case cases[] = {
        { "HALL", { "1/2", "2/2", "1/2" } },
        { "CHAM", { "1/3", "2/3", "3/3", "1/3" } },
        { "GEQ2", { "A", "B", "A" } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE (c.keyword);
        setType (0, c.keyword);
        toggleEffectWindow (0, true);
        deliver();
        for (size_t i = 0; i < c.labels.size(); ++i)
        {
            EXPECT_TRUE (pageButton (0).isVisible());
            EXPECT_EQ (pageButton (0).getButtonText(), juce::String (c.labels[i]));
            if (i + 1 == c.labels.size())
                break;
            pageButton (0).triggerClick();
            ASSERT_TRUE (widgettest::runPosted());
            deliver();
        }
    }
    // One page, dual or not: no page button; the dual one shows the A/B link.
    for (const char* keyword : { "PIT", "DES2", "WAVD", "SON", "SUB" })
    {
        SCOPED_TRACE (keyword);
        setType (0, keyword);
        deliver();
        EXPECT_FALSE (pageButton (0).isVisible());
        EXPECT_EQ (linkButton (0).isVisible(), fxTypeIsDual (typeOf (keyword)));
    }
}

// Switching the link on while side B of "FAC2" is shown copies parameters 7-13 onto 0-6; off
// copies nothing.
TEST_F (RackPages, LinkCopiesTheShownSide)
{
    setType (0, "FAC2");
    toggleEffectWindow (0, true);
    fxlayer (0).setValue (1);
    deliver();
    for (int i = 0; i < 7; ++i)
        param (0, 7 + i).setValue (param (0, 7 + i).getMaxStep() - i % 2);
    deliver();
    linkButton (0).triggerClick();
    ASSERT_TRUE (widgettest::runPosted());
    EXPECT_NE (unit (0).halvesLinked.load(), 0);
    EXPECT_TRUE (linkButton (0).getToggleState());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (param (0, i).getValue(), param (0, 7 + i).getValue()) << i;
    deliver();

    linkButton (0).triggerClick();
    ASSERT_TRUE (widgettest::runPosted());
    EXPECT_EQ (unit (0).halvesLinked.load(), 0);
    EXPECT_FALSE (linkButton (0).getToggleState());
    const int before = param (0, 0).getValue();
    param (0, 7).setValue (0);
    deliver();
    EXPECT_EQ (param (0, 0).getValue(), before);
}

// The link lamp follows the slot for every dual type, one page or two: a type change clears the
// link, and the lamp shows it at the next page update.
TEST_F (RackPages, TypeChangeClearsTheLinkLamp)
{
    for (const char* keyword : { "SON", "GEQ2" })
    {
        SCOPED_TRACE (keyword);
        setType (2, keyword);
        toggleEffectWindow (2, true);
        linkButton (2).triggerClick();
        ASSERT_TRUE (widgettest::runPosted());
        deliver();
        ASSERT_TRUE (linkButton (2).getToggleState());
        setType (2, "SUB");
        EXPECT_EQ (unit (2).halvesLinked.load(), 0);
        EXPECT_FALSE (linkButton (2).getToggleState());
    }
}

// While a "GEQ2" slot is linked, moving parameter 5 moves parameter 37 once, and the reverse;
// the returning record of the copy does not pull a leaf that moved on back to an older value.
TEST_F (RackPages, LinkedHalvesFollowEachOther)
{
    setType (0, "GEQ2");
    unit (0).halvesLinked.store (1);
    param (0, 5).setValue (10);
    deliver();
    EXPECT_EQ (param (0, 37).getValue(), 10);
    param (0, 37).setValue (50);
    deliver();
    EXPECT_EQ (param (0, 5).getValue(), 50);

    // A fast drag: the leaf moves on before the copy's record has come back.
    param (0, 5).setValue (20);
    const auto first = capture.take();
    for (const Cmessage& r : first)
        for (auto& p : pages)
            p->handleMessage (r);
    EXPECT_EQ (param (0, 37).getValue(), 20);
    param (0, 5).setValue (21); // moved on meanwhile
    deliver();                  // the echo of 37, then 5's own record
    EXPECT_EQ (param (0, 5).getValue(), 21);
    EXPECT_EQ (param (0, 37).getValue(), 21);
}

// A load sets both halves as it holds them, also while they are linked: its values are copied
// nowhere. An edit after it is copied again.
TEST_F (RackPages, ALoadLeavesLinkedHalvesAsItHoldsThem)
{
    setType (0, "GEQ2");
    unit (0).halvesLinked.store (1);
    auto receiver = recordReceivers().add (RecordReceivers::channelSection, [this] (const Cmessage& r) {
        for (auto& p : pages)
            p->handleMessage (r);
    });
    param (0, 5).setValue (10);
    param (0, 37).setValue (50);
    for (const Cmessage& r : capture.take())
        recordReceivers().deliver (r, ChangeOrigin::load);
    EXPECT_EQ (param (0, 5).getValue(), 10);
    EXPECT_EQ (param (0, 37).getValue(), 50);
    param (0, 5).setValue (12);
    for (const Cmessage& r : capture.take())
        recordReceivers().deliver (r);
    EXPECT_EQ (param (0, 37).getValue(), 12);
}

// The dual de-esser links each parameter to its twin by name: LowA with LowB (2), not HighB.
TEST_F (RackPages, DeEsserLinkPairsByName)
{
    setType (0, "DES2");
    unit (0).halvesLinked.store (1);
    param (0, 0).setValue (33);
    deliver();
    EXPECT_EQ (param (0, 2).getValue(), 33);
    EXPECT_NE (param (0, 3).getValue(), 33);
    param (0, 5).setValue (1);
    deliver();
    EXPECT_EQ (param (0, 4).getValue(), 1);
}

// The type chooser lists the slot's types in its enumeration order; a click sets the type and
// leaves the chooser open.
TEST_F (RackPages, ChooserListsTheSlotsTypes)
{
    Cfxrackselect chooser5 (5);
    EXPECT_EQ (chooser5.getNumRows(), 34);
    EXPECT_STREQ (fxLongName (chooser5.typeOfRow (0)), "Dual Graphic EQ");
    EXPECT_STREQ (fxLongName (chooser5.typeOfRow (33)), "Suboctaver");

    Cfxrackselect chooser0 (0);
    EXPECT_EQ (chooser0.getNumRows(), 61);
    EXPECT_STREQ (fxLongName (chooser0.typeOfRow (0)), "Hall Reverb");
    EXPECT_EQ (chooser0.getTable().getSelectedRow(), 0);
    EXPECT_EQ (chooser0.getWidth(), 450);
    EXPECT_EQ (chooser0.getHeight(), 750);
    EXPECT_EQ (chooser0.getTable().getRowHeight(), 68);

    chooser0.cellClicked (13, 1, widgettest::mouseEvent (chooser0, {}));
    deliver();
    EXPECT_EQ (unit (0).getEffectType(), typeOf ("CRS"));
    EXPECT_EQ (page (0).getTypeSelector (0).getText(), "Stereo Chorus");
    fxtest::saveToGallery (chooser0, "type-chooser-slot1");
}

// Slots 1-4 take their sources from the busses, written as the console writes them; an insert
// source names the insert point and shows its strip's insert switch.
TEST_F (RackPages, SourcesAndInsertPoints)
{
    juce::ComboBox& first = page (0).getSourceSelector (1, 0);
    ASSERT_EQ (first.getNumItems(), 18);
    EXPECT_EQ (first.getItemText (8), "Bus 08");
    EXPECT_EQ (first.getItemText (9), "Bus 9");
    EXPECT_EQ (first.getItemText (10), "Bus 10");
    EXPECT_EQ (first.getItemText (17), "Main M/C");

    // Slot 2, source "Insert" with its first insert point on "Ch 03".
    unit (1).getSource()->getLeft()->setValue (0);
    root->insertHelper->slots[2]->setValue (3);
    deliver();
    EXPECT_EQ (first.getItemText (0), "Insert-Ch 03");
    iButton& insertOn = page (0).getInsertOnButton (1, 0);
    EXPECT_TRUE (insertOn.isVisible());
    EXPECT_EQ (insertOn.leaf, root->strips[2]->insert->on);
    root->strips[2]->insert->on->setValue (1);
    deliver();
    EXPECT_TRUE (insertOn.getToggleState());

    // A bus source shows the return switch of its own return channel.
    unit (1).getSource()->getRight()->setValue (4);
    deliver();
    iButton& returnOn = page (0).getReturnOnButton (1, 1);
    EXPECT_TRUE (returnOn.isVisible());
    EXPECT_FALSE (page (0).getInsertOnButton (1, 1).isVisible());
    EXPECT_EQ (returnOn.leaf, root->strips[Croot::kFirstFxReturn + 3]->mix->on);
    EXPECT_EQ (page (0).getSourceSelector (1, 1).getSelectedItemIndex(), 4);
    unit (1).getSource()->getLeft()->setValue (2);
    deliver();
    EXPECT_EQ (page (0).getReturnOnButton (1, 0).leaf, root->strips[Croot::kFirstFxReturn + 2]->mix->on);
}

// Choosing "Ch 05" as the first insert point of slot 6 resets the selector that showed it.
TEST_F (RackPages, InsertPointBelongsToOneSelector)
{
    Cparam& slot5First = *root->insertHelper->slots[8];
    Cparam& slot6First = *root->insertHelper->slots[10];
    slot5First.setValue (5);
    deliver();
    juce::ComboBox& shown5 = page (1).getSourceSelector (0, 0);
    juce::ComboBox& chosen6 = page (1).getSourceSelector (1, 0);
    ASSERT_EQ (shown5.getSelectedItemIndex(), 5);
    EXPECT_EQ (chosen6.getNumItems(), 57);

    chosen6.setSelectedItemIndex (5, juce::sendNotificationSync);
    EXPECT_EQ (shown5.getSelectedItemIndex(), 0);
    EXPECT_EQ (slot6First.getValue(), 5);
    deliver();
    EXPECT_EQ (chosen6.getSelectedItemIndex(), 5);
    EXPECT_TRUE (page (1).getInsertOnButton (1, 0).isVisible());
    EXPECT_EQ (shown5.getSelectedItemIndex(), slot5First.getValue());
}

// The page follows type changes: selector, picture, the open window's editor and the tap button.
TEST_F (RackPages, TypeChangeUpdatesTheColumn)
{
    EXPECT_FALSE (page (0).getTapButton (2).isVisible()); // "HALL" has no tap
    setType (2, "DLY");
    EXPECT_EQ (page (0).getTypeSelector (2).getText(), "Stereo Delay");
    EXPECT_TRUE (page (0).getTapButton (2).isVisible());
    EXPECT_TRUE (gFxInfoBoxesLeft[2]->getTapButton()->isVisible());

    // The level meters: four words per slot in meter set 9.
    std::array<float, 32> levels {};
    levels[4 * 2] = 1.0f;
    levels[4 * 2 + 3] = 0.5f;
    page (0).getMeter (2, 0).setLevel (0.0f, 0);
    page (0).handleMessage ({ 'M', 1, 9, levels.data() });
    fxtest::saveToGallery (page (0), "rack-fx1-4");
    fxtest::saveToGallery (page (1), "rack-fx5-8");
}
} // namespace

namespace
{
// One 240 x 67 picture per type, stacked in type order; neighbours differ.
TEST (EffectPictures, StripOfSixtyOnePictures)
{
    const juce::Image strip = EffectPictures::getStrip();
    EXPECT_EQ (strip.getWidth(), 240);
    EXPECT_EQ (strip.getHeight(), 61 * 67);
    EXPECT_EQ (EffectPictures::areaOf (24), juce::Rectangle<int> (0, 24 * 67, 240, 67));
    EXPECT_TRUE (EffectPictures::areaOf (61).isEmpty());
    auto differs = [&strip] (int a, int b)
    {
        int different = 0;
        for (int y = 0; y < 67; ++y)
            for (int x = 0; x < 240; ++x)
                if (strip.getPixelAt (x, a * 67 + y) != strip.getPixelAt (x, b * 67 + y))
                    ++different;
        return different > 100;
    };
    for (int t = 1; t < 61; ++t)
        EXPECT_TRUE (differs (t - 1, t)) << t;
}
} // namespace
