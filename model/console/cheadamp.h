#pragma once
// The head-amps of the console tree: 0-127 under "headamp" ("000" to "127"), 128-159 held aside
// without an address. Each knows its gain model: the coarse gain steps of the device behind it.

#include "model/tree/cnode.h"

#include <atomic>

class Cheadamp : public Cnode
{
public:
    static constexpr int kLocalHeadamps = 32; // 0-31 always use gain model 2

    explicit Cheadamp (int headamp);

    // Recomputes the gain model fields and refreshes the preamps of the strips it feeds.
    void changed() override;

    int getHeadamp() const { return index; }

    // Recomputes gainTrim, gainStep, gainBase and gainStepSize from "gain" and gainModel.
    void updateGainModel();

    Cparam* gain;
    Cparam* phantom;

    // 0 continuous (not controllable); 1-4 a device with coarse gain steps.
    std::atomic<int> gainModel { 0 };
    std::atomic<float> gainTrim { 0.0f };     // dB of "gain" below its coarse step
    std::atomic<int> gainStep { 0 };          // the coarse step "gain" falls on
    std::atomic<float> gainBase { 0.0f };     // dB of coarse step 0
    std::atomic<float> gainStepSize { 0.0f }; // dB of one coarse step
};
