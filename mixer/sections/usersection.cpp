/*
 * Fills a window with the columns of one fader layer. A ChannelStrip and a MixerStrip exist for
 * each of the 80 strip indices, and just those that the layer names are shown. usedEntries finds
 * the columns and resized places them, setting the component's own size as well. Change records
 * enter at handleMessage, which hands them to the strips they concern; a change of the layer
 * itself goes through showBank and then refit, so that the window follows the new size. The
 * constructor leaves all strips visible, so showBank has to run before the right columns appear.
 */
#include "mixer/sections/usersection.h"

#include "mixer/faderlayers.h"
#include "mixer/fadersection.h"
#include "mixer/mixerpictures.h"
#include "mixer/strips/stripnodes.h"
#include "widgets/frame/frameservices.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/bankselector.h"

#include <algorithm>

// The bank is clamped before layer() uses it as an index: 3 gives 6 and 9 gives 7. Without a layer
// the section keeps zero columns and the upper strips on.
UserSection::UserSection (MixerOwner& ownerComponent, int bank) : bankIndex (juce::jlimit (6, 7, bank)), owner (ownerComponent)
{
    setName ("User Section");
    if (const Cuserbank* l = layer())
    {
        shownCount = l->count->getValue();
        showMixer = l->showmix->getValue() > 0;
    }
    // Strips are built for all indices at once, so a later change of the layer needs just new
    // visibility and bounds, no construction.
    for (int i = 0; i < kStrips; ++i)
    {
        channelStrips[static_cast<size_t> (i)] = std::make_unique<ChannelStrip> (owner, i);
        addAndMakeVisible (*channelStrips[static_cast<size_t> (i)]);
        mixerStrips[static_cast<size_t> (i)] = std::make_unique<MixerStrip> (owner, i);
        addAndMakeVisible (*mixerStrips[static_cast<size_t> (i)]);
    }

    using P = MixerPictures::PanelButton;
    editButton.setImages (MixerPictures::panelButton (P::edit, false), MixerPictures::panelButton (P::edit, true));
    editButton.addListener (this);
    addAndMakeVisible (editButton);
    moveButton.setImages (MixerPictures::panelButton (P::move, false), MixerPictures::panelButton (P::move, true));
    // JUCE flips the toggle before it calls the listener, so buttonClicked reads the new state.
    moveButton.setClickingTogglesState (true);
    moveButton.addListener (this);
    addAndMakeVisible (moveButton);
    showMixerButton.setImages (MixerPictures::panelButton (P::showMixer, false), MixerPictures::panelButton (P::showMixer, true));
    if (Cuserbank* l = layer())
        showMixerButton.setParam (l->showmix);
    addAndMakeVisible (showMixerButton);

    shownSelection = strips::selectedStrip();
    // Registered last, because the callback uses the strips and can run once the registration
    // exists.
    registration = recordReceivers().add (bankIndex == 6 ? RecordReceivers::userSection1 : RecordReceivers::userSection2,
                                          [this] (const Cmessage& record) { handleMessage (record); });
}

UserSection::~UserSection()
{
    // The delivery of records ends first, since the callback holds a plain this and must not run
    // while the parts below go.
    registration.reset();
    dragPad.reset();
    editButton.removeListener (this);
    moveButton.removeListener (this);
}

// Null while the preferences are absent, so each caller here tests the result.
Cuserbank* UserSection::layer() const
{
    Clocalprefs* prefs = strips::guiPrefs();
    return prefs != nullptr ? prefs->banks[static_cast<size_t> (bankIndex)] : nullptr;
}

// Keeps column order and duplicates: the entries 4, 80, 4 give {4, 4}, as 80 or more marks an
// empty column. The send case in handleMessage counts these duplicates.
std::vector<int> UserSection::usedEntries() const
{
    std::vector<int> used;
    if (const Cuserbank* l = layer())
        for (int k = 0; k < shownCount; ++k)
            if (const int e = FaderLayers::entry (*l, k); e < kStrips)
                used.push_back (e);
    return used;
}

