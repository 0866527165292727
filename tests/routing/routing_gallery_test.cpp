// Screenshots of the routing tabs, the tap position pop-up and the device pictures for the
// gallery (<build>/gallery/routing).

#include "routing/grid/tapselector.h"
#include "routing/monitor/monitorcontrol.h"
#include "routing/monitor/osccontrol.h"
#include "routing/monitor/talkbackcontrol.h"
#include "routing/pages/routdelay.h"
#include "routing/pages/routrouting.h"
#include "routing/pages/routvqsetup.h"

#include "widgets/look/devicepictures.h"

#include "tests/routing/routing_fixture.h"
#include "tests/widgets/meter_support.h"

using namespace routingtest;

namespace
{
using RoutingGallery = PageTest;
}

// The leaves keep their values from one picture to the next within this test, so each block sets
// only what its own tab adds. The only checks are those in saveToGallery: the file can be written
// and is larger than 1000 bytes.
TEST_F (RoutingGallery, Tabs)
{
    // Model 2 has connectors for outputs 1-8 only, so rows 9-16 of the output tab carry a "*" and
    // the footnote shows. TearDown puts the old index back.
    consoleModelIndex.store (2);
    Cconfig& config = *root().config;
    // A block leaf holds the column of its marker. Leaves 0-3 are the IN banks and 25-28 the PLAY
    // banks of the same four rows.
    const int inputs[] = { 0, 1, 4, 16 };
    const int playback[] = { 10, 1, 5, 17 };
    for (int r = 0; r < 4; ++r)
    {
        preset (config.routingLeaves[static_cast<size_t> (r)], inputs[r]);
        preset (config.routingLeaves[static_cast<size_t> (25 + r)], playback[r]);
    }
    // The IN remap leaf holds the item index of its combo: 4 shows "AES50 A1-2".
    preset (config.routingLeaves[4], 4);
    // "EA" puts a large device over slots 0-1 and a stage box in slot 2; "GWX" fills the three
    // slots with stage boxes.
    presetText (root().stat->aes50A, "EA");
    presetText (root().stat->aes50B, "GWX");
    saveToGallery (*routingPage (0), "routing-inputs");

    const char* names[] = { "Kick", "Snare", "Hi-Hat", "Tom 1", "Bass", "Guitar", "Keys", "Vox" };
    for (int i = 0; i < 8; ++i)
        presetText (root().strips[static_cast<size_t> (i)]->config->name, names[i]);
    for (int row = 0; row < 16; ++row)
    {
        Coutputs& out = *root().outputs[static_cast<size_t> (row)];
        // Rows 0-7 take 26-33, the direct outputs of the channels named above, so row 0 reads "1:
        // Kick". Rows 8-15 take sources 12-19.
        preset (out.src, row < 8 ? 26 + row : 4 + row);
        // Runs through tap positions 0 to 8 ("POST"), then starts again at 0 in row 9, so every
        // marker colour appears.
        preset (out.pos, row % 9);
        preset (out.invert, row == 2 || row == 9 ? 1 : 0);
    }
    auto outputs = routingPage (1);
    // Hovers over body row 4 (y 131, below the 42 pixels of header). The page is kept in a
    // variable because the grid that gets the move must be the one painted.
    outputs->getGrid().mouseMove (mouseEvent (outputs->getGrid(), { 12.0f * 21.0f, 42.0f + 21.0f * 4.0f + 5.0f }));
    saveToGallery (*outputs, "routing-output-1-16");

    preset (root().stat->xcardtype, 10);
    for (int r = 0; r < 4; ++r)
        preset (config.routingLeaves[static_cast<size_t> (17 + r)], 20 + r);
    saveToGallery (*routingPage (5), "routing-card-output");

    for (int r = 0; r < 12; ++r)
        preset (config.routingLeaves[static_cast<size_t> (5 + r)], r * 2);
    saveToGallery (*routingPage (6), "routing-aes50");

    // Model 0 has four XLR rows, where model 2 would show only two.
    consoleModelIndex.store (0);
    // Rows 0 and 1 share column 0, where their markers sit in opposite halves.
    for (int r = 0; r < 4; ++r)
        preset (config.routingLeaves[static_cast<size_t> (21 + r)], r < 2 ? 0 : 21);
    saveToGallery (*routingPage (7), "routing-xlr-output");
}

