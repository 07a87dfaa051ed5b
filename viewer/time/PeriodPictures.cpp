#include "viewer/time/PeriodPictures.h"

#include "common/ProgramFolder.h"
#include "platform/controls/TPanel.h"
#include "platform/dialogs/MessageBoxes.h"
#include "viewer/time/PeriodPanels.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

TPeriodPictures::TPeriodPictures(QString programFolder)
    : m_programFolder(std::move(programFolder))
{
    connect(&m_worker, &PictureWorker::decoded, this,
            [this](int slot, const QString&, const Picture& picture) { show(slot, picture); });
    connect(&m_worker, &PictureWorker::settled, this, &TPeriodPictures::Settled);
}

int TPeriodPictures::slotOf(const QLabel* image) const
{
    for (int slot = 0; slot < m_controls.size(); ++slot) {
        if (m_controls[slot].image == image)
            return slot;
    }
    return -1;
}

TPeriodPictures::Control& TPeriodPictures::controlOf(QLabel* image, TPanel* panel)
{
    int slot = slotOf(image);
    if (slot < 0) {
        slot = int(m_controls.size());
        Control added;
        added.image = image;
        m_controls.append(added);
    }
    if (panel)
        m_controls[slot].panel = panel;
    return m_controls[slot];
}

QString TPeriodPictures::Shown(const QLabel* image) const
{
    const int slot = slotOf(image);
    return slot < 0 ? QString() : m_controls[slot].shown;
}

void TPeriodPictures::LoadPanelPicture(TPanel* panel, QLabel* image, const QString& name)
{
    Control& c = controlOf(image, panel);
    const int slot = slotOf(image);
    if (name == c.refused)
        return; // refused already: the control stays empty, nothing read again
    c.refused.clear(); // another picture than a refused one was asked for
    if (name == c.shown) {
        // Back to the picture shown before another one was ready.
        if (!c.wanted.isEmpty()) {
            c.wanted.clear();
            m_worker.cancel(slot);
        }
        return;
    }
    if (name == c.wanted)
        return; // on its way
    const int bevel = panel->BevelWidth();
    c.inner = QSize(panel->width() - 2 * bevel, panel->height() - 2 * bevel);
    c.wanted = name;
    // Decoded at the size it is shown at: a large picture costs little more
    // than a small one.
    m_worker.request(slot, FullDataPath(m_programFolder, name), c.inner);
}

void TPeriodPictures::show(int slot, const Picture& picture)
{
    Control& c = m_controls[slot];
    const QString name = std::exchange(c.wanted, QString());
    if (picture.Image.isNull()) {
        // Nothing of another period stays on screen: the control is empty.
        // Said once per name: a knob dragged through the period asks again
        // at every move.
        c.image->clear();
        c.image->setScaledContents(false);
        c.shown.clear();
        if (c.refused != name) {
            c.refused = name;
            sayRefused(name);
        }
        return;
    }
    c.refused.clear();
    c.shown = name;
    const int bevel = c.panel->BevelWidth();
    const PictureFit fit = FitPicture(picture.NaturalSize, c.inner, bevel);
    c.image->setScaledContents(false);
    c.image->setGeometry(fit.Geometry);
    c.image->setPixmap(QPixmap::fromImage(picture.Image));
    c.image->setScaledContents(fit.Stretched);
}

void TPeriodPictures::sayRefused(const QString& name)
{
    // One box at a time: a refusal that comes while a box is open waits for
    // it to close.
    m_unsaid << name;
    if (m_saying)
        return;
    m_saying = true;
    const QPointer<TPeriodPictures> alive(this);
    while (!m_unsaid.isEmpty()) {
        ShowMessage(QCoreApplication::translate("TPeriodPictures", "Fichier image : %1 non reconnu !").arg(m_unsaid.takeFirst()));
        if (!alive)
            return;
    }
    m_saying = false;
}

void TPeriodPictures::ClearPanelPicture(QLabel* image)
{
    image->clear();
    Control& c = controlOf(image, nullptr);
    c.shown.clear();
    c.refused.clear();
    if (!c.wanted.isEmpty()) {
        c.wanted.clear();
        m_worker.cancel(slotOf(image));
    }
}
