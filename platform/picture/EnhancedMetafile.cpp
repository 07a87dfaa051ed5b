/*
 * Draws an enhanced metafile into a transparent canvas by checking its header, sizing the canvas
 * from the frame, then walking the records one after another from the header's end until the end
 * record. A Player holds everything the records change: the drawing state (with a stack of saved
 * copies), the pens, brushes and palettes created under handles, the current position and an open
 * path. Each record's fields are read from the shared input. The loop then checks that no record
 * read past its own size and that the time limit is not exceeded. Bitmaps are read through the DIB
 * decoder, reduced to the size they take on the canvas.
 */
#include "platform/picture/EnhancedMetafile.h"

#include "platform/picture/DibDecoder.h"
#include "platform/picture/PictureInput.h"
#include "platform/picture/PictureLimits.h"
#include "platform/picture/ReducedPicture.h"

#include <QElapsedTimer>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstring>
#include <map>
#include <variant>

// Every record: its 32-bit kind, its 32-bit size in bytes (a multiple of 4,
// header included), its fields. The first is the header: its bounds and its
// frame (the picture's area, in hundredths of a millimetre), the signature
// " EMF", ... and the size of the device it was made for in pixels and in
// millimetres. Colours are 0x00BBGGRR, or a palette index with 0x01 in the
// top byte. Points are 32-bit pairs, or 16-bit in the records named so.

namespace {

// Record kinds as read from a record's first 32 bits; the 16-bit point kinds are numbered from 85
// up, which play() uses to tell them from the 32-bit ones.
enum Kind : quint32 {
    Header = 1, PolyBezier = 2, Polygon = 3, Polyline = 4, PolyBezierTo = 5, PolylineTo = 6,
    PolyPolyline = 7, PolyPolygon = 8, SetWindowExtEx = 9, SetWindowOrgEx = 10, SetViewportExtEx = 11,
    SetViewportOrgEx = 12, EndOfFile = 14, SetMapMode = 17, SetPolyFillMode = 19, MoveToEx = 27,
    SaveDc = 33, RestoreDc = 34, SetWorldTransform = 35, ModifyWorldTransform = 36, SelectObject = 37,
    CreatePen = 38, CreateBrushIndirect = 39, DeleteObject = 40, Ellipse = 42, Rectangle = 43,
    RoundRect = 44, SelectPalette = 48, CreatePalette = 49, LineTo = 54, BeginPath = 59, EndPath = 60,
    CloseFigure = 61, FillPath = 62, StrokeAndFillPath = 63, StrokePath = 64, AbortPath = 68,
    BitBlt = 76, StretchBlt = 77, SetDiBitsToDevice = 80, StretchDiBits = 81, PolyBezier16 = 85,
    Polygon16 = 86, Polyline16 = 87, PolyBezierTo16 = 88, PolylineTo16 = 89, PolyPolyline16 = 90,
    PolyPolygon16 = 91, ExtCreatePen = 95,
};

// The top bit of a selected handle marks a stock object, indexed by the remaining bits.
constexpr quint32 Stock = 0x80000000u;

// A side of a bitmap as drawn on the canvas, in whole pixels: at least one,
// at most the bitmap's own (a bitmap is never enlarged before it is drawn).
// A transform may make it as large as a double holds, or not a number.
int shownSide(double side, int own)
{
    // For example a side of 37.2 with an own side of 100 gives 38, 500 gives 100, and 0.3 or NaN
    // gives 1, since every comparison with NaN is false; infinity gives the own side.
    return side > 1 ? (side < own ? int(std::ceil(side)) : own) : 1;
}

using Palette = QList<QRgb>;
using Object = std::variant<QPen, QBrush, Palette>;

// The part of the drawing context that SaveDc copies and RestoreDc brings back; pens, brushes and
// palettes are held by value, so deleting their objects later leaves them here unchanged.
struct State {
    int mapMode = 1; // pixels
    QPointF windowOrigin, viewportOrigin;
    QSizeF windowExtent{1, 1}, viewportExtent{1, 1};
    QTransform world;
    QPen pen{QColor(Qt::black), 0};
    QBrush brush{Qt::white};
    Palette palette;
    Qt::FillRule fill = Qt::OddEvenFill;
};

// Plays records onto the canvas through one QPainter, which stays active on the canvas for the
// Player's whole life.
class Player {
public:
    Player(PictureInput& in, QImage& canvas, QTransform deviceToCanvas, double pixelsPerMillimetre)
        : m_in(in)
        , m_painter(&canvas)
        , m_deviceToCanvas(deviceToCanvas)
        , m_pixelsPerMillimetre(pixelsPerMillimetre)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }

