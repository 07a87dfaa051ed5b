/*
 * Shrinks a picture as its decoder produces it, row by row. `sampling` picks up to four evenly
 * spaced source positions for each target position along a side, and the constructor stores these
 * as row and column maps. The add methods sum the four channels of the picked pixels into 16-bit
 * totals and count them, or write straight into an image when the target equals the source.
 * `image` divides each total by its count to give the mean, and DecodedSize chooses the target a
 * decoder passes in.
 */
#include "platform/picture/ReducedPicture.h"

#include "platform/picture/PictureFit.h"
#include "platform/picture/PictureLimits.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Pixels of the source summed along each side of a pixel shown: four by four
// is as smooth as a finer mean at the sizes shown, at a sixteenth of the cost
// of summing every pixel of a large reduction.
constexpr int SamplesPerSide = 4;

// For each of the `source` positions along a side, the target position it is
// summed into, or -1.
std::vector<int> sampling(int source, int target)
{
    std::vector<int> map(size_t(source), -1);
    for (int t = 0; t < target; ++t) {
        // Target t covers the source span [begin, end): 10 source pixels into 2 give 0..5 and
        // 5..10.
        const qint64 begin = qint64(t) * source / target, end = qint64(t + 1) * source / target;
        const qint64 length = std::max<qint64>(end - begin, 1);
        const qint64 samples = std::min<qint64>(length, SamplesPerSide);
        for (qint64 i = 0; i < samples; ++i)
            map[size_t(std::min<qint64>(begin + (2 * i + 1) * length / (2 * samples), source - 1))] = t;
    }
    return map;
}

} // namespace

QSize DecodedSize(QSize natural, QSize shownWithin)
{
    QSize size = ShownSize(natural, shownWithin);
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > MaxShownPixels) {
        // Scaling both sides by the square root brings the area down to the bound: four times too
        // many pixels halves each side.
        const double scale = std::sqrt(double(MaxShownPixels) / double(pixels));
        size = QSize(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale)));
    }
    return size;
}

