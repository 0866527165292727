#pragma once
// The one way in for change records on the message thread. Every section, module, page and
// window that shows tree values registers a handler here with its rank; the main content
// component hands each record that the change queue delivers to every registered handler, in
// rank order (the same rank: in the order of registration), before its own reactions. A receiver
// that exists only while its window does registers when it is built and is removed when its
// registration ends, so that a new page joins without any change to the fan-out.
//
// Message thread only. A handler may add or remove registrations while a record is delivered:
// a receiver removed then gets nothing more, one added gets the next record.

#include "model/queue/cmessage.h"

#include <cstdint>
#include <functional>
#include <vector>

class RecordReceivers
{
public:
    using Handler = std::function<void (const Cmessage&)>;

    // The ranks of the receivers, in the order in which they get every record.
    enum Rank : int
    {
        channelSection = 100,
        faderSection = 200,
        mainSection = 300,
        setupModule = 400,
        routingModule = 410,
        showControlModule = 420,
        libraryModule = 430,
        monitorModule = 440,
        assignModule = 500, // Edit Assigns: the console's ASSIGN page, else its three pages
        userAssigns = 600,  // the pages of sets A, B and C, registered in this order
        recorderModule = 700,
        meterModule = 710,
        rtaModule = 800,
        mainSoloMeter = 810,
        busSection1 = 900, // the strip sections, while their windows exist
        busSection2 = 901,
        matrixSection = 902,
        dcaSection = 903,
        userSection1 = 1000,
        userSection2 = 1001,
    };

    // Ends its registration when it goes; moving it moves the registration.
    class Registration
    {
    public:
        Registration() = default;
        Registration (RecordReceivers* list, std::uint64_t id) : list (list), id (id) {}
        Registration (Registration&& other) noexcept { *this = std::move (other); }
        Registration& operator= (Registration&& other) noexcept;
        Registration (const Registration&) = delete;
        Registration& operator= (const Registration&) = delete;
        ~Registration() { reset(); }

        void reset();
        bool isActive() const { return list != nullptr; }

    private:
        RecordReceivers* list = nullptr;
        std::uint64_t id = 0;
    };

    RecordReceivers() = default;
    RecordReceivers (const RecordReceivers&) = delete;
    RecordReceivers& operator= (const RecordReceivers&) = delete;

    [[nodiscard]] Registration add (int rank, Handler handler);

    // Hands the record to every registered handler in rank order, telling them where its change
    // comes from (isConsoleReport(), isLoadedValue() while it is delivered).
    void deliver (const Cmessage& record, ChangeOrigin origin = ChangeOrigin::edit);

    // Whether the record being delivered is of a value the console reported: a handler that
    // sends what it shows to the console leaves such a value alone (the console holds it).
    bool isConsoleReport() const { return origin == ChangeOrigin::console; }
    // Whether it is of a value that a load applied: a handler that copies an edit elsewhere
    // leaves such a value alone (the load holds every value it sets).
    bool isLoadedValue() const { return origin == ChangeOrigin::load; }

    // The number of registered handlers.
    size_t size() const;

private:
    struct Entry
    {
        int rank = 0;
        std::uint64_t id = 0;
        Handler handler;
    };

    void remove (std::uint64_t id);
    void insert (Entry entry);
    void tidy();

    std::vector<Entry> entries;
    std::vector<Entry> added; // registered during a delivery
    std::uint64_t nextId = 1;
    int delivering = 0;
    bool removedDuringDelivery = false;
    ChangeOrigin origin = ChangeOrigin::edit;
};

// The receivers of the run.
RecordReceivers& recordReceivers();
