// The Effects page (its target slot, the types a slot takes, type and parameter lines only) and
// the Routing page (its recall scope, and presets longer than the other libraries').

#include "tests/library/library_fixture.h"

#include "show/library/librarytexts.h"

#include <cstring>

namespace
{
using librarytest::LibraryRig;

// Runs the Effects and Routing pages through saving and loading, and checks the stored text, the
// console's parameters and the dialogs. Entries of library 1 are effects presets, those of library
// 2 routing presets; tests fill them with store or savePreset and load them back. The target slot
// comes from actfx or from the second argument of savePreset and loadPreset, the routing scope
// from a row of toggles. Parameter changes are followed by deliver before the pages' reaction is
// checked, and setType and setRoutingScope already include that call.
class EffectsRoutingTest : public LibraryRig
{
protected:
    EffectsRoutingTest() { makePages(); }

    Cfxunit& slot (int s) { return *consoleRoot->fxUnits[static_cast<size_t> (s)]; }
    std::string slotText (int s) { return toText (slot (s), 0); }
    void setType (int s, const char* keyword)
    {
        slot (s).getTypeParam()->parseValue (keyword, static_cast<int> (std::strlen (keyword)));
        deliver();
    }
    void setRoutingScope (int scope)
    {
        // Bit i of the mask goes to toggle i as 0 or 1, so a mask of 0 switches them all off and
        // RoutingPreset::All can be passed as it is.
        for (size_t i = 0; i < lib().broutscope.size(); ++i)
            lib().broutscope[i]->setValue ((scope >> i) & 1);
        deliver();
    }
};

TEST_F (EffectsRoutingTest, EffectsSaveTakesTheTargetSlot)
{
    // The target slot counts from 0: the value 2 is the same slot that setType (2, ...) changes
    // below.
    lib().actfx->setValue (2);
    deliver();
    EXPECT_EQ (effects->getTargetSlot(), 2);
    setType (2, "PLAT");
    lib().fxname->setText ("Plate");
    ASSERT_TRUE (effects->savePreset (0));
    const std::string text = file (1, 0);
    // The %0000000000000100 field is binary 4, the same number the entry's flags hold: for an
    // effects preset the flags are the effect type's number, not a set of bits.
    EXPECT_EQ (text.substr (0, 38), "#2.7# 1 \"Plate\" 1 %0000000000000100 1 ");
    // The header takes the first 128 characters, so the body starts at offset 128. The source line
    // is saved too; leaving it out is the job of loading.
    EXPECT_EQ (text.substr (128, 17), "type PLAT\nsource ");
    EXPECT_EQ (entry (1, 0).flags->getValue(), 4);
    EXPECT_EQ (lib().temp->flags->getValue(), 4);
    EXPECT_STREQ (fxTypeLongName (entry (1, 0).flags->getValue()), "Plate Reverb");
}

TEST_F (EffectsRoutingTest, EffectsLoadTakesTypeAndParametersButNeverTheSource)
{
    setType (1, "PLAT");
    // Five steps above the minimum, so that the comparison after loading does not rest on a
    // parameter standing at its lowest step.
    slot (1).getParam (2)->setValue (slot (1).getParam (2)->getMinStep() + 5);
    // The saved preset now carries MIX3 as its source, which would show up in slot 0 if loading
    // applied that line.
    slot (1).getSource()->getLeft()->parseValue ("MIX3", 4);
    lib().fxname->setText ("Mine");
    ASSERT_TRUE (effects->savePreset (3, 1));
    const std::string sourceBefore = toText (*slot (0).getSource(), 0);

    // Saved from slot 1 and loaded into slot 0: the second argument picks the slot, and the page's
    // target follows it.
    ASSERT_TRUE (effects->loadPreset (3, 0));
    deliver();
    EXPECT_EQ (effects->getTargetSlot(), 0);
    EXPECT_EQ (slot (0).getTypeParam()->valueText(), "PLAT");
    EXPECT_EQ (slot (0).getParam (2)->getValue(), slot (1).getParam (2)->getValue());
    EXPECT_EQ (toText (*slot (0).getSource(), 0), sourceBefore);
}

TEST_F (EffectsRoutingTest, ATypeTheSlotDoesNotTakeIsRefused)
{
    store (1, 0, "Hall", 0, "type HALL\npar 5 5 5\n");
    setType (4, "GEQ");
    const std::string before = slotText (4);
    // True here does not mean that the preset was applied: the refusal shows only in the dialog
    // and in the unchanged slot text.
    ASSERT_TRUE (effects->loadPreset (0, 4));
    deliver();
    EXPECT_EQ (dialogs.titles(), std::vector<std::string> { "Sorry, wrong effect type!" });
    EXPECT_EQ (slotText (4), before);

    // A cut or missing keyword is no type at all; the parameters never land on the slot's effect.
    const std::string slotZero = slotText (0);
    // One keyword is cut short, one is empty and one has a letter too many after GEQ2, so neither
    // a matching beginning nor a longer word may pass for a type. Each pass overwrites the same
    // entry and expects exactly one new dialog.
    for (const char* body : { "type G\npar 7 7 7\n", "type \npar 7 7 7\n", "type GEQ2x\npar 7\n" })
    {
        store (1, 1, "Cut", 0, body);
        effects->loadPreset (1, 0);
        deliver();
        EXPECT_EQ (dialogs.titles(), std::vector<std::string> { "Sorry, wrong effect type!" }) << body;
        EXPECT_EQ (slotText (0), slotZero) << body;
    }
}

TEST_F (EffectsRoutingTest, RowsASlotCannotTakeAreGreyedEmptyOnesToo)
{
    store (1, 0, "Hall", 0, "type HALL\n");
    store (1, 1, "Eq", 23, "type GEQ\n");
    for (int row : { 0, 1, 2 })
        EXPECT_FALSE (effects->rowGreyed (row)) << row;
    // Moving the target to slot 5 turns the result round for the hall in row 0, while row 1, whose
    // flags 23 stand for the graphic EQ, stays available.
    lib().actfx->setValue (5);
    deliver();
    EXPECT_TRUE (effects->rowGreyed (0));
    EXPECT_FALSE (effects->rowGreyed (1));
    EXPECT_TRUE (effects->rowGreyed (2)); // empty: flags 0 names the hall
    EXPECT_FALSE (channel->rowGreyed (0));
}

TEST_F (EffectsRoutingTest, RoutingScopeTable)
{
    using namespace RoutingPreset;
    // Group 0 marks lines that no scope bit lets through. The AES outputs belong to AuxOut,
    // whereas the AES50 blocks have a group of their own.
    const struct
    {
        const char* body;
        int group;
    } lines[] = {
        { "config/routing/IN AN1-8", ChannelIn },    { "outputs/main/01 3 POST OFF", AnalogOut }, { "outputs/main/16/delay ON 3.0", AnalogOut },
        { "outputs/aux/06 1 PRE OFF", AuxOut },      { "outputs/aes/02 4 POST OFF", AuxOut },     { "outputs/w71/03/Vq A Vq8 Live 1", W71Out },
        { "config/routing/CARD AN1-8", CardOut },    { "config/routing/AES50A A1-8", Aes50Out }, { "config/routing/AES50B B1-8", Aes50Out },
        { "config/routing/OUT AN1-4", XlrOut },      { "config/routing/PLAY AN1-8", 0 },          { "config/routing REC", 0 },
        { "outputs/rec/01 1 POST", 0 },              { "ch/01/mix ON", 0 },
    };
    for (const auto& line : lines)
    {
        EXPECT_EQ (routingScopeKeepsLine (line.body, All), line.group != 0) << line.body;
        // Taking out the line's own group must drop it even with the other bits set. For group 0
        // the mask stays All, and the line is still dropped.
        EXPECT_FALSE (routingScopeKeepsLine (line.body, All & ~line.group)) << line.body;
        // Each bit alone keeps the line only if it is the line's group; 1 << bit is never 0, so
        // group 0 lines fail for each bit.
        for (int bit = 0; bit < kGroups; ++bit)
            EXPECT_EQ (routingScopeKeepsLine (line.body, 1 << bit), line.group == (1 << bit)) << line.body << " bit " << bit;
    }
}

TEST_F (EffectsRoutingTest, RoutingLoadKeepsToItsScopeAndReadsTheWholePreset)
{
    leaf ("outputs/aes/02/src").setValue (7);
    leaf ("outputs/main/01/src").setValue (3);
    leaf ("config/routing/PLAY/1-8").setValue (2);
    lib().routname->setText ("Stage");
    ASSERT_TRUE (routing->savePreset (0));
    // Longer than the 2048 bytes the other libraries read: its last lines are the AES outputs.
    const std::string saved = file (2, 0);
    ASSERT_GT (saved.size(), 2048u);
    // The search starts at size - 2 to step over the final newline, finds the one before it, and
    // so gives the start of the last line.
    EXPECT_EQ (saved.substr (saved.rfind ('\n', saved.size() - 2) + 1, 15), "/outputs/aes/02");
    EXPECT_EQ (entry (2, 0).flags->getValue(), 0);

    // Moves the leaves away from the saved 7, 3 and 2, so that a restored value can be told from
    // one left alone.
    auto change = [this]
    {
        leaf ("outputs/aes/02/src").setValue (1);
        leaf ("outputs/main/01/src").setValue (1);
        leaf ("config/routing/PLAY/1-8").setValue (5);
        leaf ("config/routing/routswitch").setValue (1);
        deliver();
    };
    change();
    setRoutingScope (0);
    // With an empty scope loadPreset still succeeds, but applying the text returns false and both
    // outputs keep the 1 set by change.
    ASSERT_TRUE (routing->loadPreset (0));
    EXPECT_FALSE (routing->applyRoutingPresetText());
    deliver();
    EXPECT_EQ (leaf ("outputs/main/01/src").getValue(), 1);
    EXPECT_EQ (leaf ("outputs/aes/02/src").getValue(), 1);

    setRoutingScope (RoutingPreset::AuxOut);
    ASSERT_TRUE (routing->loadPreset (0));
    deliver();
    // This value stands on the last line of the preset, beyond 2048 bytes, so getting 7 back also
    // proves that the whole text was read.
    EXPECT_EQ (leaf ("outputs/aes/02/src").getValue(), 7);
    EXPECT_EQ (leaf ("outputs/main/01/src").getValue(), 1);

    setRoutingScope (RoutingPreset::All);
    ASSERT_TRUE (routing->loadPreset (0));
    deliver();
    EXPECT_EQ (leaf ("outputs/main/01/src").getValue(), 3);
    // Even the full scope leaves PLAY at 5 instead of the saved 2, because its lines belong to no
    // group.
    EXPECT_EQ (leaf ("config/routing/PLAY/1-8").getValue(), 5);
    EXPECT_EQ (leaf ("config/routing/routswitch").getValue(), 1);
}
} // namespace
