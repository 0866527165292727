/*
 * Switches four preference bits and edits the gain and phantom power of eight head-amps at a time.
 * A click on a flag box writes a mirror leaf in the local tree; flagBoxChanged compares that
 * mirror with "haflags", asks if needed, then sets and sends the real value. Change records come
 * back through handleMessage, which copies "haflags" into the mirrors again or binds the strips to
 * another block. firstHeadamp, set by bindStrips, is the state that the strip numbers and the
 * device picture are worked out from. The leaves are bound in the constructor, so the console and
 * local trees have to exist before the page is built.
 */
#include "setup/pages/preampsetup.h"

#include "link/consolelink.h"
#include "model/console/aes50devices.h"
#include "model/console/clocal.h"
#include "model/console/cprefs.h"
#include "model/console/croot.h"
#include "model/files/startup.h"
#include "model/seams/dialogs.h"
#include "setup/pages/setuptitles.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetfonts.h"

namespace
{
using juce::Colour;

// A row's index is its bit number in "haflags", so changing the order of the rows would change
// which bit a box switches. The first row can do without a question because flagBoxChanged sets
// bit 0 directly.
struct FlagRow
{
    const char* label;
    int y;
    const char* title;   // the question before switching the bit on (none: never asked)
    const char* message;
};
const FlagRow kFlagRows[PreampSetup::kFlags] = {
    { "Lock Stagebox", 32, nullptr, nullptr },
    { "HA Gain Split", 52, "Split preamp gains?", "Trims will be adjusted accordingly!" },
    { "AES50 Port A", 102, "Enable preamp control on AES50 port A?", "Local preamp settings will be overwritten!" },
    { "AES50 Port B", 122, "Enable preamp control on AES50 port B?", "Local preamp settings will be overwritten!" },
};

// The console's own device row for its local blocks, by console model.
constexpr const char* kConsoleRows = "CLMBIHJKa";

PreampSetup::DevicePictures& devicePictures()
{
    // Built on first use and shared by all pages, so the pictures can be installed before a page
    // exists.
    static PreampSetup::DevicePictures pictures;
    return pictures;
}

Cprefs* prefs() { return consoleRoot != nullptr ? consoleRoot->prefs : nullptr; }
Csetupnode* setupNode() { return localTree() != nullptr ? localTree()->setup : nullptr; }

// How many local blocks the model has: all four, the first two, or none.
int localBlocksOfModel()
{
    // A block is eight head-amps, so models 0 and 1 have 32 local ones and models 2, 3, 4 and 6
    // have 16. Model 5 and any index outside the list get none.
    switch (consoleModelIndex.load())
    {
        case 0:
        case 1: return 4;
        case 2:
        case 3:
        case 4:
        case 6: return 2;
        default: return 0;
    }
}

// The phantom button's two faces, 24 x 24.
juce::Image phantomPicture (bool on)
{
    // The image starts out transparent, which keeps the corners outside the rounded rectangle
    // see-through.
    juce::Image image (juce::Image::ARGB, 24, 24, true);
    juce::Graphics g (image);
    g.setColour (Colour (on ? 0xffd83a3a : 0xff2b2b2b));
    g.fillRoundedRectangle (1.0f, 1.0f, 22.0f, 22.0f, 4.0f);
    g.setColour (Colour (on ? 0xffff8a8a : 0xff555555));
    g.drawRoundedRectangle (1.5f, 1.5f, 21.0f, 21.0f, 4.0f, 1.0f);
    g.setColour (Colour (on ? 0xffffffff : WidgetColours::text));
    g.setFont (arialFont (10.0f, true));
    g.drawText ("48V", 0, 0, 24, 24, juce::Justification::centred, false);
    return image;
}
} // namespace

