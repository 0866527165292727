#pragma once
// What several channel pages share of their controls: looks, and the in/out field's meters.

#include "mixer/strips/channelinputfield.h"
#include "model/queue/cmessage.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"

// Value boxes: outline 0xff111111 on a transparent background.
void useValueBoxLook (xTextbox& box);

// Pan and balance faders: a horizontal bar (transparent, filled blue, outlined 0xff4b4b4b) that a
// double click returns to the centre step (the leaf's number of steps / 2, 50 for a pan). Like
// every xFader it drags by velocity (sensitivity 0.2, threshold 1) while the user's key is held.
void usePanFaderLook (xFader& fader, int centreStep = 50);

// Meter set 6 (the selected strip's meters): value 0 to the field's "In" meter, value 3 to its
// "Out" meter. False for any other record.
bool showInOutMeters (ChannelInputfield& field, const Cmessage& record);
