#pragma once

class QCoreApplication;

// Loads the toolkit's own French texts (the file and colour dialogs, the
// standard buttons of its own boxes). Returns false when the translation
// files are not installed.
bool InstallFrenchTranslation(QCoreApplication& app);
