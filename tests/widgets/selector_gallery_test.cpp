// The selector pop-ups and the scribble-strip icons as PNG files under <build>/gallery/widgets,
// for a reviewer to look at. Each pop-up is shown in a typical state; the icons also appear once
// at full size with their numbers.

#include "model/console/userbanks.h"
#include "widgets/look/iconpictures.h"
#include "widgets/look/widgetfonts.h"
#include "widgets/selectors/bankselector.h"
#include "widgets/selectors/groupselector.h"
#include "widgets/selectors/iconselector.h"
#include "widgets/selectors/namepopup.h"
#include "widgets/selectors/utilityselector.h"

#include "tests/widgets/selector_fixture.h"

using namespace widgettest;
using namespace selectortest;

namespace
{
// Paints selector pop-ups and icon pictures off screen and writes them out as PNG files; the only
// check is that a file of plausible size appears. Each test first puts its values into a Trees
// model, then builds the pop-ups, places them on a PopupBoard and passes the board to saveBoard,
// which takes any component. The ASSERT in saveBoard leaves only that helper, skipping the size
// check for a picture that was not saved; the calling test is marked as failed but carries on.
void saveBoard (juce::Component& c, const juce::String& name)
{
    const juce::Image image = paintImage (c);
    ASSERT_TRUE (savePng (image, name));
    EXPECT_GT (galleryFolder().getChildFile (name + ".png").getSize(), 1000) << name;
}

// Several pop-ups side by side on a dark board, each with a caption above it.
class PopupBoard : public juce::Component
{
public:
    PopupBoard (int w, int h) { setSize (w, h); }

    // The board does not own the pop-up, which stays a local of the test and keeps its own size.
    // The caption strip runs from y - 16 to y - 2, so a pop-up at y = 30 has its text between 14
    // and 28; y has to be at least 16 for the caption to stay on the board.
    void place (juce::Component& popup, int x, int y, const juce::String& caption)
    {
        addAndMakeVisible (popup);
        popup.setTopLeftPosition (x, y);
        captions.add ({ caption, { x, y - 16, 400, 14 } });
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xff1b1b1b));
        g.setColour (juce::Colour (0xff9a9a9a));
        g.setFont (arialFont (11.0f, false));
        for (const auto& c : captions)
            g.drawText (c.text, c.area, juce::Justification::centredLeft, true);
    }

private:
    struct Caption
    {
        juce::String text;
        juce::Rectangle<int> area;
    };
    juce::Array<Caption> captions;
};
} // namespace

TEST (SelectorGallery, NameColourUtilityAndAssign)
{
    Trees trees;
    Cchconfig* config = trees.root->strips[0]->config;
    config->name->setText ("Kick In");
    config->color->setValue (9);
    trees.root->guiPrefs->banks[6]->name->setText ("Drums");

    PopupBoard board (520, 380);
    NameColourSelector name (config);
    board.place (name, 10, 30, "name/colour, colour 9");
    // Both selectors are given the same config, so the colour changes between the two
    // constructions: 9 before the first, 3 before the second.
    config->color->setValue (3);
    NameColourSelector second (config);
    board.place (second, 150, 30, "colour 3");
    UtilitySelect utility (nullptr);
    board.place (utility, 300, 30, "utilities");
    // dontSendNotification changes the button's look without calling its listeners.
    utility.getButton (1).setToggleState (true, juce::dontSendNotification);
    AssignSelect assign;
    board.place (assign, 400, 30, "assign sets");
    saveBoard (board, "selector_name_utility_assign");
}

TEST (SelectorGallery, Groups)
{
    Trees trees;
    for (int s : { 0, 1, 5, 17, 40, 63 })
        trees.root->strips[static_cast<size_t> (s)]->grp->dca->setValue (0b101);
    // 0b10 is bit 1, in line with button index 1 clicked below; the caption counts from one and
    // calls it group 2.
    for (int s : { 2, 3, 33 })
        trees.root->strips[static_cast<size_t> (s)]->grp->mute->setValue (0b10);

    PopupBoard board (744, 450);
    GroupSelect dca (false);
    board.place (dca, 10, 30, "DCA groups, DCA 1 selected");
    GroupSelect mute (true);
    board.place (mute, 10, 250, "mute groups, group 2 selected");
    click (*mute.getGroupButton (1));
    saveBoard (board, "selector_groups");
}

TEST (SelectorGallery, UserBank)
{
    Trees trees;
    // Banks are counted from 0 here, so index 3 is the one the caption calls 4.
    loadDefaultUserBank (*trees.root->guiPrefs, 3);
    PopupBoard board (744, 250);
    UserChannelSelect popup (3);
    board.place (popup, 10, 30, "user bank 4 (Aux FX)");
    saveBoard (board, "selector_user_bank");
}

TEST (SelectorGallery, ScribbleIcons)
{
    Trees trees;
    trees.root->stat->selidx->setValue (2);
    trees.root->strips[2]->config->icon->setValue (20);
    PopupBoard board (1045, 440);
    ScribblesSelect popup;
    board.place (popup, 10, 30, "icon selector, icon 20 current");
    saveBoard (board, "selector_icons");

    // Every picture at full size, with its icon number and name.
    struct Sheet : juce::Component
    {
        void paint (juce::Graphics& g) override
        {
            g.fillAll (juce::Colour (0xff2a2a2a));
            for (int i = 1; i <= 73; ++i)
            {
                // Eight pictures to a row, with i counted from 1: i = 73 gives column 0 and row 9,
                // so x = 8 and y = 872, inside the sheet's height of 968.
                const int col = (i - 1) % 8, row = (i - 1) / 8;
                const int x = 8 + col * 196, y = 8 + row * 96;
                g.setColour (juce::Colour (0xff4b4b4b));
                g.fillRect (x, y, 182, 72);
                g.drawImageAt (getScribbleIcon (i), x, y);
                g.setColour (juce::Colour (0xffededed));
                g.setFont (arialFont (12.0f, false));
                g.drawText (juce::String (i + 1) + " " + kScribbleIcons[i], x, y + 74, 182, 14, juce::Justification::centredLeft);
            }
        }
    } sheet;
    sheet.setSize (8 + 8 * 196, 8 + 10 * 96);
    saveBoard (sheet, "scribble_icons_full_size");
}
