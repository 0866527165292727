/*
 * Lays out an equaliser page as a table of controls and draws the live analyser graph behind the
 * faders of one slot. A preference leaf names that slot: the RTA button only writes the leaf, and
 * the change record that reaches handleMessage starts the graph in the editor named and hides it
 * in another. Starting an overlay works out a source number, sends it to the console and takes a
 * hold on the meter set, whose records then fill one array shared by the editors. That hold
 * belongs to no single editor and is let go only when the leaf turns negative.
 */
#include "effects/editor/geq/cfxgeq.h"

#include "effects/art/fxart.h"
#include "effects/art/meterpanelart.h"
#include "link/consolelink.h"
#include "link/metersets.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/console/fxtable.h"
#include "widgets/look/widgetcolours.h"
#include "widgets/look/widgetpictures.h"

#include <cstring>

std::array<juce::int16, CrtaCurve::kBands> geqRtaBands {};

namespace
{
using FxArt::Picture;
using FxArt::Shape;
using FxRow::Kind;

constexpr int kZeroDbStep = 30;
constexpr int kGraphWidth = 651;
constexpr int kMonitorSource = 72;
// Each slot has two sources from here on, side A before side B: slot 0 has 74 and 75, slot 1 has
// 76 and 77.
constexpr int kFirstEqSource = 74;
constexpr int kPostOffset = 98;
const char* const kTapLabels[2] = { "Pre", "Post" };

// 31 band faders, the level fader and the A/B button of the dual types: one page of 32 leaves.
const FxEditorTable kGeq = []
{
    FxEditorTable t { .name = "Cfxgeq", .types = { 23, 24, 25, 26 } };
    // The order of the rows matters: getFader and getAbButton cast a control by its index, so rows
    // 0-31 must be the faders and the A/B button must follow as row 32.
    for (int i = 0; i < Cfxgeq::kFaders; ++i)
    {
        // Band faders stand 21 pixels apart from x 35, which puts fader 30 at 665; fader 31, the
        // level, stands apart at 700.
        FxControlRow fader { Kind::fader, i, i < 31 ? Cfxgeq::kFaderX0 + Cfxgeq::kFaderPitch * i : Cfxgeq::kLevelFaderX, Cfxgeq::kFaderY };
        fader.faderType = 4;
        fader.flags = FxRow::anyRange; // every leaf of an equaliser page is a real band
        fader.resetStep = kZeroDbStep;
        t.controls.push_back (fader);
    }
    FxControlRow ab { Kind::toggle, FxLeaf::layer, 33, 9, { Shape::typeButton, 40, 24, 1, 0, "A" }, { Shape::typeButton, 40, 24, 1, 1, "B" } };
    ab.flags = FxRow::noLabel;
    ab.types = FxRow::onlyFor ({ 24, 26 });
    t.controls.push_back (ab);
    // The A/B button is not counted, since its leaf is the slot's layer and not one of the page's
    // 32.
    t.perPage = Cfxgeq::kFaders;
    return t;
}();

// Null without a console tree, so callers test the result before using it.
Crtaprefs* rtaPrefs() { return consoleRoot != nullptr ? consoleRoot->prefs->rta : nullptr; }
Cstate* status() { return consoleRoot != nullptr ? consoleRoot->stat : nullptr; }
int overlaySlot() { return rtaPrefs() != nullptr ? rtaPrefs()->rtaongeq->getValue() : -1; }
// The overlays' one hold on the analyser bands: taken when an overlay starts, let go when
// "rtaongeq" names no slot any more.
MeterSetUse& overlayUse()
{
    // Never destroyed: nothing is sent while the program ends.
    static MeterSetUse* use = new MeterSetUse (metersets::kAnalyserSet);
    return *use;
}
} // namespace

Cfxgeq::Cfxgeq()
    : FxTableEditor (kGeq),
      resetButton ("Reset All", juce::Colour (WidgetColours::accent)),
      rtaButton ("RTA", juce::Colour (WidgetColours::accent)),
      tapButtons (false, kTapLabels, 2, 45, juce::Colour (WidgetColours::text)),
      specButton ("Spec")
{
    for (xButton* button : { &resetButton, &rtaButton })
    {
        button->setButtonText (button->getName());
        addAndMakeVisible (*button);
        button->addListener (this);
    }
    if (Cstate* stat = status())
    {
        tapButtons.setParam (stat->rtageqpost);
        specButton.setParam (stat->rtamodegeq);
    }
    addAndMakeVisible (tapButtons);
    addAndMakeVisible (specButton);
    addChildComponent (graph);
    graph.setBounds (kFaderX0, kFaderY, kGraphWidth, 126);
}

Cfxgeq::~Cfxgeq()
{
    resetButton.removeListener (this);
    rtaButton.removeListener (this);
}

// The sign test is needed because -1 in the preference means no overlay: a negative slot would
// otherwise match it.
bool Cfxgeq::carriesOverlay() const { return getSlot() >= 0 && overlaySlot() == getSlot(); }