TEST_F (RoutingGallery, TapSelectorAndDevicePictures)
{
    preset (root().outputs[0]->pos, 3);
    TapSelector selector (root().outputs[0]->pos);
    saveToGallery (selector, "tap-selector");

    // Every stage box, device and card picture on one board.
    juce::Component board;
    board.setSize (1120, 560);
    struct Pictures : juce::Component
    {
        void paint (juce::Graphics& g) override
        {
            g.fillAll (juce::Colour (0xff808080));
            int y = 10;
            for (int cls : { -1, -2, -3, -4, -5, -6, -7, -8, -10 })
            {
                g.drawImageAt (DevicePictures::aes50Device (cls), 10, y);
                y += DevicePictures::kStageBoxHeight + 6;
            }
            int i = 0;
            for (int cls : { 1, 2, 3, 5, 6, 8 })
            {
                // Two columns filled row by row: class 5 has i = 3, so it lands at x 670 in the
                // second row.
                g.drawImageAt (DevicePictures::aes50Device (cls), 340 + (i % 2) * 330, 10 + (i / 2) * (DevicePictures::kDeviceHeight + 6));
                ++i;
            }
        }
    } pictures;
    // Declared after the board, so it is destroyed first and takes itself out of its parent.
    pictures.setBounds (board.getLocalBounds());
    board.addAndMakeVisible (pictures);
    saveToGallery (board, "aes50-devices");

    juce::Component cards;
    // Six rows of two cards: type 12 goes to column 1, row 5, the last place that fits.
    cards.setSize (2 * DevicePictures::kCardWidth + 30, 6 * (DevicePictures::kCardHeight + 6) + 10);
    struct Cards : juce::Component
    {
        void paint (juce::Graphics& g) override
        {
            g.fillAll (juce::Colour (0xff808080));
            for (int type = 1; type <= 12; ++type)
                g.drawImageAt (DevicePictures::card (type), 10 + ((type - 1) % 2) * (DevicePictures::kCardWidth + 10),
                               10 + ((type - 1) / 2) * (DevicePictures::kCardHeight + 6));
        }
    } cardPictures;
    cardPictures.setBounds (cards.getLocalBounds());
    cards.addAndMakeVisible (cardPictures);
    saveToGallery (cards, "expansion-cards");
}

TEST_F (RoutingGallery, DelayLoudspeakerAndMonitorPanels)
{
    for (int i = 0; i < 16; ++i)
    {
        Cchdelay& delay = *root().outputs[static_cast<size_t> (i)]->delay;
        // Times run from 97 to 1147 for the first eight outputs and are 0 for the rest. With every
        // third delay on, both groups show rows that are on and rows that are off.
        preset (delay.time, i < 8 ? 97 + 150 * i : 0);
        preset (delay.on, i % 3 == 0 ? 1 : 0);
    }
    RoutDelay delays;
    delays.setSize (1002, 518);
    saveToGallery (delays, "routing-output-delay");

    const int speakers[] = { 3, 3, 1, 5, 0, 6 };
    for (int row = 0; row < 6; ++row)
    {
        // Outputs 22-27 are the first six rows of the Tressbus tab.
        CVqspeaker& s = *root().outputs[static_cast<size_t> (22 + row)]->speaker;
        preset (s.speaker, speakers[row]);
        preset (s.group, row % 3);
        preset (s.eq, row % 5);
        preset (s.model, row == 0 ? 2 : 0);
        preset (root().outputs[static_cast<size_t> (22 + row)]->src, 4 + row);
        preset (root().outputs[static_cast<size_t> (22 + row)]->pos, 8);
    }
    RoutVqSetup vq;
    vq.setSize (1002, 518);
    vq.cellClicked (0, 1, mouseEvent (vq, { 0.0f, 0.0f }));
    saveToGallery (vq, "routing-vq-setup");

    // Lives until the end of the test, so all three monitor panels are built and painted within
    // it.
    metertest::ConnectedScope connected;
    MeterSet11 levels ({ metertest::amplitude (-8.0f), metertest::amplitude (-14.0f), metertest::amplitude (-4.0f),
                         metertest::amplitude (-8.0f), metertest::amplitude (-18.0f) });
    preset (root().config->solo->delaytime, 97);
    preset (root().config->solo->dim, 1);
    preset (root().config->solo->exclusive, 1);
    MonitorControl monitor;
    monitor.setSize (700, 370);
    monitor.handleMessage (levels.record);
    saveToGallery (monitor, "monitor-monitor");

    preset (root().config->talk->destmap[0], 0x10005);
    preset (root().config->talk->enable, 1);
    preset (root().stat->talkA, 1);
    TalkbackControl talkA (0);
    talkA.setSize (700, 370);
    talkA.handleMessage (levels.record);
    saveToGallery (talkA, "monitor-talkback-a");

    preset (root().config->osc->dest, 18);
    preset (root().stat->oscOn, 1);
    OscControl osc;
    osc.setSize (700, 370);
    // The record points into the words held by levels, which must therefore outlive this last use.
    osc.handleMessage (levels.record);
    saveToGallery (osc, "monitor-oscillator");
}
