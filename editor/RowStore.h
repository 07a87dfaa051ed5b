#pragma once

#include "editor/FileKind.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

class IniFile;

// Raised when a row would be written under the name of another section of
// its file, which would overwrite that other row's data; what() is the
// French message, ready to show.
class RowNameTaken : public std::runtime_error {
public:
    RowNameTaken(const QString& name, const QString& fileName);
    QString message() const { return QString::fromUtf8(what()); }
};

// The cells of the row of section `name`: the name, then the values of the
// kind's keys (empty when absent).
QStringList ReadRow(const IniFile& ini, TFileKind kind, const QString& name);
// Every row of the file as ReadRow reads it, sorted by date (ExchangeSortByDate):
// one pass over the file, however many rows it has.
QList<QStringList> ReadRowsByDate(const IniFile& ini, TFileKind kind);

// Writes a row back: the section `oldName` (empty for a row that has none
// yet) is erased and the kind's keys are written from cells 1.. into the
// section named by cell 0, every key, empty ones included (but for the
// optional keys, KeyWrittenWhenEmpty), as one update of the file, so a
// failed write leaves the file as it was. The section therefore moves to
// the end of the file. Names are compared and written in the one form the
// file holds them in (IniDocument::storedName); a name of blanks only
// writes nothing. Raises RowNameTaken when cell 0 names another
// existing section, and IniWriteError when the file cannot be written.
void WriteRow(IniFile& ini, TFileKind kind, const QString& oldName, const QStringList& cells);

// The French hint for the first character of `text` that the file cannot
// hold (a line break, or a character outside its encoding); empty when
// every character fits.
QString UnstorableCharacterHint(const IniFile& ini, const QString& text);

// `text` with each character the file cannot hold replaced by its plain
// form ("−" by "-", a line break by a space) or, when there is none, left
// out; `hint`, when given, receives the French hint about the first one
// (empty when the text fits as it is).
QString StorableCellText(const IniFile& ini, const QString& text, QString* hint = nullptr);

// The plain character that stands for `c` in a file that cannot hold it,
// or empty when there is none.
QString PlainReplacement(char32_t c);
