#pragma once

#include <QString>
#include <functional>

// Documents handed to the desktop's default program for their kind (an html
// page to the web browser), without waiting for it.

// Only documents to be read are handed over: web pages (html, htm), pdf and
// text files and pictures (the picture loader's extensions), by the name and
// by the file it leads to, and never a file whose content is a program (an
// executable or a script). Anything else (programs, scripts, desktop entries)
// could be run by the desktop.
bool IsDocumentToOpen(const QString& path);

enum class ShellOpenResult {
    Started,     // the opener runs; a failure it reports later goes to `failed`
    NotFound,    // no such file
    NotADocument, // refused by IsDocumentToOpen
    NoProgram,   // nothing could be started to open it
};

// Hands `path` to the desktop opener. The opener's own failure (no program for
// the kind, no browser installed) is known only when it ends: `failed` is then
// called, on the event loop, at most once. An opener still running after a
// few seconds has started the program (some openers wait for the browser).
ShellOpenResult ShellOpen(const QString& path, std::function<void()> failed = {});

// The opener program and its first arguments ("xdg-open" unless changed);
// the document's path is added last.
extern QStringList ShellOpenerCommand;

// Tests see the documents handed over through this instead of the opener:
// called once a document passed the checks; false stands for an opener that
// found nothing to open it with.
extern std::function<bool(const QString&)> ShellOpenHook;
