// The main section's keys and lines inside the running editor: channel presets with their scope,
// the show line, the recorder line, the status block, and the GUI scale with its pop-up.

#include "tests/app/app_fixture.h"
#include "tests/app/xscreen.h"

#include "app/guiscale.h"
#include "app/modules.h"
#include "app/modulewindows.h"
#include "app/sections.h"
#include "mixer/channelsection.h"
#include "mixer/strips/channelstrip.h"
#include "mixer/strips/stripnodes.h"
#include "model/console/clocal.h"
#include "model/console/clocalprefs.h"
#include "model/console/cprefs.h"
#include "model/console/croot.h"
#include "model/console/cshow.h"
#include "model/console/cstate.h"
#include "model/console/curechelper.h"
#include "model/show/showops.h"
#include "show/scenecontrol.h"
#include "show/library/presetselectors.h"
#include "widgets/controls/xbutton.h"
#include "widgets/controls/xslider.h"
#include "widgets/controls/xtextbox.h"
#include "widgets/frame/modulecomponent.h"
#include "widgets/selectors/groupselector.h"
#include "widgets/selectors/utilityselector.h"

#include <vector>

namespace apptest
{
namespace
{
namespace P = MainSectionPictures;

// A deadline for what the message loop brings about: generous, for a loaded machine under the
// sanitizers (a wait ends as soon as its condition holds).
constexpr int kWait = 60000;

class MainSectionLinesTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        start();
    }
    void TearDown() override
    {
        closePopUps();
        EditorTest::TearDown();
    }

    MainSection& section() { return content().getMainSection(); }

    // The show line as the screen shows it: how many of its pixels are in the accent colour and
    // how many in the light text colour, or their blends with its black background (-1 while the
    // window does not show).
    struct LineOnScreen
    {
        int accent = -1, light = -1;
        bool inAccent() const { return accent > 0 && light == 0; }
        bool inLight() const { return light > 0 && accent == 0; }
    };
    LineOnScreen showLineOnScreen (const xscreen::Screen& screen)
    {
        xTextbox& line = section().getShowText();
        juce::ComponentPeer* peer = line.getPeer();
        if (peer == nullptr)
            return {};
        const auto scale = juce::Desktop::getInstance().getGlobalScaleFactor() * peer->getPlatformScaleFactor();
        const auto area = (peer->getComponent().getLocalArea (&line, line.getLocalBounds()).toDouble() * scale).getSmallestIntegerContainer();
        auto count = [&] (bool accent)
        {
            return screen.countPixels (peer->getNativeHandle(), area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                       [accent] (std::uint32_t rgb)
                                       {
                                           const int r = static_cast<int> (rgb >> 16) & 0xff, b = static_cast<int> (rgb) & 0xff;
                                           return accent ? b >= 96 && b - r >= 48 : r >= 96 && std::abs (b - r) <= 16;
                                       });
        };
        return { count (true), count (false) };
    }

    // The open call-out box, or null.
    static juce::CallOutBox* openCallOut()
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::CallOutBox*> (desktop.getComponent (i)))
                return box;
        return nullptr;
    }
    template <typename Content>
    static Content* openPopUp()
    {
        juce::CallOutBox* box = openCallOut();
        return box != nullptr && box->getNumChildComponents() > 0 ? dynamic_cast<Content*> (box->getChildComponent (0)) : nullptr;
    }
    // Dismisses the open pop-ups, as a click outside would, and waits until they are gone.
    static void closePopUps()
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::CallOutBox*> (desktop.getComponent (i)))
                box->dismiss();
        EXPECT_TRUE (runUntil ([] { return openCallOut() == nullptr; }, kWait));
    }
};

} // namespace

TEST_F (MainSectionLinesTest, PresetKeysSetTheScopeOfTheTabAndPasteNeedsACopy)
{
    MainSection& panel = section();
    Clocal& local = *localTree();
    ChannelSection& channels = content().getChannelSection();
    iButton& paste = panel.getPresetButton (3);

    // Paste without a Copy opens nothing: the only pop-up is the one after the Copy.
    consoleRoot->stat->selidx->setValue (5);
    paste.triggerClick();
    panel.getPresetButton (2).triggerClick();
    paste.triggerClick();
    ASSERT_TRUE (runUntil ([&] { return openPopUp<PasteSelect>() != nullptr; }, kWait))
        << "Paste lit: " << paste.getToggleState() << ", copied from " << panel.getCopySource() << ", call-out open: " << (openCallOut() != nullptr)
        << ", modal components: " << juce::ModalComponentManager::getInstance()->getNumModalComponents();
    EXPECT_TRUE (paste.getToggleState());
    EXPECT_EQ (panel.getCopySource(), 5);
    EXPECT_EQ (openPopUp<PasteSelect>()->getSource(), 5);
    closePopUps();

    // Save and Load set the scope of the channel section's tab; Paste is off until the next Copy.
    struct Case
    {
        int tab;
        int key; // 0 Save, 1 Load
        int scopeBits;
    };
    const Case cases[] = { { 3, 0, 0b0000100 }, { 0, 0, 0b1111111 }, { 5, 1, 0b0010000 }, { 8, 1, 0b1111111 }, { 7, 0, 0b1000000 } };
    for (const Case& c : cases)
    {
        channels.getTabBar().setCurrentTabIndex (c.tab, true);
        // What the tab change sets off (its page, the console's screen) is done before the click.
        settle();
        panel.getPresetButton (c.key).triggerClick();
        ASSERT_TRUE (runUntil ([&] { return openPopUp<PresetSelect>() != nullptr; }, kWait)) << c.tab;
        auto* preset = openPopUp<PresetSelect>();
        EXPECT_EQ (preset->getMode(), c.key);
        int bits = 0;
        for (int k = 0; k < 7; ++k)
            bits |= local.lib->bchnscope[static_cast<size_t> (k)]->getValue() != 0 ? 1 << k : 0;
        EXPECT_EQ (bits, c.scopeBits) << "tab " << c.tab;
        EXPECT_FALSE (paste.getToggleState());
        EXPECT_EQ (panel.getCopySource(), -1);
        closePopUps();
    }
    // After Save or Load, Paste waits for the next Copy: only the pop-up of the file's preset opens.
    paste.triggerClick();

    // A preset read from a file asks for the paste pop-up with no strip as its source.
    consoleRoot->action->pastepreset->setValue (1);
    ASSERT_TRUE (runUntil ([&] { return openPopUp<PasteSelect>() != nullptr; }, kWait));
    EXPECT_EQ (openPopUp<PasteSelect>()->getSource(), -1);
    EXPECT_EQ (consoleRoot->action->pastepreset->getValue(), 0);
}

