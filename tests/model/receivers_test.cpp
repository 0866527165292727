#include "model/queue/receivers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
Cmessage record (int index) { return Cmessage { 'N', 7, static_cast<uint16_t> (index), nullptr }; }
} // namespace

TEST (RecordReceivers, EveryRecordReachesTheReceiversInRankOrderThenRegistrationOrder)
{
    RecordReceivers receivers;
    std::string seen;
    auto note = [&seen] (char c) { return [&seen, c] (const Cmessage&) { seen += c; }; };
    // Registered out of order, as windows and pages come and go.
    auto user = receivers.add (RecordReceivers::userAssigns, note ('a'));
    auto fader = receivers.add (RecordReceivers::faderSection, note ('F'));
    auto user2 = receivers.add (RecordReceivers::userAssigns, note ('b'));
    auto channel = receivers.add (RecordReceivers::channelSection, note ('C'));
    auto bus = receivers.add (RecordReceivers::busSection2, note ('2'));
    auto user3 = receivers.add (RecordReceivers::userAssigns, note ('c'));
    auto bus1 = receivers.add (RecordReceivers::busSection1, note ('1'));

    receivers.deliver (record (1));
    EXPECT_EQ (seen, "CFabc12");
    EXPECT_EQ (receivers.size(), 7u);

    // A registration that ends takes its receiver out; one that is moved keeps it.
    fader.reset();
    RecordReceivers::Registration moved = std::move (user2);
    EXPECT_FALSE (user2.isActive());
    seen.clear();
    receivers.deliver (record (2));
    EXPECT_EQ (seen, "Cabc12");
    EXPECT_EQ (receivers.size(), 6u);
}

TEST (RecordReceivers, ReceiversMayComeAndGoWhileARecordIsDelivered)
{
    RecordReceivers receivers;
    std::string seen;
    std::optional<RecordReceivers::Registration> window;
    std::optional<RecordReceivers::Registration> late;

    // The first receiver closes a window whose section would get the record later, and opens
    // another one; the closed one gets nothing more, the new one gets the next record.
    auto first = receivers.add (RecordReceivers::mainSection, [&] (const Cmessage& r) {
        seen += 'M';
        if (r.index == 1)
        {
            window.reset();
            late.emplace (receivers.add (RecordReceivers::dcaSection, [&seen] (const Cmessage&) { seen += 'D'; }));
        }
    });
    window.emplace (receivers.add (RecordReceivers::busSection1, [&seen] (const Cmessage&) { seen += 'B'; }));
    // A receiver that ends its own registration while it runs.
    std::optional<RecordReceivers::Registration> once;
    once.emplace (receivers.add (RecordReceivers::meterModule, [&] (const Cmessage&) {
        seen += 'O';
        once.reset();
    }));

    receivers.deliver (record (1));
    EXPECT_EQ (seen, "MO");
    seen.clear();
    receivers.deliver (record (2));
    EXPECT_EQ (seen, "MD");
    EXPECT_EQ (receivers.size(), 2u);
}

// Every receiver of a console's report sees it as one, also after a record delivered inside its
// delivery (a modal loop of an earlier receiver); any other record is not one.
TEST (RecordReceivers, AConsolesReportIsKnownAsOneThroughItsWholeDelivery)
{
    RecordReceivers receivers;
    std::string seen;
    auto first = receivers.add (RecordReceivers::channelSection, [&] (const Cmessage& r) {
        seen += receivers.isConsoleReport() ? 'R' : 'n';
        if (r.index == 1)
            receivers.deliver (record (2), ChangeOrigin::edit);
    });
    auto second = receivers.add (RecordReceivers::faderSection, [&] (const Cmessage&) { seen += receivers.isConsoleReport() ? 'R' : 'n'; });

    receivers.deliver (record (1), ChangeOrigin::console);
    EXPECT_EQ (seen, "RnnR"); // the report, the record inside it (both receivers), the report again
    EXPECT_FALSE (receivers.isConsoleReport());
    seen.clear();
    receivers.deliver (record (3));
    EXPECT_EQ (seen, "nn");
}