    // The record of `kind` whose fields (after kind and size) lie from the
    // input's position to `end`; false when it is corrupt.
    bool play(quint32 kind, qint64 recordAt, qint64 end);

private:
    // A top byte of 1 takes the palette index from the low 16 bits, black when past the palette;
    // any other top byte is read as 0x00BBGGRR, so 0x000080FF is red 255, green 128, blue 0.
    QColor colour(quint32 ref) const
    {
        if ((ref >> 24) == 1) {
            const int index = int(ref & 0xFFFF);
            return index < m_state.palette.size() ? QColor(m_state.palette[index]) : QColor(Qt::black);
        }
        return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
    }

    QTransform transform() const
    {
        // Logical units to the device's pixels: the world transform, then
        // the window and the viewport (or the unit of a metric map mode).
        QTransform page;
        const double mm = m_pixelsPerMillimetre;
        double unit = 0;
        switch (m_state.mapMode) {
        case 2: unit = mm / 10; break;       // tenths of a millimetre
        case 3: unit = mm / 100; break;      // hundredths of a millimetre
        case 4: unit = mm * 0.254; break;    // hundredths of an inch
        case 5: unit = mm * 0.0254; break;   // thousandths of an inch
        case 6: unit = mm * 25.4 / 1440; break; // twips
        default: break;
        }
        // Map mode 1 and unknown modes keep a scale of 1, so the page only moves the origins.
        double sx = 1, sy = 1;
        if (unit > 0) {
            sx = unit;
            sy = -unit; // y grows upwards
        } else if (m_state.mapMode == 7 || m_state.mapMode == 8) {
            // A zero window extent would divide by zero, so the scale then stays 1.
            if (m_state.windowExtent.width() != 0 && m_state.windowExtent.height() != 0) {
                sx = m_state.viewportExtent.width() / m_state.windowExtent.width();
                sy = m_state.viewportExtent.height() / m_state.windowExtent.height();
            }
            // For example sx 2 and sy -3 give s 2, so sx 2 and sy -2: the signs and so the flips
            // are kept.
            if (m_state.mapMode == 7) { // isotropic: the smaller scale on both axes
                const double s = std::min(std::abs(sx), std::abs(sy));
                sx = std::copysign(s, sx);
                sy = std::copysign(s, sy);
            }
        }
        // A point p becomes (p - window origin) * scale + viewport origin: window origin (100, 0),
        // scale 2 and viewport origin (10, 0) take (150, 0) to (110, 0). In the product below,
        // world applies first and deviceToCanvas last.
        page.translate(m_state.viewportOrigin.x(), m_state.viewportOrigin.y());
        page.scale(sx, sy);
        page.translate(-m_state.windowOrigin.x(), -m_state.windowOrigin.y());
        return m_state.world * page * m_deviceToCanvas;
    }

    QPointF point(bool small)
    {
        if (small) {
            const qint16 x = m_in.le16s(), y = m_in.le16s();
            return {double(x), double(y)};
        }
        const qint32 x = m_in.le32s(), y = m_in.le32s();
        return {double(x), double(y)};
    }

