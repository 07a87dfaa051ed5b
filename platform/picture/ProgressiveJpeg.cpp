#include "platform/picture/ProgressiveJpeg.h"

#include "platform/picture/PictureInput.h"
#include "platform/picture/PictureLimits.h"
#include "platform/picture/ReducedPicture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

namespace {

// The natural (row-major) place of each coefficient in zigzag order.
constexpr std::array<int, 64> Natural = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The coefficients and nonzero bits a block takes at most, and the share of
// the memory bound they may use.
constexpr qint64 MaxCoefficientBytes = qint64(MaxPictureMegabytes) * 1024 * 1024 * 3 / 4;

struct Huffman {
    // Codes of up to 9 bits looked up at once: (length << 8) | symbol.
    std::array<quint16, 512> fast{};
    std::array<qint32, 18> maxCode{};
    std::array<int, 17> offset{};
    std::array<quint8, 256> symbols{};
    bool defined = false;
};

struct Component {
    int id = 0, h = 1, v = 1, quant = 0;
    int dcTable = 0, acTable = 0;
    int blocksWide = 0, blocksHigh = 0;   // blocks of the component's own samples
    int paddedWide = 0, paddedHigh = 0;   // whole MCUs
    int kx = 8, ky = 8;                   // frequencies kept across and down
    std::array<int, 64> slot{};           // kept place of each zigzag place, or -1
    std::vector<int> keptZigzag;          // the zigzag places kept, in order
    std::vector<qint16> kept;             // kx x ky coefficients a block
    std::vector<quint64> nonzero;         // a bit a coefficient, zigzag order
    int predictor = 0;
};

class Decoder {
public:
    Decoder(PictureInput& in, QSize shownWithin, ProgressiveScans scans)
        : m_in(in)
        , m_shownWithin(shownWithin)
        , m_skipUnused(scans == ProgressiveScans::SkipUnused)
    {
    }
    Picture decode();

private:
    // Markers and their segments.
    int nextMarker();
    bool readFrame();
    bool readHuffman(qint64 end);
    bool readQuantization(qint64 end);
    bool readScan();

    // Entropy-coded data.
    void fill();
    int bits(int count);
    int bit() { return bits(1); }
    int decode(const Huffman& table);
    static int extend(int value, int count) { return value < (1 << (count - 1)) ? value - (1 << count) + 1 : value; }
    bool restart();
    bool skipsAcScans(const Component& c) const { return m_skipUnused && c.kx * c.ky == 1; }
    bool skipScanData();

    void decodeBlock(Component& c, int blockIndex, int ss, int se, int ah, int al);
    Picture render();

