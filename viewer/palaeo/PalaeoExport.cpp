/*
 * Saves the palaeogeographic picture to a file. The picture is first turned into bytes in memory:
 * PNG from a raster image of the current date, SVG by painting through QSvgGenerator so that
 * shapes stay vectors. The bytes are then written with QSaveFile. The helpers map extensions and
 * the save dialog's filter index to a format.
 */
#include "viewer/palaeo/PalaeoExport.h"

#include "common/FileSizeSignal.h"
#include "viewer/palaeo/PalaeoPicture.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

QByteArray pngOf(PalaeoPicture& picture, QSize size)
{
    // Renders the date the picture shows now.
    const QImage image = picture.frameImage(picture.date(), size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Empty bytes tell SavePalaeoPicture that encoding failed.
    if (!image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

QByteArray svgOf(PalaeoPicture& picture, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    // A view box equal to the pixel size makes one unit of the drawing one pixel of `size`.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QCoreApplication::translate("PalaeoExport", "Paléogéographie"));
    // The SVG's description carries the date line and the model line of the picture.
    svg.setDescription(picture.dateText() + QStringLiteral(" — ") + picture.modelText());
    QPainter painter;
    // If the painter cannot start on the generator, the empty result stops the save.
    if (!painter.begin(&svg))
        return {};
    picture.paint(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return bytes;
}

} // namespace

std::optional<PalaeoFileFormat> PalaeoFormatOfName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    // The suffix follows the last dot: "carte.PNG" is PNG, while "carte" has an empty suffix and
    // gives none.
    if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return PalaeoFileFormat::Png;
    if (suffix.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
        return PalaeoFileFormat::Svg;
    return std::nullopt;
}

QString PalaeoFormatSuffix(PalaeoFileFormat format)
{
    return format == PalaeoFileFormat::Svg ? QStringLiteral("svg") : QStringLiteral("png");
}

PalaeoFileFormat ChooseExportFormat(QString& fileName, int filterIndex)
{
    if (const std::optional<PalaeoFileFormat> byName = PalaeoFormatOfName(fileName))
        return *byName;
    // Only index 2 gives SVG; any other index gives PNG. "carte" with index 2 becomes "carte.svg".
    const PalaeoFileFormat format = filterIndex == 2 ? PalaeoFileFormat::Svg : PalaeoFileFormat::Png;
    fileName += u'.' + PalaeoFormatSuffix(format);
    return format;
}

QString PalaeoExportFilter()
{
    // Entries are separated by '|' in pairs of label and pattern, PNG first and SVG second,
    // matching indices 1 and 2 in ChooseExportFormat.
    return QCoreApplication::translate("PalaeoExport", "Image PNG (*.png)|*.png|Dessin SVG (*.svg)|*.svg");
}

bool SavePalaeoPicture(PalaeoPicture& picture, QSize size, PalaeoFileFormat format, const QString& fileName)
{
    // An empty size writes nothing and reports failure.
    if (size.isEmpty())
        return false;
    const QByteArray bytes = format == PalaeoFileFormat::Svg ? svgOf(picture, size) : pngOf(picture, size);
    if (bytes.isEmpty())
        return false;
    // Written aside and put in place whole, so that a failed write leaves no
    // half a picture behind.
    IgnoreFileSizeSignal();
    QSaveFile file(fileName);
    // The file is committed only after every byte is written; a failed open or a short write
    // returns false without commit.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
