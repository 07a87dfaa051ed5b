#pragma once

#include <QMainWindow>

// The window of Tessaron, the editor of the data files.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const QString& programFolder, QWidget* parent = nullptr);

    const QString& programFolder() const { return m_programFolder; }

private:
    QString m_programFolder;
};
