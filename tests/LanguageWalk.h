#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

// The walk of the windows in a language: every text a user reads in a
// window (titles, captions, tooltips, accessible names, menu items, list
// headers) gathered with the place it was read, then searched for words of
// the other language.

struct ShownText {
    QString where; // the object names from the window down, and what was read
    QString text;
    // A text of the toolkit's own dialogs (file and colour choosers), from
    // the toolkit's catalogues: after a change of language they may lose
    // their shortcut mark ("&Ouvrir" becomes "Ouvrir").
    bool toolkit = false;
};

// Whether a text read back after a change of language is the one read
// before: the same characters, or for a toolkit text the same but for the
// shortcut mark.
inline bool SameText(const ShownText& before, const ShownText& after)
{
    if (before.where != after.where)
        return false;
    if (before.toolkit)
        return QString(before.text).remove(u'&') == QString(after.text).remove(u'&');
    return before.text == after.text;
}

namespace LanguageWalk {

inline QString pathOf(const QObject* object)
{
    QStringList names;
    for (const QObject* o = object; o; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
    return names.join(u'/');
}

inline bool inToolkitDialog(const QObject* object)
{
    for (const QObject* o = object; o; o = o->parent()) {
        if (qobject_cast<const QFileDialog*>(o) || qobject_cast<const QColorDialog*>(o))
            return true;
    }
    return false;
}

inline void add(QList<ShownText>& out, const QString& where, const QString& what, const QString& text,
                bool toolkit = false)
{
    if (!text.trimmed().isEmpty())
        out.append({where + u':' + what, text, toolkit});
}

inline void walkMenu(QList<ShownText>& out, const QString& where, const QList<QAction*>& actions)
{
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString at = where + u'/' + (action->objectName().isEmpty() ? action->text() : action->objectName());
        add(out, at, QStringLiteral("text"), action->text());
        if (action->toolTip() != action->text() && action->toolTip() != QString(action->text()).remove(u'&'))
            add(out, at, QStringLiteral("toolTip"), action->toolTip());
        if (const QMenu* sub = action->menu())
            walkMenu(out, at, sub->actions());
    }
}

inline void walkWidget(QList<ShownText>& all, const QWidget* w)
{
    QList<ShownText> out;
    const QString where = pathOf(w);
    if (w->isWindow())
        add(out, where, QStringLiteral("title"), w->windowTitle());
    add(out, where, QStringLiteral("toolTip"), w->toolTip());
    add(out, where, QStringLiteral("accessibleName"), w->accessibleName());
    add(out, where, QStringLiteral("accessibleDescription"), w->accessibleDescription());
    if (const auto* label = qobject_cast<const QLabel*>(w))
        add(out, where, QStringLiteral("text"), label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        add(out, where, QStringLiteral("text"), button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(w))
        add(out, where, QStringLiteral("title"), group->title());
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        add(out, where, QStringLiteral("placeholder"), edit->placeholderText());
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            add(out, where, QStringLiteral("item%1").arg(i), combo->itemText(i));
    }
    if (const auto* tabs = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            add(out, where, QStringLiteral("tab%1").arg(i), tabs->tabText(i));
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model()) {
        const QAbstractItemModel* model = view->model();
        for (int c = 0; c < model->columnCount(); ++c)
            add(out, where, QStringLiteral("header%1").arg(c), model->headerData(c, Qt::Horizontal).toString());
    }
    if (const auto* bar = qobject_cast<const QMenuBar*>(w))
        walkMenu(out, where, bar->actions());
    // The program's own controls (knobs, displays, panels) say their texts
    // to screen readers.
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w))) {
        add(out, where, QStringLiteral("accessible.name"), face->text(QAccessible::Name));
        add(out, where, QStringLiteral("accessible.description"), face->text(QAccessible::Description));
    }
    // The own menus of a widget (a button's, a context menu) are walked with
    // the window's menu bar when they hang from it; the others here.
    for (const QAction* action : w->actions()) {
        if (!qobject_cast<const QMenuBar*>(w))
            walkMenu(out, where, {const_cast<QAction*>(action)});
    }
    const bool toolkit = inToolkitDialog(w);
    for (ShownText& text : out)
        text.toolkit = toolkit;
    all += out;
}

} // namespace LanguageWalk

// Every text of a window and of its widgets, hidden ones included (a part
// of a window the user can show says its texts too).
inline QList<ShownText> TextsOf(const QWidget* window)
{
    QList<ShownText> out;
    LanguageWalk::walkWidget(out, window);
    for (const QWidget* w : window->findChildren<QWidget*>())
        LanguageWalk::walkWidget(out, w);
    return out;
}

// The words of a language a text of the other one must not hold. The
// French mark is simpler: an accented letter, or one of the small words
// every French sentence has. Proper names, units and texts of the user's
// data that look French are allowed, in one list.
inline const QStringList& AllowedTexts()
{
    static const QStringList allowed{
        // Proper names (programs, authors of the plate models, places).
        QStringLiteral("Quelmar"), QStringLiteral("Tessaron"), QStringLiteral("Müller et al."),
        QStringLiteral("Merdith et al."), QStringLiteral("Mollweide"),
        // The language menu names each language in itself.
        QStringLiteral("Français"), QStringLiteral("English"),
    };
    return allowed;
}

inline QString WithoutAllowed(QString text)
{
    for (const QString& allowed : AllowedTexts())
        text.replace(allowed, QStringLiteral(" "));
    return text;
}

// The first French word or letter of a text; empty when it has none.
inline QString FrenchIn(const QString& text)
{
    static const QRegularExpression french(
        QStringLiteral("[àâçéèêëîïôûùœÀÂÇÉÈÊÎÔÛ«»]|\\b(le|la|les|des|du|une|est|et|sur|avec|pour|dans|aucun|aucune|"
                       "fichier|fichiers|ouvrir|enregistrer|annuler|quitter|fermer|aide|afficher|choisir|"
                       "lieu|modèle|couches|carte|trouvailles?|jeu|données|langue|ligne|colonne|"
                       "sauvegarder|spirale|échelle|période|événement|oui|non|il|ne|pas|qui|que)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = french.match(WithoutAllowed(text));
    return m.hasMatch() ? m.captured(0) : QString();
}

// The first English word of a text; empty when it has none.
inline QString EnglishIn(const QString& text)
{
    static const QRegularExpression english(
        QStringLiteral("\\b(the|and|of|with|from|file|files|is|are|not|this|that|cannot|could|open|save|cancel|"
                       "quit|close|help|show|choose|picture|frame|frames|layer|layers|place|today|period|"
                       "event|events|language|settings|model|flat|colour|color|scale|spiral|about|edit|"
                       "row|column|yes|no)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = english.match(WithoutAllowed(text));
    return m.hasMatch() ? m.captured(0) : QString();
}

// The texts that hold a word of the other language, each with its place and
// the word found, for the failure message.
template <class Finder>
QStringList TextsWith(const QList<ShownText>& texts, Finder find)
{
    QStringList found;
    for (const ShownText& t : texts) {
        const QString word = find(t.text);
        if (!word.isEmpty())
            found << QStringLiteral("%1 = \"%2\" (%3)").arg(t.where, t.text, word);
    }
    return found;
}
