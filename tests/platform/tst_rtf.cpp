/*
 * Tests RtfReader::read, which fills a QTextDocument from RTF or plain bytes and returns true when
 * the input had to be shortened. Table-driven slots pair an input with the expected raw text,
 * which the read helper yields with paragraph separators turned into newlines. Other slots look at
 * character formats, block alignment and fragment runs directly. The later cases probe the
 * reader's limits MaxRunsPerParagraph, MaxUnbrokenWord, MaxLines, MaxParagraphLength and
 * MaxCharacters. Random inputs check that every read comes to an end with a document no larger
 * than its input.
 */
#include "platform/text/RtfReader.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

class TstRtf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void text_data();
    void text();
    void formatting();
    void equalLooksShareOneRun();
    void colourAndFontTables();
    void centredParagraph();
    void malformedInputEnds_data();
    void malformedInputEnds();
    void randomBytesNeverHang();
    void crowdedParagraphKeepsOneLook();
    void longWordsGetABreakOpportunity_data();
    void longWordsGetABreakOpportunity();
    void whatIsLaidOutIsBounded_data();
    void whatIsLaidOutIsBounded();
};

namespace {

// The return value of RtfReader::read is dropped here, so rows that must check whether the text
// was shortened use whatIsLaidOutIsBounded instead.
QString read(const QByteArray& rtf)
{
    QTextDocument doc;
    RtfReader::read(rtf, doc);
    // The raw text keeps line breaks and no-break spaces as they are.
    return doc.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// The format of the first character of `needle` in the document.
QTextCharFormat formatAt(QTextDocument& doc, const QString& needle)
{
    const QTextCursor found = doc.find(needle);
    QTextCursor c(&doc);
    // QTextCursor::charFormat gives the format of the character before the cursor, so one past the
    // match start is the needle's first character.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

} // namespace

void TstRtf::text_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QByteArray("{\\rtf1 Hello}") << QStringLiteral("Hello");
    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 one\\par two\\par}") << QStringLiteral("one\ntwo\n");
    QTest::newRow("line and tab") << QByteArray("{\\rtf1 a\\line b\\tab c}")
                                  << QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b\tc");
    // The escapes \'80 and \'9c are read as code page 1252, which is why the expected text holds €
    // and œ rather than control characters.
    QTest::newRow("cp1252 escapes") << QByteArray("{\\rtf1\\ansi Cr\\'e9dits \\'80 \\'9c}") << QStringLiteral("Crédits € œ");
    QTest::newRow("unicode with fallback") << QByteArray("{\\rtf1 Cr\\u233?dits}") << QStringLiteral("Crédits");
    // A hex escape counts as one fallback character: \'80 is skipped while the space and x after
    // it are kept.
    QTest::newRow("unicode fallback escape") << QByteArray("{\\rtf1 \\u8364\\'80 x}") << QStringLiteral("€ x");
    QTest::newRow("uc2") << QByteArray("{\\rtf1\\uc2 \\u8364 XYz}") << QStringLiteral("€z");
    QTest::newRow("negative unicode") << QByteArray("{\\rtf1 \\u-4064?}") << QString(QChar(0xF020));
    // Escaped braces and backslash are literal, and \~ becomes the no-break space U+00A0, which
    // the raw text keeps.
    QTest::newRow("symbols") << QByteArray("{\\rtf1 \\{a\\}\\\\b\\~c}") << QStringLiteral("{a}\\b") + QChar(0xA0) + u'c';
    // None of these groups adds text: the tables, stylesheet, info, starred destinations and
    // picture data are all dropped.
    QTest::newRow("skipped destinations")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                      "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Secret}{\\author Someone}}"
                      "{\\*\\generator Writer 1.0;}{\\pict\\pngblip 89504e47}Shown}")
        << QStringLiteral("Shown");
    // The field instruction in \*\fldinst is hidden and only the \fldrslt text is kept.
    QTest::newRow("field result shown") << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}}")
                                        << QStringLiteral("Link");
    // \bin4 takes the next four bytes "}}{}" as raw data, so their braces close no group; AB is
    // still inside the picture and is dropped, and only after the following } does the text show.
    QTest::newRow("binary jumped") << QByteArray("{\\rtf1{\\pict\\bin4 }}{}AB}after}") << QStringLiteral("after");
    // Input that does not begin as RTF is read as plain text, and the single high byte becomes é.
    QTest::newRow("not rtf") << QByteArray("Cr\xe9" "dits") << QStringLiteral("Crédits");
    QTest::newRow("special words") << QByteArray("{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}")
                                   << QStringLiteral("—–•‘’“”");
}

void TstRtf::text()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(read(rtf), text);
}

