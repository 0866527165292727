/*
 * Draws plain panels for the setup pages, the assign pages and the strip sections, and gives each
 * strip section the size its window goes by. Only the user section follows the console data:
 * showBank() turns its fader layer's count and showmix into a size. The constructor calls it once,
 * and handleMessage() calls it again when a record names one of those two leaves.
 */
#include "app/laterpages.h"

#include "model/console/clocalprefs.h"
#include "model/console/croot.h"
#include "widgets/frame/frameservices.h"

namespace
{
constexpr juce::uint32 kPageBackground = 0xff3e3e3e;
constexpr int kEditorPrefsType = 47;

// The frame of the strip sections: light grey with black inside.
void paintSection (juce::Graphics& g, const juce::Component& section)
{
    g.fillAll (juce::Colour (0xffbdbbba));
    g.setColour (juce::Colour (0xff000000));
    g.fillRect (section.getLocalBounds().reduced (2));
}
} // namespace

LaterPage::LaterPage (const juce::String& name) { setName (name); }

void LaterPage::paint (juce::Graphics& g) { g.fillAll (juce::Colour (kPageBackground)); }

//==============================================================================
UserAssigns::UserAssigns (int assignSet) : set (assignSet)
{
    setName ("UserAssigns");
    setSize (kWidth, kHeight);
    // The lambda holds this, so the registration is kept as a member, to end with the page.
    registration = recordReceivers().add (RecordReceivers::userAssigns, [this] (const Cmessage& record) { handleMessage (record); });
}

void UserAssigns::paint (juce::Graphics& g) { g.fillAll (juce::Colour (kPageBackground)); }

//==============================================================================
BusSection::BusSection (juce::Component*, int whichBank) : bank (whichBank)
{
    setName ("Bus Section");
    setSize (kWidth, kHeight);
}

void BusSection::paint (juce::Graphics& g) { paintSection (g, *this); }

MatrixSection::MatrixSection (juce::Component*)
{
    setName ("Matrix Section");
    setSize (kWidth, kHeight);
}

void MatrixSection::paint (juce::Graphics& g) { paintSection (g, *this); }

DcaSection::DcaSection (juce::Component*)
{
    setName ("DCA Section");
    setSize (kWidth, kHeight);
}

void DcaSection::paint (juce::Graphics& g) { paintSection (g, *this); }

UserSection::UserSection (juce::Component*, int layer) : bankIndex (layer)
{
    setName ("User Section");
    showBank();
}

void UserSection::showBank()
{
    // Without a console tree or a layer the section counts 0 strips and keeps the mixer part,
    // which gives 128 x 684.
    const Cuserbank* layer = consoleRoot != nullptr ? consoleRoot->guiPrefs->banks[static_cast<size_t> (bankIndex)] : nullptr;
    shownCount = layer != nullptr ? layer->count->getValue() : 0;
    showMixer = layer == nullptr || layer->showmix->getValue() > 0;
    // Each column takes 47 pixels beside a fixed 48: 8 columns give a width of 424, while 0 or 1
    // give 128.
    setSize (shownCount > 1 ? shownCount * 47 + 48 : 128, showMixer ? 684 : 378);
}

bool UserSection::handleMessage (const Cmessage& record)
{
    if (record.kind != 'N' || record.type != kEditorPrefsType || consoleRoot == nullptr)
        return false;
    const Cuserbank& layer = *consoleRoot->guiPrefs->banks[static_cast<size_t> (bankIndex)];
    // A record names its leaf by address, so comparing pointers is enough to tell which setting
    // changed.
    if (record.pointer != layer.count && record.pointer != layer.showmix)
        return false;
    showBank();
    // Runs after showBank(), because the window is fitted to the new width. Bank index 6 becomes
    // user window 0 and 7 becomes window 1.
    frameServices().fitUserWindow (bankIndex - 6, static_cast<float> (getWidth()));
    return false;
}

void UserSection::paint (juce::Graphics& g) { paintSection (g, *this); }
