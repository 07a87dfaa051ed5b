#pragma once

// The body of a libFuzzer target of one picture format: each input is
// decoded under `extension` at its natural size and at the panel's size, and
// whatever comes back must stay within the sizes asked for.
#include "platform/picture/PictureLoader.h"
#include "platform/picture/ReducedPicture.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

inline int FuzzOneFormat(const char* extension, const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = (qputenv("QT_QPA_PLATFORM", "minimal"), new QGuiApplication(argc, argv));
    Q_UNUSED(app);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const Picture full = DecodePicture(bytes, QLatin1String(extension));
    const Picture shown = DecodePicture(bytes, QLatin1String(extension), QSize(316, 176));
    if (!shown.Image.isNull() && (shown.Image.width() > 316 || shown.Image.height() > 176))
        __builtin_trap();
    if (!full.Image.isNull() && full.Image.size() != DecodedSize(full.NaturalSize, QSize()))
        __builtin_trap();
    return 0;
}
