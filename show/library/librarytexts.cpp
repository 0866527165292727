#include "show/library/librarytexts.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/channelpreset.h"
#include "model/files/filedialogs.h"
#include "model/files/textformat.h"

const char* const kRoutingScopeLabels[RoutingPreset::kGroups] = { "Channel In", "Analog Out", "Aux Out", "W71 Out",
                                                                   "Card Out",   "AES50 Out",  "XLR Out" };

namespace
{
bool startsWith (std::string_view text, std::string_view prefix) { return text.substr (0, prefix.size()) == prefix; }

Cfxunit* fxUnit (int slot) { return consoleRoot != nullptr && slot >= 0 && slot < kNumFxSlots ? consoleRoot->fxUnits[static_cast<size_t> (slot)] : nullptr; }

// The text cut after its last whole line within the limit.
std::string limited (std::string text, size_t limit)
{
    if (text.size() > limit)
        text.resize (text.rfind ('\n', limit - 1) + 1);
    return text;
}

// Whether the keyword is, exactly, one of the entries of the slot's type leaf.
bool slotTakesKeyword (const Cfxunit& unit, std::string_view keyword)
{
    const Cparam& type = *unit.getTypeParam();
    for (int i = 0; i < type.getNumSteps(); ++i)
        if (const char* entry = type.getEnumText (i); entry != nullptr && keyword == entry)
            return true;
    return false;
}
} // namespace

std::string presetHeaderPlaceholder()
{
    std::string header (kFileHeaderSize - 1, ' ');
    header[0] = '#';
    return header + "\n";
}

//==============================================================================
std::string buildEffectsPresetText (int slot)
{
    const Cfxunit* unit = fxUnit (slot);
    if (unit == nullptr)
        return {};
    // "/fx/N/" cut off: the lines read "type", "source" and "par".
    return limited (presetHeaderPlaceholder() + toText (*unit, 6), EffectsPreset::kMaxBytes);
}

int effectsSlotType (int slot)
{
    const Cfxunit* unit = fxUnit (slot);
    return unit != nullptr ? unit->getEffectType() : -1;
}

bool effectsSlotOffers (int slot, int fxType)
{
    const Cfxunit* unit = fxUnit (slot);
    const int count = unit != nullptr ? unit->getTypeParam()->getNumSteps() : 0;
    for (int position = 0; position < count; ++position)
        if (fxSlotType (slot, position) == fxType)
            return true;
    return false;
}

EffectsApply applyEffectsPreset (int slot, std::string_view text)
{
    Cfxunit* unit = fxUnit (slot);
    if (unit == nullptr)
        return EffectsApply::nothing;
    // Only "type" and "par": the slot's input source is never loaded.
    const std::string lines = effectsPresetLines (std::string (text));
    bool typeTaken = true;
    forEachPresetLine (lines,
                       [&] (std::string_view, std::string_view body)
                       {
                           if (body.substr (0, body.find (' ')) != "type")
                               return;
                           // The whole keyword, exactly: a cut one ("type G") or none ("type ")
                           // would fail as a line and leave the parameters on the current effect.
                           std::string_view keyword = body.size() > 5 ? body.substr (5) : std::string_view();
                           while (! keyword.empty() && (keyword.back() == ' ' || keyword.back() == '\t'))
                               keyword.remove_suffix (1);
                           typeTaken = typeTaken && slotTakesKeyword (*unit, keyword);
                       });
    if (! typeTaken)
        return EffectsApply::wrongType;
    if (lines.empty())
        return EffectsApply::nothing;
    // The user's edits of the slot: linked halves of a dual effect follow them.
    return startPresetLoad (*unit, lines) ? EffectsApply::started : EffectsApply::nothing;
}

//==============================================================================
std::string buildRoutingPresetText()
{
    if (consoleRoot == nullptr)
        return {};
    std::string text = presetHeaderPlaceholder();
    if (const Cnode* routing = consoleRoot->find ("config/routing"))
        toText (*routing, text, 0);
    // Main 1-16, aux 1-6, the monitoring-network outputs 1-16 and the two AES/EBU outputs.
    for (int i = 0; i < 40; ++i)
        toText (*consoleRoot->outputs[static_cast<size_t> (i)], text, 0);
    return limited (text, RoutingPreset::kMaxBytes);
}

int routingRecallScope()
{
    const Clocal* local = localTree();
    return local != nullptr ? scopeOfToggles (local->lib->broutscope) : 0;
}

bool routingScopeKeepsLine (std::string_view body, int scope)
{
    using namespace RoutingPreset;
    static constexpr std::pair<const char*, int> kGroupsByPrefix[] = {
        { "config/routing/IN", ChannelIn }, { "outputs/main", AnalogOut },       { "outputs/aux", AuxOut },
        { "outputs/aes", AuxOut },          { "outputs/w71", W71Out },            { "config/routing/CARD", CardOut },
        { "config/routing/AES50", Aes50Out }, { "config/routing/OUT", XlrOut },
    };
    // Anything else (the playback blocks, the record/play switch, other outputs) is never kept.
    for (const auto& [prefix, group] : kGroupsByPrefix)
        if (startsWith (body, prefix))
            return (scope & group) != 0;
    return false;
}

bool applyRoutingPreset (std::string_view text, int scope)
{
    if (consoleRoot == nullptr)
        return false;
    std::string copy;
    forEachPresetLine (text,
                       [&copy, scope] (std::string_view line, std::string_view body)
                       {
                           if (routingScopeKeepsLine (body, scope))
                               copy.append (line).append ("\n");
                       });
    return ! copy.empty() && startTextLoad (*consoleRoot, copy);
}
