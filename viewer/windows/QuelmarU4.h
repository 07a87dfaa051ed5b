#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;
class TScrewPanel;

// The credits: "Credits.rtf" of the program folder, read once when the
// window is made, shown read-only.
class TQuelmarRTF : public QDialog {
    Q_OBJECT
public:
    explicit TQuelmarRTF(const QString& programFolder, QWidget* parent = nullptr);

    TScrewPanel* ScrewPanel1 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QPushButton* Button1 = nullptr;

    // Loads the credits; raises an error naming the file when it cannot be read.
    void FormCreate();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString m_programFolder;
};