TEST_F (MainSectionLinesTest, ShowLineNamesTheSelectedEntryAndLightsGo)
{
    MainSection& panel = section();
    Clocal& local = *localTree();
    Cshowfile& show = *consoleRoot->localShow->showfile;
    Cparam& mode = *consoleRoot->guiPrefs->showControl[0];
    Cparam& current = *consoleRoot->localShow->current;
    iButton& go = panel.getShowButton (3);
    auto shows = [&] (const juce::String& text) { return runUntil ([&] { return panel.getShowText().getText() == text; }, kWait); };

    mode.setValue (0);
    current.setValue (-1);
    struct Cue
    {
        int number;
        const char* text;
        bool go;
    };
    const Cue cues[] = { { 1234, "12.3.4: Intro", true }, { 1230, "12.3: Intro", true }, { 1200, "12: Intro", true }, { 5, "0.0.5: Intro", true }, { 0, "0: Intro", false } };
    // The cue list keeps the cues in use at its front: the first cue.
    show.cues[0]->name->setText ("Intro");
    for (const Cue& c : cues)
    {
        show.cues[0]->numb->setValue (c.number);
        local.scenes->localCueControl->pos->setValue (1);
        local.scenes->localCueControl->pos->setValue (0);
        ASSERT_TRUE (shows (c.text)) << panel.getShowText().getText();
        EXPECT_EQ (go.getToggleState(), c.go) << c.text;
    }

    // The current scene: its text in blue, go off; another scene with data lights go.
    mode.setValue (1);
    show.scenes[3]->name->setText ("Verse");
    show.scenes[3]->hasdata->setValue (1);
    local.scenes->localSceneControl->pos->setValue (3);
    current.setValue (3);
    ASSERT_TRUE (shows ("3: Verse"));
    ASSERT_TRUE (runUntil ([&] { return panel.getShowText().findColour (juce::TextEditor::textColourId) == juce::Colour (0xff63a9ff); }, kWait));
    EXPECT_FALSE (go.getToggleState());
    current.setValue (2);
    ASSERT_TRUE (runUntil ([&] { return go.getToggleState(); }, kWait));
    EXPECT_EQ (panel.getShowText().findColour (juce::TextEditor::textColourId), juce::Colour (0xffededed));

    // The console's current entry, reported while the local show is in use, stays as reported.
    consoleRoot->consoleShow->current->setValue (7);
    local.scenes->localSceneControl->pos->setValue (4);
    ASSERT_TRUE (shows ("4: "));
    EXPECT_EQ (consoleRoot->consoleShow->current->getValue(), 7);

    // Mode 3 offline: nothing shown, go off, the picture and caption follow the console's mode.
    consoleRoot->prefs->show_control->setValue (2);
    mode.setValue (3);
    ASSERT_TRUE (shows (""));
    EXPECT_FALSE (go.getToggleState());
    EXPECT_EQ (panel.getShowControlPicture(), P::showSnippets);

    // The undo key is lit while an undo point exists.
    local.undopoint->setValue (1);
    ASSERT_TRUE (runUntil ([&] { return panel.getShowButton (2).getToggleState(); }, kWait));
    local.undopoint->setValue (0);
    ASSERT_TRUE (runUntil ([&] { return ! panel.getShowButton (2).getToggleState(); }, kWait));
}