    PictureInput& m_in;
    QSize m_shownWithin;
    bool m_skipUnused = true;
    int m_width = 0, m_height = 0, m_k = 8;
    int m_hMax = 1, m_vMax = 1, m_mcusWide = 0, m_mcusHigh = 0;
    int m_restartInterval = 0;
    bool m_adobe = false;
    int m_adobeTransform = -1;
    QList<Component> m_components;
    std::array<std::array<quint16, 64>, 4> m_quant{};
    std::array<Huffman, 4> m_dc{}, m_ac{};
    // Bit reader.
    quint64 m_bits = 0;
    int m_count = 0;
    int m_marker = -1; // a marker met inside the data
    bool m_eof = false;
    int m_eobRun = 0;
    // Scans read.
    int m_scans = 0;
    qint64 m_covered = 0;
    bool m_capped = false;
};

int Decoder::nextMarker()
{
    if (m_marker >= 0) {
        const int marker = m_marker;
        m_marker = -1;
        return marker;
    }
    // Skip to the next FF byte and past fill bytes.
    int byte = m_in.u8();
    while (m_in.ok() && byte != 0xFF)
        byte = m_in.u8();
    while (m_in.ok() && byte == 0xFF)
        byte = m_in.u8();
    return m_in.ok() ? byte : -1;
}

bool Decoder::readFrame()
{
    const int precision = m_in.u8();
    m_height = m_in.be16();
    m_width = m_in.be16();
    const int count = m_in.u8();
    if (precision != 8 || count < 1 || count > 4 || !PictureSizeAcceptable(m_width, m_height))
        return false;
    for (int i = 0; i < count; ++i) {
        Component c;
        c.id = m_in.u8();
        const int hv = m_in.u8();
        c.h = hv >> 4;
        c.v = hv & 15;
        c.quant = m_in.u8();
        if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4 || c.quant > 3)
            return false;
        m_hMax = std::max(m_hMax, c.h);
        m_vMax = std::max(m_vMax, c.v);
        m_components.append(c);
    }
    m_mcusWide = (m_width + 8 * m_hMax - 1) / (8 * m_hMax);
    m_mcusHigh = (m_height + 8 * m_vMax - 1) / (8 * m_vMax);
    qint64 blocks = 0;
    for (Component& c : m_components) {
        const qint64 w = (qint64(m_width) * c.h + m_hMax - 1) / m_hMax, h = (qint64(m_height) * c.v + m_vMax - 1) / m_vMax;
        c.blocksWide = int((w + 7) / 8);
        c.blocksHigh = int((h + 7) / 8);
        c.paddedWide = m_mcusWide * c.h;
        c.paddedHigh = m_mcusHigh * c.v;
        blocks += qint64(c.paddedWide) * c.paddedHigh;
    }
    // The smallest scale that covers the size shown, made smaller while its
    // coefficients would pass their share of the memory bound.
    const QSize target = DecodedSize(QSize(m_width, m_height), m_shownWithin);
    m_k = 8;
    for (int k : {1, 2, 4, 8}) {
        if ((qint64(m_width) * k + 7) / 8 >= target.width() && (qint64(m_height) * k + 7) / 8 >= target.height()) {
            m_k = k;
            break;
        }
    }
    // A component of fewer samples keeps more frequencies, up to all eight,
    // so that its samples come out at the picture's scale (as libjpeg does).
    const auto bytes = [&] {
        qint64 total = 0;
        for (Component& c : m_components) {
            c.kx = std::min(8, m_k * m_hMax / c.h);
            c.ky = std::min(8, m_k * m_vMax / c.v);
            total += qint64(c.paddedWide) * c.paddedHigh * (8 + 2 * c.kx * c.ky);
        }
        return total;
    };
    while (m_k > 1 && bytes() > MaxCoefficientBytes)
        m_k /= 2;
    if (bytes() > MaxCoefficientBytes)
        return false;
    for (Component& c : m_components) {
        c.keptZigzag.clear();
        for (int z = 0; z < 64; ++z) {
            const int row = Natural[size_t(z)] / 8, column = Natural[size_t(z)] % 8;
            c.slot[size_t(z)] = row < c.ky && column < c.kx ? row * c.kx + column : -1;
            if (c.slot[size_t(z)] >= 0)
                c.keptZigzag.push_back(z);
        }
        const size_t n = size_t(c.paddedWide) * size_t(c.paddedHigh);
        c.kept.assign(n * size_t(c.kx * c.ky), 0);
        // The nonzero bits are read by the refining AC scans alone.
        c.nonzero.assign(skipsAcScans(c) ? 0 : n, 0);
    }
    return m_in.ok();
}

bool Decoder::readHuffman(qint64 end)
{
    while (m_in.pos() < end) {
        const int tc = m_in.u8();
        const int cls = tc >> 4, index = tc & 15;
        if (cls > 1 || index > 3)
            return false;
        Huffman& t = cls == 0 ? m_dc[size_t(index)] : m_ac[size_t(index)];
        t = Huffman{};
        std::array<int, 17> counts{};
        int total = 0;
        for (int l = 1; l <= 16; ++l)
            total += counts[size_t(l)] = m_in.u8();
        if (total > 256 || !m_in.read(t.symbols.data(), total))
            return false;
        // Canonical codes: the largest code of each length, and where its
        // symbols begin.
        int code = 0, k = 0;
        for (int l = 1; l <= 16; ++l) {
            t.offset[size_t(l)] = k - code;
            for (int i = 0; i < counts[size_t(l)]; ++i, ++code, ++k) {
                if (l <= 9) {
                    const int shift = 9 - l;
                    for (int j = 0; j < (1 << shift); ++j)
                        t.fast[size_t((code << shift) | j)] = quint16(l << 8 | t.symbols[size_t(k)]);
                }
            }
            t.maxCode[size_t(l)] = counts[size_t(l)] ? code - 1 : -1;
            if (code > (1 << l))
                return false;
            code <<= 1;
        }
        t.maxCode[17] = 0x7FFFFFFF;
        t.defined = true;
    }
    return m_in.ok();
}

