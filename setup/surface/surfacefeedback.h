#pragma once
// The control surface's feedback: motor faders, encoder rings, key lights, the two-row strip
// display and the 12-character assignment display of a MIDI control surface, kept showing the
// mixer from tree changes. The tree hooks and the change dispatcher reach it through the model's
// surface seam (model/seams/surface.h); the MIDI object owns it and installs it. Every routine
// compares with what it last sent for that surface position and sends only what changed.
//
// The surface shows eight consecutive slots of the strip index space, starting at the local
// "midi" leaf "channel"; with "/-guiprefs/midibank" 1 or 2 the slots walk user fader layer 7 or 8
// instead, and slots beyond the layer's count are empty (strip 80).
//
// Threads: the message thread, the change-queue thread and the MIDI input's thread all call in.
// One lock guards the caches, the flags and the bottom-row template; it is taken before the MIDI
// lock and never inside it, and no tree setter runs while it is held (a setter posts, and a post
// may wait for the change queue, whose thread may be waiting for this lock).

#include "model/seams/surface.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <string>

class CMidiCom;
class Cchsend;
class Cnode;
class Cparam;
class Croot;

class SurfaceFeedback : public Surface
{
public:
    static constexpr int kPositions = 8;
    static constexpr int kEmptySlot = 80;
    static constexpr int kUserSets = 3;
    static constexpr int kUserEncoders = 4;

    explicit SurfaceFeedback (CMidiCom& midi);

    // Slots and positions.
    int channelOfSlot (int slot);
    int stripOfChannel (int strip) override;

    // Display writers.
    void writeLcd (int position, const std::string& top, const std::string& bottom);
    void writeFxLcd (int position, const std::string& top, const std::string& bottom);
    void writeDisplay (int first, const std::string& text, int count);
    void blankStrip (int position);

    // Per-element senders.
    bool sendFader (int strip, int position) override;
    void sendMasterFader (int position) override;
    bool sendMuteLed (int strip, int on) override;
    void sendSoloLed (int strip, int value) override;
    void sendRudeSoloLed (bool flag) override;
    bool sendRecLed (int strip, int value) override;
    bool showMainAssignLed (int strip, int value) override;
    void showPhantomLed (int strip, int value) override;
    void setUserButtonLed (int button, bool on);
    void setMuteGroupLed (int group, bool on);
    void showSelectLed (int strip) override;
    bool showPan (int strip, Cparam* pan) override;
    void showGain (int strip, Cparam* gain) override;
    void showTrim (int strip, Cparam* trim) override;
    void showEqBand (int encoder, Cnode* band) override;
    void showFxParam (int parameter, int stepAboveMin, int numSteps) override;
    void showUserEncoder (int encoder, Cparam* leaf);
    void showChannelName (int strip) override;
    void showSelectedChannel();
    void sendShort (int status, int data1, int data2) override;

    // Whole-surface operations.
    void setEnabled (bool on);
    void resetState() override;
    void refreshFaders();
    void refreshEncoders() override;
    void fxTypeChanged() override;
    void leaveFxMode() override;
    void flipChanged() override;
    void sendsOnFaderChanged() override;

    // The user-assign sets page keeps the texts of each set's encoders current here.
    void setUserEncoderTexts (int set, int encoder, const std::string& name, const std::string& value);

    // State that the surface input reads and sets.
    bool isVpotPushed (int position);
    void setVpotPushed (int position, bool pushed);
    bool isValueShown (int position);
    void setValueShown (int position, bool shown);
    // Per effects slot 1-8, the first parameter to show when the slot is edited again.
    int getFxParamBank (int slot);
    void setFxParamBank (int slot, int firstParameter);

    // Re-resolves user encoder 0-3 of the active set and shows it with showUserEncoder; installed
    // by the user-assign engine. Until then the user modes show blank strips. The resolver runs
    // under the surface lock and must not write the tree.
    using UserEncoderResolver = void (*) (int encoder);
    static void setUserEncoderResolver (UserEncoderResolver resolver);

    // Encoder modes of the local "midi" leaf "encoder".
    enum EncoderMode : int { Gain = 0, UserA = 1, Pan = 2, UserB = 3, Eq = 4, UserC = 5 };

private:
    // The local "midi" node's values, read once per routine.
    struct Modes
    {
        bool present = false; // there is a local tree
        int channel = 0;
        int effect = 0;       // 0 channel modes, n effects slot n
        int fxparam = 0;
        int encoder = Pan;
        bool flip = false;

        bool fxMode() const { return effect > 0; }
        bool flipped() const { return effect > 0 && flip; }
        bool userMode() const { return encoder == UserA || encoder == UserB || encoder == UserC; }
    };
    static Modes readModes();
    int positionOf (int strip, const Modes& modes);

    void note (int number, int velocity);
    void ring (int position, int value);
    void pitchBend (int status, int value);
    void cell (int first, const std::string& text);
    bool setRecLedAt (int position, int value);
    void setSoloLedAt (int position, int value);
    bool showRing (int strip, Cparam* leaf, const char* label, bool centred, int mode);
    void showStripFader (int strip);
    bool mutedByGroupOrDca (int strip) const;

    CMidiCom& midi;
    juce::CriticalSection lock;

    std::array<int, kPositions> faderCache {};
    int masterFaderCache = 0;
    std::array<int, kPositions> soloCache {};
    std::array<int, kPositions> ringCache {};
    std::array<int, kPositions> recCache {};
    std::array<int, kPositions> muteCache {};
    int selectedStrip = -1;
    std::array<std::string, kPositions> lcdTopTextCache;
    std::array<bool, kPositions> vpotPushed {};
    std::array<bool, kPositions> valueShown {};
    std::array<int, 9> fxParamBank {};
    // The bank start before sends on fader moved it, while sends on fader is on.
    int sendsOnFaderBank = 0;
    bool sendsOnFaderActive = false;
    uint8_t lcdBottomRowTemplate[64] {};
    std::array<std::array<std::string, kUserEncoders>, kUserSets> userEncoderNameText;
    std::array<std::array<std::string, kUserEncoders>, kUserSets> userEncoderValueText;
};

// The operations by the names the callers use; each acts on the surface of the run's MIDI object
// and does nothing while there is none.
int surfaceChannelOfSlot (int slot);
void surfaceWriteLcd (int position, const std::string& top, const std::string& bottom);
void surfaceWriteFxLcd (int position, const std::string& top, const std::string& bottom);
void surfaceWriteDisplay (int first, const std::string& text, int count);
void surfaceBlankStrip (int position);
void surfaceSetUserButtonLed (int button, bool on);
void surfaceSetMuteGroupLed (int group, bool on);
void surfaceShowUserEncoder (int encoder, Cparam* leaf);
void surfaceSetUserEncoderTexts (int set, int encoder, const std::string& name, const std::string& value);
void surfaceShowSelectedChannel();
void surfaceSetEnabled (bool on);
void surfaceRefreshFaders();

// The send whose "on" and level strip 0-63's mute key and fader stand for under sends on fader:
// the selected strip's send to a bus strip, or a strip's send to the selected bus; null otherwise.
Cchsend* surfaceSendOnFader (const Croot& root, int strip);
// The equaliser band that encoder 0-7 edits on a strip: pairs of encoders share a band; the
// 6-band equalisers of strips 48 and above offer bands 1, 3, 4 and 6.
int surfaceBandOfEncoder (int strip, int encoder);
