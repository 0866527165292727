#pragma once
// Operations on the two shows: guarded wrappers that send one show command about an entry of the
// console's show, the local show's clear, cue recall and reset, and the writer of one strip's
// sections into a snippet text.

#include <array>
#include <functional>
#include <string>

class Cshow;

// The console's show commands as the link sends them (the link installs them for as long as it
// exists). Every entry may be left empty, which sends nothing. The wrappers below send only while
// the link is connected (linkIsConnected).
struct ConsoleShowCommands
{
    std::function<bool (const std::string& kind, int index, const std::string& name, const std::string& note)> sendRename;
    std::function<bool (const std::string& kind, int sourceIndex, int destination)> sendCopy;
    std::function<bool (const std::string& kind, int index)> sendLoad;
    std::function<bool (const std::string& kind, int index, const std::string& name, const std::string& note)> sendSave;
    std::function<bool (const std::string& kind, int index)> sendDelete;
    std::function<bool (int cueNumber)> sendAddCue;
};
void setConsoleShowCommands (ConsoleShowCommands commands);

// Console-show wrappers. Each refuses an index out of range or an entry of the console's show
// that holds nothing (scenes and snippets: "hasdata" 0; cues: "numb" 0). The result is true only
// when the command went out: refused, not connected or not sent all answer false, and then
// nothing else changes. The scene and cue loads set the local "undopoint" to 2 once sent.
bool renameSnippetOnConsole (const std::string& name, int index);
bool renameSceneOnConsole (const std::string& name, const std::string& notes, int index);
bool renameCueOnConsole (int index, const std::string& name);
// Refused also when the source cue's number equals the number for the copy.
bool copyCueOnConsole (int sourceIndex, int number);
bool loadSnippetOnConsole (int index);
bool loadSceneOnConsole (int index);
bool loadCueOnConsole (int index);

// Plain commands for the show pages, which check the entries themselves: each goes out only
// while the link is connected and the index lies in the kind's range (scenes and snippets 0-99,
// cues 0-499); true when it went out.
bool saveOnConsole (const std::string& kind, int index, const std::string& name, const std::string& notes);
bool deleteOnConsole (const std::string& kind, int index);
bool copyOnConsole (const std::string& kind, int sourceIndex, int destination);
bool addCueOnConsole (int cueNumber);

// Makes row (-1 for none) the current entry of one of the two shows, as a show page does when it
// loads an entry. Only one show has a current entry: a row in the local show clears the console
// show's current entry (on the console too, while connected), a row in the console's show clears
// the local one.
void setCurrentEntry (Cshow& show, int row);

// Local show: clears one entry through the setters (an index out of range is ignored); scenes
// and snippets also lose their data-folder file (a missing file is no error).
void clearLocalCue (int index);
void clearLocalScene (int index);
void clearLocalSnippet (int index);

// Recalls cue i of the local show: its scene and snippet together when both hold data, else
// the scene alone, else the snippet alone (moving the local page's cursor to it once it loaded).
// False for an empty cue, one whose scene and snippet hold nothing, and one whose files the file
// store refused (the mixer and the cursors then stay as they were).
bool loadLocalCue (int index);
// Whether cue i of the local show recalls anything: it is in use, and its scene or its snippet
// holds data.
bool localCueRecalls (int index);

// Resets the local show: header name "Z74-Edit Show", masks 0, version "Z74-Edit 3.00", every
// snippet and scene cleared with its file, every cue cleared; then saves the show store.
bool initialiseShowData();

// The sections that writeSnippetChannel writes per strip (flag i chooses row i: 0 head-amp,
// preamp and delay; 1 config; 2 eq; 3 gate and dyn; 4 insert; 5 grp; 6 fader and pan; 7 on;
// 8-10 sends 1-8, 9-12, 13-16 of strips 0-47; 11 mono and mlevel; 12 the matrix sends 1-6 of
// buses and mains).
extern std::array<int, 13> snippetChannelFlags;

// Cuts the file store's buffer to position, appends the chosen sections of strip n (0-71) with
// absolute paths and returns the new length (position unchanged for a strip out of range).
int writeSnippetChannel (int strip, int position);
