#include "platform/picture/PictureFit.h"

#include <cmath>

QSize ShownSize(QSize natural, QSize bounds)
{
    if (natural.isEmpty() || !bounds.isValid() || bounds.isEmpty())
        return natural;
    if (natural.width() <= bounds.width() && natural.height() <= bounds.height())
        return natural;
    const double scale = std::min(double(bounds.width()) / natural.width(), double(bounds.height()) / natural.height());
    return {std::max(1, int(std::lround(natural.width() * scale))), std::max(1, int(std::lround(natural.height() * scale)))};
}

QImage ReduceToShow(const QImage& picture, QSize bounds)
{
    const QSize shown = ShownSize(picture.size(), bounds);
    if (picture.isNull() || shown == picture.size())
        return picture;
    QImage source = picture;
    // Smooth scaling reads every source pixel (and first turns an indexed
    // picture into 32 bits): sample down to twice the size shown first.
    if (source.width() > 4 * shown.width() && source.height() > 4 * shown.height())
        source = source.scaled(shown * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return source.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
