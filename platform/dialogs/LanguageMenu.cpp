/*
 * Builds the language menu from two checkable actions, each emitting `chosen` with its language.
 * `retranslate` rewrites the title and tooltips and sets the check marks from CurrentLanguage,
 * both at construction and on each language change event.
 */
#include "platform/dialogs/LanguageMenu.h"

#include "common/Translations.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>

TLanguageMenu::TLanguageMenu(QWidget* parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("Langue1"));
    // The group is owned by the menu and makes the two checks exclusive, so checking one action
    // clears the other.
    auto* group = new QActionGroup(this);
    Francais1 = addAction(QStringLiteral("Français"));
    Francais1->setObjectName(QStringLiteral("Francais1"));
    English1 = addAction(QStringLiteral("English"));
    English1->setObjectName(QStringLiteral("English1"));
    for (QAction* item : {Francais1, English1}) {
        item->setCheckable(true);
        group->addAction(item);
    }
    connect(Francais1, &QAction::triggered, this, [this] { Q_EMIT chosen(Language::French); });
    connect(English1, &QAction::triggered, this, [this] { Q_EMIT chosen(Language::English); });
    // Runs once here so that the menu has its texts and its check before any language change
    // arrives.
    retranslate();
}

void TLanguageMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

void TLanguageMenu::retranslate()
{
    setTitle(tr("Langue"));
    // Any language other than English checks Français.
    const bool english = CurrentLanguage() == Language::English;
    English1->setChecked(english);
    Francais1->setChecked(!english);
    Francais1->setToolTip(tr("Les textes en français"));
    English1->setToolTip(tr("Les textes en anglais"));
}
