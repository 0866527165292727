#include "link/leafwire.h"

#include "link/nodereply.h"
#include "model/console/croot.h"
#include "model/tree/cnode.h"

#include <oscpack/osc/OscOutboundPacketStream.h>

#include <cctype>

int toOscMessage (const Cnode& node, char* buffer, int size)
{
    if (! node.isLeaf() || buffer == nullptr || size <= 0)
        return 0;
    const auto& leaf = static_cast<const Cparam&> (node);
    // Kind and maximum step from one snapshot of the law, so that an effects parameter being
    // re-ranged on another thread never pairs a new kind with an old range.
    const LeafLaw& law = leaf.getLaw();
    try
    {
        osc::OutboundPacketStream out (buffer, static_cast<std::size_t> (size));
        out << osc::BeginMessage (leaf.getPath());
        switch (law.kind)
        {
            case NodeType::Integer:
            case NodeType::Enumeration:
                out << static_cast<osc::int32> (leaf.getValue());
                break;
            case NodeType::Text:
                out << leaf.getString().c_str();
                break;
            default:
                out << (law.maxStep > 0 ? static_cast<float> (leaf.getValue()) / static_cast<float> (law.maxStep) : 0.0f);
                break;
        }
        out << osc::EndMessage;
        return static_cast<int> (out.Size());
    }
    catch (const osc::Exception&)
    {
        return 0;
    }
}

void applyOscPacket (const char* data, int length)
{
    if (data == nullptr || length <= 0 || consoleRoot == nullptr)
        return;
    int start = 0;
    while (start < length && std::isspace (static_cast<unsigned char> (data[start])))
        ++start;
    if (start >= length || data[start] == 0 || data[start] == '#')
        return;
    int end = start;
    while (end < length && data[end] != 0 && data[end] != ' ')
        ++end;
    if (data[start] == '/')
        ++start;
    if (Cnode* node = consoleRoot->findExact (data + start, end - start))
        applyOscMessage (*node, data, length);
}

bool applyOscMessage (Cnode& node, const char* data, int length)
{
    OscMessageView view;
    if (! parseOscMessage (data, length, view) || view.typeTags.empty())
        return false;

    // Targets: the leaf itself, or the container's children up to its first child container.
    Cnode* target = node.isLeaf() ? &node : node.firstChildOrNull();
    bool singleLeaf = node.isLeaf();
    size_t used = 0;
    bool stopped = false;

    const bool parsed = forEachOscArgument (view, [&] (const OscArgument& argument) {
        if (target == nullptr || ! target->isLeaf())
            return false;
        auto& leaf = static_cast<Cparam&> (*target);
        switch (argument.tag)
        {
            case 'i':
                leaf.setIntFromConsole (argument.i);
                break;
            case 'f':
                leaf.setNormalisedFromConsole (argument.f);
                break;
            case 's':
                if (leaf.getLaw().kind == NodeType::Text)
                    leaf.setStringFromConsole (argument.s.data(), static_cast<int> (argument.s.size()));
                break;
            default:
                stopped = true;
                return false;
        }
        ++used;
        target = singleLeaf ? nullptr : target->nextSiblingOrNull();
        return true;
    });
    return parsed && ! stopped && used == view.typeTags.size();
}

void applyReceivedDatagram (const char* data, int length)
{
    IncomingChangeSink incoming;
    const ScopedThreadChangeSink scope (&incoming);

    OscMessageView view;
    OscArgument text;
    if (consoleRoot != nullptr && parseOscMessage (data, length, view) && view.address == "node"
        && readSingleOscArgument (view, 's', text))
    {
        applyNodeReplyText (*consoleRoot, text.s.data(), static_cast<int> (text.s.size()));
        return;
    }
    applyOscPacket (data, length);
}
