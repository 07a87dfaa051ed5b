#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class TPanel;

// The about box, also the splash of the start-up: once shown it refuses to
// close until it has been on screen for HoldMs (4 s), whatever asks it to.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    TPanel* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Credits = nullptr;
    QLabel* LabelTemp = nullptr;
    QPushButton* OKButton = nullptr;

    // The tick count (ms, 32 bits) when the box was last shown; 0 after OK.
    quint32 ShownTick = 0;
    int HoldMs = 4000;
    // The system's millisecond tick count; tests give their own clock.
    std::function<quint32()> TickCount;

    void FormShow();
    // Holds the close request until HoldMs have passed since ShownTick,
    // keeping every window responsive meanwhile.
    void FormCloseQuery(bool& CanClose);
    void OKButtonClick(QObject* Sender);
    // The box as the menu shows it: modal, with OK and without the loading label.
    void ShowAbout();

    // Milliseconds since the box was shown, right across the wrap of the
    // 32-bit tick count.
    static quint32 Elapsed(quint32 now, quint32 shown) { return now - shown; }

    bool isHolding() const { return m_holding; }

    // Every way of closing a dialog ends here: the hold applies to all.
    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The texts in the language in use, written at the making of the window
    // and at every change of language.
    void retranslate();
    bool m_holding = false;
};
