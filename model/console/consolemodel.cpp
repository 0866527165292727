/*
 * Turns the text of a leaf in the local tree into the shared model index. The update reads the
 * leaf, lets the text choose an index with the current one as fallback, and stores the result.
 */
#include "model/console/consolemodel.h"

#include "model/console/croot.h"
#include "model/files/startup.h"

#include <cstring>

const char* const kConsoleModelNames[kConsoleModelCount] = { "K47", "Z74", "Z74R", "K47C", "K47P", "V8", "K47RACK", "K47CORE", "Z74C" };

int consoleModelPosition (const std::string& text)
{
    for (int k = 0; k < kConsoleModelCount; ++k)
        if (text == kConsoleModelNames[k])
            return k;
    return -1;
}

int consoleModelIndexFor (const std::string& consoleText, int current)
{
    if (consoleText.size() <= 1)
        return 1;
    const int position = consoleModelPosition (consoleText);
    // "Z74R" gives 2, while a console's own name matches no entry and so keeps the model chosen
    // before connecting.
    return position >= 0 ? position : current;
}

int updateConsoleModelIndex()
{
    static constexpr const char* kPath = "setup/network/console";
    Cnode* node = localRoot != nullptr ? localRoot->findExact (kPath, static_cast<int> (std::strlen (kPath))) : nullptr;
    // The leaf test must come before the cast to Cparam below.
    if (node == nullptr || ! node->isLeaf())
        return consoleModelIndex.load();
    const int index = consoleModelIndexFor (static_cast<Cparam*> (node)->getString(), consoleModelIndex.load());
    consoleModelIndex.store (index);
    return index;
}
