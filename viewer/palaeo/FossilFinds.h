#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <vector>

// The fossil finds of one group (dinosaurs and birds, trilobites...), as a
// ".fos" file of the data set holds them: for each find its taxonomy, its
// named intervals, the age range of its rock (Ma), its place today and, for
// each plate model the file was made for, the plate that carries that place
// (data/Fossiles/README.md describes the format).
//
// Finds that share an age range are stored together, oldest ranges first, so
// the finds of a date are a few runs of consecutive finds, found by looking
// at the ranges alone.
class FossilFinds {
public:
    // Reads a file. Raises PalaeoError, with a French text naming the file,
    // when it cannot be read, is no fossil file or one of another version,
    // is cut short, or holds an index or a number out of its bounds.
    static FossilFinds read(const QString& path);
    // The same for a file's content; `displayName` names it in error texts.
    static FossilFinds fromBytes(const QByteArray& bytes, const QString& displayName);

    int count() const { return int(m_finds.size()); }

    // The plate models the plates were given for, by their keys ("Merdith2021").
    const QStringList& modelKeys() const { return m_models; }
    // The position of a model among them; -1 when the file has no plates for it.
    int modelIndex(QStringView key) const { return int(m_models.indexOf(key)); }

    // Finds first .. first + count - 1.
    struct Span {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    // The finds shown at an age (Ma before present: the age of a date is
    // minus the date): those whose range holds it, max_ma >= age >= min_ma.
    // `out` is refilled (its memory reused), in stored order.
    void selectAt(double age, std::vector<Span>& out) const;
    int countAt(double age) const;

    double maxMa(int find) const { return m_ranges[rangeOf(find)].maxMa; }
    double minMa(int find) const { return m_ranges[rangeOf(find)].minMa; }
    double latitude(int find) const { return m_places[placeOf(find)].latitude; }
    double longitude(int find) const { return m_places[placeOf(find)].longitude; }
    // Finds of one site share their place: its number, for grouping them.
    int placeOf(int find) const { return int(m_finds[size_t(find)].place); }
    // The plate of the find's place in the model at `modelIndex`; -1 when the
    // place lies in none of that model's polygons nor near one.
    int plate(int find, int modelIndex) const
    {
        return m_plates[size_t(placeOf(find)) * size_t(m_models.size()) + size_t(modelIndex)];
    }

    // The words of a find, for a tooltip; empty where the database gives none.
    // The intervals are the international stratigraphic names, in English as
    // the database writes them; `lateInterval` is empty when it is the early one.
    struct Texts {
        QString className, order, family, genus, species;
        QString earlyInterval, lateInterval;
    };
    Texts texts(int find) const;

    // Bytes held for the finds (their tables and texts), for the benchmark.
    std::size_t memoryBytes() const;

private:
    struct AgeRange {
        double maxMa;
        double minMa;
        std::uint32_t first;
        std::uint32_t count;
    };
    struct Place {
        double latitude;
        double longitude;
    };
    struct Taxon {
        std::uint32_t className, order, family, genus, species;
    };
    struct Intervals {
        std::uint32_t early, late;
    };
    struct Find {
        std::uint32_t place, taxon, intervals;
    };
    class Parser;

    size_t rangeOf(int find) const;
    QString text(std::uint32_t index) const;

    QStringList m_models;
    std::vector<AgeRange> m_ranges; // oldest first; their finds follow one another
    std::vector<Place> m_places;
    std::vector<std::int32_t> m_plates; // per place, one per model
    std::vector<Taxon> m_taxa;
    std::vector<Intervals> m_intervals;
    std::vector<Find> m_finds;
    QByteArray m_text;                  // every text in UTF-8, one after the other
    std::vector<std::uint32_t> m_textEnds; // where text i ends (text i starts where i - 1 ends)
};
