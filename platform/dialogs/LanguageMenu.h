#pragma once

#include "common/Language.h"

#include <QMenu>

class QAction;

// The menu "Langue" ("Language" in English) of both programs: "Français"
// and "English", each named in its own language so that a user who does not
// read the one in use finds theirs; the language in use is checked. Choosing
// one emits `chosen`; the program then switches (UseLanguage), and every
// window, this menu included, writes its texts again.
class TLanguageMenu : public QMenu {
    Q_OBJECT
public:
    explicit TLanguageMenu(QWidget* parent = nullptr);

    QAction* Francais1;
    QAction* English1;

Q_SIGNALS:
    void chosen(Language language);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