// For a dual type the page is also written to the slot's layer leaf, so that leaf and the page
// shown agree before the base class binds the controls. The offset is that of the page's first
// leaf: 0 for side A, 32 for side B.
void Cfxgeq::attach (int fxSlot, int newPage, int fxType)
{
    trueEq = fxType == 25 || fxType == 26;
    dual = fxTypeIsDual (fxType);
    offset = dual ? kFaders * newPage : 0;
    if (dual)
        if (Clocal* local = localTree(); local != nullptr && fxSlot >= 0 && fxSlot < kNumFxSlots)
            local->effects[static_cast<size_t> (fxSlot)]->fxlayer->setValue (newPage);
    FxTableEditor::attach (fxSlot, newPage, fxType);
    if (carriesOverlay())
        startRtaOverlay();
    else
        rtaButton.setToggleState (false, juce::dontSendNotification);
}

void Cfxgeq::startRtaOverlay()
{
    Crtaprefs* prefs = rtaPrefs();
    Cstate* stat = status();
    if (prefs == nullptr || stat == nullptr)
        return;
    // At 1/256 dB a unit this is -128 dB, so levels left by an earlier overlay are not drawn
    // before the first new record arrives.
    geqRtaBands.fill (-32768);
    // The graph reads the global array directly, which outlives the editor; nothing has to be
    // copied into the graph when a record comes in.
    graph.setDataSource ([] { return geqRtaBands.data(); });
    graph.setSpectrograph (stat->rtamodegeq->getValue() != 0);
    // The preference counts sixteenths: 8 gives an opacity of 0.5 and 16 gives 1.0.
    graph.setOpacity (static_cast<float> (prefs->visibility->getValue()) * 0.0625f);
    graph.setRange (44, prefs->autogain->getValue() != 0, static_cast<int> (prefs->gain->getFloat() + 12.0f), false);
    graph.clear();
    updateGeqRtaSource();
    overlayUse().hold();
    rtaButton.setToggleState (true, juce::dontSendNotification);
    graph.setVisible (true);
    bringFadersToFront();
}

void Cfxgeq::updateGeqRtaSource()
{
    Crtaprefs* prefs = rtaPrefs();
    Cstate* stat = status();
    if (prefs == nullptr || stat == nullptr || consoleRoot->action == nullptr)
        return;
    const int source = prefs->source->getValue();
    const int options = prefs->options->getValue();
    // This slot's equaliser on the side shown: without the user's source, and while the user
    // has chosen none (-1), which would otherwise name another source.
    int a = kFirstEqSource + 2 * getSlot() + (getPage() == 1 ? 1 : 0);
    // The first match wins. Solo comes before the user's source, but only with option 0x20 set;
    // the user's source counts only with option 0x04, where 0 follows the selected channel, 1 is
    // source 72 and a higher number is taken less 2, so 5 gives 3. With no match, slot 3 on side B
    // keeps 74 + 6 + 1 = 81.
    if ((options & 0x20) != 0 && stat->solo->getValue() != 0)
        a = kMonitorSource;
    else if ((options & 0x04) != 0 && source == 0)
        a = stat->selidx->getValue();
    else if ((options & 0x04) != 0 && source == 1)
        a = kMonitorSource;
    else if ((options & 0x04) != 0 && source >= 2)
        a = source - 2;
    // The tap is applied last, so it shifts whichever source was chosen: 81 becomes 179 and the
    // monitor's 72 becomes 170.
    if (stat->rtageqpost->getValue() != 0)
        a += kPostOffset;
    stat->rtasource->setValue (a);
    // The state leaf keeps the number locally, while the action leaf carries the same number to
    // the console.
    Cparam* command = consoleRoot->action->setrtasrc;
    command->setValue (stat->rtasource->getValue());
    consoleLinkSendNode (*command);
}

void Cfxgeq::resetAllBands()
{
    // Only the page shown is reset, since these are the leaves bound now; the other side of a dual
    // type keeps its values. A fader without a leaf is skipped.
    for (int i = 0; i < kFaders; ++i)
        if (Cparam* leaf = getBoundLeaf (i))
            leaf->setFloat (0.0f);
}

void Cfxgeq::bringFadersToFront()
{
    // Must follow whatever shows or changes the graph, which covers the same area and would
    // otherwise lie over the faders and take their mouse clicks. Passing false leaves the keyboard
    // focus where it is.
    for (int i = 0; i < kFaders; ++i)
        getFader (i).toFront (false);
}

void Cfxgeq::buttonClicked (juce::Button* button)
{
    if (button == &resetButton)
    {
        resetAllBands();
    }
    else if (button == &rtaButton)
    {
        // The records of the change move the overlay, here and in the editor that had it.
        if (Crtaprefs* prefs = rtaPrefs())
            prefs->rtaongeq->setValue (carriesOverlay() ? -1 : getSlot());
    }
}

