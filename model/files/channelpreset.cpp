#include "model/files/channelpreset.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/files/filedialogs.h"
#include "model/files/filestore.h"
#include "model/files/startup.h"
#include "model/files/textformat.h"
#include "model/queue/dispatcher.h"
#include "model/seams/dialogs.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <cstring>

char channelPresetBuffer[kChannelPresetBufferSize] {};
int channelPresetLength = 0;

const char* const kChannelScopeLabels[ChannelScope::kParts] = { "HA Config", "Scribble Strip", "Gate",      "Compressor",
                                                                 "EQ",        "Sends",          "Main/Fader" };

namespace
{
bool isSpace (char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool startsWith (std::string_view text, std::string_view prefix) { return text.substr (0, prefix.size()) == prefix; }

// The value after the blank that follows the first value of a line body ("gate ON ..." gives
// "ON ..."); n counts values after the first blank (0 the first value).
std::string_view valueAt (std::string_view body, int n)
{
    size_t pos = body.find (' ');
    for (int i = 0; i < n && pos != std::string_view::npos; ++i)
        pos = body.find (' ', pos + 1);
    return pos == std::string_view::npos ? std::string_view() : body.substr (pos + 1);
}

bool readsOn (std::string_view value) { return startsWith (value, "ON"); }

Cchannel* stripNode (int strip)
{
    if (consoleRoot == nullptr || strip < 0 || strip >= Croot::kStripCount)
        return nullptr;
    return consoleRoot->strips[static_cast<size_t> (strip)];
}

// The head-amp that feeds an input strip's source now, or null.
Cheadamp* headampOfStrip (const Cchannel& strip, bool controllableOnly)
{
    if (strip.getStrip() >= Croot::kFirstFxReturn || strip.config == nullptr || strip.config->source == nullptr)
        return nullptr;
    return findHeadampForSource (strip.config->source->getValue() - 1, controllableOnly);
}

// Where the band digit of each "eq/N" line of a text stands, in order, at most six.
std::vector<size_t> eqBandDigits (const std::string& text)
{
    std::vector<size_t> digits;
    size_t start = 0;
    while (start < text.size() && digits.size() < 6)
    {
        size_t end = text.find ('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const size_t body = text[start] == '/' ? start + 1 : start;
        if (end - body > 3 && text.compare (body, 3, "eq/") == 0)
            digits.push_back (body + 3);
        start = end + 1;
    }
    return digits;
}

// Renumbers the bands of a text in place by a table from band 1-6 to its new digit.
void renumberBands (std::string& text, const std::vector<size_t>& digits, const char (&to)[7])
{
    for (size_t at : digits)
    {
        const char band = text[at];
        if (band >= '1' && band <= '6')
            text[at] = to[band - '1'];
    }
}

// The lines of the 6-band EQ default text for bands 2 and 5: the bands that a 4-band preset does
// not bring when it is pasted onto a 6-band strip.
std::string defaultMiddleBands (const ResourceData& defaults)
{
    std::string lines;
    forEachPresetLine (std::string_view (defaults.data, static_cast<size_t> (defaults.size)),
                       [&lines] (std::string_view line, std::string_view body)
                       {
                           if (startsWith (body, "eq/2 ") || startsWith (body, "eq/5 "))
                               lines.append (line).append ("\n");
                       });
    return lines;
}

// The buffer's text as a view.
std::string_view presetText() { return std::string_view (channelPresetBuffer, static_cast<size_t> (std::clamp (channelPresetLength, 0, kChannelPresetBufferSize))); }
} // namespace

//==============================================================================
void forEachPresetLine (std::string_view text, const std::function<void (std::string_view line, std::string_view body)>& visit)
{
    size_t pos = 0;
    while (pos < text.size())
    {
        while (pos < text.size() && isSpace (text[pos]))
            ++pos;
        size_t end = pos;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const std::string_view line = text.substr (pos, end - pos);
        if (! line.empty() && line[0] != '#')
            visit (line, line[0] == '/' ? line.substr (1) : line);
        pos = end;
    }
}

int channelPresetPart (std::string_view body)
{
    if (startsWith (body, "preamp") || startsWith (body, "delay") || startsWith (body, "headamp"))
        return 0;
    if (startsWith (body, "config"))
        return 1;
    if (startsWith (body, "gate"))
        return 2;
    if (startsWith (body, "dyn"))
        return 3;
    if (startsWith (body, "eq"))
        return 4;
    if (startsWith (body, "mix"))
        return body.size() > 4 && (body[4] == '0' || body[4] == '1') ? 5 : 6;
    return -1;
}

int scopeOfToggles (const std::array<Cparam*, 7>& toggles)
{
    int scope = 0;
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]->getValue() != 0)
            scope |= 1 << i;
    return scope;
}

