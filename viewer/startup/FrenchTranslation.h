#pragma once

class QCoreApplication;

// Loads Qt's own French texts (standard buttons "OK", "Annuler", "Oui",
// "Non", the file dialogs) and makes French the default language of the
// dialogs. Returns false when the translation files are not installed.
bool InstallFrenchTranslation(QCoreApplication& app);
