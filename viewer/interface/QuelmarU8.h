#pragma once

#include "viewer/interface/InterfaceSwitches.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QStatusBar;
class TJvTransparentButton2;
class TPanel;

// What the setup window does to the main window.
struct InterfaceActions {
    // Shows a hidden part or hides a shown one, with its companions; returns
    // whether the part is now shown (for the date on one year: enabled).
    std::function<bool(InterfaceSwitch)> Toggle;
    // Drops the configuration's name from the main window's caption.
    std::function<void()> ResetMainCaption;
};

// The interface setup window "Paramétrage de l'interface": a picture of the
// main window with a click zone over each part that can be hidden. A click
// hides or shows the part in the main window; the zone is transparent while
// its part is shown and filled while it is hidden. Closing only hides it.
class TParamInterface : public QWidget {
    Q_OBJECT
public:
    // `mainWindow`, when given, is the window it is centred on when first
    // shown; it is not the parent, whose children would mix with these.
    explicit TParamInterface(InterfaceActions actions, const InterfaceSwitches& switches = {},
                             QWidget* mainWindow = nullptr);
    ~TParamInterface() override;

    QStatusBar* StatusBar1 = nullptr;
    TPanel* Panel1 = nullptr;
    QLabel* Image1 = nullptr; // the picture of the main window
    TJvTransparentButton2* JvTransparentButton21 = nullptr; // "Ere"
    TJvTransparentButton2* JvTransparentButton22 = nullptr; // "Bouton Strati"
    TJvTransparentButton2* JvTransparentButton23 = nullptr; // "Couleur Ere"
    TJvTransparentButton2* JvTransparentButton24 = nullptr; // "Date 1 an"
    TJvTransparentButton2* JvTransparentButton25 = nullptr; // "Evenement"
    TJvTransparentButton2* JvTransparentButton26 = nullptr; // "Frise"
    TJvTransparentButton2* JvTransparentButton27 = nullptr; // "Affichage Bio"
    TJvTransparentButton2* JvTransparentButton28 = nullptr; // "Affichage Paleo"

    void JvTransparentButton21Click(QObject* Sender);
    void JvTransparentButton22Click(QObject* Sender);
    void JvTransparentButton23Click(QObject* Sender);
    void JvTransparentButton24Click(QObject* Sender);
    void JvTransparentButton25Click(QObject* Sender);
    void JvTransparentButton26Click(QObject* Sender);
    void JvTransparentButton27Click(QObject* Sender);
    void JvTransparentButton28Click(QObject* Sender);
    void ResetMainCaption();

    // The zone of a switch.
    TJvTransparentButton2* Zone(InterfaceSwitch s) const;
    // Zones transparent where the switches show their part, filled elsewhere.
    void ShowSwitches(const InterfaceSwitches& switches);
    // The switches as the zones show them.
    InterfaceSwitches Switches() const;

    // The picture of the main window under the zones.
    static QImage MainWindowPicture();

Q_SIGNALS:
    // Closed by its caption button.
    void FormClose();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The texts in the language in use, written at the making of the window
    // and at every change of language.
    void retranslate();
    void toggle(InterfaceSwitch s);

    InterfaceActions m_actions;
    QPointer<QWidget> m_mainWindow;
    bool m_placed = false;
};
