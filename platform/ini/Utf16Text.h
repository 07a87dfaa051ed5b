#pragma once

#include <QByteArray>
#include <QByteArrayView>

// UTF-16 files are read and changed as 8-bit text: their code units become
// UTF-8, where a lone surrogate, which UTF-8 has no form for, takes the
// three-byte form of its number (the form known as WTF-8). Any UTF-16 text,
// well formed or not, comes back from it unit for unit.
QByteArray Utf16ToEightBit(QByteArrayView utf16, bool bigEndian);
// Back to UTF-16 code units; a byte that is no part of such a form becomes
// U+FFFD.
QByteArray EightBitToUtf16(QByteArrayView text, bool bigEndian);
