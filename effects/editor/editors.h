#pragma once
// The 38 effect editor classes. Each is a table of controls (tableeditor.h); the factory
// (factory.h) makes the class of a slot's effect type. The panels with meters and overlays have
// headers of their own (geq/, dynamics/).

#include "effects/editor/dynamics/cfxcombi.h"
#include "effects/editor/dynamics/cfxdeesser.h"
#include "effects/editor/dynamics/cfxhalden.h"
#include "effects/editor/dynamics/cfxlimiter.h"
#include "effects/editor/geq/cfxgeq.h"
#include "effects/editor/tableeditor.h"

#include <array>

// Paged reverb: six faders per page (0, 1, 2, 3, 5).
class Cfxhallrev : public FxTableEditor
{
public:
    Cfxhallrev();

    // The label strip of a type: one 13-pixel row per page naming, left to right, the parameters
    // that the faders of that page show.
    static juce::Image labelStrip (int fxType);
    // The type's button, lit; and where it stands (x; y is 175), -1 for a type it does not serve.
    static juce::Image litTypeButton (int fxType);
    static int typeButtonX (int fxType);

protected:
    void paintOver (juce::Graphics&) override;
};

// Plate reverb (4).
class Cfxrevplate : public FxTableEditor
{
public:
    Cfxrevplate();
};

// Gated reverb (6).
class Cfxrevgated : public FxTableEditor
{
public:
    Cfxrevgated();
};

// Reverse reverb (7).
class Cfxrevrevers : public FxTableEditor
{
public:
    Cfxrevrevers();
};

// Vintage room (8).
class Cfxvntroom : public FxTableEditor
{
public:
    Cfxvntroom();
};

// Vintage reverb (9).
class Cfxvntrev : public FxTableEditor
{
public:
    Cfxvntrev();
};

// Chorus, flanger and phaser (10, 11, 27).
class Cfxchorus : public FxTableEditor
{
public:
    Cfxchorus();
};

// Stereo pitch shifter (12).
class Cfxstpitch : public FxTableEditor
{
public:
    Cfxstpitch();
};

// Dual pitch shifter (13).
class Cfxdpitch : public FxTableEditor
{
public:
    Cfxdpitch();
};

// Chorus, flanger or delay with chamber (14, 15, 16).
class Cfxchamber : public FxTableEditor
{
public:
    Cfxchamber();
};

// Delay with chorus or flanger (17, 18).
class Cfxdualfx : public FxTableEditor
{
public:
    Cfxdualfx();
};

// The parameters of the modulation delay's knobs.
extern const std::array<int, 10> kModDelayParamMap;
// The parameter of fader i of the vintage reverb on page p: entry 4 x p + i.
extern const std::array<int, 8> kVintageReverbParamMap;

// Modulation delay (19).
class Cfxmoddelay : public FxTableEditor
{
public:
    Cfxmoddelay();
};

// Stereo delay (20).
class Cfxstdelay : public FxTableEditor
{
public:
    Cfxstdelay();
};

// 3-tap delay (21).
class Cfx3tapdelay : public FxTableEditor
{
public:
    Cfx3tapdelay();
};

// Rhythm delay (22).
class Cfx4tapdelay : public FxTableEditor
{
public:
    Cfx4tapdelay();
};

// Rotary speaker (28).
class Cfxrotary : public FxTableEditor
{
public:
    Cfxrotary();
};

// Wave designer (29).
class Cfxwavdesign : public FxTableEditor
{
public:
    Cfxwavdesign();
};

// Stereo enhancer (31).
class Cfxenhancer : public FxTableEditor
{
public:
    Cfxenhancer();
};

// Dual enhancer (32).
class Cfxdenhancer : public FxTableEditor
{
public:
    Cfxdenhancer();
};

// Exciters (33, 34).
class Cfxexciter : public FxTableEditor
{
public:
    Cfxexciter();
};

// Guitar amplifiers (35, 36).
class Cfxrackamp : public FxTableEditor
{
public:
    Cfxrackamp();
};

// Tube stages (37, 38).
class Cfxtubestage : public FxTableEditor
{
public:
    Cfxtubestage();
};

// Stereo imager (39).
class Cfximager : public FxTableEditor
{
public:
    Cfximager();
};

// Tremolo and panner (40).
class Cfxpan : public FxTableEditor
{
public:
    Cfxpan();
};

// Mood filter (41).
class Cfxmood : public FxTableEditor
{
public:
    Cfxmood();
};

// Vintage program equalisers (44, 45).
class Cfxeq1qtec : public FxTableEditor
{
public:
    Cfxeq1qtec();
};

// Vintage mid equalisers (46, 47).
class Cfxeq5qtec : public FxTableEditor
{
public:
    Cfxeq5qtec();
};

// Fair compressors (48, 49, 50).
class Cfxfaircomp : public FxTableEditor
{
public:
    Cfxfaircomp();
};

// Leisure compressors (51, 52).
class Cfxleiscomp : public FxTableEditor
{
public:
    Cfxleiscomp();
};

// Ultimo compressors (53, 54).
class Cfxulticomp : public FxTableEditor
{
public:
    Cfxulticomp();
};

// Sound maxer (55).
class Cfxsonmax : public FxTableEditor
{
public:
    Cfxsonmax();
};

// Suboctaver (57).
class Cfxsuboct : public FxTableEditor
{
public:
    Cfxsuboct();
};

// Dimensional chorus (58).
class Cfxdimc : public FxTableEditor
{
public:
    Cfxdimc();

    // Lit while all four switches are off; a click switches them all off. The type has no
    // parameter that could hold this state, so it is read from the four switches.
    FxButton& getOffButton() { return offButton; }

protected:
    void controlsRefreshed() override;
    void resized() override;

private:
    FxButton offButton;
};