// The show line shows the entry at its position as it is now after any change to that entry
// (saved, renamed, pasted into, cleared or deleted, reported by the console), without the
// selection moving: its number and name, and GO lit while it holds something to load.
TEST_F (MainSectionLinesTest, ShowLineFollowsChangesOfTheEntryItNames)
{
    MainSection& panel = section();
    Clocal& local = *localTree();
    Cshowfile& pc = *consoleRoot->localShow->showfile;
    Cshowfile& console = *consoleRoot->consoleShow->showfile;
    consoleRoot->prefs->confirm_general->setValue (0);
    consoleRoot->prefs->confirm_overwrite->setValue (0);
    pc.snippets[1]->name->setText ("Drums");
    pc.snippets[1]->hasdata->setValue (1);
    // The PC scene page, saving as the user does: Save on an empty row, then a name typed.
    SceneControl* scenePage = nullptr;
    ModuleTabbedComponent& tabs = content().getSceneModule().getTabs();
    for (int i = 0; i < tabs.getNumTabs(); ++i)
        if (auto* page = dynamic_cast<SceneControl*> (tabs.getTabContentComponent (i)); page != nullptr && page->isPcShow())
            scenePage = page;
    ASSERT_NE (scenePage, nullptr);
    local.scenes->tabidx->setValue (SceneControl::kPcTab);

    struct Step
    {
        const char* what;
        int mode;     // the editor's show-control setting; 3 with the console's in consoleMode
        int consoleMode;
        Cparam* cursor;
        int position;
        std::function<void()> change;
        const char* text;
        bool go;
    };
    const Step steps[] = {
        { "a PC scene saved", 1, 0, local.scenes->localSceneControl->pos, 3,
          [&] {
              scenePage->getSaveKey()->triggerClick();
              ASSERT_TRUE (runPosted());
              local.scenes->name->setText ("Verse");
          },
          "3: Verse", true },
        { "the PC scene renamed", 1, 0, local.scenes->localSceneControl->pos, 3, [&] { pc.scenes[3]->name->setText ("Bridge"); }, "3: Bridge", true },
        { "the PC scene cleared", 1, 0, local.scenes->localSceneControl->pos, 3, [] { clearLocalScene (3); }, "3: ", false },
        { "a PC snippet pasted into", 2, 0, local.scenes->localBitControl->pos, 4, [&] { pc.snippets[4]->copyValuesFrom (*pc.snippets[1]); },
          "4: Drums", true },
        { "the PC snippet deleted", 2, 0, local.scenes->localBitControl->pos, 4, [] { clearLocalSnippet (4); }, "4: ", false },
        { "a PC cue added", 0, 0, local.scenes->localCueControl->pos, 0,
          [&] {
              pc.cues[0]->numb->setValue (150);
              pc.cues[0]->name->setText ("Intro");
          },
          "1.5: Intro", true },
        { "the PC cue deleted", 0, 0, local.scenes->localCueControl->pos, 0, [] { clearLocalCue (0); }, "0: ", false },
        { "a console scene saved there", 3, 1, local.scenes->consoleSceneControl->pos, 2,
          [&] {
              console.scenes[2]->name->setStringFromConsole ("Live", 4);
              console.scenes[2]->hasdata->setIntFromConsole (1);
          },
          "2: Live", true },
        { "the console scene deleted there", 3, 1, local.scenes->consoleSceneControl->pos, 2,
          [&] {
              console.scenes[2]->name->setStringFromConsole ("", 0);
              console.scenes[2]->hasdata->setIntFromConsole (0);
          },
          "2: ", false },
        { "a console cue renumbered there", 3, 0, local.scenes->consoleCueControl->pos, 0, [&] { console.cues[0]->numb->setIntFromConsole (200); },
          "2: ", true },
    };
    // A console found, not yet connected: while none is found, the search posts the status again
    // and again, and each of its records redraws the line anyway.
    local.setup->network->status->setValue (1);
    for (const Step& step : steps)
    {
        SCOPED_TRACE (step.what);
        if (step.mode == 3 && ! content().getConsoleLink()->com.isConnected())
        {
            content().getConsoleLink()->com.setConnected (true);
            local.setup->network->status->setValue (2);
        }
        consoleRoot->prefs->show_control->setValue (step.consoleMode);
        consoleRoot->guiPrefs->showControl[0]->setValue (step.mode);
        step.cursor->setValue (step.position);
        settle();
        step.change();
        settle();
        EXPECT_EQ (panel.getShowText().getText(), step.text);
        EXPECT_EQ (panel.getShowButton (3).getToggleState(), step.go);
    }
    content().getConsoleLink()->com.setConnected (false);
    local.setup->network->status->setValue (1);
    settle();
}

