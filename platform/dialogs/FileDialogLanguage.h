#pragma once

class QFileDialog;

// Makes a file dialog of the toolkit (our own, not the desktop's) speak the
// program's language where the toolkit's catalogue does not reach: sizes in
// the language's units ("2,00 Kio" in French), folders and file kinds named
// in it ("Dossier", "Fichier png"), and columns at least as wide as their
// headers ("Dernière modification"). The texts follow a later change of
// language. Every file dialog of both programs goes through it.
void MakeFileDialogSpeakOurLanguage(QFileDialog& dialog);
