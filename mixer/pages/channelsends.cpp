/*
 * Shows and edits the sends of one strip. setChannel binds the controls to the strip's parameters,
 * handleMessage brings later changes to the screen, and a click on a tap selector is written back
 * through chooseTap. The layout comes from kind(), which works it out from the bound strip at each
 * call, so the strip has to be stored before anything else is done. The tap selectors have no
 * parameter of their own: the page sets them silently from the send's type and listens for their
 * clicks. Positions in resized and paint are written separately and have to be changed together.
 */
#include "mixer/pages/channelsends.h"

#include "mixer/pages/pageparts.h"
#include "mixer/pages/pagepictures.h"
#include "mixer/strips/stripnodes.h"
#include "model/seams/dialogs.h"
#include "widgets/look/widgetfonts.h"

namespace
{
constexpr int kFirstBus = 48, kFirstMatrix = 64, kInputs = 48;
constexpr int kGroupTap = 5; // "GRP": the send follows the subgroup, without a level of its own
constexpr int kStripLevels = 0;
const char* const kTapNames[] = { "Input", "Pre EQ", "Post EQ", "Pre Fader", "Post Fader", "Sub Group" };

// Matrices are strips 64 to 69. Strips 70 and 71 lie above the range, so sendsToMatrices counts
// them with the buses.
bool isMatrix (int strip) { return strip >= kFirstMatrix && strip < kFirstMatrix + 6; }

// Null while there are no preferences, which is why handleMessage tests the record's pointer
// before comparing it with this.
Cparam* sendsLinkLeaf()
{
    Clocalprefs* prefs = strips::guiPrefs();
    return prefs != nullptr ? prefs->sendslink : nullptr;
}

// The tap is limited to the range of the parameter itself: with a highest step of 4, tap 5 is
// written as 4. A missing send is skipped, so callers can pass the result of sendOf directly.
void writeTap (Cchsend* send, int tap)
{
    if (send != nullptr && send->type != nullptr)
        send->type->setValue (juce::jlimit (send->type->getMinStep(), send->type->getMaxStep(), tap));
}
} // namespace

ChannelSends::ChannelSends (MixerOwner& ownerComponent) : ChannelPage (ownerComponent, "ChannelSends"), inputField (ownerComponent)
{
    using PagePictures::Key;
    // Selectors are stored send by send, so send 2, tap 3 is at 6 x 2 + 3 = 15; getTap and
    // buttonClicked rely on this order. All of them share one parent, so the radio group is what
    // separates the sends, and it starts at 1 because JUCE takes group 0 as no group.
    for (int k = 0; k < kSends; ++k)
        for (int t = 0; t < kTaps; ++t)
        {
            auto tap = std::make_unique<juce::ToggleButton>();
            tap->setColour (juce::ToggleButton::textColourId, juce::Colour (0xffededed));
            tap->setClickingTogglesState (true);
            tap->setRadioGroupId (k + 1);
            tap->addListener (this);
            addAndMakeVisible (*tap);
            taps[static_cast<size_t> (kTaps * k + t)] = std::move (tap);
        }
    for (size_t k = 0; k < kSends; ++k)
    {
        names[k] = std::make_unique<NameField> (kFirstBus + static_cast<int> (k), false);
        names[k]->setChannel (kFirstBus + static_cast<int> (k));
        names[k]->setColour (0);
        names[k]->clickable = false;
        addAndMakeVisible (*names[k]);
        levelFaders[k] = std::make_unique<mFader> (3);
        addAndMakeVisible (*levelFaders[k]);
        levelBoxes[k] = std::make_unique<xTextbox>();
        useValueBoxLook (*levelBoxes[k]);
        levelBoxes[k]->showUnit = false;
        addAndMakeVisible (*levelBoxes[k]);
    }
    for (auto& on : onButtons)
    {
        on = std::make_unique<iButton>();
        on->setImages (PagePictures::key (Key::power, false), PagePictures::key (Key::power, true));
        addAndMakeVisible (*on);
    }
    for (auto& pan : panFaders)
    {
        pan = std::make_unique<xFader> (1);
        usePanFaderLook (*pan);
        addAndMakeVisible (*pan);
    }
    addAndMakeVisible (inputField);
    globalTaps.setImages (PagePictures::key (Key::globe, false), PagePictures::key (Key::globe, true));
    globalTaps.setParam (sendsLinkLeaf());
    addAndMakeVisible (globalTaps);
}

ChannelSends::~ChannelSends()
{
    for (auto& tap : taps)
        tap->removeListener (this);
}

