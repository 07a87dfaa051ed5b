#pragma once

#include <QString>

class QWidget;

// The editor's message boxes, in French.

// The box that reports a failed operation (a file that cannot be written, a
// text that is not a number): the program's name as title, a stop icon, OK.
void ShowErrorBox(QWidget* parent, const QString& text);
// An error the editor explains itself: "Erreur" as title, OK.
void ShowErrorDialog(QWidget* parent, const QString& text);
// A question with OK and Cancel, OK first; true for OK.
bool ConfirmOkCancel(QWidget* parent, const QString& text);