bool Decoder::readQuantization(qint64 end)
{
    while (m_in.pos() < end) {
        const int pq = m_in.u8();
        const int precision = pq >> 4, index = pq & 15;
        if (index > 3 || precision > 1)
            return false;
        for (int z = 0; z < 64; ++z)
            m_quant[size_t(index)][size_t(z)] = precision ? m_in.be16() : m_in.u8();
    }
    return m_in.ok();
}

void Decoder::fill()
{
    while (m_count <= 56) {
        int byte = 0;
        if (m_marker < 0 && !m_eof) {
            if (m_in.remaining() <= 0) {
                m_eof = true;
            } else {
                byte = m_in.u8();
                if (byte == 0xFF) {
                    int next = m_in.u8();
                    while (next == 0xFF && m_in.remaining() > 0)
                        next = m_in.u8();
                    if (next != 0)
                        m_marker = next; // the end of the data: zeros from here
                    if (next != 0)
                        byte = 0;
                }
            }
        }
        m_bits |= quint64(byte) << (56 - m_count);
        m_count += 8;
    }
}

int Decoder::bits(int count)
{
    if (count == 0)
        return 0;
    if (m_count < count)
        fill();
    const int value = int(m_bits >> (64 - count));
    m_bits <<= count;
    m_count -= count;
    return value;
}

int Decoder::decode(const Huffman& t)
{
    if (m_count < 16)
        fill();
    const quint16 fast = t.fast[size_t(m_bits >> (64 - 9))];
    if (fast) {
        const int length = fast >> 8;
        m_bits <<= length;
        m_count -= length;
        return fast & 0xFF;
    }
    int code = 0;
    for (int l = 1; l <= 16; ++l) {
        code = (code << 1) | int(m_bits >> 63);
        m_bits <<= 1;
        --m_count;
        if (code <= t.maxCode[size_t(l)])
            return t.symbols[size_t(std::clamp(code + t.offset[size_t(l)], 0, 255))];
    }
    return 0; // corrupt data: decoded as the first symbol
}

bool Decoder::restart()
{
    m_bits = 0;
    m_count = 0;
    m_eobRun = 0;
    for (Component& c : m_components)
        c.predictor = 0;
    if (m_marker < 0)
        m_marker = nextMarker();
    if (m_marker >= 0xD0 && m_marker <= 0xD7) {
        m_marker = -1;
        return true;
    }
    return m_marker >= 0; // a marker out of place ends the scan's data
}

// Moves past a scan's entropy-coded data to the marker that ends it (an FF
// followed by neither a stuffed zero nor a restart marker), as decoding the
// scan would, without decoding it. False when the file ends first.
bool Decoder::skipScanData()
{
    for (;;) {
        int byte = m_in.u8();
        while (m_in.ok() && byte != 0xFF)
            byte = m_in.u8();
        while (m_in.ok() && byte == 0xFF)
            byte = m_in.u8();
        if (!m_in.ok())
            return false;
        if (byte != 0 && (byte < 0xD0 || byte > 0xD7)) {
            m_marker = byte;
            return true;
        }
    }
}

