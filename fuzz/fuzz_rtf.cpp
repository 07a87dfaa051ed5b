// libFuzzer target of the RTF reader of the credits. Any input is read to its
// end; the document never holds more characters than the input has bytes
// (every shown character comes from at least one byte of the file), but for
// the break opportunities placed in very long words.
#include "platform/text/RtfReader.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = (qputenv("QT_QPA_PLATFORM", "minimal"), new QGuiApplication(argc, argv));
    Q_UNUSED(app);
    const QByteArray rtf = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument document;
    RtfReader::read(rtf, document);
    if (document.characterCount() > qsizetype(size) + qsizetype(size) / RtfReader::MaxUnbrokenWord + 2)
        __builtin_trap();
    return 0;
}
