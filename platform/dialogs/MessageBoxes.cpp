/*
 * Every public show function goes through `show`, which builds the button list for the kind. It
 * then either records the box in the innermost live TMessageBoxHook or runs a real QMessageBox
 * built by CreateMessageBox. Button texts are translated in the MessageBoxes context, not taken
 * from the toolkit. The default and escape answers come from the same list on both paths. Hooks
 * nest through one static pointer: each hook keeps the one it replaced and puts it back when
 * destroyed, so hooks must end in the reverse order of their creation.
 */
#include "platform/dialogs/MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The innermost live hook, or null when boxes are really shown; only TMessageBoxHook's constructor
// and destructor change it.
TMessageBoxHook* activeHook = nullptr;

QString titleOf(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Error:
        return QCoreApplication::translate("MessageBoxes", "Erreur");
    case TMessageKind::Question:
        return QCoreApplication::translate("MessageBoxes", "Confirmation");
    case TMessageKind::Information:
    case TMessageKind::Exception:
        break;
    }
    // Information and Exception boxes take the application's name as their title.
    return QApplication::applicationName();
}

QMessageBox::Icon iconOf(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Information:
        return QMessageBox::NoIcon;
    case TMessageKind::Question:
        return QMessageBox::Question;
    case TMessageKind::Error:
    case TMessageKind::Exception:
        break;
    }
    // Error and Exception share the critical icon.
    return QMessageBox::Critical;
}

struct ButtonText {
    QMessageBox::StandardButton button;
    TMessageAnswer answer;
    const char* text; // translated in the context MessageBoxes
};

// The buttons in their order on the box, with their texts in the program's
// language: the boxes say the same whether or not the toolkit's translation
// is installed.
QList<ButtonText> buttonsOf(TMessageKind kind, TQuestionButtons buttons)
{
    const ButtonText ok{QMessageBox::Ok, TMessageAnswer::Ok, QT_TRANSLATE_NOOP("MessageBoxes", "OK")};
    const ButtonText cancel{QMessageBox::Cancel, TMessageAnswer::Cancel, QT_TRANSLATE_NOOP("MessageBoxes", "Annuler")};
    const ButtonText yes{QMessageBox::Yes, TMessageAnswer::Yes, QT_TRANSLATE_NOOP("MessageBoxes", "Oui")};
    const ButtonText no{QMessageBox::No, TMessageAnswer::No, QT_TRANSLATE_NOOP("MessageBoxes", "Non")};
    // Anything but a question gets OK alone, whatever `buttons` says; a hook still records the
    // `buttons` it was given.
    if (kind != TMessageKind::Question)
        return {ok};
    switch (buttons) {
    case TQuestionButtons::OkCancel:
        return {ok, cancel};
    case TQuestionButtons::YesNo:
        return {yes, no};
    case TQuestionButtons::NoOk:
        return {no, ok};
    }
    // Reached only for a value outside the enum, which falls back to OK alone.
    return {ok};
}

TMessageAnswer defaultAnswer(const QList<ButtonText>& buttons)
{
    // Ok is searched over the whole list before Yes. For NoOk, the default is therefore Ok
    // although No comes first on the box.
    for (TMessageAnswer preferred : {TMessageAnswer::Ok, TMessageAnswer::Yes})
        for (const ButtonText& b : buttons)
            if (b.answer == preferred)
                return preferred;
    // Not reached for any list buttonsOf returns, since each list holds Ok or Yes; every list has
    // at least one button.
    return buttons.first().answer;
}

TMessageAnswer escapeAnswer(const QList<ButtonText>& buttons)
{
    // Cancel is preferred before No, so Escape answers Cancel for OkCancel and No for both YesNo
    // and NoOk.
    for (TMessageAnswer preferred : {TMessageAnswer::Cancel, TMessageAnswer::No})
        for (const ButtonText& b : buttons)
            if (b.answer == preferred)
                return preferred;
    return buttons.last().answer;
}

