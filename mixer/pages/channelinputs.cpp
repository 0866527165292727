/*
 * Turns the input and insert selections of a strip into display text, and guards the choices that
 * affect other strips. Source names are resolved through the console's routing leaves, so the same
 * entry can read differently when the routing or its switch changes; feedChanged tells which
 * records matter to a strip for that reason. Insert choices go through chooseInsert, which looks
 * for another user before it writes, and toggleLink may likewise ask first. The two bindShown
 * helpers hide a control that has no leaf.
 */
#include "mixer/pages/channelinputs.h"

#include "mixer/strips/stripnodes.h"
#include "model/console/cconfig.h"
#include "model/console/cfxunit.h"
#include "model/console/cheadamp.h"
#include "model/queue/dispatcher.h"
#include "model/seams/dialogs.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"


namespace
{
// The plain source names of entries 33-64.
juce::String plainSourceName (int n)
{
    if (n <= 38)
        return "Aux " + juce::String (n - 32);
    if (n == 39)
        return "USB L";
    if (n == 40)
        return "USB R";
    // Left and right alternate from 41 on: entry 43 gives (43 - 41) / 2 + 1 = 2 with an even
    // offset, hence "Fx 2L".
    if (n <= 48)
        return "Fx " + juce::String ((n - 41) / 2 + 1) + ((n - 41) % 2 == 0 ? "L" : "R");
    return "Bus " + juce::String (n - 48).paddedLeft ('0', 2);
}

// "In05", "A13", "B02", "Crd08" for a block value b and the input k (0-based) within the group.
juce::String groupInput (int group, int k)
{
    static const char* const names[] = { "In", "A", "B", "Crd" };
    return juce::String (names[juce::jlimit (0, 3, group)]) + juce::String (k + 1).paddedLeft ('0', 2);
}

int blockValue (int block)
{
    Cconfig* config = consoleRoot != nullptr ? consoleRoot->config : nullptr;
    if (config == nullptr)
        return 0;
    // The switch value selects one of several consecutive sets of kPlayBlock leaves, and block is
    // the place within that set. The limit below keeps the index inside the array.
    const int set = Cconfig::kPlayBlock * strips::valueOf (config->routswitch);
    return strips::valueOf (config->routingLeaves[static_cast<size_t> (juce::jlimit (0, Cconfig::kRoutingLeaves - 1, set + block))]);
}

juce::String sourceText (int n)
{
    if (n <= 0)
        return "OFF";
    if (n <= 32)
    {
        // Each block value routes eight inputs. For entry 13 the block is 1 and k is 4; if that
        // block holds 5, the group is "A" with base 1, so the input is 8 * 1 + 4, shown as "13 :
        // A13".
        const int b = blockValue ((n - 1) / 8);
        const int k = (n - 1) % 8;
        const int group = b <= 3 ? 0 : b <= 9 ? 1 : b <= 15 ? 2 : 3;
        const int base = group == 0 ? b : group == 1 ? b - 4 : group == 2 ? b - 10 : b - 16;
        return juce::String (n).paddedLeft ('0', 2) + " : " + groupInput (group, 8 * base + k);
    }
    if (n <= 38)
    {
        // The aux inputs come in twos, fours or sixes from a device: the input's place in the
        // device's group numbers it.
        const int b = blockValue (Cconfig::kAuxBlock);
        const int k = n - 33;
        // Values 1-12 run in threes per group, offering two, four or six inputs. With b = 5 the
        // group is "A" with four inputs: entry 36 has k = 3 and reads "A4 : A04", while entry 37
        // has k = 4 and falls back to "Aux 5".
        if (b != 0 && b <= 12 && k < 2 * ((b - 1) % 3 + 1))
            return "A" + juce::String (n - 32) + " : " + groupInput ((b - 1) / 3, k);
        return plainSourceName (n);
    }
    return n <= 64 ? plainSourceName (n) : juce::String();
}

juce::String insertText (int n)
{
    if (n <= 0 || consoleRoot == nullptr)
        return "OFF";
    if (n <= 16)
    {
        // Two entries share a unit, odd for left and even for right: entries 3 and 4 both give
        // slot 1, shown as "Fx2L" and "Fx2R".
        const int slot = (n - 1) / 2;
        Cfxunit* unit = consoleRoot->fxUnits[static_cast<size_t> (slot)];
        const juce::String half = "Fx" + juce::String (slot + 1) + (n % 2 == 1 ? "L" : "R");
        const juce::String text = half + ":" + juce::String (unit != nullptr ? unit->getTypeParam()->valueText() : std::string());
        // Square brackets mark an entry whose source is set, here the unit's input on the same
        // side. A unit without a source object counts as not fed.
        bool fed = false;
        if (unit != nullptr && unit->getSource() != nullptr)
            fed = strips::valueOf (n % 2 == 1 ? unit->getSource()->getLeft() : unit->getSource()->getRight()) != 0;
        return fed ? "[" + text + "]" : text;
    }
    if (n <= 22)
    {
        const juce::String text = "Aux " + juce::String (n - 16);
        // Entry 17 maps to output 16 and entry 22 to output 21.
        const Coutputs* out = consoleRoot->outputs[static_cast<size_t> (16 + n - 17)];
        return out != nullptr && strips::valueOf (out->src) != 0 ? "[" + text + "]" : text;
    }
    return {};
}

Cparam* insertSel (int strip)
{
    Cchannel* c = strips::channel (strip);
    return c != nullptr && c->insert != nullptr ? c->insert->sel : nullptr;
}
} // namespace

