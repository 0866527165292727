#include "model/files/textformat.h"

#include "model/files/filestore.h"
#include "model/queue/cmessagequeue.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace
{
// White space of the C classification: blank, tab, line feed, vertical tab, form feed, return.
bool isSpace (char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

using treetext::isControl;

bool isWithin (const Cnode& node, const Cnode& root)
{
    for (const Cnode* n = &node; n != nullptr; n = n->getParent())
        if (n == &root)
            return true;
    return false;
}

//==============================================================================
// Writing

// A fixed caller buffer: nothing is written past its size; after the first write that does not
// fit, nothing more is written and the text ends after the last whole line.
class BufferSink
{
public:
    BufferSink (char* out, int position, int bufferSize) : buffer (out), pos (position), size (bufferSize), lineEnd (position) {}

    bool roomForContainer() const { return static_cast<int64_t> (pos) + kMaxTextLine < size; }
    int position() const { return pos; }
    char last() const { return buffer[pos - 1]; }

    void put (const char* text, size_t n)
    {
        if (failed)
            return;
        if (static_cast<int64_t> (pos) + static_cast<int64_t> (n) > size)
        {
            failed = true;
            return;
        }
        std::memcpy (buffer + pos, text, n);
        pos += static_cast<int> (n);
    }

    void putChar (char c)
    {
        put (&c, 1);
        if (c == '\n' && ! failed)
            lineEnd = pos;
    }

    int finish()
    {
        if (failed)
            pos = lineEnd;
        if (pos < size)
            buffer[pos] = 0;
        return pos;
    }

    bool failed = false;

private:
    char* buffer;
    int pos;
    int size;
    int lineEnd;
};

class StringSink
{
public:
    explicit StringSink (std::string& s) : out (s) {}

    bool roomForContainer() const { return true; }
    int position() const { return static_cast<int> (std::min<size_t> (out.size(), INT32_MAX)); }
    char last() const { return out.back(); }
    void put (const char* text, size_t n) { out.append (text, n); }
    void putChar (char c) { out.push_back (c); }

    bool failed = false;

private:
    std::string& out;
};

template <typename Sink>
void writeValue (const Cparam& leaf, Sink& sink)
{
    if (leaf.getLaw().kind == NodeType::Text)
    {
        const std::string text = leaf.getString();
        sink.putChar ('"');
        sink.put (text.data(), text.size());
        sink.putChar ('"');
        return;
    }
    char value[256];
    const int n = leaf.printValue (value, sizeof (value));
    sink.put (value, static_cast<size_t> (std::max (0, n)));
}

template <typename Sink>
void writeNode (const Cnode& node, int cut, Sink& sink)
{
    if (sink.failed)
        return;
    if (! sink.roomForContainer())
    {
        sink.failed = true;
        return;
    }

    const int start = sink.position();
    const int pathLength = node.getPathLength();
    // Without path characters at or after the cut, each leaf is written by its name on a line of
    // its own.
    const bool byName = cut >= pathLength;
    bool lineStart = true;

    const Cnode* child = node.isLeaf() ? &node : node.firstChildOrNull();
    while (child != nullptr && ! sink.failed)
    {
        if (child->isLeaf())
        {
            if (lineStart)
            {
                if (byName)
                {
                    sink.put (child->getName(), std::strlen (child->getName()));
                }
                else
                {
                    sink.put (node.getPath() + cut, static_cast<size_t> (pathLength - cut));
                    lineStart = false;
                }
            }
            sink.putChar (' ');
            writeValue (static_cast<const Cparam&> (*child), sink);
            if (byName)
                sink.putChar ('\n');
        }
        else
        {
            if (! lineStart)
                sink.putChar ('\n');
            if (child->getName()[0] != '-')
                writeNode (*child, cut, sink);
            lineStart = true;
        }
        child = node.isLeaf() ? nullptr : child->nextSiblingOrNull();
    }

    if (! sink.failed && sink.position() > start && sink.last() != '\n')
        sink.putChar ('\n');
}

//==============================================================================
// Reading

// Takes one line of a text block into line (NUL-terminated): up to the first control character,
// at most kMaxTextLine characters; the control characters after it are skipped.
void takeLine (const char* text, int length, int& pos, char (&line)[kMaxTextLine + 1])
{
    int n = 0;
    while (pos < length && n < kMaxTextLine && ! isControl (text[pos]))
        line[n++] = text[pos++];
    line[n] = 0;
    while (pos < length && isControl (text[pos]))
        ++pos;
}

bool applyLeafValue (Cparam& leaf, const char* text, int& position)
{
    int p = position;
    while (isSpace (text[p]))
        ++p;

    const char* value = text + p;
    int length = 0;
    const bool quoted = *value == '"';
    if (quoted)
    {
        // A quoted value runs to the next double quote; without one, to the end.
        ++value;
        const char* close = std::strchr (value, '"');
        length = static_cast<int> (close != nullptr ? close - value : static_cast<ptrdiff_t> (std::strlen (value)));
        p += 1 + length + (close != nullptr ? 1 : 0);
    }
    else
    {
        while (value[length] != 0 && ! isSpace (value[length]))
            ++length;
        p += length;
    }
    position = p;

    // A quoted text is the text itself, leading blanks and a leading "\" included.
    if (quoted && leaf.getType() == NodeType::Text)
        return leaf.setTextExactly (value, length);
    return leaf.parseValue (value, length);
}

bool pathEndsWithDyn (const Cnode& node)
{
    const int n = node.getPathLength();
    return n >= 4 && std::memcmp (node.getPath() + n - 4, "/dyn", 4) == 0;
}

// Fills the children of container from child first on, depth first.
bool applyChildrenFrom (Cnode& container, Cnode* first, const char* text, int& position)
{
    const bool dynamics = pathEndsWithDyn (container);
    for (Cnode* child = first; child != nullptr; child = child->nextSiblingOrNull())
    {
        if (text[position] == 0)
        {
            // Dynamics lines written without the mix value load with the mix at 100 %.
            if (dynamics && child->isLeaf() && std::strcmp (child->getName(), "mix") == 0)
                static_cast<Cparam*> (child)->setFloat (100.0);
            return true;
        }
        if (! applyValuesAt (*child, text, position))
            return false;
    }
    return true;
}

// The values of a line. A container whose first child is a container gets lines of its own only
// for the leaves that follow its child containers (its first line holds no leaves before them),
// so the values of such a line start at its first leaf.
bool applyLineValues (Cnode& node, const char* text)
{
    int position = 0;
    Cnode* first = node.firstChildOrNull();
    if (! node.isLeaf() && first != nullptr && ! first->isLeaf())
    {
        Cnode* firstLeaf = first;
        while (firstLeaf != nullptr && ! firstLeaf->isLeaf())
            firstLeaf = firstLeaf->nextSiblingOrNull();
        if (firstLeaf != nullptr)
            return applyChildrenFrom (node, firstLeaf, text, position);
    }
    return applyValuesAt (node, text, position);
}

//==============================================================================
// Background loads

// How the changes of a background load are posted.
enum class LoadPosts
{
    loaded,   // values of a whole state: 'L', which the imitated reactions to edits leave alone
    edits,    // a preset applied to one target: 'N', the user's edits of it
    incoming, // values the console holds already: 'I', shown, never sent back
};

struct CloadJob
{
    const char* text;
    bool ownsText;
    int length;
    int readPos;
    Cnode* root;
    Cnode* base;
    LoadPosts posts;
};

void freeJob (CloadJob* job)
{
    if (job == nullptr)
        return;
    if (job->ownsText)
        delete[] job->text;
    delete job;
}
} // namespace

//==============================================================================
int toText (const Cnode& node, char* buffer, int position, int cut, int size, bool& complete)
{
    complete = false;
    if (buffer == nullptr || position < 0 || position > size)
        return position;
    BufferSink sink (buffer, position, size);
    writeNode (node, std::max (0, cut), sink);
    complete = ! sink.failed;
    return sink.finish();
}

void toText (const Cnode& node, std::string& out, int cut)
{
    StringSink sink (out);
    writeNode (node, std::max (0, cut), sink);
}

std::string toText (const Cnode& node, int cut)
{
    std::string out;
    toText (node, out, cut);
    return out;
}

void makeFileHeader (char* header, const Cnode& entry)
{
    constexpr int kScratch = 2048;
    char scratch[kScratch + 1];
    bool complete = false;
    // The cut leaves the last character of the entry's path at position 4, where "#" goes.
    const int end = toText (entry, scratch, 4, entry.getPathLength() - 1, kScratch, complete);

    std::memcpy (header, "#2.7#", 5);
    int n = 5;
    // The values of the entry's first line, without its line feed, cut at byte 126.
    for (int i = 5; i < end && n < kFileHeaderSize - 1 && scratch[i] != '\n'; ++i)
        header[n++] = scratch[i];
    while (n < kFileHeaderSize - 1)
        header[n++] = ' ';
    header[kFileHeaderSize - 1] = '\n';
}

std::recursive_mutex& treeLock()
{
    static std::recursive_mutex lock;
    return lock;
}

bool loadText (Cnode& root, const char* text, int length)
{
    if (text == nullptr)
        length = 0;
    std::lock_guard<std::recursive_mutex> guard (treeLock());
    Cnode* base = &root;
    bool allApplied = true;
    char line[kMaxTextLine + 1];
    int pos = 0;
    while (pos < length)
    {
        takeLine (text, length, pos, line);
        allApplied = applyLine (root, line, base) && allApplied;
    }
    return allApplied;
}

bool loadFile (Cnode& root, const juce::File& file)
{
    std::string data;
    if (readDataFile (file, kMaxDataFileBytes, data) != FileRead::Read)
        return false;

    const std::string_view body = withoutByteOrderMark (data);
    const char* text = body.data();
    const size_t size = body.size();

    Cnode* base = &root;
    bool allApplied = true;
    std::string line;
    size_t start = 0;
    while (start < size)
    {
        size_t end = start;
        while (end < size && text[end] != '\r' && text[end] != '\n')
            ++end;
        line.assign (text + start, end - start);
        allApplied = applyLine (root, line.c_str(), base) && allApplied;
        start = end + 1;
    }
    return allApplied;
}

bool applyLine (Cnode& root, const char* line, Cnode*& base)
{
    if (line == nullptr)
        return true;
    const char* p = line;
    while (isSpace (*p))
        ++p;
    if (*p == 0 || *p == '#')
        return true;

    const char* path = p;
    while (*p != 0 && ! isSpace (*p))
        ++p;
    int pathLength = static_cast<int> (p - path);

    Cnode* from = base != nullptr ? base : &root;
    if (*path == '/')
    {
        from = &root;
        ++path;
        --pathLength;
    }
    // A line never reaches outside the subtree it is loaded into.
    Cnode* node = from->find (path, pathLength);
    if (node == nullptr || ! isWithin (*node, root))
        return false;

    while (isSpace (*p))
        ++p;
    if (*p == 0)
    {
        base = node;
        return true;
    }
    return applyLineValues (*node, p);
}

bool applyValuesAt (Cnode& node, const char* text, int& position)
{
    if (text == nullptr || position < 0 || text[position] == 0)
        return true;
    if (node.isLeaf())
        return applyLeafValue (static_cast<Cparam&> (node), text, position);
    return applyChildrenFrom (node, node.firstChildOrNull(), text, position);
}

bool applyValues (Cnode& node, const char* text)
{
    int position = 0;
    return applyValuesAt (node, text, position);
}

//==============================================================================
namespace
{
bool queueLoad (Cnode& root, const char* text, int length, bool ownsText, LoadPosts posts)
{
    ChangeSink* sink = getChangeSink();
    if (text == nullptr || length < 0 || sink == nullptr)
    {
        if (ownsText)
            delete[] text;
        return false;
    }
    auto* job = new CloadJob { text, ownsText, length, 0, &root, &root, posts };
    sink->post ({ 'X', 0, 0, job }, false);
    return true;
}

bool queueLoadOfCopy (Cnode& root, std::string_view text, LoadPosts posts)
{
    if (text.size() > static_cast<size_t> (INT32_MAX))
        return false;
    auto* copy = new char[text.size() + 1];
    std::memcpy (copy, text.data(), text.size());
    copy[text.size()] = 0;
    return queueLoad (root, copy, static_cast<int> (text.size()), true, posts);
}
} // namespace

bool startTextLoad (Cnode& root, const char* text, int length, bool ownsText)
{
    return queueLoad (root, text, length, ownsText, LoadPosts::loaded);
}

bool startTextLoad (Cnode& root, const std::string& text) { return queueLoadOfCopy (root, text, LoadPosts::loaded); }

bool startPresetLoad (Cnode& target, std::string_view text) { return queueLoadOfCopy (target, text, LoadPosts::edits); }

bool startIncomingTextLoad (Cnode& root, std::string_view text) { return queueLoadOfCopy (root, text, LoadPosts::incoming); }

void runLoadJobStep (void* p)
{
    auto* job = static_cast<CloadJob*> (p);
    if (job == nullptr)
        return;
    if (job->readPos < job->length)
    {
        char line[kMaxTextLine + 1];
        takeLine (job->text, job->length, job->readPos, line);
        // The line's changes are posted as loaded ones, as received ones for text that the
        // console holds already, or as they come (edits) for a preset.
        IncomingChangeSink incoming;
        LoadChangeSink loaded;
        std::optional<ScopedThreadChangeSink> marked;
        if (job->posts != LoadPosts::edits)
            marked.emplace (job->posts == LoadPosts::incoming ? static_cast<ChangeSink*> (&incoming) : &loaded);
        applyLine (*job->root, line, job->base);
    }
    if (job->readPos < job->length)
    {
        if (ChangeSink* sink = getChangeSink())
        {
            sink->post ({ 'X', 0, 0, job }, false);
            return;
        }
    }
    freeJob (job);
}

void discardLoadJob (void* job) { freeJob (static_cast<CloadJob*> (job)); }

void setTextLoadHooks (QueueHooks& hooks)
{
    hooks.runLoadStep = &runLoadJobStep;
    hooks.discardLoadJob = &discardLoadJob;
}
