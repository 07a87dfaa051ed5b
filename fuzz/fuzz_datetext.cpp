// libFuzzer target of the date and integer text readers of the data files.
// The bytes are read as UTF-16 text. Properties: a date text that reads gives
// a finite number and reads the same again after blanks around it; the plain
// reading succeeds only with no error position; an integer text that reads
// gives back the same value from its own decimal and hexadecimal forms.
#include "common/DateText.h"
#include "common/IntText.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));

    const PlainReal plain = ReadPlainReal(text);
    if (plain.ok != (plain.errorPos == 0))
        __builtin_trap();
    if (plain.errorPos < 0 || plain.errorPos > text.size() + 1)
        __builtin_trap();

    const std::optional<double> date = ReadDateText(text);
    if (date) {
        if (!std::isfinite(*date))
            __builtin_trap();
        if (DateFromText(text) != *date)
            __builtin_trap();
        const std::optional<double> again = ReadDateText(QString(QStringLiteral("  ") + text));
        if (!again || *again != *date)
            __builtin_trap();
    } else if (DateFromText(text) != -1.0) {
        __builtin_trap();
    }

    const std::optional<qint32> integer = IntFromText(text);
    if (integer) {
        const std::optional<qint32> decimal = IntFromText(QString::number(*integer));
        const std::optional<qint32> hex = IntFromText(QString(u'$' + QString::number(quint32(*integer), 16)));
        if (!decimal || *decimal != *integer)
            __builtin_trap();
        if (!hex || *hex != *integer)
            __builtin_trap();
    }
    return 0;
}
