#include "widgets/frame/frameservices.h"

#include <atomic>

namespace
{
FrameServices standIn;
std::atomic<FrameServices*> installedServices { nullptr };
} // namespace

FrameServices& frameServices()
{
    FrameServices* services = installedServices.load();
    return services != nullptr ? *services : standIn;
}

void setFrameServices (FrameServices* installed) { installedServices.store (installed); }
