// The main menu of the main window.
#include "viewer/mainwindow/QuelmarU1.h"

#include "platform/controls/Glyphs.h"
#include "platform/dialogs/LanguageMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Creates an untitled menu under the given parent. The title is written later by retranslateMenu,
// so that function can only run after buildMenu has created every menu.
QMenu* menu(QWidget* parent, const char* name)
{
    auto* m = new QMenu(parent);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

// Adds an action with empty text, in creation order. The visible text comes from retranslateMenu,
// so only the object name identifies the item until then.
QAction* item(QMenu* menu, const char* name)
{
    QAction* a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// Returns the separator action itself so it can get an object name like the other entries.
QAction* separator(QMenu* menu, const char* name)
{
    QAction* a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

// Every menu item goes through this wrapper. The handler receives the QAction as its sender, so
// Personnalise1Click gets Personnalise1 rather than Donnes1 and reloads the events on leaving.
// Pointdevue1Click flips its own mark, so one click changes it once, not twice.
void TQuelmarF1::connectItem(QAction* item, void (TQuelmarF1::*handler)(QObject*))
{
    connect(item, &QAction::triggered, this, [this, item, handler] {
        // Qt turns a check item's mark over before this runs; turn it back,
        // as here the handler alone sets the mark.
        if (item->isCheckable())
            item->setChecked(!item->isChecked());
        (this->*handler)(item);
    });
}

void TQuelmarF1::buildMenu()
{
    // The order fixes the index: entry 0 is the Padlock(false) icon, entry 1 the Padlock(true)
    // icon.
    m_imagesMenu = {Glyphs::icon(Glyphs::Padlock(false)), Glyphs::icon(Glyphs::Padlock(true))};

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    // Items appear in the order they are created here: Allera1, Lecture1, the speed submenu,
    // Palogographie1, a separator, the settings submenu, then Quitter1.
    Fichier1 = menu(this, "Fichier1");
    Allera1 = item(Fichier1, "Allera1");
    Allera1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    Allera1->setShortcutContext(Qt::WindowShortcut);
    Lecture1 = item(Fichier1, "Lecture1");
    Lecture1->setCheckable(true);
    Lecture1->setShortcut(QKeySequence(Qt::Key_Space));
    Lecture1->setShortcutContext(Qt::WindowShortcut);
    // Empty here. buildPlayControls fills it with the speed and direction choices and reads this
    // pointer, so it must run after buildMenu.
    VitesseLecture1 = menu(Fichier1, "VitesseLecture1");
    Fichier1->addMenu(VitesseLecture1);
    // The continents' window has nothing to do with the spiral: it stays
    // reachable in every view mode, also where "Spirale" is disabled.
    Palogographie1 = item(Fichier1, "Palogographie1");
    Palogographie1->setCheckable(true); // mirrors whether the window of the continents is shown
    N4 = separator(Fichier1, "N4");
    Paramtrer1 = menu(Fichier1, "Paramtrer1");
    Motdepasse1 = item(Paramtrer1, "Motdepasse1");
    Blocage1 = item(Paramtrer1, "Blocage1");
    N3 = separator(Paramtrer1, "N3");
    Paramtrerlinterface1 = item(Paramtrer1, "Paramtrerlinterface1");
    Paramtrerlinterface1->setCheckable(true);
    Ouvrirconfiguration1 = item(Paramtrer1, "Ouvrirconfiguration1");
    Sauvegarderconfiguration1 = item(Paramtrer1, "Sauvegarderconfiguration1");
    Fichier1->addMenu(Paramtrer1);
    showLock(); // closed at the start
    Quitter1 = item(Fichier1, "Quitter1");
    bar->addMenu(Fichier1);

    // Gets no items in this function.
    Donnes1 = menu(this, "Donnes1");
    bar->addMenu(Donnes1);

    SpiraleMenu = menu(this, "SpiraleMenu");
    Pointdevue1 = item(SpiraleMenu, "Pointdevue1");
    Pointdevue1->setCheckable(true); // mirrors whether the tool window is shown
    Personnalise1 = item(SpiraleMenu, "Personnalise1");
    Personnalise1->setCheckable(true);
    Editervnement1 = item(SpiraleMenu, "Editervnement1");
    // These three stay disabled until Personnalise1Click enables them on entering personal mode,
    // and it disables them again on leaving.
    Editervnement1->setEnabled(false);
    Sauvegarder1 = item(SpiraleMenu, "Sauvegarder1");
    Sauvegarder1->setEnabled(false);
    Ouvrir1 = item(SpiraleMenu, "Ouvrir1");
    Ouvrir1->setEnabled(false);
    N2 = separator(SpiraleMenu, "N2");
    Exporterimage1 = item(SpiraleMenu, "Exporterimage1");
    bar->addMenu(SpiraleMenu);

    // The "?" menu (its title comes from retranslateMenu). It is added last so the language menu
    // can be placed before it.
    N1 = menu(this, "N1");
    Aide1 = item(N1, "Aide1");
    Aide1->setShortcut(QKeySequence(Qt::Key_F1));
    Aide1->setShortcutContext(Qt::WindowShortcut);
    Crdits1 = item(N1, "Crdits1");
    Apropos1 = item(N1, "Apropos1");
    bar->addMenu(N1);

    Langue1 = new TLanguageMenu(this);
    // Inserting before N1's menu action puts the language menu between "Spirale" and "?".
    bar->insertMenu(N1->menuAction(), Langue1);
    // The language menu reports its choice through its own signal, so it does not go through
    // connectItem.
    connect(Langue1, &TLanguageMenu::chosen, this, &TQuelmarF1::Langue1Choose);

    // Connections are made only after every item exists, and each item gets exactly one
    // connection.
    connectItem(Allera1, &TQuelmarF1::Allera1Click);
    connectItem(Lecture1, &TQuelmarF1::Lecture1Click);
    connectItem(Motdepasse1, &TQuelmarF1::Motdepasse1Click);
    connectItem(Blocage1, &TQuelmarF1::Blocage1Click);
    connectItem(Paramtrerlinterface1, &TQuelmarF1::Paramtrerlinterface1Click);
    connectItem(Ouvrirconfiguration1, &TQuelmarF1::Ouvrirconfiguration1Click);
    connectItem(Sauvegarderconfiguration1, &TQuelmarF1::Sauvegarderconfiguration1Click);
    connectItem(Quitter1, &TQuelmarF1::Quitter1Click);
    connectItem(Pointdevue1, &TQuelmarF1::Pointdevue1Click);
    connectItem(Palogographie1, &TQuelmarF1::Palogographie1Click);
    connectItem(Personnalise1, &TQuelmarF1::Personnalise1Click);
    connectItem(Editervnement1, &TQuelmarF1::Editervnement1Click);
    connectItem(Sauvegarder1, &TQuelmarF1::Sauvegarder1Click);
    connectItem(Ouvrir1, &TQuelmarF1::Ouvrir1Click);
    connectItem(Exporterimage1, &TQuelmarF1::Exporterimage1Click);
    connectItem(Aide1, &TQuelmarF1::Aide1Click);
    connectItem(Crdits1, &TQuelmarF1::Crdits1Click);
    connectItem(Apropos1, &TQuelmarF1::Apropos1Click);
}

// Dereferences every menu and item pointer that buildMenu creates, so it must not run before
// buildMenu. The speed and direction entries are not renamed here; retranslatePlay rewrites them
// from their stored properties.
void TQuelmarF1::retranslateMenu()
{
    Fichier1->setTitle(tr("Fichier"));
    Allera1->setText(tr("Aller à..."));
    Lecture1->setText(tr("Lecture"));
    VitesseLecture1->setTitle(tr("Vitesse de lecture"));
    Paramtrer1->setTitle(tr("Paramétrer..."));
    Motdepasse1->setText(tr("Débloquer"));
    Blocage1->setText(tr("Bloquer"));
    Paramtrerlinterface1->setText(tr("Paramétrer l'interface"));
    Ouvrirconfiguration1->setText(tr("Ouvrir configuration"));
    Sauvegarderconfiguration1->setText(tr("Sauvegarder configuration"));
    Quitter1->setText(tr("Quitter"));
    Donnes1->setTitle(tr("Données"));
    SpiraleMenu->setTitle(tr("Spirale"));
    Pointdevue1->setText(tr("Point de vue"));
    Palogographie1->setText(tr("Paléogéographie"));
    Personnalise1->setText(tr("Personnalisée"));
    Editervnement1->setText(tr("Editer événement"));
    Sauvegarder1->setText(tr("Sauvegarder"));
    Ouvrir1->setText(tr("Ouvrir"));
    Exporterimage1->setText(tr("Exporter image"));
    N1->setTitle(tr("?"));
    Aide1->setText(tr("Aide"));
    Crdits1->setText(tr("Crédits"));
    Apropos1->setText(tr("A propos..."));
}