// Adds bits and clears none: "haflags" 5 with bits 2 gives 7. Clearing a bit is done in
// flagBoxChanged.
void setHeadampRemoteFlags (int bits)
{
    Cprefs* p = prefs();
    if (p == nullptr)
        return;
    p->haflags->setValue (juce::jlimit (0, 15, p->haflags->getValue() | bits));
    // The node is passed without a value, so the leaf has to hold the new one before this call.
    consoleLinkSendNode (*p->haflags);
}

void confirmHeadampRemoteFlags (int bits, const char* title, const char* message)
{
    // The answer is the index of the button, so "Ok" has to stay first in the list. Any other
    // answer leaves "haflags" as it was.
    if (dialogs().ask (Dialogs::Icon::Question, title, message, { "Ok", "Cancel" }) == 0)
        setHeadampRemoteFlags (bits);
}

void PreampSetup::setDevicePictures (DevicePictures pictures) { devicePictures() = std::move (pictures); }

juce::String PreampSetup::blockLabel (int block)
{
    if (block < 0 || block >= kBlocks)
        return {};
    if (block < 4)
    {
        const juce::String text = "Local " + juce::String (8 * block + 1) + "-" + juce::String (8 * block + 8);
        // Blocks that the model lacks stay in the list in brackets, so block numbers mean the same
        // on each model: with two local blocks, block 2 reads "[Local 17-24]".
        return block < localBlocksOfModel() ? text : "[" + text + "]";
    }
    const bool portA = block < 10;
    // Port A owns blocks 4-9 and port B blocks 10-15, both counted from 1: block 5 gives first = 8
    // and "AES50 A9-16", block 10 gives 0 and "AES50 B1-8".
    const int first = 8 * (block - (portA ? 4 : 10));
    return juce::String ("AES50 ") + (portA ? "A" : "B") + juce::String (first + 1) + "-" + juce::String (first + 8);
}

std::unique_ptr<rButton> PreampSetup::makeBlockGroup()
{
    std::array<juce::String, kBlocks> texts;
    std::array<const char*, kBlocks> pointers {};
    for (int b = 0; b < kBlocks; ++b)
    {
        texts[static_cast<size_t> (b)] = blockLabel (b);
        // The pointer borrows the text's own characters, so texts must stay alive and unchanged
        // until the group has been constructed.
        pointers[static_cast<size_t> (b)] = texts[static_cast<size_t> (b)].toRawUTF8();
    }
    auto group = std::make_unique<rButton> (true, pointers.data(), kBlocks, 18, Colour (WidgetColours::text));
    // Local blocks, AES50 A and AES50 B in three columns.
    group->setColumnBreaks (4, 10, 106);
    return group;
}

// The reference blocks points into blocksGroup, so blocksGroup has to stay declared before it in
// the class: members are initialised in declaration order.
PreampSetup::PreampSetup() : blocksGroup (makeBlockGroup()), blocks (*blocksGroup)
{
    addAndMakeVisible (blocks);
    for (int bit = 0; bit < kFlags; ++bit)
    {
        auto box = std::make_unique<tButton> (kFlagRows[bit].label);
        // The box writes its mirror; only the user's click acts on "haflags", never a mirror's
        // record, which may come back after "haflags" has changed again.
        box->onClick = [this, bit] { flagBoxChanged (bit); };
        addAndMakeVisible (*box);
        flagBoxes[static_cast<size_t> (bit)] = std::move (box);
    }
    for (Strip& s : strips)
    {
        s.phantom.setImages (phantomPicture (false), phantomPicture (true));
        s.gainBox.setColour (juce::TextEditor::outlineColourId, Colour (0xff111111));
        s.gainBox.setColour (juce::TextEditor::backgroundColourId, Colour (0xff111111));
        s.gainBox.setColour (juce::TextEditor::textColourId, Colour (WidgetColours::accent));
        s.fader.setColour (juce::Slider::rotarySliderFillColourId, Colour (WidgetColours::accent));
        s.fader.setColour (juce::Slider::trackColourId, Colour (0xff212121));
        // The scale is added before the fader because their bounds overlap and later children are
        // drawn on top.
        addAndMakeVisible (s.scale);
        addAndMakeVisible (s.fader);
        addAndMakeVisible (s.gainBox);
        addAndMakeVisible (s.phantom);
    }

    Csetupnode* setup = setupNode();
    if (prefs() == nullptr || setup == nullptr)
        return;
    for (int bit = 0; bit < kFlags; ++bit)
        flagBoxes[static_cast<size_t> (bit)]->setParam (setup->haflags[static_cast<size_t> (bit)]);
    // Fills the freshly bound mirrors from "haflags", so the boxes start with the console's
    // values.
    showFlags();
    blocks.setParam (setup->preampblock);
    bindStrips();
}

