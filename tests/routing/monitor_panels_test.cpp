// The panels of the Monitor window: the monitor delay in metres and feet, the solo options, the
// talk switch rule and its sends, the talkback destinations against their bit mask, the
// oscillator's destination and tone switch, and meter set 11 on every panel, shown or not.

#include "routing/monitor/monitorcontrol.h"
#include "routing/monitor/osccontrol.h"
#include "routing/monitor/talkbackcontrol.h"

#include "widgets/controls/gmeter.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xcombobox.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"

#include "tests/routing/console_sends.h"
#include "tests/routing/routing_fixture.h"
#include "tests/widgets/meter_support.h"


using namespace routingtest;

namespace
{
class MonitorPanels : public PageTest
{
protected:
    Csolo& solo() { return *root().config->solo; }
    Ctalkback& talk() { return *root().config->talk; }
};
} // namespace

TEST_F (MonitorPanels, MonitorDelayInMetresAndFeet)
{
    preset (solo().delaytime, 97); // 10.0 ms, stored before the panel exists
    MonitorControl panel;
    EXPECT_TRUE (panel.getMetreBox().getText().trim().startsWith ("3.43"));
    EXPECT_TRUE (panel.getFeetBox().getText().trim().startsWith ("11.3"));
    deliverTo (panel);

    typeInto (panel.getMetreBox(), "34.3");
    deliverTo (panel);
    EXPECT_EQ (solo().delaytime->valueText(), "100.0");
    EXPECT_TRUE (panel.getFeetBox().getText().trim().startsWith ("112.5"));
    EXPECT_TRUE (panel.getMetreBox().getText().trim().startsWith ("34.30"));
    EXPECT_EQ (static_cast<int> (panel.getFader (3).getValue()), solo().delaytime->getValue());

    // A time received from the console moves the fader and both distances.
    solo().delaytime->setIntFromConsole (4997);
    deliverTo (panel);
    EXPECT_EQ (static_cast<int> (panel.getFader (3).getValue()), 4997);
    EXPECT_TRUE (panel.getMetreBox().getText().trim().startsWith ("171.5"));
    EXPECT_TRUE (panel.getFeetBox().getText().trim().startsWith ("562.7"));
}

TEST_F (MonitorPanels, SoloOptionsSourceAndFaders)
{
    preset (solo().chmode, 1);
    preset (solo().source, 4);
    MonitorControl panel;
    EXPECT_EQ (panel.getSoloOption (3).getButtonText(), "Channel Solo AFL");
    EXPECT_TRUE (panel.getSoloOption (3).getToggleState());
    EXPECT_EQ (panel.getSourceCombo().getText(), "LR AFL");

    solo().chmode->setIntFromConsole (0);
    solo().source->setIntFromConsole (6);
    deliverTo (panel);
    EXPECT_FALSE (panel.getSoloOption (3).getToggleState());
    EXPECT_EQ (panel.getSourceCombo().getText(), "AUX 7/8");

    // Ticking "DCA Solo AFL" writes AFL; the dim fader fills from the other end.
    click (panel.getSoloOption (5), { 10, 10 });
    EXPECT_EQ (solo().dcamode->valueText(), "AFL");
    EXPECT_EQ (panel.getFader (2).findColour (juce::Slider::trackColourId), juce::Colour (0xff63a9ff));
    EXPECT_EQ (panel.getFader (2).findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (0xff212121));
    EXPECT_EQ (panel.getFader (0).findColour (juce::Slider::rotarySliderFillColourId), juce::Colour (0xff63a9ff));
}

