#include "model/queue/receivers.h"

#include <algorithm>

RecordReceivers::Registration& RecordReceivers::Registration::operator= (Registration&& other) noexcept
{
    if (this != &other)
    {
        reset();
        list = other.list;
        id = other.id;
        other.list = nullptr;
        other.id = 0;
    }
    return *this;
}

void RecordReceivers::Registration::reset()
{
    if (list != nullptr)
        list->remove (id);
    list = nullptr;
    id = 0;
}

RecordReceivers::Registration RecordReceivers::add (int rank, Handler handler)
{
    Entry entry { rank, nextId++, std::move (handler) };
    const std::uint64_t id = entry.id;
    if (delivering > 0)
        added.push_back (std::move (entry));
    else
        insert (std::move (entry));
    return Registration (this, id);
}

void RecordReceivers::insert (Entry entry)
{
    // After every entry of the same or a lower rank: equal ranks keep their registration order.
    const auto at = std::upper_bound (entries.begin(), entries.end(), entry.rank, [] (int rank, const Entry& e) { return rank < e.rank; });
    entries.insert (at, std::move (entry));
}

void RecordReceivers::remove (std::uint64_t id)
{
    auto matches = [id] (const Entry& e) { return e.id == id; };
    added.erase (std::remove_if (added.begin(), added.end(), matches), added.end());
    const auto it = std::find_if (entries.begin(), entries.end(), matches);
    if (it == entries.end())
        return;
    if (delivering > 0)
    {
        // The delivery loop walks the list by position: leave a hole and close it afterwards.
        it->handler = nullptr;
        it->id = 0;
        removedDuringDelivery = true;
    }
    else
    {
        entries.erase (it);
    }
}

void RecordReceivers::tidy()
{
    if (removedDuringDelivery)
    {
        entries.erase (std::remove_if (entries.begin(), entries.end(), [] (const Entry& e) { return e.id == 0; }), entries.end());
        removedDuringDelivery = false;
    }
    std::vector<Entry> waiting;
    waiting.swap (added);
    for (Entry& entry : waiting)
        insert (std::move (entry));
}

void RecordReceivers::deliver (const Cmessage& record, ChangeOrigin recordOrigin)
{
    // A handler may run a modal loop that delivers other records before it returns.
    const ChangeOrigin outer = origin;
    origin = recordOrigin;
    ++delivering;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        // A copy: the handler may end its own registration while it runs.
        if (Handler handler = entries[i].handler)
            handler (record);
    }
    origin = outer;
    if (--delivering == 0)
        tidy();
}

size_t RecordReceivers::size() const
{
    const auto live = std::count_if (entries.begin(), entries.end(), [] (const Entry& e) { return e.id != 0; });
    return static_cast<size_t> (live) + added.size();
}

RecordReceivers& recordReceivers()
{
    static RecordReceivers receivers;
    return receivers;
}