// Spreads "haflags" over the mirrors and boxes: 6 ticks bits 1 and 2 and unticks 0 and 3. The
// boxes are set without notification, so this does not run flagBoxChanged. Both trees have to
// exist; the callers check that.
void PreampSetup::showFlags()
{
    const int bits = prefs()->haflags->getValue();
    Csetupnode* setup = setupNode();
    for (int bit = 0; bit < kFlags; ++bit)
    {
        setup->haflags[static_cast<size_t> (bit)]->setValue ((bits >> bit) & 1);
        flagBoxes[static_cast<size_t> (bit)]->setToggleState (((bits >> bit) & 1) != 0, juce::dontSendNotification);
    }
}

void PreampSetup::bindStrips()
{
    Csetupnode* setup = setupNode();
    // The clamp keeps the strips inside the head-amp list: block 15 gives 120, and its last strip
    // uses index 127.
    firstHeadamp = juce::jlimit (0, kBlocks - 1, setup->preampblock->getValue()) * kStrips;
    for (int i = 0; i < kStrips; ++i)
    {
        Cheadamp* headamp = consoleRoot->headamps[static_cast<size_t> (firstHeadamp + i)];
        Strip& s = strips[static_cast<size_t> (i)];
        s.fader.setParam (headamp->gain);
        s.gainBox.setParam (headamp->gain);
        s.phantom.setParam (headamp->phantom);
    }
    // The strip numbers and the device picture are painted by the page itself and depend on
    // firstHeadamp.
    repaint();
}

void PreampSetup::flagBoxChanged (int bit)
{
    Cprefs* p = prefs();
    const int mask = 1 << bit;
    const int v = setupNode()->haflags[static_cast<size_t> (bit)]->getValue();
    const int flags = p->haflags->getValue();
    // The mirror holds 0 or 1 and is shifted to the bit's place: for bit 2 with the box ticked, 4
    // is compared with flags & 4. When they agree there is nothing to send.
    if ((v << bit) == (flags & mask))
        return;
    // Bit 0 and the clearing of any bit go straight to the console; setting bits 1 to 3 asks
    // first.
    if (bit == 0 || (flags & mask) != 0)
    {
        p->haflags->setValue (v != 0 ? (flags | mask) : (flags & ~mask));
        consoleLinkSendNode (*p->haflags);
    }
    else
    {
        confirmHeadampRemoteFlags (mask, kFlagRows[bit].title, kFlagRows[bit].message);
    }
    // The record brings the boxes back in line with "haflags": a cancelled question unticks.
    p->haflags->notify();
}

bool PreampSetup::handleMessage (const Cmessage& record)
{
    if (record.kind != 'N' || record.pointer == nullptr || prefs() == nullptr || setupNode() == nullptr)
        return false;
    const auto* node = static_cast<const Cnode*> (record.pointer);
    Csetupnode* setup = setupNode();
    if (node == prefs()->haflags)
        showFlags();
    else if (node == setup->preampblock)
    {
        blocks.refresh();
        bindStrips();
    }
    else if (record.type == NodeType::Aes50Status)
    {
        // The device letter of a port may have changed, and with it the picture.
        repaint();
    }
    else if (record.type == NodeType::Headamp)
    {
        // Head-amps of blocks not on show match no strip and are passed over. Fader and gain box
        // share one leaf, so they are refreshed together.
        for (Strip& s : strips)
        {
            if (s.fader.getParam() == node)
            {
                s.fader.refresh();
                s.gainBox.refresh();
            }
            if (s.phantom.leaf == node)
                s.phantom.refresh();
        }
    }
    return false;
}