void UserSection::showBank()
{
    // Hidden strips are rebound too. handleMessage passes many records to the used strips alone,
    // so a strip that was hidden may hold old values until refresh and setChannel read the model
    // again.
    for (int i = 0; i < kStrips; ++i)
    {
        mixerStrips[static_cast<size_t> (i)]->setVisible (false);
        channelStrips[static_cast<size_t> (i)]->setVisible (false);
        mixerStrips[static_cast<size_t> (i)]->refresh();
        channelStrips[static_cast<size_t> (i)]->setChannel (i);
    }
    // The count has to be read before usedEntries, which walks shownCount columns.
    if (const Cuserbank* l = layer())
        shownCount = l->count->getValue();
    for (int e : usedEntries())
    {
        mixerStrips[static_cast<size_t> (e)]->setVisible (showMixer);
        channelStrips[static_cast<size_t> (e)]->setVisible (true);
    }
    // Called directly, because setSize calls resized only when the size changes, and a layer with
    // the same count still needs new column positions.
    resized();
}

//==============================================================================
void UserSection::resized()
{
    // The 48 px beside the columns hold the 36 px buttons with 6 px on either side. With one
    // column or none the fixed narrow width applies.
    const int w = shownCount > 1 ? shownCount * strips::kColumnWidth + 48 : kNarrowWidth;
    const int h = showMixer ? kHeight : kCompactHeight;
    // setSize enters resized again when the size changes; the nested call computes the same size,
    // so this ends after one level.
    setSize (w, h);
    editButton.setBounds (w - 42, 6, 36, 36);
    moveButton.setBounds (w - 42, 58, 36, 36);
    showMixerButton.setBounds (w - 42, 110, 36, 36);
    if (const Cuserbank* l = layer())
        for (int k = 0; k < shownCount; ++k)
        {
            const int e = FaderLayers::entry (*l, k);
            if (e >= kStrips)
                continue;
            // x follows the column k and not the number of strips placed, so an empty column keeps
            // its gap.
            const int x = 2 + strips::kColumnWidth * k;
            if (showMixer)
            {
                mixerStrips[static_cast<size_t> (e)]->setBounds (x, 2, strips::kColumnWidth, MixerStrip::kHeight);
                channelStrips[static_cast<size_t> (e)]->setBounds (x, 307, strips::kColumnWidth, ChannelStrip::kHeight);
            }
            else
            {
                channelStrips[static_cast<size_t> (e)]->setBounds (x, 2, strips::kColumnWidth, ChannelStrip::kHeight);
            }
        }
}

void UserSection::paint (juce::Graphics& g)
{
    const int w = getWidth();
    g.fillAll (juce::Colour (0xffbdbbba));
    g.setColour (juce::Colour (0xff000000));
    g.fillRect (getLocalBounds().reduced (2));
    g.setColour (juce::Colour (0xffededed));
    g.setFont (arialFont (12.0f, false));
    g.drawText ("Edit", w - 42, 40, 36, 16, juce::Justification::centred, false);
    g.drawText ("Move", w - 42, 92, 36, 16, juce::Justification::centred, false);
}

void UserSection::buttonClicked (juce::Button* button)
{
    if (button == &editButton)
    {
        if (moveButton.getToggleState())
            moveButton.setToggleState (false, juce::sendNotification); // removes the drag pad
        UserChannelSelect::launch (bankIndex, editButton.getScreenBounds());
        return;
    }
    if (button != &moveButton)
        return;
    // Dropped on each Move click, so switching off ends here and switching on starts with a new
    // pad sized to the present columns.
    dragPad.reset();
    if (moveButton.getToggleState())
    {
        dragPad = std::make_unique<MousePad> (bankIndex);
        addAndMakeVisible (*dragPad);
        dragPad->setBounds (2, 2, shownCount * strips::kColumnWidth, getHeight() - 2);
    }
}

// resized has to come first, because the width handed to the window is the one it has just set.
// The window number is 0 or 1, hence bankIndex - 6. An active drag pad is raised so that it stays
// above the strips.
void UserSection::refit()
{
    resized();
    frameServices().fitUserWindow (bankIndex - 6, static_cast<float> (getWidth()));
    if (moveButton.getToggleState() && dragPad != nullptr)
        dragPad->toFront (true);
}

