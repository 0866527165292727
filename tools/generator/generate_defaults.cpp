// Writes the program's embedded data files from the tree builders:
//   - the default configuration of each of the nine console models (011-019),
//   - the two EQ default texts (021 and 022),
//   - the factory channel (101-176), effects (201-254) and routing (301-304) presets.
// Every text is taken from a freshly built console tree after the settings below were applied
// through the tree's own setters, so each line is one the tree reads back.
//
//   z74_generate_defaults <data folder>            writes every file (and removes stale ones)
//   z74_generate_defaults --check <data folder>    exits with 1 when a committed file differs
//
// The build embeds the committed files; this tool only has to run after a change here or in
// the tree builders, and the --check test tells when that is due.

#include "model/console/croot.h"
#include "model/console/fxtable.h"
#include "model/files/textformat.h"
#include "model/tree/valuetext.h"

#include <juce_core/juce_core.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
//==============================================================================
// Console models and their local input blocks. Models 0 and 1 have 32 local inputs, models 2,
// 3, 4 and 6 have 16 (no local 17-32), models 5, 7 and 8 have none: their channels take their
// inputs from the first AES50 port instead.
const char* const kModelNames[9] = { "K47", "Z74", "Z74R", "K47C", "K47P", "V8", "K47RACK", "K47CORE", "Z74C" };

// Counts in blocks of eight inputs, the unit of the routing lines: 4 stands for 32 local inputs, 2
// for 16, 0 for none. inputBlockSource() relies on the result being between 0 and 4, since it both
// compares a block number with it and subtracts it from one.
int localInputBlocks (int model)
{
    switch (model)
    {
        case 0: case 1: return 4;
        case 5: case 7: case 8: return 0;
        default: return 2;
    }
}

// The source of input block b (0-3) for the model: its local block, or AES50 A's.
const char* inputBlockSource (int model, int b)
{
    // Both tables hold four names, so b must stay between 0 and 3; the callers in
    // applyConsoleDefaults() loop over exactly that range.
    static const char* const local[] = { "AN1-8", "AN9-16", "AN17-24", "AN25-32" };
    static const char* const aes50[] = { "A1-8", "A9-16", "A17-24", "A25-32" };
    // Local blocks come first, as many as the model has. The blocks after them start again at the
    // first AES50 block, not at the one with the same number.
    if (b < localInputBlocks (model))
        return local[b];
    // With two local blocks, b = 2 gives aes50[0], "A1-8", and b = 3 gives "A9-16". With no local
    // blocks nothing is subtracted, so b = 3 gives "A25-32".
    return aes50[b - localInputBlocks (model)];
}

//==============================================================================
// Applying settings: every line must apply, or the tool stops.
[[noreturn]] void fail (const std::string& what)
{
    // Throwing instead of exiting lets the tree on the stack be released on the way out. main()
    // catches the exception, prints the text and returns 1.
    throw std::runtime_error (what);
}

// A line that does not apply is fatal here, so callers must leave out lines for sections that a
// strip lacks. The message names the base path because most lines are relative and would not tell
// by themselves which strip was meant.
void apply (Croot& root, Cnode& base, const std::string& line)
{
    // The base is handed over through a local pointer set anew on each call, so every line starts
    // from the same base whatever applyLine() does with its argument.
    Cnode* b = &base;
    if (! applyLine (root, line.c_str(), b))
        fail ("line does not apply below " + std::string (base.getPath()) + ": " + line);
}

// Applies each line of a block of lines (separated by line feeds).
void applyLines (Croot& root, Cnode& base, const std::string& lines)
{
    // Splits by hand at the line feeds. For "a\n\nb" it applies "a", skips the empty line and
    // applies "b", although no line feed follows it.
    size_t start = 0;
    while (start < lines.size())
    {
        size_t end = lines.find ('\n', start);
        // A last line without a line feed ends at the end of the text; start then becomes size + 1
        // and the loop stops.
        if (end == std::string::npos)
            end = lines.size();
        // Empty lines are passed over here because apply() would otherwise be asked to apply an
        // empty text, and a refusal there stops the tool.
        if (end > start)
            apply (root, base, lines.substr (start, end - start));
        start = end + 1;
    }
}

// The pattern must take exactly one int, as "%02d" or "%03d" do: 3 becomes "03" or "003". These
// zero-padded numbers are the names of nodes in the tree and of the files, so the width matters.
std::string format (const char* pattern, int n)
{
    // snprintf cuts a longer result off at 63 characters and ends it with a null; the patterns
    // used in this tool give a few digits.
    char text[64];
    std::snprintf (text, sizeof (text), pattern, n);
    return text;
}

//==============================================================================
// The EQ default texts. Both begin with the same comment line.
const char* const kEqComment = "# console eq 4 band init file ";
// The lines are relative to a strip and serve twice: as the content of file 021 and as the start
// values of every input strip. A change here therefore alters both that file and all default
// configurations, and with them the presets built on the defaults.
const char* const kEq4Bands[] = { "eq/1 PEQ 125 0 2", "eq/2 PEQ 500 0 2", "eq/3 PEQ 2000 0 2", "eq/4 HShv 10k 0 2" };
// The six-band counterpart, for file 022 and for the strips from index 48 on (buses, matrices and
// mains).
const char* const kEq6Bands[] = { "eq/1 LShv 80 0 2", "eq/2 PEQ 160 0 2", "eq/3 PEQ 500 0 2", "eq/4 PEQ 2000 0 2", "eq/5 PEQ 5000 0 2", "eq/6 HShv 10k 0 2" };

// The array is taken by reference so that its length N is deduced. Both tables share this code,
// and a band added to one of them is written without a count to adjust.
template <size_t N>
std::string eqText (const char* const (&bands)[N])
{
    // The comment line ends with a blank before its line feed. That blank is part of the file, and
    // --check compares every byte, so trimming it would make both EQ files count as changed.
    std::string text = std::string (kEqComment) + "\n";
    for (const char* band : bands)
        text += std::string (band) + "\n";
    return text;
}

//==============================================================================
// The settings of a console after initialisation, on top of the builders' start values.
void applyStripDefaults (Croot& root, Cchannel& strip, int index)
{
    // Strips are told apart by index alone: 0-31 channels, 32-39 aux inputs, 40-47 effects
    // returns, 48-63 buses, 64-69 matrices, 70 and up the mains. The colour chain below tests the
    // upper bounds in rising order, so its order must be kept.
    const bool input = index < 48;
    const bool channel = index < 32;
    std::string lines;

    // Scribble strips coloured by kind; inputs take their own source.
    const char* colour = channel ? "YE" : index < 40 ? "GN" : index < 48 ? "BL" : index < 64 ? "CY" : index < 70 ? "MG" : "WH";
    lines += std::string ("config/color ") + colour + "\n";
    // Sources count from 1, so strip 0 takes source 1 and strip 39 takes source 40. The effects
    // returns, from 40 on, are inputs too but get no source line.
    if (index < 40)
        lines += "config/source " + std::to_string (index + 1) + "\n";
    // Channels and aux inputs both get a trim value; the high-pass frequency that follows is set
    // for the 32 channels alone.
    if (index < 40)
        lines += "preamp/trim +0.0\n";
    if (channel)
        lines += "preamp/hpf 100\n";

    // A strip without a gate has a null pointer here. Its line has to be left out, because a line
    // that does not apply stops the tool.
    if (strip.gate != nullptr)
        lines += "gate OFF EXP2 -80.0 60.0 0 50 250\n";
    // Two lines are added together, the dynamics section and its mix value below it, so both
    // depend on the same test.
    if (strip.dyn != nullptr)
        lines += "dyn OFF COMP RMS LOG 0.0 3.0 2 0.00 10 10 100 POST\ndyn/mix 100\n";

    // The EQ starts flat at the console's band defaults (the EQ reset texts).
    lines += "eq ON\n";
    // Input strips take four bands and the rest take six. The lists match the number of bands that
    // the EQ4 and EQ6 recipes further down set.
    if (input)
        for (const char* band : kEq4Bands)
            lines += std::string (band) + "\n";
    else
        for (const char* band : kEq6Bands)
            lines += std::string (band) + "\n";

    // Switches on the strip's own mix. The strips from 48 on get no main-mix assignment below and
    // keep what the tree builders gave them.
    lines += "mix/on ON\n";
    if (strip.mix->pan != nullptr)
    {
        // The effects returns come in stereo pairs.
        const bool fxReturn = index >= 40 && index < 48;
        // Within the returns the even offset goes left and the odd one right: strip 40 gets -100,
        // strip 41 gets +100, strip 42 gets -100 again. Other strips that have a pan are centred.
        lines += std::string ("mix/pan ") + (fxReturn ? ((index - 40) % 2 == 0 ? "-100" : "+100") : "0") + "\n";
    }
    if (input)
        lines += "mix/st ON\n";
    // The number of sends is read from the strip, so a strip with fewer sends gets fewer lines and
    // one with none gets none.
    for (size_t n = 0; n < strip.mix->sends.size(); ++n)
    {
        lines += "mix/" + format ("%02d", static_cast<int> (n) + 1) + "/on ON\n";
        // Send numbers count from 01 while n counts from 0, so a pan line goes to the odd-numbered
        // sends: n = 0 writes "mix/01/on" and "mix/01/pan", n = 1 writes "mix/02/on" alone.
        if (n % 2 == 0)
            lines += "mix/" + format ("%02d", static_cast<int> (n) + 1) + "/pan 0\n";
    }
    // Everything is collected first and applied in one go, relative to the strip, in the order in
    // which it was added above.
    applyLines (root, strip, lines);
}

