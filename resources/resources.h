#pragma once
// The program's embedded data, looked up by number: the default configuration of each console
// model, the EQ default texts and the factory presets. Each is a plain text in the tree text
// format, committed under resources/data/ in a file whose name begins with its number.

namespace Resource
{
enum : int
{
    // 11 + console model index (0-8).
    DefaultConfiguration = 11,
    DefaultConfigurationCount = 9,
    // The EQ default texts that the channel EQ page's RESET applies and that a 4-band preset
    // pasted onto a 6-band strip starts from.
    EqDefault4Band = 21,
    EqDefault6Band = 22,
    // Factory presets: library file i (0-based) of each kind takes base + i.
    FactoryChannelPresets = 101,
    FactoryChannelPresetCount = 76,
    FactoryEffectsPresets = 201,
    FactoryEffectsPresetCount = 54,
    FactoryRoutingPresets = 301,
    FactoryRoutingPresetCount = 4,
};
}

struct ResourceData
{
    const char* data = nullptr; // not terminated; null when there is no such resource
    int size = 0;
};

// The embedded data with the given number; {null, 0} when there is none.
ResourceData resourceById (int id);