int channelRecallScope()
{
    const Clocal* local = localTree();
    return local != nullptr ? scopeOfToggles (local->lib->bchnscope) : 0;
}

//==============================================================================
void appendStripSection (std::string& text, const Cchannel& strip, const Cnode* section)
{
    if (section != nullptr)
        toText (*section, text, strip.getPathLength());
}

void dropLastShortValue (std::string& text)
{
    const size_t n = text.size();
    if (n < 4 || text[n - 1] != '\n' || text[n - 2] == ' ')
        return;
    const size_t blank = text[n - 3] == ' ' ? n - 3 : (n >= 5 && text[n - 4] == ' ' ? n - 4 : std::string::npos);
    if (blank != std::string::npos)
        text.erase (blank, n - 1 - blank);
}

void appendStripConfig (std::string& text, const Cchannel& strip)
{
    if (strip.config == nullptr)
        return;
    std::string line;
    appendStripSection (line, strip, strip.config);
    // Channels and aux inputs leave their input source out: a preset never re-patches a strip.
    if (strip.getStrip() < Croot::kFirstFxReturn)
        dropLastShortValue (line);
    text += line;
}

void appendHeadampLine (std::string& text, const Cheadamp* headamp)
{
    if (headamp == nullptr)
        return;
    // The path by number: the head-amps past the tree's 128 have no path of their own.
    char path[24];
    std::snprintf (path, sizeof (path), "/headamp/%03d", headamp->getHeadamp());
    text.append (path).append (" ").append (headamp->gain->valueText()).append (" ").append (headamp->phantom->valueText()).append ("\n");
}

//==============================================================================
void buildChannelPresetText (int strip)
{
    std::string text (kFileHeaderSize - 1, ' ');
    text[0] = '#';
    text += '\n';
    if (const Cchannel* s = stripNode (strip))
    {
        appendStripConfig (text, *s);
        for (const Cnode* section : { (const Cnode*) s->delay, (const Cnode*) s->preamp, (const Cnode*) s->gate,
                                      (const Cnode*) s->dyn, (const Cnode*) s->eq, (const Cnode*) s->mix })
            appendStripSection (text, *s, section);
        appendHeadampLine (text, headampOfStrip (*s, false));
    }
    // The buffer's limit: the text ends after the last whole line that fits.
    size_t length = text.size();
    if (length > static_cast<size_t> (kChannelPresetBufferSize))
        length = text.rfind ('\n', static_cast<size_t> (kChannelPresetBufferSize) - 1) + 1;
    std::memcpy (channelPresetBuffer, text.data(), length);
    channelPresetLength = static_cast<int> (length);
}

void buildChannelPresetText()
{
    buildChannelPresetText (consoleRoot != nullptr ? consoleRoot->stat->selidx->getValue() : -1);
}

int scanChannelPresetFlags()
{
    using namespace ChannelPresetFlags;
    int flags = 0;
    forEachPresetLine (presetText(),
                       [&flags] (std::string_view, std::string_view body)
                       {
                           // (section prefix, present bit, value that reads "ON", switch bit)
                           if (startsWith (body, "headamp"))
                               flags |= Headamp | (readsOn (valueAt (body, 1)) ? HeadampOn : 0);
                           else if (startsWith (body, "delay "))
                               flags |= Delay | (readsOn (valueAt (body, 0)) ? DelayOn : 0);
                           else if (startsWith (body, "preamp "))
                           {
                               const std::string_view lowCut = valueAt (body, 2);
                               if (startsWith (lowCut, "O"))
                                   flags |= Preamp | (readsOn (lowCut) ? LowCutOn : 0);
                           }
                           else if (startsWith (body, "gate "))
                               flags |= GatePresent | (readsOn (valueAt (body, 0)) ? GateOn : 0);
                           else if (startsWith (body, "eq "))
                               flags |= EqPresent | (readsOn (valueAt (body, 0)) ? EqOn : 0);
                           else if (startsWith (body, "dyn "))
                               flags |= DynPresent | (readsOn (valueAt (body, 0)) ? DynOn : 0);
                       });
    return flags;
}

