#pragma once
// The channel preset: the text of one strip's sections (configuration, delay, preamp, gate,
// dynamics, EQ and mix, and the head-amp that feeds an input strip), kept in one shared buffer
// that the Channel library page, the strip copy of the main section, a ".chn" file read and the
// paste pop-up all use. A preset is applied to a strip within the recall scope, the seven
// "bchnscope" toggles of the local "lib" node, and with its EQ bands renumbered between the
// 4-band strips (channels, aux inputs) and the 6-band strips (buses, matrices, mains).
//
// Text layout: a 128-byte placeholder header line ("#", 126 blanks, a line feed) that a library
// save replaces, then one line per section container of the strip with the strip's path cut off
// ("/config ...", "/eq/1 ...", "/mix/01 ..."), in the order config, delay, preamp, gate, dyn, eq,
// mix. Input strips (0-39) leave their input source out of the config line and end with the line
// of the head-amp that feeds them ("/headamp/NNN gain phantom").
//
// Message thread only.

#include <array>
#include <functional>
#include <string>
#include <string_view>

class Cchannel;
class Cheadamp;
class Cnode;
class Cparam;

inline constexpr int kChannelPresetBufferSize = 2048;
// The shared text and the number of valid bytes in it (0: empty).
extern char channelPresetBuffer[kChannelPresetBufferSize];
extern int channelPresetLength;

// The seven parts of the recall scope: bit i of the scope is toggle i of "bchnscope".
namespace ChannelScope
{
enum : int
{
    HaConfig = 0x01,   // preamp, delay and the head-amp
    Scribble = 0x02,   // config
    Gate = 0x04,       // gate and its key filter
    Compressor = 0x08, // dyn and its key filter
    Eq = 0x10,         // eq and its bands
    Sends = 0x20,      // mix/01 .. mix/16
    MainFader = 0x40,  // the strip's own mix line
    All = 0x7f
};
inline constexpr int kParts = 7;
} // namespace ChannelScope

// The labels of the seven scope toggles, as the library page and the pop-ups show them.
extern const char* const kChannelScopeLabels[ChannelScope::kParts];

// Section flags of a preset text, stored in a channel library entry: bits 8-13 say that a
// section is present, bits 0-5 that its switch is on.
namespace ChannelPresetFlags
{
enum : int
{
    HeadampOn = 0x001, // phantom power
    DelayOn = 0x002,
    LowCutOn = 0x004,
    GateOn = 0x008,
    EqOn = 0x010,
    DynOn = 0x020,
    Headamp = 0x100,
    Delay = 0x200,
    Preamp = 0x400,
    GatePresent = 0x800,
    EqPresent = 0x1000,
    DynPresent = 0x2000,
};
}

// Walks a preset text line by line: white space before a line is skipped, lines beginning "#"
// are skipped, a line ends at a line feed or a return. The callback gets the line and its body,
// the line without one leading "/".
void forEachPresetLine (std::string_view text, const std::function<void (std::string_view line, std::string_view body)>& visit);

// The scope part (0-6) that a line body belongs to, -1 for none: "preamp", "delay" and
// "headamp" 0, "config" 1, "gate" 2, "dyn" 3, "eq" 4, "mix" with a "0" or "1" as fifth character
// 5, any other "mix" line 6.
int channelPresetPart (std::string_view body);

// The recall scope, read from the seven "bchnscope" toggles themselves ("chanscope" follows them
// only once their change records have passed the change queue).
int channelRecallScope();
// Bit i set while toggle i is 1.
int scopeOfToggles (const std::array<Cparam*, 7>& toggles);

// Section writing shared with the scoped preset file: a section of the strip with the strip's
// path cut off (nothing for null), the config line (strips 0-39 without their input source), and
// the head-amp's line with its absolute path.
void appendStripSection (std::string& text, const Cchannel& strip, const Cnode* section);
void appendStripConfig (std::string& text, const Cchannel& strip);
void appendHeadampLine (std::string& text, const Cheadamp* headamp);
// Removes the last value of a text that ends in a blank, a value of one or two characters and a
// line feed (the input source of a config line), keeping the line feed.
void dropLastShortValue (std::string& text);

// Fills the buffer from strip 0-71 (the selected channel, "/-stat/selidx", without argument).
// The whole strip, whatever the scope; a text longer than the buffer ends after its last whole
// line that fits.
void buildChannelPresetText (int strip);
void buildChannelPresetText();
// The section flags of the buffer's text (0 when it is empty).
int scanChannelPresetFlags();
// Whether a line body is recalled onto the strip under the recall scope. A head-amp line is never
// kept: with "HA Config" in scope its values go at once to the head-amp that now feeds the
// target input strip, when the editor may control it.
bool channelScopeKeepsLine (std::string_view body, int strip);
// Applies the buffer to strip 0-71 under the recall scope: head-amp values and, for a 4-band
// preset on a 6-band strip, the default bands 2 and 5 at once; the rest as a background load.
// All of it counts as the user's edits of the strip, which a linked partner follows.
void applyChannelPreset (int strip);
// Asks for a ".chn" file, reads it into the buffer and sets "-action/pastepreset" so that the
// main section opens the paste pop-up. False when cancelled or nothing was read (reported).
bool loadChannelPresetFile();

// Reads at most kChannelPresetBufferSize bytes of a preset file into buffer; when the file is
// longer, the count ends after the last whole line read, so that no cut line is applied. 0 for
// a missing file, a folder or an empty file.
int readPresetHead (const std::string& path, char* buffer, bool absolute);
