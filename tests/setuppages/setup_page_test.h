#pragma once
// What the setup page tests share: one page of the Setup window's size on the page rig, fed
// every record the test pumps, and clicks whose records are pumped at once.

#include "tests/pages/page_rig.h"

#include <memory>

namespace setuppagetest
{
using widgettest::runUntil;

// Rig: pagerig::TreeRig, or pagerig::SimRig for a page that sends.
template <typename Page, typename Rig>
class SetupPageTest : public Rig
{
protected:
    void TearDown() override
    {
        page.reset();
        Rig::TearDown();
    }

    // A new page (the one before goes), fed from now on.
    void makePage()
    {
        page.reset();
        page = std::make_unique<Page>();
        page->setSize (600, 380);
        this->records.feed (page);
        this->records.pump();
    }

    void click (juce::Button& b)
    {
        b.triggerClick();
        EXPECT_TRUE (widgettest::runPosted());
        this->records.pump();
    }

    void choose (juce::ComboBox& box, int id)
    {
        box.setSelectedId (id, juce::sendNotificationSync);
        this->records.pump();
    }

    std::unique_ptr<Page> page;
};
} // namespace setuppagetest
