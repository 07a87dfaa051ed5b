#pragma once

#include "platform/picture/PictureWorker.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

class QLabel;
class TPanel;

// The pictures of the period panels (the biosphere's in Image1, the
// palaeogeography's in Image2). Each is decoded on a thread of its own at the
// size its frame shows it, so that neither the start nor a knob drag waits
// for a large picture: the control shows its picture once it is ready, and
// the last picture asked for in a control is the one it shows. A picture is
// not read again while the period names the same one, and one that cannot be
// read is said once ("Fichier image : ... non reconnu !") until another
// picture is asked for in that control.
class TPeriodPictures : public QObject {
    Q_OBJECT
public:
    // The names given are stored in the scale file, relative to this folder
    // (with its separator).
    explicit TPeriodPictures(QString programFolder);

    // Asks for the picture `name` in `image`, inside the bevel of `panel`:
    // fitted and centred, never enlarged, once decoded. A picture that cannot
    // be read leaves the control empty: nothing of another period stays on
    // screen. A name just refused is not read again.
    void LoadPanelPicture(TPanel* panel, QLabel* image, const QString& name);
    // Empties `image` and forgets what it waited for; its picture is read
    // again when next asked for.
    void ClearPanelPicture(QLabel* image);

    // The name of the picture `image` shows, empty for none.
    QString Shown(const QLabel* image) const;
    // Whether a picture asked for is still being decoded.
    bool Pending() const { return m_worker.pending(); }

Q_SIGNALS:
    // Every picture asked for is shown or refused.
    void Settled();

private:
    struct Control {
        QLabel* image = nullptr;
        TPanel* panel = nullptr;
        QString shown;   // CurrentBioImage or CurrentPaleoImage
        QString wanted;  // the name being decoded, empty for none
        QString refused; // the name refused last
        QSize inner;     // the frame's size inside its bevel, when asked
    };
    int slotOf(const QLabel* image) const;
    Control& controlOf(QLabel* image, TPanel* panel);
    void show(int slot, const Picture& picture);
    void sayRefused(const QString& name);

    QString m_programFolder;
    QList<Control> m_controls; // a slot of the worker each
    PictureWorker m_worker;
    // The refusals not said yet: one box at a time.
    QStringList m_unsaid;
    bool m_saying = false;
};
