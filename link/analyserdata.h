#pragma once
// Meter set 15 (the console analyser's 100 bands) feeds several displays: the analyser window,
// the channel EQ page's overlay and a graphic-EQ editor's overlay. Each display says whether it
// needs the set; the set is subscribed (or renewed) whenever one of them asks for it and
// unsubscribed only when the last one lets it go. Message thread only.

#include <functional>

class AnalyserDataUsers
{
public:
    enum User : unsigned
    {
        analyserWindow = 1,
        eqOverlay = 2,
        geqOverlay = 4,
    };

    // Marks the user and subscribes the set (a renewal when it is subscribed already).
    void need (User user);
    // Clears the user; the set is unsubscribed when no user is left.
    void release (User user);

    bool isNeeded() const { return users != 0; }
    bool isNeededBy (User user) const { return (users & user) != 0; }

    // How the set is subscribed and unsubscribed: the subscription thread by default (each sends
    // only while connected). Tests install their own.
    std::function<void()> subscribe, unsubscribe;

private:
    unsigned users = 0;
};

// The run's one list of analyser-data users.
AnalyserDataUsers& analyserDataUsers();
