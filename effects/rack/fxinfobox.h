#pragma once
// The two narrow panels beside an effect editor in its window: the left box with the slot's
// level meter and a tap button, the right box with preset save and load, the A/B link of dual
// effects and the page button. Made once per slot by the slot's rack page.

#include "model/queue/cmessage.h"
#include "widgets/controls/gmeter.h"
#include "widgets/controls/xbutton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class Cfxinfobox : public juce::Component, public juce::Button::Listener
{
public:
    // variant 0: the left box; 1: the right box.
    Cfxinfobox (int fxSlot, int variant);
    ~Cfxinfobox() override;

    // Right box: the page state of the slot (last page = page count - 1, the page shown, the
    // global type index).
    void setPage (int lastPage, int page, int fxType);
    // Left box: feeds the meter from a record of meter set 9. Returns false.
    bool handleMessage (const Cmessage& record);

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    int getSlot() const { return slot; }
    bool isLeft() const { return left; }
    int getParameterCount() const { return parameterCount; }
    bool isShowingSideB() const { return showingSideB; }

    // Left box only (null in the right box).
    gMeter* getMeter() const { return meter.get(); }
    xButton* getTapButton() const { return tapButton.get(); }
    // Right box only.
    iButton* getSaveButton() const { return saveButton.get(); }
    iButton* getLoadButton() const { return loadButton.get(); }
    iButton* getLinkButton() const { return linkButton.get(); }
    xButton* getPageButton() const { return pageButton.get(); }

private:
    void showLink();

    const int slot;
    const bool left;
    int parameterCount = 0;
    bool showingSideB = false;

    std::unique_ptr<gMeter> meter;
    std::unique_ptr<xButton> tapButton;
    std::unique_ptr<iButton> saveButton;
    std::unique_ptr<iButton> loadButton;
    std::unique_ptr<iButton> linkButton;
    std::unique_ptr<xButton> pageButton;
};