ReducedPicture::ReducedPicture(QSize source, QSize target, bool alpha)
    : m_source(source)
    , m_target(target.boundedTo(source))
    , m_alpha(alpha)
{
    if (m_source.isEmpty() || m_target.isEmpty()) {
        m_target = QSize();
        return;
    }
    m_rowTarget = sampling(m_source.height(), m_target.height());
    m_direct = m_target == m_source;
    if (m_direct) {
        m_image = QImage(m_source, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        if (m_image.isNull())
            m_target = QSize();
        else
            m_image.fill(alpha ? Qt::transparent : Qt::black);
        return;
    }
    m_columnTarget = sampling(m_source.width(), m_target.width());
    for (int x = 0; x < m_source.width(); ++x) {
        if (m_columnTarget[size_t(x)] >= 0)
            m_sampledColumns.emplace_back(x, m_columnTarget[size_t(x)]);
    }
    const size_t pixels = size_t(m_target.width()) * size_t(m_target.height());
    // Sixteen samples of at most 255 sum to 4080, so each channel's total fits its 16 bits while
    // the count stays capped.
    m_sums.assign(pixels * 4, 0);
    m_counts.assign(pixels, 0);
}

void ReducedPicture::addRow(int y, const QRgb* pixels)
{
    if (!wantsRow(y))
        return;
    if (m_direct) {
        std::memcpy(m_image.scanLine(y), pixels, size_t(m_source.width()) * sizeof(QRgb));
        return;
    }
    const size_t row = size_t(m_rowTarget[size_t(y)]) * size_t(m_target.width());
    quint16* sums = m_sums.data() + row * 4;
    quint8* counts = m_counts.data() + row;
    for (const auto& [x, t] : m_sampledColumns) {
        // Once 16 pixels are summed into a target pixel, further ones are dropped, which keeps the
        // sums in range.
        if (counts[t] >= SamplesPerSide * SamplesPerSide) // a row given twice
            continue;
        const QRgb p = pixels[x];
        quint16* s = sums + size_t(t) * 4;
        s[0] += quint16(qBlue(p));
        s[1] += quint16(qGreen(p));
        s[2] += quint16(qRed(p));
        s[3] += quint16(qAlpha(p));
        ++counts[t];
    }
}

void ReducedPicture::addPixels(int y, int x, const QRgb* pixels, int count, int step)
{
    if (!wantsRow(y) || x < 0 || step < 1)
        return;
    // Only pixels that land inside the row are kept: width 10, x 1 and step 8 give (10 - 1 + 7) /
    // 8 = 2, columns 1 and 9.
    count = int(std::min<qint64>(count, (qint64(m_source.width()) - x + step - 1) / step));
    if (m_direct) {
        QRgb* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (int i = 0; i < count; ++i)
            line[x + i * step] = pixels[i];
        return;
    }
    const size_t row = size_t(m_rowTarget[size_t(y)]) * size_t(m_target.width());
    for (int i = 0; i < count; ++i) {
        const int t = m_columnTarget[size_t(x + i * step)];
        if (t < 0 || m_counts[row + size_t(t)] >= SamplesPerSide * SamplesPerSide)
            continue;
        const QRgb p = pixels[i];
        quint16* s = m_sums.data() + (row + size_t(t)) * 4;
        s[0] += quint16(qBlue(p));
        s[1] += quint16(qGreen(p));
        s[2] += quint16(qRed(p));
        s[3] += quint16(qAlpha(p));
        ++m_counts[row + size_t(t)];
    }
}

void ReducedPicture::addChannel(int y, int channel, const uchar* values, bool counts)
{
    if (!wantsRow(y) || channel < 0 || channel > 3)
        return;
    if (m_direct) {
        // Writes byte `channel` of each four-byte pixel and leaves the other three as they are.
        uchar* line = m_image.scanLine(y) + channel;
        for (int x = 0; x < m_source.width(); ++x)
            line[4 * x] = values[x];
        return;
    }
    const size_t row = size_t(m_rowTarget[size_t(y)]) * size_t(m_target.width());
    for (const auto& [x, t] : m_sampledColumns) {
        quint8& count = m_counts[row + size_t(t)];
        // Only the counting channel advances the count and obeys the cap. The other channels add
        // to the sum without a check, so the counting channel has to come first for each row.
        if (counts) {
            if (count >= SamplesPerSide * SamplesPerSide)
                continue;
            ++count;
        }
        m_sums[(row + size_t(t)) * 4 + size_t(channel)] += values[x];
    }
}

QImage ReducedPicture::image(bool premultiplied) const
{
    if (isNull())
        return {};
    const QImage::Format withAlpha = premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32;
    if (m_direct) {
        QImage image = m_image;
        // The stored bytes are relabelled, not converted, so colours given apart come out as they
        // were given.
        if (m_alpha && !premultiplied)
            image.reinterpretAsFormat(QImage::Format_ARGB32);
        return image;
    }
    QImage out(m_target, m_alpha ? withAlpha : QImage::Format_RGB32);
    if (out.isNull())
        return {};
    for (int y = 0; y < m_target.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const size_t row = size_t(y) * size_t(m_target.width());
        for (int x = 0; x < m_target.width(); ++x) {
            const int n = m_counts[row + size_t(x)];
            const quint16* s = m_sums.data() + (row + size_t(x)) * 4;
            if (n == 0) {
                // A target pixel that got no samples is transparent, or opaque black without
                // alpha.
                line[x] = m_alpha ? 0 : qRgb(0, 0, 0);
                continue;
            }
            // Adding half of n rounds to the nearest value: a sum of 4000 over 16 samples gives
            // (4000 + 8) / 16 = 250.
            const int half = n / 2;
            line[x] = qRgba((s[2] + half) / n, (s[1] + half) / n, (s[0] + half) / n,
                            m_alpha ? (s[3] + half) / n : 255);
        }
    }
    return out;
}