// Sets strips, DCAs, effects and routing in turn on a freshly built tree. Values that no line here
// touches stay as the builders left them, so a change in the builders can alter the generated
// files as well.
void applyConsoleDefaults (Croot& root, int model)
{
    for (int i = 0; i < Croot::kStripCount; ++i)
        applyStripDefaults (root, *root.strips[static_cast<size_t> (i)], i);

    for (Cdca* dca : root.dcas)
        applyLines (root, *dca, "on ON\nconfig/color RD\n");

    // Effects slots 1-4: the usual reverbs, delay and chorus; 5-8: graphic EQs.
    const char* const slotTypes[] = { "HALL", "AMBI", "DLY", "CRS", "GEQ2", "GEQ2", "GEQ2", "GEQ2" };
    // slotTypes holds eight names and is indexed by slot, so kNumFxSlots must not exceed eight; a
    // larger number would read past the table.
    for (int slot = 0; slot < kNumFxSlots; ++slot)
    {
        // The type is set through the same text parser that the effects presets use, with the
        // length passed along. A keyword the parser refuses stops the tool.
        Cparam* type = root.fxUnits[static_cast<size_t> (slot)]->getTypeParam();
        if (! type->parseValue (slotTypes[slot], static_cast<int> (std::strlen (slotTypes[slot]))))
            fail ("effect type");
    }

    // Routing: the channels take the model's input blocks in order and the card records them;
    // the card plays back into the playback blocks.
    std::string routing;
    // Builds one line from four block names and a fixed aux block. For model 2 it reads
    // "config/routing/IN AN1-8 AN9-16 A1-8 A9-16 AUX1-4"; for model 5 the four blocks are A1-8 to
    // A25-32.
    routing += "config/routing/IN";
    for (int b = 0; b < 4; ++b)
        routing += std::string (" ") + inputBlockSource (model, b);
    routing += " AUX1-4\n";
    // AES50 A feeds a stage box with the outputs and the personal-monitoring outputs; AES50 B
    // carries the inputs on for a split or a recorder.
    routing += "config/routing/AES50A OUT1-8 OUT9-16 W711-8 W719-16 AUX/CR AUX/TB\n";
    // Uses the same four blocks as the channel inputs, so what is carried on is what the channels
    // hear. Two output blocks bring the line to six values, as many as the AES50A line has.
    routing += "config/routing/AES50B";
    for (int b = 0; b < 4; ++b)
        routing += std::string (" ") + inputBlockSource (model, b);
    routing += " OUT1-8 OUT9-16\n";
    // This line is left open after the fourth block. Its line feed stands at the start of the next
    // text added, in front of "config/routing/OUT".
    routing += "config/routing/CARD";
    for (int b = 0; b < 4; ++b)
        routing += std::string (" ") + inputBlockSource (model, b);
    routing += "\nconfig/routing/OUT OUT1-4 OUT5-8 OUT9-12 OUT13-16\n";
    routing += "config/routing/PLAY CARD1-8 CARD9-16 CARD17-24 CARD25-32 AUX1-4\n";

    // Outputs: main 1-14 carry mix buses 1-14 and 15/16 the main mix; the aux outputs mix buses
    // 1-6; the personal-monitoring outputs the direct outputs of channels 1-16 before the EQ;
    // AES/EBU and the recorder the main mix.
    for (int n = 1; n <= 16; ++n)
        routing += "outputs/main/" + format ("%02d", n) + " " + std::to_string (n <= 14 ? n + 3 : n - 14) + " POST\n";
    // The values are source numbers in which 1 and 2 are the two sides of the main mix and 4 is
    // the first mix bus, hence n + 3. Aux output 1 gets 4 and aux output 6 gets 9. The main
    // outputs follow the same scheme: output 14 gets 17, and outputs 15 and 16 return to 1 and 2.
    for (int n = 1; n <= 6; ++n)
        routing += "outputs/aux/" + format ("%02d", n) + " " + std::to_string (n + 3) + " POST\n";
    // Direct outputs start at source number 26, so output 1 gets 26 and output 16 gets 41. The tap
    // "<-EQ" differs from the "POST" of all the other outputs.
    for (int n = 1; n <= 16; ++n)
        routing += "outputs/w71/" + format ("%02d", n) + " " + std::to_string (n + 25) + " <-EQ\n";
    // Both groups have two outputs, 01 and 02, and these take source numbers 1 and 2, the same
    // values that main outputs 15 and 16 get.
    for (const char* group : { "aes", "rec" })
        for (int n = 1; n <= 2; ++n)
            routing += std::string ("outputs/") + group + "/" + format ("%02d", n) + " " + std::to_string (n) + " POST\n";
    // The routing lines carry paths from the top of the tree, so the root serves as their base.
    applyLines (root, root, routing);
}

// A console tree with the model's defaults. The previous tree must be gone (one console tree
// at a time).
std::unique_ptr<Croot> defaultTree (int model)
{
    // Ownership goes to the caller, who must let the tree go before asking for the next one.
    // defaultConfigurationText() does so by keeping it in a local variable, PresetConsole by
    // holding a single one for all presets.
    auto root = buildConsoleTree();
    applyConsoleDefaults (*root, model);
    return root;
}

// The parts of a default configuration, in the order of the console-state file without the
// library index and the show position (those belong to the editor's own files).
std::vector<std::string> configurationParts()
{
    // The order of this list is the order of the sections in the file. Strips are listed one by
    // one by number, whereas the six names at the end each stand for a whole branch, which gives
    // 72 parts in all.
    std::vector<std::string> parts { "-prefs", "config" };
    for (int i = 1; i <= 32; ++i)
        parts.push_back ("ch/" + format ("%02d", i));
    for (int i = 1; i <= 8; ++i)
        parts.push_back ("auxin/" + format ("%02d", i));
    for (int i = 1; i <= 8; ++i)
        parts.push_back ("fxrtn/" + format ("%02d", i));
    for (int i = 1; i <= 16; ++i)
        parts.push_back ("bus/" + format ("%02d", i));
    for (const char* p : { "mtx", "main", "dca", "fx", "outputs", "headamp" })
        parts.push_back (p);
    return parts;
}

// Each part is written as a heading line, such as "/ch/01", followed by the text of that node. The
// tree is destroyed on return, which leaves room for the next model's.
std::string defaultConfigurationText (int model)
{
    auto root = defaultTree (model);
    std::string text = std::string ("# ") + kModelNames[model] + " default configuration\n";
    for (const std::string& part : configurationParts())
    {
        // A part that the tree does not know means that the list above and the tree builders no
        // longer agree. The tool then stops rather than write a file with a section left out.
        Cnode* node = root->find (part.c_str());
        if (node == nullptr)
            fail ("no part " + part);
        text += "/" + part + "\n";
        // The text is appended with the node's path and the slash after it cut off, since the
        // heading just above already names them.
        toText (*node, text, node->getPathLength() + 1);
    }
    return text;
}

//==============================================================================
// The console every factory preset starts from: the K47 defaults. One tree serves them all; it
// is set back to those defaults (its whole text) before each preset.
class PresetConsole
{
public:
    // The members are initialised in the order in which they are declared, root before defaults.
    // The second is rendered from the first, so swapping the declarations would read a tree that
    // does not exist yet.
    PresetConsole() : root (defaultTree (0)), defaults (toText (*root, 0)) {}

    // Returns the one shared tree after loading the default text over it, which undoes what the
    // previous preset set. The reference stays owned by this object. Each preset must be rendered
    // to text before the next call, because that call overwrites its settings.
    Croot& fresh()
    {
        // The default text came from this same tree, so a failure here shows that writing and
        // reading no longer match; presets built on such a tree would carry over settings from one
        // another.
        if (! loadText (*root, defaults.data(), static_cast<int> (defaults.size())))
            fail ("the default console text does not load back");
        return *root;
    }

private:
    std::unique_ptr<Croot> root;
    const std::string defaults;
};

//==============================================================================
// Factory presets. A preset starts with a "#2.0#" header line that carries its library
// entry's values (pos, name, type, flags, hasdata), then the text a library page saves.
std::string factoryHeader (Croot& root, int kind, int row, const char* name, int flags)
{
    // The name is refused rather than cut, so that a table entry that is too long shows up when
    // the tool runs.
    if (std::strlen (name) > 16)
        fail (std::string ("preset name longer than 16 characters: ") + name);
    // The header is not put together by hand: the values are stored in a library entry of the tree
    // and makeFileHeader() formats that entry. kind is 0 for channel, 1 for effects and 2 for
    // routing presets; row counts from 0 within the kind.
    Clibpreset* entry = root.libs->entry (kind, row);
    entry->name->setText (name);
    entry->flags->setValue (flags);
    // Marks the entry as filled. It is set along with the name and flags before the header is
    // made, since the header is built from the entry.
    entry->hasdata->setValue (1);
    char header[kFileHeaderSize];
    makeFileHeader (header, *entry);
    // Takes the buffer without its last byte.
    std::string line (header, kFileHeaderSize - 1);
    // The mark replaces the first five characters with five others, so the columns behind it do
    // not move.
    line.replace (0, 5, "#2.0#");
    // Blanks at the end are dropped before the line feed goes on, so that they neither lengthen
    // the line nor count towards the size limit checked in allFiles().
    while (! line.empty() && line.back() == ' ')
        line.pop_back();
    return line + "\n";
}

