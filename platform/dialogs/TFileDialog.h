#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// The settings of an open or save dialog, kept from creation to use; the
// dialog itself is made only when it is run. Filters are written as pairs
// "Description|pattern|Description|pattern".
class TFileDialog {
public:
    enum Kind { Open, Save };

    explicit TFileDialog(Kind kind, QString objectName) : m_kind(kind), m_objectName(std::move(objectName)) {}

    Kind kind() const { return m_kind; }
    const QString& objectName() const { return m_objectName; }

    QString Filter;
    QString DefaultExt;     // without the dot; "*.cal" is read as "cal"
    QString InitialDir;
    QString Title;
    QString FileName;       // the chosen file after Execute, or a proposed one before
    int FilterIndex = 1;    // the filter shown first, then the one chosen, from 1
    bool OverwritePrompt = false;
    bool PathMustExist = false;
    bool FileMustExist = false;

    // Runs the dialog modally over `owner`; true when the user chose a file
    // (then in FileName, with DefaultExt added when the name had none).
    bool Execute(QWidget* owner = nullptr);

    // The Qt form of Filter ("Description (*.cal);;...").
    QString qtFilter() const;
    QString defaultSuffix() const;
    // The folder the dialog opens in: InitialDir, or the home folder when
    // InitialDir names no existing folder.
    QString startFolder() const;

    // Tests answer dialogs through this: given the dialog, it fills FileName
    // and returns what Execute should.
    static std::function<bool(TFileDialog&)> testAnswer;

private:
    Kind m_kind;
    QString m_objectName;
};