// The show line on the screen is in the accent colour exactly while the entry it names is its
// show's current one, whichever of the two changes comes first and also when only the current
// entry changes (a GO on the selected entry): the screen shows the colour the line has, not the
// one it was last drawn in.
TEST_F (MainSectionLinesTest, ShowLineOnScreenIsBlueWhileItNamesTheCurrentEntry)
{
    MainSection& panel = section();
    Clocal& local = *localTree();
    Cscenenode& scenes = *local.scenes;
    Cshowfile& pc = *consoleRoot->localShow->showfile;
    Cshowfile& console = *consoleRoot->consoleShow->showfile;
    Cprefs& prefs = *consoleRoot->prefs;
    xscreen::Screen screen;
    ASSERT_TRUE (screen.connected());
    auto onScreen = [&] (bool accent, const juce::String& text)
    {
        return runUntil (
            [&]
            {
                const LineOnScreen seen = showLineOnScreen (screen);
                return panel.getShowText().getText() == text && (accent ? seen.inAccent() : seen.inLight());
            },
            kWait);
    };
    for (size_t i = 0; i < 5; ++i)
    {
        pc.cues[i]->numb->setValue (static_cast<int> (i + 1) * 100);
        pc.cues[i]->name->setText ("Cue");
        console.cues[i]->numb->setIntFromConsole (static_cast<int> (i + 1) * 100);
        console.cues[i]->name->setStringFromConsole ("Live", 4);
        for (Cparam* hasdata : { pc.scenes[i]->hasdata, pc.snippets[i]->hasdata })
            hasdata->setValue (1);
        for (Cparam* hasdata : { console.scenes[i]->hasdata, console.snippets[i]->hasdata })
            hasdata->setIntFromConsole (1);
    }
    for (Cparam* name : { pc.scenes[1]->name, pc.scenes[3]->name })
        name->setText ("Verse");
    for (Cparam* name : { pc.snippets[1]->name, pc.snippets[3]->name })
        name->setText ("Drums");
    for (Cparam* name : { console.scenes[1]->name, console.scenes[3]->name })
        name->setStringFromConsole ("Stage", 5);
    for (Cparam* name : { console.snippets[1]->name, console.snippets[3]->name })
        name->setStringFromConsole ("Band", 4);

    // GO on the PC cue that the line names (scene advance off): the cue becomes current, and the
    // line, its text unchanged, turns blue.
    prefs.confirm_sceneload->setValue (0);
    prefs.scene_advance->setValue (0);
    consoleRoot->guiPrefs->showControl[0]->setValue (0);
    consoleRoot->localShow->current->setValue (-1);
    scenes.localCueControl->pos->setValue (2);
    ASSERT_TRUE (onScreen (false, "3: Cue"));
    panel.getShowButton (3).triggerClick();
    ASSERT_TRUE (onScreen (true, "3: Cue")) << "current " << consoleRoot->localShow->current->getValue();
    EXPECT_EQ (consoleRoot->localShow->current->getValue(), 2);

    // Each show in each mode: the line names entry 1, then entry 3, which becomes current, the
    // one change after the other (drawn in between), in both orders; then entry 2 becomes current.
    struct Case
    {
        const char* what;
        int mode; // the editor's show-control setting: 3 follows the console's, while connected
        int consoleMode;
        Cparam* cursor;
        const char* texts[2]; // of entries 1 and 3
    };
    const Case cases[] = {
        { "PC cues", 0, 0, scenes.localCueControl->pos, { "2: Cue", "4: Cue" } },
        { "PC scenes", 1, 0, scenes.localSceneControl->pos, { "1: Verse", "3: Verse" } },
        { "PC snippets", 2, 0, scenes.localBitControl->pos, { "1: Drums", "3: Drums" } },
        { "the console's cues", 3, 0, scenes.consoleCueControl->pos, { "2: Live", "4: Live" } },
        { "the console's scenes", 3, 1, scenes.consoleSceneControl->pos, { "1: Stage", "3: Stage" } },
        { "the console's snippets", 3, 2, scenes.consoleBitControl->pos, { "1: Band", "3: Band" } },
    };
    for (const Case& c : cases)
        for (const bool currentFirst : { true, false })
        {
            SCOPED_TRACE (std::string (c.what) + (currentFirst ? ", the current entry's change first" : ", the selection's change first"));
            const bool fromConsole = c.mode == 3;
            if (fromConsole && ! content().getConsoleLink()->com.isConnected())
            {
                content().getConsoleLink()->com.setConnected (true);
                local.setup->network->status->setValue (2);
            }
            Cparam& current = *(fromConsole ? consoleRoot->consoleShow : consoleRoot->localShow)->current;
            // What the console reports of its show, or the editor's own change.
            auto setCurrent = [&] (int row) { fromConsole ? current.setIntFromConsole (row) : current.setValue (row); };
            prefs.show_control->setValue (c.consoleMode);
            consoleRoot->guiPrefs->showControl[0]->setValue (c.mode);
            setCurrent (-1);
            c.cursor->setValue (1);
            ASSERT_TRUE (onScreen (false, c.texts[0]));
            if (currentFirst)
                setCurrent (3);
            else
                c.cursor->setValue (3);
            settle();
            ASSERT_TRUE (onScreen (false, c.texts[currentFirst ? 0 : 1]));
            if (currentFirst)
                c.cursor->setValue (3);
            else
                setCurrent (3);
            ASSERT_TRUE (onScreen (true, c.texts[1]));
            setCurrent (2);
            ASSERT_TRUE (onScreen (false, c.texts[1]));
        }
    content().getConsoleLink()->com.setConnected (false);
    local.setup->network->status->setValue (1);
    settle();
}

