#pragma once
// Cue numbers: a cue entry's "numb" holds X × 100 + Y × 10 + Z, whole cue X (1-500), point cue Y
// (0-9) and sub cue Z (0-9); 0 marks a free entry. The texts the show pages write for them, and
// the reading of a number typed by the user.

#include <optional>
#include <string>

struct CueNumber
{
    int x = 0;
    int y = 0;
    int z = 0;

    static CueNumber of (int numb) { return { numb / 100, (numb % 100) / 10, numb % 10 }; }
    int value() const { return x * 100 + y * 10 + z; }
    // 2 with a sub cue, else 1 with a point cue, else 0 (a whole cue).
    int level() const { return z != 0 ? 2 : y != 0 ? 1 : 0; }
};

// The highest number a cue can carry (cue 500).
inline constexpr int kMaxCueNumber = 50000;

// The list's Index text: empty for 0; whole cues " X", point cues X.Y and sub cues X.Y.Z behind
// pointIndent and subIndent blanks.
std::string cueIndexText (int numb, int pointIndent, int subIndent);
// "#X.Y.Z: name", the label of a cue in questions.
std::string cueLabel (int numb, const std::string& name);
// "#X.Y.Z".
std::string cueNumberText (int numb);

// A typed number: "X" (whole cue), "X.Y" or "X.Y.Z", each part read by its leading digits. Nothing
// for a text without a number, below 1.0.0, with Y or Z above 9 or X above 500.
std::optional<int> parseTypedCueNumber (const std::string& text);
