#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>

#include <vector>

struct Picture;

// A picture built at the size it is shown at from the rows of a larger one,
// as its decoder reads them: each pixel shown is the mean of up to four by
// four pixels of the part of the picture it stands for, so the cost follows
// the size shown, whatever the picture's own size. A picture that is shown
// at its own size is kept as its rows come.
//
// Rows come as premultiplied ARGB32 (QRgb) pixels, in any order, whole or in
// parts; a row a decoder skips because `wantsRow` said no costs nothing here.
class ReducedPicture {
public:
    // A picture of `source` size (its own size, or the size a decoder has
    // already brought it to) shown at `target`, at most `source` on each side.
    ReducedPicture(QSize source, QSize target, bool alpha);

    QSize source() const { return m_source; }
    QSize target() const { return m_target; }
    bool isNull() const { return m_target.isEmpty(); }

    // Whether row y of the source is one the picture shown is made of.
    bool wantsRow(int y) const { return y >= 0 && y < m_source.height() && m_rowTarget[size_t(y)] >= 0; }

    // Row y whole (`source().width()` pixels).
    void addRow(int y, const QRgb* pixels);
    // `count` pixels of row y from column x, `step` columns apart (the
    // passes of an interlaced picture, the tiles of a tiled one).
    void addPixels(int y, int x, const QRgb* pixels, int count, int step = 1);

    // One channel of row y (0 blue, 1 green, 2 red, 3 alpha: the bytes of
    // a QRgb), for the formats that store their channels one after another.
    // The channel that `counts` is the one given first for each row.
    void addChannel(int y, int channel, const uchar* values, bool counts);

    // The picture; with `premultiplied` false, its colours are taken as
    // they came, not multiplied by their alpha (channels given apart).
    QImage image(bool premultiplied = true) const;

private:
    QSize m_source, m_target;
    bool m_alpha = false;
    bool m_direct = false;           // shown at the source's size: rows stored as they come
    QImage m_image;                  // when direct
    std::vector<int> m_rowTarget;    // target row of each source row, -1 when not sampled
    std::vector<int> m_columnTarget; // target column of each source column, -1 when not sampled
    std::vector<std::pair<int, int>> m_sampledColumns; // (source, target), by source column
    std::vector<quint16> m_sums;     // premultiplied B, G, R, A of each target pixel
    std::vector<quint8> m_counts;    // pixels summed into each target pixel
};

// The size a picture of `natural` size is decoded to when shown within
// `shownWithin`: its size shown there (its own size when `shownWithin` is not
// valid), brought within MaxShownPixels.
QSize DecodedSize(QSize natural, QSize shownWithin);
