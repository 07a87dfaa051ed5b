#pragma once

#include <QHash>
#include <QString>

class QLabel;
class TPanel;

// The pictures of the period panels (the biosphere's in Image1, the
// palaeogeography's in Image2). Each is decoded at the size its frame shows
// it, is not read again while the period names the same picture, and one
// that cannot be read is said once ("Fichier image : ... non reconnu !")
// until another picture is asked for in that control.
class TPeriodPictures {
public:
    // The names given are stored in the scale file, relative to this folder
    // (with its separator).
    explicit TPeriodPictures(QString programFolder) : m_programFolder(std::move(programFolder)) {}

    // Shows the picture `name` in `image`, inside the bevel of `panel`: fitted
    // and centred, never enlarged. A picture that cannot be read leaves the
    // previous one.
    void LoadPanelPicture(TPanel* panel, QLabel* image, const QString& name);
    // Empties `image`; its picture is read again when next asked for.
    void ClearPanelPicture(QLabel* image);

    // The name of the picture `image` shows, empty for none.
    QString Shown(const QLabel* image) const { return m_shown.value(image); }

private:
    QString m_programFolder;
    // CurrentBioImage and CurrentPaleoImage: the picture each control shows.
    QHash<const QLabel*, QString> m_shown;
    // The picture name each control refused last.
    QHash<const QLabel*, QString> RefusedPictures;
};
