#pragma once
// The effects tests: both trees, the records their setters post, and the two rack pages that the
// channel section would route those records to. Records are delivered in posting order until
// none is left, as the change queue and the channel section would hand them over.

#include "effects/editor/editors.h"
#include "effects/editor/effectcontent.h"
#include "effects/editor/factory.h"
#include "effects/rack/chanfx.h"
#include "effects/rack/fxinfobox.h"
#include "effects/rack/taptempo.h"
#include "effects/window/effectwindow.h"
#include "effects/window/fxslots.h"
#include "link/platform.h"
#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/console/fxtable.h"
#include "tests/model/record_capture.h"
#include "tests/widgets/widget_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <typeinfo>
#include <memory>
#include <string>

namespace fxtest
{
// The clock that the tap tempo and the flashing read.
inline std::atomic<uint32_t>& clockNow()
{
    static std::atomic<uint32_t> now { 100000 };
    return now;
}

// The slot's position in its type list of a keyword.
inline int positionOf (int slot, const std::string& keyword)
{
    for (int i = 0; i < fxSlotTypeCount (slot); ++i)
        if (keyword == fxTypeKeyword (fxSlotType (slot, i)))
            return i;
    return -1;
}

inline int typeOf (const std::string& keyword)
{
    for (int t = 0; t < kNumFxTypes; ++t)
        if (keyword == fxTypeKeyword (t))
            return t;
    return -1;
}

class EffectsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::setMillisecondClock ([] { return clockNow().load(); });
        root = buildConsoleTree();
        local = buildLocalTree();
        capture.take();
    }

    void TearDown() override
    {
        pages[0].reset();
        pages[1].reset();
        releaseEffectSlots();
        local.reset();
        root.reset();
        setFxUnitLinks ({});
        platform::setMillisecondClock (nullptr);
    }

    // Builds both rack pages at their size in the channel section.
    void makePages()
    {
        for (int half = 0; half < 2; ++half)
        {
            pages[static_cast<size_t> (half)] = std::make_unique<Cchanfx> (half);
            pages[static_cast<size_t> (half)]->setBounds (0, 0, 984, 306);
        }
        deliver();
    }

    // Hands every waiting record to both pages, and the records that handling posts, until none
    // is left.
    int deliver()
    {
        int handled = 0;
        for (int round = 0; round < 50; ++round)
        {
            auto records = capture.take();
            if (records.empty())
                break;
            for (const Cmessage& r : records)
            {
                Cmessage shown = r;
                if (shown.kind == 'I')
                    shown.kind = 'N';
                for (auto& page : pages)
                    if (page != nullptr)
                        page->handleMessage (shown);
                ++handled;
            }
        }
        return handled;
    }

    // Sets a slot's type by keyword and delivers the records.
    void setType (int slot, const std::string& keyword)
    {
        const int position = positionOf (slot, keyword);
        ASSERT_GE (position, 0) << keyword;
        root->fxUnits[static_cast<size_t> (slot)]->getTypeParam()->setValue (position);
        deliver();
    }

    Cparam& fxlayer (int slot) { return *local->effects[static_cast<size_t> (slot)]->fxlayer; }
    Cfxunit& unit (int slot) { return *root->fxUnits[static_cast<size_t> (slot)]; }
    Cfxpar& param (int slot, int k) { return *unit (slot).getParam (k); }
    Cchanfx& page (int half) { return *pages[static_cast<size_t> (half)]; }

    void advance (uint32_t ms) { clockNow() += ms; }

    RecordCapture capture;
    std::unique_ptr<Croot> root;
    std::unique_ptr<Clocal> local;
    std::array<std::unique_ptr<Cchanfx>, 2> pages;
};

// The editors: both rack pages built, slots opened by keyword.
class EditorsTest : public EffectsTest
{
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        makePages();
    }

    // Sets the slot's type and opens (or rebuilds) its window; the slot's editor.
    FxTableEditor& open (int slot, const std::string& keyword)
    {
        setType (slot, keyword);
        toggleEffectWindow (slot, true);
        deliver();
        auto* editor = dynamic_cast<FxTableEditor*> (gEffectEditors[static_cast<size_t> (slot)].get());
        EXPECT_NE (editor, nullptr);
        return *editor;
    }

    static FxRotary& knobOf (FxTableEditor& e, int row) { return *static_cast<FxRotary*> (e.getControl (row)); }
    static FxFader& faderOf (FxTableEditor& e, int row) { return *static_cast<FxFader*> (e.getControl (row)); }
    static FxButton& buttonOf (FxTableEditor& e, int row) { return *static_cast<FxButton*> (e.getControl (row)); }

    // The parameter number that row r is bound to, -1 for none.
    int leafOf (FxTableEditor& e, int row)
    {
        const Cparam* leaf = e.getBoundLeaf (row);
        return leaf != nullptr ? leaf->getIndex() / 256 : -1;
    }
};
} // namespace fxtest

namespace fxtest
{
// The effects gallery: <build>/gallery/effects.
inline juce::File galleryFolder()
{
    const juce::File exe = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
    juce::File folder = exe.getParentDirectory().getParentDirectory().getChildFile ("gallery").getChildFile ("effects");
    folder.createDirectory();
    return folder;
}

inline void saveToGallery (juce::Component& component, const juce::String& name)
{
    const juce::Image image = widgettest::paintImage (component);
    const juce::File file = galleryFolder().getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());
    juce::PNGImageFormat png;
    ASSERT_TRUE (png.writeImageToStream (image, out));
}
} // namespace fxtest
