#include "common/ColourText.h"

#include "common/IntText.h"

std::optional<quint32> RgbOfColourText(QStringView text)
{
    const std::optional<qint32> value = IntFromText(text);
    if (!value)
        return std::nullopt;
    // 0x00BBGGRR; the top byte, which no colour dialog writes, is set aside.
    const quint32 v = quint32(*value);
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

QString ColourTextOfRgb(quint32 rgb)
{
    const quint32 reference = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    return QString::number(qint32(reference));
}
