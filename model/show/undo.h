#pragma once
// The undo snapshot taken before a scene or cue load replaces much of the console state, and
// the show-stepping command behind the previous, next, undo and go keys.

#include <string>

// Forgets the snapshot: no snapshot, time "00:00:00".
void resetUndoSnapshot();
// Stores the local time and the text of the whole console tree (absolute paths; the "-"
// subtrees are not in it), then sets the local "undopoint" to 1. The snapshot grows with the
// tree: nothing of it is cut.
void takeUndoSnapshot();
// With a snapshot: starts a background load of a copy of it into the console tree, forgets it
// and sets "undopoint" to 0. Without one nothing happens.
void restoreUndoSnapshot();
bool hasUndoSnapshot();
// The time the snapshot was taken, "hh:mm:ss".
std::string undoTimeText();

// The commands of runShowControlCommand.
enum ShowControlCommand
{
    ShowPrevious = 0,
    ShowNext = 1,
    ShowUndo = 2,
    ShowGo = 3
};

// Steps the show control that the editor preference "show_control" chooses (0 PC cues, 1 PC
// scenes, 2 PC snippets, 3 the console's show in the mode of the console preference
// "show_control"):
// - previous / next move the mode's cursor "pos" to the nearest usable entry before or after it
//   (cues with a number that are not skipped; scenes and snippets that hold data), and leave it
//   where it is when there is none;
// - undo asks "Restore console state?" and on "Ok" restores the local snapshot, or, when the
//   console holds the undo point, sends "/-action/doundo" to it;
// - go asks the show pages to load the cursor's entry when it is not the show's current one.
void runShowControlCommand (int command);
// The same for a show-control setting given by the caller (0-3 as above), whatever the
// preference holds: a show page steps the show it works on, in the mode it follows.
void runShowControlCommand (int command, int setting);