TEST_F (MainSectionLinesTest, RecorderLineFollowsTheTapeAndTheCard)
{
    MainSection& panel = section();
    Cstate& stat = *consoleRoot->stat;
    Ctape& tape = *stat.tape;
    xFader& bar = panel.getRecorderBar();
    auto text = [&] { return panel.getRecorderText().getText(); };

    // Offline the recorder controls are hidden.
    EXPECT_FALSE (panel.getWindowButton (MainSection::recorderWindow).isVisible());
    EXPECT_FALSE (panel.getRecorderText().isVisible());
    EXPECT_FALSE (panel.getTransportButton (0).isVisible());

    stat.usbmounted->setValue (1);
    struct Title
    {
        const char* title;
        const char* shown;
    };
    for (const Title& t : { Title { "/music/set1/song.wav", "song" }, Title { "/music/a.b", "a.b" }, Title { "take", "take" } })
    {
        tape.title->setText (t.title);
        ASSERT_TRUE (runUntil ([&] { return text() == t.shown; }, kWait)) << t.title << " shows " << text();
    }
    stat.usbmounted->setValue (0);
    ASSERT_TRUE (runUntil ([&] { return text().isEmpty(); }, kWait));

    tape.rtime->setValue (-1);
    ASSERT_TRUE (runUntil ([&] { return bar.getMaximum() == 216000.0; }, kWait));
    tape.etime->setValue (100);
    tape.rtime->setValue (200);
    ASSERT_TRUE (runUntil ([&] { return bar.getMaximum() == 300.0 && bar.getValue() == 100.0; }, kWait));

    // Transport lamps and pictures by the tape's state.
    struct State
    {
        int state;
        bool lit[5];
        P::Key playLit, recordLit, rewind;
    };
    const State states[] = {
        { 0, { false, false, false, false, false }, P::play, P::record, P::previousTrack },
        { 1, { false, true, false, false, false }, P::pause, P::record, P::rewind },
        { 2, { false, true, false, false, false }, P::play, P::record, P::rewind },
        { 3, { false, false, false, false, true }, P::play, P::recordPause, P::rewind },
        { 6, { false, false, true, false, false }, P::play, P::record, P::rewind },
        { 5, { false, false, false, true, false }, P::play, P::record, P::rewind },
    };
    for (const State& s : states)
    {
        auto shown = [&] {
            for (int j = 0; j < 5; ++j)
                if (panel.getTransportButton (j).getToggleState() != s.lit[j])
                    return false;
            return panel.getTransportPicture (1, true) == s.playLit && panel.getTransportPicture (4, true) == s.recordLit
                   && panel.getTransportPicture (2, false) == s.rewind;
        };
        tape.state->setValue (s.state);
        EXPECT_TRUE (runUntil (shown, kWait)) << "state " << s.state;
    }
    tape.state->setValue (0);

    // The card recorder: REC lights record with its recording picture, when the source switches
    // to the card and when the state changes.
    consoleRoot->urecHelper->sessions[1]->name->setText ("Gig");
    consoleRoot->urecHelper->sessionpos->setValue (2);
    stat.urec->state->setValue (3);
    consoleRoot->guiPrefs->showControl[1]->setValue (1);
    stat.xcardtype->setValue (10);
    ASSERT_TRUE (runUntil ([&] { return panel.getRecorderPicture() == P::recorderCard; }, kWait));
    EXPECT_TRUE (panel.getTransportButton (4).getToggleState());
    EXPECT_EQ (panel.getTransportPicture (4, true), P::record);
    EXPECT_EQ (text(), "Recording session");
    stat.urec->state->setValue (0);
    ASSERT_TRUE (runUntil ([&] { return ! panel.getTransportButton (4).getToggleState(); }, kWait));
    EXPECT_EQ (panel.getTransportPicture (2, false), P::previousTrack);
    stat.urec->state->setValue (3);
    ASSERT_TRUE (runUntil ([&] { return panel.getTransportButton (4).getToggleState(); }, kWait));
    EXPECT_EQ (panel.getTransportPicture (4, true), P::record);
    stat.urec->state->setValue (2);
    consoleRoot->urecHelper->sessionpos->setValue (1);
    consoleRoot->urecHelper->sessionpos->setValue (2);
    ASSERT_TRUE (runUntil ([&] { return text() == "Gig"; }, kWait));
    consoleRoot->urecHelper->sessionlen->setValue (500);
    ASSERT_TRUE (runUntil ([&] { return bar.getMaximum() == 501.0; }, kWait));
    stat.xcardtype->setValue (3);
    ASSERT_TRUE (runUntil ([&] { return panel.getRecorderPicture() == P::recorderUsb; }, kWait));
}

TEST_F (MainSectionLinesTest, StatusBlockShowsPortsClockAndCard)
{
    Cstate& stat = *consoleRoot->stat;
    constexpr juce::uint32 grey = 0xffa0a5ab, red = 0xffff0000, green = 0xff00ff00;
    struct Case
    {
        int state;
        const char* a;
        const char* b;
        juce::uint32 lampA, lampB;
        const char* textA;
        const char* textB;
        bool locked;
    };
    const Case cases[] = {
        { 5, "C2", "", grey, green, "A:-", "B:n/n", false },       // bits 0 and 2: port A off
        { 2 | 16, "1A", "C", green, red, "A:n/n", "B:Z74 Compact", true }, // a text starting with a digit
        { 8 | 1, "A1", "AB", red, grey, "A:SB 32", "B:-", false }, // nameIndex1 for a digit, nameIndex2 else
        { 0, "AB", "@", green, green, "A:SB 32 II", "B:n/n", false },
    };
    for (const Case& c : cases)
    {
        stat.aes50State->setValue (c.state);
        stat.aes50A->setText (c.a);
        stat.aes50B->setText (c.b);
        const StatusBlock block = MainSection::readStatusBlock();
        EXPECT_EQ (block.portLamp[0], c.lampA) << c.state;
        EXPECT_EQ (block.portLamp[1], c.lampB) << c.state;
        EXPECT_EQ (block.portText[0], c.textA) << c.state;
        EXPECT_EQ (block.portText[1], c.textB) << c.state;
        EXPECT_EQ (block.clockLocked, c.locked) << c.state;
    }

    consoleRoot->prefs->clocksource->setValue (2);
    stat.xcardtype->setValue (0);
    StatusBlock block = MainSection::readStatusBlock();
    EXPECT_EQ (block.clockSource, "B");
    EXPECT_EQ (block.cardLamp, 0xff808080u);
    EXPECT_EQ (block.cardText, "C:-");
    stat.xcardtype->setValue (3);
    stat.xcardsync->setValue (1);
    block = MainSection::readStatusBlock();
    EXPECT_EQ (block.cardLamp, green);
    EXPECT_EQ (block.cardText, "C:Dante");
    stat.xcardsync->setValue (0);
    EXPECT_EQ (MainSection::readStatusBlock().cardLamp, red);
    EXPECT_STREQ (MainSection::deviceName (0), "-");
    EXPECT_STREQ (MainSection::deviceName (1), "n/n");

    section().repaint();
    const juce::Image picture = section().createComponentSnapshot (section().getLocalBounds());
    EXPECT_TRUE (widgettest::savePng (picture, "main-section-status", "app"));
}

