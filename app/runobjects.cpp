/*
 * Keeps a global slot on the newest Preset; the destructor clears only its own entry.
 */
#include "app/runobjects.h"

#include "model/files/filestore.h"

std::atomic<Preset*> preset { nullptr };

Preset::Preset() { preset.store (this); }

Preset::~Preset()
{
    Preset* self = this;
    preset.compare_exchange_strong (self, nullptr);
}

CfileStore& Preset::getStore() { return fileStore(); }
