/*
 * Holds the parameter tree: named nodes linked in rings, the lookup of nodes by path, and leaves
 * that keep an integer step whose meaning comes from a law. Numbers and texts become a step
 * through the leaf's law; applyStep and applyText store the result, tell the parents and post a
 * change record found by walking up the tags. Laws are shared, unchanging and published through an
 * atomic pointer, so that a reader on another thread sees a whole one. A tree is assembled with
 * appendNode first, and buildPaths then fills in the paths and the name indexes.
 */
#include "model/tree/cnode.h"

#include "model/tree/valuetext.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <unordered_set>

//==============================================================================
// Cnode

Cnode::Cnode (const char* nodeName, int nodeType, int nodeIndex)
    : type (nodeType), index (nodeIndex), next (this), firstChild (this), name (nodeName != nullptr ? nodeName : "")
{
}

// Makes the name from a number: 7 with "%02d" becomes "07", and the buffer has room for seven
// characters. As in the other constructor, next and firstChild point at the node itself, which
// stands for no sibling and no children.
Cnode::Cnode (int number, const char* numberFormat, int nodeType, int nodeIndex)
    : type (nodeType), index (nodeIndex), next (this), firstChild (this)
{
    char buf[8];
    formatText (buf, sizeof (buf), numberFormat, number);
    name = buf;
}

Cnode::~Cnode()
{
    // Trees live for the whole run; only tests and tools delete them.
    Cnode* child = firstChildOrNull();
    while (child != nullptr)
    {
        Cnode* following = child->nextSiblingOrNull();
        delete child;
        child = following;
    }
}

// Takes over the child, which the destructor deletes. The last child's next points back to the
// parent and closes the ring, so the walk ends where next is this. The child's path is not set
// here; buildPaths has to run once the nodes are in place.
void Cnode::appendNode (Cnode* child)
{
    child->parent = this;
    child->next = this;
    // No children yet, so there is no name index to extend either: one is built from 8 children
    // on.
    if (firstChild == this)
    {
        firstChild = child;
        return;
    }
    Cnode* last = firstChild;
    while (last->next != this)
        last = last->next;
    last->next = child;
    if (childIndex != nullptr)
    {
        // After any of the same name, as in the ring.
        const auto at = std::upper_bound (childIndex->begin(), childIndex->end(), child->name,
                                          [] (const std::string& n, const Cnode* c) { return n < c->name; });
        childIndex->insert (at, child);
    }
}

namespace
{
// Fewer children than this are compared one by one.
constexpr size_t kIndexedChildCount = 8;
} // namespace

void Cnode::indexChildren()
{
    std::vector<Cnode*> children;
    for (Cnode* child = firstChildOrNull(); child != nullptr; child = child->nextSiblingOrNull())
        children.push_back (child);
    if (children.size() < kIndexedChildCount)
    {
        childIndex.reset();
        return;
    }
    // The stable sort keeps children of the same name in ring order, so that the binary search
    // finds the same first one as the walk through the ring.
    std::stable_sort (children.begin(), children.end(), [] (const Cnode* a, const Cnode* b) { return a->name < b->name; });
    childIndex = std::make_unique<std::vector<Cnode*>> (std::move (children));
}

// The name comes as pointer and length because callers pass a segment from the middle of a path,
// with no NUL after it.
Cnode* Cnode::childNamed (const char* text, size_t length) const
{
    const std::string_view wanted (text, length);
    if (childIndex != nullptr)
    {
        const auto at = std::lower_bound (childIndex->begin(), childIndex->end(), wanted,
                                          [] (const Cnode* c, std::string_view n) { return std::string_view (c->name) < n; });
        return at != childIndex->end() && (*at)->name == wanted ? *at : nullptr;
    }
    for (Cnode* child = firstChildOrNull(); child != nullptr; child = child->nextSiblingOrNull())
        if (child->name == wanted)
            return child;
    return nullptr;
}

void Cnode::buildPaths()
{
    // A path already set stays, so a subtree can be rebuilt in place after nodes were added to it.
    if (path.empty())
        path = name;
    buildChildPaths();
}

void Cnode::buildChildPaths()
{
    indexChildren();
    for (Cnode* child = firstChildOrNull(); child != nullptr; child = child->nextSiblingOrNull())
    {
        child->path = path;
        // Adds the separator unless the parent's path ends in one: under "/" a child "ch" gets
        // "/ch", and its child "01" gets "/ch/01".
        if (child->path.empty() || child->path.back() != '/')
            child->path += '/';
        child->path += child->name;
        child->buildChildPaths();
    }
}

Cnode* Cnode::find (const char* p, int length) { return lookup (p, length, true); }

Cnode* Cnode::find (const char* p) { return lookup (p, p != nullptr ? static_cast<int> (std::strlen (p)) : 0, true); }

Cnode* Cnode::findExact (const char* p, int length) { return lookup (p, length, false); }