void TstRtf::formatting()
{
    QTextDocument doc;
    // The \plain before z resets bold, and \fs counts half points.
    RtfReader::read("{\\rtf1 n {\\b B} {\\i I} {\\ul U\\ulnone N} {\\fs40 S} \\b x\\b0 y\\plain z}", doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("n B I UN S xyz"));
    QCOMPARE(formatAt(doc, QStringLiteral("n")).fontWeight(), int(QFont::Normal));
    QCOMPARE(formatAt(doc, QStringLiteral("B")).fontWeight(), int(QFont::Bold));
    QVERIFY(formatAt(doc, QStringLiteral("I")).fontItalic());
    QVERIFY(!formatAt(doc, QStringLiteral("B")).fontItalic()); // a group's format ends with it
    QVERIFY(formatAt(doc, QStringLiteral("U")).fontUnderline());
    QVERIFY(!formatAt(doc, QStringLiteral("N")).fontUnderline());
    // \fs40 is 40 half points, which is 20 points.
    QCOMPARE(formatAt(doc, QStringLiteral("S")).fontPointSize(), 20.0);
    QCOMPARE(formatAt(doc, QStringLiteral("x")).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatAt(doc, QStringLiteral("y")).fontWeight(), int(QFont::Normal));
}

void TstRtf::equalLooksShareOneRun()
{
    // Groups and repeated words that leave the look as it was make no new
    // run; a real change still does.
    QTextDocument doc;
    // The empty bold group, the group that changes nothing, \b0 and \i0 when already off, and
    // \fs24 at the size already in use all keep one run "abcd "; only the bold e starts a new run.
    RtfReader::read("{\\rtf1 a{\\b}{b}\\b0 c\\i0{\\fs24 d} {\\b e}}", doc);
    QStringList runs;
    // Each fragment of the first block is one run of equal character format.
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
        runs << it.fragment().text();
    QCOMPARE(runs, (QStringList{QStringLiteral("abcd "), QStringLiteral("e")}));
    QCOMPARE(formatAt(doc, QStringLiteral("e")).fontWeight(), int(QFont::Bold));
}

