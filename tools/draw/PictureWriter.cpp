/*
 * Writes a QImage to a file in the format named by the path's lowercased suffix. GIF is encoded
 * through giflib; JPEG (quality 82), PNG and BMP go through QImage::save, the last two after
 * reduction to an 8-bit dithered palette. Each failure returns false with a message left in
 * `error`.
 */
#include "PictureWriter.h"

#include <QFile>
#include <QFileInfo>
#include <gif_lib.h>

namespace {

bool saveGif(const QImage& image, const QString& path, QString& error)
{
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
    QList<QRgb> table = indexed.colorTable();
    // Padding with black keeps the map at 256 entries, which matches the 8-bit colour resolution
    // given to the screen descriptor, even when the dithered palette holds fewer colours.
    table.resize(256, qRgb(0, 0, 0)); // giflib wants a power of two

    int code = 0;
    // Passing false skips giflib's existence test, so an existing file is overwritten.
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &code);
    if (!gif) {
        error = QString::fromUtf8(GifErrorString(code));
        return false;
    }
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    for (int k = 0; k < 256; ++k)
        map->Colors[k] = GifColorType{GifByteType(qRed(table[k])), GifByteType(qGreen(table[k])),
                                      GifByteType(qBlue(table[k]))};
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < indexed.height(); ++y)
        ok = EGifPutLine(gif, const_cast<GifByteType*>(indexed.constScanLine(y)), indexed.width()) == GIF_OK;
    if (!ok)
        error = QString::fromUtf8(GifErrorString(gif->Error));
    GifFreeMapObject(map);
    // The close result is recorded only when every earlier step succeeded, so the first error
    // message is the one returned.
    if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
        error = QString::fromUtf8(GifErrorString(code));
        ok = false;
    }
    // giflib creates the file readable by its owner only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return ok;
}

} // namespace

bool SavePicture(const QImage& image, const QString& path, QString& error)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    bool ok = false;
    if (ext == u"gif")
        return saveGif(image, path, error);
    if (ext == u"jpg" || ext == u"jpeg")
        ok = image.save(path, "JPEG", 82);
    else if (ext == u"png")
        ok = image.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither).save(path, "PNG");
    else if (ext == u"bmp")
        ok = image.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither).save(path, "BMP");
    else
        error = QStringLiteral("extension inconnue");
    // QImage::save gives no reason, so a generic message is set. The unknown-extension message
    // survives because `error` is already non-empty by then.
    if (!ok && error.isEmpty())
        error = QStringLiteral("écriture impossible");
    return ok;
}
