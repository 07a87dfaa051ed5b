/*
 * Keeps the dialog's settings in plain fields and turns them into a QFileDialog built on the stack
 * at Execute. Filters are converted from pipe pairs to Qt's ";;" form, the filter index counts
 * from 1, the suffix loses its dot and the start folder is checked for existence. When testAnswer
 * is set, it replaces the dialog entirely.
 */
#include "platform/dialogs/TFileDialog.h"

#include "platform/dialogs/FileDialogLanguage.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

// Empty by default; while it is set, every Execute calls it instead of showing a dialog.
std::function<bool(TFileDialog&)> TFileDialog::testAnswer;

QString TFileDialog::qtFilter() const
{
    const QStringList parts = Filter.split(u'|');
    QStringList out;
    // Pairs are read two at a time, and a trailing description without a pattern is dropped. For
    // example, "Calendriers (*.cal)|*.cal;*.cax" gives "Calendriers (*.cal *.cax)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        // The description often already shows its pattern, "... (*.cal)".
        if (!description.contains(u'('))
            description += QStringLiteral(" (") + patterns + u')';
        else
            description = description.left(description.indexOf(u'(')).trimmed() + QStringLiteral(" (") + patterns + u')';
        out << description;
    }
    return out.join(QStringLiteral(";;"));
}

QString TFileDialog::defaultSuffix() const
{
    QString ext = DefaultExt;
    // "*.cal" and ".cal" both give "cal"; "cal" stays as it is.
    if (ext.startsWith(QStringLiteral("*.")))
        ext = ext.mid(2);
    else if (ext.startsWith(u'.'))
        ext = ext.mid(1);
    return ext;
}

QString TFileDialog::startFolder() const
{
    // A missing folder would be read as a folder and a file name: the
    // dialog would propose "Documents" as the name of the file.
    if (!InitialDir.isEmpty() && !QFileInfo(InitialDir).isDir())
        return QDir::homePath();
    return InitialDir;
}

bool TFileDialog::Execute(QWidget* owner)
{
    if (testAnswer)
        return testAnswer(*this);
    const QString filter = qtFilter();
    // The split list lines up with FilterIndex: index 1 is filters[0].
    const QStringList filters = filter.split(QStringLiteral(";;"));
    QFileDialog dialog(owner, Title, startFolder(), filter);
    dialog.setObjectName(m_objectName);
    MakeFileDialogSpeakOurLanguage(dialog);
    dialog.setAcceptMode(m_kind == Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(m_kind == Open && FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix());
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !OverwritePrompt);
    if (FilterIndex >= 1 && FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[FilterIndex - 1]);
    if (!FileName.isEmpty())
        dialog.selectFile(QFileInfo(FileName).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    // The chosen filter is written back, counting from 1; a filter not in the list leaves
    // FilterIndex unchanged.
    if (const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter()); chosen >= 0)
        FilterIndex = int(chosen) + 1;
    return true;
}
