#pragma once
// Nodes and leaves of the parameter trees. A node's full path is the console address of the
// parameter, so one tree serves lookup by address, the text files and the wire.

#include "model/queue/cmessage.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Container type codes shared by the change dispatch, the pages and the tree builders.
namespace NodeType
{
enum : int
{
    Root = 0,
    Channel = 1,
    AuxIn = 2,
    FxReturn = 3,
    Bus = 4,
    Main = 5,
    Matrix = 6,
    StripConfig = 7,
    Delay = 8,
    Preamp = 9,
    Gate = 10,
    Dynamics = 11,
    Insert = 12,
    SideChainFilter = 13,
    Equaliser = 14,
    EqBand = 15,
    Send = 16,
    Mix = 17,
    Automix = 18,
    Dca = 19,
    FxUnit = 20,
    FxParams = 21,
    LinkTable = 22,
    ScreenPage = 23,
    Screen = 24,
    MuteGroups = 25,
    Output = 26,
    MonoBus = 27,
    LinkConfig = 28,
    Aes50Status = 29,
    Headamp = 30,
    Routing = 31,
    SoloConfig = 32,
    SoloSwitches = 33,
    Talkback = 34,
    Oscillator = 35,
    UserControls = 36,
    UserParams = 37,
    Recorder = 38,
    CardPrefs = 39,
    Library = 40,
    Show = 41,
    ConsolePrefs = 42,
    Actions = 43,
    Loudspeaker = 44,
    AutomixEnable = 45,
    EditorLocal = 46,
    EditorPrefs = 47,
    EditorMidi = 48,
    Group = 49,

    // Leaf kinds
    Integer = 193,
    Enumeration = 194,
    Linear = 195,
    Logarithmic = 196,
    Text = 197,
    FaderLevel = 198,
    Level = 199,
};
}

inline constexpr int kMaxPathLength = 63;

// Unit codes of a leaf's value.
namespace Unit
{
enum : int { None = 0, Milliseconds = 1, Seconds = 2, Hertz = 3, Decibels = 4, Percent = 5, Feet = 6, Metres = 7, Kilohertz = 8 };
}

class Cnode
{
public:
    static constexpr uint32_t kTransparentTag = 0xFFFFFFFFu;

    Cnode (const char* name, int type, int index);
    // A container whose name is a number printed with the given format ("%02d", "%03d", ...).
    Cnode (int number, const char* format, int type, int index);
    virtual ~Cnode();

    Cnode (const Cnode&) = delete;
    Cnode& operator= (const Cnode&) = delete;

    // A child of this node changed; the argument is the child's index.
    virtual void childChanged (int /*index*/) {}
    // This node, or one of its leaves, changed.
    virtual void changed() {}

    // Appends at the end of the ring of children and takes ownership.
    template <typename T>
    T* appendChild (T* child)
    {
        appendNode (child);
        return child;
    }

    template <typename T, typename... Args>
    T* add (Args&&... args)
    {
        return appendChild (new T (std::forward<Args> (args)...));
    }

    // Computes the full paths of this root's subtree; called once after the tree is built.
    void buildPaths();

    // Lookup relative to this node. A leading "." climbs to the parent; a trailing "/" names the
    // container. Names compare exactly. Returns null on a miss.
    Cnode* find (const char* path, int length);
    Cnode* find (const char* path);
    // The same lookup without "." climbing, for addresses that come from outside.
    Cnode* findExact (const char* path, int length);
    // A network address ("/ch/01/mix/fader") resolved from this root exactly: a leading "/",
    // then names separated by single "/", each matched whole, and nothing left over (no empty
    // segment, no trailing "/", no blank). "/" alone names this node. Null otherwise.
    Cnode* findAddress (const char* address, int length);

    // Tags: an explicit record for changes of this node's leaves, or transparency.
    void setTag (char kind, uint8_t type, uint16_t index, void* pointer);
    void setTransparent() { tagWord = kTransparentTag; tagPointer = nullptr; }
    uint32_t getTagWord() const { return tagWord; }
    void* getTagPointer() const { return tagPointer; }

    // Re-posts this leaf's change record ('N' or, for values from the console, 'I').
    void postChange() const { postFrom (false); }
    void postIncomingChange() const { postFrom (true); }
    // The record that a change of this node would post, without posting it.
    Cmessage changeRecord (bool incoming) const;

