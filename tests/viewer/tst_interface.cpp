// The interface setup window and the password dialog on their own.
#include "platform/controls/Colors.h"
#include "platform/controls/TJvTransparentButton2.h"
#include "platform/controls/TPanel.h"
#include "platform/dialogs/MessageBoxes.h"
#include "viewer/interface/QuelmarU8.h"
#include "viewer/interface/QuelmarU9.h"
#include "viewer/interface/SetupZones.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QTest>

class TstInterface : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setupWindowLayout()
    {
        // An empty action set is enough for the layout. Equal minimum and maximum sizes fix the
        // window, and it stays hidden until shown.
        TParamInterface w(InterfaceActions{});
        QCOMPARE(w.objectName(), QStringLiteral("ParamInterface"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Paramétrage de l'interface"));
        QVERIFY(w.windowFlags().testFlag(Qt::Tool));
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(w.minimumSize(), QSize(504, 404));
        QCOMPARE(w.maximumSize(), QSize(504, 404));
        QVERIFY(w.isHidden());

        // The status bar takes the bottom 20 pixels of the 504x404 window and the panel the rest.
        // The picture sits 2 pixels inside the panel's lowered bevel, hence 500x380.
        QCOMPARE(w.StatusBar1->geometry(), QRect(0, 384, 504, 20));
        QCOMPARE(w.StatusBar1->currentMessage(), QStringLiteral("Cliquer sur les composants à cacher ou afficher"));
        QCOMPARE(w.Panel1->geometry(), QRect(0, 0, 504, 384));
        QCOMPARE(w.Panel1->BevelInner(), BevelKind::Lowered);
        QCOMPARE(w.Image1->geometry(), QRect(2, 2, 500, 380));
        QCOMPARE(w.Image1->pixmap().size(), QSize(500, 380));
        QCOMPARE(TParamInterface::MainWindowPicture().size(), QSize(500, 380));

        // Every zone in the table must exist as a named button on the panel and be the one Zone()
        // returns for its switch. Each starts transparent, and is teal or the panel's colour as
        // its fill says.
        for (const SetupZone& z : SetupZones) {
            auto* zone = w.findChild<TJvTransparentButton2*>(QString::fromLatin1(z.name));
            QVERIFY2(zone, z.name);
            QCOMPARE(zone, w.Zone(z.governs));
            QCOMPARE(zone->parentWidget(), w.Panel1);
            QCOMPARE(zone->geometry(), z.rect);
            QVERIFY(zone->Transparent());
            QCOMPARE(zone->Color(), z.fill == ZoneFill::Teal ? clTeal : w.Panel1->Color());
        }
        QCOMPARE(w.JvTransparentButton26->objectName(), QStringLiteral("JvTransparentButton26"));
        QCOMPARE(w.Zone(InterfaceSwitch::Frise), w.JvTransparentButton26);
    }

    // A click turns the part over through the main window's action, the zone
    // shows the answer, and the caption loses the configuration's name.
    void zoneClickTogglesItsPart()
    {
        // toggled records each switch the window asks for. The action flips its copy of the state
        // and returns the new value, which the zone then shows.
        QList<InterfaceSwitch> toggled;
        InterfaceSwitches parts; // as the main window would hold them
        int captions = 0;
        // Starting from all parts shown, each click hides its part, so its zone turns opaque. The
        // caption action runs once per click, eight times for the eight zones.
        TParamInterface w({[&](InterfaceSwitch s) {
                               toggled << s;
                               parts[s] = !parts[s];
                               return parts[s];
                           },
                           [&] { ++captions; }},
                          InterfaceSwitches{});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (const SetupZone& z : SetupZones) {
            QTest::mouseClick(w.Zone(z.governs), Qt::LeftButton);
            QCOMPARE(toggled.takeLast(), z.governs);
            QVERIFY(!w.Zone(z.governs)->Transparent());
        }
        QCOMPARE(captions, 8);
        QCOMPARE(w.Switches(), (InterfaceSwitches{false, false, false, false, false, false, false, false}));
        // A second click on the same zone shows the part again, and Switches() follows the state
        // the actions returned.
        QTest::mouseClick(w.JvTransparentButton24, Qt::LeftButton);
        QVERIFY(w.JvTransparentButton24->Transparent());
        QCOMPARE(w.Switches(), parts);

        InterfaceSwitches some;
        some.Ere = some.AffichageBio = false;
        // ShowSwitches sets the zones from the values given. With Ere and AffichageBio off,
        // buttons 21 and 27 turn opaque.
        w.ShowSwitches(some);
        QCOMPARE(w.Switches(), some);
        QVERIFY(!w.JvTransparentButton21->Transparent() && !w.JvTransparentButton27->Transparent());
    }

    // Closing by the caption button only hides it, and says so.
    void closingHides()
    {
        // close() returns true and FormClose fires once, yet the window is only hidden and can be
        // shown again.
        TParamInterface w(InterfaceActions{});
        QSignalSpy closed(&w, &TParamInterface::FormClose);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.close());
        QCOMPARE(closed.count(), 1);
        QVERIFY(w.isHidden());
        w.show();
        QVERIFY(w.isVisible());
    }

    void passwordDialogLayout()
    {
        // The dialog is 233x93 and masks typing with '*'. OK is the default button, so Enter in
        // the box presses it. Every control lies inside the dialog's own rectangle.
        TPasswordDlg d;
        QCOMPARE(d.objectName(), QStringLiteral("PasswordDlg"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Mot de passe"));
        QCOMPARE(d.size(), QSize(233, 93));
        QCOMPARE(d.Label1->text(), QStringLiteral("Veuillez saisir le mot de passe :"));
        QCOMPARE(d.Password->echoMode(), QLineEdit::Password);
        QCOMPARE(d.Password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, d.Password), int(u'*'));
        QCOMPARE(d.OKBtn->text(), QStringLiteral("OK"));
        QVERIFY(d.OKBtn->isDefault());
        QCOMPARE(d.CancelBtn->text(), QStringLiteral("Annuler"));
        for (QWidget* w : {static_cast<QWidget*>(d.Label1), static_cast<QWidget*>(d.Password),
                           static_cast<QWidget*>(d.OKBtn), static_cast<QWidget*>(d.CancelBtn)})
            QVERIFY(QRect(0, 0, 233, 93).contains(w->geometry()));
    }

    // A wrong password: the error, the box emptied, the dialog still open.
    // The right one closes it with OK; Escape cancels and empties the box.
    void passwordDialogChecks()
    {
        TMessageBoxHook boxes;
        // The stored password here is plain text, so typed entries compare regardless of the case
        // of a to z.
        TPasswordDlg d(UnlockSecret::FromStored(QStringLiteral("sesame")));
        QSignalSpy accepted(&d, &QDialog::accepted);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));

        // A prefix of the password is refused with a single error box. The box is emptied, and the
        // dialog stays open without accepting.
        QTest::keyClicks(d.Password, QStringLiteral("sesam"));
        QTest::keyClick(d.Password, Qt::Key_Return);
        QCOMPARE(boxes.Shown.size(), 1);
        QCOMPARE(boxes.Shown[0].kind, TMessageKind::Error);
        QCOMPARE(boxes.Shown[0].title, QStringLiteral("Erreur"));
        QCOMPARE(boxes.Shown[0].text, QStringLiteral("Erreur de mot de passe"));
        QVERIFY(d.Password->text().isEmpty());
        QVERIFY(d.isVisible());
        QCOMPARE(accepted.count(), 0);

        // The upper-case form is accepted through OK. The box is emptied again, and no new message
        // appears.
        QTest::keyClicks(d.Password, QStringLiteral("SESAME"));
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(d.Password->text().isEmpty());
        QCOMPARE(boxes.Shown.size(), 1);

        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::keyClicks(d.Password, QStringLiteral("sesame"));
        // Escape rejects the dialog and also empties what was typed.
        QTest::keyClick(d.Password, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(d.Password->text().isEmpty()); // nothing left for the next user
        QCOMPARE(accepted.count(), 1);
    }

    // With no password anywhere every try is refused, the empty one too,
    // and the answer says that none is set and where one is set.
    void passwordDialogWithoutPassword()
    {
        TMessageBoxHook boxes;
        // With no password, every try gets the same error naming the file where one can be set,
        // the empty try first. The dialog stays open and the box empty.
        TPasswordDlg d(UnlockSecret::Missing(QStringLiteral("/opt/quelmar/MotDePasse.ini")));
        QSignalSpy accepted(&d, &QDialog::accepted);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
        QTest::keyClicks(d.Password, QStringLiteral("x"));
        QTest::mouseClick(d.OKBtn, Qt::LeftButton);
        const QString none = QStringLiteral(
            "Aucun mot de passe de déblocage n'est défini pour cette installation : le paramétrage de l'interface "
            "reste bloqué.\n\nPour en définir un, écrivez-le dans le fichier /opt/quelmar/MotDePasse.ini, section "
            "[Mot de passe], clé Mdp (« Mdp=mot de passe »), puis relancez Quelmar. Le fichier README dit aussi "
            "comment le donner à l'installation.");
        QCOMPARE(boxes.texts(TMessageKind::Error), QStringList({none, none}));
        QVERIFY(d.isVisible());
        QVERIFY(d.Password->text().isEmpty());
        QCOMPARE(accepted.count(), 0);
        // A default UnlockSecret names the file in the program's folder instead of a full path.
        QVERIFY(NoUnlockPasswordText(UnlockSecret()).contains(QStringLiteral("MotDePasse.ini du dossier du programme")));
    }
};

QTEST_MAIN(TstInterface)
#include "tst_interface.moc"
