#include "link/platform.h"

#include <juce_core/juce_core.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace platform
{
namespace
{
uint32_t systemClock() { return juce::Time::getMillisecondCounter(); }

std::atomic<MillisecondClock> installedClock { &systemClock };
} // namespace

std::vector<Ipv4Interface> localIpv4Interfaces()
{
    std::vector<Ipv4Interface> interfaces;
    ifaddrs* list = nullptr;
    if (getifaddrs (&list) != 0)
        return interfaces;
    for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next)
    {
        if (i->ifa_addr == nullptr || i->ifa_netmask == nullptr || i->ifa_addr->sa_family != AF_INET)
            continue;
        // A loopback address has no network to search, and a probe to the broadcast address of
        // an interface that is down would follow the default route instead.
        if ((i->ifa_flags & IFF_LOOPBACK) != 0 || (i->ifa_flags & IFF_UP) == 0)
            continue;
        Ipv4Interface entry;
        entry.name = i->ifa_name != nullptr ? i->ifa_name : "";
        entry.address = ntohl (reinterpret_cast<const sockaddr_in*> (i->ifa_addr)->sin_addr.s_addr);
        entry.netmask = ntohl (reinterpret_cast<const sockaddr_in*> (i->ifa_netmask)->sin_addr.s_addr);
        if ((entry.address >> 24) == 127)
            continue;
        interfaces.push_back (entry);
    }
    freeifaddrs (list);
    return interfaces;
}

std::string dottedText (uint32_t address)
{
    char text[16];
    std::snprintf (text, sizeof (text), "%d.%d.%d.%d", static_cast<int> ((address >> 24) & 0xff), static_cast<int> ((address >> 16) & 0xff),
                   static_cast<int> ((address >> 8) & 0xff), static_cast<int> (address & 0xff));
    return text;
}

std::string directedBroadcast (uint32_t address, uint32_t netmask) { return dottedText (address | ~netmask); }

std::string hostName()
{
    char name[256] = {};
    if (gethostname (name, sizeof (name) - 1) != 0)
        return {};
    return name;
}

uint32_t millisecondCounter() { return installedClock.load (std::memory_order_relaxed)(); }

void setMillisecondClock (MillisecondClock clock) { installedClock.store (clock != nullptr ? clock : &systemClock); }
} // namespace platform