int PreampSetup::devicePictureClass() const
{
    const int block = firstHeadamp / kStrips;
    char device = 0;
    // An AES50 block takes the first character of its port's status text, a local block the letter
    // of the console model. Before any block is bound firstHeadamp is 0, which leads to the local
    // branch and leaves consoleRoot untouched.
    if (block >= 4)
    {
        const Cparam* port = block < 10 ? consoleRoot->stat->aes50A : consoleRoot->stat->aes50B;
        const std::string text = port->getString();
        device = text.empty() ? 0 : text[0];
    }
    else if (block < localBlocksOfModel())
    {
        const int model = consoleModelIndex.load();
        device = model >= 0 && model < 9 ? kConsoleRows[model] : 0;
    }
    const Aes50Device* row = aes50DeviceRow (device);
    return row != nullptr ? row->pictureClass : 0;
}

int PreampSetup::stripNumber (int strip) const
{
    int n = firstHeadamp;
    // The higher limit has to be tested first. Block 11 starts at head-amp 88, which becomes 8, so
    // its strips read 9 to 16; testing 32 first would give 57.
    if (n >= 80)
        n -= 80;
    else if (n >= 32)
        n -= 32;
    return n + strip + 1;
}

void PreampSetup::paint (juce::Graphics& g)
{
    g.fillAll (Colour (0xff3e3e3e));
    g.setColour (Colour (0xff111111));
    g.fillRect (getLocalBounds().reduced (5));
    g.setColour (Colour (0xff808080));
    g.fillRoundedRectangle (12.0f, 32.0f, 116.0f, 86.0f, 6.0f);

    static const SetupTitle kTitles[] = {
        { "Selected Device", 15, 6, 140 }, { "Preamp Blocks", 140, 6, 140 }, { "Global Options", 470, 6, 140 },
        { "HA Remote", 470, 76, 140 },     { "Preamp Controls", 32, 126, 200 },
    };
    drawSetupTitles (g, kTitles);
    g.setFont (arialFont (15.0f, true));
    for (int i = 0; i < kStrips; ++i)
        g.drawText (juce::String (stripNumber (i)), 30 + 71 * i, 312, 32, 20, juce::Justification::centred, false);

    if (const int pictureClass = devicePictureClass(); pictureClass != 0 && devicePictures())
    {
        const juce::Image picture = devicePictures() (pictureClass);
        // Drawn at a third of its size, over the grey panel filled above.
        if (picture.isValid())
            g.drawImage (picture, 20, 42, picture.getWidth() / 3, picture.getHeight() / 3, 0, 0, picture.getWidth(), picture.getHeight());
    }
}

void PreampSetup::resized()
{
    blocks.setBounds (140, 32, 318, 300);
    for (int bit = 0; bit < kFlags; ++bit)
        flagBoxes[static_cast<size_t> (bit)]->setBounds (470, kFlagRows[bit].y, 140, 20);
    for (int i = 0; i < kStrips; ++i)
    {
        // The pitch of 71 is repeated in paint(): fader and number are both centred on 46 + 71 *
        // i, so they have to be moved together.
        const int x0 = 18 + 71 * i;
        Strip& s = strips[static_cast<size_t> (i)];
        s.phantom.setBounds (x0 + 15, 156, 24, 24);
        s.gainBox.setBounds (x0 + 2, 188, 62, 17);
        s.scale.setBounds (x0, 208, 42, 106);
        s.fader.setBounds (x0 + 12, 204, 32, 114);
    }
}
