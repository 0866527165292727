/*
 * Turns the stored codes of the user-assignable controls into editable rows and display texts, and
 * edited rows back into codes. For editing, readRow parses the stored text and hands the numbers
 * to layout, which builds a Row of list numbers, counts and chosen values; listItems supplies the
 * texts of such a list. composeRow applies one change to a Row by running layout again, and codeOf
 * writes the result as a code, which the caller has to store. encoderView and buttonText go from
 * the stored code to the display without a Row. Names come from the live model behind consoleRoot,
 * so one code can read differently after a show or effect changes.
 */
#include "setup/assign/usertexts.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/console/fxtable.h"
#include "model/console/taptimer.h"
#include "model/files/filestore.h"
#include "model/files/startup.h"
#include "model/tree/valuetext.h"
#include "setup/assign/userassign.h"
#include "setup/assign/usercode.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace
{
using usertexts::Row;
using usertexts::Selector;

// List kinds of the configuration page's selectors.
enum List : int
{
    // Lists with a base number cover a range, one list per effects slot: FxParameters + slot runs
    // from 10 to 17 and TapParameters + slot from 20 to 27. A new list must stay out of these
    // ranges and below PagesOf, because listItems tests the ranges before its switch.
    ControlNames = 0, EncoderTypes = 1, ButtonTypes = 2, Strips = 3, Sends = 4, ChannelParameters = 5,
    Screens = 6, FxSlots = 9, FxParameters = 10, TapParameters = 20, MessageTypes = 28, Numbers = 29,
    RemoteKeys = 30, RemoteEncoders = 31, Scenes = 32, Inserts = 33, UsbCommands = 34, FxLayers = 35,
    Snippets = 36, Cues = 37, CardCommands = 38, Sessions = 39, Markers = 40, CardLists = 41, Automix = 42,
    // The pages of console screen s: PagesOf + s (a list per screen, so that choosing another
    // screen always refills the page selector).
    PagesOf = 100,
};

// Encoder types (list 1) and button types (list 2).
enum EncoderType : int { EncNone, EncFader, EncPan, EncSends, EncFx, EncMidi, EncRemote, EncSelected, EncCard };
// The values index kEncoderTypes and kButtonTypes and are the values of a row's type selector, so
// a type added here needs its text at the same position and a higher count in layout.
enum ButtonType : int
{
    BtnNone, BtnJump, BtnMute, BtnInsert, BtnTap, BtnMidiPush, BtnMidiToggle, BtnRemote, BtnCue, BtnScene, BtnSnippet,
    BtnUsb, BtnCard, BtnSession, BtnMarker, BtnAutomix
};

constexpr int kSendsOnFaderScreen = 10; // the screen selector's "SendsOnFdr"
// These two screens give the leading number of a 'P' button code a meaning: the strip for the
// first, the layer for the second. layout and buttonText handle them apart from the other screens.
constexpr int kChanScreen = 0, kFxScreen = 5;

const char* const kEncoderTypes[] = { "Not assigned", "Fader", "Panorama", "Sends", "FX Params", "Midi", "Remote", "Selected Ch", "SD Recorder" };
const char* const kButtonTypes[] = { "Not assigned", "Jump to Page", "Mutes", "Inserts", "Effect Button", "Midi Push", "Midi Toggle",
                                     "Remote", "Cue Recall", "Scene Recall", "Snippet Recall", "USB Recorder", "SD Recorder",
                                     "SD Session", "SD Marker", "Automix" };
const char* const kChannelParameters[] = { "Fader", "Gate thr", "Gate range", "Gate attack", "Gate hold", "Gate release", "Dyn. thr",
                                           "Dyn. ratio", "Dyn. knee", "Dyn. mgain", "Dyn. attack", "Dyn. hold", "Dyn. release" };
// Position is the number in the remote key code, so "R008" is "UNDO". Reordering the table would
// change what stored codes show, and its length of 35 is repeated as a literal in layout,
// readButtonRow and buttonText.
const char* const kRemoteKeys[] = { "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "UNDO", "SAVE", "< BANK", "> BANK",
                                    "< CHN", "> CHN", "UP", "DOWN", "LEFT", "RIGHT", "STOP", "PLAY", "REC", "FF", "REW",
                                    "MRK/RTZ", "CYCLE", "SCRUB", "NDG/SHUT", "DROP/IN", "REP/OUT", "CLI/OFF", "READ", "WRITE",
                                    "TOUCH", "TRIM", "LATCH" };
const char* const kRemoteEncoders[] = { "1", "2", "3", "4", "5", "6", "7", "8", "JOG" };
const char* const kUsbCommands[] = { "USB Stop", "USB Play", "USB Record", "USB Pause", "USB PlayStop", "USB PlayPause",
                                     "USB RecStop", "USB RecPause", "Prev Track", "Next Track" };
// Short forms of kUsbCommands in the same order: the selector lists the long texts, while
// buttonText shows these after "Tape: ".
const char* const kTapeTexts[] = { "Stop", "Play", "Record", "Pause", "Play/St", "Play/P", "Rec/St", "Rec/P", "Prev", "Next" };
const char* const kCardCommands[] = { "SD Stop", "SD Play", "SD Record", "SD Pause", "SD Play/Stop", "SD Play/Pause", "Add Marker",
                                      "Prev Marker", "Next Marker", "Play Marker", "Select Marker", "Select Session", "USB Playback",
                                      "Chn. Routing" };
const char* const kCardLists[] = { "Markerposition", "Marker List", "Session List" };
const char* const kMessageTypes[] = { "Ctrl Chg", "Note", "Pgm Chg" };
const char* const kFxLayers[] = { "-", "L1", "L2", "L3", "L4" };
const char* const kAutomix[] = { "Group X", "Group Y" };

template <typename... A>
std::string format (const char* fmt, const A&... args)
{
    // The result is copied into a string before the buffer goes out of scope, so callers may keep
    // it. Texts have to fit these 256 bytes.
    char text[256];
    formatText (text, sizeof (text), fmt, args...);
    return text;
}

template <size_t N>
std::vector<std::string> fromTable (const char* const (&table)[N])
{
    // The length comes from the array type, so the list grows with its table; the counts given in
    // layout do not, and listItems cuts the list to them.
    return { std::begin (table), std::end (table) };
}

// "Channel 01" ... "MuteGrp 6": the 86 strips and groups of the strip selectors.
std::string stripItem (int strip)
{
    if (strip < 32)
        return format ("Channel %02d", strip + 1);
    if (strip < 40)
        return format ("Aux %d", strip - 31);
    // Two strips make one stereo return, even numbers being the left side: strip 40 is "Fx Return
    // 1L", 41 is "Fx Return 1R" and 47 is "Fx Return 4R".
    if (strip < 48)
        return format ("Fx Return %d%s", (strip - 40) / 2 + 1, (strip & 1) == 0 ? "L" : "R");
    if (strip < 64)
        return format ("MixBus %02d", strip - 47);
    if (strip < 70)
        return format ("Matrix %d", strip - 63);
    if (strip < 72)
        return strip == 70 ? "Main LR" : "Main M/C";
    if (strip < 80)
        return format ("DCA %d", strip - 71);
    // Takes whatever is left, so the caller must stay below 86: strip 80 is "MuteGrp 1" and strip
    // 85 is "MuteGrp 6".
    return format ("MuteGrp %d", strip - 79);
}

const Cshowfile* consoleShowFile()
{
    // Null while there is no root or no show; the callers test for it and fall back to a blank
    // entry or to the code text.
    const Croot* root = consoleRoot;
    return root != nullptr && root->consoleShow != nullptr ? root->consoleShow->showfile : nullptr;
}

// The cue number written as the cue selectors show it ("1.2.3 ", "1.2 ", "1 "; " " for a free entry).
std::string cueItem (int entry)
{
    const Cshowfile* show = consoleShowFile();
    if (show == nullptr)
        return " ";
    // The entry is not checked here: the cue list asks for 0 to 499, the same range that the cue
    // codes 400 to 899 cover.
    const Ccueentry& cue = *show->cues[static_cast<size_t> (entry)];
    // One integer holds three parts, the last two a digit each: 123 reads "1.2.3", 120 reads
    // "1.2", 100 reads "1" and 105 reads "1.0.5". Zero marks a free entry.
    const int n = cue.numb->getValue();
    if (n == 0)
        return " ";
    std::string text;
    if (n % 10 != 0)
        text = format ("%d.%d.%d ", n / 100, (n % 100) / 10, n % 10);
    else if (n % 100 != 0)
        text = format ("%d.%d ", n / 100, (n % 100) / 10);
    else
        text = format ("%d ", n / 100);
    return text + cue.name->getString();
}

int slotType (int slot)
{
    // -1 stands for no effect type, returned while there is no root or when the slot is out of
    // range.
    const Croot* root = consoleRoot;
    return root != nullptr && slot >= 0 && slot < kNumFxSlots ? root->fxUnits[static_cast<size_t> (slot)]->getEffectType() : -1;
}

// A parameter of slot s for the selectors: its name, bracketed when it cannot take a tapped tempo.
std::string parameterItem (int slot, int parameter, bool forTapping)
{
    const int type = slotType (slot);
    // The parameter lists have 64 entries whatever the effect, so positions past its own count get
    // a placeholder; parameter 11 then reads "- Param 12 -". Leaving them out would shorten the
    // list below the count that layout gives.
    if (parameter >= fxParamCount (type))
        return format ("- Param %d -", parameter + 1);
    const std::string name = fxParamName (type, parameter);
    if (! forTapping)
        return name;
    const Cparam* leaf = consoleRoot->fxUnits[static_cast<size_t> (slot)]->getParam (parameter);
    // A parameter can take a tapped tempo if it has exactly two steps or if its longest period
    // reaches 500. The others are bracketed but stay in the list, so that an entry's position
    // remains the parameter number written in the code.
    const bool tappable = leaf != nullptr && (leaf->getNumSteps() == 2 || taptimer::longestPeriod (*leaf) >= 500);
    return tappable ? name : "[" + name + "]";
}

// Relaxed order is enough for a lone number: the load is atomic, but it does not make other data
// written by the storing thread visible.
int modelIndex() { return consoleModelIndex.load (std::memory_order_relaxed); }

std::string controlName (int control)
{
    // Controls 0 to 3 are the encoders and 4 to 11 the buttons on every model; what differs is the
    // number shown and the brackets. Models 3 and 4 count the buttons from 1, so control 4 is
    // "Button 1".
    const int model = modelIndex();
    if (model == 3 || model == 4)
        return control < 4 ? format ("[Encoder %d]", control + 1) : format ("Button %d", control - 3);
    if (model == 7)
    {
        // Model 7 shows controls 4 to 7 as "Button 3" to "Button 6", and controls 8 to 11 as
        // "[Button 9]" to "[Button 12]".
        if (control < 4)
            return format (control < 2 ? "Encoder %d" : "[Encoder %d]", control + 1);
        return control < 8 ? format ("Button %d", control - 1) : format ("[Button %d]", control + 1);
    }
    // Elsewhere the buttons continue the count of the encoders, so control 4 is "Button 5",
    // matching the "btn/5" to "btn/12" names of the configuration.
    return control < 4 ? format ("Encoder %d", control + 1) : format ("Button %d", control + 1);
}

const Cparam* screenPageLeaf (int screen)
{
    // Checks root and screen for pageCount and pageName, which turn a null result into no pages
    // and an empty name.
    const Croot* root = consoleRoot;
    return root != nullptr && screen >= 0 && screen < Cstate::kScreenCount ? root->stat->pages[static_cast<size_t> (screen)] : nullptr;
}

int pageCount (int screen)
{
    const Cparam* pages = screenPageLeaf (screen);
    return pages != nullptr ? pages->getNumSteps() : 0;
}

std::string pageName (int screen, int page)
{
    const Cparam* pages = screenPageLeaf (screen);
    if (pages == nullptr)
        return {};
    // A page the screen does not have shows the name of its first page, in line with selector,
    // which also falls back to 0.
    if (page < 0 || page >= pages->getNumSteps())
        page = 0;
    const char* text = pages->getEnumText (page);
    return text != nullptr ? text : "";
}

std::string screenName (int screen)
{
    const Croot* root = consoleRoot;
    const char* text = root != nullptr ? root->stat->screenLeaf->getEnumText (screen) : nullptr;
    return text != nullptr ? text : "";
}

// The send label of a send: "Bus1" ... "Bs16" for the channels, "Mtx1" ... "Mtx6" for the rest.
std::string sendLabel (int strip, int send)
{
    // From the tenth bus on the word loses a letter to keep the label at four characters: send 8
    // is "Bus9" and send 9 is "Bs10".
    if (strip < Croot::kFirstBus)
        return send < 9 ? format ("Bus%d", send + 1) : format ("Bs%d", send + 1);
    return format ("Mtx%d", send + 1);
}

int sendCount (int strip)
{
    // Strips before the first bus have 16 sends; buses, and strips from the main stereo on, have
    // 6. The matrices in between have none, which gives an empty send selector and a blank encoder
    // view.
    if (strip < Croot::kFirstBus)
        return 16;
    if (strip < Croot::kFirstMatrix || strip >= Croot::kMainStereo)
        return 6;
    return 0;
}

bool hasInsert (int strip)
{
    const Croot* root = consoleRoot;
    // The range tests come before the array access and guard it, so any number read from a code
    // may be passed in. Strips from the first aux input up to the first bus are refused.
    return root != nullptr && strip >= 0 && strip < Croot::kStripCount && (strip < Croot::kFirstAuxIn || strip >= Croot::kFirstBus)
           && root->strips[static_cast<size_t> (strip)]->insert != nullptr;
}

// With a count of 0, as for the sends of a matrix, no value fits and the result is 0, so users of
// a selector must look at the count before taking the value as an entry.
Selector selector (int list, int count, int value) { return { list, count, value >= 0 && value < count ? value : 0 }; }

// The lists a type uses with its values: the row's selectors (values beyond a count become 0).
Row layout (bool button, int type, const int (&v)[3])
{
    // Selectors that a type does not use keep their default state, and later selectors build on
    // the corrected value of earlier ones, not on the raw v. The order of the assignments
    // therefore matters.
    Row row;
    row.type = selector (button ? ButtonTypes : EncoderTypes, button ? 16 : 9, type);
    Selector* s = row.values;
    if (! button)
    {
        switch (type)
        {
            case EncFader: s[0] = selector (Strips, 80, v[0]); break;
            case EncPan: s[0] = selector (Strips, 72, v[0]); break;
            case EncSends:
                s[0] = selector (Strips, 72, v[0]);
                // The count follows the strip just chosen: going from a channel on send 12 to a
                // bus, which has 6 sends, resets the send to 0.
                s[1] = selector (Sends, sendCount (s[0].value), v[1]);
                break;
            case EncFx:
                s[0] = selector (FxSlots, 8, v[0]);
                // The slot is part of the list number, so another slot means another list, and the
                // parameter names are those of that slot's effect.
                s[1] = selector (FxParameters + s[0].value, 64, v[1]);
                break;
            case EncMidi:
                s[0] = selector (MessageTypes, 3, v[0]);
                // The MIDI channel borrows the strip list, cut to its first 16 entries "Channel
                // 01" to "Channel 16".
                s[1] = selector (Strips, 16, v[1]);
                // A program change on an encoder gets no number selector, as the turning supplies
                // the number.
                if (s[0].value != 2)
                    s[2] = selector (Numbers, 128, v[2]);
                break;
            case EncRemote: s[0] = selector (RemoteEncoders, 9, v[0]); break;
            case EncSelected: s[0] = selector (ChannelParameters, 13, v[0]); break;
            case EncCard: s[0] = selector (CardLists, 3, v[0]); break;
            default: break;
        }
        return row;
    }
    switch (type)
    {
        case BtnJump:
            // Ten screens plus the extra entry "SendsOnFdr" at position 10, which is not a console
            // screen and has no pages.
            s[0] = selector (Screens, 11, v[0]);
            if (s[0].value == kSendsOnFaderScreen)
            {
                // Here the second selector holds the strip, while for the CHAN screen the strip is
                // in the third. readButtonRow and codeOf follow the same placing.
                s[1] = selector (Strips, 72, v[1]);
                break;
            }
            s[1] = selector (PagesOf + s[0].value, pageCount (s[0].value), v[1]);
            if (s[0].value == kChanScreen)
                s[2] = selector (Strips, 72, v[2]);
            else if (s[0].value == kFxScreen && s[1].value != 0)
                s[2] = selector (FxLayers, 5, v[2]);
            break;
        case BtnMute: s[0] = selector (Strips, 86, v[0]); break;
        // 56 entries: the 32 channels followed by strips 48 to 71. The strips between them are
        // skipped, so the value is a list position and not a strip number.
        case BtnInsert: s[0] = selector (Inserts, 56, v[0]); break;
        case BtnTap:
            s[0] = selector (FxSlots, 8, v[0]);
            s[1] = selector (TapParameters + s[0].value, 64, v[1]);
            break;
        case BtnMidiPush:
        case BtnMidiToggle:
            // A toggling button offers no program change, hence two types instead of three.
            s[0] = selector (MessageTypes, type == BtnMidiPush ? 3 : 2, v[0]);
            s[1] = selector (Strips, 16, v[1]);
            s[2] = selector (Numbers, 128, v[2]);
            break;
        case BtnRemote: s[0] = selector (RemoteKeys, 35, v[0]); break;
        case BtnCue: s[0] = selector (Cues, 500, v[0]); break;
        case BtnScene: s[0] = selector (Scenes, 100, v[0]); break;
        case BtnSnippet: s[0] = selector (Snippets, 100, v[0]); break;
        case BtnUsb: s[0] = selector (UsbCommands, 10, v[0]); break;
        case BtnCard: s[0] = selector (CardCommands, 14, v[0]); break;
        case BtnSession: s[0] = selector (Sessions, 100, v[0]); break;
        case BtnMarker: s[0] = selector (Markers, 100, v[0]); break;
        case BtnAutomix: s[0] = selector (Automix, 2, v[0]); break;
        default: break;
    }
    return row;
}

// Gives the position in kMessageTypes, the reverse of kLetters in codeOf. Lower case is the
// toggling form of the same type, and any other letter counts as a control change.
int letterIndex (char letter) { return letter == 'N' || letter == 'n' ? 1 : letter == 'P' ? 2 : 0; }

// Only the root is checked, so set and control must be in range already. Controls 4 to 11 map to
// buttons 0 to 7. Without a root the text is empty, which parses as not assigned.
std::string codeText (int set, int control)
{
    const Croot* root = consoleRoot;
    if (root == nullptr)
        return {};
    const auto s = static_cast<size_t> (set);
    return control < 4 ? root->config->userEncoders[s][static_cast<size_t> (control)]->getString()
                       : root->config->userButtons[s][static_cast<size_t> (control - 4)]->getString();
}

// Each case limits the numbers before it calls layout, since layout would turn a wrong number into
// entry 0: "F85" has to read as not assigned and not as a fader of channel 1. Breaking out of the
// switch leads to the "Not assigned" row.
Row readEncoderRow (const UserCode& code)
{
    const int a = code.a, b = code.b, c = code.c;
    if (code.wellFormed)
        switch (code.kind)
        {
            case 'F':
                if (a < 80)
                    return layout (false, EncFader, { a, 0, 0 });
                break;
            case 'P':
                if (a < 72)
                    return layout (false, EncPan, { a, 0, 0 });
                break;
            case 'S':
                if (a < 72)
                    return layout (false, EncSends, { a, b, 0 });
                break;
            case 'X':
                if (a < 8 && b < 64)
                    return layout (false, EncFx, { a, b, 0 });
                break;
            // The code counts MIDI channels from 1 and the selector from 0: "MN05060" gives { 1,
            // 4, 60 }. Unlike the other kinds, numbers out of range do not drop the assignment but
            // fall back to channel 1 or number 0.
            case 'M': return layout (false, EncMidi, { letterIndex (code.letter), a >= 1 && a <= 16 ? a - 1 : 0, b <= 127 ? b : 0 });
            case 'R':
                if (a < 9)
                    return layout (false, EncRemote, { a, 0, 0 });
                break;
            case 'D':
                // The parameter is written as a character, 64 + c, so a character below '@' can
                // give a negative number; this is why the lower bound is tested too.
                if (a >= 0 && a < 13)
                    return layout (false, EncSelected, { a, 0, 0 });
                break;
            case 'U':
                if (a < 3)
                    return layout (false, EncCard, { a, 0, 0 });
                break;
            default: break;
        }
    (void) c;
    return layout (false, EncNone, { 0, 0, 0 });
}

// The button counterpart of readEncoderRow. The same letter can mean something else here: 'S'
// recalls a scene instead of setting a send, and 'P' jumps to a page instead of panning.
Row readButtonRow (const UserCode& code)
{
    const int a = code.a, b = code.b, c = code.c;
    if (code.wellFormed)
        switch (code.kind)
        {
            case 'P':
                if (code.sendsOnFader)
                    return layout (true, BtnJump, { kSendsOnFaderScreen, a, 0 });
                // The code writes strip or layer, screen, page, while the row wants screen, page,
                // strip or layer. "P0503" has a = 5, b = 0, c = 3 and becomes { 0, 3, 5 }: the
                // CHAN screen, page 3, strip 5.
                return layout (true, BtnJump, { b, c, a });
            case 'O':
                if (a < 86)
                    return layout (true, BtnMute, { a, 0, 0 });
                break;
            case 'I':
                // The insert test also keeps strips 32 to 47 away from the subtraction below,
                // which would turn strip 40 into list position 24, a channel. Strip 48 becomes
                // position 32, right after the last channel.
                if (a < 72 && hasInsert (a))
                    return layout (true, BtnInsert, { a < 32 ? a : a - 16, 0, 0 });
                break;
            case 'X':
                if (a < 8 && b < 64)
                    return layout (true, BtnTap, { a, b, 0 });
                break;
            case 'M':
            {
                const char t = code.letter;
                // Upper case is a push button, lower case a toggling one. There is no toggling
                // program change, so a 'p' ends as not assigned.
                const bool push = t == 'C' || t == 'N' || t == 'P';
                if (push || t == 'c' || t == 'n')
                    return layout (true, push ? BtnMidiPush : BtnMidiToggle, { letterIndex (t), a >= 1 && a <= 16 ? a - 1 : 0, b <= 127 ? b : 0 });
                break;
            }
            case 'R':
                if (a < 35)
                    return layout (true, BtnRemote, { a, 0, 0 });
                break;
            case 'S':
                // One number space holds three kinds of recall, each moved back to count from 0:
                // "S205" is snippet 5 and "S412" is cue entry 12. The gaps, 100 to 199 and 300 to
                // 399, read as not assigned.
                if (a < 100)
                    return layout (true, BtnScene, { a, 0, 0 });
                if (a >= 200 && a < 300)
                    return layout (true, BtnSnippet, { a - 200, 0, 0 });
                if (a >= 400 && a < 900)
                    return layout (true, BtnCue, { a - 400, 0, 0 });
                break;
            case 'T':
                if (a < 10)
                    return layout (true, BtnUsb, { a, 0, 0 });
                break;
            case 'U':
                if (a < 14)
                    return layout (true, BtnCard, { a, 0, 0 });
                break;
            case 'L':
                if (a < 100)
                    return layout (true, BtnSession, { a, 0, 0 });
                if (a < 200)
                    return layout (true, BtnMarker, { a - 100, 0, 0 });
                break;
            case 'A':
                if (a < 2)
                    return layout (true, BtnAutomix, { a, 0, 0 });
                break;
            default: break;
        }
    return layout (true, BtnNone, { 0, 0, 0 });
}

// A negative list number marks a selector that the type does not use; it counts as 0, so an old
// value cannot leak into a code.
int valueOf (const Selector& s) { return s.list >= 0 ? s.value : 0; }
} // namespace

