/*
 * Derives what a period panel shows from a scale row: the multi-line level text, the colour read
 * from a couleur text, and where the period picture sits inside its bevelled frame.
 */
#include "viewer/time/PeriodPanels.h"

#include "common/Extended.h"
#include "common/ColourText.h"

#include <QCoreApplication>
#include <cmath>
#include <iterator>

QString PeriodText(const ScaleRow& row)
{
    // The names of the levels, in the order of PeriodTextKeys: in French the
    // keys of the scale file written in capitals.
    static constexpr const char* Levels[] = {
        QT_TRANSLATE_NOOP("PeriodPanels", "EON"), QT_TRANSLATE_NOOP("PeriodPanels", "ERE"),
        QT_TRANSLATE_NOOP("PeriodPanels", "SYSTEME"), QT_TRANSLATE_NOOP("PeriodPanels", "SERIE"),
        QT_TRANSLATE_NOOP("PeriodPanels", "ETAGE")};
    // This keeps one label for each key, so the loop never indexes past Levels.
    static_assert(std::size(Levels) == PeriodTextKeys.size());
    QString text;
    for (int level = 0; level < int(PeriodTextKeys.size()); ++level) {
        const QString& cell = row[size_t(ColEon + level)];
        if (cell.isEmpty())
            continue;
        // The carriage return goes only between lines; a row with every level empty yields an
        // empty text.
        if (!text.isEmpty())
            text += u'\r';
        text += QCoreApplication::translate("PeriodPanels", " %1 : %2")
                    .arg(QCoreApplication::translate("PeriodPanels", Levels[level]), cell);
    }
    return text;
}

std::optional<QColor> PeriodColour(const QString& couleur)
{
    if (couleur.isEmpty())
        return std::nullopt;
    // A text that cannot be read gives white, not none.
    return ColourOfText(couleur).value_or(QColor(Qt::white));
}

std::optional<QColor> ColourOfText(const QString& couleur)
{
    const std::optional<quint32> rgb = RgbOfColourText(couleur);
    if (!rgb)
        return std::nullopt;
    return QColor::fromRgb(QRgb(*rgb));
}

PictureFit FitPicture(QSize picture, QSize inner, int bevel)
{
    const Extended pw = picture.width(), ph = picture.height();
    const Extended aw = inner.width(), ah = inner.height();
    // Comparing aspect ratios picks the limiting side. For a 400×200 picture in a 200×200 frame,
    // width limits: the scale is 0.5, the size 200×100 and the y offset 50 plus the bevel.
    const double scale = double(aw / ah > pw / ph ? ah / ph : aw / pw);
    PictureFit fit;
    QSize size;
    // A scale of exactly 1 takes the stretched branch, at the picture's own size.
    if (scale > 1) {
        size = picture;
        fit.Stretched = false;
    } else {
        size = QSize(int(std::nearbyint(Extended(scale) * pw)), int(std::nearbyint(Extended(scale) * ph)));
        fit.Stretched = true;
    }
    fit.Geometry = QRect(QPoint((inner.width() - size.width()) / 2 + bevel, (inner.height() - size.height()) / 2 + bevel),
                         size);
    return fit;
}