bool channelScopeKeepsLine (std::string_view body, int strip)
{
    const int scope = channelRecallScope();
    if (startsWith (body, "headamp"))
    {
        // The values go to the head-amp that feeds the target now, never to the one the line
        // names, and only to one that the editor may control.
        const Cchannel* target = stripNode (strip);
        Cheadamp* headamp = target != nullptr ? headampOfStrip (*target, true) : nullptr;
        if (headamp != nullptr && (scope & ChannelScope::HaConfig) != 0)
        {
            const size_t blank = body.find (' ');
            if (blank != std::string_view::npos)
                applyValues (*headamp, std::string (body.substr (blank + 1)).c_str());
        }
        return false;
    }
    const int part = channelPresetPart (body);
    return part >= 0 && (scope & (1 << part)) != 0;
}

void applyChannelPreset (int strip)
{
    Cchannel* target = stripNode (strip);
    if (target == nullptr || channelPresetLength <= 0)
        return;
    const int scope = channelRecallScope();
    const bool fourBand = strip < Croot::kFirstFxReturn;
    const bool sixBand = strip >= Croot::kFirstBus;

    // A 4-band preset on a 6-band strip needs the default bands 2 and 5; without them nothing
    // at all is applied.
    std::string middleBands;
    if ((scope & ChannelScope::Eq) != 0 && sixBand)
    {
        int bands = 0;
        forEachPresetLine (presetText(), [&bands] (std::string_view, std::string_view body) { bands += startsWith (body, "eq/") ? 1 : 0; });
        if (bands == 4)
        {
            const ResourceData defaults = embeddedResource (Resource::EqDefault6Band);
            if (defaults.data == nullptr || defaults.size <= 0)
                return;
            middleBands = defaultMiddleBands (defaults);
        }
    }

    std::string copy;
    copy.reserve (static_cast<size_t> (channelPresetLength));
    forEachPresetLine (presetText(),
                       [&copy, strip] (std::string_view line, std::string_view body)
                       {
                           if (channelScopeKeepsLine (body, strip))
                               copy.append (line).append ("\n");
                       });

    if ((scope & ChannelScope::Eq) != 0)
    {
        const std::vector<size_t> digits = eqBandDigits (copy);
        if (fourBand && digits.size() == 6)
        {
            // Bands 1, 3, 4, 6 become 1-4; bands 2 and 5 name no band ("eq/x") and are skipped.
            static constexpr char kToFour[7] = { '1', 'x', '2', '3', 'x', '4', 0 };
            renumberBands (copy, digits, kToFour);
        }
        else if (sixBand && digits.size() == 4)
        {
            static constexpr char kToSix[7] = { '1', '3', '4', '6', '5', '6', 0 };
            renumberBands (copy, digits, kToSix);
            // Only the bands the preset does not bring take their defaults, so the strip never
            // passes through the whole default EQ on its way to the preset's.
            loadText (*target, middleBands.data(), static_cast<int> (middleBands.size()));
        }
    }
    // The preset counts as the user's edits of the strip, what goes at once and what the
    // background load brings alike: a linked partner follows all of it.
    if (! copy.empty())
        startPresetLoad (*target, copy);
}

//==============================================================================
int readPresetHead (const std::string& path, char* buffer, bool absolute)
{
    const int count = fileStore().readFileHead (path, buffer, absolute);
    if (count <= 0 || CfileStore::resolve (path, absolute).getSize() <= count)
        return std::max (0, count);
    // The file goes on: keep only the whole lines read.
    int end = count;
    while (end > 0 && buffer[end - 1] != '\n' && buffer[end - 1] != '\r')
        --end;
    return end;
}

bool loadChannelPresetFile()
{
    const std::string chosen = dialogs().chooseFileToOpen ("Please select channel preset...", homeFolder().getFullPathName().toStdString(),
                                                           fileMask (FileKind::ChannelPreset));
    if (chosen.empty())
        return false;
    const std::string path = juce::File::isAbsolutePath (chosen) ? withKindExtension (chosen, FileKind::ChannelPreset) : std::string();
    if (! path.empty() && isFolder (juce::File (path)))
        return false;
    const int count = path.empty() ? 0 : readPresetHead (path, channelPresetBuffer, true);
    channelPresetLength = count;
    if (count <= 0)
    {
        dialogs().showMessage (Dialogs::Icon::Warning, "Failed to open preset file...", "This wasn't a valid file...", "OK");
        return false;
    }
    if (consoleRoot != nullptr)
        consoleRoot->action->pastepreset->setValue (1);
    return true;
}
