#pragma once

// A tool window that stays on top (the setup window, the view control) would
// cover every dialog the program opens while it is shown, a file dialog's
// name field included. Once this is called, every dialog of the application
// that is shown while such a window is on screen stays on top too, above it;
// shown when none is, it is an ordinary window again. Calling it again does
// nothing.
void KeepDialogsAboveToolWindows();

class QWidget;

// Whether a window other than `except` is shown and stays on top.
bool AToolWindowStaysOnTop(const QWidget* except = nullptr);