TEST_F (MonitorPanels, TalkSwitchRuleAndOneSendPerCall)
{
    ConsoleSends sends;
    struct Case
    {
        bool enabled;
        bool latched;
        bool talking;
        bool pressed;
        int after;
    };
    const Case cases[] = {
        // pressed
        { true, false, false, true, 1 },  { true, false, true, true, 1 },  { false, false, false, true, 0 }, { false, false, true, true, 0 },
        { true, true, false, true, 1 },   { true, true, true, true, 0 },   { false, true, false, true, 0 },  { false, true, true, true, 0 },
        // released
        { true, false, true, false, 0 },  { false, false, true, false, 0 }, { true, true, true, false, 1 },  { true, true, false, false, 0 },
        { false, true, true, false, 1 },
    };
    for (int bus : { 0, 1 })
        for (const Case& c : cases)
        {
            Cparam* sw = bus == 0 ? root().stat->talkA : root().stat->talkB;
            Cparam* other = bus == 0 ? root().stat->talkB : root().stat->talkA;
            preset (talk().enable, c.enabled ? 1 : 0);
            preset (talk().latch[bus], c.latched ? 1 : 0);
            preset (sw, c.talking ? 1 : 0);
            preset (other, 0);
            handleTalkButton (bus, c.pressed);
            SCOPED_TRACE (testing::Message() << "bus " << bus << " enabled " << c.enabled << " latched " << c.latched << " talking "
                                             << c.talking << " pressed " << c.pressed);
            EXPECT_EQ (sw->getValue(), c.after);
            EXPECT_EQ (other->getValue(), 0);
            // Sent once, changed or not.
            EXPECT_EQ (sends.valuesAt (bus == 0 ? "/-stat/talk/A" : "/-stat/talk/B"), std::vector<int> { c.after });
            EXPECT_TRUE (sends.valuesAt (bus == 0 ? "/-stat/talk/B" : "/-stat/talk/A").empty());
        }

    // The keyboard command: a press while the bus latches (it toggles), else a release (off).
    preset (talk().enable, 1);
    preset (talk().latch[0], 1);
    preset (root().stat->talkA, 0);
    handleTalkCommand (0);
    EXPECT_EQ (root().stat->talkA->getValue(), 1);
    handleTalkCommand (0);
    EXPECT_EQ (root().stat->talkA->getValue(), 0);
    preset (talk().latch[0], 0);
    preset (root().stat->talkA, 1);
    handleTalkCommand (0);
    EXPECT_EQ (root().stat->talkA->getValue(), 0);
    handleTalkCommand (0);
    EXPECT_EQ (root().stat->talkA->getValue(), 0);
    EXPECT_EQ (sends.valuesAt ("/-stat/talk/A"), (std::vector<int> { 1, 0, 0, 0 }));

    // Not connected: the switch still changes, nothing is sent.
    sends.setConnected (false);
    handleTalkButton (0, true);
    EXPECT_EQ (root().stat->talkA->getValue(), 1);
    sends.setConnected (true);
    EXPECT_TRUE (sends.valuesAt ("/-stat/talk/A").empty());
}

TEST_F (MonitorPanels, TalkButtonsOfThePanel)
{
    preset (talk().enable, 1);
    preset (root().stat->talkB, 1);
    TalkbackControl panel (0);
    panel.setSize (700, 370);
    EXPECT_FALSE (panel.getTalkButton (0).getToggleState());
    EXPECT_TRUE (panel.getTalkButton (1).getToggleState());

    // Held: on at the press, off at the release over the button.
    talkButton& a = panel.getTalkButton (0);
    const juce::Point<float> centre = a.getLocalBounds().getCentre().toFloat();
    widgettest::mouseDown (a, mouseEvent (a, centre));
    EXPECT_TRUE (waitFor ([&] { return root().stat->talkA->getValue() == 1; }));
    deliverTo (panel);
    EXPECT_TRUE (a.getToggleState());
    a.setState (juce::Button::buttonDown); // the mouse is still held on it
    paintImage (a);                        // and the screen shows it down
    widgettest::mouseUp (a, mouseEvent (a, centre, {}, centre));
    EXPECT_EQ (root().stat->talkA->getValue(), 0);
    deliverTo (panel);
    EXPECT_FALSE (a.getToggleState());
}

TEST_F (MonitorPanels, DestinationBoxesFollowTheBitMask)
{
    preset (talk().destmap[1], 0);
    preset (talk().destmap[0], 0x5);
    TalkbackControl busA (0);
    TalkbackControl busB (1);
    auto toBoth = [&] { return deliver ({ [&] (const Cmessage& r) { busA.handleMessage (r); }, [&] (const Cmessage& r) { busB.handleMessage (r); } }); };
    toBoth();
    EXPECT_TRUE (busA.getDestination (0).getToggleState());
    EXPECT_TRUE (busA.getDestination (2).getToggleState());
    EXPECT_FALSE (busB.getDestination (2).getToggleState());
    EXPECT_EQ (busB.getDestination (2).getButtonText(), "MixBus 03");

    // Ticking "MixBus 03" on bus B sets bit 2 of B's map only.
    click (busB.getDestination (2), { 10, 10 });
    toBoth();
    EXPECT_EQ (talk().destmap[1]->getValue(), 4);
    EXPECT_EQ (talk().destmap[0]->getValue(), 0x5);
    EXPECT_TRUE (busB.getDestination (2).getToggleState());

    // A map from the console ticks the mains and clears every bus box.
    talk().destmap[1]->setIntFromConsole (0x30000);
    const auto handed = toBoth();
    EXPECT_EQ (talk().destmap[1]->getValue(), 0x30000);
    for (int k = 0; k < 16; ++k)
        EXPECT_FALSE (busB.getDestination (k).getToggleState()) << k;
    EXPECT_EQ (busB.getDestination (16).getButtonText(), "Main LR");
    EXPECT_TRUE (busB.getDestination (16).getToggleState());
    EXPECT_TRUE (busB.getDestination (17).getToggleState());
    EXPECT_EQ (talk().destmap[0]->getValue(), 0x5);
    // The map changed once: the mirrors' records set bits that are already set.
    EXPECT_EQ (std::count (handed.begin(), handed.end(), Cmessage { 'N', NodeType::Talkback, 0, talk().destmap[1] }), 1);
}