    // Left, top, right, bottom; normalised so reversed edges still give a positive size.
    QRectF box()
    {
        const qint32 l = m_in.le32s(), t = m_in.le32s(), r = m_in.le32s(), b = m_in.le32s();
        return QRectF(QPointF(l, t), QPointF(r, b)).normalized();
    }

    // Six 32-bit floats copied bit for bit; infinities and NaNs become 0 so they never reach the
    // painter.
    QTransform xform()
    {
        float f[6];
        for (float& v : f) {
            const quint32 bits = m_in.le32();
            std::memcpy(&v, &bits, 4);
            if (!std::isfinite(v))
                v = 0;
        }
        return QTransform(f[0], f[1], f[2], f[3], f[4], f[5]);
    }

    // `count` points, if the record holds them.
    bool points(qint64 count, bool small, qint64 end, QPolygonF& out)
    {
        // The count is checked against the record's end before resizing, so a huge count cannot
        // allocate: 4 bytes a point for 16-bit points, 8 for 32-bit.
        if (count < 0 || m_in.pos() + count * (small ? 4 : 8) > end)
            return false;
        out.resize(count);
        for (qint64 i = 0; i < count; ++i)
            out[i] = point(small);
        return m_in.ok();
    }

    void drawPath(const QPainterPath& path, bool fill, bool stroke)
    {
        // The transform is set at each draw because the mapping may have changed since the last
        // one.
        m_painter.setTransform(transform());
        m_painter.setPen(stroke ? m_state.pen : QPen(Qt::NoPen));
        m_painter.setBrush(fill ? m_state.brush : QBrush(Qt::NoBrush));
        m_painter.drawPath(path);
    }

    // Between BeginPath and EndPath a shape joins the open path instead of being drawn; outside,
    // it is always stroked and filled only when `filled`.
    void shape(const QPainterPath& path, bool filled)
    {
        if (m_inPath)
            m_path.addPath(path);
        else
            drawPath(path, filled, true);
    }

    bool bitmap(qint64 recordAt, qint64 end, const QRectF& target, QRectF source, quint32 bmiAt, quint32 bmiBytes,
                quint32 bitsAt, quint32 bitsBytes, bool bottomUpSource);

    PictureInput& m_in;
    QPainter m_painter;
    QTransform m_deviceToCanvas;
    double m_pixelsPerMillimetre;
    State m_state;
    // Saved states, newest last; SaveDc stops adding at 1024.
    QList<State> m_saved;
    // Pens, brushes and palettes by the handle their record gave; a handle made twice keeps the
    // later object.
    std::map<quint32, Object> m_objects;
    // The current position: set by MoveToEx and LineTo and left at the last point by the "To"
    // records.
    QPointF m_position;
    bool m_inPath = false;
    QPainterPath m_path;
};

// The header and pixel offsets count from the record's start. The target is mapped to the canvas
// to learn how many pixels the bitmap takes there, and the pixels are decoded at that reduced
// size. The source rectangle is then scaled from the bitmap's own pixels to the reduced image's:
// if a 400-wide bitmap decodes 100 wide, fx is 0.25 and a source x of 40 becomes 10.
bool Player::bitmap(qint64 recordAt, qint64 end, const QRectF& target, QRectF source, quint32 bmiAt,
                    quint32 bmiBytes, quint32 bitsAt, quint32 bitsBytes, bool bottomUpSource)
{
    // Both ranges must lie inside this record; the offsets are added in 64 bits, so they cannot
    // overflow.
    if (recordAt + bmiAt + bmiBytes > end || recordAt + bitsAt + bitsBytes > end || !m_in.seek(recordAt + bmiAt))
        return false;
    DibHeader header;
    if (!ReadDibHeader(m_in, bmiBytes, header))
        return false;
    const QSize size(header.width, header.height);
    const QRectF shown = transform().mapRect(target);
    const QSize reduced(shownSide(shown.width(), header.width), shownSide(shown.height(), header.height));
    ReducedPicture out(size, DecodedSize(size, reduced), DibHasAlpha(header));
    if (out.isNull() || !DecodeDibPixels(m_in, header, recordAt + bitsAt, bitsBytes, out))
        return false;
    const QImage image = out.image();
    // An empty source means the whole bitmap.
    if (source.isEmpty())
        source = QRectF(0, 0, header.width, header.height);
    // For DIB records the source's y counts from the bottom row of a bottom-up bitmap: height 100
    // with source y 10 and height 20 (bottom 30) moves the top to 70.
    if (bottomUpSource && !header.topDown)
        source.moveTop(header.height - source.bottom());
    const double fx = double(image.width()) / header.width, fy = double(image.height()) / header.height;
    m_painter.setTransform(transform());
    m_painter.drawImage(target, image,
                        QRectF(source.x() * fx, source.y() * fy, source.width() * fx, source.height() * fy));
    return true;
}

