/*
 * Loads a binary fossil finds file into the tables FossilFinds holds and answers queries on them.
 * read checks the file, loads it whole into memory and hands the bytes to fromBytes, whose Parser
 * checks the header, the exact total size and every record while filling the tables, throwing
 * PalaeoError at the first fault. Finds are grouped in age ranges that follow each other in find
 * order, which selectAt, countAt and rangeOf rely on; texts are stored as one UTF-8 block with an
 * end offset per text.
 */
#include "viewer/palaeo/FossilFinds.h"

#include "common/RegularFile.h"
#include "viewer/palaeo/PalaeoError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// The file's first four bytes; a file starting otherwise is refused.
constexpr char Magic[4] = {'Q', 'F', 'O', 'S'};
// Only this format version is read; any other is refused with both numbers named.
constexpr std::uint32_t Version = 1;

// Bytes a record of each table takes in the file.
constexpr quint64 RangeBytes = 24;     // max_ma, min_ma (f64), first find, find count (u32)
constexpr quint64 PlaceBytes = 16;     // latitude, longitude (f64)
// Each place has one plate per model, stored after all the places, so the plate table holds places
// × models entries.
constexpr quint64 PlateBytes = 4;      // i32, per place and model
constexpr quint64 TaxonBytes = 20;     // class, order, family, genus, species (text numbers)
constexpr quint64 IntervalsBytes = 8;  // early, late interval (text numbers)
constexpr quint64 FindBytes = 12;      // place, taxon, intervals (numbers)

} // namespace

// Reads the bytes in order from m_pos; every read first checks that enough bytes remain, so short
// input fails instead of reading past the end.
class FossilFinds::Parser {
public:
    Parser(const QByteArray& bytes, const QString& name)
        : m_data(reinterpret_cast<const uchar*>(bytes.constData()))
        , m_size(quint64(bytes.size()))
        , m_name(name)
    {
    }

    // Every fault ends the parse by throwing; the message names the file and the problem.
    [[noreturn]] void fail(const QString& problem) const
    {
        throw PalaeoError(QCoreApplication::translate("FossilFinds", "Fichier de fossiles %1 : %2.").arg(m_name, problem));
    }

    std::uint32_t u32()
    {
        need(4);
        // Numbers are little-endian in the file whatever the machine.
        const std::uint32_t v = qFromLittleEndian<quint32>(m_data + m_pos);
        m_pos += 4;
        return v;
    }
    std::int32_t i32() { return std::int32_t(u32()); }
    double f64()
    {
        need(8);
        // The 64 bits, read little-endian, are taken as the bits of the double.
        const double v = std::bit_cast<double>(qFromLittleEndian<quint64>(m_data + m_pos));
        m_pos += 8;
        return v;
    }
    QByteArray bytes(quint64 count)
    {
        need(count);
        const QByteArray b(reinterpret_cast<const char*>(m_data + m_pos), qsizetype(count));
        m_pos += count;
        return b;
    }
    void skip(quint64 count)
    {
        need(count);
        m_pos += count;
    }

