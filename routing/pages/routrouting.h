#pragma once
// A patch-bay page of the Routing window: one routing grid for a group of destinations (its tab
// code), with row labels, group captions, the tap position legend and, by tab, the aux-input
// remap and record/play controls, the "keep active tap" choice, the installed card and the
// devices on the AES50 ports.
//
// Tab codes: 0 Inputs, 1 Output 1-16, 3 Aux Output, 4 Tressbus, 5 Card Output, 6 AES50 A/B,
// 7 XLR Output (there is no code 2).

#include "model/queue/cmessage.h"
#include "model/tree/cnode.h"
#include "routing/grid/routcontrol.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class xCombobox;
class rButton;

// The leaf that a row of a tab's grid routes (type = tab code); type 99 gives, for the Inputs
// rows, the leaf of the bank not in use. Null for any other type or row.
Cparam* getSourceNode (int type, int row);
// The tap position leaf of a row of an output tab (types 1, 3, 4), or its invert leaf (types -1,
// -3, -4). Null otherwise.
Cparam* getTapNode (int type, int row);

// The main outputs that have a connector of their own on a console model: 16, 8 or none.
int physicalMainOutputs (int consoleModel);

// Where the devices of a port text go: a picture class and its first slot (0-2), top-down.
// A stage box takes one slot, another device two; one that no longer fits is skipped.
struct Aes50Placement
{
    int pictureClass;
    int slot;

    bool operator== (const Aes50Placement&) const = default;
};
std::vector<Aes50Placement> aes50Placements (const std::string& portText);

class RoutRouting : public juce::Component
{
public:
    explicit RoutRouting (int tabCode);
    ~RoutRouting() override;

    // Refreshes the page from a change record; always false.
    bool handleMessage (const Cmessage& record);

    int getTabCode() const { return tabCode; }
    RoutControl& getGrid() { return *grid; }
    juce::Viewport* getViewport() { return viewport.get(); }
    // The "Aux In Remap" combos of the Inputs tab (0 IN/AUX, 1 PLAY/AUX), the keep-tap combo of
    // the output tabs and the Record/Play pair; null on tabs without them.
    xCombobox* getRemapCombo (int which) { return which == 0 ? inAuxCombo.get() : playAuxCombo.get(); }
    xCombobox* getKeepTapCombo() { return keepTapCombo.get(); }
    rButton* getRecordPlay() { return recordPlay.get(); }

    // The text of a row's label and whether it is centred (else left-aligned at x 12).
    juce::String rowLabel (int row) const;
    bool isRowLabelCentred (int row) const;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void paintLegend (juce::Graphics&) const;
    void paintDevices (juce::Graphics&) const;
    void paintCard (juce::Graphics&) const;
    bool repaintsOn (const Cmessage& record) const;

    const bool repaintOnAes50Status;
    const int tabCode;
    const int rows;
    const int columns;
    std::unique_ptr<RoutControl> grid;
    std::unique_ptr<juce::Viewport> viewport;
    std::unique_ptr<xCombobox> inAuxCombo;
    std::unique_ptr<xCombobox> playAuxCombo;
    std::unique_ptr<xCombobox> keepTapCombo;
    std::unique_ptr<rButton> recordPlay;
};
