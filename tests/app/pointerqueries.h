#pragma once
// Counts the framework's questions to the window system of where the pointer is (its entry for
// XQueryPointer, a round trip each) while it exists. (Kept apart from the framework's X headers,
// whose names clash with the test framework's.)

namespace xdisplay
{
class PointerQueries
{
public:
    PointerQueries();
    ~PointerQueries();
    PointerQueries (const PointerQueries&) = delete;
    PointerQueries& operator= (const PointerQueries&) = delete;

    // The questions asked since this was made.
    int made() const;
};
} // namespace xdisplay
