#pragma once

#include <QSize>
#include <QString>
#include <optional>

class PalaeoPicture;

// The palaeogeographic picture saved as a file: a PNG image, or an SVG
// drawing whose continents, graticule and texts stay shapes.
enum class PalaeoFileFormat { Png, Svg };

// The format a file name asks for by its extension (".png", ".svg", any
// case); none for another extension or none.
std::optional<PalaeoFileFormat> PalaeoFormatOfName(const QString& fileName);
// The extension of a format, without the dot.
QString PalaeoFormatSuffix(PalaeoFileFormat format);
// The format of a name chosen in a save dialog: the one its extension asks
// for, else the one of the filter chosen (1 PNG, 2 SVG), whose extension is
// then added to the name.
PalaeoFileFormat ChooseExportFormat(QString& fileName, int filterIndex);
// The filters of that save dialog, in that order.
QString PalaeoExportFilter();

// Writes the picture as it paints in `size` pixels. False when the file
// could not be written; a file of that name is then left as it was.
bool SavePalaeoPicture(PalaeoPicture& picture, QSize size, PalaeoFileFormat format, const QString& fileName);
