#pragma once

#include <QByteArray>

// Whether a file holds the whole of its first picture. Some decoders we rely
// on read a file that ends too early without a word and fill the missing part
// with black or grey: these checks walk the file's structure (not its pixels)
// and refuse it instead. A file of another kind passes, for its decoder to
// refuse.

// An SGI picture: the rows the header declares, or every run-length encoded
// row its tables point to.
bool SgiComplete(const QByteArray& data);

// A Photoshop picture: its sections and the merged picture at their end.
bool PsdComplete(const QByteArray& data);
