#include "link/leafwire.h"

#include "link/nodereply.h"
#include "model/console/croot.h"
#include "model/tree/cnode.h"

#include <oscpack/osc/OscOutboundPacketStream.h>

#include <string_view>
#include <vector>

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
    const std::string_view address = oscAddressOf (data, length);
    if (Cnode* node = consoleRoot->findAddress (address.data(), static_cast<int> (address.size())))
        applyOscMessage (*node, data, length);
}

namespace
{
// The leaves a message to the node sets: the leaf itself, or the container's children up to its
// first child container.
std::vector<Cparam*> targetLeaves (Cnode& node)
{
    if (node.isLeaf())
        return { static_cast<Cparam*> (&node) };
    std::vector<Cparam*> leaves;
    for (Cnode* child = node.firstChildOrNull(); child != nullptr && child->isLeaf(); child = child->nextSiblingOrNull())
        leaves.push_back (static_cast<Cparam*> (child));
    return leaves;
}

// A text leaf takes a string, every other leaf a number.
bool fits (const Cparam& leaf, char tag)
{
    if (leaf.getLaw().kind == NodeType::Text)
        return tag == 's';
    return tag == 'i' || tag == 'f';
}
} // namespace

bool applyOscMessage (Cnode& node, const char* data, int length)
{
    OscMessageView view;
    if (! parseOscMessage (data, length, view) || view.typeTags.empty())
        return false;

    // The whole message is read and checked before any leaf changes: one argument per target
    // leaf, each of a type that its leaf takes.
    const std::vector<Cparam*> targets = targetLeaves (node);
    if (view.typeTags.size() != targets.size())
        return false;
    std::vector<OscArgument> arguments;
    const bool parsed = forEachOscArgument (view, [&] (const OscArgument& argument) {
        if (! fits (*targets[arguments.size()], argument.tag))
            return false;
        arguments.push_back (argument);
        return arguments.size() < targets.size();
    });
    if (! parsed || arguments.size() != targets.size())
        return false;

    for (size_t k = 0; k < targets.size(); ++k)
    {
        Cparam& leaf = *targets[k];
        const OscArgument& argument = arguments[k];
        if (argument.tag == 'i')
            leaf.setIntFromConsole (argument.i);
        else if (argument.tag == 'f')
            leaf.setNormalisedFromConsole (argument.f);
        else
            leaf.setStringFromConsole (argument.s.data(), static_cast<int> (argument.s.size()));
    }
    return true;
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
