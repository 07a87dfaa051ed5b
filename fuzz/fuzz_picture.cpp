// libFuzzer target of the picture loader. An input is one byte choosing the
// extension (its index in PictureExtensions(), modulo their number) followed
// by the file's bytes; each is decoded at its natural size and at the panel's
// size. The seeds (build/pictures/fuzz-seeds, written by picture_samples) are
// every sample and every bomb under its own extension.
#include "platform/picture/PictureLoader.h"
#include "platform/picture/ReducedPicture.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_picture";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = (qputenv("QT_QPA_PLATFORM", "minimal"), new QGuiApplication(argc, argv));
    Q_UNUSED(app);
    static const QStringList extensions = PictureExtensions();
    if (size < 1)
        return 0;
    const QString extension = extensions.at(data[0] % extensions.size());
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const Picture full = DecodePicture(bytes, extension);
    const Picture shown = DecodePicture(bytes, extension, QSize(316, 176));
    // Whatever it is, a picture given back is within the bounds it was asked for.
    if (!shown.Image.isNull() && (shown.Image.width() > 316 || shown.Image.height() > 176))
        __builtin_trap();
    if (!full.Image.isNull() && full.Image.size() != DecodedSize(full.NaturalSize, QSize()))
        __builtin_trap();
    return 0;
}
