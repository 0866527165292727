#pragma once
// The fixture of a channel page's tests: the run's trees (with the head amps' gain models computed,
// as loading the console state does), scripted dialogs, the page at its size, and the records the
// page's own writes post handed back to it as the channel section would.

#include "mixer/strips/stripnodes.h"
#include "model/console/cheadamp.h"

#include "tests/mixer/mixer_fixture.h"
#include "tests/model/scripted_dialogs.h"

namespace mixertest
{
template <typename Page, typename Owner = RecordingOwner>
class ChannelPageTest : public ::testing::Test
{
protected:
    ChannelPageTest()
    {
        for (Cheadamp* headamp : trees.root->headamps)
            headamp->updateGainModel();
        page.setBounds (0, 0, 820, 306);
    }

    // The records posted so far, handed to the page.
    void pump() { deliverPosted (trees, [this] (const Cmessage& r) { page.handleMessage (r); }); }
    void bind (int strip)
    {
        page.setChannel (strip);
        pump();
    }
    Cchannel& strip (int s) { return *strips::channel (s); }

    Trees trees;
    Owner owner;
    ScriptedDialogs dialogs;
    Page page { owner };
};
} // namespace mixertest