void TstRtf::colourAndFontTables()
{
    QTextDocument doc;
    // The colour table begins with an empty entry, so \cf1 is red and \cf2 is blue; \f1 picks
    // Arial and \f0 goes back to Times New Roman.
    RtfReader::read("{\\rtf1\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}"
                    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                    "\\f1\\cf1 R\\cf2 B\\cf0\\f0 T}",
                    doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("RBT"));
    QCOMPARE(formatAt(doc, QStringLiteral("R")).foreground().color(), QColor(255, 0, 0));
    QCOMPARE(formatAt(doc, QStringLiteral("B")).foreground().color(), QColor(0, 0, 255));
    QCOMPARE(formatAt(doc, QStringLiteral("R")).fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    QCOMPARE(formatAt(doc, QStringLiteral("T")).fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
}

void TstRtf::centredParagraph()
{
    QTextDocument doc;
    // \pard resets paragraph properties, so the second block loses the centring set by \qc.
    RtfReader::read("{\\rtf1\\pard\\qc Title\\par\\pard Body\\par}", doc);
    QCOMPARE(doc.findBlockByNumber(0).text(), QStringLiteral("Title"));
    // The horizontal mask drops any vertical alignment bits the block format may carry.
    QCOMPARE(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

void TstRtf::malformedInputEnds_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 {\\b bold") << QStringLiteral("bold");
    // Closing braces past the outermost group do not end reading: the b after them is still taken.
    QTest::newRow("extra closing") << QByteArray("{\\rtf1 a}}}}b") << QStringLiteral("ab");
    QTest::newRow("trailing backslash") << QByteArray("{\\rtf1 abc\\") << QStringLiteral("abc");
    QTest::newRow("escape without digits") << QByteArray("{\\rtf1 a\\'") << QStringLiteral("a");
    // An escape cut short after one hex digit still gives that digit's byte, here 0x04.
    QTest::newRow("escape half") << QByteArray("{\\rtf1 a\\'4") << QStringLiteral("a\x04");
    // A \bin length far beyond the input swallows the rest of the input without overflowing.
    QTest::newRow("huge binary length") << QByteArray("{\\rtf1 a\\bin99999999999 xyz") << QStringLiteral("a");
    QTest::newRow("huge size") << QByteArray("{\\rtf1\\fs99999999999999999 a}") << QStringLiteral("a");
    QTest::newRow("unicode skip past end") << QByteArray("{\\rtf1\\uc9999 \\u65 bc") << QStringLiteral("A");
    // A control word of 100000 letters is dropped whole; the space ends it and only x is text.
    QTest::newRow("long word") << (QByteArray("{\\rtf1 \\") + QByteArray(100000, 'a') + " x}") << QStringLiteral("x");
    // Nesting 200000 groups deep must not exhaust the stack, and the text inside still comes
    // through.
    QTest::newRow("deep nesting") << (QByteArray("{\\rtf1 ") + QByteArray(200000, '{') + "deep" + QByteArray(200000, '}'))
                                  << QStringLiteral("deep");
    // Colour indices past the table and negative ones are ignored without failing the read.
    QTest::newRow("colour past table") << QByteArray("{\\rtf1{\\colortbl;\\red1;}\\cf99 a\\cf-5 b}") << QStringLiteral("ab");
    // The explicit length keeps the NUL byte, which the reader passes on as U+0000.
    QTest::newRow("nul bytes") << QByteArray("{\\rtf1 a\0b}", 11) << QStringLiteral("a") + QChar(0) + u'b';
}

void TstRtf::malformedInputEnds()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(read(rtf), text);
}

void TstRtf::randomBytesNeverHang()
{
    // Pieces of RTF shuffled at random: each input is read to its end.
    const QList<QByteArray> pieces = {"{", "}", "\\", "\\'", "\\u", "\\uc", "\\bin", "\\par", "\\b", "\\fs",
                                      "\\*", "\\pict", "\\fonttbl", "\\colortbl", "\\red", ";", "-", "9",
                                      "99999999999", "a", " ", "\\f", "\\cf", "\xe9", "\0"};
    // A fixed seed makes every run produce the same 2000 inputs.
    QRandomGenerator rng(20261216);
    for (int i = 0; i < 2000; ++i) {
        QByteArray rtf = "{\\rtf1 ";
        const int n = int(rng.bounded(60));
        for (int k = 0; k < n; ++k)
            rtf += pieces[int(rng.bounded(pieces.size()))];
        QTextDocument doc;
        RtfReader::read(rtf, doc);
        // characterCount includes the document's final paragraph separator, so the output may
        // exceed the byte count by at most two characters.
        QVERIFY(doc.characterCount() <= rtf.size() + 2);
    }
}

void TstRtf::crowdedParagraphKeepsOneLook()
{
    // Twice as many bold toggles as a paragraph takes: every character is
    // kept, the runs stop growing at the bound, the next paragraph starts anew.
    const int toggles = 2 * RtfReader::MaxRunsPerParagraph;
    QByteArray rtf = "{\\rtf1 ";
    // Each pass adds a bold x and a normal y, so toggles/2 passes give toggles characters and up
    // to twice the allowed number of format changes.
    for (int i = 0; i < toggles / 2; ++i)
        rtf += "\\b x\\b0 y";
    rtf += "\\par\\b z\\b0 w}";
    QTextDocument doc;
    RtfReader::read(rtf, doc);
    const QTextBlock first = doc.firstBlock();
    // No character is lost when the run limit is reached.
    QCOMPARE(first.text().count(u'x') + first.text().count(u'y'), toggles);
    int runs = 0;
    for (auto it = first.begin(); !it.atEnd(); ++it)
        ++runs;
    QVERIFY(runs > RtfReader::MaxRunsPerParagraph / 2);
    QVERIFY(runs <= RtfReader::MaxRunsPerParagraph + 1);
    // The first "xyx" and "yxy" lie at the start of the paragraph, where runs still alternate, so
    // they show the looks kept before the limit.
    QCOMPARE(formatAt(doc, QStringLiteral("xyx")).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatAt(doc, QStringLiteral("yxy")).fontWeight(), int(QFont::Normal));
    // z and w, after \par, are in a new paragraph whose run count starts again, so their bold and
    // normal looks are kept.
    QCOMPARE(formatAt(doc, QStringLiteral("z")).fontWeight(), int(QFont::Bold));
    QCOMPARE(formatAt(doc, QStringLiteral("w")).fontWeight(), int(QFont::Normal));
}

void TstRtf::longWordsGetABreakOpportunity_data()
{
    const int n = RtfReader::MaxUnbrokenWord;
    const QChar zwsp(0x200B);
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("text");
    QTest::newRow("longest word kept") << "{\\rtf1 " + QByteArray(n, 'a') + '}' << QString(n, u'a');
    // One letter past the limit gets a zero-width space (U+200B) after the first n letters.
    QTest::newRow("one more") << "{\\rtf1 " + QByteArray(n + 1, 'a') + '}' << QString(n, u'a') + zwsp + u'a';
    // Ten words of n/2 letters together exceed n, but each space ends a word, so no break
    // character is added.
    QTest::newRow("words of a long paragraph kept")
        << "{\\rtf1 " + QByteArray(QByteArray(n / 2, 'a') + ' ').repeated(10) + '}'
        << QString(QString(n / 2, u'a') + u' ').repeated(10);
    // The count goes on through the bold group and the \'e9 escape: n − 2 letters plus b plus é
    // makes n, so the break falls before c.
    QTest::newRow("counted across looks and escapes")
        << "{\\rtf1 " + QByteArray(n - 2, 'a') + "{\\b b}\\'e9c}" << QString(n - 2, u'a') + u"bé" + zwsp + u'c';
    // \line ends a word, so each side may hold n letters.
    QTest::newRow("line break ends a word")
        << "{\\rtf1 " + QByteArray(n, 'a') + "\\line " + QByteArray(n, 'a') + '}'
        << QString(n, u'a') + QChar(QChar::LineSeparator) + QString(n, u'a');
    // Plain text is broken the same way: 2n + 1 letters get a break after each full n.
    QTest::newRow("plain text") << QByteArray(2 * n + 1, 'a') << QString(n, u'a') + zwsp + QString(n, u'a') + zwsp + u'a';
}

void TstRtf::longWordsGetABreakOpportunity()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, text);
    QCOMPARE(read(input), text);
}

void TstRtf::whatIsLaidOutIsBounded_data()
{
    const int lines = RtfReader::MaxLines;
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shortened");
    // Four paragraph ends in a row, that is three empty paragraphs, are kept as they are.
    QTest::newRow("three empty paragraphs kept") << QByteArray("{\\rtf1 a\\par\\par\\par\\par b}") << "a\n\n\n\nb" << false;
    // Fifty \par in a row shrink to the same four separators; the two after b are below the limit
    // and stay.
    QTest::newRow("more merged") << "{\\rtf1 a" + QByteArray("\\par").repeated(50) + " b\\par\\par c}" << "a\n\n\n\nb\n\nc" << false;
    // \r\n, a lone \r and \n all end a plain line: six line ends shrink to four.
    QTest::newRow("empty plain lines merged") << QByteArray("a\r\n\r\n\r\n\r\n\r\n\rb\nc") << "a\n\n\n\nb\nc" << false;
    // A backslash before a newline is a paragraph end, but inside the dropped \* group it adds
    // nothing.
    QTest::newRow("paragraph end of a skipped group") << QByteArray("{\\rtf1 a{\\*\\x b\\\n}c}") << "ac" << false;
    QTest::newRow("as many paragraphs as allowed") << QByteArray("x\\par ").repeated(lines).prepend("{\\rtf1 ") + '}'
                                                   << QString(u"x\n"_qs).repeated(lines) << false;
    // The paragraph past MaxLines keeps its x but not its \par, the y after it is dropped, and
    // read returns true.
    QTest::newRow("one more") << QByteArray("x\\par ").repeated(lines + 1).prepend("{\\rtf1 ") + "y}"
                              << QString(u"x\n"_qs).repeated(lines) + u'x' << true;
    // Long paragraphs go on in new ones, which the layout takes apart.
    const qsizetype length = RtfReader::MaxParagraphLength;
    const QString fullParagraph(length, u' ');
    // MaxParagraphLength + 5 spaces split into a full paragraph and one of five spaces, without
    // counting as shortened.
    QTest::newRow("paragraph longer than allowed") << "{\\rtf1 " + QByteArray(length + 5, ' ') + "\\par x}"
                                                   << fullParagraph + u'\n' + QString(5, u' ') + u"\nx" << false;
    QTest::newRow("plain line longer than allowed") << QByteArray(length + 5, ' ') + "\nx"
                                                    << fullParagraph + u'\n' + QString(5, u' ') + u"\nx" << false;
    // The expected text is full-length paragraphs joined by separators; chopped drops the
    // separator after the last one.
    const qsizetype paragraphs = RtfReader::MaxCharacters / length;
    const QString allCharacters = QString(fullParagraph + u'\n').repeated(paragraphs).chopped(1);
    QTest::newRow("as many characters as allowed") << "{\\rtf1 " + QByteArray(RtfReader::MaxCharacters, ' ') + '}'
                                                   << allCharacters << false;
    // The bold x beyond MaxCharacters is dropped and read returns true.
    QTest::newRow("one more character") << "{\\rtf1 " + QByteArray(RtfReader::MaxCharacters, ' ') + "{\\b x}}"
                                        << allCharacters << true;
}

void TstRtf::whatIsLaidOutIsBounded()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, text);
    QFETCH(bool, shortened);
    QTextDocument doc;
    // read returns true exactly for the rows where text was dropped; splitting or merging
    // paragraphs does not count.
    QCOMPARE(RtfReader::read(input, doc), shortened);
    QCOMPARE(doc.toRawText().replace(QChar::ParagraphSeparator, u'\n'), text);
}

QTEST_MAIN(TstRtf)
#include "tst_rtf.moc"