    // Whole-subtree copies between subtrees of the same shape, child by child.
    void copyValuesFrom (const Cnode& other);
    void copyLinkedValuesFrom (const Cnode& other);

    const char* getName() const { return name.c_str(); }
    const char* getPath() const { return path.c_str(); }
    int getPathLength() const { return static_cast<int> (path.size()); }
    Cnode* getParent() const { return parent; }
    Cnode* getNext() const { return next; }
    Cnode* getFirstChild() const { return firstChild; }
    // Ring walking that ends in null instead of at the parent.
    Cnode* firstChildOrNull() const { return firstChild == this ? nullptr : firstChild; }
    Cnode* nextSiblingOrNull() const { return next == parent ? nullptr : next; }
    int getType() const { return type.load (std::memory_order_relaxed); }
    int getIndex() const { return index; }
    bool isLeaf() const { return getType() > 191; }

protected:
    // A leaf's kind may change at run time (effects parameters are re-ranged), so it is read
    // without a lock from other threads.
    std::atomic<int> type;
    int index;

private:
    void appendNode (Cnode* child);
    void buildChildPaths();
    Cnode* lookup (const char* path, int length, bool allowClimb);
    // The child of that name (the first, should two share it), or null.
    Cnode* childNamed (const char* text, size_t length) const;
    void indexChildren();
    void postFrom (bool incoming) const;

    Cnode* next;
    Cnode* firstChild;
    Cnode* parent = nullptr;
    uint32_t tagWord = 0;
    void* tagPointer = nullptr;
    std::string name;
    std::string path;
    // The children sorted by name, for a container with many of them (made with the paths), so
    // that a lookup does not compare every name; null otherwise.
    std::unique_ptr<std::vector<Cnode*>> childIndex;
};

// Which sections a stereo link copies (the link configuration of the console tree).
struct LinkCopyFlags
{
    bool hadly = false;   // head-amp, preamp and delay
    bool eq = false;      // equaliser and bands
    bool dyn = false;     // gate, dynamics, insert
    bool fdrmute = false; // mix and group sections
};
using LinkCopyFlagsSource = LinkCopyFlags (*)();
// Installs where copyLinkedValuesFrom reads the flags (the console tree's link configuration).
// Without a source every flag reads as off.
void setLinkCopyFlagsSource (LinkCopyFlagsSource source);

// The value law of a leaf: its kind and everything that gives a step its meaning and text.
// A law is immutable once published; a leaf that changes its law publishes a new one, so a
// reader on another thread sees the old law or the new one as a whole, never a mix. Published
// laws are kept (shared between equal laws) until the program ends.
struct LeafLaw
{
    int kind = NodeType::Integer;
    int minStep = 0;
    int maxStep = 0;
    float minValue = 0.0f;
    float maxValue = 0.0f;                  // the law constant k for the logarithmic kind
    const char* format = "%d";              // print format; null for a text leaf
    const char* const* entries = nullptr;   // entry texts of an enumeration
    int unitFlags = 0;
};

class Cparam : public Cnode
{
public:
    // Text leaf holding at most length characters.
    Cparam (const char* name, int index, int length);
    // Enumeration over count entry texts (the table must outlive the leaf).
    Cparam (const char* name, int index, int count, const char* const* entries);
    // Integer from min to max, printed with "%d".
    Cparam (const char* name, int index, int min, int max);
    Cparam (const char* name, int index, int min, int max, int unitFlags);
    // Integer from 0 to max with the given print format.
    Cparam (const char* name, int index, int max, const char* format);
    // Real leaf; the kind and steps follow configureFloat.
    Cparam (const char* name, int index, float minReal, float maxReal, int steps, const char* format, int unitFlags = 0);

    void changed() override;

