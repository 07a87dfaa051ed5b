#include "viewer/time/PeriodPanels.h"

#include "common/Extended.h"
#include "common/ColourText.h"

#include <cmath>

QString PeriodText(const ScaleRow& row)
{
    QString text;
    for (int level = 0; level < int(PeriodTextKeys.size()); ++level) {
        const QString& cell = row[size_t(ColEon + level)];
        if (cell.isEmpty())
            continue;
        if (!text.isEmpty())
            text += u'\r';
        text += u' ' + QString::fromLatin1(PeriodTextKeys[size_t(level)]).toUpper() + QStringLiteral(" : ") + cell;
    }
    return text;
}

std::optional<QColor> PeriodColour(const QString& couleur)
{
    if (couleur.isEmpty())
        return std::nullopt;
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
    const double scale = double(aw / ah > pw / ph ? ah / ph : aw / pw);
    PictureFit fit;
    QSize size;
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