void Decoder::decodeBlock(Component& c, int blockIndex, int ss, int se, int ah, int al)
{
    qint16* kept = c.kept.data() + size_t(blockIndex) * size_t(c.kx * c.ky);
    quint64 unread = 0;
    quint64& nonzero = c.nonzero.empty() ? unread : c.nonzero[size_t(blockIndex)];
    const auto set = [&](int z, int value) {
        if (value)
            nonzero |= quint64(1) << z;
        if (c.slot[size_t(z)] >= 0)
            kept[c.slot[size_t(z)]] = qint16(value);
    };
    if (ss == 0) { // DC
        if (ah == 0) {
            const int s = decode(m_dc[size_t(c.dcTable)]);
            c.predictor += s ? extend(bits(s), s) : 0;
            set(0, c.predictor * (1 << al));
        } else if (bit()) {
            kept[0] = qint16(kept[0] | (1 << al));
            nonzero |= 1;
        }
        return;
    }
    const Huffman& table = m_ac[size_t(c.acTable)];
    if (ah == 0) { // AC, first pass
        if (m_eobRun > 0) {
            --m_eobRun;
            return;
        }
        for (int k = ss; k <= se; ++k) {
            const int rs = decode(table);
            const int r = rs >> 4, s = rs & 15;
            if (s) {
                k += r;
                if (k > 63)
                    return;
                set(k, extend(bits(s), s) * (1 << al));
            } else if (r == 15) {
                k += 15;
            } else {
                m_eobRun = (1 << r) - 1 + (r ? bits(r) : 0);
                return;
            }
        }
        return;
    }
    // AC, refining: a correction bit for each coefficient already nonzero,
    // new ones of +-1 (shifted) placed among those still zero.
    const int p1 = 1 << al, m1 = -p1;
    const auto refine = [&](int z) {
        if (bit() && c.slot[size_t(z)] >= 0) {
            qint16& v = kept[c.slot[size_t(z)]];
            if ((v & p1) == 0)
                v = qint16(v + (v >= 0 ? p1 : m1));
        }
    };
    int k = ss;
    if (m_eobRun == 0) {
        for (; k <= se; ++k) {
            const int rs = decode(table);
            int r = rs >> 4;
            const int s = rs & 15;
            int value = 0;
            if (s) {
                value = bit() ? p1 : m1;
            } else if (r != 15) {
                m_eobRun = (1 << r) + (r ? bits(r) : 0);
                break;
            }
            while (k <= se) {
                if (nonzero >> k & 1) {
                    refine(k);
                } else {
                    if (r == 0)
                        break;
                    --r;
                }
                ++k;
            }
            if (value && k <= se)
                set(k, value);
        }
    }
    if (m_eobRun > 0) {
        // Only the coefficients already nonzero take a bit: walked by their
        // bits rather than one place at a time.
        if (k <= se) {
            quint64 left = nonzero >> k << k;
            if (se < 63)
                left &= (quint64(1) << (se + 1)) - 1;
            while (left) {
                refine(std::countr_zero(left));
                left &= left - 1;
            }
        }
        --m_eobRun;
    }
}

bool Decoder::readScan()
{
    const int count = m_in.u8();
    if (count < 1 || count > m_components.size())
        return false;
    QList<int> scan;
    qint64 covered = 0;
    for (int i = 0; i < count; ++i) {
        const int id = m_in.u8(), tables = m_in.u8();
        const auto found = std::find_if(m_components.begin(), m_components.end(),
                                        [&](const Component& c) { return c.id == id; });
        if (found == m_components.end())
            return false;
        found->dcTable = std::min(tables >> 4, 3);
        found->acTable = std::min(tables & 15, 3);
        scan.append(int(found - m_components.begin()));
        covered += qint64(found->blocksWide) * found->blocksHigh * 64;
    }
    const int ss = m_in.u8(), se = m_in.u8(), a = m_in.u8();
    const int ah = a >> 4, al = a & 15;
    if (!m_in.ok() || ss > se || se > 63 || (ss == 0 && se != 0) || (ss > 0 && count != 1) || al > 13)
        return false;
    // Past the bounds, the picture is shown as the scans read give it.
    if (++m_scans > MaxJpegScans || (m_covered += covered) > MaxJpegScanPixels) {
        m_capped = true;
        return true;
    }
    for (int i : scan) {
        const Component& c = m_components[i];
        if ((ss == 0 && ah == 0 && !m_dc[size_t(c.dcTable)].defined) || (ss > 0 && !m_ac[size_t(c.acTable)].defined))
            return false;
    }
    m_bits = 0;
    m_count = 0;
    m_eobRun = 0;
    m_marker = -1;
    // The AC scans of a component that keeps only its DC coefficient change
    // nothing shown: what they hold is kept nowhere, and the nonzero bits
    // they leave are read only by its other AC scans, themselves skipped.
    if (ss > 0 && skipsAcScans(m_components[scan[0]]))
        return skipScanData();
    for (Component& c : m_components)
        c.predictor = 0;
    int untilRestart = m_restartInterval;
    const auto step = [&]() {
        if (m_restartInterval && untilRestart-- == 0) {
            if (!restart())
                return false;
            untilRestart = m_restartInterval - 1;
        }
        return true;
    };
    if (count == 1) {
        // One component: its blocks in raster order, each an MCU.
        Component& c = m_components[scan[0]];
        for (int by = 0; by < c.blocksHigh; ++by) {
            for (int bx = 0; bx < c.blocksWide; ++bx) {
                if (!step())
                    return false;
                decodeBlock(c, by * c.paddedWide + bx, ss, se, ah, al);
            }
        }
    } else {
        for (int my = 0; my < m_mcusHigh; ++my) {
            for (int mx = 0; mx < m_mcusWide; ++mx) {
                if (!step())
                    return false;
                for (int i : scan) {
                    Component& c = m_components[i];
                    for (int v = 0; v < c.v; ++v)
                        for (int h = 0; h < c.h; ++h)
                            decodeBlock(c, (my * c.v + v) * c.paddedWide + mx * c.h + h, ss, se, ah, al);
                }
            }
        }
    }
    // The data of a scan ends at a marker; a file that ends first is cut short.
    if (m_marker < 0) {
        fill();
        while (m_marker < 0 && !m_eof) {
            m_count = 0;
            fill();
        }
    }
    return !m_eof || m_marker >= 0;
}