bool Cfxgeq::handleMessage (const Cmessage& record)
{
    // The bands are stored even while this graph is hidden, because the array is shared; only a
    // visible graph is told to redraw. Meter records end here and do not reach the base class.
    if (record.kind == 'M')
    {
        if (record.type == 1 && record.index == metersets::kAnalyserSet && record.pointer != nullptr)
        {
            // The set's 50 words are the 100 band levels in memory order.
            std::memcpy (geqRtaBands.data(), record.pointer, sizeof (geqRtaBands));
            if (graph.isVisible())
                graph.dataArrived();
        }
        return false;
    }
    Crtaprefs* prefs = rtaPrefs();
    Cstate* stat = status();
    if (record.kind != 'N' || record.pointer == nullptr || prefs == nullptr || stat == nullptr)
        return FxTableEditor::handleMessage (record);

    const auto* node = static_cast<const Cnode*> (record.pointer);
    // Unlike the cases below, this one does not return: the record goes on to the base class at
    // the end.
    if (node == stat->rtamodegeq)
    {
        graph.setSpectrograph (stat->rtamodegeq->getValue() != 0);
        graph.repaint();
        specButton.refresh();
        bringFadersToFront();
    }
    // Solo is watched along with the tap because option 0x20 lets it replace the source. Only the
    // editor with the overlay sends a new source, so other open equalisers do not overwrite it.
    if (node == stat->rtageqpost || node == stat->solo)
    {
        if (carriesOverlay())
            updateGeqRtaSource();
        graph.repaint();
        // The tap shown is the tap leaf's, whichever of the two leaves changed.
        if (const int tap = stat->rtageqpost->getValue(); tap < 2)
            tapButtons.select (tap);
        return false;
    }
    // An editor compares the new value with its own slot, so one record both starts the overlay in
    // its new place and hides it in the old one.
    if (node == prefs->rtaongeq)
    {
        if (carriesOverlay())
        {
            startRtaOverlay();
        }
        else
        {
            graph.setVisible (false);
            rtaButton.setToggleState (false, juce::dontSendNotification);
        }
        return false;
    }
    if (node == prefs->visibility)
    {
        graph.setOpacity (static_cast<float> (prefs->visibility->getValue()) * 0.0625f);
        graph.repaint();
        return false;
    }
    return FxTableEditor::handleMessage (record);
}

void Cfxgeq::resized()
{
    // The base class goes first, because the graph takes its height from fader 0. The minimum of 1
    // keeps the graph from having no height.
    FxTableEditor::resized();
    graph.setBounds (kFaderX0, kFaderY, kGraphWidth, juce::jmax (1, getFader (0).getHeight()));
    graph.setVisible (carriesOverlay());
    resetButton.setBounds (140, 10, 80, 20);
    rtaButton.setBounds (540, 10, 50, 20);
    tapButtons.setBounds (600, 10, 90, 20);
    specButton.setBounds (700, 10, 50, 20);
    bringFadersToFront();
}

// Draws the background only; the faders, buttons and graph are child components, which JUCE paints
// on top afterwards.
void Cfxgeq::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (WidgetColours::text));
    g.drawRect (0, 0, 753, 209);
    g.drawRect (1, 1, 751, 2);
    g.setColour (juce::Colour (0xff161718));
    g.fillRect (1, 3, 751, 205);

    g.drawImageAt (PanelArt::geqCorner (true), 3, 52);
    g.drawImageAt (PanelArt::geqCorner (false), 3, 142);
    g.drawImageAt (PanelArt::geqCorner (true), 733, 52);
    g.drawImageAt (PanelArt::geqCorner (false), 733, 142);
    g.drawImageAt (PanelArt::geqLabelStrip(), 39, 168);
    g.drawImageAt (PanelArt::geqLevelCaption(), 704, 166);

    const float top = static_cast<float> (kFaderY), bottom = top + 126.0f;
    g.setColour (juce::Colour (0xff303234));
    for (int x : { 31, 685, 696, 698, 719, 721 })
        g.drawVerticalLine (x, top, bottom);
    const juce::Image track = WidgetPictures::get (WidgetPictures::Id::narrowTrack);
    for (int k = 0; k < kFaders; ++k)
    {
        const int x = kFaderX0 + kFaderPitch * k;
        g.setColour (juce::Colour (0xff303234));
        g.drawVerticalLine (x - 2, top, bottom);
        g.drawImageAt (track, x, kFaderY);
    }
    g.drawImageAt (PanelArt::geqTitle (dual, trueEq), dual ? 290 : 280, 9);
}

// Works without an editor, so the hold can end even when the equaliser that started the overlay is
// gone. Moving the overlay from slot 0 to slot 2 keeps the value at 0 or above and so keeps the
// hold.
void geqOverlayPreferenceChanged (const Cnode* node)
{
    Crtaprefs* prefs = rtaPrefs();
    if (prefs != nullptr && node == prefs->rtaongeq && prefs->rtaongeq->getValue() < 0)
        overlayUse().release();
}