    void parse(FossilFinds& out)
    {
        // A file shorter than the magic is refused as not a fossil file, like one with other
        // bytes.
        if (m_size < sizeof Magic || !std::equal(Magic, Magic + sizeof Magic, m_data))
            fail(QCoreApplication::translate("FossilFinds", "ce n'est pas un fichier de fossiles"));
        m_pos = sizeof Magic;
        const std::uint32_t version = u32();
        if (version != Version)
            fail(QCoreApplication::translate("FossilFinds", "version %1 inconnue (ce programme lit la version %2)").arg(version).arg(Version));
        // Eight counts follow the version, in this order, widened to 64 bits for the size sum
        // below.
        const quint64 models = u32(), strings = u32(), textBytes = u32(), ranges = u32(), places = u32(),
                      taxa = u32(), intervals = u32(), finds = u32();

        // The whole size first: nothing is allocated for counts the file
        // cannot hold. Every count is below 2^32 and every record small, so
        // the sum cannot overflow 64 bits.
        const quint64 padding = (8 - textBytes % 8) % 8;
        // A header of 40 bytes (magic, version, eight counts), then a text index per model, the
        // text offsets with a leading zero, the text padded to a multiple of 8, and the tables.
        // Example: 13 text bytes take (8 - 5) % 8 = 3 bytes of padding.
        const quint64 expected = m_pos + 4 * models + 4 * (strings + 1) + textBytes + padding
            + RangeBytes * ranges + (PlaceBytes + PlateBytes * models) * places + TaxonBytes * taxa
            + IntervalsBytes * intervals + FindBytes * finds;
        // The size must match exactly: a shorter file is called truncated, a longer one damaged.
        if (m_size < expected)
            fail(QCoreApplication::translate("FossilFinds", "fichier tronqué (%1 octets au lieu de %2)").arg(m_size).arg(expected));
        if (m_size > expected)
            fail(QCoreApplication::translate("FossilFinds", "fichier abîmé (%1 octets au lieu de %2)").arg(m_size).arg(expected));
        // An empty text table is refused even when no record refers to a text.
        if (strings == 0)
            fail(QCoreApplication::translate("FossilFinds", "table des textes vide"));

        // The models' text indices come before the texts, so they are held until the names can be
        // read.
        std::vector<std::uint32_t> modelTexts(models);
        for (auto& m : modelTexts)
            m = textIndex(strings);

        out.m_textEnds.resize(strings);
        // The offset table starts with a 0 that is not kept; m_textEnds then holds each text's
        // end, which may never go down or pass the text size, and the last must equal it.
        if (u32() != 0)
            fail(QCoreApplication::translate("FossilFinds", "table des textes abîmée"));
        std::uint32_t previous = 0;
        for (auto& end : out.m_textEnds) {
            end = u32();
            if (end < previous || end > textBytes)
                fail(QCoreApplication::translate("FossilFinds", "table des textes abîmée"));
            previous = end;
        }
        if (previous != textBytes)
            fail(QCoreApplication::translate("FossilFinds", "table des textes abîmée"));
        out.m_text = bytes(textBytes);
        skip(padding);
        // The model names in file order, from their text indices.
        for (std::uint32_t m : modelTexts)
            out.m_models << out.text(m);

        out.m_ranges.resize(ranges);
        quint64 next = 0;
        for (auto& r : out.m_ranges) {
            // The ages are checked through a negated test, so a NaN age is refused too.
            r.maxMa = f64();
            r.minMa = f64();
            r.first = u32();
            r.count = u32();
            // Ages in the Earth's past, the oldest bound first.
            if (!(r.minMa >= 0.0 && r.maxMa >= r.minMa && r.maxMa <= 5000.0))
                fail(QCoreApplication::translate("FossilFinds", "âges %1 à %2 Ma impossibles").arg(r.maxMa).arg(r.minMa));
            // The ranges must follow on without gaps: each starts where the previous ended, none
            // is empty, and together they cover every find. Example: counts 3 and 5 need firsts 0
            // and 3 and 8 finds in all.
            if (r.first != next || r.count == 0)
                fail(QCoreApplication::translate("FossilFinds", "groupes d'âges abîmés"));
            next += r.count;
        }
        if (next != finds)
            fail(QCoreApplication::translate("FossilFinds", "groupes d'âges abîmés"));

        out.m_places.resize(places);
        for (auto& p : out.m_places) {
            p.latitude = f64();
            p.longitude = f64();
            // The negated test refuses a NaN coordinate as well as one off the globe.
            if (!(p.latitude >= -90.0 && p.latitude <= 90.0 && p.longitude >= -180.0 && p.longitude <= 180.0))
                fail(QCoreApplication::translate("FossilFinds", "lieu (%1, %2) hors du globe").arg(p.latitude).arg(p.longitude));
        }
        out.m_plates.resize(places * models);
        for (auto& plate : out.m_plates) {
            plate = i32();
            // -1 is allowed as a place without a plate in a model; anything lower is refused.
            if (plate < -1)
                fail(QCoreApplication::translate("FossilFinds", "plaque %1 impossible").arg(plate));
        }

        out.m_taxa.resize(taxa);
        // Five text indices per taxon, in the order class, order, family, genus, species, each
        // checked below the text count.
        for (auto& t : out.m_taxa)
            t = {textIndex(strings), textIndex(strings), textIndex(strings), textIndex(strings), textIndex(strings)};
        out.m_intervals.resize(intervals);
        for (auto& i : out.m_intervals)
            i = {textIndex(strings), textIndex(strings)};
        out.m_finds.resize(finds);
        // Each find's three indices must fall inside the place, taxon and intervals tables; the
        // name of the table is translated only for the message.
        for (auto& f : out.m_finds)
            f = {index(places, QT_TRANSLATE_NOOP("FossilFinds", "lieu")), index(taxa, QT_TRANSLATE_NOOP("FossilFinds", "taxon")),
                 index(intervals, QT_TRANSLATE_NOOP("FossilFinds", "intervalle"))};
    }

private:
    void need(quint64 count) const
    {
        // Compared with the bytes left rather than m_pos + count, so a huge count cannot overflow;
        // m_pos never passes m_size.
        if (count > m_size - m_pos)
            fail(QCoreApplication::translate("FossilFinds", "fichier tronqué"));
    }
    std::uint32_t index(quint64 count, const char* what)
    {
        const std::uint32_t i = u32();
        if (i >= count)
            fail(QCoreApplication::translate("FossilFinds", "numéro de %1 %2 hors de la table").arg(QCoreApplication::translate("FossilFinds", what)).arg(i));
        return i;
    }
    std::uint32_t textIndex(quint64 count) { return index(count, "texte"); }

