#pragma once
// Where the editor's windows and controls are, as a user finds them on the screen: window titles,
// points relative to a window's top-left corner, and the colours that show a state. One place
// per control, so that a change of layout is mended here once.

#include "tests/e2e/desktop.h"

#include <string>

namespace e2e::places
{
//==============================================================================
// The main window (its content fills it: there is no frame without a window manager)
inline const std::string kMainTitleOffline = "Z74 EDIT [Device: (Not Connected)]";
inline std::string mainTitleConnected (const std::string& console, const std::string& ip)
{
    return "Z74 EDIT [" + console + ", IP: " + ip + "]";
}
inline constexpr int kMainWidth = 1172, kMainHeight = 712;
// The left column below the layer edit button.
inline constexpr int kLeftColumnX = 20, kLeftColumnY = 400;
inline const Colour kLeftColumn = Colour::fromRgb (0x2f2f2f);
// The main section's Setup button (the section is 188 wide at the window's right edge).
inline constexpr int kSetupButtonX = 1172 - 188 + 28, kSetupButtonY = 24;
// Below its picture's middle, the button is accent blue while lit and dark grey otherwise.
inline constexpr int kSetupButtonMarkY = kSetupButtonY + 14;
inline const Colour kButtonUnlit = Colour::fromRgb (0x3a3a3a);

//==============================================================================
// The channel section across the top of the main window: its tab bar (36 high) and the page of the
// current tab below it.
struct ChannelTab
{
    int x, width; // the tab button's place in the bar
};
inline constexpr ChannelTab kFx1To4Tab { 672, 100 };
inline constexpr ChannelTab kMixerTab { 0, 82 }, kGateTab { 282, 76 }, kDynTab { 359, 72 }, kSendsTab { 505, 89 }, kMainTab { 595, 76 };
inline constexpr int kTabBarHeight = 36;
// Clicked on its text, right of the icon.
inline constexpr int tabTextX (ChannelTab tab) { return tab.x + tab.width - 18; }
// The tab's icon, lit (accent blue) while its tab is current.
inline constexpr Rect tabIcon (ChannelTab tab) { return { tab.x + 6, 6, 24, 24 }; }
// A channel page's top-left corner in the main window.
inline constexpr int kChannelPageX = 1, kChannelPageY = 37;
inline constexpr Rect onChannelPage (Rect r) { return { kChannelPageX + r.x, kChannelPageY + r.y, r.width, r.height }; }
// The outline of the transfer graph on the Gate and Dyn pages; the Dyn page's "Auto Time" and
// "Active" buttons, the Gate page's "Solo".
inline constexpr Rect kTransferFrame { 213, 30, 1, 1 };
inline constexpr Rect kAutoTimeButton { 471, 115, 76, 22 };
inline constexpr Rect kActiveButton { 100, 30, 78, 26 };
inline constexpr Rect kSoloButton { 620, 198, 43, 24 };
inline const Colour kKeySoloOn = Colour::fromRgb (0xfed641);
// The Sends page's caption of the last tap row, and its first send's "Pre Fader" selector.
inline constexpr Rect kSubGroupCaption { 84, 95, 64, 17 };
inline constexpr Rect kFirstSendPreFader { 151, 62, 15, 15 };
// The Main page's caption "Main Output" and its first DCA button.
inline constexpr Rect kMainOutputCaption { 206, 16, 122, 18 };
inline constexpr Rect kFirstDcaButton { 492, 170, 24, 24 };
// The mixer in the main window: the fader strips in a viewport right of the left column, each
// column a mixer strip over a channel strip, 47 wide; the fader-layer tabs below the layer edit
// button.
inline constexpr int kColumnsX = 45, kColumnsY = 36, kColumnWidth = 47;
inline constexpr int kChannelStripY = kColumnsY + 306;
inline constexpr int columnX (int column) { return kColumnsX + kColumnWidth * column; }
// The first column's head-amp gain box (channels only), at the top of its mixer strip.
inline constexpr Rect kFirstGainBox { kColumnsX + 2, kColumnsY + 1, 43, 19 };
// A channel strip's name field (a click selects the strip) and its fader (200 high).
inline constexpr int kNameFieldY = kChannelStripY + 17;
inline constexpr int kFaderTop = kChannelStripY + 119, kFaderBottom = kFaderTop + 200;
// A channel strip shows its fader's level in a box above the fader, the selected strip's in
// accent blue.
inline constexpr Rect valueBox (int column) { return { columnX (column) + 2, kChannelStripY + 86, 43, 19 }; }
inline constexpr Rect kFirstValueBox = valueBox (0);
// The selected strip's channel strip is framed in accent blue down its left edge.
inline constexpr int kSelectionMarkY = kChannelStripY + 300;
// The Mixer page's Move button, left of the strips: lit (accent blue face) while the drag pad
// lies over the strips; a height at which a column is dragged on the pad.
inline constexpr Rect kMoveButton { 2, kColumnsY + 254, 36, 36 };
inline constexpr int kDragY = 200;
// The channel strips' Mute buttons (43 x 24, 44 above a strip's foot): how much of the row is red
// changes with a strip's mute.
inline constexpr Rect kMuteRow { kColumnsX, kChannelStripY + 324, kColumnWidth * 20, 30 };
inline const Colour kMuteRed = Colour::fromRgb (0xff4242);
// The label of a Mute button that is off (the strip sounds).
inline const Colour kMuteOffLabel = Colour::fromRgb (0xbdbbba);
// The fader-layer tabs: "1-32", "1-16 DCA", "17-32 DCA", "Aux FX", "Bus Mtx", "All", "User 1",
// "User 2".
inline constexpr int kLayerTabX = 21;
inline constexpr int layerTabY (int layer) { return 412 + 36 * layer + 16; }

//==============================================================================
// The Setup window and its connection page
inline const std::string kSetupTitle = "Setup";
inline constexpr int kSetupWidth = 600, kSetupHeight = 406;
// The page's top-left corner in the window: below the title bar and the module's tab bar.
inline constexpr int kPageX = 4, kPageY = 65;

struct PagePoint
{
    int x, y;
};
inline constexpr PagePoint kManualIpBox { 95, 27 };
inline constexpr PagePoint kManualIpButton { 254, 27 };
inline constexpr PagePoint kConnectButton { 536, 22 };
// Where the button writes "Connect": in the text colour only while the button is enabled.
inline constexpr Rect kConnectLabel { 496, 14, 80, 16 };
inline constexpr PagePoint kSynchronizeButton { 536, 185 };
// The device table's rows: 22 high below a header of 20 inside a 1-pixel outline.
inline constexpr int kTableX = 15, kFirstRowY = 86 + 1 + 20, kRowHeight = 22;
inline constexpr PagePoint rowPoint (int row) { return { kTableX + 40, kFirstRowY + kRowHeight * row + kRowHeight / 2 }; }
// The selected row has an accent line along its top.
inline constexpr PagePoint rowMark (int row) { return { kTableX + 150, kFirstRowY + kRowHeight * row + 1 }; }
// The IP column of a row, where its address is written.
inline constexpr Rect rowIpCell (int row) { return { kTableX + 78, kFirstRowY + kRowHeight * row + 3, 95, kRowHeight - 6 }; }
// Where the firmware of the chosen console follows "Current FW Version: ".
inline constexpr Rect kFirmwareText { 270, 306, 60, 20 };
// The status label's text beyond what "searching devices" covers: only "connected [127.0.0.1]"
// reaches so far.
inline constexpr Rect kStatusTail { 494, 116, 16, 22 };
// The rename box's outline, shown only while connected.
inline constexpr PagePoint kRenameBoxEdge { 144, 284 };

inline const Colour kAccent = Colour::fromRgb (0x63a9ff);
inline const Colour kText = Colour::fromRgb (0xededed);
inline const Colour kOutline = Colour::fromRgb (0x4b4b4b);

//==============================================================================
// The channel section across the top of the main window: its tabs' names, and the pages below it
// (a page's point plus the page's corner gives the window's point).
inline constexpr PagePoint kChannelTab { 136, 18 };
inline constexpr PagePoint kConfigTab { 236, 18 };
inline constexpr PagePoint kEqTab { 468, 18 };
inline constexpr int kPageCornerX = 1, kPageCornerY = 36;
inline constexpr PagePoint onChannelPage (PagePoint p) { return { kPageCornerX + p.x, kPageCornerY + p.y }; }
// The EQ page: the "EQ" switch, and the colour bar left of band 1's column.
inline constexpr PagePoint kEqSwitch { 115, 206 };
inline constexpr PagePoint kEqBand1Bar { 217, 240 };
inline const Colour kEqBand1Colour = Colour::fromRgb (0x00ccc9);
// The FX1 - 4 page (the effects rack): slot 1's picture, a click on which opens its effect window.
inline constexpr Rect kFxSlot1Picture { kPageCornerX + 4, kPageCornerY + 60, 240, 67 };
// The Config page: the polarity switch and a point of its face (accent blue while on).
inline constexpr PagePoint kPolaritySwitch { 108, 118 };
inline constexpr PagePoint kPolarityFace { 100, 110 };
// The Channel page: mute group 1's button, and the gate panel's graph frame.
inline constexpr PagePoint kMuteGroup1 { 613, 251 };
inline constexpr PagePoint kGateGraphFrame { 207, 100 };

//==============================================================================
// The module windows. A window's content lies below its title bar inside a one-pixel frame; a
// module's tab bar (36 high) runs along the content's top, each tab with a 36 x 36 picture at its
// left (a click on it chooses the tab, and the chosen tab's picture is lit), and the current
// tab's page lies below it at the Setup window's page corner (kPageX, kPageY). The tabs are as
// wide as their names, so a picture's left edge is where the names before it put it.
inline constexpr int kContentX = 1, kContentY = 27;
inline constexpr int kTabPictureY = kContentY + 2;
inline constexpr PagePoint tabPoint (int pictureX) { return { pictureX + 18, kTabPictureY + 18 }; }
// Where a lit picture shows the accent colour.
inline constexpr Rect tabPicture (int pictureX) { return { pictureX + 3, kTabPictureY + 3, 30, 30 }; }
inline constexpr int kFirstTab = 3;
inline constexpr int kSetupMixerTab = 122, kSetupGuiPrefsTab = 196, kSetupMidiTab = 303, kSetupPreampsTab = 427, kSetupCardTab = 528;
inline constexpr int kLibraryRoutingTab = 205, kMetersInOutTab = 314, kConsoleScenesTab = 514;
// Rectangles of a page, and of a window's content without a tab bar, in window points.
inline constexpr Rect onModulePage (Rect r) { return { kPageX + r.x, kPageY + r.y, r.width, r.height }; }
inline constexpr Rect onContent (Rect r) { return { kContentX + r.x, kContentY + r.y, r.width, r.height }; }
inline constexpr PagePoint centre (Rect r) { return { r.x + r.width / 2, r.y + r.height / 2 }; }
// The whole page area of a module window of that width and height.
inline constexpr Rect modulePage (int width, int height) { return { kPageX, kPageY, width - 2 * kPageX, height - kPageY - kPageX }; }

// Routing, "Inputs": the grid of the four input blocks (rows, 21 high below a two-row header)
// by their 20 sources (columns, 40 wide).
inline constexpr Rect routingInputCell (int source, int block) { return { 100 + 40 * source + 1, 10 + 42 + 21 * block + 1, 38, 19 }; }
// Monitor: the "Mono" switch. Recorder: "Play Folder". RTA (the window's whole content, 778 x
// 402): the lower choice ("Post") of the Pre/Post pair.
inline constexpr Rect kMonoSwitch { 480, 40, 43, 24 };
inline constexpr Rect kPlayFolder { 277, 402, 88, 26 };
inline constexpr Rect kRtaPost { 778 - 220, 402 - 47 + 24, 50, 23 };
// Library, "Routing": the table's rows (20 high below a header of 20 inside a one-pixel outline);
// the chosen row has an accent line along its top.
inline constexpr Rect libraryRow (int row) { return { 11, 10 + 1 + 20 + 20 * row, 308, 20 }; }
// Show Control, the PC show's "Scenes": the table's rows (20 high below a header of 20 inside a
// one-pixel outline), and its "Save" and "Load" keys.
inline constexpr int kPcScenesTab = 84;
inline constexpr Rect sceneRow (int row) { return { 11, 10 + 1 + 20 + 20 * row, 708, 20 }; }
inline constexpr Rect kSceneSaveKey { 740, 25, 36, 36 }, kSceneLoadKey { 782, 25, 36, 36 };
// Setup, "Mixer": the "Hard Mutes" box.
inline constexpr Rect kHardMutesBox { 220, 130, 200, 20 };
// Setup, "GUI Prefs": the middle of the "Initialize" key (windows).
inline constexpr PagePoint kInitializeWindows { 270, 183 };
// Edit Assigns: the target type chooser of a control's row (encoders 1-4, then buttons 5-12).
inline constexpr Rect targetTypeChooser (int row) { return { 270, 60 + 30 * row, 120, 24 }; }
// An Assign Set window's page: its buttons 5-8 in a row, 60 apart (9-12 in the row below).
inline constexpr Rect assignSetButton (int button) { return { 8 + 60 * (button - 5), 190, 52, 32 }; }

// The strip windows' sections: a column 47 wide per strip, its channel strip's "Mute" 44 above
// the strip's bottom (374 high). The bus and matrix sections put their channel strips 94 down,
// below the EQ and dynamics pictures; the DCA section at its top; a user section 307 down, below
// its mixer strips.
inline constexpr Rect stripMute (int column, int stripTop) { return { 2 + 47 * column + 2, stripTop + 374 - 44, 43, 24 }; }
inline constexpr int kOutputStripTop = 94, kDcaStripTop = 2, kUserStripTop = 307;
// A user section's "Edit" key, 42 left of the section's right edge; a place near the bottom of that
// column (with the upper strips shown), where nothing takes a click and the bank pop-up below the
// key does not reach.
inline constexpr Rect userEditKey (int sectionWidth) { return { sectionWidth - 42, 6, 36, 36 }; }
inline constexpr Rect userEmptyPlace (int sectionWidth) { return { sectionWidth - 42, 600, 36, 36 }; }
// The user bank pop-up (a call-out box with a border of 20 round its page): the toggle of a strip
// of the first row (channels 1-16).
inline constexpr Rect bankStripToggle (int strip) { return { 20 + 2 + 45 * strip, 20 + 3, 43, 32 }; }

//==============================================================================
// The main section's keys (36 x 36, 20 x 20 on the recorder line), by their top-left corner in
// the section; a point of a key's face near its corner shows its face colour, the section's
// background where the key is hidden.
inline constexpr int kMainSectionX = 1172 - 188;
struct SectionKey
{
    int x, y, size;
};
inline constexpr SectionKey kRoutingKey { 55, 6, 36 }, kLibraryKey { 10, 58, 36 }, kSaveKey { 10, 162, 36 }, kResizeKey { 145, 6, 36 }, kRecorderKey { 10, 214, 36 }, kStopKey { 59, 240, 20 };
inline constexpr PagePoint keyMiddle (SectionKey k) { return { kMainSectionX + k.x + k.size / 2, k.y + k.size / 2 }; }
inline constexpr PagePoint keyFace (SectionKey k) { return { kMainSectionX + k.x + 4, k.y + 5 }; }
inline const Colour kKeyFace = Colour::fromRgb (0x3e3e3e);
inline const Colour kSectionBackground = Colour::fromRgb (0x2f2f2f);
// The Setup window's page, right of its list, down to the window's bottom right corner.
inline const Colour kSetupPageBackground = Colour::fromRgb (0x3e3e3e);
// A pop-up of the main section: its content lies 20 pixels inside the call-out box's window.
inline constexpr int kCallOutBorder = 20;
// Both pop-ups are filled in near black: a point inside the content's corner.
inline constexpr PagePoint kPopUpFill { kCallOutBorder + 1, kCallOutBorder + 1 };
inline const Colour kPopUpColour = Colour::fromRgb (0x111111);
// The preset pop-up in save mode is 120 x 246.
inline constexpr int kPresetSaveWidth = 120, kPresetSaveHeight = 246;
// The GUI scale pop-up (72 x 204): its "Standard", "High" (1.702) and "Ultra" (2.0) buttons.
inline constexpr int kGuiScaleWidth = 72, kGuiScaleHeight = 204;
inline constexpr PagePoint kStandardScale { kCallOutBorder + 36, kCallOutBorder + 16 };
inline constexpr PagePoint kHighScale { kCallOutBorder + 36, kCallOutBorder + 76 };
inline constexpr PagePoint kUltraScale { kCallOutBorder + 36, kCallOutBorder + 106 };
// The main window's size at GUI scale 2.0, larger than the test's screen (1400 x 900).
inline constexpr int kUltraWidth = 2 * kMainWidth, kUltraHeight = 2 * kMainHeight + 34;

//==============================================================================
// Dialogs
inline const std::string kSyncQuestion = "Synchronize (recommended)";
inline const std::string kSyncFromPcQuestion = "Synchronize from PC";
inline const std::string kProgressTitle = "Transferring parameters...";
inline const std::string kLostConnection = "       Lost connection!";
inline const Colour kDialogBackground = Colour::fromRgb (0x212121);
} // namespace e2e::places
