#pragma once

#include "viewer/palaeo/LayerSettings.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// "Mon lieu": the small dialog where the user names a place and types its
// latitude and longitude (decimal degrees, either decimal separator), or
// asks to point at it on the globe, or forgets it.
class TMonLieu : public QDialog {
    Q_OBJECT
public:
    // What the user chose: accept() with a place, a click on the globe to
    // come, or no place any more.
    enum Choice { Typed, OnGlobe, Cleared };

    explicit TMonLieu(QWidget* parent = nullptr);

    QLineEdit* EditNom = nullptr;
    QLineEdit* EditLatitude = nullptr;
    QLineEdit* EditLongitude = nullptr;
    QLabel* LabelErreur = nullptr;
    QPushButton* BtnGlobe = nullptr;   // "Choisir sur le globe"
    QPushButton* BtnEffacer = nullptr; // "Effacer"
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnAnnuler = nullptr;
    QLabel* LabelNom = nullptr;
    QLabel* LabelLatitude = nullptr;
    QLabel* LabelLongitude = nullptr;

    // Shows the place the dialog starts from; `globeUsable` says whether the
    // globe shows today's Earth, where a click means a place of today.
    void setPlace(const std::optional<MyPlace>& place, bool globeUsable);
    Choice choice() const { return m_choice; }
    // The place typed, once accepted as Typed.
    const MyPlace& place() const { return m_place; }

    void BtnOkClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Writes the texts in the language in use.
    void retranslate();

    bool m_globeUsable = false;
    bool m_placeRefused = false; // the place typed was refused: the error is said
    Choice m_choice = Typed;
    MyPlace m_place;
};