TEST (GuiScaleSizes, ContentSizeAndFitScales)
{
    struct Size
    {
        float scale;
        int w, h;
    };
    for (const Size& s : { Size { 1.0f, 1172, 712 }, Size { 2.0f, 2344, 1458 }, Size { 0.5f, 586, 356 } })
        EXPECT_EQ (scaledContentSize (s.scale), juce::Rectangle<int> (s.w, s.h)) << s.scale;
    struct Fit
    {
        float pixels, width, height;
    };
    for (const Fit& f : { Fit { 1758.0f, 1.5f, 2.469101f }, Fit { 500.0f, 0.5f, 0.702247f }, Fit { 300.0f, 0.5f, 0.5f }, Fit { 712.0f, 0.607509f, 1.0f },
                          Fit { 356.0f, 0.5f, 0.5f }, Fit { 577.0f, 0.5f, 0.810393f } })
    {
        EXPECT_NEAR (scaleForWidth (f.pixels), f.width, 1.0e-5f) << f.pixels;
        EXPECT_NEAR (scaleForHeight (f.pixels), f.height, 1.0e-5f) << f.pixels;
    }
}

TEST_F (MainSectionLinesTest, GuiScaleChoicesRunTheReactionAndTheLampFollows)
{
    MainSection& panel = section();
    MainContentComponent& main = content();
    Cparam& scale = *consoleRoot->guiPrefs->guiscale;
    iButton& resize = panel.getWindowButton (MainSection::resizeWindow);
    auto& desktop = juce::Desktop::getInstance();

    resize.triggerClick();
    ASSERT_TRUE (runUntil ([&] { return openPopUp<GuiScaleSelect>() != nullptr; }, kWait));
    auto* popUp = openPopUp<GuiScaleSelect>();
    EXPECT_EQ (popUp->getBounds().getWidth(), GuiScaleSelect::kWidth);
    EXPECT_EQ (popUp->getHeight(), GuiScaleSelect::kHeight);
    const char* texts[] = { "Standard", "Medium", "High", "Ultra", "Window Width", "Window Height" };
    for (int i = 0; i < GuiScaleSelect::choices; ++i)
        EXPECT_EQ (popUp->getButton (i).getButtonText(), texts[i]);
    {
        const juce::Image picture = popUp->createComponentSnapshot (popUp->getLocalBounds());
        EXPECT_TRUE (widgettest::savePng (picture, "gui-scale-select", "app"));
    }

    // The reaction gives an open module window its standard size: a window made smaller tells
    // whether it ran again.
    toggleSetupWindow (true);
    ASSERT_TRUE (runUntil ([] { return getSetupWindow() != nullptr; }, kWait));
    auto reactionRan = [&] {
        getSetupWindow()->setSize (300, 200);
        return [] { return getSetupWindow() != nullptr && getSetupWindow()->getWidth() == SetupWindow::kWidth; };
    };

    // "Standard" at 1.0 runs it again, and sizes the content at once.
    main.setSize (1000, 600);
    auto ran = reactionRan();
    popUp->getButton (GuiScaleSelect::standard).triggerClick();
    ASSERT_TRUE (runUntil (ran, kWait)) << "Standard at 1.0 did not run the reaction";
    EXPECT_EQ (main.getWidth(), 1172);
    ASSERT_TRUE (runUntil ([] { return openCallOut() == nullptr; }, kWait)) << "a click closes the pop-up";
    EXPECT_FALSE (resize.getToggleState());

    // "Medium": the lamp lights and the content covers 1172 logical pixels at the new scale;
    // "Medium" again runs the reaction again although the leaf holds its nearest step.
    chooseGuiScale (guiScalePresets[GuiScaleSelect::medium]);
    ASSERT_TRUE (runUntil ([&] { return resize.getToggleState(); }, kWait));
    EXPECT_NEAR (scale.getFloat(), 1.351063847541809, 1.0e-4);
    EXPECT_NEAR (desktop.getGlobalScaleFactor() * static_cast<float> (main.getWidth()), 1172.0f * scale.getFloat(), 4.0f);
    ASSERT_TRUE (runUntil ([] { return getSetupWindow() != nullptr; }, kWait));
    ran = reactionRan();
    chooseGuiScale (guiScalePresets[GuiScaleSelect::medium]);
    ASSERT_TRUE (runUntil (ran, kWait)) << "Medium chosen twice did not run the reaction again";

    // The fit buttons: 1172 logical pixels at a global scale of 1.5 give 1.5; 500 screen pixels
    // wide give 0.5; 300 high give 0.5, 712 high give 1.0.
    struct Fit
    {
        float global;
        int w, h;
        int button;
        float expected;
    };
    const Fit fits[] = { { 1.5f, 1172, 712, GuiScaleSelect::windowWidth, 1.5f },
                         { 1.0f, 500, 712, GuiScaleSelect::windowWidth, 0.5f },
                         { 1.0f, 1172, 300, GuiScaleSelect::windowHeight, 0.5f },
                         { 1.0f, 1172, 712, GuiScaleSelect::windowHeight, 1.0f } };
    for (const Fit& f : fits)
    {
        GuiScaleSelect select (main);
        desktop.setGlobalScaleFactor (f.global);
        main.setSize (f.w, f.h);
        select.buttonClicked (&select.getButton (f.button));
        EXPECT_NEAR (scale.getFloat(), f.expected, 1.0e-3) << f.w << " x " << f.h;
    }
    ASSERT_TRUE (runUntil ([&] { return desktop.getGlobalScaleFactor() == 1.0f && ! resize.getToggleState(); }, kWait));

    // A full-screen main window stays full screen.
    window().setFullScreen (true);
    chooseGuiScale (guiScalePresets[GuiScaleSelect::high]);
    ASSERT_TRUE (runUntil ([&] { return resize.getToggleState(); }, kWait));
    EXPECT_TRUE (window().isFullScreen());
    window().setFullScreen (false);

    // "Initialize windows": every window closed with its state, the scale back to 1.0 and the
    // main content at its design size.
    localTree()->setup->closewindows->setValue (1);
    ASSERT_TRUE (runUntil ([&] { return ! resize.getToggleState() && desktop.getGlobalScaleFactor() == 1.0f; }, kWait));
    EXPECT_EQ (localTree()->setup->closewindows->getValue(), 0);
    EXPECT_EQ (getSetupWindow(), nullptr);
    EXPECT_EQ (consoleRoot->guiPrefs->windowStates[1]->actpage->getValue(), 0);
    EXPECT_FALSE (panel.getSetupButton().getToggleState());
    ASSERT_TRUE (runUntil ([&] { return main.getWidth() == 1172 && main.getHeight() == 712; }, kWait));

    // A window that a scale change closes (its module is built anew) reopens where it was on the
    // screen, as a window that stays open keeps its place there: scale after scale, both ways,
    // never creeping away by the factor of each change; and at its standard size under the new
    // scale, as a window that stays open gets it (not at its old size in screen pixels). Where
    // the window system has the window: its native window's place, in screen pixels.
    auto onScreen = [] (const juce::Component& window) { return window.getPeer()->getBounds().getPosition(); };
    struct Closed
    {
        int state;
        void (*open) (bool);
        juce::Point<int> at; // where it starts at the standard scale
    };
    const Closed closed[] = { { WindowState::routing, toggleRoutingWindow, { 120, 90 } },
                              { WindowState::showControl, toggleShowControlWindow, { 301, 151 } },
                              { WindowState::recorder, toggleRecorderWindow, { 455, 37 } },
                              { WindowState::editAssigns, toggleEditAssignWindow, { 83, 211 } } };
    auto scaleRound = [&] (std::initializer_list<int> choices, bool compactRecorder) {
        SCOPED_TRACE (compactRecorder ? "compact recorder" : "full recorder");
        consoleRoot->guiPrefs->reccompact->setValue (compactRecorder ? 1 : 0);
        toggleSetupWindow (true);
        for (const Closed& w : closed)
            w.open (true);
        ASSERT_TRUE (runUntil ([&] { return getModuleWindow (closed[3].state) != nullptr && getSetupWindow() != nullptr; }, kWait));
        getSetupWindow()->setTopLeftPosition (400, 260);
        for (const Closed& w : closed)
            getModuleWindow (w.state)->setTopLeftPosition (w.at);
        for (int choice : choices)
        {
            SCOPED_TRACE (choice);
            std::vector<juce::Point<int>> at;
            for (const Closed& w : closed)
                at.push_back (onScreen (*getModuleWindow (w.state)));
            const juce::Point<int> setupAt = onScreen (*getSetupWindow());
            const float factor = static_cast<float> (scaledContentSize (guiScalePresets[static_cast<size_t> (choice)]).getWidth()) / 1172.0f;
            chooseGuiScale (guiScalePresets[static_cast<size_t> (choice)]);
            ASSERT_TRUE (runUntil ([&] { return getModuleWindow (WindowState::routing) == nullptr && desktop.getGlobalScaleFactor() == factor; }, kWait))
                << "no reaction";
            for (size_t i = 0; i < std::size (closed); ++i)
            {
                SCOPED_TRACE (closed[i].state);
                EXPECT_EQ (getModuleWindow (closed[i].state), nullptr);
                closed[i].open (true);
                const ModuleWindow* window = getModuleWindow (closed[i].state);
                ASSERT_NE (window, nullptr);
                // Within the screen pixel that a logical pixel at the new scale may round to.
                EXPECT_NEAR (onScreen (*window).x, at[i].x, 1);
                EXPECT_NEAR (onScreen (*window).y, at[i].y, 1);
                EXPECT_EQ (window->getBounds().withZeroOrigin(), standardWindowSize (closed[i].state));
            }
            EXPECT_NEAR (onScreen (*getSetupWindow()).x, setupAt.x, 1);
            EXPECT_NEAR (onScreen (*getSetupWindow()).y, setupAt.y, 1);
        }
    };
    scaleRound ({ GuiScaleSelect::ultra, GuiScaleSelect::standard, GuiScaleSelect::medium, GuiScaleSelect::high, GuiScaleSelect::medium,
                  GuiScaleSelect::standard },
                false);
    EXPECT_EQ (standardWindowSize (WindowState::recorder), juce::Rectangle<int> (880, 510));
    scaleRound ({ GuiScaleSelect::ultra, GuiScaleSelect::standard }, true);
    EXPECT_EQ (standardWindowSize (WindowState::recorder), juce::Rectangle<int> (380, 410));
}
} // namespace apptest