// The section flags of a channel preset text: which sections it holds and which are on.
int channelPresetFlags (const std::string& text)
{
    // Each section has a pair of bits: the low one says that it is on, and the one eight places
    // higher that it is present. A gate that is on gives 0x800 | 0x008 = 0x808; a gate that is off
    // gives 0x800.
    int flags = 0;
    size_t start = 0;
    // Returns the first two characters of value n, counted from 0 after the first word, or an
    // empty string if the line has fewer values. In "headamp/000 +30.0 ON" value 1 is "ON". Two
    // characters are enough to tell "ON" from "OF", the start of "OFF".
    auto valueAt = [] (const std::string& line, int n) {
        size_t p = 0;
        for (int i = 0; i <= n; ++i)
        {
            p = line.find (' ', p);
            if (p == std::string::npos)
                return std::string();
            // Skips a run of blanks, so that values padded into columns are still counted as one
            // each.
            while (p < line.size() && line[p] == ' ')
                ++p;
            if (i < n)
                continue;
        }
        return line.substr (p, 2);
    };
    // Expects every line, the last one included, to end with a line feed, because the next start
    // is worked out from the one just found.
    while (start < text.size())
    {
        size_t end = text.find ('\n', start);
        std::string line = text.substr (start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#')
            continue;
        // The strip lines begin with a slash, because channelPresetBody() cuts the path but not
        // the slash after it, and the head-amp line begins with one as well. Removing it lets one
        // set of prefixes serve both.
        if (line[0] == '/')
            line.erase (0, 1);
        // The blank at the end of a prefix keeps the sub-nodes out: "eq " matches "eq ON" but not
        // "eq/1 PEQ 125 0 2", and "dyn " does not match "dyn/mix 100". "headamp" has no blank
        // because a slash and a number follow it.
        auto begins = [&line] (const char* prefix) { return line.rfind (prefix, 0) == 0; };
        // The preamp test below differs from the others: it needs a third value that begins with
        // O. "preamp +0.0 OFF", as aux inputs use it, has just two values, so valueAt() returns an
        // empty string, whose [0] is the null character, and neither preamp bit is set.
        if (begins ("headamp"))
            flags |= 0x100 | (valueAt (line, 1) == "ON" ? 0x001 : 0);
        else if (begins ("delay "))
            flags |= 0x200 | (valueAt (line, 0) == "ON" ? 0x002 : 0);
        else if (begins ("preamp "))
            flags |= (valueAt (line, 2)[0] == 'O' ? 0x400 : 0) | (valueAt (line, 2) == "ON" ? 0x004 : 0);
        else if (begins ("gate "))
            flags |= 0x800 | (valueAt (line, 0) == "ON" ? 0x008 : 0);
        else if (begins ("eq "))
            flags |= 0x1000 | (valueAt (line, 0) == "ON" ? 0x010 : 0);
        else if (begins ("dyn "))
            flags |= 0x2000 | (valueAt (line, 0) == "ON" ? 0x020 : 0);
    }
    // The result goes into the preset's header as its flags, so it has to be worked out from the
    // very text that follows the header.
    return flags;
}

// The text of a strip's sections as the channel library saves it: config (inputs without
// their source), delay, preamp, gate, dyn, eq and mix relative to the strip, then for inputs
// the line of the head-amp behind the strip's source.
std::string channelPresetBody (Croot& root, Cchannel& strip)
{
    // The cut stops before the slash, unlike the one for the default configurations, so the lines
    // read "/gate ..." rather than "gate ...".
    const int cut = strip.getPathLength();
    std::string body;
    std::string config = toText (*strip.config, cut);
    // A null source marks a strip whose config line has no such value; its line is then kept
    // whole.
    if (strip.config->source != nullptr)
    {
        // Drop the last value (the source) with its blank.
        const size_t blank = config.rfind (' ');
        // This works because the source is the last value on the line: one ending in "RD 1"
        // becomes one ending in "RD". A value added behind the source would be dropped in its
        // place.
        config = config.substr (0, blank) + "\n";
    }
    body += config;
    // The casts give the list a single element type, without which the braces would not compile.
    // Sections that the strip lacks are null and skipped; the rest are written in the order of the
    // list.
    for (Cnode* section : { static_cast<Cnode*> (strip.delay), static_cast<Cnode*> (strip.preamp), static_cast<Cnode*> (strip.gate),
                            static_cast<Cnode*> (strip.dyn), static_cast<Cnode*> (strip.eq), static_cast<Cnode*> (strip.mix) })
        if (section != nullptr)
            body += toText (*section, cut);
    // Asks for the same condition as the cut above: the source number itself is left out of the
    // preset, and the settings of the head-amp it leads to are saved instead.
    if (strip.config->source != nullptr)
    {
        // A source may have no head-amp, so the index is checked at both ends before it is used.
        // The cut of 0 keeps the full path, since a head-amp does not lie below the strip.
        const int headamp = root.config->headampForSource (strip.config->source->getValue());
        if (headamp >= 0 && headamp < Croot::kLinkedHeadamps)
            body += toText (*root.headamps[static_cast<size_t> (headamp)], 0);
    }
    return body;
}

// One row of the table below. The position of a row sets its file number, 101 plus the index, so a
// row inserted in the middle renumbers and renames every file after it.
struct ChannelPreset
{
    // Goes into the header and, through fileSafe(), into the file name.
    const char* name;     // library name (at most 16 characters)
    // Kept apart from the library name because it is shorter: "Snare Bottom" shows as "Snare Bot"
    // on the strip.
    const char* scribble; // scribble strip name (at most 12)
    const char* colour;
    int strip;            // 0 channel, 32 aux input, 48 bus, 64 matrix, 70 main
    const char* lines;    // settings relative to the strip; "/headamp" lines set its head-amp
};

// Building blocks of the recipes below.
#define HA(gain, phantom) "/headamp/000 " gain " " phantom "\n"
// The arguments must be string literals, since the compiler joins them with the text around them.
// HPF ("30") becomes "preamp/hpon ON\npreamp/hpslope 18\npreamp/hpf 30\n"; the slope is the same
// in every recipe.
#define HPF(f) "preamp/hpon ON\npreamp/hpslope 18\npreamp/hpf " f "\n"
// The order of the arguments is the order of the values on the gate line. Using the macro also
// switches the gate on; without it the gate keeps its default, OFF.
#define GATE(mode, thr, range, att, hold, rel) "gate ON " mode " " thr " " range " " att " " hold " " rel "\n"
// Detector, curve and position are fixed, and the other seven values come from the recipe. dyn/mix
// is not mentioned and keeps the 100 from the defaults.
#define COMP(thr, ratio, knee, gain, att, hold, rel) "dyn ON COMP RMS LOG " thr " " ratio " " knee " " gain " " att " " hold " " rel " POST\n"
// For strips with four bands, the inputs. Each argument is a whole band: type, frequency, gain and
// width in one literal.
#define EQ4(b1, b2, b3, b4) "eq ON\neq/1 " b1 "\neq/2 " b2 "\neq/3 " b3 "\neq/4 " b4 "\n"
// For strips from index 48 on, which have six bands.
#define EQ6(b1, b2, b3, b4, b5, b6) "eq ON\neq/1 " b1 "\neq/2 " b2 "\neq/3 " b3 "\neq/4 " b4 "\neq/5 " b5 "\neq/6 " b6 "\n"

// A recipe lists what differs from the K47 defaults. "Playback L" sets the head-amp and pan alone,
// so its EQ stays flat and its dynamics off. The literals follow one another without commas: a
// comma between two of them would begin a further member of the struct.
const ChannelPreset kChannelPresets[] = {
    // Drums
    { "Kick", "Kick", "RD", 0, HA ("+30.0", "OFF") HPF ("30") GATE ("GATE", "-30.0", "40.0", "0", "40.0", "150") COMP ("-18.0", "4.0", "1", "3.00", "5", "10", "80") EQ4 ("PEQ 60 +4.00 1.5", "PEQ 350 -6.00 1.2", "PEQ 3k50 +4.00 1.5", "HShv 10k -2.00 2") },
    { "Kick In", "Kick In", "RD", 0, HA ("+25.0", "OFF") HPF ("30") GATE ("GATE", "-25.0", "40.0", "0", "30.0", "120") COMP ("-16.0", "4.0", "1", "2.00", "3", "10", "70") EQ4 ("PEQ 80 +2.00 2", "PEQ 400 -8.00 1", "PEQ 4k00 +6.00 2", "HShv 8k00 -3.00 2") },
    { "Kick Out", "Kick Out", "RD", 0, HA ("+28.0", "OFF") HPF ("25") GATE ("EXP3", "-40.0", "30.0", "1", "50.0", "200") COMP ("-20.0", "3.0", "2", "2.00", "10", "10", "120") EQ4 ("LShv 60 +4.00 2", "PEQ 300 -6.00 1.5", "PEQ 2k50 +2.00 2", "HShv 8k00 -4.00 2") },
    { "Kick Sub", "Kick Sub", "RD", 0, HA ("+20.0", "OFF") HPF ("20") GATE ("GATE", "-35.0", "50.0", "0", "60.0", "200") COMP ("-12.0", "3.0", "2", "0.00", "15", "10", "150") EQ4 ("LShv 50 +3.00 2", "PEQ 200 -8.00 1", "PEQ 1k00 -6.00 1", "HShv 3k00 -10.00 2") },
    { "Snare", "Snare", "RD", 0, HA ("+30.0", "OFF") HPF ("80") GATE ("GATE", "-30.0", "30.0", "0", "30.0", "120") COMP ("-15.0", "4.0", "2", "3.00", "5", "10", "100") EQ4 ("PEQ 200 +3.00 1.5", "PEQ 800 -3.00 2", "PEQ 5k00 +3.00 1.5", "HShv 10k +2.00 2") },
    { "Snare Top", "Snare Top", "RD", 0, HA ("+32.0", "OFF") HPF ("90") GATE ("GATE", "-28.0", "30.0", "0", "30.0", "110") COMP ("-14.0", "4.0", "2", "3.00", "5", "10", "90") EQ4 ("PEQ 180 +2.00 1.5", "PEQ 900 -4.00 2", "PEQ 4k50 +3.00 1.5", "HShv 10k +3.00 2") },
    { "Snare Bottom", "Snare Bot", "RD", 0, HA ("+28.0", "OFF") HPF ("150") GATE ("GATE", "-25.0", "40.0", "0", "20.0", "80") COMP ("-12.0", "3.0", "2", "0.00", "5", "10", "80") EQ4 ("PEQ 250 -4.00 1.5", "PEQ 1k00 -2.00 2", "PEQ 6k00 +4.00 1.5", "HShv 12k +2.00 2") },
    { "Hi-Hat", "Hi-Hat", "RD", 0, HA ("+28.0", "ON") HPF ("250") COMP ("-10.0", "2.0", "3", "0.00", "10", "10", "100") EQ4 ("PEQ 400 -3.00 1.5", "PEQ 1k20 -2.00 2", "PEQ 6k00 +2.00 1.5", "HShv 12k +3.00 2") },
    { "Ride", "Ride", "RD", 0, HA ("+28.0", "ON") HPF ("200") EQ4 ("PEQ 350 -3.00 1.5", "PEQ 1k00 -1.00 2", "PEQ 5k00 +1.00 1.5", "HShv 12k +2.00 2") },
    { "Rack Tom", "Rack Tom", "RD", 0, HA ("+30.0", "OFF") HPF ("70") GATE ("GATE", "-32.0", "40.0", "0", "60.0", "200") COMP ("-16.0", "3.0", "2", "2.00", "10", "10", "120") EQ4 ("PEQ 120 +3.00 1.5", "PEQ 500 -6.00 1.2", "PEQ 4k00 +3.00 1.5", "HShv 10k +1.00 2") },
    { "Mid Tom", "Mid Tom", "RD", 0, HA ("+30.0", "OFF") HPF ("60") GATE ("GATE", "-32.0", "40.0", "0", "70.0", "220") COMP ("-16.0", "3.0", "2", "2.00", "10", "10", "130") EQ4 ("PEQ 100 +3.00 1.5", "PEQ 450 -6.00 1.2", "PEQ 3k50 +3.00 1.5", "HShv 10k +1.00 2") },
    { "Floor Tom", "Floor Tom", "RD", 0, HA ("+30.0", "OFF") HPF ("50") GATE ("GATE", "-32.0", "40.0", "0", "80.0", "250") COMP ("-16.0", "3.0", "2", "2.00", "10", "10", "150") EQ4 ("PEQ 80 +4.00 1.5", "PEQ 400 -6.00 1.2", "PEQ 3k00 +3.00 1.5", "HShv 10k +1.00 2") },
    { "Overhead L", "OH L", "RD", 0, HA ("+26.0", "ON") HPF ("150") COMP ("-10.0", "2.0", "3", "1.00", "20", "10", "200") EQ4 ("LShv 200 -2.00 2", "PEQ 500 -2.00 1.5", "PEQ 3k50 +1.00 1.5", "HShv 10k +3.00 2") "mix/pan -100\n" },
    { "Overhead R", "OH R", "RD", 0, HA ("+26.0", "ON") HPF ("150") COMP ("-10.0", "2.0", "3", "1.00", "20", "10", "200") EQ4 ("LShv 200 -2.00 2", "PEQ 500 -2.00 1.5", "PEQ 3k50 +1.00 1.5", "HShv 10k +3.00 2") "mix/pan +100\n" },
    { "Drum Room", "Room", "RD", 0, HA ("+30.0", "ON") HPF ("80") COMP ("-20.0", "5.0", "2", "4.00", "20", "10", "250") EQ4 ("LShv 120 -2.00 2", "PEQ 400 -3.00 1", "PEQ 3k00 +2.00 1.5", "HShv 8k00 +1.00 2") },
    // Percussion
    { "Conga", "Conga", "MG", 0, HA ("+30.0", "OFF") HPF ("80") COMP ("-14.0", "3.0", "2", "2.00", "10", "10", "120") EQ4 ("PEQ 200 +2.00 1.5", "PEQ 600 -3.00 1.5", "PEQ 4k00 +3.00 1.5", "HShv 10k +1.00 2") },
    { "Bongo", "Bongo", "MG", 0, HA ("+30.0", "OFF") HPF ("120") COMP ("-14.0", "3.0", "2", "2.00", "10", "10", "100") EQ4 ("PEQ 300 +2.00 1.5", "PEQ 800 -3.00 1.5", "PEQ 5k00 +3.00 1.5", "HShv 12k +1.00 2") },
    { "Cajon", "Cajon", "MG", 0, HA ("+32.0", "ON") HPF ("50") COMP ("-16.0", "4.0", "2", "3.00", "5", "10", "100") EQ4 ("PEQ 80 +4.00 1.5", "PEQ 350 -5.00 1.2", "PEQ 4k00 +3.00 1.5", "HShv 10k 0 2") },
    { "Shaker", "Shaker", "MG", 0, HA ("+30.0", "ON") HPF ("300") COMP ("-10.0", "2.0", "3", "0.00", "10", "10", "100") EQ4 ("PEQ 500 -3.00 1.5", "PEQ 1k50 -1.00 2", "PEQ 6k00 +2.00 1.5", "HShv 12k +2.00 2") },
    { "Tambourine", "Tambourine", "MG", 0, HA ("+28.0", "ON") HPF ("300") COMP ("-10.0", "2.0", "3", "0.00", "10", "10", "100") EQ4 ("PEQ 600 -3.00 1.5", "PEQ 2k00 -1.00 2", "PEQ 7k00 +2.00 1.5", "HShv 12k +1.00 2") },
    { "Percussion", "Perc", "MG", 0, HA ("+28.0", "ON") HPF ("100") COMP ("-12.0", "3.0", "2", "1.00", "10", "10", "120") EQ4 ("PEQ 200 0 1.5", "PEQ 700 -2.00 1.5", "PEQ 4k00 +2.00 1.5", "HShv 10k +2.00 2") },
    // Bass
    { "Bass DI", "Bass DI", "BL", 0, HA ("+15.0", "OFF") HPF ("35") COMP ("-18.0", "4.0", "2", "4.00", "15", "10", "150") EQ4 ("LShv 80 +2.00 2", "PEQ 250 -3.00 1.5", "PEQ 800 +2.00 1.5", "HShv 4k00 -2.00 2") },
    { "Bass Amp", "Bass Amp", "BL", 0, HA ("+25.0", "OFF") HPF ("40") COMP ("-16.0", "3.0", "2", "3.00", "20", "10", "180") EQ4 ("PEQ 70 +2.00 1.5", "PEQ 300 -4.00 1.2", "PEQ 1k20 +2.00 1.5", "HShv 6k00 -3.00 2") },
    { "Synth Bass", "Synth Bass", "BL", 0, HA ("+10.0", "OFF") HPF ("30") COMP ("-14.0", "3.0", "2", "2.00", "20", "10", "150") EQ4 ("LShv 60 +1.00 2", "PEQ 250 -2.00 1.5", "PEQ 1k00 0 2", "HShv 6k00 -1.00 2") },
    { "Upright Bass", "Upright", "BL", 0, HA ("+30.0", "ON") HPF ("40") COMP ("-16.0", "3.0", "3", "3.00", "15", "10", "200") EQ4 ("PEQ 90 +2.00 1.5", "PEQ 250 -4.00 1.2", "PEQ 1k50 +2.00 1.5", "HShv 6k00 -2.00 2") },
    // Guitars
    { "E-Guitar Clean", "Gtr Clean", "GN", 0, HA ("+25.0", "OFF") HPF ("90") COMP ("-12.0", "2.0", "3", "1.00", "20", "10", "200") EQ4 ("PEQ 200 -1.00 1.5", "PEQ 500 -2.00 1.5", "PEQ 3k00 +2.00 1.5", "HShv 8k00 +1.00 2") },
    { "E-Guitar Crunch", "Gtr Crunch", "GN", 0, HA ("+28.0", "OFF") HPF ("90") COMP ("-10.0", "2.0", "3", "0.00", "20", "10", "200") EQ4 ("PEQ 200 -2.00 1.5", "PEQ 600 -2.00 1.5", "PEQ 2k50 +2.00 1.5", "HShv 7k00 -2.00 2") },
    { "E-Guitar Lead", "Gtr Lead", "GN", 0, HA ("+28.0", "OFF") HPF ("100") COMP ("-12.0", "2.5", "3", "1.00", "20", "10", "200") EQ4 ("PEQ 250 -2.00 1.5", "PEQ 800 +1.00 1.5", "PEQ 3k00 +3.00 1.5", "HShv 7k00 -2.00 2") },
    { "Acoustic Guitar", "Acoustic", "GN", 0, HA ("+30.0", "ON") HPF ("100") COMP ("-16.0", "3.0", "3", "2.00", "15", "10", "150") EQ4 ("PEQ 200 -3.00 1.5", "PEQ 800 -2.00 1.5", "PEQ 3k50 +2.00 1.5", "HShv 10k +3.00 2") },
    { "Acoustic DI", "Acoust DI", "GN", 0, HA ("+15.0", "OFF") HPF ("100") COMP ("-16.0", "3.0", "3", "2.00", "15", "10", "150") EQ4 ("PEQ 150 -2.00 1.5", "PEQ 1k00 -3.00 1.5", "PEQ 4k00 +2.00 1.5", "HShv 10k +2.00 2") },
    { "12-String", "12-String", "GN", 0, HA ("+30.0", "ON") HPF ("120") COMP ("-14.0", "2.5", "3", "1.00", "15", "10", "150") EQ4 ("PEQ 250 -3.00 1.5", "PEQ 900 -1.00 1.5", "PEQ 4k00 +2.00 1.5", "HShv 12k +3.00 2") },
    { "Banjo", "Banjo", "GN", 0, HA ("+28.0", "ON") HPF ("150") COMP ("-12.0", "2.5", "3", "1.00", "10", "10", "120") EQ4 ("PEQ 300 -2.00 1.5", "PEQ 1k00 -2.00 1.5", "PEQ 3k00 +1.00 1.5", "HShv 10k +1.00 2") },
    { "Mandolin", "Mandolin", "GN", 0, HA ("+30.0", "ON") HPF ("150") COMP ("-12.0", "2.5", "3", "1.00", "10", "10", "120") EQ4 ("PEQ 300 -2.00 1.5", "PEQ 1k20 -1.00 1.5", "PEQ 4k00 +2.00 1.5", "HShv 10k +2.00 2") },
    { "Ukulele", "Ukulele", "GN", 0, HA ("+30.0", "ON") HPF ("150") COMP ("-12.0", "2.5", "3", "1.00", "10", "10", "120") EQ4 ("PEQ 250 -2.00 1.5", "PEQ 800 -1.00 1.5", "PEQ 3k50 +2.00 1.5", "HShv 10k +2.00 2") },
    // Keys
    { "Piano L", "Piano L", "CY", 0, HA ("+26.0", "ON") HPF ("60") COMP ("-12.0", "2.0", "3", "1.00", "20", "10", "200") EQ4 ("PEQ 120 +1.00 1.5", "PEQ 400 -2.00 1.5", "PEQ 3k00 +1.00 1.5", "HShv 10k +2.00 2") "mix/pan -60\n" },
    { "Piano R", "Piano R", "CY", 0, HA ("+26.0", "ON") HPF ("60") COMP ("-12.0", "2.0", "3", "1.00", "20", "10", "200") EQ4 ("PEQ 120 +1.00 1.5", "PEQ 400 -2.00 1.5", "PEQ 3k00 +1.00 1.5", "HShv 10k +2.00 2") "mix/pan +60\n" },
    { "Upright Piano", "Upright Pno", "CY", 0, HA ("+28.0", "ON") HPF ("70") COMP ("-12.0", "2.0", "3", "1.00", "20", "10", "200") EQ4 ("PEQ 150 -1.00 1.5", "PEQ 500 -3.00 1.5", "PEQ 3k00 +2.00 1.5", "HShv 10k +2.00 2") },
    { "E-Piano", "E-Piano", "CY", 0, HA ("+10.0", "OFF") HPF ("50") COMP ("-10.0", "2.0", "3", "0.00", "20", "10", "200") EQ4 ("PEQ 200 0 1.5", "PEQ 600 -1.00 1.5", "PEQ 3k00 +1.00 1.5", "HShv 10k +1.00 2") },
    { "Organ", "Organ", "CY", 0, HA ("+10.0", "OFF") HPF ("50") COMP ("-10.0", "2.0", "3", "0.00", "20", "10", "200") EQ4 ("PEQ 150 0 1.5", "PEQ 500 -2.00 1.5", "PEQ 2k50 +1.00 1.5", "HShv 8k00 0 2") },
    { "Synth Pad", "Synth Pad", "CY", 0, HA ("+10.0", "OFF") HPF ("80") EQ4 ("PEQ 200 -1.00 1.5", "PEQ 500 -1.00 1.5", "PEQ 3k00 0 1.5", "HShv 10k +1.00 2") },
    { "Synth Lead", "Synth Lead", "CY", 0, HA ("+10.0", "OFF") HPF ("120") COMP ("-10.0", "2.0", "3", "0.00", "10", "10", "150") EQ4 ("PEQ 250 -2.00 1.5", "PEQ 900 +1.00 1.5", "PEQ 3k00 +2.00 1.5", "HShv 10k 0 2") },
    { "Keys DI", "Keys", "CY", 0, HA ("+10.0", "OFF") HPF ("40") COMP ("-10.0", "2.0", "3", "0.00", "20", "10", "200") EQ4 ("PEQ 125 0 2", "PEQ 500 0 2", "PEQ 2k00 0 2", "HShv 10k 0 2") },
    // Strings and winds
    { "Violin", "Violin", "WH", 0, HA ("+28.0", "ON") HPF ("180") COMP ("-12.0", "2.0", "3", "1.00", "15", "10", "150") EQ4 ("PEQ 300 -2.00 1.5", "PEQ 1k20 -1.00 1.5", "PEQ 3k00 +2.00 1.5", "HShv 10k +1.00 2") },
    { "Viola", "Viola", "WH", 0, HA ("+28.0", "ON") HPF ("130") COMP ("-12.0", "2.0", "3", "1.00", "15", "10", "150") EQ4 ("PEQ 250 -2.00 1.5", "PEQ 900 -1.00 1.5", "PEQ 3k00 +2.00 1.5", "HShv 10k +1.00 2") },
    { "Cello", "Cello", "WH", 0, HA ("+28.0", "ON") HPF ("60") COMP ("-12.0", "2.0", "3", "1.00", "20", "10", "200") EQ4 ("PEQ 120 +1.00 1.5", "PEQ 400 -2.00 1.5", "PEQ 2k50 +2.00 1.5", "HShv 8k00 0 2") },
    { "Trumpet", "Trumpet", "WH", 0, HA ("+22.0", "OFF") HPF ("150") COMP ("-12.0", "3.0", "3", "1.00", "10", "10", "120") EQ4 ("PEQ 300 -2.00 1.5", "PEQ 1k50 -2.00 1.5", "PEQ 5k00 +1.00 1.5", "HShv 10k +1.00 2") },
    { "Trombone", "Trombone", "WH", 0, HA ("+22.0", "OFF") HPF ("80") COMP ("-12.0", "3.0", "3", "1.00", "10", "10", "120") EQ4 ("PEQ 200 +1.00 1.5", "PEQ 700 -2.00 1.5", "PEQ 3k00 +1.00 1.5", "HShv 10k 0 2") },
    { "Saxophone", "Sax", "WH", 0, HA ("+26.0", "OFF") HPF ("100") COMP ("-14.0", "3.0", "3", "2.00", "10", "10", "120") EQ4 ("PEQ 250 -2.00 1.5", "PEQ 900 -1.00 1.5", "PEQ 3k00 +2.00 1.5", "HShv 10k +1.00 2") },
    { "Flute", "Flute", "WH", 0, HA ("+30.0", "ON") HPF ("200") COMP ("-12.0", "2.0", "3", "1.00", "15", "10", "150") EQ4 ("PEQ 300 -2.00 1.5", "PEQ 1k00 -1.00 1.5", "PEQ 4k00 +1.00 1.5", "HShv 10k +2.00 2") },
    { "Clarinet", "Clarinet", "WH", 0, HA ("+28.0", "ON") HPF ("120") COMP ("-12.0", "2.0", "3", "1.00", "15", "10", "150") EQ4 ("PEQ 250 -1.00 1.5", "PEQ 900 -1.00 1.5", "PEQ 3k00 +1.00 1.5", "HShv 10k +1.00 2") },
    { "Harmonica", "Harmonica", "WH", 0, HA ("+25.0", "OFF") HPF ("150") COMP ("-14.0", "3.0", "3", "2.00", "10", "10", "120") EQ4 ("PEQ 300 -3.00 1.5", "PEQ 1k00 +1.00 1.5", "PEQ 3k50 +1.00 1.5", "HShv 8k00 -2.00 2") },
    { "Accordion", "Accordion", "WH", 0, HA ("+26.0", "ON") HPF ("100") COMP ("-12.0", "2.0", "3", "1.00", "15", "10", "150") EQ4 ("PEQ 250 -2.00 1.5", "PEQ 800 -2.00 1.5", "PEQ 3k00 +1.00 1.5", "HShv 10k +1.00 2") },
    // Voices
    { "Vocal", "Vocal", "YE", 0, HA ("+35.0", "OFF") HPF ("100") COMP ("-18.0", "4.0", "3", "4.00", "10", "10", "150") EQ4 ("PEQ 250 -2.00 1.5", "PEQ 800 -1.00 2", "PEQ 3k50 +2.00 1.5", "HShv 10k +2.00 2") },
    { "Vocal Male", "Vox Male", "YE", 0, HA ("+35.0", "OFF") HPF ("90") COMP ("-18.0", "4.0", "3", "4.00", "10", "10", "150") EQ4 ("PEQ 200 -2.00 1.5", "PEQ 700 -1.00 2", "PEQ 3k00 +2.00 1.5", "HShv 10k +2.00 2") },
    { "Vocal Female", "Vox Female", "YE", 0, HA ("+35.0", "OFF") HPF ("130") COMP ("-18.0", "4.0", "3", "4.00", "10", "10", "150") EQ4 ("PEQ 300 -2.00 1.5", "PEQ 1k00 -1.00 2", "PEQ 4k00 +2.00 1.5", "HShv 12k +2.00 2") },
    { "Backing Vocal", "BV", "YE", 0, HA ("+35.0", "OFF") HPF ("150") COMP ("-20.0", "5.0", "3", "4.00", "10", "10", "150") EQ4 ("PEQ 250 -3.00 1.5", "PEQ 900 -2.00 2", "PEQ 4k00 +1.00 1.5", "HShv 10k +2.00 2") },
    { "Choir", "Choir", "YE", 0, HA ("+32.0", "ON") HPF ("120") COMP ("-14.0", "2.0", "3", "1.00", "20", "10", "200") EQ4 ("PEQ 250 -2.00 1.5", "PEQ 800 -1.00 2", "PEQ 4k00 +1.00 1.5", "HShv 10k +2.00 2") },
    { "Rap Vocal", "Rap Vox", "YE", 0, HA ("+35.0", "OFF") HPF ("100") COMP ("-20.0", "5.0", "2", "5.00", "5", "10", "100") EQ4 ("PEQ 200 -2.00 1.5", "PEQ 1k00 +1.00 2", "PEQ 3k50 +3.00 1.5", "HShv 10k +1.00 2") },
    { "Speech", "Speech", "YE", 0, HA ("+35.0", "OFF") HPF ("120") GATE ("EXP2", "-50.0", "15.0", "5", "100", "300") COMP ("-18.0", "3.0", "3", "3.00", "15", "10", "200") EQ4 ("PEQ 200 -3.00 1.5", "PEQ 600 -1.00 2", "PEQ 3k00 +2.00 1.5", "HShv 8k00 0 2") },
    { "Lectern", "Lectern", "YE", 0, HA ("+40.0", "ON") HPF ("140") GATE ("EXP2", "-50.0", "15.0", "5", "100", "300") COMP ("-20.0", "3.0", "3", "4.00", "15", "10", "200") EQ4 ("PEQ 220 -4.00 1.5", "PEQ 700 -2.00 2", "PEQ 3k00 +3.00 1.5", "HShv 8k00 0 2") },
    { "Headset", "Headset", "YE", 0, HA ("+25.0", "ON") HPF ("150") COMP ("-18.0", "3.0", "3", "3.00", "15", "10", "200") EQ4 ("PEQ 250 -2.00 1.5", "PEQ 1k00 -1.00 2", "PEQ 5k00 -2.00 1.5", "HShv 10k +1.00 2") },
    { "Wireless Vocal", "Wireless", "YE", 0, HA ("+5.0", "OFF") HPF ("110") COMP ("-18.0", "4.0", "3", "3.00", "10", "10", "150") EQ4 ("PEQ 250 -2.00 1.5", "PEQ 800 -1.00 2", "PEQ 3k50 +2.00 1.5", "HShv 10k +1.00 2") },
    { "Podcast", "Podcast", "YE", 0, HA ("+40.0", "OFF") HPF ("80") GATE ("EXP2", "-55.0", "12.0", "5", "100", "300") COMP ("-22.0", "4.0", "3", "6.00", "10", "10", "200") EQ4 ("LShv 120 +1.00 2", "PEQ 400 -3.00 1.5", "PEQ 3k00 +2.00 1.5", "HShv 10k +1.00 2") },
    // Sources
    { "Playback L", "Playback L", "OFF", 0, HA ("+0.0", "OFF") "mix/pan -100\n" },
    { "Playback R", "Playback R", "OFF", 0, HA ("+0.0", "OFF") "mix/pan +100\n" },
    { "Click", "Click", "OFF", 0, HA ("+0.0", "OFF") "mix/st OFF\n" },
    { "Talkback Mic", "Talkback", "OFF", 0, HA ("+35.0", "OFF") HPF ("150") COMP ("-20.0", "4.0", "3", "4.00", "10", "10", "150") "mix/st OFF\n" },
    { "Audience Mic", "Audience", "OFF", 0, HA ("+35.0", "ON") HPF ("120") EQ4 ("LShv 200 -3.00 2", "PEQ 500 -2.00 1.5", "PEQ 3k00 +1.00 1.5", "HShv 10k +2.00 2") },
    // Aux inputs
    { "Aux Playback", "Aux Play", "GN", 32, "preamp +0.0 OFF\n" },
    { "Aux Stereo Keys", "Aux Keys", "GN", 32, "preamp -6.0 OFF\n" },
    // Buses
    { "Monitor Mix", "Monitor", "CY", 48, COMP ("-10.0", "3.0", "3", "0.00", "10", "10", "100") EQ6 ("LShv 80 0 2", "PEQ 250 -2.00 2", "PEQ 500 0 2", "PEQ 2k00 0 2", "PEQ 5k00 0 2", "HShv 10k 0 2") "mix/fader 0.0\n" },
    { "In-Ear Mix", "In-Ear", "CY", 48, COMP ("-6.0", "7.0", "2", "0.00", "5", "10", "80") EQ6 ("LShv 80 0 2", "PEQ 160 0 2", "PEQ 500 0 2", "PEQ 2k00 0 2", "PEQ 5k00 0 2", "HShv 10k -2.00 2") "mix/fader 0.0\n" },
    { "Drum Bus", "Drum Bus", "CY", 48, COMP ("-16.0", "4.0", "2", "3.00", "15", "10", "120") EQ6 ("LShv 80 +2.00 2", "PEQ 160 0 2", "PEQ 400 -2.00 2", "PEQ 2k00 0 2", "PEQ 5k00 +1.00 2", "HShv 10k +1.00 2") "mix/fader 0.0\nmix/st ON\n" },
    { "Vocal Bus", "Vocal Bus", "CY", 48, COMP ("-14.0", "2.5", "3", "2.00", "20", "10", "150") EQ6 ("LShv 80 -2.00 2", "PEQ 160 0 2", "PEQ 500 -1.00 2", "PEQ 2k00 0 2", "PEQ 5k00 +1.00 2", "HShv 10k +1.00 2") "mix/fader 0.0\nmix/st ON\n" },
    // Matrix and main
    { "Delay Line", "Delay Line", "MG", 64, COMP ("-6.0", "5.0", "2", "0.00", "10", "10", "100") EQ6 ("LCut 80 0 2", "PEQ 160 0 2", "PEQ 500 0 2", "PEQ 2k00 0 2", "PEQ 5k00 0 2", "HShv 10k 0 2") "mix/fader 0.0\n" },
    { "Main Master", "Main", "WH", 70, COMP ("-8.0", "2.0", "3", "0.00", "20", "10", "200") EQ6 ("LShv 80 0 2", "PEQ 160 0 2", "PEQ 500 0 2", "PEQ 2k00 0 2", "PEQ 5k00 0 2", "HShv 10k 0 2") },
};
#undef HA
#undef HPF
#undef GATE
#undef COMP
#undef EQ4
#undef EQ6

// Resets the shared tree, applies the recipe to one strip and reads the strip's text back. The
// file thus holds the values as the tree writes them, not as they are spelled in the table.
std::string channelPresetText (PresetConsole& console, const ChannelPreset& preset, int row)
{
    Croot* root = &console.fresh();
    Cchannel& strip = *root->strips[static_cast<size_t> (preset.strip)];
    // As with the library name, a text that is too long stops the tool instead of being shortened
    // unnoticed.
    if (std::strlen (preset.scribble) > 12)
        fail (std::string ("scribble name longer than 12 characters: ") + preset.scribble);
    // The quotes keep a name with a blank, such as "Kick In", together as one value. Name and
    // colour come before the recipe, so a recipe line for the same value would win.
    std::string lines = std::string ("config/name \"") + preset.scribble + "\"\nconfig/color " + preset.colour + "\n";
    // The head-amp lines name head-amp 000, the one behind an input strip's first source.
    std::string settings = preset.lines;
    // The defaults give a source to strips 0 to 39 only. A head-amp line in a recipe for a later
    // strip would change head-amp 000, yet the saved strip would not lead back to it, so such a
    // row is refused.
    if (preset.strip >= 40 && settings.find ("/headamp") != std::string::npos)
        fail ("a head-amp on a strip without one");
    lines += settings;
    // The strip is the base, but lines that begin with a slash, as the head-amp ones do, are read
    // from the top of the tree.
    applyLines (*root, strip, lines);

    // The body is made first because the flags in the header are read from it; the header is then
    // put in front.
    const std::string body = channelPresetBody (*root, strip);
    return factoryHeader (*root, 0, row, preset.name, channelPresetFlags (body)) + body;
}

//==============================================================================
struct EffectsPreset
{
    // Must match one of the type keywords exactly, capitals included. It picks the type and,
    // through its index, the flags value in the header.
    const char* keyword;
    const char* name;
    const char* settings; // "Parameter=value" pairs separated by blanks
};

// One preset for each common effect type; the dual versions of the single-channel processors
// are left out.
const EffectsPreset kEffectsPresets[] = {
    { "HALL", "Vocal Hall", "Decay=2.20 PreDelay=40 HiCut=8k00" },
    { "CHAM", "Chamber", "Decay=1.80 Size=36" },
    { "ROOM", "Drum Room", "Decay=0.80 Size=24 LoCut=120" },
    { "RPLT", "Rich Plate", "Decay=2.40 PreDelay=30" },
    { "PLAT", "Snare Plate", "Decay=1.20 PreDelay=10 LoCut=150" },
    { "AMBI", "Ambience", "Decay=0.60 Size=30" },
    { "GATE", "Gated Reverb", "Decay=250 Attack=5" },
    { "RVRS", "Reverse Verb", "Decay=450 Rise=30" },
    { "VRM", "Vintage Room", "Decay=1.20 Size=30" },
    { "VREV", "Vintage Verb", "Decay=1.80 Vintage=ON" },
    { "CRS", "Stereo Chorus", "Speed=0.80 Mix=40" },
    { "FLNG", "Flanger", "Speed=0.30 Feed=40 Mix=50" },
    { "PIT", "Pitch Shift", "Semi=-12 Mix=30" },
    { "PIT2", "Dual Pitch", "SemiA=-1 SemiB=1 CentA=-10 CentB=10" },
    { "CR/R", "Chorus Reverb", "Decay=1.50 Mix=40" },
    { "FL/R", "Flanger Reverb", "Decay=1.50 Mix=40" },
    { "D/RV", "Delay Reverb", "Time=375 Decay=1.60" },
    { "D/CR", "Delay Chorus", "Time=375 Mix=40" },
    { "D/FL", "Delay Flanger", "Time=375 Mix=40" },
    { "MODD", "Modulation Delay", "Time=400 Depth=20" },
    { "DLY", "Vocal Delay", "Time=375 FeedL=25 FeedR=25 HiCut=6k00 Mix=30" },
    { "3TAP", "Three Tap Delay", "Time=450 Feedback=20" },
    { "4TAP", "Rhythm Delay", "Time=500 Feedback=25" },
    { "GEQ", "GEQ Flat", "" },
    { "GEQ2", "Wedge GEQ", "125=-2.0 250=-3.0 2k5=-2.0 16k=-3.0" },
    { "TEQ", "TEQ Flat", "" },
    { "TEQ2", "Room GEQ", "63=-2.0 315=-2.0 4k=-1.5" },
    { "PHAS", "Phaser", "Speed=0.40 Stages=6 Mix=50" },
    { "ROTA", "Rotary Speaker", "Mix=100" },
    { "WAVD", "Transient Shaper", "AttackA=30 AttackB=30" },
    { "LIM", "Bus Limiter", "InGain=3.0 OutGain=-1.0" },
    { "ENH", "Stereo Enhancer", "Spread=40" },
    { "ENH2", "Dual Enhancer", "OutGainA=0.0 OutGainB=0.0" },
    { "EXC", "Exciter", "Mix=30" },
    { "EXC2", "Dual Exciter", "MixA=30 MixB=30" },
    { "AMP", "Guitar Amp", "Drive=6.0 Cabinet=ON" },
    { "DRV", "Tube Drive", "Drive=35" },
    { "IMG", "Stereo Imager", "Balance=0" },
    { "PAN", "Auto Pan", "Speed=0.50 Depth=60" },
    { "FILT", "Auto Filter", "Speed=0.50 Mode=BP Mix=80" },
    { "DES", "De-Esser", "Male=FEM" },
    { "DES2", "Dual De-Esser", "MaleA=MALE MaleB=FEM" },
    { "P1A", "Tube EQ", "LoBoost=3.0 HiBoost=2.0" },
    { "PQ5", "Mid EQ", "MidCut=2.0" },
    { "FAC", "Leveler", "Thresh=6.0" },
    { "FAC1M", "Mid-Side Leveler", "ThreshM=6.0 ThreshS=5.0" },
    { "LEC", "Opto Compressor", "PeakRed=40" },
    { "ULC", "FET Compressor", "InGain=-20 Ratio=8" },
    { "SON", "Sub Enhancer", "ProcessA=4.0 ProcessB=4.0" },
    { "EDI", "Stereo Width", "StSpread=20" },
    { "SUB", "Sub Octaver", "Oct1A=40 Oct1B=40" },
    { "DIMC", "Dimension Chorus", "Sw2=ON" },
    { "CMB", "Multiband Comp", "Thresh=-14.0 Ratio=1.5" },
    { "CMB2", "Dual Multiband", "ThreshA=-14.0 ThreshB=-14.0" },
};

// Compares the keyword with each type name in turn. No return follows the loop, because fail() is
// declared as not returning.
int fxTypeIndex (const char* keyword)
{
    for (int t = 0; t < kNumFxTypes; ++t)
        if (std::strcmp (fxTypeKeyword (t), keyword) == 0)
            return t;
    fail (std::string ("no effect type ") + keyword);
}

std::string effectsPresetText (PresetConsole& console, const EffectsPreset& preset, int row)
{
    Croot* root = &console.fresh();
    // Every effects preset is made in the first slot, whichever type it holds; the slot's path is
    // cut from the text later.
    Cfxunit& slot = *root->fxUnits[0];
    // The index is needed besides the keyword, to look up the parameter names of this type and to
    // fill the header. The type is set before any parameter, as the names searched below are those
    // of the chosen type.
    const int type = fxTypeIndex (preset.keyword);
    if (! slot.getTypeParam()->parseValue (preset.keyword, static_cast<int> (std::strlen (preset.keyword))))
        fail ("effect type of slot 1");

    // Settings by parameter name.
    const std::string settings = preset.settings;
    // Splits at single blanks, so neither a name nor a value may contain one. Empty settings, as
    // for "GEQ Flat", skip the loop and leave the slot as it is once its type is set.
    size_t start = 0;
    while (start < settings.size())
    {
        size_t end = settings.find (' ', start);
        if (end == std::string::npos)
            end = settings.size();
        const std::string pair = settings.substr (start, end - start);
        start = end + 1;
        // For "Decay=2.20" this gives the name "Decay" and the value "2.20". Without an equals
        // sign the whole pair would be taken as the name.
        const size_t eq = pair.find ('=');
        const std::string name = pair.substr (0, eq);
        const std::string value = pair.substr (eq + 1);
        // Stays at -1 if no name matches; the loop ends at the first match.
        int parameter = -1;
        for (int p = 0; p < fxParamCount (type) && parameter < 0; ++p)
            if (name == fxParamName (type, p))
                parameter = p;
        // The index is tested first, so getParam() is not called with -1. A failure names the
        // preset and the pair, for example "Vocal Hall: Decay=2.20".
        if (parameter < 0 || ! slot.getParam (parameter)->parseValue (value.c_str(), static_cast<int> (value.size())))
            fail (std::string (preset.name) + ": " + pair);
    }

    // The slot's text as the effects library saves it: "type", "source" and "par" lines.
    const std::string body = toText (slot, slot.getPathLength() + 1);
    // The type index takes the place that the section flags have in a channel preset.
    return factoryHeader (*root, 1, row, preset.name, type) + body;
}

//==============================================================================
struct RoutingPreset
{
    const char* name;
    const char* lines; // absolute lines applied on top of the K47 defaults
};

// "Local Stage" has no lines and so saves the K47 routing unchanged. The other rows name just the
// blocks they change; as in the channel table, the position sets the number, here from 301.
const RoutingPreset kRoutingPresets[] = {
    { "Local Stage", "" },
    { "Stage Box A", "/config/routing/IN A1-8 A9-16 A17-24 A25-32 AUX1-4\n"
                           "/config/routing/AES50A OUT1-8 OUT9-16 AN1-8 AN9-16 AN17-24 AN25-32\n"
                           "/config/routing/CARD A1-8 A9-16 A17-24 A25-32\n" },
    { "Card Playback", "/config/routing/IN CARD1-8 CARD9-16 CARD17-24 CARD25-32 CARD1-6\n" },
    { "Recording 32 Ch", "/config/routing/CARD AN1-8 AN9-16 AN17-24 AN25-32\n"
                         "/config/routing/AES50B AN1-8 AN9-16 AN17-24 AN25-32 OUT1-8 OUT9-16\n"
                         "/outputs/rec/01 1 POST\n/outputs/rec/02 2 POST\n" },
};

std::string routingPresetText (PresetConsole& console, const RoutingPreset& preset, int row)
{
    Croot* root = &console.fresh();
    // These lines begin with a slash and hold full paths, so the root is both tree and base.
    applyLines (*root, *root, preset.lines);

    // The routing blocks, then the patching of the first 40 outputs (their own lines only, so
    // that the preset fits what a library load reads).
    std::string body = toText (*root->config->routing, 0);
    // toText() gives an output's own line first and the lines below it after that. Taking the text
    // up to and including the first line feed keeps the former and drops the rest.
    for (int n = 0; n < 40; ++n)
    {
        const std::string text = toText (*root->outputs[static_cast<size_t> (n)], 0);
        body += text.substr (0, text.find ('\n') + 1);
    }
    return factoryHeader (*root, 2, row, preset.name, 0) + body;
}

//==============================================================================
// File names: the number first, then a readable name.
std::string fileSafe (const char* name)
{
    // Turns "E-Guitar Clean" into "e-guitar-clean". Letters become lower case, digits stay, and a
    // run of other characters becomes one hyphen; hyphens at either end are left out. The number
    // in front keeps two files apart even if their names come out alike.
    std::string out;
    for (const char* p = name; *p != 0; ++p)
    {
        const char c = *p;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            out += static_cast<char> (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        else if (! out.empty() && out.back() != '-')
            out += '-';
    }
    while (! out.empty() && out.back() == '-')
        out.pop_back();
    return out;
}

// Builds the whole content of the data folder in memory, keyed by the path below it, with forward
// slashes. Since check() and write() both start here, they cannot disagree about what belongs
// there. With 9 configurations, 2 EQ texts and 134 presets it holds 145 files.
std::map<std::string, std::string> allFiles()
{
    // The loops below run to these same numbers. The assertions stop the build when a table grows
    // or shrinks, before a row could be left out or read past the end.
    static_assert (std::size (kChannelPresets) == 76, "76 factory channel presets");
    static_assert (std::size (kEffectsPresets) == 54, "54 factory effects presets");
    static_assert (std::size (kRoutingPresets) == 4, "4 factory routing presets");

    std::map<std::string, std::string> files;
    // Model 0 gives "defaults/011-config-k47.txt" and model 8 "defaults/019-config-z74c.txt". Each
    // call builds and releases a tree of its own.
    for (int model = 0; model < 9; ++model)
        files["defaults/" + format ("%03d", 11 + model) + "-config-" + fileSafe (kModelNames[model]) + ".txt"] = defaultConfigurationText (model);
    files["eq/021-eq-4band.txt"] = eqText (kEq4Bands);
    files["eq/022-eq-6band.txt"] = eqText (kEq6Bands);

    // Created after the default configurations are done, because it keeps its tree until the end
    // of this function and two trees must not exist at once.
    PresetConsole console;
    // The index i serves three times: as the row of the table, as the row of the library entry
    // and, with 101 added, as the file number.
    for (int i = 0; i < 76; ++i)
        files["channel/" + format ("%03d", 101 + i) + "-" + fileSafe (kChannelPresets[i].name) + ".chn"] = channelPresetText (console, kChannelPresets[i], i);
    for (int i = 0; i < 54; ++i)
        files["effects/" + format ("%03d", 201 + i) + "-" + fileSafe (kEffectsPresets[i].name) + ".efx"] = effectsPresetText (console, kEffectsPresets[i], i);
    for (int i = 0; i < 4; ++i)
        files["routing/" + format ("%03d", 301 + i) + "-" + fileSafe (kRoutingPresets[i].name) + ".rou"] = routingPresetText (console, kRoutingPresets[i], i);

    // What a library load reads, and what a line reader takes.
    for (const auto& [name, text] : files)
    {
        // A prefix test: rfind() with position 0 can match at the start of the name alone. The
        // configurations and EQ texts are exempt from the size limit but not from the line limit
        // below.
        const bool preset = name.rfind ("defaults/", 0) != 0 && name.rfind ("eq/", 0) != 0;
        if (preset && text.size() > 2048)
            fail (name + " is longer than 2048 bytes");
        size_t start = 0;
        while (start < text.size())
        {
            // The length is counted without the line feed, and a line of exactly kMaxTextLine
            // characters passes. A last line with no line feed is refused too: npos minus start is
            // a huge number.
            const size_t end = text.find ('\n', start);
            if (end - start > static_cast<size_t> (kMaxTextLine))
                fail (name + " has a line longer than " + std::to_string (kMaxTextLine) + " characters");
            start = end + 1;
        }
    }
    return files;
}

//==============================================================================
std::map<std::string, std::string> committedFiles (const juce::File& folder)
{
    // Keys have the same form as those of allFiles(), so the two maps can be compared name by
    // name. Subfolders are searched as well, and files of any kind are taken.
    std::map<std::string, std::string> files;
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFiles))
    {
        const juce::File file = entry.getFile();
        juce::MemoryBlock data;
        file.loadFileAsData (data);
        // On Windows the relative path comes with backslashes; these are turned round to match the
        // generated names. The content is copied by size as raw bytes, without any conversion of
        // line ends, so a changed line end counts as a difference.
        files[file.getRelativePathFrom (folder).replaceCharacter ('\\', '/').toStdString()] =
            std::string (static_cast<const char*> (data.getData()), data.getSize());
    }
    return files;
}

