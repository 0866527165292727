#include "mixer/fadersection.h"

#include "model/console/clocalprefs.h"
#include "model/console/croot.h"

FaderSection::FaderSection()
{
    setName ("FaderSection");
    registration = recordReceivers().add (RecordReceivers::faderSection, [this] (const Cmessage& record) { handleMessage (record); });
}

bool FaderSection::handleMessage (const Cmessage&) { return false; }

void FaderSection::showBank()
{
    if (consoleRoot == nullptr || consoleRoot->guiPrefs == nullptr)
        return;
    const Clocalprefs& prefs = *consoleRoot->guiPrefs;
    const int bank = juce::jlimit (0, Clocalprefs::kUserBanks - 1, prefs.activebank->getValue());
    const int count = prefs.banks[static_cast<size_t> (bank)]->count->getValue();
    if (count != shownCount)
    {
        shownCount = count;
        setBounds (getX(), getY(), count * kStripWidth, kHeight);
    }
    else
    {
        resized();
    }
}

void FaderSection::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff111111)); }
