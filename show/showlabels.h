#pragma once
// The labels of the check boxes of the scene safes page and of the snippet filter, in the order
// of their leaves.

#include <string>
#include <vector>

// The 36 protected parameter groups: input channels (8), the 16 bus sends, buses (8), mixer (4).
extern const std::vector<std::string> paramSafeLabels;
// The 88 protected channels: channels 1-32, aux inputs 1-8, effects returns 1L-4R, buses 1-16,
// matrices 1-6, main left/right and centre/mono, DCA groups 1-8, effects 1-8.
extern const std::vector<std::string> channelSafeLabels;
// The 105 snippet filter toggles: 25 event types, 32 channels, 32 aux inputs, returns and
// buses, 16 matrices, mains and DCA groups.
extern const std::vector<std::string> snippetFilterLabels;
