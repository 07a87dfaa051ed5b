#pragma once

#include <QString>
#include <functional>

// Hands a document to the desktop's default program for its kind (an html
// page to the web browser), without waiting for it. False when the file does
// not exist or no program could be started for it.
bool ShellOpen(const QString& path);

// Tests see the documents handed over through this instead of a browser.
extern std::function<bool(const QString&)> ShellOpenHook;
