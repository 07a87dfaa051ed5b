#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Windows-1252, the 8-bit text of the data files. Every byte value decodes to
// one character and encodes back to the same byte: the five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control
// characters of the same number, as Windows maps them.
QString DecodeCp1252(const char* bytes, qsizetype size);
inline QString DecodeCp1252(const QByteArray& bytes) { return DecodeCp1252(bytes.constData(), bytes.size()); }

// Whether the character is one of the code page's 256.
bool Cp1252CanEncode(char32_t c);

// Characters outside the code page are written as "?".
QByteArray EncodeCp1252(QStringView text);
