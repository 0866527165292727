#include "app/runobjects.h"

#include "model/files/filestore.h"

std::atomic<Preset*> preset { nullptr };
std::atomic<CMidiCom*> midiCom { nullptr };

Preset::Preset() { preset.store (this); }

Preset::~Preset()
{
    Preset* self = this;
    preset.compare_exchange_strong (self, nullptr);
}

CfileStore& Preset::getStore() { return fileStore(); }

CMidiCom::CMidiCom() { midiCom.store (this); }

CMidiCom::~CMidiCom()
{
    CMidiCom* self = this;
    midiCom.compare_exchange_strong (self, nullptr);
}
