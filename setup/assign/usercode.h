#pragma once
// The codes of the user-assignable controls: the text in "/config/userctrl/A".."C" "enc/1".."4"
// and "btn/5".."12" that says what a control does. A code is a kind letter followed by numbers
// at fixed places:
//
//   encoders                            buttons
//   F nn      fader of strip nn         P nn s g  jump to screen s page g (nn: channel or layer)
//   P nn      pan of strip nn           P nn 0S   sends on fader for strip nn
//   S cc nn   send nn of strip cc       O nn      mute of strip nn, or mute group nn - 79
//   X s nn    effects slot s param nn   I nn      insert of strip nn
//   M t cc nnn  MIDI message            X s nn    tap tempo of effects slot s param nn
//   R nnn     remote encoder            M t cc nnn  MIDI message ('c', 'n': toggling)
//   D c       selected channel's        R nnn     remote key
//             parameter (c as 64 + c)   S nnn     scene, snippet (200+) or cue (400+) recall
//   U d       card recorder list        T d       USB recorder command
//                                       U nn      card recorder command
//                                       L nnn     card recorder session, or marker (100+)
//                                       A d       automix group X or Y
//
// This file only reads the shape of a code; what its numbers may be is the engine's business
// (setup/assign/userassign.h). The pages that show and write codes read them here too.

#include <string>

struct UserCode
{
    char kind = 0;             // the first character; 0 for an empty code
    bool wellFormed = false;   // the numbers stand where the kind's format puts them, and nothing follows
    char letter = 0;           // 'M': the message type letter
    int a = 0, b = 0, c = 0;   // the numbers in the order the code writes them
    bool sendsOnFader = false; // a 'P' button of the form "P nn 0S"
};

// Reads a code of an encoder, or of a button.
UserCode parseUserCode (const std::string& text, bool button);
