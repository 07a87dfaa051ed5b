/*
 * Maps a file kind and a column to the kind of value its cells hold. It turns a typed text into a
 * translatable refusal hint when the text does not read by the matching date, colour or place
 * reader. CheckRowValues applies RefusalHint to each changed cell of a row and throws
 * CellValueRefused for the first refusal, carrying the column and the hint.
 */
#include "editor/CellValues.h"

#include "common/ColourText.h"
#include "common/DataKeys.h"
#include "common/DateText.h"
#include "common/PlaceText.h"

#include <QCoreApplication>


namespace {

QString quoted(const QString& text)
{
    // The guillemets are part of the translatable text, so each catalogue can use its own quotes.
    return QCoreApplication::translate("CellValues", "« %1 »").arg(text);
}

} // namespace

TValueKind ValueKindOf(TFileKind kind, int column)
{
    switch (kind) {
    case TFileKind::Scale:
        // Scale files have date and colour columns; every other column, and every column of a
        // catalogue file, is plain text.
        return column == ColDate ? TValueKind::Date : column == ColCouleur ? TValueKind::Colour : TValueKind::Text;
    case TFileKind::Event:
        return column == ColEventDate        ? TValueKind::Date
            : column == ColEventLatitude  ? TValueKind::Latitude
            : column == ColEventLongitude ? TValueKind::Longitude
                                          : TValueKind::Text;
    case TFileKind::Catalogue:
        break;
    }
    return TValueKind::Text;
}

QString RefusalHint(TValueKind kind, const QString& text)
{
    if (text.isEmpty())
        return {};
    // Starts with a space because it is appended after a full sentence.
    const QString nothing = QCoreApplication::translate("CellValues", " Rien n'est enregistré.");
    switch (kind) {
    case TValueKind::Text:
        return {};
    case TValueKind::Date:
        if (ReadDateText(text))
            return {};
        return quoted(text) + QCoreApplication::translate("CellValues", " n'est pas une date. Tapez une date en millions d'années, "
                                             "par exemple -65,5 (négative dans le passé).")
            + nothing;
    case TValueKind::Colour:
        if (RgbOfColourText(text))
            return {};
        return quoted(text) + QCoreApplication::translate("CellValues", " n'est pas une couleur. Tapez un nombre entier (par exemple 255 pour "
                                             "le rouge), ou choisissez-la avec le carré de couleur de la cellule.")
            + nothing;
    case TValueKind::Latitude:
        if (ReadLatitudeText(text))
            return {};
        return quoted(text) + QCoreApplication::translate("CellValues", " n'est pas une latitude. Tapez des degrés entre -90 (sud) et 90 "
                                             "(nord), par exemple 48,85.")
            + nothing;
    case TValueKind::Longitude:
        if (ReadLongitudeText(text))
            return {};
        return quoted(text) + QCoreApplication::translate("CellValues", " n'est pas une longitude. Tapez des degrés entre -180 (ouest) et "
                                             "180 (est), par exemple 2,35.")
            + nothing;
    }
    // Reached only for a value outside the enumeration.
    return {};
}

CellValueRefused::CellValueRefused(int column, const QString& hint)
    : std::runtime_error(hint.toStdString()), m_column(column)
{
}

void CheckRowValues(TFileKind kind, const QStringList& cells, const QStringList& before)
{
    for (int c = 0; c < cells.size(); ++c) {
        // before.value(c) gives an empty text past before's end, so with a 3-cell before and 5
        // cells, cells 3 and 4 are checked unless they are empty.
        if (!before.isEmpty() && cells[c] == before.value(c))
            continue;
        const QString hint = RefusalHint(ValueKindOf(kind, c), cells[c]);
        if (!hint.isEmpty())
            throw CellValueRefused(c, hint);
    }
}
