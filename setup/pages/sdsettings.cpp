/*
 * Connects four radio groups to the recorder card's settings and paints the state of its two card
 * slots. addTo binds the groups once and shows the current values; from then on a choice goes out
 * through a group's callback, and a changed leaf comes back through refresh. Without a console
 * root no values or card states are shown.
 */
#include "setup/pages/sdsettings.h"

#include "model/console/croot.h"
#include "setup/pages/recorderpictures.h"
#include "setup/recorder/sdrecorder.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

namespace
{
const char* const kPlayback[] = { "SD-Card", "USB-Interface" };
const char* const kRouting[] = { "Recording", "Playback", "Automatic" };
const char* const kCards[] = { "SD-1", "SD-2" };
const char* const kTracks[] = { "32-Channel", "16-Channel", "8-Channel" };

// Null while there is no console root, so each caller checks the result before reading a leaf.
Ccardp* cardPrefs() { return consoleRoot != nullptr ? consoleRoot->prefs->card : nullptr; }
} // namespace

// The number after each array is its item count and must change along with the array.
SdSettingGroups::SdSettingGroups()
    : playback (true, kPlayback, 2, 20, juce::Colour (WidgetColours::text)),
      routing (true, kRouting, 3, 20, juce::Colour (WidgetColours::text)),
      card (true, kCards, 2, 20, juce::Colour (WidgetColours::text)),
      tracks (true, kTracks, 3, 20, juce::Colour (WidgetColours::text))
{
}

void SdSettingGroups::addTo (juce::Component& page)
{
    if (Ccardp* p = cardPrefs())
        routing.setParam (p->URECrout);
    // The index is ignored because the group has its leaf from setParam; only the sending is left
    // to do.
    routing.setCallback ([] (int) { sendSdChannelRouting(); });
    playback.setCallback ([] (int index) { writeSdPlaybackSource (index); });
    card.setCallback ([] (int index) { writeSdCardChoice (index); });
    tracks.setCallback ([] (int index) { writeSdTrackCount (index); });
    for (rButton* group : { &playback, &routing, &card, &tracks })
        page.addAndMakeVisible (*group);
    showSettings();
}

void SdSettingGroups::showSettings()
{
    Ccardp* p = cardPrefs();
    if (p == nullptr)
        return;
    // A value without an item of its own leaves a group as it is.
    playback.select (p->URECplayb->getValue());
    routing.refresh();
    card.select (p->URECsdsel->getValue());
    tracks.select (p->URECtracks->getValue());
}

bool SdSettingGroups::refresh (const void* leaf)
{
    Ccardp* p = cardPrefs();
    if (p == nullptr)
        return false;
    // Leaves are recognised by address, not by value, so the caller must pass the very object held
    // in the card settings.
    if (leaf == p->URECplayb)
        playback.select (p->URECplayb->getValue());
    else if (leaf == p->URECrout)
        routing.refresh();
    else if (leaf == p->URECsdsel)
        card.select (p->URECsdsel->getValue());
    else if (leaf == p->URECtracks)
        tracks.select (p->URECtracks->getValue());
    else
        return false;
    return true;
}

void SdSettingGroups::place (int left, int right, int top, int cardWidth, int tracksWidth)
{
    // Heights allow 20 px per item: 40 for two, 60 for three.
    playback.setBounds (left, top, 200, 40);
    routing.setBounds (left, top + 80, 200, 60);
    card.setBounds (right, top, cardWidth, 40);
    tracks.setBounds (right, top + 80, tracksWidth, 60);
}

void paintSdCardStates (juce::Graphics& g, juce::Point<int> picture, juce::Point<int> text, int textWidth)
{
    if (consoleRoot == nullptr)
        return;
    const Curechelper& c = *consoleRoot->urecHelper;
    g.setFont (arialFont (14.0f, false));
    g.setColour (juce::Colour (WidgetColours::text));
    for (int k = 0; k < 2; ++k)
    {
        const Cparam* state = k == 0 ? c.sd1state : c.sd2state;
        // A missing card leaves its row empty; the second card stays 20 px down even without the
        // first.
        if (state->getValue() == sdrec::cardNone)
            continue;
        // Any state other than ready gets the red picture, since absent cards were skipped above.
        g.drawImageAt (RecorderPictures::sdCard (state->getValue() == sdrec::cardReady), picture.x, picture.y + 20 * k);
        g.drawText ((k == 0 ? c.sd1info : c.sd2info)->getString(), juce::Rectangle<int> (text.x, text.y + 20 * k, textWidth, 20),
                    juce::Justification::centredLeft, true);
    }
}