// The distances and the destination boxes only show the console's values: their records never
// put an older value back.
TEST_F (MonitorPanels, MirrorsNeverPutAnOlderValueBack)
{
    MonitorControl monitor;
    copyThenChange (monitor, *solo().delaytime, 300, 120);
    EXPECT_EQ (solo().delaytime->getValue(), 120);
    EXPECT_EQ (local().mondelMt->getValue(), 120);
    EXPECT_EQ (local().mondelFt->getValue(), 120);

    TalkbackControl busA (0);
    copyThenChange (busA, *talk().destmap[0], 0x5, 0x2);
    EXPECT_EQ (talk().destmap[0]->getValue(), 0x2);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ (busA.getDestination (k).getToggleState(), k == 1) << k;
}

TEST_F (MonitorPanels, OscillatorDestinationAndToneSwitch)
{
    ConsoleSends sends;
    preset (root().config->osc->dest, 18);
    OscControl panel;
    panel.setSize (700, 370);
    EXPECT_EQ (panel.getDestination().getText(), "Main L+R");
    EXPECT_EQ (panel.getDestination().getNumItems(), 26);

    // "Tone" twice: 1, then 0, each sent once.
    xButton& tone = panel.getToneSwitch();
    click (tone, { 20, 12 });
    deliverTo (panel);
    EXPECT_TRUE (tone.getToggleState());
    click (tone, { 20, 12 });
    deliverTo (panel);
    EXPECT_FALSE (tone.getToggleState());
    EXPECT_EQ (sends.valuesAt ("/-stat/osc/on"), (std::vector<int> { 1, 0 }));

    // The console's own report is shown and not sent back (it used to be, so that a report under
    // way could undo a click).
    root().stat->oscOn->setIntFromConsole (1);
    deliverTo (panel);
    EXPECT_TRUE (tone.getToggleState());
    EXPECT_TRUE (sends.valuesAt ("/-stat/osc/on").empty());

    root().config->osc->dest->setIntFromConsole (25);
    root().config->osc->type->setIntFromConsole (2);
    root().config->osc->fsel->setIntFromConsole (1);
    deliverTo (panel);
    EXPECT_EQ (panel.getDestination().getText(), "Matrix 6");
    EXPECT_TRUE (panel.getSignalType().getButton (2)->getToggleState());
    EXPECT_TRUE (panel.getFrequencySelect().getButton (1)->getToggleState());
}

TEST_F (MonitorPanels, EveryPanelFollowsSet11WhileHidden)
{
    metertest::ConnectedScope connected;
    MonitorControl monitor;
    TalkbackControl talkA (0);
    OscControl osc;
    for (juce::Component* c : std::initializer_list<juce::Component*> { &monitor, &talkA, &osc })
    {
        c->setSize (700, 370);
        c->setVisible (false);
    }
    const MeterSet11 set ({ metertest::amplitude (-6.0f), metertest::amplitude (-12.0f), metertest::amplitude (-3.0f),
                            metertest::amplitude (-6.0f), metertest::amplitude (-9.0f) });
    monitor.handleMessage (set.record);
    talkA.handleMessage (set.record);
    osc.handleMessage (set.record);
    EXPECT_NEAR (monitor.getMeter().getHeld (0), -6.0f, 0.1f);
    EXPECT_NEAR (monitor.getMeter().getHeld (1), -12.0f, 0.1f);
    EXPECT_NEAR (talkA.getLevelMeter().getHeld (0), -3.0f, 0.1f);
    EXPECT_NEAR (talkA.getReductionMeter().getHeld (0), kMeterScaleBottoms[3] + 6.0f, 0.1f);
    EXPECT_NEAR (osc.getMeter().getHeld (0), -9.0f, 0.1f);

    // Another set leaves them alone.
    const MeterSet11 other ({ 1.0f, 1.0f, 1.0f, 1.0f, 1.0f });
    Cmessage set12 = other.record;
    set12.index = 12;
    monitor.handleMessage (set12);
    EXPECT_NEAR (monitor.getMeter().getHeld (0), -6.0f, 0.1f);
}