//==============================================================================
bool UserSection::handleMessage (const Cmessage& record)
{
    if (! StripColumns::takesNodeChange (record, mixerStrips, channelStrips))
        return false;

    const int t = record.type;
    const int r = record.index;
    const void* leaf = record.pointer;
    auto mixer = [&] (int i) { mixerStrips[static_cast<size_t> (i)]->handleMessage (record); };
    auto channel = [&] (int i) { channelStrips[static_cast<size_t> (i)]->handleMessage (record); };
    const std::vector<int> used = usedEntries();

    switch (t)
    {
        case NodeType::Preamp:
        case NodeType::Insert:
            for (int e : used)
                mixer (e);
            break;
        case NodeType::Dca:
        case NodeType::MuteGroups:
        case NodeType::ConsolePrefs:
        case NodeType::AutomixEnable:
            for (int e : used)
                channel (e);
            break;
        case NodeType::LinkTable:
            for (int e : used)
            {
                channel (e);
                mixer (e);
            }
            break;
        case NodeType::StripConfig:
        case NodeType::Mix:
            for (int e : used)
            {
                if (e == r)
                {
                    mixer (e);
                    channel (e);
                }
                else if (t == NodeType::StripConfig && r >= Croot::kFirstBus && r <= 69)
                {
                    // A StripConfig record of a strip from kFirstBus to 69 also reaches the mixer
                    // strips of the other used columns; a Mix record stays with its own strip.
                    mixer (e);
                }
            }
            break;
        case NodeType::Automix:
            for (int e : used)
                if (e < 8)
                    channel (e);
            break;
        case NodeType::Send:
        {
            // Matched by address: below kFirstBus, just the level and on leaves of a send concern
            // the channel strip.
            bool sendLeaf = false;
            if (const Cchannel* c = strips::channel (r); c != nullptr && r < Croot::kFirstBus)
                for (const Cchsend* send : c->mix->sends)
                    sendLeaf = sendLeaf || leaf == send->level || leaf == send->on;
            // A strip outside the layer counts 0 and is skipped; one listed in two columns is
            // refreshed twice, as in the loops over used.
            const auto listed = std::count (used.begin(), used.end(), r);
            for (int n = 0; sendLeaf && n < listed; ++n)
                channel (r);
            // The mixer strip hears every send of its strip, the matrix sends of buses and mains too.
            if (r < kStrips)
                mixer (r);
            break;
        }
        case NodeType::Gate:
        case NodeType::Dynamics:
        case NodeType::Equaliser:
        case NodeType::EqBand:
            if (r < kStrips)
                mixer (r);
            break;
        case NodeType::SoloSwitches:
            // Strips below kFirstBus hear their own switch alone, those from kFirstBus to 71 hear
            // each solo record, and 72 to 79 none.
            for (int e : used)
                if ((e >= Croot::kFirstBus && e <= 71) || (e < Croot::kFirstBus && leaf == strips::soloSwitch (e)))
                    channel (e);
            break;
        case NodeType::EditorLocal:
            if (leaf == strips::busmasterLeaf())
                StripColumns::showBusMaster (channelStrips);
            break;
        case NodeType::EditorPrefs:
        {
            Cuserbank* l = layer();
            if (leaf == consoleRoot->guiPrefs->fdrfine)
            {
                for (int e : used)
                    channel (e);
                refit();
            }
            else if (l != nullptr && leaf == l->count)
            {
                showBank();
                refit();
            }
            else if (l != nullptr && leaf == l->showmix)
            {
                // Must be set before showBank, which uses it for the visibility and, through
                // resized, for the height.
                showMixer = l->showmix->getValue() > 0;
                showMixerButton.refresh();
                showBank();
                // The pad was sized for the old height. The notification makes buttonClicked
                // remove it.
                if (moveButton.getToggleState())
                    moveButton.setToggleState (false, juce::sendNotification);
                refit();
            }
            break;
        }
        case NodeType::Group:
            if (leaf == strips::selidxLeaf())
            {
                for (int e : used)
                    channel (e);
                // The mixer strips whose selection frame changes repaint.
                const int selected = strips::selectedStrip();
                // A selection going from 5 to 12 repaints mixer strips 5 and 12; the range test
                // drops a selection that has no strip here.
                for (int i : { shownSelection, selected })
                    if (i >= 0 && i < kStrips)
                        mixerStrips[static_cast<size_t> (i)]->repaint();
                shownSelection = selected;
            }
            break;
        default: break;
    }

    // Kept outside the switch, because haflags is recognised by its address whatever the record's
    // type, so a type handled above can reach these mixer strips as well.
    if (t == NodeType::Headamp || t == NodeType::Routing || leaf == consoleRoot->prefs->haflags)
        for (int e : used)
            if (e < strips::kConsoleStrips)
                mixer (e);
    return false;
}
