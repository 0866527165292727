#pragma once
// The default short names of the 80 strips, by strip index: shown where a strip has no name of
// its own and on the strip choosers.

inline constexpr int kStripNameCount = 80;
inline constexpr const char* kStripNames[kStripNameCount] = {
    "Ch 01",  "Ch 02",  "Ch 03",  "Ch 04",  "Ch 05",  "Ch 06",  "Ch 07",  "Ch 08",  //
    "Ch 09",  "Ch 10",  "Ch 11",  "Ch 12",  "Ch 13",  "Ch 14",  "Ch 15",  "Ch 16",  //
    "Ch 17",  "Ch 18",  "Ch 19",  "Ch 20",  "Ch 21",  "Ch 22",  "Ch 23",  "Ch 24",  //
    "Ch 25",  "Ch 26",  "Ch 27",  "Ch 28",  "Ch 29",  "Ch 30",  "Ch 31",  "Ch 32",  //
    "Aux 1",  "Aux 2",  "Aux 3",  "Aux 4",  "Aux 5",  "Aux 6",  "Aux 7",  "Aux 8",  //
    "Fx 1L",  "Fx 1R",  "Fx 2L",  "Fx 2R",  "Fx 3L",  "Fx 3R",  "Fx 4L",  "Fx 4R",  //
    "Bus 1",  "Bus 2",  "Bus 3",  "Bus 4",  "Bus 5",  "Bus 6",  "Bus 7",  "Bus 8",  //
    "Bus 9",  "Bus 10", "Bus 11", "Bus 12", "Bus 13", "Bus 14", "Bus 15", "Bus 16", //
    "Matrix 1", "Matrix 2", "Matrix 3", "Matrix 4", "Matrix 5", "Matrix 6", "LR", "M/C", //
    "DCA 1",  "DCA 2",  "DCA 3",  "DCA 4",  "DCA 5",  "DCA 6",  "DCA 7",  "DCA 8",  //
};
