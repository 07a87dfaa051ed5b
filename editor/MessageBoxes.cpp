/*
 * Shows the editor's modal boxes through one helper that builds a named QMessageBox, makes OK the
 * default button and blocks in exec() until the user answers; the public functions only choose
 * icon, title and buttons.
 */
#include "editor/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

int ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    // OK is the default in the OK/Cancel question too, so Enter confirms.
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec();
}

} // namespace

void ShowErrorBox(QWidget* parent, const QString& text)
{
    ask(parent, QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok);
}

void ShowErrorDialog(QWidget* parent, const QString& text)
{
    ask(parent, QMessageBox::Critical, QStringLiteral("Erreur"), text, QMessageBox::Ok);
}

bool ConfirmOkCancel(QWidget* parent, const QString& text)
{
    return ask(parent, QMessageBox::Question, QStringLiteral("Confirmation"), text,
               QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}
