#pragma once
// The console model the editor works for. The connection page keeps it in step with the local
// leaf "setup/network/console" (the model text while connecting, the console's own name once
// connected); the rest of the editor, the default configuration of loadFactoryInit included,
// reads consoleModelIndex (startup.h).

#include <string>

inline constexpr int kConsoleModelCount = 9;

// The model names, in index order: K47, Z74, Z74R, K47C, K47P, V8, K47RACK, K47CORE, Z74C.
extern const char* const kConsoleModelNames[kConsoleModelCount];

// The position of a text that equals one of the model names exactly, or -1.
int consoleModelPosition (const std::string& text);

// The model index that a console text chooses: 1 for a text of at most one character, the
// position of a model name, and otherwise (a console's own name) the current index.
int consoleModelIndexFor (const std::string& consoleText, int current);

// Sets consoleModelIndex from the local "setup/network/console" leaf and returns it; without a
// local tree the index stays.
int updateConsoleModelIndex();