// Compares in both directions, as a file may be missing, differ, or be left over from an earlier
// table. It reports every problem rather than stopping at the first, and writes nothing to the
// folder.
int check (const juce::File& folder)
{
    const auto expected = allFiles();
    const auto found = committedFiles (folder);
    int problems = 0;
    for (const auto& [name, text] : expected)
    {
        const auto f = found.find (name);
        if (f == found.end())
            std::fprintf (stderr, "missing: %s\n", name.c_str()), ++problems;
        else if (f->second != text)
            std::fprintf (stderr, "differs: %s\n", name.c_str()), ++problems;
    }
    // The second pass finds files that no table row accounts for, for example the old name of a
    // preset that was renamed.
    for (const auto& [name, text] : found)
        if (expected.count (name) == 0)
            std::fprintf (stderr, "not generated: %s\n", name.c_str()), ++problems;
    if (problems != 0)
        std::fprintf (stderr, "%d file(s) out of date: run z74_generate_defaults %s\n", problems, folder.getFullPathName().toRawUTF8());
    else
        std::printf ("%d embedded data files are up to date\n", static_cast<int> (expected.size()));
    // Any difference gives status 1, the same status that main() returns when generating fails.
    return problems == 0 ? 0 : 1;
}

// All texts are generated and checked before the folder is touched, so a recipe that fails leaves
// the existing files as they were.
int write (const juce::File& folder)
{
    const auto expected = allFiles();
    // Every file below the folder that is not generated is deleted, whatever its kind, so the
    // folder must be one that holds nothing but this tool's output. The listing is complete before
    // the first deletion and is not disturbed by it.
    for (const auto& [name, text] : committedFiles (folder))
        if (expected.count (name) == 0)
            folder.getChildFile (name).deleteFile();
    for (const auto& [name, text] : expected)
    {
        const juce::File file = folder.getChildFile (name);
        // Makes "defaults", "eq", "channel" and the other subfolders on a first run.
        file.getParentDirectory().createDirectory();
        // Stops at the first file that cannot be written. Those written before it stay, and a
        // second run puts the folder right, as every file is written again.
        if (! file.replaceWithData (text.data(), text.size()))
        {
            std::fprintf (stderr, "cannot write %s\n", file.getFullPathName().toRawUTF8());
            return 1;
        }
    }
    std::printf ("wrote %d files to %s\n", static_cast<int> (expected.size()), folder.getFullPathName().toRawUTF8());
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    // The switch counts in the first position with exactly one argument after it. Every other call
    // needs exactly one argument, the folder; wrong counts end with status 2, apart from the 1
    // used for failures.
    const bool checking = argc == 3 && std::strcmp (argv[1], "--check") == 0;
    if (! checking && argc != 2)
    {
        std::fprintf (stderr, "usage: %s [--check] <data folder>\n", argv[0]);
        return 2;
    }
    // A relative path is taken from the current directory, and an absolute one is used as it is.
    // The folder is the last argument in both forms of the call.
    const juce::File folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[argc - 1]);
    // The exceptions thrown by fail() end up here, from deep inside the generating code, and
    // become one line on the standard error.
    try
    {
        return checking ? check (folder) : write (folder);
    }
    catch (const std::exception& e)
    {
        std::fprintf (stderr, "%s\n", e.what());
        return 1;
    }
}
