#pragma once

#include <QMainWindow>
#include <QStringList>

// The main window of Quelmar: it owns the whole state of the viewer.
class TQuelmarF1 : public QMainWindow {
    Q_OBJECT
public:
    // programFolder ends with a separator; arguments are the command-line
    // arguments after the program name.
    TQuelmarF1(const QString& programFolder, const QStringList& arguments, QWidget* parent = nullptr);

    const QString& programFolder() const { return m_programFolder; }

private:
    QString m_programFolder;
};