namespace usertexts
{
// Every label is exactly four characters, with "LR  " padded and "Bs10" shortened for it, so texts
// built with %4s line up. Numbers outside 0 to 85 give an empty label, which lets callers pass any
// number.
std::string stripLabel (int strip, bool button)
{
    if (strip < 0 || strip >= 86)
        return {};
    if (strip < 32)
        return format ("Ch%02d", strip + 1);
    if (strip < 40)
        return format ("Aux%d", strip - 31);
    if (strip < 48)
        return format ("Fx%d%s", (strip - 40) / 2 + 1, (strip & 1) == 0 ? "L" : "R");
    if (strip < 64)
        return strip < 57 ? format ("Bus%d", strip - 47) : format ("Bs%d", strip - 47);
    if (strip < 70)
        return format ("Mtx%d", strip - 63);
    if (strip < 72)
        return strip == 70 ? "LR  " : "M/C ";
    if (strip < 80)
        return format (button ? "Dca%d" : "DCA%d", strip - 71);
    return format ("Grp%d", strip - 79);
}

unsigned int setColour (int colourIndex)
{
    static constexpr unsigned int kColours[] = { 0xff000000, 0xfffb3333, 0xff63ff67, 0xffe6fb33, 0xff0060ff, 0xfffb33f4, 0xff80e0ff, 0xffffffff };
    // The mask wraps the index to the eight entries, so index 9 gives the colour of index 1 and no
    // index can leave the table.
    return kColours[colourIndex & 7];
}

EncoderView encoderView (int set, int encoder)
{
    EncoderView view;
    const Croot* root = consoleRoot;
    // An out-of-range set or encoder gives the default view, as does a code that is not well
    // formed. The test has to come before codeText, which indexes without checking.
    if (root == nullptr || set < 0 || set >= kUserSets || encoder < 0 || encoder >= kUserEncoders)
        return view;
    const UserCode code = parseUserCode (codeText (set, encoder), false);
    // The engine's table supplies the parameter that the encoder turns; the code text is used for
    // the name alone.
    const UserEncoderEntry entry = userEncoderTable (set, encoder);
    if (! code.wellFormed)
        return view;
    const int a = code.a, b = code.b;
    // Made before the kind is known, so the number may be no strip at all; stripLabel then returns
    // an empty text and the cases that do not need a label ignore it.
    const std::string label = stripLabel (a, false);
    switch (code.kind)
    {
        case 'D':
            if (a >= 0 && a < 13)
            {
                view.name = kChannelParameters[a];
                view.leaf = entry.target;
            }
            break;
        case 'F':
            // Whether the strip has a fader is left to the engine: without a target the view stays
            // blank. The pan case below works the same way.
            if (entry.target != nullptr)
            {
                view.name = format ("%4s: Fdr", label.c_str());
                view.leaf = entry.target;
            }
            break;
        case 'P':
            if (entry.target != nullptr)
            {
                view.name = format ("%4s: Pan", label.c_str());
                view.leaf = entry.target;
            }
            break;
        case 'S':
            // sendCount gives 0 for a matrix, so a send code for one leaves the view blank.
            if (a < 72 && b < sendCount (a))
            {
                view.name = format ("%4s->%4s", label.c_str(), sendLabel (a, b).c_str());
                view.leaf = entry.target;
            }
            break;
        case 'X':
            if (a < kNumFxSlots && b < kFxParamsPerSlot)
            {
                const int type = slotType (a);
                // A parameter number past the effect's own count keeps its slot prefix with an
                // empty name, as in "Fx3: ".
                view.name = format ("Fx%d: %s", a + 1, b < fxParamCount (type) ? fxParamName (type, b) : "");
                view.leaf = entry.target;
            }
            break;
        case 'M':
        {
            // Falls back to channel 1 and number 0 as readEncoderRow does, so the display and the
            // configuration page agree.
            const int channel = a >= 1 && a <= 16 ? a : 1;
            const int number = b >= 0 && b <= 127 ? b : 0;
            if (code.letter == 'C')
                view.name = format ("CC %d:%03d", channel, number);
            else if (code.letter == 'N')
                view.name = format ("Note %d:%03d", channel, number);
            else if (code.letter == 'P')
                view.name = format ("Pgm %d", channel);
            view.leaf = entry.target;
            break;
        }
        case 'R':
            // A remote encoder gets a name but no parameter to show.
            if (a < 9)
                view.name = format ("Rmt %s", kRemoteEncoders[a]);
            break;
        case 'U':
            if (a < 3)
            {
                view.name = kCardLists[a];
                // Exactly one of the three flags is set, telling the display what the encoder
                // moves. The position knob has no parameter, so its leaf stays null and the flag
                // is all there is to go by.
                view.positionKnob = a == 0;
                view.markerKnob = a == 1;
                view.sessionKnob = a == 2;
                view.leaf = a == 0 ? nullptr : entry.target;
            }
            break;
        default: break;
    }
    return view;
}

std::string buttonText (int set, int button)
{
    const Croot* root = consoleRoot;
    if (root == nullptr || set < 0 || set >= kUserSets || button < 0 || button >= kUserButtons)
        return "-";
    const std::string text = codeText (set, button + 4);
    const UserCode code = parseUserCode (text, true);
    if (code.kind == 0)
        return "-";
    const int a = code.a, b = code.b, c = code.c;
    // A case returns its text when the numbers fit and breaks when they do not; a break, like a
    // code that is not well formed, goes on to the second switch below.
    if (code.wellFormed)
        switch (code.kind)
        {
            case 'A':
                if (a < 2)
                    return format ("Automix Group %c", a == 0 ? 'X' : 'Y');
                break;
            case 'I':
                if (a < 72 && hasInsert (a))
                    return format ("%4s: Insert", stripLabel (a, true).c_str());
                break;
            case 'L':
                if (a < 100)
                    return format ("Session %3d", a + 1);
                // Markers start at 100 in the code and at 1 on the display, so "L100" is marker 1,
                // just as "L000" is session 1.
                if (a < 200)
                    return format ("Marker %3d", a - 99);
                break;
            case 'M':
                if (code.letter == 'C' || code.letter == 'c')
                    return format ("CC %d:%03d", a, b);
                if (code.letter == 'N' || code.letter == 'n')
                    return format ("Note %d:%03d", a, b);
                if (code.letter == 'P')
                    return format ("Pgm %d:%03d", a, b);
                break;
            case 'O':
                if (a < 86)
                    return format ("%4s: ON", stripLabel (a, true).c_str());
                break;
            case 'P':
                if (code.sendsOnFader)
                {
                    // Needs its own range test, because for other screens the same number may be a
                    // layer or unused.
                    if (a < 72)
                        return format ("%4s %s", stripLabel (a, true).c_str(), "SoF");
                    break;
                }
                if (b == kChanScreen)
                {
                    if (a < 72)
                        return format ("%4s %s", stripLabel (a, true).c_str(), pageName (kChanScreen, c).c_str());
                    break;
                }
                // The leading number is the layer here and is shown only if both page and layer
                // are set. Otherwise the text below names screen and page alone.
                if (b == kFxScreen && c != 0 && a != 0)
                    return format ("%s %s L%d", screenName (b).c_str(), pageName (b, c).c_str(), a);
                return format ("%s %s", screenName (b).c_str(), pageName (b, c).c_str());
            case 'R':
                if (a < 35)
                    return format ("Rmt: %s", kRemoteKeys[a]);
                break;
            case 'S':
            {
                const Cshowfile* show = consoleShowFile();
                // Without a show there are no names to look up, and the button shows its code.
                if (show == nullptr)
                    break;
                if (a < 100)
                    return format ("Scn:%02d %s", a, show->scenes[static_cast<size_t> (a)]->name->getString().c_str());
                if (a >= 200 && a < 300)
                    return format ("Snp:%02d %s ", a - 200, show->snippets[static_cast<size_t> (a - 200)]->name->getString().c_str());
                if (a >= 400 && a < 900)
                {
                    const Ccueentry& cue = *show->cues[static_cast<size_t> (a - 400)];
                    const int n = cue.numb->getValue();
                    // The number is split as in cueItem, but the name is added only for whole
                    // cues: 120 gives "Cue: 1.2", while 300 gives "Cue:3 " and the name.
                    if (n % 10 != 0)
                        return format ("Cue: %d.%d.%d", n / 100, (n % 100) / 10, n % 10);
                    if (n % 100 != 0)
                        return format ("Cue: %d.%d", n / 100, (n % 100) / 10);
                    return format ("Cue:%d %s", n / 100, cue.name->getString().c_str());
                }
                break;
            }
            case 'T':
                if (a < 10)
                    return format ("Tape: %s", kTapeTexts[a]);
                break;
            case 'U':
                if (a < 14)
                    return kCardCommands[a];
                break;
            case 'X':
                if (a < kNumFxSlots && b < kFxParamsPerSlot)
                {
                    const int type = slotType (a);
                    return format ("Fx%d: %s", a + 1, b < fxParamCount (type) ? fxParamName (type, b) : "");
                }
                break;
            default: return "-";
        }
    // Out-of-range numbers show the code itself.
    switch (code.kind)
    {
        case 'A': case 'I': case 'L': case 'M': case 'O': case 'P': case 'R': case 'S': case 'T': case 'U': case 'X': return text;
        default: return "-";
    }
}

// Takes the list number and count of a selector. Lists are built in full first and cut to the
// count at the end; an unknown list number gives an empty list.
std::vector<std::string> listItems (int kind, int count)
{
    std::vector<std::string> items;
    auto numbered = [&items] (int n, auto&& item) {
        for (int i = 0; i < n; ++i)
            items.push_back (item (i));
    };
    // Everything from PagesOf on is a page list, with the screen as the remainder: 105 lists the
    // pages of screen 5. A screen out of range has no pages and gives an empty list.
    if (kind >= PagesOf)
    {
        numbered (pageCount (kind - PagesOf), [kind] (int i) { return pageName (kind - PagesOf, i); });
    }
    else if (kind >= FxParameters && kind < FxParameters + kNumFxSlots)
    {
        numbered (64, [kind] (int i) { return parameterItem (kind - FxParameters, i, false); });
    }
    else if (kind >= TapParameters && kind < TapParameters + kNumFxSlots)
    {
        numbered (64, [kind] (int i) { return parameterItem (kind - TapParameters, i, true); });
    }
    else
    {
        switch (kind)
        {
            case ControlNames: numbered (12, controlName); break;
            case EncoderTypes: items = fromTable (kEncoderTypes); break;
            case ButtonTypes: items = fromTable (kButtonTypes); break;
            // One list serves several selectors through the count: 86 with mute groups, 80 up to
            // the DCAs, 72 up to the mains and 16 for MIDI channels.
            case Strips: numbered (86, stripItem); break;
            case Sends: numbered (16, [] (int i) { return format ("Send %02d", i + 1); }); break;
            case ChannelParameters: items = fromTable (kChannelParameters); break;
            case Screens:
                numbered (10, screenName);
                items.push_back ("SendsOnFdr");
                break;
            case FxSlots: numbered (8, [] (int i) { return format ("FX %d Params", i + 1); }); break;
            case MessageTypes: items = fromTable (kMessageTypes); break;
            case Numbers: numbered (128, [] (int i) { return format ("%3d", i); }); break;
            case RemoteKeys: items = fromTable (kRemoteKeys); break;
            case RemoteEncoders: items = fromTable (kRemoteEncoders); break;
            case Scenes:
            case Snippets:
                numbered (100, [kind] (int i) {
                    const Cshowfile* show = consoleShowFile();
                    const Cparam* name = show == nullptr ? nullptr
                                         : kind == Scenes ? show->scenes[static_cast<size_t> (i)]->name
                                                          : show->snippets[static_cast<size_t> (i)]->name;
                    // The number is written even without a show, so the list keeps its 100 entries
                    // and a position still equals the scene or snippet number.
                    return format ("%02d: ", i) + (name != nullptr ? name->getString() : std::string());
                });
                break;
            case Inserts:
                // Positions from 32 on are moved up by 16 to reach the buses, so position 32 shows
                // "MixBus 01". codeOf applies the same shift when it writes the code.
                numbered (56, [] (int i) { return stripItem (i < 32 ? i : i + 16); });
                break;
            case UsbCommands: items = fromTable (kUsbCommands); break;
            case FxLayers: items = fromTable (kFxLayers); break;
            case Cues: numbered (500, cueItem); break;
            case CardCommands: items = fromTable (kCardCommands); break;
            case Sessions: numbered (100, [] (int i) { return format ("Session %3d", i + 1); }); break;
            case Markers: numbered (100, [] (int i) { return format ("Marker %3d", i + 1); }); break;
            case CardLists: items = fromTable (kCardLists); break;
            case Automix: items = fromTable (kAutomix); break;
            default: break;
        }
    }
    // Cuts but does not fill up: a count above the list's length changes nothing, and a negative
    // count asks for the whole list.
    if (count >= 0 && static_cast<int> (items.size()) > count)
        items.resize (static_cast<size_t> (count));
    return items;
}

Row readRow (int set, int control)
{
    // Controls 0 to 3 are encoders. The choice must reach the parser as well, since the same
    // letter has different formats for the two. Set and control have to be valid, as neither is
    // checked on the way to codeText.
    const bool button = control >= 4;
    const UserCode code = parseUserCode (codeText (set, control), button);
    return button ? readButtonRow (code) : readEncoderRow (code);
}

// Returns a new row and leaves the given one alone. Changed is 0 for the type and 1 to 3 for the
// values; any other number just rebuilds the row.
Row composeRow (bool button, const Row& before, int changed, int newValue)
{
    int type = before.type.value;
    int v[3] = { valueOf (before.values[0]), valueOf (before.values[1]), valueOf (before.values[2]) };
    if (changed == 0)
    {
        // A new type keeps a value only where its selector already shows the list it needs.
        type = newValue;
        for (int i = 0; i < 3; ++i)
        {
            // The probe is made anew in each round because a list can depend on earlier values: an
            // effects slot reset to 0 changes which parameter list comes next. From Fader to
            // Panorama, strip 5 stays, as both use the strip list; strip 75 also passes this test
            // but becomes 0 in layout, where a pan has 72 strips.
            const Row probe = layout (button, type, v);
            if (probe.values[i].list != before.values[i].list)
                v[i] = 0;
        }
        return layout (button, type, v);
    }
    if (changed >= 1 && changed <= 3)
    {
        // Another strip for the CHAN screen goes back to its first page.
        if (button && type == BtnJump && changed == 3 && v[0] == kChanScreen && newValue != v[2])
            v[1] = 0;
        // Values that depend on the changed one are corrected by layout: if the new screen has
        // fewer pages than the page now chosen, the page becomes 0.
        v[changed - 1] = newValue;
    }
    return layout (button, type, v);
}

// The reverse of readRow: the widths and the order of the numbers have to match what parseUserCode
// expects, or a written code would not read back. "Not assigned" gives an empty text.
std::string codeOf (bool button, const Row& row)
{
    const int type = row.type.value;
    const int s1 = valueOf (row.values[0]), s2 = valueOf (row.values[1]), s3 = valueOf (row.values[2]);
    // Same order as kMessageTypes. The index is clamped before use because the row comes from the
    // caller and may not have been through layout.
    static constexpr char kLetters[] = { 'C', 'N', 'P' };
    if (! button)
    {
        switch (type)
        {
            case EncFader: return format ("F%02d", s1);
            case EncPan: return format ("P%02d", s1);
            case EncSends: return format ("S%02d%02d", s1, s2);
            case EncFx: return format ("X%d%02d", s1, s2);
            case EncMidi: return format ("M%c%02d%03d", kLetters[std::clamp (s1, 0, 2)], s2 + 1, s3);
            case EncRemote: return format ("R%03d", s1);
            // Parameter 0 is written as '@' and parameter 12 as 'L'.
            case EncSelected: return std::string ("D") + static_cast<char> (64 + s1);
            case EncCard: return format ("U%1d", s1);
            default: return {};
        }
    }
    switch (type)
    {
        // Puts the numbers back in the order of the code: { 0, 3, 5 } becomes "P0503". For sends
        // on fader the strip is the second value, so { 10, 5, 0 } becomes "P050S".
        case BtnJump: return s1 == kSendsOnFaderScreen ? format ("P%02d0S", s2) : format ("P%02d%d%d", s3, s1, s2);
        case BtnMute: return format ("O%02d", s1);
        // List position back to strip number: 32 becomes "I48", the first bus.
        case BtnInsert: return format ("I%02d", s1 < 32 ? s1 : s1 + 16);
        case BtnTap: return format ("X%d%02d", s1, s2);
        case BtnMidiPush: return format ("M%c%02d%03d", kLetters[std::clamp (s1, 0, 2)], s2 + 1, s3);
        // The letter's case is all that separates a toggling code from a push code; the channel is
        // written from 1 in both.
        case BtnMidiToggle: return format ("M%c%02d%03d", s1 == 1 ? 'n' : 'c', s2 + 1, s3);
        case BtnRemote: return format ("R%03d", s1);
        case BtnCue: return format ("S%03d", s1 + 400);
        case BtnScene: return format ("S%03d", s1);
        case BtnSnippet: return format ("S%03d", s1 + 200);
        case BtnUsb: return format ("T%d", s1);
        // Two digits here, but one for an encoder's 'U' code above.
        case BtnCard: return format ("U%02d", s1);
        case BtnSession: return format ("L%03d", s1);
        case BtnMarker: return format ("L%03d", s1 + 100);
        case BtnAutomix: return format ("A%d", s1);
        default: return {};
    }
}
} // namespace usertexts
