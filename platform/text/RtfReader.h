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
//
// Reading stays linear, and so does laying the text out, whatever the file:
// - each change of look costs the text layout a run of its own; past
//   MaxRunsPerParagraph runs in one paragraph, the rest of the paragraph
//   keeps the look it had (credits change look a few times a paragraph);
// - the layout looks for the end of the word for every line it breaks inside
//   a word; a word longer than MaxUnbrokenWord characters (no real word is)
//   gets an invisible break opportunity, a zero width space, after each
//   MaxUnbrokenWord characters;
// - each paragraph and each line break costs the layout a block or a line of
//   its own, and a paragraph is laid out whole before any of it is shown: a
//   run of empty paragraphs keeps only its first MaxEmptyParagraphsInARow, a
//   paragraph goes on in a new one after MaxParagraphLength characters, and
//   the text stops at MaxLines paragraph ends and line breaks or at
//   MaxCharacters characters, far beyond any text meant to be read in a
//   window. The rest of the input is not read.
class RtfReader {
public:
    static constexpr int MaxRunsPerParagraph = 2000;
    static constexpr int MaxUnbrokenWord = 200;
    static constexpr int MaxEmptyParagraphsInARow = 3;
    static constexpr int MaxLines = 5000;
    static constexpr qsizetype MaxCharacters = 200000;
    static constexpr qsizetype MaxParagraphLength = 10000;

    // Replaces the document's content; true when the text was cut short.
    static bool read(const QByteArray& rtf, QTextDocument& document);
};
