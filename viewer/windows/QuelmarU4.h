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

    // Loads the credits; raises an error naming the file when it cannot be
    // read or is no credits text (not a regular file, or over 16 MB).
    void FormCreate();

    // The line that ends a text too long to be shown whole.
    static QString ShortenedText();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    // The texts in the language in use, written at the making of the window
    // and at every change of language.
    void retranslate();
    bool m_made = false; // the credits were read once: a change of language reads them again
    QString m_programFolder;
};
