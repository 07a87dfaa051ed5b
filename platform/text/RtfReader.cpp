#include "platform/text/RtfReader.h"

#include <QColor>
#include <cctype>
#include <QHash>
#include <QList>
#include <QSet>
#include <QMap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Windows-1252 in 0x80..0x9F; the rest of the page is Latin-1.
QChar fromCp1252(uchar b)
{
    static const char16_t high[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    if (b >= 0x80 && b < 0xA0)
        return QChar(high[b - 0x80]);
    return QChar(b);
}

QString fromCp1252(const QByteArray& bytes)
{
    QString s;
    s.reserve(bytes.size());
    for (char c : bytes)
        s += fromCp1252(uchar(c));
    return s;
}

// What a group carries: its character and paragraph formatting, whether its
// text is shown, and how many characters follow a \u as its fallback.
struct State {
    bool bold = false, italic = false, underline = false;
    int halfPoints = 24;
    int font = -1;
    int colour = 0;
    Qt::Alignment align = Qt::AlignLeft;
    int unicodeSkip = 1;
    enum Dest { Text, Skip, FontTable, ColourTable } dest = Text;

    // What decides the look of a character; equal looks share one run.
    bool sameLook(const State& o) const
    {
        return bold == o.bold && italic == o.italic && underline == o.underline && halfPoints == o.halfPoints
               && font == o.font && colour == o.colour;
    }
};

// A look as a hash key.
struct LookKey {
    bool bold, italic, underline;
    int halfPoints, font, colour;
    bool operator==(const LookKey&) const = default;
};

size_t qHash(const LookKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.bold, k.italic, k.underline, k.halfPoints, k.font, k.colour);
}

constexpr int kMaxDepth = 256;     // deeper groups are read as if flat
constexpr int kMaxWord = 32;       // longer control words are cut there

class Parser {
public:
    Parser(const QByteArray& in, QTextDocument& doc) : m_in(in), m_cursor(&doc) {}

    void run()
    {
        m_cursor.beginEditBlock();
        // Cleared inside the edit block: the document is then laid out as a
        // new one, lazily from its start, instead of all at once.
        m_cursor.document()->clear();
        m_blockAlign = m_cursor.blockFormat().alignment();
        m_stack.push_back(State{});
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos];
            if (c == '{') {
                ++m_pos;
                if (m_depthOverflow > 0 || m_stack.size() >= kMaxDepth)
                    ++m_depthOverflow;
                else
                    m_stack.push_back(m_stack.back());
                m_skipChars = 0;
                continue;
            }
            if (c == '}') {
                ++m_pos;
                endDestination();
                if (m_depthOverflow > 0)
                    --m_depthOverflow;
                else if (m_stack.size() > 1)
                    m_stack.pop_back();
                m_skipChars = 0;
                continue;
            }
            if (c == '\\') {
                controlWord();
                continue;
            }
            if (c == '\r' || c == '\n') {
                ++m_pos;
                continue;
            }
            plainText();
        }
        flush();
        applyAlignment();
        m_cursor.endEditBlock();
    }

