#pragma once

#include <QString>
#include <functional>

class QWidget;

// The program's modal message boxes, each with an OK button only.

// A plain message, titled with the application's name.
void ShowMessage(const QString& text);

// An error, with the error icon and the title "Erreur".
void ShowErrorMessage(const QString& text, QWidget* owner = nullptr);

// Tests collect the texts through this instead of a modal box; `error` tells
// which of the two boxes it would have been.
extern std::function<void(const QString& text, bool error)> MessageBoxHook;
