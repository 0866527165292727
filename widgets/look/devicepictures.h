#pragma once
// Pictures of the devices around the console: the devices on the AES50 ports (by the picture
// class of their row in the AES50 device table) and the expansion cards (by card type). They are
// drawn by code on first use, on a transparent ground, and kept in the framework's image cache.
// The routing page shows the AES50 devices at half size and the cards at full size; the setup
// pages show them too.

#include <juce_graphics/juce_graphics.h>

namespace DevicePictures
{
// Stage boxes (picture classes -1 to -10): a rack front, drawn at half size in one slot.
inline constexpr int kStageBoxWidth = 320;
inline constexpr int kStageBoxHeight = 52;
// Other devices (classes 1 to 8): consoles and large boxes, drawn at half size over two slots.
inline constexpr int kDeviceWidth = 320;
inline constexpr int kDeviceHeight = 176;
// Expansion cards (types 1 to 12): the card's front plate.
inline constexpr int kCardWidth = 420;
inline constexpr int kCardHeight = 84;

// Classes share pictures: -2 and -9 one stage box, 1, 4 and 7 one device, so that there are nine
// stage-box and six device pictures. The index of a class's picture among those of its kind:
// 0-8 for classes -1..-10, 0-5 for classes 1..8, -1 for class 0 and any other number.
int pictureIndexOfClass (int pictureClass);

// Whether a class draws a stage box (one slot) or a device (two slots).
inline bool isStageBoxClass (int pictureClass) { return pictureClass >= -10 && pictureClass <= -1; }
inline bool isDeviceClass (int pictureClass) { return pictureClass >= 1 && pictureClass <= 8; }

// The picture of a class from the image cache (drawn again when the cache let it go); an invalid
// image for class 0 and any other number.
juce::Image aes50Device (int pictureClass);
// The picture of a card type 1-12; an invalid image for any other number.
juce::Image card (int cardType);

// Fresh drawings.
juce::Image drawAes50Device (int pictureClass);
juce::Image drawCard (int cardType);
} // namespace DevicePictures
