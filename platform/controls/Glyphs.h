#pragma once

#include <QIcon>
#include <QImage>

// The small pictures of the windows, drawn in code: menu padlocks, the
// speed-button glyphs and the program's logo.
namespace Glyphs {

QImage Padlock(bool closed, int size = 16);
QImage Help(int size = 16);      // a "?" in a blue disc
QImage Link(int size = 16);      // a page with an arrow: opens a document
QImage ProgramLogo(QSize size);  // the about box's picture

QIcon icon(const QImage& image);

} // namespace Glyphs
