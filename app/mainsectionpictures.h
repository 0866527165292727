#pragma once
// The main section's button pictures, drawn by code: the 36 x 36 window and preset keys, the
// 20 x 20 (and 35 x 20) keys of the show and recorder lines, and the 24 x 24 link symbol of the
// select rows. Each key comes in a normal and a lit look.

#include <juce_graphics/juce_graphics.h>

namespace MainSectionPictures
{
enum Key : int
{
    // 36 x 36 window keys
    routing,
    library,
    meter,
    resize,
    monitor,
    assign,
    utility,
    showLocal,   // Show Control: the editor's own show
    showCues,    // the console's show, by its mode
    showScenes,
    showSnippets,
    recorderUsb, // Recorder: the USB two-track recorder
    recorderCard,
    // 36 x 36 channel preset keys
    save,
    load,
    copy,
    paste,
    // 20 x 20 show line keys (undo and go are 35 x 20)
    previous,
    next,
    undo,
    go,
    // 20 x 20 transport keys
    stop,
    play,
    pause,
    rewind,
    forward,
    previousTrack,
    nextTrack,
    record,
    recordPause,
    count
};

juce::Image picture (Key key, bool lit);
// Two chain links, 24 x 24.
juce::Image linkSymbol();
} // namespace MainSectionPictures