// The strict lookup for a full address: it must begin with "/", dots do not climb, and blanks
// count as part of a name. "/" alone gives this node, while "/ch/" and "/ch//01" give null.
Cnode* Cnode::findAddress (const char* address, int length)
{
    if (address == nullptr || length < 1 || address[0] != '/')
        return nullptr;
    Cnode* current = this;
    int pos = 1;
    while (pos < length)
    {
        int end = pos;
        while (end < length && address[end] != '/')
            ++end;
        const auto segment = static_cast<size_t> (end - pos);
        Cnode* match = segment > 0 ? current->childNamed (address + pos, segment) : nullptr;
        // An empty segment, a name that no child has, or a "/" after the last name.
        if (match == nullptr || end == length - 1)
            return nullptr;
        current = match;
        pos = end + 1;
    }
    return current;
}

// Resolves a path relative to this node and stops at the first blank or NUL, so a whole line such
// as "mix/on 1" can be passed. With climbing allowed, a dot goes up one level and takes a "/"
// after it along: "./eq" looks for eq beside this node, "../eq" one level higher. A null or empty
// path gives the node itself.
Cnode* Cnode::lookup (const char* p, int length, bool allowClimb)
{
    Cnode* current = this;
    if (p == nullptr)
        length = 0;

    for (;;)
    {
        if (allowClimb && length > 0 && p[0] == '.' && current->parent != nullptr)
        {
            current = current->parent;
            ++p, --length;
            if (length > 0 && p[0] == '/')
                ++p, --length;
            continue;
        }
        if (length < 1)
            return current;

        int segment = 0;
        while (segment < length && p[segment] != 0 && p[segment] != ' ' && p[segment] != '/')
            ++segment;
        // An empty segment ends the path: "ch/" gives ch, and a leading "/" gives the start node
        // without looking further, so a path for this lookup is written without it.
        if (segment == 0)
            return current;

        Cnode* match = current->childNamed (p, static_cast<size_t> (segment));
        if (match == nullptr)
            return nullptr;

        const bool descend = segment < length && p[segment] == '/';
        if (! descend)
            return match;

        current = match;
        p += segment + 1;
        length -= segment + 1;
    }
}

void Cnode::setTag (char kind, uint8_t recordType, uint16_t recordIndex, void* pointer)
{
    // Packs the kind into bits 0-7, the type into 8-15 and the index into 16-31: 'A' (0x41), 2 and
    // 3 give 0x00030241. The kind passes through uint8_t first, as a negative char would otherwise
    // fill the upper bits.
    tagWord = static_cast<uint32_t> (static_cast<uint8_t> (kind)) | (static_cast<uint32_t> (recordType) << 8)
              | (static_cast<uint32_t> (recordIndex) << 16);
    tagPointer = pointer;
}

// Finds how a change of this node is reported: the nearest tag on the way up decides. Transparent
// nodes and untagged leaves are passed over, while an untagged container ends the walk with an 'N'
// record.
Cmessage Cnode::changeRecord (bool incoming) const
{
    Cmessage record;
    for (const Cnode* node = this; node != nullptr; node = node->parent)
    {
        if (node->tagWord != 0 && node->tagWord != kTransparentTag)
        {
            record.kind = static_cast<char> (node->tagWord & 0xff);
            record.type = static_cast<uint8_t> ((node->tagWord >> 8) & 0xff);
            record.index = static_cast<uint16_t> (node->tagWord >> 16);
            record.pointer = node->tagPointer;
            break;
        }
        if (node->tagWord == 0 && ! node->isLeaf())
        {
            record.kind = 'N';
            record.type = static_cast<uint8_t> (node->getType());
            record.index = static_cast<uint16_t> (node->index & 0xffff);
            // The type and index are the container's, but the pointer names the node that changed.
            record.pointer = const_cast<Cnode*> (this);
            break;
        }
    }
    // The 'N' form has an incoming twin; a tagged record looks the same for both directions.
    if (incoming && record.kind == 'N')
        record.kind = 'I';
    return record;
}

void Cnode::postFrom (bool incoming) const { postRecord (changeRecord (incoming), true); }

namespace
{
LinkCopyFlags noLinkFlags() { return {}; }
// Starts with a function rather than null, so the linked copy can call it without a test;
// setLinkCopyFlagsSource keeps to that for a null source.
std::atomic<LinkCopyFlagsSource> linkFlagsSource { &noLinkFlags };

// Judges the direct container of a leaf. EqBand is listed beside Equaliser because a leaf inside a
// band has the band as its parent. Containers not listed are copied whatever the flags say.
bool linkCopies (int containerType, const LinkCopyFlags& flags)
{
    switch (containerType)
    {
        case NodeType::Preamp:
        case NodeType::Delay:
            return flags.hadly;
        case NodeType::Equaliser:
        case NodeType::EqBand:
            return flags.eq;
        case NodeType::Gate:
        case NodeType::Dynamics:
        case NodeType::Insert:
            return flags.dyn;
        case NodeType::Mix:
            return flags.fdrmute;
        default:
            return true;
    }
}

// Walks two subtrees in parallel, child by child, stopping at the end of the shorter ring;
// pairs of a leaf and a container are skipped.
template <typename CopyLeaf>
void copyParallel (Cnode& to, const Cnode& from, CopyLeaf&& copyLeaf)
{
    // Pairs are formed by position, not by name, so both subtrees must be built in the same order.
    if (to.isLeaf() || from.isLeaf())
    {
        if (to.isLeaf() && from.isLeaf())
            copyLeaf (static_cast<Cparam&> (to), static_cast<const Cparam&> (from));
        return;
    }
    Cnode* a = to.firstChildOrNull();
    const Cnode* b = from.firstChildOrNull();
    for (; a != nullptr && b != nullptr; a = a->nextSiblingOrNull(), b = b->nextSiblingOrNull())
        copyParallel (*a, *b, copyLeaf);
}
} // namespace