bool ChannelSends::sendsToMatrices() const { return channel >= kFirstBus && ! isMatrix (channel); }

// The values follow the field order of Kind. The pan pitch is twice the column pitch (120 for 60,
// 92 for 46), because one pan fader serves two sends.
ChannelSends::Kind ChannelSends::kind() const
{
    if (sendsToMatrices())
        return { 6, 5, kFirstMatrix, 60, 132, 60, 166, 120 };
    return { kSends, kTaps, kFirstBus, 46, 134, 46, 159, 92 };
}

// Null when the strip, its mix node or the send does not exist, so a strip may have fewer sends
// than the layout has columns.
Cchsend* ChannelSends::sendOf (int send) const
{
    const Cchannel* c = strips::channel (channel);
    if (c == nullptr || c->mix == nullptr || send < 0 || send >= static_cast<int> (c->mix->sends.size()))
        return nullptr;
    return c->mix->sends[static_cast<size_t> (send)];
}

// Asks the first strip of the destination pair: on an input, pair 2 reads the link of strip 48 + 4
// = 52.
bool ChannelSends::pairLinked (int pair) const { return strips::valueOf (strips::linkLeafOf (kind().firstDestination + 2 * pair)) != 0; }

bool ChannelSends::isDestinationLink (const Cparam* leaf) const
{
    const Kind k = kind();
    for (int pair = 0; pair < k.sends / 2; ++pair)
        if (leaf != nullptr && leaf == strips::linkLeafOf (k.firstDestination + 2 * pair))
            return true;
    return false;
}

//==============================================================================
void ChannelSends::setChannel (int strip)
{
    // Comes first because kind(), sendOf() and sendsToMatrices() all read the stored strip.
    ChannelPage::setChannel (strip);
    if (isMatrix (strip) || strips::channel (strip) == nullptr)
    {
        setVisible (false);
        resized();
        repaint();
        return;
    }
    setVisible (true);
    inputField.setChannel (strip);
    const Kind k = kind();
    const bool inputs = ! sendsToMatrices();

    // Runs over all 16 columns, not just those of the current layout, so that going from an input
    // to a bus hides columns 6 to 15.
    for (int s = 0; s < kSends; ++s)
    {
        const size_t i = static_cast<size_t> (s);
        Cchsend* send = s < k.sends ? sendOf (s) : nullptr;
        if (send == nullptr)
        {
            for (int t = 0; t < kTaps; ++t)
                getTap (s, t).setVisible (false);
            for (juce::Component* part : std::initializer_list<juce::Component*> { names[i].get(), levelFaders[i].get(), levelBoxes[i].get(),
                                                                                 onButtons[i].get() })
                part->setVisible (false);
            continue;
        }
        const int type = send->type->getValue();
        for (int t = 0; t < kTaps; ++t)
            getTap (s, t).setVisible (t < k.taps);
        // Set without notification, otherwise showing the value would come back as a click and be
        // written again. The radio group switches the former selector off. A type outside the
        // layout's taps leaves the selectors as they were.
        if (type >= 0 && type < k.taps)
            getTap (s, type).setToggleState (true, juce::dontSendNotification);
        names[i]->setChannel (k.firstDestination + s);
        names[i]->setVisible (true);
        onButtons[i]->setParam (send->on);
        // A send that follows the subgroup has no level of its own, so its fader and value box go,
        // and resized puts the on button in the free place.
        if (inputs && type >= kGroupTap)
        {
            levelFaders[i]->setVisible (false);
            levelBoxes[i]->setVisible (false);
        }
        else
        {
            levelFaders[i]->setParam (send->level);
            levelFaders[i]->resetMeters();
            levelBoxes[i]->setParam (send->level);
        }
    }
    for (int j = 0; j < kPans; ++j)
    {
        // A pan fader is bound to the first send of its pair and appears only if the destinations
        // are linked and that send is not on the group tap. In the matrix layout pairs 3 to 7 have
        // no send, so their faders are hidden.
        Cchsend* first = 2 * j < k.sends ? sendOf (2 * j) : nullptr;
        xFader& pan = *panFaders[static_cast<size_t> (j)];
        if (first != nullptr && pairLinked (j) && first->type->getValue() < kGroupTap)
            pan.setParam (first->pan);
        else
            pan.setVisible (false);
    }
    globalTaps.setVisible (inputs);
    // Needed after each binding, even at an unchanged size, because the on buttons stand elsewhere
    // for a group tap or a linked pair.
    resized();
    repaint();
}

