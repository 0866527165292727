/*
 * Finds embedded files by the number at the start of their names. The first lookup builds a map
 * over the whole list and later ones search that map; the data itself is not copied.
 */
#include "resources/resources.h"

#include "Z74ResourceData.h"

#include <map>

namespace
{
// The number at the start of an embedded file's name ("022-eq-6band.txt" is 22), or -1.
int leadingNumber (const char* fileName)
{
    if (fileName == nullptr || *fileName < '0' || *fileName > '9')
        return -1;
    int n = 0;
    // The limit on n ends a long run of digits before the int could overflow.
    for (const char* p = fileName; *p >= '0' && *p <= '9' && n < 100000; ++p)
        n = n * 10 + (*p - '0');
    return n;
}

const std::map<int, ResourceData>& resourceTable()
{
    static const std::map<int, ResourceData> table = [] {
        std::map<int, ResourceData> byId;
        for (int i = 0; i < Z74ResourceData::namedResourceListSize; ++i)
        {
            const char* name = Z74ResourceData::namedResourceList[i];
            const int id = leadingNumber (Z74ResourceData::getNamedResourceOriginalFilename (name));
            int size = 0;
            const char* data = Z74ResourceData::getNamedResource (name, size);
            // Files without a number stay out; of two with the same number, the later in the list
            // wins.
            if (id >= 0 && data != nullptr)
                byId[id] = { data, size };
        }
        return byId;
    }();
    return table;
}
} // namespace

ResourceData resourceById (int id)
{
    const auto& table = resourceTable();
    const auto found = table.find (id);
    return found != table.end() ? found->second : ResourceData {};
}
