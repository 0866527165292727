// The shared use of the analyser's meter set: subscribed for every display that asks for it,
// unsubscribed only when the last display lets it go.

#include "link/analyserdata.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using U = AnalyserDataUsers;

TEST (AnalyserData, UnsubscribedOnlyWhenTheLastUserLetsGo)
{
    AnalyserDataUsers users;
    std::string sent;
    users.subscribe = [&] { sent += "S"; };
    users.unsubscribe = [&] { sent += "U"; };

    users.need (U::eqOverlay);
    users.need (U::analyserWindow);
    users.need (U::eqOverlay); // a refresh renews
    EXPECT_EQ (sent, "SSS");

    // The EQ overlay goes, the analyser window still shows the set.
    users.release (U::eqOverlay);
    EXPECT_EQ (sent, "SSS");
    EXPECT_TRUE (users.isNeededBy (U::analyserWindow));
    EXPECT_FALSE (users.isNeededBy (U::eqOverlay));

    users.need (U::geqOverlay);
    users.release (U::analyserWindow);
    EXPECT_EQ (sent, "SSSS");
    users.release (U::geqOverlay);
    EXPECT_EQ (sent, "SSSSU");
    EXPECT_FALSE (users.isNeeded());
}
} // namespace