void setLinkCopyFlagsSource (LinkCopyFlagsSource source) { linkFlagsSource.store (source != nullptr ? source : &noLinkFlags); }

void Cnode::copyValuesFrom (const Cnode& other)
{
    copyParallel (*this, other, [] (Cparam& to, const Cparam& from) {
        if (to.getType() == NodeType::Text)
        {
            // Text travels as a string, since its characters do not lie in the step. Other leaves
            // hand over the step itself, so a value keeps its meaning only between leaves with
            // equal laws.
            const std::string text = from.getString();
            to.parseValue (text.c_str(), static_cast<int> (text.size()));
        }
        else
        {
            to.setValue (from.getValue());
        }
    });
}

void Cnode::copyLinkedValuesFrom (const Cnode& other)
{
    // The flags are read once, so that a change of them during the copy does not split it.
    const LinkCopyFlags flags = linkFlagsSource.load()();
    copyParallel (*this, other, [&flags] (Cparam& to, const Cparam& from) {
        // A locked leaf keeps its value in a linked copy; copyValuesFrom makes no such test.
        if (to.isLocked())
            return;
        const Cnode* container = to.getParent();
        if (container != nullptr && ! linkCopies (container->getType(), flags))
            return;
        to.setValue (from.getValue());
    });
}

//==============================================================================
// Cparam

