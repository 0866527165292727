#pragma once
// Long strip names by strip index 0-79: "Channel 01" .. "Channel 32", "Aux 1" .. "Aux 8",
// "Fx Return 1L" .. "Fx Return 4R", "MixBus 01" .. "MixBus 16", "Matrix 1" .. "Matrix 6",
// "Main LR", "Main M/C", "DCA 1" .. "DCA 8".
extern const char* const kStripLongNames[80];
