#pragma once

#include <QByteArray>

class QTextDocument;

// Reads Rich Text Format, as common word processors write it, into a text
// document: text with bold, italic, underline, size, font and colour,
// paragraphs with their alignment, line breaks and tabs, Windows-1252
// escapes and Unicode characters. Pictures, style sheets, document
// information and other destinations are skipped. Any input is read to its
// end in one pass: a damaged file shows what could be read, never more.
// Input that does not start as RTF is shown as plain Windows-1252 text.
class RtfReader {
public:
    static void read(const QByteArray& rtf, QTextDocument& document);
};