Picture Decoder::render()
{
    const int k = m_k;
    const int outWidth = int((qint64(m_width) * k + 7) / 8), outHeight = int((qint64(m_height) * k + 7) / 8);
    const QSize source(outWidth, outHeight);
    ReducedPicture out(source, DecodedSize(QSize(m_width, m_height), m_shownWithin).boundedTo(source), false);
    if (out.isNull())
        return {};
    // The n-point inverse transform of the kept frequencies (the standard's
    // for n = 8): cos((2x + 1) u pi / 2n), with the 1/sqrt(2) of u = 0.
    const auto basisOf = [](int n) {
        std::vector<double> basis(size_t(n * n));
        for (int x = 0; x < n; ++x)
            for (int u = 0; u < n; ++u)
                basis[size_t(x * n + u)] = (u == 0 ? M_SQRT1_2 : 1.0) * std::cos((2 * x + 1) * u * M_PI / (2 * n)) / 2;
        return basis;
    };
    std::array<std::vector<double>, 9> bases;
    for (int n : {1, 2, 4, 8})
        bases[size_t(n)] = basisOf(n);
    // One band of MCU rows at a time: each component's samples at the scale.
    const int bandHeight = m_vMax * k;
    std::vector<std::vector<quint8>> planes(size_t(m_components.size()));
    std::vector<double> coefficient(64), rows(64);
    std::vector<QRgb> line(static_cast<size_t>(outWidth));
    for (int my = 0; my < m_mcusHigh; ++my) {
        // A band none of whose rows is shown is not transformed.
        bool shown = false;
        for (int y = my * bandHeight; y < std::min((my + 1) * bandHeight, outHeight) && !shown; ++y)
            shown = out.wantsRow(y);
        if (!shown)
            continue;
        for (qsizetype ci = 0; ci < m_components.size(); ++ci) {
            const Component& c = m_components[ci];
            const int kx = c.kx, ky = c.ky;
            const std::vector<double>& across = bases[size_t(kx)];
            const std::vector<double>& down = bases[size_t(ky)];
            const int planeWidth = c.paddedWide * kx, planeHeight = c.v * ky;
            std::vector<quint8>& plane = planes[size_t(ci)];
            plane.assign(size_t(planeWidth) * size_t(planeHeight), 0);
            const std::array<quint16, 64>& q = m_quant[size_t(c.quant)];
            for (int v = 0; v < c.v; ++v) {
                for (int bx = 0; bx < c.paddedWide; ++bx) {
                    const size_t block = size_t((my * c.v + v) * c.paddedWide + bx);
                    const qint16* kept = c.kept.data() + block * size_t(kx * ky);
                    for (const int z : c.keptZigzag)
                        coefficient[size_t(c.slot[size_t(z)])] = kept[c.slot[size_t(z)]] * double(q[size_t(z)]);
                    // Rows, then columns.
                    for (int row = 0; row < ky; ++row)
                        for (int x = 0; x < kx; ++x) {
                            double sum = 0;
                            for (int u = 0; u < kx; ++u)
                                sum += across[size_t(x * kx + u)] * coefficient[size_t(row * kx + u)];
                            rows[size_t(row * kx + x)] = sum;
                        }
                    for (int y = 0; y < ky; ++y)
                        for (int x = 0; x < kx; ++x) {
                            double sum = 0;
                            for (int r = 0; r < ky; ++r)
                                sum += down[size_t(y * ky + r)] * rows[size_t(r * kx + x)];
                            plane[size_t((v * ky + y) * planeWidth + bx * kx + x)] =
                                quint8(std::clamp(int(std::lround(sum + 128)), 0, 255));
                        }
                }
            }
        }
        for (int y = 0; y < bandHeight; ++y) {
            const int outY = my * bandHeight + y;
            if (outY >= outHeight)
                break;
            if (!out.wantsRow(outY))
                continue;
            for (int x = 0; x < outWidth; ++x) {
                int s[4] = {};
                for (qsizetype ci = 0; ci < m_components.size(); ++ci) {
                    const Component& c = m_components[ci];
                    // The component's sample under the pixel (repeated where
                    // it kept all eight frequencies and is still smaller).
                    const int planeWidth = c.paddedWide * c.kx;
                    const int sy = int(qint64(y) * c.v * c.ky / (m_vMax * k)), sx = int(qint64(x) * c.h * c.kx / (m_hMax * k));
                    s[ci] = planes[size_t(ci)][size_t(sy * planeWidth + sx)];
                }
                const auto ycc = [](int yy, int cb, int cr, int rgb[3]) {
                    rgb[0] = std::clamp(int(std::lround(yy + 1.402 * (cr - 128))), 0, 255);
                    rgb[1] = std::clamp(int(std::lround(yy - 0.344136 * (cb - 128) - 0.714136 * (cr - 128))), 0, 255);
                    rgb[2] = std::clamp(int(std::lround(yy + 1.772 * (cb - 128))), 0, 255);
                };
                int rgb[3] = {s[0], s[0], s[0]};
                if (m_components.size() == 3) {
                    if (m_adobeTransform == 0)
                        rgb[0] = s[0], rgb[1] = s[1], rgb[2] = s[2];
                    else
                        ycc(s[0], s[1], s[2], rgb);
                } else if (m_components.size() == 4) {
                    int cmy[3] = {s[0], s[1], s[2]};
                    if (m_adobeTransform == 2)
                        ycc(s[0], s[1], s[2], cmy);
                    int kk = s[3];
                    // Inks stored inverted (as Adobe writes them) or not.
                    if (!m_adobe) {
                        for (int& i : cmy)
                            i = 255 - i;
                        kk = 255 - kk;
                    }
                    for (int i = 0; i < 3; ++i)
                        rgb[i] = cmy[i] * kk / 255;
                }
                line[size_t(x)] = qRgb(rgb[0], rgb[1], rgb[2]);
            }
            out.addRow(outY, line.data());
        }
    }
    return {out.image(), QSize(m_width, m_height)};
}