namespace apptest
{
TEST_F (MainSectionLinesTest, WindowKeysToggleTheirWindowsAndOpenTheirPopUps)
{
    MainSection& panel = section();
    struct Key
    {
        MainSection::WindowButton button;
        int state;
    };
    const Key keys[] = { { MainSection::routingWindow, WindowState::routing },         { MainSection::libraryWindow, WindowState::library },
                         { MainSection::showControlWindow, WindowState::showControl }, { MainSection::meterWindow, WindowState::meters },
                         { MainSection::monitorWindow, WindowState::monitor },         { MainSection::setupWindow, WindowState::setup } };
    for (const Key& k : keys)
    {
        iButton& key = panel.getWindowButton (k.button);
        key.triggerClick();
        ASSERT_TRUE (runUntil ([&] { return getModuleWindow (k.state) != nullptr; }, kWait)) << "window " << k.state << " did not open";
        EXPECT_TRUE (key.getToggleState());
        key.triggerClick();
        ASSERT_TRUE (runUntil ([&] { return getModuleWindow (k.state) == nullptr; }, kWait)) << "window " << k.state << " stays open";
        EXPECT_FALSE (key.getToggleState());
    }
    // A window closed by its own close button switches its key off.
    panel.getWindowButton (MainSection::routingWindow).triggerClick();
    ASSERT_TRUE (runUntil ([] { return getModuleWindow (WindowState::routing) != nullptr; }, kWait));
    getModuleWindow (WindowState::routing)->closeButtonPressed();
    EXPECT_TRUE (runUntil ([&] { return ! panel.getWindowButton (MainSection::routingWindow).getToggleState(); }, kWait));

    panel.getWindowButton (MainSection::assignWindow).triggerClick();
    EXPECT_TRUE (runUntil ([] { return openPopUp<AssignSelect>() != nullptr; }, kWait));
    closePopUps();
    panel.getWindowButton (MainSection::utilityWindow).triggerClick();
    EXPECT_TRUE (runUntil ([] { return openPopUp<UtilitySelect>() != nullptr; }, kWait));
}
} // namespace apptest

