#include "editor/EditU1.h"

TForm1::TForm1(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Editeur Quelmar"));
    resize(1000, 700);
}