private:
    State& st() { return m_stack.back(); }

    // Plain characters up to the next brace, backslash or line end, taken
    // in one piece when they are shown text.
    void plainText()
    {
        qsizetype end = m_pos;
        while (end < m_in.size() && !isSpecial(m_in[end]))
            ++end;
        if (m_skipChars > 0 || st().dest != State::Text) {
            for (; m_pos < end; ++m_pos)
                text(fromCp1252(uchar(m_in[m_pos])));
            return;
        }
        startRun();
        for (; m_pos < end; ++m_pos)
            m_pending += fromCp1252(uchar(m_in[m_pos]));
    }

    static bool isSpecial(char c) { return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n'; }

    // Text in another look than the pending run closes that run first.
    void startRun()
    {
        if (!m_pending.isEmpty() && m_pendingLook.sameLook(st()))
            return;
        flush();
        m_pendingLook = st();
    }

    void text(QChar c)
    {
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        switch (st().dest) {
        case State::Text:
            startRun();
            m_pending += c;
            break;
        case State::FontTable:
            if (c == u';') {
                m_fonts.insert(m_fontNumber, m_fontName.trimmed());
                m_fontName.clear();
                tablesChanged();
            } else {
                m_fontName += c;
            }
            break;
        case State::ColourTable:
            if (c == u';') {
                m_colours.push_back(m_colourSet ? m_colour : QColor());
                tablesChanged();
                m_colour = QColor(0, 0, 0);
                m_colourSet = false;
            }
            break;
        case State::Skip:
            break;
        }
    }

    // A font table entry ends with its group, the ';' notwithstanding.
    void endDestination()
    {
        if (st().dest == State::FontTable && !m_fontName.trimmed().isEmpty()) {
            m_fonts.insert(m_fontNumber, m_fontName.trimmed().remove(u';'));
            m_fontName.clear();
            tablesChanged();
        }
    }

    // The format of a look, made once per look of the document.
    const QTextCharFormat& format(const State& s)
    {
        const LookKey key{s.bold, s.italic, s.underline, s.halfPoints, s.font, s.colour};
        if (auto found = m_formats.constFind(key); found != m_formats.cend())
            return *found;
        QTextCharFormat f;
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        f.setFontPointSize(qBound(1, s.halfPoints, 3276) / 2.0);
        if (m_fonts.contains(s.font))
            f.setFontFamilies({m_fonts.value(s.font)});
        if (s.colour > 0 && s.colour < m_colours.size() && m_colours[s.colour].isValid())
            f.setForeground(m_colours[s.colour]);
        return *m_formats.insert(key, f);
    }

    void flush()
    {
        if (m_pending.isEmpty())
            return;
        m_cursor.insertText(m_pending, format(m_pendingLook));
        m_pending.clear();
    }

    // A table entry changes what a font or colour number means: text read
    // so far keeps the format it had.
    void tablesChanged()
    {
        flush();
        m_formats.clear();
    }

    // A new block takes the alignment of the one before: set only when the
    // paragraph's differs.
    void applyAlignment()
    {
        if (st().align == m_blockAlign)
            return;
        QTextBlockFormat b = m_cursor.blockFormat();
        b.setAlignment(st().align);
        m_cursor.setBlockFormat(b);
        m_blockAlign = st().align;
    }

    void paragraph()
    {
        flush();
        applyAlignment();
        m_cursor.insertBlock();
    }

    void controlWord()
    {
        ++m_pos; // the backslash
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (!std::isalpha(uchar(c))) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        QByteArray word;
        while (m_pos < m_in.size() && std::isalpha(uchar(m_in[m_pos]))) {
            if (word.size() < kMaxWord)
                word += m_in[m_pos];
            ++m_pos;
        }
        bool hasParam = false, negative = false;
        qint64 param = 0;
        if (m_pos < m_in.size() && m_in[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_in.size() && std::isdigit(uchar(m_in[m_pos]))) {
            hasParam = true;
            if (param < 100000000)
                param = param * 10 + (m_in[m_pos] - '0');
            ++m_pos;
        }
        if (negative)
            param = -param;
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos; // the delimiter belongs to the word
        apply(word, hasParam, int(param));
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\\': case '{': case '}':
            text(QChar::fromLatin1(c));
            break;
        case '~':
            text(QChar(0x00A0));
            break;
        case '_':
            text(QChar(0x2011));
            break;
        case '*':
            // An optional destination: none of them is shown.
            flush();
            st().dest = State::Skip;
            break;
        case '\'': {
            int value = 0, digits = 0;
            while (digits < 2 && m_pos < m_in.size() && std::isxdigit(uchar(m_in[m_pos]))) {
                const char h = m_in[m_pos++];
                value = value * 16 + (std::isdigit(uchar(h)) ? h - '0' : (std::tolower(uchar(h)) - 'a' + 10));
                ++digits;
            }
            if (digits > 0)
                text(fromCp1252(uchar(value)));
            break;
        }
        case '\r': case '\n':
            paragraph();
            break;
        default:
            break; // \- optional hyphen, \| and others: nothing to show
        }
    }

    // A control word: destinations first (they decide whether the rest is
    // read at all), then the tables, then what formats or makes text.
    void apply(const QByteArray& w, bool hasParam, int p)
    {
        if (startsSkippedDestination(w))
            return;
        if (w == "bin") {
            skipBinary(p);
            return;
        }
        if (st().dest == State::Skip)
            return;
        if (tableWord(w, p))
            return;
        if (st().dest != State::Text)
            return; // font family words and the like inside the tables
        if (paragraphWord(w, p))
            return;
        if (characterFormatWord(w, hasParam, p))
            return;
        specialCharacterWord(w, p);
    }

    // Destinations whose content is never shown.
    bool startsSkippedDestination(const QByteArray& w)
    {
        static const QSet<QByteArray> skipped = {
            "pict", "info", "stylesheet", "header", "footer", "headerl", "headerr", "headerf", "footerl",
            "footerr", "footerf", "object", "fldinst", "themedata", "colorschememapping", "latentstyles",
            "datastore", "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "mmathPr",
            "filetbl", "revtbl", "nonshppict", "footnote", "annotation", "bkmkstart", "bkmkend", "xe", "tc",
            "private", "pgdsctbl", "userprops", "wgrffmtfilter", "shp", "shpinst", "ftnsep", "ftnsepc",
            "aftnsep", "aftnsepc", "comment", "title", "subject", "author", "operator", "keywords", "doccomm",
        };
        if (!skipped.contains(w))
            return false;
        flush();
        st().dest = State::Skip;
        return true;
    }

    // Binary data of the given length follows: jumped over whole.
    void skipBinary(int length)
    {
        m_pos += qBound<qint64>(0, qint64(length), qint64(m_in.size() - m_pos));
    }

    // The font and colour tables: their start and their entries.
    bool tableWord(const QByteArray& w, int p)
    {
        State& s = st();
        if (w == "fonttbl") {
            flush();
            s.dest = State::FontTable;
        } else if (w == "colortbl") {
            flush();
            s.dest = State::ColourTable;
            m_colour = QColor(0, 0, 0);
            m_colourSet = false;
        } else if (w == "f") {
            if (s.dest == State::FontTable) {
                m_fontNumber = p;
                m_fontName.clear();
            } else {
                s.font = p;
            }
        } else if (w == "red" || w == "green" || w == "blue") {
            const int v = qBound(0, p, 255);
            if (w == "red")
                m_colour.setRed(v);
            else if (w == "green")
                m_colour.setGreen(v);
            else
                m_colour.setBlue(v);
            m_colourSet = true;
        } else {
            return false;
        }
        return true;
    }

    // Paragraph ends and alignment.
    bool paragraphWord(const QByteArray& w, int)
    {
        State& s = st();
        if (w == "par")
            paragraph();
        else if (w == "pard" || w == "ql")
            s.align = Qt::AlignLeft;
        else if (w == "qc")
            s.align = Qt::AlignHCenter;
        else if (w == "qr")
            s.align = Qt::AlignRight;
        else if (w == "qj")
            s.align = Qt::AlignJustify;
        else
            return false;
        return true;
    }

    // Bold, italic, underline, size, colour and their reset; each closes the
    // text written so far with the old format.
    bool characterFormatWord(const QByteArray& w, bool hasParam, int p)
    {
        State& s = st();
        const bool on = !hasParam || p != 0;
        if (w == "b") {
            s.bold = on;
        } else if (w == "i") {
            s.italic = on;
        } else if (w == "ul") {
            s.underline = on;
        } else if (w == "ulnone") {
            s.underline = false;
        } else if (w == "fs") {
            s.halfPoints = hasParam && p > 0 ? p : 24;
        } else if (w == "cf") {
            s.colour = p;
        } else if (w == "plain") {
            s.bold = s.italic = s.underline = false;
            s.halfPoints = 24;
            s.colour = 0;
            s.font = m_defaultFont;
        } else if (w == "deff") {
            m_defaultFont = p;
            s.font = p;
            return true;
        } else {
            return false;
        }
        return true;
    }

    // Characters written as words: breaks, tabs, Unicode, typographic signs.
    void specialCharacterWord(const QByteArray& w, int p)
    {
        static const QHash<QByteArray, char16_t> named = {
            {"line", QChar::LineSeparator}, {"tab", u'\t'},        {"emdash", 0x2014},    {"endash", 0x2013},
            {"bullet", 0x2022},             {"lquote", 0x2018},     {"rquote", 0x2019},    {"ldblquote", 0x201C},
            {"rdblquote", 0x201D},
        };
        if (w == "uc") {
            st().unicodeSkip = qBound(0, p, 16);
        } else if (w == "u") {
            // A signed 16-bit value; its fallback characters follow.
            text(QChar(char16_t(p < 0 ? p + 65536 : p)));
            m_skipChars = st().unicodeSkip;
        } else if (const auto found = named.constFind(w); found != named.cend()) {
            text(QChar(*found));
        }
    }

    const QByteArray& m_in;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    QList<State> m_stack;
    int m_depthOverflow = 0;
    int m_skipChars = 0;
    QString m_pending;
    State m_pendingLook;
    QHash<LookKey, QTextCharFormat> m_formats;
    Qt::Alignment m_blockAlign;
    QMap<int, QString> m_fonts;
    int m_fontNumber = 0;
    int m_defaultFont = -1;
    QString m_fontName;
    QList<QColor> m_colours;
    QColor m_colour{0, 0, 0};
    bool m_colourSet = false;
};

} // namespace

void RtfReader::read(const QByteArray& rtf, QTextDocument& document)
{
    if (!rtf.startsWith("{\\rtf")) {
        document.setPlainText(fromCp1252(rtf));
        return;
    }
    // One edit block: the document is laid out once, at its end, and not
    // again after every piece of text, which made reading quadratic in the
    // formatting changes of a paragraph. Nothing of the reading is undone.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    Parser parser(rtf, document);
    parser.run();
    document.setUndoRedoEnabled(undo);
}