namespace apptest
{
// While the control surface is on, sends on fader shows the selected bus on the main strip, or
// the selected channel's sends; when it ends, the main strip shows what it showed before. (The
// surface needs a MIDI port, which a test machine lacks: the surface's reaction is run here as
// its record would run it.)
TEST_F (MainSectionLinesTest, SendsOnFaderFollowsTheSelection)
{
    Cstate& stat = *consoleRoot->stat;
    Cparam& busmaster = *localTree()->busmaster;
    busmaster.setValue (3);
    ASSERT_TRUE (runUntil ([&] { return section().getShownStrip() == 51; }, kWait));

    // Without the surface the record changes nothing.
    stat.selidx->setValue (60);
    stat.sendsonfader->setValue (1);
    stat.selidx->setValue (61);
    ASSERT_TRUE (runUntil ([&] { return section().getMainStrip().getStrip() == 51 && strips::selectedStrip() == 61; }, kWait));
    EXPECT_EQ (busmaster.getValue(), 3);
    stat.sendsonfader->setValue (0);

    auto turn = [&] (int on) {
        stat.sendsonfader->setValue (on);
        section().followSendsOnFader();
    };
    stat.selidx->setValue (57);
    turn (1);
    ASSERT_TRUE (runUntil ([&] { return section().getShownStrip() == 57; }, kWait));
    EXPECT_EQ (busmaster.getValue(), 9);
    turn (0);
    ASSERT_TRUE (runUntil ([&] { return section().getShownStrip() == 51; }, kWait));

    // A channel: the console's screen goes to the channel's sends page; the main strip stays.
    stat.selidx->setValue (4);
    turn (1);
    EXPECT_EQ (stat.pages[0]->getValue(), 5);
    EXPECT_EQ (stat.screenLeaf->getValue(), 0);
    EXPECT_EQ (busmaster.getValue(), 3);
    turn (0);
    EXPECT_EQ (busmaster.getValue(), 3);
}
} // namespace apptest
