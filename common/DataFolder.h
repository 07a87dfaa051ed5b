#pragma once

#include <QString>

// Where the programs find their data files.
//
// A program folder that its user may write (a build tree, a portable copy,
// root on an installation) holds the data files itself, as always. An
// installed program folder is read-only for ordinary users: they read the
// data set there until they have a copy of their own in their user data
// folder, and from then on they read and edit that copy. Tessaron offers to
// make the copy at the first change it would write.
//
// The files of the installation itself (the programs, the unlock-password
// files) stay in the program folder: they are never copied, and they are
// always read from ProgramFolder(), never from the data folder.

// The user's own data folder, with its trailing separator: Quelmar's
// application data folder (for example ~/.local/share/Quelmar/). Tessaron
// uses the same one.
QString UserDataFolder();

// True when the running user may create and replace files in `folder`.
bool IsWritableFolder(const QString& folder);

// True when `folder` holds a complete copy of a data set (its catalogue is
// written last, so a copy cut short does not count).
bool HoldsDataSetCopy(const QString& folder);

struct DataFolders {
    // The folder whose data files the programs read, with its trailing
    // separator.
    QString data;
    // Set when `data` is the read-only program folder: where the user's copy
    // of the data set would go.
    QString copyTarget;
};

// The rule above, for the program folder and the user's data folder.
DataFolders ChooseDataFolders(const QString& programFolder, const QString& userFolder);

// True when a file or folder directly in the program folder belongs to the
// installation and is left out of the user's copy.
bool IsInstallationFile(const QString& name);

// Copies the data set of `programFolder` into `userFolder` (created when
// missing): every file and sub-folder but the installation's own, readable
// and writable by the user. Files already there are replaced; other files of
// the user are left alone. The catalogue is copied last, so the copy counts
// only once complete. False, with `error` set to a French explanation, when
// the copy could not be made.
bool CopyDataSet(const QString& programFolder, const QString& userFolder, QString* error = nullptr);
