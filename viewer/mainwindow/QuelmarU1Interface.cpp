// The main window's interface configuration and lock commands.
#include "viewer/mainwindow/QuelmarU1.h"

void TQuelmarF1::ApplyConfiguration(const QString&)
{
}

void TQuelmarF1::Motdepasse1Click(QObject*)
{
}

void TQuelmarF1::Blocage1Click(QObject*)
{
}

void TQuelmarF1::Paramtrerlinterface1Click(QObject*)
{
}

void TQuelmarF1::Ouvrirconfiguration1Click(QObject*)
{
}

void TQuelmarF1::Sauvegarderconfiguration1Click(QObject*)
{
}
