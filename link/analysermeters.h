#pragma once
// Meter set 15, the analyser's 100 band levels, is shown by up to three views at once: the
// analyser window, the channel EQ page's overlay and a graphic-EQ editor's overlay. Each view
// says when it starts and stops showing the set: every start subscribes it (while connected),
// and it is unsubscribed only when the last view stops, so that closing one view never takes the
// bands from another. Message thread only.

namespace AnalyserMeters
{
inline constexpr int kMeterSet = 15;

enum User : unsigned
{
    rtaWindow = 1u << 0,
    eqPage = 1u << 1,
    graphicEq = 1u << 2,
};

// Marks whether that view shows the set. A start subscribes the set; the stop of the last view
// unsubscribes it (both only while connected, as every subscription). A stop of a view that did
// not show it changes nothing.
void setShowing (User user, bool showing);
bool isShowing (User user);
// Whether any view shows the set.
bool isInUse();
// Once a connection is made: subscribes the set again while any view shows it.
void resubscribe();
} // namespace AnalyserMeters
