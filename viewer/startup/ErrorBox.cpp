/*
 * Shows an error text in a modal critical box titled with the application's name, unless a hook
 * takes the text instead.
 */
#include "viewer/startup/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

std::function<void(const QString&)> ShowExceptionHook;

void ShowException(const QString& message)
{
    if (ShowExceptionHook) {
        ShowExceptionHook(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message, QMessageBox::Ok);
    box.exec();
}