namespace ChannelInputs
{
juce::String getSourceText (int list, int entry) { return list == 0 ? sourceText (entry) : insertText (entry); }

int findInsertUser (int excludedStrip, int sel)
{
    // Searches strips 0-31, then 48-71, and returns the first match; 32-47 are skipped. A strip
    // without an insert leaf reads as -1, so it cannot match a real entry.
    for (int range = 0; range < 2; ++range)
        for (int s = range == 0 ? 0 : 48; s < (range == 0 ? 32 : 72); ++s)
            if (s != excludedStrip && strips::valueOf (insertSel (s), -1) == sel)
                return s;
    return kNoUser;
}

bool insertIsFree (int strip, int entry)
{
    if (findInsertUser (strip, entry) != kNoUser)
        return false;
    // Strip 70 also blocks the twin of its entry. The test therefore runs both ways: other strips
    // compare the twin with strip 70's choice, and strip 70 looks for the twin among all the
    // others.
    if (strip != 70)
        return strips::valueOf (insertSel (70), -1) != twin (entry);
    return findInsertUser (70, twin (entry)) == kNoUser;
}

void chooseInsert (int strip, int entry)
{
    Cparam* sel = insertSel (strip);
    if (sel == nullptr)
        return;
    // Zero or less means off, which any number of strips may share, so it skips the check and is
    // stored as 0.
    if (entry <= 0 || insertIsFree (strip, entry))
    {
        sel->setValue (juce::jmax (0, entry));
        return;
    }
    // Button 0 is "Ok". Any other answer leaves the stored entry alone and only posts a change for
    // the leaf.
    if (dialogs().ask (Dialogs::Icon::Question, "Insert position already in use!", "Do you want to overwrite?", { "Ok", "Cancel" }) == 0)
        sel->setValue (entry);
    else
        sel->postChange();
}

Cheadamp* feedingHeadamp (const Cchannel& s)
{
    if (s.config == nullptr || s.config->source == nullptr)
        return nullptr;
    // Source values count from 1 with 0 as off, whereas the lookup takes a zero-based number, so
    // off is passed as -1.
    return findHeadampForSource (s.config->source->getValue() - 1, true);
}

bool feedChanged (const Cchannel& s, const Cmessage& record)
{
    if (consoleRoot == nullptr || s.getStrip() >= 40 || s.config == nullptr || s.config->source == nullptr)
        return false;
    const void* p = record.pointer;
    if (record.type == NodeType::StripConfig)
        return p == s.config->source;
    if (record.type != NodeType::Routing)
        return false;
    const Cconfig& config = *consoleRoot->config;
    // Flipping the switch swaps the whole set of blocks, so it counts for every strip that gets
    // this far, whatever its source.
    if (p == config.routswitch)
        return true;
    const int d = s.config->source->getValue();
    for (int r = 0; r < Cconfig::kRoutingLeaves; ++r)
        if (p == config.routingLeaves[static_cast<size_t> (r)])
            return d >= 1 && d <= 40 && r - Cconfig::kPlayBlock * config.routswitch->getValue() == (d - 1) / 8;
    // A routing leaf matters only if it lies in the active set and covers the strip's source.
    // Source 13 belongs to block (13 - 1) / 8 = 1, so with the switch at 1 only leaf kPlayBlock +
    // 1 returns true; sources 33-40 belong to block 4.
    return false;
}

void bindShown (iButton& button, Cparam* leaf)
{
    button.leaf = leaf;
    // rebind works on the leaf just assigned, so the assignment comes first, and a null leaf skips
    // it and hides the button.
    if (leaf != nullptr)
        button.rebind();
    button.setVisible (leaf != nullptr);
}

void bindShown (xFader& fader, Cparam* leaf)
{
    fader.setParam (leaf);
    fader.setVisible (leaf != nullptr);
}

bool toggleLink (int strip)
{
    Cparam* link = strips::linkLeafOf (strip);
    if (link == nullptr)
        return false;
    const Cparam* confirm = strips::consolePrefs() != nullptr ? strips::consolePrefs()->confirm_general : nullptr;
    // Only making a link is confirmed, and only when the preference is on; unlinking goes straight
    // through.
    if (strips::valueOf (confirm) != 0 && link->getValue() == 0)
    {
        // Rounds down to the even strip of the pair: strips 4 and 5 both give 4, so the question
        // names the same two strips from either side.
        const int first = 2 * (strip / 2);
        const std::string message = std::string (kStripLongNames[first]) + " and " + kStripLongNames[first + 1] + " ?";
        if (dialogs().ask (Dialogs::Icon::Question, "Do you want to LINK ", message, { "Ok", "Cancel" }) != 0)
            return false;
    }
    link->toggle();
    return true;
}
} // namespace ChannelInputs
