#pragma once

#include <QString>

// The text of Tessaron's "--help", with `dataFolders`, the French text saying
// where the data files are read and written.
QString TessaronUsage(const QString& command, const QString& dataFolders);