// Each case reads its fields in order from the input's position. False comes only from a count
// that overflows the record or a failed read; the caller still checks the position reached against
// the record's end.
bool Player::play(quint32 kind, qint64 recordAt, qint64 end)
{
    QPolygonF poly;
    switch (kind) {
    case Polygon:
    case Polyline:
    case PolyBezier:
    case Polygon16:
    case Polyline16:
    case PolyBezier16:
    case PolylineTo:
    case PolyBezierTo:
    case PolylineTo16:
    case PolyBezierTo16: {
        // True for the 85 to 89 kinds, the only ones here numbered from PolyBezier16 up.
        const bool small = kind >= PolyBezier16;
        m_in.skip(16); // bounds
        if (!points(m_in.le32(), small, end, poly))
            return false;
        const bool to = kind == PolylineTo || kind == PolyBezierTo || kind == PolylineTo16 || kind == PolyBezierTo16;
        const bool bezier = kind == PolyBezier || kind == PolyBezier16 || kind == PolyBezierTo || kind == PolyBezierTo16;
        // A "To" record draws from the current position, so the polygon is never empty for these
        // kinds.
        if (to)
            poly.prepend(m_position);
        // A count of 0 in the other kinds draws nothing.
        if (poly.isEmpty())
            return true;
        QPainterPath path(poly.first());
        if (bezier) {
            // Curves take three points after the start; with six points, points 1 to 3 make one
            // curve and points 4 and 5 are left out.
            for (qsizetype i = 1; i + 2 < poly.size(); i += 3)
                path.cubicTo(poly[i], poly[i + 1], poly[i + 2]);
        } else {
            for (qsizetype i = 1; i < poly.size(); ++i)
                path.lineTo(poly[i]);
        }
        // Only polygons close and fill; polylines and curves are stroked alone.
        if (kind == Polygon || kind == Polygon16) {
            path.closeSubpath();
            path.setFillRule(m_state.fill);
        }
        if (to)
            m_position = poly.last();
        // In a path a "To" record continues the open figure from its end instead of starting a new
        // one.
        if (m_inPath && to) {
            m_path.connectPath(path);
            return true;
        }
        shape(path, kind == Polygon || kind == Polygon16);
        return true;
    }
    case PolyPolygon:
    case PolyPolyline:
    case PolyPolygon16:
    case PolyPolyline16: {
        // True for 90 and 91, the 16-bit kinds, while the 32-bit kinds are 7 and 8.
        const bool small = kind >= PolyPolyline16;
        m_in.skip(16);
        const quint32 parts = m_in.le32(), total = m_in.le32();
        // The per-figure counts must fit in the record before they are allocated.
        if (m_in.pos() + qint64(parts) * 4 > end)
            return false;
        QList<quint32> counts(parts);
        qint64 sum = 0;
        for (quint32& c : counts)
            sum += c = m_in.le32();
        // The counts must add up to the points read, so the indexing below stays within poly.
        if (sum != total || !points(total, small, end, poly))
            return false;
        QPainterPath path;
        path.setFillRule(m_state.fill);
        qsizetype at = 0;
        const bool polygons = kind == PolyPolygon || kind == PolyPolygon16;
        for (quint32 c : counts) {
            // An empty figure is skipped; moveTo would otherwise read the next figure's first
            // point, or past the end.
            if (c == 0)
                continue;
            path.moveTo(poly[at]);
            for (quint32 i = 1; i < c; ++i)
                path.lineTo(poly[at + i]);
            if (polygons)
                path.closeSubpath();
            at += c;
        }
        shape(path, polygons);
        return true;
    }
    case Rectangle:
    case Ellipse:
    case RoundRect: {
        const QRectF r = box();
        QPainterPath path;
        if (kind == Rectangle) {
            path.addRect(r);
        } else if (kind == Ellipse) {
            path.addEllipse(r);
        } else {
            const qint32 w = m_in.le32s(), h = m_in.le32s();
            // The record gives the corners' full width and height, while Qt takes radii, so both
            // are halved.
            path.addRoundedRect(r, w / 2.0, h / 2.0);
        }
        shape(path, true);
        return true;
    }
    case MoveToEx:
        m_position = point(false);
        // Inside a path the move also starts a new figure.
        if (m_inPath)
            m_path.moveTo(m_position);
        return true;
    case LineTo: {
        const QPointF to = point(false);
        if (m_inPath) {
            m_path.lineTo(to);
        } else {
            QPainterPath path(m_position);
            path.lineTo(to);
            // A lone line is stroked with the pen only.
            drawPath(path, false, true);
        }
        m_position = to;
        return true;
    }
    case SetWindowExtEx:
        // Width first, then height, as signed 32-bit values.
        m_state.windowExtent = QSizeF(m_in.le32s(), m_in.le32s());
        return true;
    case SetWindowOrgEx:
        m_state.windowOrigin = point(false);
        return true;
    case SetViewportExtEx:
        m_state.viewportExtent = QSizeF(m_in.le32s(), m_in.le32s());
        return true;
    case SetViewportOrgEx:
        m_state.viewportOrigin = point(false);
        return true;
    case SetMapMode:
        // Kept as given; transform() treats modes other than 2 to 8 as pixels.
        m_state.mapMode = int(m_in.le32());
        return true;
    case SetPolyFillMode:
        // 2 selects winding; every other value selects alternate (odd-even) filling.
        m_state.fill = m_in.le32() == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        return true;
    case SaveDc:
        if (m_saved.size() < 1024)
            m_saved.append(m_state);
        return true;
    case RestoreDc: {
        const qint32 which = m_in.le32s();
        // A negative value counts back from the newest: with three saved, -1 restores the third
        // and 1 the first. The restored state and every later one are dropped; an index out of
        // range does nothing.
        const qsizetype index = which < 0 ? m_saved.size() + which : which - 1;
        if (index >= 0 && index < m_saved.size()) {
            m_state = m_saved[index];
            m_saved.resize(index);
        }
        return true;
    }
    case SetWorldTransform:
        m_state.world = xform();
        return true;
    case ModifyWorldTransform: {
        const QTransform x = xform();
        // 1 resets to identity, 2 applies x before the current transform, 3 after it, 4 replaces
        // it; other modes change nothing.
        const quint32 mode = m_in.le32();
        if (mode == 1)
            m_state.world = QTransform();
        else if (mode == 2)
            m_state.world = x * m_state.world;
        else if (mode == 3)
            m_state.world = m_state.world * x;
        else if (mode == 4)
            m_state.world = x;
        return true;
    }
    case CreatePen: {
        // Handle, style, then a width point whose y is skipped, then the colour. A negative width
        // is taken as positive, and width 0 is Qt's one-pixel cosmetic pen.
        const quint32 handle = m_in.le32(), style = m_in.le32();
        const qint32 width = m_in.le32s();
        m_in.skip(4);
        QPen pen(colour(m_in.le32()), std::abs(double(width)));
        // Styles 1 to 4 are dashed and dotted forms, 5 draws nothing, and any other value is
        // solid.
        pen.setStyle(style == 5 ? Qt::NoPen : style == 1 ? Qt::DashLine : style == 2 ? Qt::DotLine
                     : style == 3 ? Qt::DashDotLine : style == 4 ? Qt::DashDotDotLine : Qt::SolidLine);
        m_objects[handle] = pen;
        return true;
    }
    case ExtCreatePen: {
        const quint32 handle = m_in.le32();
        m_in.skip(16); // a pattern bitmap, not drawn
        const quint32 style = m_in.le32(), width = m_in.le32();
        m_in.skip(4);
        QPen pen(colour(m_in.le32()), width);
        // The low four bits of the style choose the line the same way CreatePen does.
        const quint32 line = style & 0xF;
        pen.setStyle(line == 5 ? Qt::NoPen : line == 1 ? Qt::DashLine : line == 2 ? Qt::DotLine
                     : line == 3 ? Qt::DashDotLine : line == 4 ? Qt::DashDotDotLine : Qt::SolidLine);
        if (!(style & 0x10000)) // a cosmetic pen is one pixel wide
            pen.setWidth(0);
        m_objects[handle] = pen;
        return true;
    }
    case CreateBrushIndirect: {
        const quint32 handle = m_in.le32(), style = m_in.le32();
        const QColor c = colour(m_in.le32());
        const quint32 hatch = m_in.le32();
        constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                              Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        // Style 1 is hollow and style 2 hatched when the hatch index is below 6; every other case,
        // an unknown hatch included, is solid.
        m_objects[handle] = style == 1 ? QBrush(Qt::NoBrush)
                            : style == 2 && hatch < 6 ? QBrush(c, hatches[hatch])
                                                      : QBrush(c);
        return true;
    }
    case CreatePalette: {
        const quint32 handle = m_in.le32();
        // A 16-bit version is skipped before the count, and each entry is red, green, blue and a
        // flag byte that is not used.
        m_in.skip(2);
        const int count = m_in.le16();
        // The entries must fit in the record before they are read.
        if (m_in.pos() + qint64(count) * 4 > end)
            return false;
        Palette palette;
        for (int i = 0; i < count; ++i) {
            uchar rgbf[4];
            m_in.read(rgbf, 4);
            palette.append(qRgb(rgbf[0], rgbf[1], rgbf[2]));
        }
        m_objects[handle] = palette;
        return true;
    }
    case SelectObject:
    case SelectPalette: {
        const quint32 handle = m_in.le32();
        if (handle & Stock) {
            const quint32 stock = handle & ~Stock;
            // Stock 0 to 4 are brushes from white to black, 5 the null brush, 6 and 7 white and
            // black pens, 8 the null pen and 15 an empty palette; other stock objects change
            // nothing.
            constexpr int greys[] = {255, 192, 128, 64, 0};
            if (stock <= 4)
                m_state.brush = QBrush(QColor(greys[stock], greys[stock], greys[stock]));
            else if (stock == 5)
                m_state.brush = QBrush(Qt::NoBrush);
            else if (stock == 6 || stock == 7)
                m_state.pen = QPen(stock == 6 ? Qt::white : Qt::black, 0);
            else if (stock == 8)
                m_state.pen = QPen(Qt::NoPen);
            else if (stock == 15)
                m_state.palette.clear();
            return true;
        }
        const auto found = m_objects.find(handle);
        // An unknown or deleted handle is ignored.
        if (found == m_objects.end())
            return true;
        if (const QPen* pen = std::get_if<QPen>(&found->second))
            m_state.pen = *pen;
        else if (const QBrush* brush = std::get_if<QBrush>(&found->second))
            m_state.brush = *brush;
        else if (const Palette* palette = std::get_if<Palette>(&found->second))
            m_state.palette = *palette;
        return true;
    }
    case DeleteObject:
        // Only the table entry goes; a state holding the object keeps its own copy.
        m_objects.erase(m_in.le32());
        return true;
    case BeginPath:
        m_inPath = true;
        m_path = QPainterPath();
        // A path starts at the current position.
        m_path.moveTo(m_position);
        return true;
    case EndPath:
        // The finished path stays for a later FillPath, StrokePath or StrokeAndFillPath.
        m_inPath = false;
        return true;
    case AbortPath:
        m_inPath = false;
        m_path = QPainterPath();
        return true;
    case CloseFigure:
        m_path.closeSubpath();
        return true;
    case FillPath:
    case StrokePath:
    case StrokeAndFillPath:
        m_path.setFillRule(m_state.fill);
        // Drawn once with the current pen, brush and fill rule, then discarded.
        drawPath(m_path, kind != StrokePath, kind != FillPath);
        m_path = QPainterPath();
        return true;
    case BitBlt:
    case StretchBlt: {
        m_in.skip(16);
        const qint32 x = m_in.le32s(), y = m_in.le32s(), cx = m_in.le32s(), cy = m_in.le32s();
        const quint32 operation = m_in.le32();
        const qint32 xSrc = m_in.le32s(), ySrc = m_in.le32s();
        m_in.skip(24 + 4 + 4); // source transform, background, usage
        const quint32 bmiAt = m_in.le32(), bmiBytes = m_in.le32(), bitsAt = m_in.le32(), bitsBytes = m_in.le32();
        // BitBlt copies without stretching, so its source has the target's size.
        qint32 cxSrc = cx, cySrc = cy;
        if (kind == StretchBlt) {
            cxSrc = m_in.le32s();
            cySrc = m_in.le32s();
        }
        const QRectF target = QRectF(x, y, cx, cy).normalized();
        if (!m_in.ok())
            return false;
        if (bmiBytes == 0) {
            // No bitmap: the rectangle painted with the brush, black or white.
            const QBrush brush = operation == 0x00000042 ? QBrush(Qt::black)
                                 : operation == 0x00FF0062 ? QBrush(Qt::white)
                                                           : m_state.brush;
            m_painter.setTransform(transform());
            m_painter.fillRect(target, brush);
            return true;
        }
        // Source y here counts from the top, so no flip is asked for.
        return bitmap(recordAt, end, target, QRectF(xSrc, ySrc, cxSrc, cySrc).normalized(), bmiAt, bmiBytes, bitsAt,
                      bitsBytes, false);
    }
    case StretchDiBits: {
        // StretchDIBits orders its fields differently: the target size comes last, after usage and
        // raster operation.
        m_in.skip(16);
        const qint32 x = m_in.le32s(), y = m_in.le32s(), xSrc = m_in.le32s(), ySrc = m_in.le32s();
        const qint32 cxSrc = m_in.le32s(), cySrc = m_in.le32s();
        const quint32 bmiAt = m_in.le32(), bmiBytes = m_in.le32(), bitsAt = m_in.le32(), bitsBytes = m_in.le32();
        m_in.skip(8); // usage, raster operation
        const qint32 cx = m_in.le32s(), cy = m_in.le32s();
        if (!m_in.ok())
            return false;
        return bitmap(recordAt, end, QRectF(x, y, cx, cy).normalized(), QRectF(xSrc, ySrc, cxSrc, cySrc).normalized(),
                      bmiAt, bmiBytes, bitsAt, bitsBytes, true);
    }
    case SetDiBitsToDevice: {
        m_in.skip(16);
        const qint32 x = m_in.le32s(), y = m_in.le32s(), xSrc = m_in.le32s(), ySrc = m_in.le32s();
        const qint32 cx = m_in.le32s(), cy = m_in.le32s();
        const quint32 bmiAt = m_in.le32(), bmiBytes = m_in.le32(), bitsAt = m_in.le32(), bitsBytes = m_in.le32();
        if (!m_in.ok())
            return false;
        // The source has the target's size, since this record does not stretch.
        return bitmap(recordAt, end, QRectF(x, y, cx, cy).normalized(), QRectF(xSrc, ySrc, cx, cy).normalized(), bmiAt,
                      bmiBytes, bitsAt, bitsBytes, true);
    }
    default:
        return true; // a record that draws nothing we show
    }
}

} // namespace

