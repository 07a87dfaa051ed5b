// The main window's personal spiral commands.
#include "viewer/mainwindow/QuelmarU1.h"

void TQuelmarF1::Personnalise1Click(QObject*)
{
}

void TQuelmarF1::Editervnement1Click(QObject*)
{
}

void TQuelmarF1::Sauvegarder1Click(QObject*)
{
}

void TQuelmarF1::Ouvrir1Click(QObject*)
{
}
