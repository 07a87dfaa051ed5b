#pragma once

#include <QByteArray>
#include <QIODevice>

// The preview picture an EPS file may carry for programs that cannot run
// PostScript: a file with the binary header of the DOS EPS layout names where
// its PostScript, its Windows metafile preview and its TIFF preview lie.
// The PostScript itself is never read.
struct EpsPreview {
    enum class Kind { None, Tiff, Wmf };
    Kind kind = Kind::None;
    QByteArray bytes;
};

// The TIFF preview if the file has one, else its metafile preview; None for a
// file without the binary header, without a preview, whose header points
// past its end, or whose preview is larger than `maxBytes`.
EpsPreview FindEpsPreview(QIODevice& device, qint64 maxBytes);