namespace
{
// Equal laws compare equal bit for bit, so that a law is shared by every leaf that has it.
struct LawHash
{
    // Hashes the same fields that LawEqual compares, floats by their bits, as equal laws must have
    // equal hashes. A field added to LeafLaw belongs in both.
    size_t operator() (const LeafLaw& l) const noexcept
    {
        size_t h = 0;
        auto mix = [&h] (size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix (static_cast<size_t> (l.kind));
        mix (static_cast<size_t> (static_cast<uint32_t> (l.minStep)));
        mix (static_cast<size_t> (static_cast<uint32_t> (l.maxStep)));
        mix (std::bit_cast<uint32_t> (l.minValue));
        mix (std::bit_cast<uint32_t> (l.maxValue));
        mix (reinterpret_cast<size_t> (l.format));
        mix (reinterpret_cast<size_t> (l.entries));
        mix (static_cast<size_t> (l.unitFlags));
        return h;
    }
};

struct LawEqual
{
    // Comparing bits makes 0.0 and -0.0 different laws and lets a NaN equal itself, as the set
    // needs. Format and entries are compared by address and not copied, so what they point at must
    // live as long as the store.
    bool operator() (const LeafLaw& a, const LeafLaw& b) const noexcept
    {
        return a.kind == b.kind && a.minStep == b.minStep && a.maxStep == b.maxStep
               && std::bit_cast<uint32_t> (a.minValue) == std::bit_cast<uint32_t> (b.minValue)
               && std::bit_cast<uint32_t> (a.maxValue) == std::bit_cast<uint32_t> (b.maxValue) && a.format == b.format
               && a.entries == b.entries && a.unitFlags == b.unitFlags;
    }
};

// Every law ever published, shared between equal laws. A reader may still hold a law that its
// leaf has replaced, so laws are never freed; the store is bounded by the number of distinct
// laws (the builders' and the effect-type table's).
class LawStore
{
public:
    const LeafLaw* intern (const LeafLaw& l)
    {
        // When an equal law is already stored, insert returns that one, so both leaves end up with
        // the same pointer.
        std::lock_guard<std::mutex> guard (mutex);
        return &*laws.insert (l).first; // elements keep their address when the set grows
    }

private:
    std::mutex mutex;
    std::unordered_set<LeafLaw, LawHash, LawEqual> laws;
};

LawStore& lawStore()
{
    static auto* store = new LawStore(); // outlives every leaf, also those destroyed at exit
    return *store;
}

// Reads the kind from the format and from the sign of steps: the "#" forms come first, then a
// positive count means linear, and zero or a negative one logarithmic. With 11 steps from 0 to 10
// the law is linear with maxStep 10, so step 3 is 3.0.
LeafLaw realLaw (float minReal, float maxReal, int steps, const char* printFormat, int units)
{
    LeafLaw l;
    l.minValue = minReal;
    l.maxValue = maxReal;
    l.format = printFormat != nullptr ? printFormat : "%f";
    l.unitFlags = units;

    if (l.format[0] == '#')
    {
        l.unitFlags = Unit::Decibels;
        switch (l.format[1])
        {
            case 'f':
                l.kind = NodeType::FaderLevel;
                l.maxStep = steps - 1;
                break;
            case 'l':
                l.kind = NodeType::Level;
                l.maxStep = steps - 1;
                break;
            default: // "#i": an integer counted from 0; it prints as a plain number
                l.kind = NodeType::Integer;
                // Here steps is the highest step itself, not a count.
                l.maxStep = steps;
                l.format = "%d";
                break;
        }
    }
    else if (steps >= 1)
    {
        l.kind = NodeType::Linear;
        l.maxStep = steps - 1;
    }
    else
    {
        l.kind = NodeType::Logarithmic;
        l.maxStep = -steps - 1;
        // A logarithmic law keeps in maxValue the natural logarithm of the ratio per step, not the
        // upper end: 20 to 20000 with steps -201 gives maxStep 200 and ln (1000) / 200 = 0.03454.
        // With no step above 0 the division is avoided and the factor is 0.
        l.maxValue = l.maxStep > 0 ? static_cast<float> (std::log (static_cast<double> (maxReal) / minReal) / l.maxStep) : 0.0f;
    }
    l.maxStep = std::max (0, l.maxStep);
    return l;
}

LeafLaw enumLaw (int count, const char* const* entryTexts)
{
    LeafLaw l;
    l.kind = NodeType::Enumeration;
    l.entries = entryTexts;
    l.maxStep = std::max (0, count - 1);
    return l;
}

LeafLaw integerLaw (int min, int max, const char* printFormat, int units)
{
    // The kind is not set here, so the law keeps the one that LeafLaw starts with.
    LeafLaw l;
    l.minStep = min;
    l.maxStep = max;
    l.format = printFormat != nullptr ? printFormat : "%d";
    l.unitFlags = units;
    return l;
}
} // namespace

void Cparam::publishLaw (const LeafLaw& next)
{
    // The release order makes the law's contents visible to a reader that acquires the pointer.
    // The node's type follows as a copy; Cparam's own methods below take the kind from the law.
    law.store (lawStore().intern (next), std::memory_order_release);
    type.store (next.kind, std::memory_order_relaxed);
}

Cparam::Cparam (const char* leafName, int leafIndex, int length) : Cnode (leafName, NodeType::Text, leafIndex)
{
    LeafLaw l;
    l.kind = NodeType::Text;
    // For text the highest step is the greatest length in bytes, and the buffer has one more place
    // for the closing NUL: length 12 gives 13.
    l.maxStep = std::max (0, length);
    l.format = nullptr;
    textBuffer = std::make_unique<std::atomic<char>[]> (static_cast<size_t> (l.maxStep) + 1);
    for (int i = 0; i <= l.maxStep; ++i)
        textBuffer[static_cast<size_t> (i)].store (0, std::memory_order_relaxed);
    publishLaw (l);
}

Cparam::Cparam (const char* leafName, int leafIndex, int count, const char* const* entryTexts)
    : Cnode (leafName, NodeType::Enumeration, leafIndex)
{
    publishLaw (enumLaw (count, entryTexts));
}

Cparam::Cparam (const char* leafName, int leafIndex, int min, int max) : Cparam (leafName, leafIndex, min, max, 0) {}

Cparam::Cparam (const char* leafName, int leafIndex, int min, int max, int units)
    : Cnode (leafName, NodeType::Integer, leafIndex)
{
    // 0 may lie outside min to max, so the leaf starts at min: a range of 1 to 64 starts at 1.
    value.store (min, std::memory_order_relaxed);
    publishLaw (integerLaw (min, max, "%d", units));
}

Cparam::Cparam (const char* leafName, int leafIndex, int max, const char* printFormat)
    : Cnode (leafName, NodeType::Integer, leafIndex)
{
    publishLaw (integerLaw (0, max, printFormat, 0));
}

Cparam::Cparam (const char* leafName, int leafIndex, float minReal, float maxReal, int steps, const char* printFormat, int units)
    : Cnode (leafName, NodeType::Linear, leafIndex)
{
    configureFloat (minReal, maxReal, steps, printFormat, units);
}

void Cparam::changed()
{
    if (Cnode* p = getParent())
    {
        p->changed();
        p->childChanged (getIndex());
    }
}

// A law change first resets the value into every law's range, then publishes the law, so that a
// reader never meets the new law with a step of the old one.
void Cparam::setEnum (int count, const char* const* entryTexts)
{
    value.store (0, std::memory_order_relaxed);
    // Without the valid mark the next applied step counts as a change, even when it is 0 again.
    valid.store (0, std::memory_order_relaxed);
    locked.store (0, std::memory_order_relaxed);
    publishLaw (enumLaw (count, entryTexts));
}

void Cparam::configureFloat (float minReal, float maxReal, int steps, const char* printFormat, int units)
{
    value.store (0, std::memory_order_relaxed);
    valid.store (0, std::memory_order_relaxed);
    locked.store (0, std::memory_order_relaxed);
    publishLaw (realLaw (minReal, maxReal, steps, printFormat, units));
}

// Takes local and incoming steps alike. It clamps to the law and answers false without posting
// when a valid leaf already holds the step, so a value that comes back unchanged sets off nothing.
// With a law of 0 to 1, step 5 is taken as 1.
bool Cparam::applyStep (int step, bool incoming)
{
    const LeafLaw& l = getLaw();
    if (step < l.minStep)
        step = l.minStep;
    else if (step > l.maxStep)
        step = l.maxStep;

    if (step == value.load (std::memory_order_relaxed) && isValid())
        return false;

    // Value and valid mark are stored before anyone is told, so a listener that reads the leaf
    // meets the new step.
    value.store (step, std::memory_order_relaxed);
    valid.store (1, std::memory_order_relaxed);
    changed();
    if (incoming)
        postIncomingChange();
    else
        postChange();
    return true;
}

int Cparam::toggle()
{
    setValue (getValue() == 0 ? 1 : 0);
    return getValue();
}

void Cparam::stepValue (int delta)
{
    // The sum is made in 64 bits because int overflow is undefined: 2147483647 + 1 ends at
    // 2147483647.
    const int64_t target = static_cast<int64_t> (getValue()) + delta;
    setValue (static_cast<int> (std::clamp<int64_t> (target, INT32_MIN, INT32_MAX)));
}

namespace
{
// trunc(x + 0.5) toward zero, kept inside the 32-bit range.
int roundHalfUpTrunc (double x)
{
    // 2.5 gives 3 and -0.7 gives 0. The limits are tested as doubles, since converting a double
    // outside the int range is undefined.
    const double t = std::trunc (x + 0.5);
    if (t >= 2147483647.0)
        return INT32_MAX;
    if (t <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int> (t);
}

// Turns a real value into a step that may still lie outside the law; the clamping comes later. On
// false the step is left untouched, and stepOfFloat relies on that to answer with the current one.
bool stepFromReal (const LeafLaw& l, double x, int& step)
{
    if (std::isnan (x))
        return false;
    const double n = l.maxStep;
    switch (l.kind)
    {
        case NodeType::Integer:
        case NodeType::Enumeration:
            step = roundHalfUpTrunc (x);
            return true;
        case NodeType::Linear:
            if (l.maxValue == l.minValue)
                step = 0;
            else
                step = roundHalfUpTrunc ((x - l.minValue) * n / (static_cast<double> (l.maxValue) - l.minValue));
            return true;
        case NodeType::Logarithmic:
        {
            // The inverse of the exponential in realOfStep: with 20 to 20000 in 201 steps, 632.46
            // gives ln (31.62) / 0.03454 = 100.
            const double ratio = x / l.minValue;
            // Zero and negative values (or a degenerate law) have no logarithm: lowest step.
            step = (ratio > 0.0 && l.maxValue != 0.0f) ? roundHalfUpTrunc (std::log (ratio) / l.maxValue) : 0;
            return true;
        }
        case NodeType::FaderLevel:
        case NodeType::Level:
            // Four straight lines with different slopes, the inverse of those in realOfStep. With
            // maxStep 1023, 0 dB gives 1023 * 30 / 40 = 767.25, so step 767, and -10 dB gives
            // 511.5, which rounds up to 512, where the top line begins.
            if (x >= -10.0)
                step = roundHalfUpTrunc (n * (x + 30.0) / 40.0);
            else if (x >= -30.0)
                step = roundHalfUpTrunc (n * (x + 50.0) / 80.0);
            else if (x >= -60.0)
                step = roundHalfUpTrunc (n * (x + 70.0) / 160.0);
            else if (x > -90.0)
                step = roundHalfUpTrunc (n * (x + 90.0) / 480.0);
            else
                step = 0;
            return true;
        default:
            return false;
    }
}

float realOfStep (const LeafLaw& l, int v)
{
    switch (l.kind)
    {
        case NodeType::Integer:
        case NodeType::Enumeration:
            return static_cast<float> (v);
        case NodeType::Linear:
            if (l.maxStep == 0)
                return l.minValue;
            return (l.maxValue - l.minValue) * static_cast<float> (v) / static_cast<float> (l.maxStep) + l.minValue;
        case NodeType::Logarithmic:
            return std::exp (static_cast<float> (v) * l.maxValue) * l.minValue;
        case NodeType::FaderLevel:
        case NodeType::Level:
        {
            // Step 0 stands for "-oo": -144 lies below the -90 from which printRealStep writes
            // that text.
            if (v <= 0 || l.maxStep == 0)
                return -144.0f;
            const double s = static_cast<float> (v);
            const double n = static_cast<float> (l.maxStep);
            // The lines change at these steps: 512, 256 and 64 for maxStep 1023. Step 767 lies on
            // the top line and gives 40 * 767 / 1023 - 30, about -0.01 dB.
            const int half = (l.maxStep + 1) / 2, quarter = (l.maxStep + 1) / 4, sixteenth = (l.maxStep + 1) / 16;
            double db;
            if (v >= half)
                db = 40.0 * s / n - 30.0;
            else if (v >= quarter)
                db = 80.0 * s / n - 50.0;
            else if (v >= sixteenth)
                db = 160.0 * s / n - 70.0;
            else
                db = 480.0 * s / n - 90.0;
            return static_cast<float> (db);
        }
        default:
            return 0.0f;
    }
}

const char* entryText (const LeafLaw& l, int entry)
{
    // Answers an empty text rather than null for another kind, an entry out of range or a null
    // entry, so callers can measure the result at once.
    if (l.kind != NodeType::Enumeration || l.entries == nullptr || entry < 0 || entry > l.maxStep)
        return "";
    return l.entries[entry] != nullptr ? l.entries[entry] : "";
}
} // namespace

void Cparam::setFloat (double x)
{
    // A NaN or a text leaf yields no step, and then the leaf keeps its value.
    int step = 0;
    if (stepFromReal (getLaw(), x, step))
        setValue (step);
}

int Cparam::stepOfFloat (double x) const
{
    int step = getValue();
    if (! stepFromReal (getLaw(), x, step))
        return step;
    const LeafLaw& l = getLaw();
    return step < l.minStep ? l.minStep : step > l.maxStep ? l.maxStep : step;
}

float Cparam::getFloat() const { return realOfStep (getLaw(), getValue()); }

std::pair<float, float> Cparam::getRange() const
{
    const LeafLaw& l = getLaw();
    switch (l.kind)
    {
        case NodeType::Integer:
        case NodeType::Enumeration:
            return { static_cast<float> (l.minStep), static_cast<float> (l.maxStep) };
        case NodeType::Linear:
            return { l.minValue, l.maxValue };
        case NodeType::Logarithmic:
            // maxValue holds the factor per step, so the upper end is worked out again: 20 * exp
            // (200 * 0.03454) is about 20000.
            return { l.minValue, l.minValue * std::exp (static_cast<float> (l.maxStep) * l.maxValue) };
        case NodeType::FaderLevel:
        case NodeType::Level:
            return { -144.0f, 10.0f };
        default:
            return { 0.0f, 0.0f };
    }
}

int Cparam::getNumSteps() const
{
    const LeafLaw& l = getLaw();
    // The difference is taken in 64 bits, since a law over the whole int range has more steps than
    // an int can count; 0 to 100 gives 101.
    if (l.kind == NodeType::Integer)
        return static_cast<int> (std::min<int64_t> (std::abs (static_cast<int64_t> (l.maxStep) - l.minStep) + 1, INT32_MAX));
    if (l.kind == NodeType::Text)
        return l.maxStep;
    return l.maxStep + 1;
}

namespace
{
// Copies at most capacity - 1 bytes and closes them with a NUL, so "ON" into two bytes leaves "O"
// and returns 1, the count written rather than the full length.
int copyText (char* out, size_t capacity, const char* text, size_t length)
{
    if (out == nullptr || capacity == 0)
        return 0;
    const size_t n = std::min (length, capacity - 1);
    std::memcpy (out, text, n);
    out[n] = 0;
    return static_cast<int> (n);
}

// The text of a step of a real law (linear, logarithmic, fader level, level).
int printRealStep (const LeafLaw& l, int step, char* out, size_t capacity)
{
    const float x = realOfStep (l, step);
    if (l.kind == NodeType::Linear || l.kind == NodeType::Logarithmic)
        return formatText (out, capacity, l.format, x);
    // Values this near to 0 would print with a sign, such as "-0.0"; they get a plain zero, padded
    // to five characters.
    if (x > -0.1f && x < 0.1f)
        return copyText (out, capacity, "  0.0", 5);
    if (x > -90.0f)
        return formatText (out, capacity, "%+5.1f", x);
    return copyText (out, capacity, "  -oo", 5);
}

// Steps looked at on each side of the step nearest to a number read, for one that prints the
// text read. The printer rounds to the format's places, or cuts the last places where a kilo
// value or a width leaves no room for them, so the steps that print a text begin within a step
// or two of its number.
constexpr int kSameTextReach = 8;

// The number that a step's text stands for, as the reader takes it (leading blanks, a "+" and
// the "k" of kilo values read as numbers, so "  5.0", "+5.0" and "5" are one text); false for a
// text without a number ("-oo").
bool printedNumber (const LeafLaw& l, int step, float& number)
{
    char text[64];
    const int n = printRealStep (l, step, text, sizeof (text));
    int start = 0;
    while (start < n && text[start] == ' ')
        ++start;
    return parseFloatText (number, text + start, n - start) > 0;
}

// The step that a text of a real law loads as: of the steps that print the text (whose number is
// the one read), the nearest to that number, so that saving and loading again never moves a
// value further. Where none does (a text with other places than the printer's), nearest: the step
// nearest to the number (stepOfFloat). The search runs outward from that step, on each side only
// while the printed numbers come closer to the one read, and a bounded number of steps. A number
// that is none (NaN) leaves nearest.
int stepOfRealText (const LeafLaw& l, float number, int nearest)
{
    // On a fader with maxStep 1023, the step nearest to "-0.1" is 765, but that is -0.088 dB and
    // prints as "  0.0". One step down, 764 is -0.127 dB and prints as " -0.1", and no step
    // upwards prints that text, so 764 is the result. A text that the nearest step already prints
    // is settled at once.
    float printed = 0;
    if (std::isnan (number) || ! printedNumber (l, nearest, printed) || printed == number)
        return nearest;

    const double gap = std::abs (static_cast<double> (printed) - number);
    int best = nearest;
    double bestDistance = std::numeric_limits<double>::infinity();
    // The lower side runs first and the distance test below is strict, so of two equally near
    // steps the lower one stays.
    for (const int side : { -1, 1 })
    {
        for (int d = 1; d <= kSameTextReach; ++d)
        {
            const int step = nearest + side * d;
            float here = 0;
            if (step < l.minStep || step > l.maxStep || ! printedNumber (l, step, here))
                break;
            if (here == number)
            {
                const double distance = std::abs (static_cast<double> (realOfStep (l, step)) - number);
                if (distance < bestDistance)
                    best = step, bestDistance = distance;
                break;
            }
            // Past the number, or going away from it: no step further on prints it.
            if ((here < number) != (printed < number) || std::abs (static_cast<double> (here) - number) > gap)
                break;
        }
    }
    return best;
}
} // namespace

int Cparam::printValue (char* out, size_t capacity) const
{
    const LeafLaw& l = getLaw();
    switch (l.kind)
    {
        case NodeType::Integer:
            return formatText (out, capacity, l.format, getValue());
        case NodeType::Enumeration:
        {
            const char* text = entryText (l, getValue());
            return copyText (out, capacity, text, std::strlen (text));
        }
        case NodeType::Linear:
        case NodeType::Logarithmic:
        case NodeType::FaderLevel:
        case NodeType::Level:
            return printRealStep (l, getValue(), out, capacity);
        case NodeType::Text:
        {
            const std::string text = getString();
            return copyText (out, capacity, text.data(), text.size());
        }
        default:
            if (out != nullptr && capacity > 0)
                out[0] = 0;
            return 0;
    }
}

std::string Cparam::valueText() const
{
    // A text leaf may hold more than the 255 characters that fit the buffer, so it goes round it.
    if (getLaw().kind == NodeType::Text)
        return getString();
    char buf[256];
    const int n = printValue (buf, sizeof (buf));
    return std::string (buf, static_cast<size_t> (n));
}

std::string Cparam::getString() const
{
    const LeafLaw& l = getLaw();
    if (l.kind == NodeType::Enumeration)
        return entryText (l, getValue());
    if (l.kind != NodeType::Text || textBuffer == nullptr)
        return {};
    std::string text;
    for (int i = 0; i < l.maxStep; ++i)
    {
        const char c = textBuffer[static_cast<size_t> (i)].load (std::memory_order_relaxed);
        if (c == 0)
            break;
        text.push_back (c);
    }
    return text;
}

const char* Cparam::getEnumText (int entry) const { return entryText (getLaw(), entry); }

// Cleans the text into a separate buffer, compares that with the stored text, and writes it when
// it differs or the leaf is not yet valid. say "hi" is stored as say 'hi'. Comparing the cleaned
// form keeps a repeat of the same raw text from posting again.
bool Cparam::applyText (const char* text, int length, bool incoming)
{
    const LeafLaw& l = getLaw();
    if (l.kind != NodeType::Text || textBuffer == nullptr)
        return false;
    // The tree text format has no escape: a double quote or a control character would break
    // the line it is saved in, so they are replaced. Bytes that are not valid UTF-8 become "?",
    // and the length limit never splits a character.
    const int take = std::clamp (length, 0, l.maxStep);
    char cleaned[1024];
    std::string large;
    char* dst = cleaned;
    if (take >= static_cast<int> (sizeof (cleaned)))
    {
        large.resize (static_cast<size_t> (take));
        dst = large.data();
    }
    // A character that starts inside the limit is looked at whole, up to three bytes beyond it.
    const size_t given = text != nullptr ? strnlen (text, static_cast<size_t> (std::min (std::max (0, length), take + 3))) : 0;
    int n = 0;
    while (n < take && static_cast<size_t> (n) < given)
    {
        const int sequence = utf8SequenceLength (text + n, given - static_cast<size_t> (n));
        if (sequence > 1)
        {
            // A character that would cross the limit ends the text: with a limit of 4, "abc"
            // followed by a two-byte character stays "abc".
            if (n + sequence > take)
                break;
            std::memcpy (dst + n, text + n, static_cast<size_t> (sequence));
            n += sequence;
            continue;
        }
        const auto c = static_cast<unsigned char> (text[n]);
        // Each replacement is one byte for one byte, so n counts the position in source and target
        // alike.
        dst[n++] = sequence == 0 ? '?' : c == '"' ? '\'' : (c < 0x20 || c == 0x7f) ? ' ' : static_cast<char> (c);
    }

    bool same = isValid();
    for (int i = 0; same && i < n; ++i)
        same = textBuffer[static_cast<size_t> (i)].load (std::memory_order_relaxed) == dst[i];
    // The stored text must end here too, or "ab" would pass as equal to a stored "abc".
    if (same && textBuffer[static_cast<size_t> (n)].load (std::memory_order_relaxed) == 0)
        return false;

    for (int i = 0; i < n; ++i)
        textBuffer[static_cast<size_t> (i)].store (dst[i], std::memory_order_relaxed);
    // n is at most maxStep and the buffer has maxStep + 1 places, so the NUL fits.
    textBuffer[static_cast<size_t> (n)].store (0, std::memory_order_relaxed);
    valid.store (1, std::memory_order_relaxed);
    changed();
    if (incoming)
        postIncomingChange();
    else
        postChange();
    return true;
}

// Reads a text by the kind of the leaf. True means that the text was accepted, not that the value
// changed; false leaves the leaf as it was.
bool Cparam::parseValue (const char* text, int length)
{
    if (text == nullptr || length < 0)
        text = "", length = 0;
    // A text that begins with a backslash is accepted and changes nothing.
    if (length > 0 && text[0] == '\\')
        return true;
    // Blanks in front are dropped for text leaves as well, so "  abc" is stored as "abc".
    while (length > 0 && *text == ' ')
        ++text, --length;
    // Text ends at a NUL even when the caller's length runs further.
    length = static_cast<int> (::strnlen (text, static_cast<size_t> (length)));

    const LeafLaw& l = getLaw();
    switch (l.kind)
    {
        case NodeType::Integer:
        {
            int number = 0;
            if (parseIntText (number, text, length) == 0)
                return false;
            setValue (number);
            return true;
        }
        case NodeType::Enumeration:
        {
            if (length > 0 && text[0] == '#')
            {
                int number = 0;
                if (parseIntText (number, text + 1, length - 1) == 0)
                    return false;
                setValue (number);
                return true;
            }
            for (int i = 0; i <= l.maxStep; ++i)
            {
                const char* entry = entryText (l, i);
                // The lengths must agree as well, so "ON" does not match an entry "ONE"; of equal
                // entries the first wins.
                if (std::strlen (entry) == static_cast<size_t> (length) && std::memcmp (entry, text, static_cast<size_t> (length)) == 0)
                {
                    setValue (i);
                    return true;
                }
            }
            return false;
        }
        case NodeType::Text:
            // The result of applyText is dropped, because a repeat of the stored text was still
            // read correctly.
            applyText (text, length, false);
            return true;
        case NodeType::FaderLevel:
        case NodeType::Level:
            // Tested before the number is read, because "-oo" is no number; it is what
            // printRealStep writes for step 0.
            if (length >= 3 && std::memcmp (text, "-oo", 3) == 0)
            {
                setValue (0);
                return true;
            }
            [[fallthrough]];
        case NodeType::Linear:
        case NodeType::Logarithmic:
        {
            float number = 0;
            if (parseFloatText (number, text, length) == 0)
                return false;
            setValue (stepOfRealText (l, number, stepOfFloat (number)));
            return true;
        }
        default:
            return false;
    }
}

bool Cparam::setText (const char* text)
{
    // A null text counts as empty, which clears a text leaf.
    return parseValue (text, text != nullptr ? static_cast<int> (std::strlen (text)) : 0);
}

// Returns the length in bytes of the well-formed character at text, or 0 when there is none. C3 A9
// gives 2; a lone 80 matches no lead byte and gives 0; E2 82 with two bytes available gives 0, as
// three are needed.
int utf8SequenceLength (const char* text, size_t available)
{
    if (text == nullptr || available == 0)
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*> (text);
    const unsigned char lead = p[0];
    if (lead < 0x80)
        return 1;
    // The well-formed sequences by their lead byte: the length and the range of the second byte
    // (which keeps out overlong forms, surrogates and code points above U+10FFFF); every further
    // byte is 80..BF.
    struct Lead
    {
        unsigned char first, last;
        int length;
        unsigned char low, high;
    };
    static constexpr Lead kLeads[] = { { 0xC2, 0xDF, 2, 0x80, 0xBF }, { 0xE0, 0xE0, 3, 0xA0, 0xBF }, { 0xE1, 0xEC, 3, 0x80, 0xBF },
                                       { 0xED, 0xED, 3, 0x80, 0x9F }, { 0xEE, 0xEF, 3, 0x80, 0xBF }, { 0xF0, 0xF0, 4, 0x90, 0xBF },
                                       { 0xF1, 0xF3, 4, 0x80, 0xBF }, { 0xF4, 0xF4, 4, 0x80, 0x8F } };
    for (const Lead& l : kLeads)
    {
        if (lead < l.first || lead > l.last)
            continue;
        // The length test stands first, so that p[1] is not read beyond the available bytes.
        if (available < static_cast<size_t> (l.length) || p[1] < l.low || p[1] > l.high)
            return 0;
        for (int k = 2; k < l.length; ++k)
            if (p[k] < 0x80 || p[k] > 0xBF)
                return 0;
        return l.length;
    }
    return 0;
}

std::string validUtf8 (std::string_view text)
{
    std::string out (text);
    size_t pos = 0;
    while (pos < out.size())
    {
        // A bad byte becomes one "?" and the scan goes on at the next byte, so the length stays
        // the same. Quotes and control characters are kept, unlike in applyText.
        const int sequence = utf8SequenceLength (out.data() + pos, out.size() - pos);
        if (sequence == 0)
            out[pos++] = '?';
        else
            pos += static_cast<size_t> (sequence);
    }
    return out;
}

Cparam* findParam (Cnode& from, const char* path)
{
    Cnode* node = from.find (path);
    // The leaf test makes the cast valid; a container at the path gives null, just like a missing
    // node.
    return node != nullptr && node->isLeaf() ? static_cast<Cparam*> (node) : nullptr;
}
