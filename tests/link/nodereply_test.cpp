// The "node" replies: which lines of a reply may reach the tree, and the node text lines the
// editor sends.

#include "link/nodereply.h"

#include "model/console/croot.h"
#include "model/tree/cnode.h"

#include <gtest/gtest.h>

namespace
{
std::string answered (NodeRequestLog& log, const std::string& reply)
{
    return log.takeAnsweredLines (reply.data(), static_cast<int> (reply.size()));
}

TEST (NodeReplies, OnlyLinesUnderARequestedPathPass)
{
    const struct
    {
        const char* reply;
        const char* passes;
    } cases[] = {
        { "/ch/01/mix ON -10.0\n", "/ch/01/mix ON -10.0\n" },
        { "  /ch/01/mix/01 ON -oo\n", "/ch/01/mix/01 ON -oo\n" },        // under the request
        { "/ch/01/mixer 1\n", "" },                                        // a sibling that shares the prefix
        { "/ch/01 1\n", "" },                                              // above the request
        { "ch/01/mix ON\n", "" },                                          // relative
        { "/ch/01/mix/../../../-prefs/ip 1\n", "" },                       // dot segments
        { "/ch/01/mix/.x 1\n", "" },
        { "/-prefs/card 1\n", "" },                                        // never asked for
        { "/ch/01/mix OFF\n/-stat/selidx 5\n/ch/01/mix/02 ON\n", "/ch/01/mix OFF\n/ch/01/mix/02 ON\n" },
        { "# /ch/01/mix ON\n\n", "" },
    };
    for (const auto& c : cases)
    {
        NodeRequestLog log;
        log.add ("ch/01/mix");
        EXPECT_EQ (answered (log, c.reply), c.passes) << c.reply;
    }
}

TEST (NodeReplies, AnExactAnswerRetiresItsRequest)
{
    NodeRequestLog log;
    log.add ("ch/01/mix");
    log.add ("-prefs/card");
    log.add ("ch/01/mix"); // asked again while waiting: a second request with a reply of its own

    // A line below the request leaves it outstanding.
    EXPECT_FALSE (answered (log, "/ch/01/mix/01 ON\n").empty());
    EXPECT_EQ (log.size(), 3u);
    EXPECT_FALSE (answered (log, "/ch/01/mix ON\n").empty());
    EXPECT_TRUE (log.contains ("ch/01/mix"));
    // The second request's reply, which may carry newer values, is applied too.
    EXPECT_FALSE (answered (log, "/ch/01/mix OFF\n").empty());
    EXPECT_FALSE (log.contains ("ch/01/mix"));
    // A further answer (a request sent twice is answered twice) is not applied.
    EXPECT_TRUE (answered (log, "/ch/01/mix ON\n").empty());
    EXPECT_FALSE (answered (log, "/-prefs/card 1 0\n").empty());
    EXPECT_EQ (log.size(), 0u);
}

TEST (NodeReplies, TheLogIsBounded)
{
    NodeRequestLog log;
    for (size_t k = 0; k < NodeRequestLog::kCapacity + 5; ++k)
        log.add ("fx/" + std::to_string (k) + "/par");
    EXPECT_EQ (log.size(), NodeRequestLog::kCapacity);
    EXPECT_FALSE (log.contains ("fx/0/par"));
    EXPECT_TRUE (log.contains ("fx/" + std::to_string (NodeRequestLog::kCapacity + 4) + "/par"));
}

TEST (NodeReplies, TextLinesHoldTheNodesOwnLeaves)
{
    auto root = buildConsoleTree();
    findParam (*root, "ch/03/config/name")->setText ("Bass DI");
    findParam (*root, "ch/03/mix/fader")->setText ("-10");
    EXPECT_EQ (nodeTextLine (*root->find ("ch/03/config")), "/ch/03/config \"Bass DI\" 1 OFF 0\n");
    EXPECT_EQ (nodeTextLine (*root->find ("ch/03/mix/fader")), "/ch/03/mix/fader -10.0\n");
    // The equaliser's bands are containers: only "on" is its own.
    EXPECT_EQ (nodeTextLine (*root->find ("ch/03/eq")), "/ch/03/eq OFF\n");
}
} // namespace