    const uchar* m_data;
    quint64 m_size;
    quint64 m_pos = 0;
    QString m_name;
};

FossilFinds FossilFinds::fromBytes(const QByteArray& bytes, const QString& displayName)
{
    FossilFinds finds;
    // The parse fills a fresh object, so a throw leaves nothing half read behind.
    Parser(bytes, displayName).parse(finds);
    return finds;
}

FossilFinds FossilFinds::read(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // A data file, judged as every data file is before it is opened.
    const FileReadResult judged = RegularFile(path, DataFileMaxBytes).result();
    // Only a file that is not regular or is too large is refused here; the open below reports any
    // other failure.
    if (judged == FileReadResult::NotRegular || judged == FileReadResult::TooLarge)
        throw PalaeoError(FileRefusalText(name, judged, DataFileMaxBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PalaeoError(QCoreApplication::translate("FossilFinds", "Fichier de fossiles %1 introuvable ou illisible.").arg(name));
    // Read into memory rather than mapped: a file shortened by another
    // program while it is mapped would end the program on a bus error.
    const QByteArray bytes = file.readAll();
    // readAll can stop short on a read error, which is reported rather than parsing a partial
    // file.
    if (file.error() != QFileDevice::NoError)
        throw PalaeoError(QCoreApplication::translate("FossilFinds", "Fichier de fossiles %1 illisible.").arg(name));
    return fromBytes(bytes, name);
}

void FossilFinds::selectAt(double age, std::vector<Span>& out) const
{
    out.clear();
    for (const AgeRange& r : m_ranges) {
        // Both bounds count; one span per range holding the age, so several ranges of overlapping
        // ages give several spans.
        if (r.maxMa >= age && age >= r.minMa)
            out.push_back({r.first, r.count});
    }
}

int FossilFinds::countAt(double age) const
{
    int n = 0;
    // The same test as selectAt, adding the ranges' counts instead of listing them.
    for (const AgeRange& r : m_ranges) {
        if (r.maxMa >= age && age >= r.minMa)
            n += int(r.count);
    }
    return n;
}

size_t FossilFinds::rangeOf(int find) const
{
    // The range whose first find is the last one not after `find`.
    const auto after = std::upper_bound(m_ranges.begin(), m_ranges.end(), std::uint32_t(find),
                                        [](std::uint32_t f, const AgeRange& r) { return f < r.first; });
    // upper_bound finds the first range starting after the find, and the one before it holds the
    // find. Example: firsts 0, 3, 8 and find 5 give range 1; as the first range starts at 0, any
    // find from 0 has one.
    return size_t(after - m_ranges.begin()) - 1;
}

QString FossilFinds::text(std::uint32_t index) const
{
    // Text 0 starts at 0 and each other at the previous text's end. Example: ends 3 and 7 make
    // text 1 the bytes 3 to 6.
    const std::uint32_t start = index == 0 ? 0 : m_textEnds[index - 1];
    return QString::fromUtf8(m_text.constData() + start, qsizetype(m_textEnds[index] - start));
}

FossilFinds::Texts FossilFinds::texts(int find) const
{
    // The find number is not checked here; it indexes the tables directly.
    const Find& f = m_finds[size_t(find)];
    const Taxon& t = m_taxa[f.taxon];
    const Intervals& i = m_intervals[f.intervals];
    return {text(t.className), text(t.order), text(t.family), text(t.genus), text(t.species),
            text(i.early), text(i.late)};
}

size_t FossilFinds::memoryBytes() const
{
    // An estimate of the memory held: the object itself plus each table's capacity rather than its
    // size.
    return sizeof(*this) + m_ranges.capacity() * sizeof(AgeRange) + m_places.capacity() * sizeof(Place)
        + m_plates.capacity() * sizeof(std::int32_t) + m_taxa.capacity() * sizeof(Taxon)
        + m_intervals.capacity() * sizeof(Intervals) + m_finds.capacity() * sizeof(Find)
        + size_t(m_text.capacity()) + m_textEnds.capacity() * sizeof(std::uint32_t);
}
