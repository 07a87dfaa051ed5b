#pragma once

#include <QByteArray>
#include <QtEndian>

// Numbers appended to a file being written, in the byte order its format
// prescribes.

template <typename T> void putLittle(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

template <typename T> void putBig(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToBigEndian(value, bytes);
    out.append(bytes, sizeof(T));
}
