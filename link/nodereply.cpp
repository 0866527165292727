/*
 * Reads node replies as lines of tree text and writes nodes back in the same form. NodeRequestLog
 * first reduces a reply to the lines that were asked for, and applyNodeReplyText later applies
 * such lines one by one. Both use the same line splitter and path reader, so they agree on where a
 * line and its path end.
 */
#include "link/nodereply.h"

#include "model/files/textformat.h"
#include "model/tree/cnode.h"

#include <algorithm>
#include <vector>

namespace
{
using treetext::isBlank;
using treetext::isControl;

// Splits a text into lines as the tree text readers do: a line runs to the first control
// character or the end, at most 512 characters; the control characters after it are skipped.
template <typename OnLine>
void forEachLine (const char* text, int length, OnLine&& onLine)
{
    int pos = 0;
    while (pos < length)
    {
        // A pass always moves on: it takes at least one character or skips at least one control
        // character. A run of 600 characters gives lines of 512 and 88, and a text that starts
        // with a control character gives an empty line first.
        const int start = pos;
        int end = start;
        while (end < length && end - start < kMaxTextLine && ! isControl (text[end]))
            ++end;
        pos = end;
        while (pos < length && isControl (text[pos]))
            ++pos;
        onLine (start, end);
    }
}

// The absolute path that begins a line, without its leading "/"; false for blank lines, comments
// and relative paths.
bool linePath (const char* text, int start, int end, std::string_view& path)
{
    int i = start;
    while (i < end && isBlank (text[i]))
        ++i;
    if (i >= end || text[i] != '/')
        return false;
    int p = i + 1;
    while (p < end && ! isBlank (text[p]))
        ++p;
    // "/ch/01/mix ON" gives "ch/01/mix". The view points into the text and is valid only as long
    // as it.
    path = std::string_view (text + i + 1, static_cast<size_t> (p - i - 1));
    return true;
}

bool hasDotSegment (std::string_view path)
{
    if (! path.empty() && path.front() == '.')
        return true;
    return path.find ("/.") != std::string_view::npos;
}

bool isAtOrUnder (std::string_view path, std::string_view requested)
{
    if (path.size() < requested.size() || path.compare (0, requested.size(), requested) != 0)
        return false;
    // The next character must end a segment: with "ch/01/eq" requested, "ch/01/eq/1" is under it
    // but "ch/01/eq2" is not.
    return path.size() == requested.size() || path[requested.size()] == '/';
}
} // namespace

void NodeRequestLog::add (std::string_view path)
{
    if (path.empty())
        return;
    if (paths.size() >= kCapacity)
        paths.pop_front();
    paths.emplace_back (path);
}

bool NodeRequestLog::contains (std::string_view path) const
{
    return std::find (paths.begin(), paths.end(), path) != paths.end();
}

std::string NodeRequestLog::takeAnsweredLines (const char* text, int length)
{
    std::string accepted;
    if (text == nullptr || length <= 0 || paths.empty())
        return accepted;
    // Answered requests are only marked during the walk, so that later lines of the same reply
    // still count as lying under their path.
    std::vector<bool> answered (paths.size(), false);

    forEachLine (text, length, [&] (int start, int end) {
        std::string_view path;
        if (! linePath (text, start, end, path) || hasDotSegment (path))
            return;
        bool under = false;
        bool answers = true; // a line answers one request of its path
        for (size_t k = 0; k < paths.size(); ++k)
        {
            if (! isAtOrUnder (path, paths[k]))
                continue;
            under = true;
            // With "ch/01/eq" logged twice, one line of that path marks only the first unmarked
            // entry; the second waits for another line.
            if (answers && path.size() == paths[k].size() && ! answered[k])
                answered[k] = true, answers = false;
        }
        if (! under)
            return;
        int first = start;
        while (isBlank (text[first]))
            ++first;
        // Starting at first drops the leading blanks, so each accepted line begins with its "/".
        accepted.append (text + first, static_cast<size_t> (end - first));
        accepted.push_back ('\n');
    });

    // Erased from the back, so that the indexes still to be visited keep matching answered.
    for (size_t k = paths.size(); k-- > 0;)
        if (answered[k])
            paths.erase (paths.begin() + static_cast<std::ptrdiff_t> (k));
    return accepted;
}

void applyNodeReplyText (Cnode& root, const char* text, int length)
{
    if (text == nullptr || length <= 0)
        return;
    IncomingChangeSink incoming;
    const ScopedThreadChangeSink scope (&incoming);

    std::string line;
    forEachLine (text, length, [&] (int start, int end) {
        std::string_view path;
        if (! linePath (text, start, end, path) || hasDotSegment (path))
            return;
        line.assign (text + start, static_cast<size_t> (end - start));
        // Each line starts again from the root, so no line depends on a base left by the one
        // before.
        Cnode* base = &root;
        applyLine (root, line.c_str(), base);
    });
}

namespace
{
void appendValue (std::string& line, const Cparam& leaf)
{
    line.push_back (' ');
    if (leaf.getLaw().kind == NodeType::Text)
    {
        line.push_back ('"');
        line += leaf.getString();
        line.push_back ('"');
    }
    else
    {
        line += leaf.valueText();
    }
}
} // namespace

std::string nodeTextLine (const Cnode& node)
{
    std::string line = node.getPath();
    if (node.isLeaf())
    {
        appendValue (line, static_cast<const Cparam&> (node));
    }
    else
    {
        // Child containers are skipped, not taken as the end, so leaves that follow one are
        // written too.
        for (const Cnode* child = node.firstChildOrNull(); child != nullptr; child = child->nextSiblingOrNull())
            if (child->isLeaf())
                appendValue (line, static_cast<const Cparam&> (*child));
    }
    line.push_back ('\n');
    return line;
}
