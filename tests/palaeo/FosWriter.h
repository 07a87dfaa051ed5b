/*
 * Builds in memory the bytes of a small fossil file, so tests can give FossilFinds exact contents,
 * whole or damaged at known offsets. add() records finds and, when given, a place of their own.
 * bytes() then lays out a header of counts, a table of text ends, the texts padded to eight bytes,
 * the age ranges, places, plates, taxa and finds, all little-endian. Text 1 holds the model, and
 * each find then appends its genus, so two finds of one genus still get two texts. Each find gets
 * its own taxon record, numbered as the find is.
 */
#pragma once

// A ".fos" file made by hand, for the tests of the fossil finds.
#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <bit>

// One model ("M" unless told), the finds given as (max_ma, min_ma, genus),
// in the order given (the caller keeps finds of one range together), at the
// place (45, 6) on plate 7 unless given their own place and plate.
class FosWriter {
public:
    explicit FosWriter(QByteArray model = "M")
        : m_model(std::move(model))
    {
        // Place 0 is the one that every find added without a place refers to.
        m_places.append(Place{45.0, 6.0, 7});
    }
    void add(double maxMa, double minMa, const QByteArray& genus) { m_finds.append({maxMa, minMa, genus, 0}); }
    void add(double maxMa, double minMa, const QByteArray& genus, double lat, double lon, qint32 plate)
    {
        m_places.append({lat, lon, plate});
        // The new place is always the last one, so its index is size minus one; places are never
        // shared, even between finds at equal coordinates.
        m_finds.append({maxMa, minMa, genus, quint32(m_places.size() - 1)});
    }

    QByteArray bytes() const
    {
        QList<QByteArray> texts{QByteArray(), m_model};
        QByteArray ranges, taxa, finds;
        quint32 rangeCount = 0;
        for (qsizetype i = 0; i < m_finds.size(); ++i) {
            const Find& f = m_finds[i];
            // A range entry starts only where the ages differ from the previous find's, and its
            // count covers the run of equal ages from here. For example, finds (72.1, 66), (72.1,
            // 66), (66, 66) give the ranges (72.1, 66, first 0, count 2) and (66, 66, first 2,
            // count 1).
            if (i == 0 || f.maxMa != m_finds[i - 1].maxMa || f.minMa != m_finds[i - 1].minMa) {
                quint32 count = 0;
                for (qsizetype j = i; j < m_finds.size() && m_finds[j].maxMa == f.maxMa && m_finds[j].minMa == f.minMa; ++j)
                    ++count;
                ranges += f64(f.maxMa) + f64(f.minMa) + u32(quint32(i)) + u32(count);
                ++rangeCount;
            }
            texts.append(f.genus);
            const quint32 genus = quint32(texts.size() - 1);
            // Of the five fields only the fourth, the genus, is set; the other four are text
            // number 0.
            taxa += u32(0) + u32(0) + u32(0) + u32(genus) + u32(0);
            finds += u32(f.place) + u32(quint32(i)) + u32(0);
        }
        // Offsets start at 0 and then hold each text's end, so text k spans offsets[k] to
        // offsets[k+1]; for the texts "", "M", "Tyrannosaurus" they read 0, 0, 1, 14.
        QByteArray offsets = u32(0), text;
        for (const QByteArray& t : texts) {
            text += t;
            offsets += u32(quint32(text.size()));
        }
        // The header keeps the length before padding, for example 25 bytes that are then padded to
        // 32.
        const quint32 textBytes = quint32(text.size());
        while (text.size() % 8)
            text += '\0';
        const quint32 n = quint32(m_finds.size());
        QByteArray places, plates;
        for (const Place& p : m_places) {
            places += f64(p.lat) + f64(p.lon);
            plates += u32(quint32(p.plate));
        }
        return QByteArray("QFOS") + u32(1) + u32(1) + u32(quint32(texts.size())) + u32(textBytes) + u32(rangeCount)
            + u32(quint32(m_places.size())) + u32(n) + u32(1) + u32(n) + u32(1) + offsets + text + ranges + places
            + plates + taxa + u32(0) + u32(0) + finds;
    }

private:
    static QByteArray u32(quint32 v)
    {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    }
    static QByteArray f64(double v)
    {
        QByteArray b(8, '\0');
        // Writes the double's bit pattern in little-endian order, as u32 does for integers.
        qToLittleEndian(std::bit_cast<quint64>(v), b.data());
        return b;
    }
    struct Find {
        double maxMa, minMa;
        QByteArray genus;
        quint32 place;
    };
    struct Place {
        double lat, lon;
        qint32 plate;
    };
    QByteArray m_model;
    QList<Place> m_places;
    QList<Find> m_finds;
};
