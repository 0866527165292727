// The tables of the effect editors: one row per control.

#include "effects/editor/editors.h"

namespace
{
const FxEditorTable kHallrev { .name = "Cfxhallrev", .types = { 0, 1, 2, 3, 5 } };
const FxEditorTable kRevplate { .name = "Cfxrevplate", .types = { 4 } };
const FxEditorTable kRevgated { .name = "Cfxrevgated", .types = { 6 } };
const FxEditorTable kRevrevers { .name = "Cfxrevrevers", .types = { 7 } };
const FxEditorTable kVntroom { .name = "Cfxvntroom", .types = { 8 } };
const FxEditorTable kVntrev { .name = "Cfxvntrev", .types = { 9 } };
const FxEditorTable kChorus { .name = "Cfxchorus", .types = { 10, 11, 27 } };
const FxEditorTable kStpitch { .name = "Cfxstpitch", .types = { 12 } };
const FxEditorTable kDpitch { .name = "Cfxdpitch", .types = { 13 } };
const FxEditorTable kChamber { .name = "Cfxchamber", .types = { 14, 15, 16 } };
const FxEditorTable kDualfx { .name = "Cfxdualfx", .types = { 17, 18 } };
const FxEditorTable kModdelay { .name = "Cfxmoddelay", .types = { 19 } };
const FxEditorTable kStdelay { .name = "Cfxstdelay", .types = { 20 } };
const FxEditorTable k3tapdelay { .name = "Cfx3tapdelay", .types = { 21 } };
const FxEditorTable k4tapdelay { .name = "Cfx4tapdelay", .types = { 22 } };
const FxEditorTable kGeq { .name = "Cfxgeq", .types = { 23, 24, 25, 26 } };
const FxEditorTable kRotary { .name = "Cfxrotary", .types = { 28 } };
const FxEditorTable kWavdesign { .name = "Cfxwavdesign", .types = { 29 } };
const FxEditorTable kLimiter { .name = "Cfxlimiter", .types = { 30 } };
const FxEditorTable kEnhancer { .name = "Cfxenhancer", .types = { 31 } };
const FxEditorTable kDenhancer { .name = "Cfxdenhancer", .types = { 32 } };
const FxEditorTable kExciter { .name = "Cfxexciter", .types = { 33, 34 } };
const FxEditorTable kRackamp { .name = "Cfxrackamp", .types = { 35, 36 } };
const FxEditorTable kTubestage { .name = "Cfxtubestage", .types = { 37, 38 } };
const FxEditorTable kImager { .name = "Cfximager", .types = { 39 } };
const FxEditorTable kPan { .name = "Cfxpan", .types = { 40 } };
const FxEditorTable kMood { .name = "Cfxmood", .types = { 41 } };
const FxEditorTable kDeesser { .name = "Cfxdeesser", .types = { 42, 43 } };
const FxEditorTable kEq1qtec { .name = "Cfxeq1qtec", .types = { 44, 45 } };
const FxEditorTable kEq5qtec { .name = "Cfxeq5qtec", .types = { 46, 47 } };
const FxEditorTable kFaircomp { .name = "Cfxfaircomp", .types = { 48, 49, 50 } };
const FxEditorTable kLeiscomp { .name = "Cfxleiscomp", .types = { 51, 52 } };
const FxEditorTable kUlticomp { .name = "Cfxulticomp", .types = { 53, 54 } };
const FxEditorTable kSonmax { .name = "Cfxsonmax", .types = { 55 } };
const FxEditorTable kHalden { .name = "Cfxhalden", .types = { 56 } };
const FxEditorTable kSuboct { .name = "Cfxsuboct", .types = { 57 } };
const FxEditorTable kDimc { .name = "Cfxdimc", .types = { 58 } };
const FxEditorTable kCombi { .name = "Cfxcombi", .types = { 59, 60 } };
} // namespace

Cfxhallrev::Cfxhallrev() : FxTableEditor (kHallrev) {}
Cfxrevplate::Cfxrevplate() : FxTableEditor (kRevplate) {}
Cfxrevgated::Cfxrevgated() : FxTableEditor (kRevgated) {}
Cfxrevrevers::Cfxrevrevers() : FxTableEditor (kRevrevers) {}
Cfxvntroom::Cfxvntroom() : FxTableEditor (kVntroom) {}
Cfxvntrev::Cfxvntrev() : FxTableEditor (kVntrev) {}
Cfxchorus::Cfxchorus() : FxTableEditor (kChorus) {}
Cfxstpitch::Cfxstpitch() : FxTableEditor (kStpitch) {}
Cfxdpitch::Cfxdpitch() : FxTableEditor (kDpitch) {}
Cfxchamber::Cfxchamber() : FxTableEditor (kChamber) {}
Cfxdualfx::Cfxdualfx() : FxTableEditor (kDualfx) {}
Cfxmoddelay::Cfxmoddelay() : FxTableEditor (kModdelay) {}
Cfxstdelay::Cfxstdelay() : FxTableEditor (kStdelay) {}
Cfx3tapdelay::Cfx3tapdelay() : FxTableEditor (k3tapdelay) {}
Cfx4tapdelay::Cfx4tapdelay() : FxTableEditor (k4tapdelay) {}
Cfxgeq::Cfxgeq() : FxTableEditor (kGeq) {}
Cfxrotary::Cfxrotary() : FxTableEditor (kRotary) {}
Cfxwavdesign::Cfxwavdesign() : FxTableEditor (kWavdesign) {}
Cfxlimiter::Cfxlimiter() : FxTableEditor (kLimiter) {}
Cfxenhancer::Cfxenhancer() : FxTableEditor (kEnhancer) {}
Cfxdenhancer::Cfxdenhancer() : FxTableEditor (kDenhancer) {}
Cfxexciter::Cfxexciter() : FxTableEditor (kExciter) {}
Cfxrackamp::Cfxrackamp() : FxTableEditor (kRackamp) {}
Cfxtubestage::Cfxtubestage() : FxTableEditor (kTubestage) {}
Cfximager::Cfximager() : FxTableEditor (kImager) {}
Cfxpan::Cfxpan() : FxTableEditor (kPan) {}
Cfxmood::Cfxmood() : FxTableEditor (kMood) {}
Cfxdeesser::Cfxdeesser() : FxTableEditor (kDeesser) {}
Cfxeq1qtec::Cfxeq1qtec() : FxTableEditor (kEq1qtec) {}
Cfxeq5qtec::Cfxeq5qtec() : FxTableEditor (kEq5qtec) {}
Cfxfaircomp::Cfxfaircomp() : FxTableEditor (kFaircomp) {}
Cfxleiscomp::Cfxleiscomp() : FxTableEditor (kLeiscomp) {}
Cfxulticomp::Cfxulticomp() : FxTableEditor (kUlticomp) {}
Cfxsonmax::Cfxsonmax() : FxTableEditor (kSonmax) {}
Cfxhalden::Cfxhalden() : FxTableEditor (kHalden) {}
Cfxsuboct::Cfxsuboct() : FxTableEditor (kSuboct) {}
Cfxdimc::Cfxdimc() : FxTableEditor (kDimc) {}
Cfxcombi::Cfxcombi() : FxTableEditor (kCombi) {}
