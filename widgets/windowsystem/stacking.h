#pragma once
// Keeps the editor's modal boxes (its questions, messages and progress window) in front of its
// other windows. A window shown while a box waits for its answer would lie over the box where no
// window manager stacks windows (the framework's raise only asks a window manager), and every
// key and click would then be blocked with nothing on screen saying why.

// Raises the window of every modal component over all others, the topmost modal one last; while
// another window is kept always on top, the modal ones are kept so too (the framework passes a
// click on a box to the always-on-top window it believes in front). Does nothing while none is
// modal.
void raiseModalWindows();
