#pragma once
// The console's own show commands: store, recall, copy, rename, delete and add entries of the
// console's show (kind "scene", "snippet" or "cue"). Each builds one message and sends it at
// once whenever the UDP connection exists; callers send them only while connected. None waits
// for a reply: the console reports the changed entries like any other show message.

#include <string>

bool sendSave (const std::string& kind, int index, const std::string& name, const std::string& note);
bool sendLoad (const std::string& kind, int index);
bool sendCopy (const std::string& kind, int sourceIndex, int destinationIndex);
bool sendRename (const std::string& kind, int index, const std::string& name, const std::string& note);
bool sendDelete (const std::string& kind, int index);
bool sendAddCue (int cueNumber);
