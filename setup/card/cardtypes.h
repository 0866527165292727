#pragma once
// The expansion cards that "/-stat/xcardtype" reports (0-12): the title the card setup page shows
// and the short label of the main section ("C:" and the label). Types 10 and 12 are the SD-card
// recorder cards.

namespace cards
{
inline constexpr int kTypes = 13;

enum Type
{
    none = 0,
    ufCard = 1,
    usbCard = 2,
    networkCard = 3,
    adatCard = 4,
    madiCard = 5,
    vbUsbCard = 6,
    vbNetworkCard = 7,
    vbAdatCard = 8,
    vbMadiCard = 9,
    liveCard = 10,
    serverCard = 11,
    vbLiveCard = 12
};

inline constexpr const char* kTitles[kTypes] = {
    "No Card installed!",
    "Q-UF  32in/32out Firewire/USB Card",
    "Q-USB  32in/32out USB Card",
    "Q-NET  32in/32out Audio Network Card",
    "Q-ADAT  32in/32out Expansion Card",
    "Q-MADI  32in/32out AES10 Expansion Card",
    "VB48-USB  32in/32out USB Card",
    "VB48-NET  32in/32out Audio Network Card",
    "VB48-ADAT  32in/32out Expansion Card",
    "VB48-MADI  32in/32out AES10 Expansion Card",
    "Q-LIVE 32ch SD/USB Recording Card",
    "Q-NSI 32ch Network Server Interface",
    "VB48-LIVE SD/USB Recording Card",
};

inline constexpr const char* kLabels[kTypes] = { "-", "UF", "USB", "NET", "ADAT", "MADI", "USB", "NET", "ADAT", "MADI", "LIVE", "NSI", "LIVE" };

inline const char* titleOf (int type) { return type >= 0 && type < kTypes ? kTitles[type] : ""; }
inline const char* labelOf (int type) { return type >= 0 && type < kTypes ? kLabels[type] : ""; }
inline bool isSdRecorder (int type) { return type == liveCard || type == vbLiveCard; }
} // namespace cards