Picture Decoder::decode()
{
    if (m_in.u8() != 0xFF || m_in.u8() != 0xD8)
        return {};
    bool framed = false;
    for (;;) {
        const int marker = nextMarker();
        if (marker < 0)
            return {}; // cut short
        if (marker == 0xD9)
            break;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a segment
        const qint64 at = m_in.pos();
        const int length = m_in.be16();
        const qint64 end = at + length;
        if (!m_in.ok() || length < 2 || end > m_in.size())
            return {};
        bool ok = true;
        if (marker == 0xC2) {
            ok = !framed && readFrame();
            framed = true;
        } else if ((marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            return {}; // another kind of frame (sequential, lossless, arithmetic)
        } else if (marker == 0xC4) {
            ok = readHuffman(end);
        } else if (marker == 0xDB) {
            ok = readQuantization(end);
        } else if (marker == 0xDD) {
            m_restartInterval = m_in.be16();
        } else if (marker == 0xEE && length >= 12) {
            char adobe[5];
            m_in.read(adobe, 5);
            m_in.skip(6);
            m_adobe = std::equal(adobe, adobe + 5, "Adobe");
            m_adobeTransform = m_adobe ? m_in.u8() : -1;
        } else if (marker == 0xDA) {
            if (!framed || !readScan())
                return {};
            if (m_capped)
                break;
            continue; // the scan's data ran to the next marker
        }
        if (!ok || !m_in.seek(end))
            return {};
    }
    if (!framed || m_scans == 0)
        return {};
    return render();
}

} // namespace

Picture DecodeLargeProgressiveJpeg(QIODevice& device, QSize shownWithin, ProgressiveScans scans)
{
    PictureInput in(device);
    Decoder decoder(in, shownWithin, scans);
    return decoder.decode();
}
