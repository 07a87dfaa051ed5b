#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QMessageBox;
class QWidget;

// The message boxes of both programs, modal, with French button texts.

// The button the user pressed.
enum class TMessageAnswer { Ok, Cancel, Yes, No };

// The buttons of a question, in their order on the box. The default button
// (Enter) is OK, else Yes; Escape answers Cancel, else No.
enum class TQuestionButtons { OkCancel, YesNo, NoOk };

enum class TMessageKind {
    Information, // the application's name as title, no icon
    Error,       // an error the program explains: "Erreur" as title, error icon
    Exception,   // the application's standard error box: its name as title, error icon
    Question,    // "Confirmation" as title, question icon
};

// A plain message, OK only; without an owner it belongs to the active window.
void ShowMessage(const QString& text, QWidget* owner = nullptr);
// An error the program explains, OK only.
void ShowErrorMessage(const QString& text, QWidget* owner = nullptr);
// The same when there is an error to show: nothing for an empty text (a file
// that was read says no refusal).
void ShowErrorMessageIfAny(const QString& text, QWidget* owner = nullptr);
// An error raised by an operation, shown with its own text, OK only.
void ShowException(const QString& text, QWidget* owner = nullptr);
// A question; returns the button pressed (closing the box answers as Escape).
TMessageAnswer AskQuestion(const QString& text, TQuestionButtons buttons, QWidget* owner = nullptr);
// An OK/Cancel question; true for OK.
inline bool ConfirmOkCancel(const QString& text, QWidget* owner = nullptr)
{
    return AskQuestion(text, TQuestionButtons::OkCancel, owner) == TMessageAnswer::Ok;
}

// The box of a kind, built and not shown; the functions above show it.
// Messages and errors have OK only, whatever `buttons` says.
std::unique_ptr<QMessageBox> CreateMessageBox(TMessageKind kind, const QString& text,
                                              TQuestionButtons buttons = TQuestionButtons::OkCancel,
                                              QWidget* owner = nullptr);

// Tests answer the boxes through this. While one lives, no box is shown:
// each is recorded in Shown, and a question takes the answer at the front of
// Answers (its default button when the queue is empty). Messages and errors
// have only OK and take nothing from the queue.
class TMessageBoxHook {
public:
    struct Box {
        TMessageKind kind;
        QString title;
        QString text;
        TMessageAnswer answer;
        TQuestionButtons buttons; // as asked; OkCancel for a message
    };

    TMessageBoxHook();
    ~TMessageBoxHook();
    TMessageBoxHook(const TMessageBoxHook&) = delete;
    TMessageBoxHook& operator=(const TMessageBoxHook&) = delete;

    QList<TMessageAnswer> Answers;
    QList<Box> Shown;

    // The texts of the boxes shown, of one kind or of all.
    QStringList texts() const;
    QStringList texts(TMessageKind kind) const;

private:
    TMessageBoxHook* m_outer;
};
