#pragma once

#include "viewer/time/GoToTargets.h"

#include <QDialog>
#include <optional>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Aller à...": one text box that takes a date in Ma or the name of a period
// or an event, with the names that hold the typed text listed under it
// (accents and case set aside). Enter goes to the date, the start of the
// period or the event's date; a text that leads nowhere is said so in the
// dialog, which stays open and changes nothing.
class TAllerA : public QDialog {
    Q_OBJECT
public:
    // The tables are the main window's, read at each showing; `goToDate`
    // moves the main window to a date in Ma.
    TAllerA(const ScaleTable& scale, const EventTable& events, std::function<void(double date)> goToDate,
            QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QListWidget* ListBox1 = nullptr; // the names that hold the text, best first
    QLabel* LabelMessage = nullptr;  // why the last text led nowhere
    QPushButton* BtnAller = nullptr;
    QPushButton* BtnAnnuler = nullptr;

    // The names of the tables as they are now; the text box emptied.
    void FormShow();
    void Edit1Change();
    // Enter: the name chosen in the list if the user moved into it, else
    // the typed text.
    void BtnAllerClick();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The texts in the language in use, written at the making of the dialog
    // and at every change of language; the message shown is written again.
    void retranslate();
    void showMessage();
    struct Message {
        GoToAnswer answer;
        QString typed;
    };
    std::optional<Message> m_message; // the answer the message tells, none when it is empty

    void goTo(const GoToAnswer& answer, const QString& typed);

    const ScaleTable& m_scale;
    const EventTable& m_events;
    std::function<void(double)> m_goToDate;
    QList<GoToTarget> m_targets;
    QList<int> m_listed; // the target of each line of the list
};
