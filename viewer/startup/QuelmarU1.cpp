/*
 * Names the main window, sets its title and a fixed 912 × 654 central area, and keeps the program
 * folder that programFolder() hands back.
 */
#include "viewer/startup/QuelmarU1.h"

#include <QWidget>

TQuelmarF1::TQuelmarF1(const QString& programFolder, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), m_programFolder(programFolder)
{
    Q_UNUSED(arguments);
    setObjectName(QStringLiteral("QuelmarF1"));
    setWindowTitle(QStringLiteral("Quelmar v beta 0.3.2.1"));
    auto* client = new QWidget(this);
    client->setFixedSize(912, 654);
    setCentralWidget(client);
}