    // The setter protocol: clamp, compare, store, changed, post.
    void setValue (int step) { applyStep (step, false); }
    int toggle();
    virtual void stepValue (int delta);
    void setFloat (double x);
    // The step that setFloat (x) would set (inside the range), or the present step for a value
    // that has none (NaN).
    int stepOfFloat (double x) const;
    // Reads a value text (a file line's, the console's, a typed one). A real value's text loads
    // as the nearest step that prints that same text, so that saving and loading again never
    // moves a value; a text that no step prints loads as the step nearest to its number.
    virtual bool parseValue (const char* text, int length);
    bool setText (const char* text);
    // Text leaves: stores the text as given, without parseValue's rules for a leading "\" or
    // leading blanks (a quoted text of the tree text format); false for other kinds.
    bool setTextExactly (const char* text, int length)
    {
        if (getLaw().kind != NodeType::Text)
            return false;
        applyText (text != nullptr ? text : "", text != nullptr ? length : 0, false);
        return true;
    }
    void notify() const { postChange(); }
    // The same protocol for values the console reported: posted as 'I', shown but never sent
    // back. A normalised real x becomes the step trunc((maxStep + 0.5) × x) in 32-bit reals; a
    // value that is not a number changes nothing.
    void setIntFromConsole (int step) { applyStep (step, true); }
    void setNormalisedFromConsole (float x)
    {
        const float scaled = static_cast<float> (static_cast<double> (getLaw().maxStep) + 0.5) * x;
        if (scaled != scaled)
            return;
        applyStep (scaled >= 2147483520.0f ? INT32_MAX : scaled <= -2147483648.0f ? INT32_MIN : static_cast<int> (scaled), true);
    }
    void setStringFromConsole (const char* text, int length) { applyText (text, length, true); }
    void lock() { locked.store (1, std::memory_order_relaxed); }
    void setEnum (int count, const char* const* entries);

    // Value laws.
    void configureFloat (float minReal, float maxReal, int steps, const char* format, int unitFlags);
    float getFloat() const;
    std::pair<float, float> getRange() const;
    int getNumSteps() const;

    // Value text.
    virtual int printValue (char* out, size_t capacity) const;
    std::string valueText() const;
    std::string getString() const;
    const char* getEnumText (int entry) const;

    int getValue() const { return value.load (std::memory_order_relaxed); }
    int getStepAboveMin() const { return getValue() - getLaw().minStep; }
    // The current law as one consistent snapshot. A reader that needs several law fields
    // together (the kind and the format, say) takes them from one snapshot.
    const LeafLaw& getLaw() const { return *law.load (std::memory_order_acquire); }
    int getMinStep() const { return getLaw().minStep; }
    int getMaxStep() const { return getLaw().maxStep; }
    float getMinValue() const { return getLaw().minValue; }
    float getMaxValue() const { return getLaw().maxValue; }
    const char* getFormat() const { return getLaw().format; }
    const char* const* getEntries() const
    {
        const LeafLaw& l = getLaw();
        return l.kind == NodeType::Enumeration ? l.entries : nullptr;
    }
    int getUnitFlags() const { return getLaw().unitFlags; }
    bool isValid() const { return valid.load (std::memory_order_relaxed) != 0; }
    bool isLocked() const { return locked.load (std::memory_order_relaxed) != 0; }

protected:
    // Clamps and stores the step; true when it changed something (and was posted).
    bool applyStep (int step, bool incoming);
    // Text leaves: stores the text (cut to the leaf's length without splitting a character,
    // quotes and control characters replaced, bytes that are not valid UTF-8 made "?"); true
    // when it changed something (and was posted).
    bool applyText (const char* text, int length, bool incoming);

private:
    // Makes the given law the leaf's law (the kind included).
    void publishLaw (const LeafLaw& next);

    std::atomic<const LeafLaw*> law { nullptr };
    std::atomic<int32_t> value { 0 };
    std::unique_ptr<std::atomic<char>[]> textBuffer;
    std::atomic<uint8_t> valid { 0 };
    std::atomic<uint8_t> locked { 0 };
};

// The leaf at a path, or null when the path misses or names a container.
Cparam* findParam (Cnode& from, const char* path);

// Text leaves hold valid UTF-8 only. The length (1 to 4) of the well-formed UTF-8 sequence that
// begins text, or 0 when none begins there within the available bytes (a byte that can never
// appear, a continuation byte, an overlong form, a surrogate, a code point above U+10FFFF, or a
// sequence cut short).
int utf8SequenceLength (const char* text, size_t available);
// The text with each byte that does not belong to a well-formed sequence replaced by "?"; the
// length in bytes stays.
std::string validUtf8 (std::string_view text);