Picture DecodeEnhancedMetafile(QIODevice& device, QSize shownWithin)
{
    PictureInput in(device);
    // The header record's own kind and size, then its fields.
    const quint32 kind = in.le32(), size = in.le32();
    in.skip(16); // bounds
    const qint32 left = in.le32s(), top = in.le32s(), right = in.le32s(), bottom = in.le32s(); // frame
    const quint32 signature = in.le32();
    // The device's size in pixels and millimetres starts at byte 72.
    in.seek(72);
    const qint32 deviceWidth = in.le32s(), deviceHeight = in.le32s();
    const qint32 millimetresWide = in.le32s(), millimetresHigh = in.le32s();
    // The header must be a whole record of at least 88 bytes that fits in the file, and the
    // device's sizes must be positive, as they are divided by below.
    if (!in.ok() || kind != Header || size < 88 || size % 4 || size > in.size() || signature != 0x464D4520
        || deviceWidth <= 0 || deviceHeight <= 0 || millimetresWide <= 0 || millimetresHigh <= 0)
        return {};
    // The frame in the device's pixels is the picture's own size.
    const double xPerMm = double(deviceWidth) / millimetresWide, yPerMm = double(deviceHeight) / millimetresHigh;
    // The frame is in hundredths of a millimetre: with 4 pixels a millimetre, a frame 21000 wide
    // is 840 pixels. The differences are taken in 64 bits so that extreme edges cannot overflow.
    const QRectF frame(left * xPerMm / 100, top * yPerMm / 100, (qint64(right) - left) * xPerMm / 100,
                       (qint64(bottom) - top) * yPerMm / 100);
    const qint64 width = std::llround(frame.width()), height = std::llround(frame.height());
    if (!PictureSizeAcceptable(width, height))
        return {};
    const QSize natural{int(width), int(height)};
    QImage canvas(DecodedSize(natural, shownWithin), QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return {};
    canvas.fill(Qt::transparent);
    QTransform toCanvas;
    // A device pixel p goes to (p - frame's corner) * scale, so the frame fills the canvas: a
    // frame 840 wide on a canvas 420 wide halves every distance.
    toCanvas.scale(canvas.width() / frame.width(), canvas.height() / frame.height());
    toCanvas.translate(-frame.x(), -frame.y());

    QElapsedTimer clock;
    clock.start();
    {
        // Metric map modes use the mean of the two axes' pixels per millimetre.
        Player player(in, canvas, toCanvas, (xPerMm + yPerMm) / 2);
        // The first record after the header starts at the header's size.
        qint64 at = size;
        bool ended = false;
        while (!ended) {
            // Reaching the file's end without an end record gives a null picture.
            if (!in.seek(at) || at + 8 > in.size())
                return {}; // no end record: cut short
            const quint32 recordKind = in.le32(), recordSize = in.le32();
            if (recordSize < 8 || recordSize % 4 || at + recordSize > in.size())
                return {};
            // Set before playing, so the end record itself is played (and checked) before the loop
            // stops.
            ended = recordKind == EndOfFile;
            // A record whose fields pass its own size is corrupt.
            if (!player.play(recordKind, at, at + recordSize) || !in.ok() || in.pos() > at + recordSize
                || clock.hasExpired(MaxPictureDecodeMilliseconds))
                return {};
            at += recordSize;
        }
    }
    // The canvas is drawn at the shown size, while natural is the frame's size in pixels.
    return {canvas, natural};
}
