// What Qt cannot ask of an X11 window manager. On other platforms these do nothing. GUI thread
// only.
#pragma once

class QWidget;

// On a bare X server, as a kiosk may run it, nobody acts on the state of a window.
bool LacksWindowManager(const QWidget& window);

// Holds until the window is hidden: the window manager forgets it then.
void SetTaskBarEntry(const QWidget& window, bool listed);

// Whether the keys go to the window, or will again once the window manager lets go of them. Qt
// takes a window that is being dragged for one that has lost the focus.
bool HasInputFocus(const QWidget& window);
