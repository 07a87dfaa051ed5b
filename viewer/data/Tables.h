#pragma once

#include "common/DataKeys.h"
#include "common/PlaceText.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class IniDocument;

// One row of the scale table: column 0 the start date text, columns 1..12 the
// values of the scale keys (see ScaleColumn).
using ScaleRow = std::array<QString, ScaleColumnCount>;

// The scale table: section names sorted by date (the list ListBox1) and the
// rows in the same order (the grid StringGrid1). The grid always has at least
// one row; without periods that row is empty.
struct ScaleTable {
    QStringList ListBox1;
    QList<ScaleRow> StringGrid1 = QList<ScaleRow>(1);

    int rowCount() const { return int(StringGrid1.size()); }
    const QString& cell(int column, int row) const { return StringGrid1[row][size_t(column)]; }
};

// The event table: dates and texts in file order (ListBox2, ListBox3), and
// the place of each event where its section gives one, in step with them.
struct EventTable {
    QStringList ListBox2;
    QStringList ListBox3;
    QList<std::optional<GeoPlace>> Places;

    int count() const { return int(ListBox2.size()); }
    std::optional<GeoPlace> place(int i) const { return Places.value(i); }
};

// Reads a scale file into the table, replacing what it held. A missing file
// gives an empty table; so does a file refused for what it is (not a regular
// file, or too large), and the French text that says so is returned (empty
// otherwise).
QString LoadScale(const QString& scaleFileName, ScaleTable& table);

// Reads an event file into the table, in file order, replacing what it held;
// an event's place from its keys "Latitude" and "Longitude" (PlaceFromTexts);
// missing or refused as LoadScale.
QString LoadEvents(const QString& eventFileName, EventTable& table);
// The events of a document already read.
void ReadEvents(const IniDocument& doc, EventTable& table);

// The date texts of the events whose date does not read by the date rule, in
// file order: such an event has no place on the spiral and is not drawn.
QStringList UnreadableEventDates(const EventTable& table);
// The French text that says, once for the whole file `fileName`, which
// events are not drawn; empty when every date reads.
QString UnreadableEventsText(const QString& fileName, const EventTable& table);
