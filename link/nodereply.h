#pragma once
// The console's "node" replies: lines of the tree text format ("/ch/01/mix ON -10.0 ...").
// Only lines under a path that the editor asked for are applied, and their values post 'I'.

#include "model/queue/cmessage.h"

#include <deque>
#include <string>
#include <string_view>

class Cnode;

// The paths ("ch/01/eq", no leading "/") of the "/node" requests the editor has sent and not
// yet seen answered, one entry per request: a path asked for twice waits for two replies.
// Bounded: the oldest request is forgotten first. Not locked.
class NodeRequestLog
{
public:
    static constexpr size_t kCapacity = 64;

    void add (std::string_view path);
    bool contains (std::string_view path) const;
    void clear() { paths.clear(); }
    size_t size() const { return paths.size(); }

    // The lines of a reply text whose path lies at or under a logged path, each ended by a
    // line feed. A line that names a logged path exactly answers one request of it, which is
    // removed.
    // Relative paths and paths with a segment that begins with "." are refused.
    std::string takeAnsweredLines (const char* text, int length);

private:
    std::deque<std::string> paths;
};

// Applies reply lines with absolute paths (and no "." segment) to the tree as lines of the tree
// text format; every change they make posts 'I'.
void applyNodeReplyText (Cnode& root, const char* text, int length);

// Writes the node as one line of the tree text format with its own leaves only: its path, then
// for each leaf child a blank and the value text (texts in double quotes), then a line feed.
// A leaf writes its own path and value.
std::string nodeTextLine (const Cnode& node);
