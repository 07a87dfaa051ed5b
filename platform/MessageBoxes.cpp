/*
 * Shows the two modal boxes with an OK button only; when MessageBoxHook is set, each one passes
 * its text, and whether it is an error, to the hook instead and shows nothing.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

std::function<void(const QString&, bool)> MessageBoxHook;

void ShowMessage(const QString& text)
{
    if (MessageBoxHook) {
        MessageBoxHook(text, false);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void ShowErrorMessage(const QString& text, QWidget* owner)
{
    if (MessageBoxHook) {
        MessageBoxHook(text, true);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Erreur"), text, QMessageBox::Ok, owner);
    box.exec();
}