//==============================================================================
bool ChannelSends::handleMessage (const Cmessage& record)
{
    if (strips::isMeterSet (record))
    {
        if (isMatrix (channel))
            return false;
        // The input field gets the record first. If it does not take it and the record is the
        // strip level set, each send fader shows the level of its destination: on an input, value
        // 50 goes to fader 2.
        if (! showInOutMeters (inputField, record) && record.index == kStripLevels)
        {
            const Kind k = kind();
            for (int s = 0; s < k.sends; ++s)
                levelFaders[static_cast<size_t> (s)]->setMeterLevel (strips::meterFloat (record, k.firstDestination + s), 0);
        }
        return false;
    }
    if (record.kind != 'N')
        return false;
    // The pointer serves here just as an identity, compared by address with the leaves the page
    // shows.
    const auto* p = static_cast<const Cparam*> (record.pointer);
    // Handled before the matrix test, so the button follows the preference whichever strip is
    // bound. The repaint is for the caption beside it, which depends on the button's state.
    if (p != nullptr && p == sendsLinkLeaf())
    {
        globalTaps.refresh();
        repaint();
        return false;
    }
    if (isMatrix (channel) || strips::channel (channel) == nullptr)
        return false;

    const Kind k = kind();
    const int i = record.index;
    if ((i >= k.firstDestination && i < k.firstDestination + k.sends) || (record.type == NodeType::LinkTable && isDestinationLink (p)))
    {
        // A destination's name, colour or link changed.
        setChannel (channel);
        return false;
    }
    if (i != channel || record.type != NodeType::Send)
        return false;
    for (int s = 0; s < k.sends; ++s)
    {
        const Cchsend* send = sendOf (s);
        const size_t n = static_cast<size_t> (s);
        if (send == nullptr)
            continue;
        if (p == send->level)
        {
            levelFaders[n]->refresh();
            levelBoxes[n]->refresh();
            break;
        }
        if (p == send->type)
        {
            const int type = send->type->getValue();
            if (type >= 0 && type < kTaps)
            {
                getTap (s, type).setToggleState (true, juce::dontSendNotification);
                if (s % 2 == 0 && s + 1 < k.sends)
                    getTap (s + 1, type).setToggleState (true, juce::dontSendNotification);
            }
            // A change to or from the group tap shows or hides the level and pan controls and
            // moves the on button, so the whole page is bound again rather than one control
            // refreshed.
            setChannel (channel);
            break;
        }
        if (p == send->on)
        {
            onButtons[n]->refresh();
            break;
        }
    }
    // Pans are matched through the fader's own parameter, since one fader stands for two sends.
    // The null test keeps a record without a pointer from matching a fader without a parameter.
    for (int j = 0; j < kPans; ++j)
        if (p != nullptr && p == panFaders[static_cast<size_t> (j)]->getParam())
            panFaders[static_cast<size_t> (j)]->refresh();
    return false;
}

//==============================================================================
void ChannelSends::buttonClicked (juce::Button* button)
{
    // Undoes the storage order: index 15 gives send 15 / 6 = 2 and tap 15 % 6 = 3.
    for (int n = 0; n < kSends * kTaps; ++n)
        if (button == taps[static_cast<size_t> (n)].get())
        {
            // A selector switched off by its neighbour reports a click too.
            if (button->getToggleState())
                chooseTap (n / kTaps, n % kTaps);
            return;
        }
}

// Writes the tap to the bound strip's send or, in global mode on an input, to the same send of all
// inputs. The selectors have already changed when this runs.
void ChannelSends::chooseTap (int send, int tap)
{
    // The global mode is for the inputs; on a bus or main page a tap is that strip's own.
    if (strips::valueOf (sendsLinkLeaf()) == 0 || sendsToMatrices())
    {
        writeTap (sendOf (send), tap);
        return;
    }
    // The question is asked only if the preference wants it. Answer 0 is "Ok"; after any other
    // answer nothing is written, and binding again puts the selector back to the tap still stored
    // in the send.
    const Cprefs* prefs = strips::consolePrefs();
    if (prefs != nullptr && prefs->confirm_general->getValue() != 0
        && dialogs().ask (Dialogs::Icon::Question, kGlobalTitle, kGlobalQuestion, { "Ok", "Cancel" }) != 0)
    {
        setChannel (channel);
        return;
    }
    // The bound input is one of the 48, so it needs no write of its own. Strips without this send
    // are passed over.
    for (int strip = 0; strip < kInputs; ++strip)
    {
        const Cchannel* c = strips::channel (strip);
        if (c != nullptr && c->mix != nullptr && send < static_cast<int> (c->mix->sends.size()))
            writeTap (c->mix->sends[static_cast<size_t> (send)], tap);
    }
}