QMessageBox::StandardButton standardButton(const QList<ButtonText>& buttons, TMessageAnswer answer)
{
    for (const ButtonText& b : buttons)
        if (b.answer == answer)
            return b.button;
    // NoButton when no button on the box carries that answer.
    return QMessageBox::NoButton;
}

TMessageAnswer show(TMessageKind kind, const QString& text, TQuestionButtons buttons, QWidget* owner)
{
    const QList<ButtonText> choices = buttonsOf(kind, buttons);
    if (activeHook) {
        TMessageAnswer answer = defaultAnswer(choices);
        // Only questions consume queued answers; messages and errors take their default, Ok, and
        // leave the queue untouched.
        if (kind == TMessageKind::Question && !activeHook->Answers.isEmpty())
            answer = activeHook->Answers.takeFirst();
        activeHook->Shown.append({kind, titleOf(kind), text, answer, buttons});
        return answer;
    }
    const std::unique_ptr<QMessageBox> box = CreateMessageBox(kind, text, buttons, owner);
    const int pressed = box->exec();
    // exec returns the pressed standard button's value, which is matched back to its answer.
    for (const ButtonText& b : choices)
        if (pressed == b.button)
            return b.answer;
    // Any result that matches no listed button answers as Escape would, for example Cancel for
    // OkCancel.
    return escapeAnswer(choices);
}

} // namespace

std::unique_ptr<QMessageBox> CreateMessageBox(TMessageKind kind, const QString& text, TQuestionButtons buttons,
                                              QWidget* owner)
{
    const QList<ButtonText> choices = buttonsOf(kind, buttons);
    // The texts break their lines with a carriage return, as message boxes
    // have always shown them; Qt breaks lines at a line feed only.
    QString shown = text;
    // "a\r\nb" and "a\rb" both become "a\nb"; pairs are replaced first so that a CR LF does not
    // give two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    auto box = std::make_unique<QMessageBox>(iconOf(kind), titleOf(kind), shown, QMessageBox::NoButton, owner);
    box->setObjectName(QStringLiteral("MessageBox"));
    for (const ButtonText& b : choices)
        box->addButton(b.button)->setText(QCoreApplication::translate("MessageBoxes", b.text));
    box->setDefaultButton(standardButton(choices, defaultAnswer(choices)));
    // setEscapeButton wants the button widget, so the widget is looked up from its standard
    // button.
    box->setEscapeButton(box->button(standardButton(choices, escapeAnswer(choices))));
    return box;
}

void ShowMessage(const QString& text, QWidget* owner)
{
    // Only plain messages fall back to the active window; errors, exceptions and questions keep a
    // null owner as given.
    show(TMessageKind::Information, text, TQuestionButtons::OkCancel, owner ? owner : QApplication::activeWindow());
}

void ShowErrorMessage(const QString& text, QWidget* owner)
{
    show(TMessageKind::Error, text, TQuestionButtons::OkCancel, owner);
}

void ShowErrorMessageIfAny(const QString& text, QWidget* owner)
{
    // An empty text shows nothing and records nothing in a hook.
    if (!text.isEmpty())
        ShowErrorMessage(text, owner);
}

void ShowException(const QString& text, QWidget* owner)
{
    show(TMessageKind::Exception, text, TQuestionButtons::OkCancel, owner);
}

TMessageAnswer AskQuestion(const QString& text, TQuestionButtons buttons, QWidget* owner)
{
    return show(TMessageKind::Question, text, buttons, owner);
}

// Becomes the innermost hook and remembers the previous one, which may be null.
TMessageBoxHook::TMessageBoxHook() : m_outer(activeHook)
{
    activeHook = this;
}

TMessageBoxHook::~TMessageBoxHook()
{
    activeHook = m_outer;
}

// In the order the boxes were shown, with questions and messages mixed.
QStringList TMessageBoxHook::texts() const
{
    QStringList all;
    for (const Box& b : Shown)
        all.append(b.text);
    return all;
}

QStringList TMessageBoxHook::texts(TMessageKind kind) const
{
    QStringList some;
    for (const Box& b : Shown)
        if (b.kind == kind)
            some.append(b.text);
    return some;
}
