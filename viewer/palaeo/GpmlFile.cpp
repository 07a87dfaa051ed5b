/*
 * Reads a GPML file, plain or gzip-compressed, into a FeatureSet of plate numbers, validity ages
 * and rings or lines of unit vectors. Input hands raw or inflated chunks to a QXmlStreamReader,
 * which GpmlReader pulls token by token, feeding more data only when the parser runs out. Start
 * and end elements keep a stack of recognised tags, so text is collected only where its context
 * gives it meaning: a posList in a ring or line, a value in a plate id, a timePosition in
 * validTime. Each child of a featureMember opens a feature that gathers the rings added while it
 * is open. Malformed content throws a PalaeoError naming the file and line.
 */
#include "viewer/palaeo/GpmlFile.h"

#include "viewer/palaeo/NumberText.h"
#include "viewer/palaeo/PalaeoError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <zlib.h>

namespace {

// Raw bytes asked of the file per read, and the size of the buffer each inflate pass fills.
constexpr qint64 ReadChunk = 64 * 1024;
constexpr size_t InflatedChunk = 256 * 1024;
// Used as the open bounds of a feature's validity when the file gives none.
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The elements the reader looks for, by their local name (whatever their
// prefix); every other element is Other.
enum class Tag : unsigned char {
    Other, FeatureMember, Polygon, Exterior, Interior, LinearRing, LineString, PosList,
    PlateId, ValidTime, Begin, End, TimePosition, Value
};

// Compares local names only, so a prefixed and an unprefixed posList both give Tag::PosList.
Tag tagOf(QStringView name)
{
    static const std::pair<QStringView, Tag> tags[] = {
        {u"featureMember", Tag::FeatureMember}, {u"Polygon", Tag::Polygon}, {u"exterior", Tag::Exterior},
        {u"interior", Tag::Interior}, {u"LinearRing", Tag::LinearRing}, {u"LineString", Tag::LineString},
        {u"posList", Tag::PosList}, {u"reconstructionPlateId", Tag::PlateId}, {u"validTime", Tag::ValidTime},
        {u"begin", Tag::Begin}, {u"end", Tag::End}, {u"timePosition", Tag::TimePosition}, {u"value", Tag::Value},
    };
    for (const auto& [text, tag] : tags)
        if (name == text)
            return tag;
    return Tag::Other;
}

// The bytes of the file as they come, inflated when it is gzip-compressed.
class Input {
public:
    explicit Input(QFile& file)
        : m_file(file)
    {
        // gzip data starts with these two magic bytes; peek leaves them in the file, so the
        // inflater still sees the header.
        m_gzip = file.peek(2) == QByteArray("\x1f\x8b", 2);
        if (m_gzip) {
            // A window of 15 plus 16 tells zlib to expect a gzip header and trailer rather than a
            // raw zlib stream. If initialisation fails, next reports BadCompression.
            m_zlibReady = inflateInit2(&m_z, 15 + 16) == Z_OK;
            m_out.resize(InflatedChunk);
        }
    }
    ~Input()
    {
        if (m_zlibReady)
            inflateEnd(&m_z);
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    enum class Result { Data, End, ReadError, BadCompression, Truncated };

    // The next bytes into `chunk`; Data while there are, then End or an error.
    Result next(QByteArray& chunk)
    {
        chunk.clear();
        if (!m_gzip) {
            chunk = m_file.read(ReadChunk);
            if (m_file.error() != QFileDevice::NoError)
                return Result::ReadError;
            return chunk.isEmpty() ? Result::End : Result::Data;
        }
        if (!m_zlibReady)
            return Result::BadCompression;
        // A pass can consume input without producing output, for instance while reading a gzip
        // header, so the loop runs until some bytes come out.
        while (chunk.isEmpty()) {
            if (m_z.avail_in == 0) {
                m_in = m_file.read(ReadChunk);
                if (m_file.error() != QFileDevice::NoError)
                    return Result::ReadError;
                // The file ending before zlib reached the end of its stream means the compressed
                // data is cut short.
                if (m_in.isEmpty())
                    return m_streamEnded ? Result::End : Result::Truncated;
                m_z.next_in = reinterpret_cast<Bytef*>(m_in.data());
                m_z.avail_in = uInt(m_in.size());
                if (m_streamEnded) {
                    // Another gzip member follows the last one.
                    if (inflateReset(&m_z) != Z_OK)
                        return Result::BadCompression;
                    m_streamEnded = false;
                }
            }
            m_z.next_out = reinterpret_cast<Bytef*>(m_out.data());
            m_z.avail_out = uInt(m_out.size());
            // Z_BUF_ERROR only means no progress could be made this pass. The loop then reads more
            // input rather than failing.
            const int status = inflate(&m_z, Z_NO_FLUSH);
            if (status == Z_STREAM_END)
                m_streamEnded = true;
            else if (status != Z_OK && status != Z_BUF_ERROR)
                return Result::BadCompression;
            chunk.append(m_out.data(), qsizetype(m_out.size() - m_z.avail_out));
            // When a member ends with input still buffered, the inflater is reset at once, so the
            // remaining bytes are inflated as the next member.
            if (m_streamEnded && m_z.avail_in > 0 && inflateReset(&m_z) == Z_OK)
                m_streamEnded = false;
        }
        return Result::Data;
    }

private:
    QFile& m_file;
    bool m_gzip = false;
    bool m_zlibReady = false;
    bool m_streamEnded = false;
    z_stream m_z{};
    QByteArray m_in;
    std::string m_out;
};

class GpmlReader {
public:
    explicit GpmlReader(const QString& path)
        : m_fileName(path)
        , m_name(QFileInfo(path).fileName())
    {
    }

    FeatureSet read()
    {
        QFile file(m_fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw PalaeoError(QCoreApplication::translate("GpmlFile", "Fichier de contours %1 introuvable ou illisible.").arg(m_name));
        Input input(file);
        QByteArray chunk;
        bool more = true;
        // The reader is fed only after it reports a premature end, so the file is parsed in pieces
        // and never held whole.
        for (;;) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::Invalid) {
                // Running out of data is expected between chunks; any other error is a real XML
                // fault.
                if (m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                    fail(QCoreApplication::translate("GpmlFile", "le texte n'est pas du XML bien formé"));
                // After Input has reported End, the document is accepted only if the root element
                // has already closed.
                if (!more) {
                    if (m_rootClosed)
                        break;
                    fail(m_rootSeen ? QCoreApplication::translate("GpmlFile", "fichier tronqué") : QCoreApplication::translate("GpmlFile", "fichier vide"));
                }
                // fail never returns, so the cases without break cannot fall through.
                switch (input.next(chunk)) {
                case Input::Result::Data:
                    m_xml.addData(chunk);
                    break;
                case Input::Result::End:
                    more = false;
                    break;
                case Input::Result::ReadError:
                    fail(QCoreApplication::translate("GpmlFile", "lecture impossible"));
                case Input::Result::BadCompression:
                    fail(QCoreApplication::translate("GpmlFile", "données compressées illisibles"));
                case Input::Result::Truncated:
                    fail(QCoreApplication::translate("GpmlFile", "fichier compressé tronqué"));
                }
                continue;
            }
            if (token == QXmlStreamReader::EndDocument)
                break;
            if (token == QXmlStreamReader::StartElement)
                startElement();
            else if (token == QXmlStreamReader::EndElement)
                endElement();
            else if (token == QXmlStreamReader::Characters && m_collecting)
                collect(m_xml.text());
        }
        return std::move(m_set);
    }

private:
    // The text names the file, the parser's current line and the problem.
    [[noreturn]] void fail(const QString& problem) const
    {
        throw PalaeoError(QCoreApplication::translate("GpmlFile", "Fichier de contours %1, ligne %2 : %3.").arg(m_name).arg(m_xml.lineNumber()).arg(problem));
    }

    bool inside(Tag tag) const { return std::find(m_path.begin(), m_path.end(), tag) != m_path.end(); }
    // True from the feature element down; m_featureDepth is the path size while the feature
    // element itself is open.
    bool inFeature() const { return m_featureDepth > 0 && m_path.size() >= m_featureDepth; }

    void startElement()
    {
        if (!m_rootSeen) {
            m_rootSeen = true;
            // The local name of the first element must be FeatureCollection; otherwise the whole
            // file is refused.
            if (m_xml.name() != QLatin1String("FeatureCollection"))
                fail(QCoreApplication::translate("GpmlFile", "ce n'est pas un fichier GPML (élément racine « %1 »)").arg(m_xml.qualifiedName()));
        }
        const Tag tag = tagOf(m_xml.name());
        // The first element directly inside a featureMember is the feature. Its depth is recorded
        // so that its end element closes the feature.
        if (!m_path.empty() && m_path.back() == Tag::FeatureMember && m_featureDepth == 0)
            beginFeature();
        m_path.push_back(tag);
        // Text restarts at each element, so only the text of the element being collected
        // accumulates.
        m_text.clear();
        m_collecting = inFeature()
            && ((tag == Tag::PosList && (inside(Tag::LinearRing) || inside(Tag::LineString)))
                || (tag == Tag::Value && inside(Tag::PlateId))
                || (tag == Tag::TimePosition && inside(Tag::ValidTime)));
        if (tag == Tag::PosList && m_collecting) {
            const QStringView dimension = m_xml.attributes().value(QLatin1String("dimension"));
            const QStringView srsDimension = m_xml.attributes().value(QLatin1String("srsDimension"));
            const QStringView given = dimension.isEmpty() ? srsDimension : dimension;
            // dimension wins over srsDimension, and with neither the points are pairs; with 3,
            // each third number is skipped.
            m_dimension = given.isEmpty() ? 2 : given.toInt();
            if (m_dimension != 2 && m_dimension != 3)
                fail(QCoreApplication::translate("GpmlFile", "dimension « %1 » des coordonnées non prise en charge").arg(given.toString()));
        }
        // Reset for each polygon, so interior rings are compared with the exterior of their own
        // polygon.
        if (tag == Tag::Polygon)
            m_exteriorTurn = 0;
    }

    void endElement()
    {
        if (m_path.empty())
            return;
        const Tag tag = m_path.back();
        if (m_collecting) {
            m_collecting = false;
            if (tag == Tag::PosList)
                addGeometry();
            else if (tag == Tag::Value)
                readPlate();
            else if (tag == Tag::TimePosition)
                readTime();
        }
        m_path.pop_back();
        // Popping below the feature's depth means its element has just closed.
        if (m_featureDepth > 0 && m_path.size() < m_featureDepth)
            endFeature();
        if (m_path.empty())
            m_rootClosed = true;
    }

    void collect(QStringView text)
    {
        // Numbers and the texts of distant times are ASCII; any other
        // character, kept in UTF-8 for the error text, makes the value
        // unreadable, as it should.
        for (const QChar c : text) {
            // Each non-ASCII character is kept as its UTF-8 bytes, so it shows up in error texts
            // and makes the number parse fail.
            if (c.unicode() < 128)
                m_text.push_back(char(c.unicode()));
            else
                m_text += QString(c).toStdString();
        }
    }

    std::string_view trimmedText() const
    {
        std::string_view t(m_text);
        while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
            t.remove_prefix(1);
        while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
            t.remove_suffix(1);
        return t;
    }

    QString quoted(std::string_view text) const
    {
        // Shows at most 40 bytes of the text and marks the cut with an ellipsis.
        QString shown = QString::fromUtf8(text.data(), qsizetype(std::min<size_t>(text.size(), 40)));
        if (text.size() > 40)
            shown += u'…';
        return QStringLiteral("« %1 »").arg(shown);
    }

    void beginFeature()
    {
        // For example, with the root and a featureMember open, the path size is 2, so the depth is
        // 3. When the feature ends the size drops back to 2, which is below 3.
        m_featureDepth = m_path.size() + 1;
        // The defaults are plate 0 and validity from the distant past (+∞ Ma) to the distant
        // future (−∞). Rings are counted from the current end of the ring list.
        m_feature = PlateFeature{0, Infinity, -Infinity, int(m_set.rings.size()), 0};
    }

    void endFeature()
    {
        m_featureDepth = 0;
        m_feature.ringCount = int(m_set.rings.size()) - m_feature.firstRing;
        // A feature that yielded no ring or line is dropped.
        if (m_feature.ringCount > 0)
            m_set.features.push_back(m_feature);
    }

    void readPlate()
    {
        const std::string_view text = trimmedText();
        const std::optional<int> plate = ReadPlateNumber(text);
        if (!plate)
            fail(QCoreApplication::translate("GpmlFile", "numéro de plaque %1 invalide").arg(quoted(text)));
        m_feature.plate = *plate;
    }

    void readTime()
    {
        const std::string_view text = trimmedText();
        // A timePosition under validTime that is in neither begin nor end is ignored.
        const bool begin = inside(Tag::Begin);
        if (!begin && !inside(Tag::End))
            return;
        double age;
        // Ages count back from the present, so the distant past is +∞ and the distant future is
        // −∞; only the end of the text is compared.
        if (text.ends_with("distantPast")) {
            age = Infinity;
        } else if (text.ends_with("distantFuture")) {
            age = -Infinity;
        } else {
            const std::optional<double> value = ReadModelNumber(text);
            if (!value)
                fail(QCoreApplication::translate("GpmlFile", "âge %1 invalide").arg(quoted(text)));
            age = *value;
        }
        (begin ? m_feature.fromAge : m_feature.toAge) = age;
    }

    void addGeometry()
    {
        const bool ring = inside(Tag::LinearRing);
        const bool interior = ring && inside(Tag::Interior);
        m_coordinates.clear();
        const char* p = m_text.data();
        const char* const end = p + m_text.size();
        for (;;) {
            // The numbers are separated by ASCII whitespace. A leading '+' is skipped because
            // std::from_chars does not accept it.
            while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
                ++p;
            if (p == end)
                break;
            const char* start = p;
            if (*p == '+')
                ++p;
            double value = 0.0;
            const auto [next, error] = std::from_chars(p, end, value);
            // The value is refused when it is not finite or is followed directly by something
            // other than whitespace, as in "12,5". The whole word is then shown in the error.
            if (error != std::errc() || !std::isfinite(value)
                || (next < end && *next != ' ' && *next != '\n' && *next != '\r' && *next != '\t')) {
                const char* stop = start;
                while (stop < end && *stop != ' ' && *stop != '\n' && *stop != '\r' && *stop != '\t')
                    ++stop;
                fail(QCoreApplication::translate("GpmlFile", "coordonnée %1 illisible").arg(quoted(std::string_view(start, size_t(stop - start)))));
            }
            m_coordinates.push_back(value);
            p = next;
        }
        // For example, 7 numbers at dimension 2 cannot form whole points.
        if (m_coordinates.size() % size_t(m_dimension) != 0)
            fail(QCoreApplication::translate("GpmlFile", "%1 coordonnées, pas un nombre entier de points").arg(m_coordinates.size()));

        FeatureRing added{int(m_set.points.size()), 0, ring};
        const size_t count = m_coordinates.size() / size_t(m_dimension);
        for (size_t i = 0; i < count; ++i) {
            // Each point gives latitude first, then longitude.
            const double lat = m_coordinates[i * size_t(m_dimension)];
            const double lon = m_coordinates[i * size_t(m_dimension) + 1];
            if (lat < -90.0 || lat > 90.0)
                fail(QCoreApplication::translate("GpmlFile", "point hors du globe (latitude %1, longitude %2)").arg(lat).arg(lon));
            // A ring's closing point repeats its first one.
            if (ring && i + 1 == count && i > 0 && lat == m_coordinates[0] && lon == m_coordinates[1])
                break;
            m_set.points.push_back(UnitVector(lat, lon));
            ++added.pointCount;
        }
        // A ring under 3 points or a line under 2 adds nothing: its points are cut back off the
        // shared list.
        if (added.pointCount < (ring ? 3 : 2)) {
            m_set.points.resize(size_t(added.firstPoint));
            return;
        }
        if (ring) {
            Vec3* first = m_set.points.data() + added.firstPoint;
            const int turn = turnOf(first, added.pointCount);
            if (!interior) {
                m_exteriorTurn = turn;
            } else if (turn != 0 && turn == m_exteriorTurn) {
                std::reverse(first, first + added.pointCount);
            }
        }
        m_set.rings.push_back(added);
    }

    // Which way a ring turns seen from outside the sphere: +1 counter-clockwise
    // round its own middle, -1 clockwise, 0 when it cannot be told.
    static int turnOf(const Vec3* p, int n)
    {
        // The summed cross products of consecutive points give the ring's normal. Its sign against
        // the summed points, which point towards the ring's middle, tells the direction of travel
        // seen from outside.
        Vec3 normal, middle;
        for (int i = 0; i < n; ++i) {
            const Vec3& a = p[i];
            const Vec3& b = p[(i + 1) % n];
            normal.x += a.y * b.z - a.z * b.y;
            normal.y += a.z * b.x - a.x * b.z;
            normal.z += a.x * b.y - a.y * b.x;
            middle.x += a.x;
            middle.y += a.y;
            middle.z += a.z;
        }
        const double d = Dot(normal, middle);
        return d > 0.0 ? 1 : d < 0.0 ? -1 : 0;
    }

    QString m_fileName;
    QString m_name;
    QXmlStreamReader m_xml;
    std::vector<Tag> m_path;
    bool m_rootSeen = false;
    bool m_rootClosed = false;
    size_t m_featureDepth = 0; // depth of the feature's element, 0 outside one
    PlateFeature m_feature;
    bool m_collecting = false;
    std::string m_text;
    int m_dimension = 2;
    int m_exteriorTurn = 0;
    std::vector<double> m_coordinates;
    FeatureSet m_set;
};

} // namespace

// Each call reads the file afresh with its own reader.
FeatureSet ReadGpmlFeatures(const QString& path)
{
    return GpmlReader(path).read();
}