//==============================================================================
void ChannelSends::resized()
{
    if (isMatrix (channel))
        return;
    inputField.setBounds (ChannelInputfield::kX, ChannelInputfield::kY, ChannelInputfield::kWidth, ChannelInputfield::kHeight);
    const Kind k = kind();
    const bool inputs = ! sendsToMatrices();
    for (int s = 0; s < k.sends; ++s)
    {
        const size_t i = static_cast<size_t> (s);
        // On an input the columns start at 134, 180 and so on up to 824; in the matrix layout they
        // run from 134 to 434.
        const int x = 134 + k.pitch * s;
        for (int t = 0; t < k.taps; ++t)
            getTap (s, t).setBounds (151 + k.pitch * s, 11 + 17 * t, 15, 15);
        names[i]->setBounds (x, 114, 45, 18);
        levelBoxes[i]->setBounds (k.levelBoxX + k.pitch * s, 154, k.levelBoxWidth, 17);
        levelFaders[i]->setBounds (130 + k.pitch * s, 170, 44, 110);

        const int onX = 147 + k.pitch * s;
        const Cchsend* send = sendOf (s);
        iButton& on = *onButtons[i];
        // The group tap is tested first, so it wins over a link. For a linked input pair the
        // buttons move 5 px apart to let the pan fader in: those of sends 0 and 1 cover 142 to 160
        // and 198 to 216, and the 40 px fader starts at 159. The wider matrix columns have room
        // without this.
        if (inputs && send != nullptr && send->type->getValue() >= kGroupTap)
            on.setBounds (onX - 9, 204, on.getImageWidth(), on.getImageHeight());
        else if (inputs && pairLinked (s / 2))
            on.setBounds (s % 2 == 0 ? onX - 5 : onX + 5, 134, 18, 18);
        else
            on.setBounds (onX, 134, 18, 18);
    }
    for (int j = 0; j < k.sends / 2; ++j)
        panFaders[static_cast<size_t> (j)]->setBounds (k.panX + k.panPitch * j, 134, 40, 19);
    globalTaps.setBounds (90, 114, 36, 36);
}

void ChannelSends::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff3e3e3e));
    g.setColour (juce::Colour (0xff111111));
    g.fillRect (82, 3, 840, getHeight() - 6);
    if (isMatrix (channel))
        return;

    const Kind k = kind();
    const bool inputs = ! sendsToMatrices();
    const auto centred = juce::Justification::centred;
    g.setColour (juce::Colour (0xffededed));
    g.setFont (arialFont (14.0f, false));
    // Just right of the last selector, which ends at 151 + 46 x 15 + 15 = 856 on an input and at
    // 466 in the matrix layout.
    const int rightNamesX = inputs ? 856 : 472;
    for (int t = 0; t < k.taps; ++t)
    {
        g.drawText (kTapNames[t], 84, 10 + 17 * t, 64, 17, juce::Justification::centredRight, false);
        g.drawText (kTapNames[t], rightNamesX, 10 + 17 * t, 64, 17, juce::Justification::centredLeft, false);
    }
    // Lines joining the selector rows of each pair, which share one tap.
    for (int s = 0; s < k.sends; s += 2)
        for (int t = 0; t < k.taps; ++t)
            g.fillRect (inputs ? 170 + 46 * s : 174 + 60 * s, 18 + 17 * t, inputs ? 20 : 28, 1);
    for (int s = 0; s < k.sends; ++s)
        g.drawText ((inputs ? "Bus " : "Mtx ") + juce::String (s + 1), 138 + k.pitch * s, 280, 40, 18, centred, false);
    if (inputs)
    {
        g.drawText ("dB", 874, 154, 30, 17, juce::Justification::centredLeft, false);
        const bool all = globalTaps.getToggleState();
        g.setFont (arialFont (12.0f, false));
        const auto left = juce::Justification::centredLeft;
        g.drawText ("Changes", 86, 150, 60, 18, left, false);
        g.drawText ("affect", 86, 166, 60, 18, left, false);
        g.drawText (all ? "all" : "selected", 86, 182, 64, 18, left, false);
        g.drawText (all ? "Channels" : "Channel", 86, 198, 64, 18, left, false);
        return;
    }
    // Reached in the matrix layout only, as the input branch returns above. One pair is two
    // columns of 60 px, so the symbol of pair 1 stands at 296.
    const juce::Image chain = PagePictures::chainLink();
    for (int j = 0; j < 3; ++j)
        if (pairLinked (j))
            g.drawImage (chain, { 176.0f + 120.0f * static_cast<float> (j), 113.0f, 20.0f, 20.0f });
}
