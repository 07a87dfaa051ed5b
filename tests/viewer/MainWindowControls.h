/*
 * Gathers typed pointers to the main window's named controls, menus, menu items and its TWinUtil
 * component, so tests reach them as plain fields. The constructor fills almost every field through
 * MainWindowPart, which picks where to search from the requested type and stops the test program
 * with qFatal when the name is absent. Paramtrer1 is searched directly inside Fichier1 and checked
 * in the constructor body, so a built MainWindowControls holds no null pointer. The pointers own
 * nothing and are valid only while the window lives.
 */
#pragma once

// The main window's controls and menu items, found by their design names as
// any check from outside the window finds them. A missing one stops the test
// program: the names are what the window promises.
#include "platform/controls/TLEDDisplay.h"
#include "platform/controls/TLMDLEDLabel.h"
#include "platform/controls/TLMDShapeButton.h"
#include "platform/controls/TLMDStaticText.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TRxSlider.h"
#include "platform/controls/TScrewPanel.h"
#include "platform/gl/GLSceneViewer.h"
#include "platform/system/WinUtil.h"
#include "viewer/knob/TBtnRot.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>

// A control of the client area, or a component or menu of the window itself,
// by its name. The other windows are children of the main window too and
// reuse some names (BtnRot1, Label1...): controls are looked up in the client
// area alone, menu items in the window's own menus alone.
template <class T>
T* MainWindowPart(const QMainWindow& window, const char* name)
{
    // The names arrive as plain char strings and are turned into the QString that the lookups
    // compare with objectName.
    const QString objectName = QString::fromLatin1(name);
    T* found = nullptr;
    // Menu items are searched inside each direct-child menu of the window, submenus included since
    // findChild recurses; the first menu that holds the name wins, and the remaining menus are
    // skipped once something is found.
    if constexpr (std::is_base_of_v<QAction, T>) {
        for (const QMenu* menu : window.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            if (!found)
                found = menu->findChild<T*>(objectName);
    } else if constexpr (std::is_base_of_v<QWidget, T> && !std::is_base_of_v<QMenu, T>) {
        found = window.centralWidget()->findChild<T*>(objectName);
    } else {
        // Menus and components that are not widgets, such as TWinUtil, are searched among the
        // window's direct children only, so a nested submenu is not found on this path.
        found = window.findChild<T*>(objectName, Qt::FindDirectChildrenOnly);
    }
    // qFatal ends the program, so callers never receive null.
    if (!found)
        qFatal("the main window has no %s", name);
    return found;
}

// Construct it only once the window has finished building its children, since every lookup runs in
// the constructor.
struct MainWindowControls {
    explicit MainWindowControls(const QMainWindow& w)
        : ScrewPanel1(MainWindowPart<TScrewPanel>(w, "ScrewPanel1")),
          Panel7(MainWindowPart<TPanel>(w, "Panel7")),
          Signe(MainWindowPart<QLabel>(w, "Signe")),
          LEDDisplay1(MainWindowPart<TLEDDisplay>(w, "LEDDisplay1")),
          Label4(MainWindowPart<QLabel>(w, "Label4")),
          LEDDisplay2(MainWindowPart<TLEDDisplay>(w, "LEDDisplay2")),
          LMDStaticText1(MainWindowPart<TLMDStaticText>(w, "LMDStaticText1")),
          BtnRot1(MainWindowPart<TBtnRot>(w, "BtnRot1")),
          BtnRot2(MainWindowPart<TBtnRot>(w, "BtnRot2")),
          BtnRot3(MainWindowPart<TBtnRot>(w, "BtnRot3")),
          LMDShapeButton1(MainWindowPart<TLMDShapeButton>(w, "LMDShapeButton1")),
          Panel4(MainWindowPart<TPanel>(w, "Panel4")),
          Label1(MainWindowPart<QLabel>(w, "Label1")),
          BtnStrati(MainWindowPart<QToolButton>(w, "BtnStrati")),
          PanelColor(MainWindowPart<TPanel>(w, "PanelColor")),
          DateLabel1(MainWindowPart<TLMDLEDLabel>(w, "DateLabel1")),
          BtnHlpDate(MainWindowPart<QToolButton>(w, "BtnHlpDate")),
          Panel6(MainWindowPart<TPanel>(w, "Panel6")),
          Label3(MainWindowPart<QLabel>(w, "Label3")),
          RxSlider1(MainWindowPart<TRxSlider>(w, "RxSlider1")),
          Panel1(MainWindowPart<TPanel>(w, "Panel1")),
          GLSceneViewer1(MainWindowPart<TGLSceneViewer>(w, "GLSceneViewer1")),
          Panel5(MainWindowPart<TPanel>(w, "Panel5")),
          Label2(MainWindowPart<QLabel>(w, "Label2")),
          ScrewPanel2(MainWindowPart<TScrewPanel>(w, "ScrewPanel2")),
          Panel2(MainWindowPart<TPanel>(w, "Panel2")),
          Image1(MainWindowPart<QLabel>(w, "Image1")),
          LMDStaticTextBio(MainWindowPart<TLMDStaticText>(w, "LMDStaticTextBio")),
          BtnNavBio(MainWindowPart<QToolButton>(w, "BtnNavBio")),
          Panel3(MainWindowPart<TPanel>(w, "Panel3")),
          Image2(MainWindowPart<QLabel>(w, "Image2")),
          LMDStaticTextPaleo(MainWindowPart<TLMDStaticText>(w, "LMDStaticTextPaleo")),
          BtnNavPaleo(MainWindowPart<QToolButton>(w, "BtnNavPaleo")),
          Fichier1(MainWindowPart<QMenu>(w, "Fichier1")),
          Allera1(MainWindowPart<QAction>(w, "Allera1")),
          N4(MainWindowPart<QAction>(w, "N4")),
          Paramtrer1(Fichier1->findChild<QMenu*>(QStringLiteral("Paramtrer1"))),
          Motdepasse1(MainWindowPart<QAction>(w, "Motdepasse1")),
          Blocage1(MainWindowPart<QAction>(w, "Blocage1")),
          N3(MainWindowPart<QAction>(w, "N3")),
          Paramtrerlinterface1(MainWindowPart<QAction>(w, "Paramtrerlinterface1")),
          Ouvrirconfiguration1(MainWindowPart<QAction>(w, "Ouvrirconfiguration1")),
          Sauvegarderconfiguration1(MainWindowPart<QAction>(w, "Sauvegarderconfiguration1")),
          Quitter1(MainWindowPart<QAction>(w, "Quitter1")),
          Donnes1(MainWindowPart<QMenu>(w, "Donnes1")),
          SpiraleMenu(MainWindowPart<QMenu>(w, "SpiraleMenu")),
          Pointdevue1(MainWindowPart<QAction>(w, "Pointdevue1")),
          Palogographie1(MainWindowPart<QAction>(w, "Palogographie1")),
          Personnalise1(MainWindowPart<QAction>(w, "Personnalise1")),
          Editervnement1(MainWindowPart<QAction>(w, "Editervnement1")),
          Sauvegarder1(MainWindowPart<QAction>(w, "Sauvegarder1")),
          Ouvrir1(MainWindowPart<QAction>(w, "Ouvrir1")),
          N2(MainWindowPart<QAction>(w, "N2")),
          Exporterimage1(MainWindowPart<QAction>(w, "Exporterimage1")),
          N1(MainWindowPart<QMenu>(w, "N1")),
          Aide1(MainWindowPart<QAction>(w, "Aide1")),
          Crdits1(MainWindowPart<QAction>(w, "Crdits1")),
          Apropos1(MainWindowPart<QAction>(w, "Apropos1")),
          WinUtil1(MainWindowPart<TWinUtil>(w, "WinUtil1"))
    {
        // Paramtrer1 comes from a plain findChild, which returns null instead of stopping, so its
        // check is repeated here.
        if (!Paramtrer1)
            qFatal("the main window has no Paramtrer1");
    }

    TScrewPanel* ScrewPanel1;
    TPanel* Panel7;
    QLabel* Signe;
    TLEDDisplay* LEDDisplay1;
    QLabel* Label4;
    TLEDDisplay* LEDDisplay2;
    TLMDStaticText* LMDStaticText1;
    TBtnRot* BtnRot1;
    TBtnRot* BtnRot2;
    TBtnRot* BtnRot3;
    TLMDShapeButton* LMDShapeButton1;
    TPanel* Panel4;
    QLabel* Label1;
    QToolButton* BtnStrati;
    TPanel* PanelColor;
    TLMDLEDLabel* DateLabel1;
    QToolButton* BtnHlpDate;
    TPanel* Panel6;
    QLabel* Label3;
    TRxSlider* RxSlider1;
    TPanel* Panel1;
    TGLSceneViewer* GLSceneViewer1;
    TPanel* Panel5;
    QLabel* Label2;
    TScrewPanel* ScrewPanel2;
    TPanel* Panel2;
    QLabel* Image1;
    TLMDStaticText* LMDStaticTextBio;
    QToolButton* BtnNavBio;
    TPanel* Panel3;
    QLabel* Image2;
    TLMDStaticText* LMDStaticTextPaleo;
    QToolButton* BtnNavPaleo;

    // Fichier1 must stay declared before Paramtrer1: members are initialised in declaration order,
    // and Paramtrer1's initialiser searches inside Fichier1.
    QMenu* Fichier1;
    QAction* Allera1;
    QAction* N4;
    QMenu* Paramtrer1;
    QAction* Motdepasse1;
    QAction* Blocage1;
    QAction* N3;
    QAction* Paramtrerlinterface1;
    QAction* Ouvrirconfiguration1;
    QAction* Sauvegarderconfiguration1;
    QAction* Quitter1;
    QMenu* Donnes1;
    QMenu* SpiraleMenu;
    QAction* Pointdevue1;
    QAction* Palogographie1;
    QAction* Personnalise1;
    QAction* Editervnement1;
    QAction* Sauvegarder1;
    QAction* Ouvrir1;
    QAction* N2;
    QAction* Exporterimage1;
    QMenu* N1;
    QAction* Aide1;
    QAction* Crdits1;
    QAction* Apropos1;

    // WinUtil1 is found through the direct-children branch, so it must be an immediate child of
    // the window.
    TWinUtil* WinUtil1;
};
