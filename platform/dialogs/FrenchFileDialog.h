#pragma once

class QFileDialog;

// Makes a file dialog of the toolkit (our own, not the desktop's) speak
// French where its translation does not reach: sizes in French units
// ("2,00 Kio"), folders and file kinds named in French ("Dossier",
// "Fichier png"), and columns at least as wide as their headers
// ("Dernière modification"). Every file dialog of both programs goes
// through it.
void MakeFileDialogFrench(QFileDialog& dialog);
