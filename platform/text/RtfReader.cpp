#include "platform/text/RtfReader.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <string_view>

namespace {

// Windows-1252 in 0x80..0x9F; the rest of the page is Latin-1.
constexpr std::array<char16_t, 256> kCp1252 = [] {
    constexpr char16_t high[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b);
    return table;
}();

char16_t fromCp1252(uchar b) { return kCp1252[b]; }

// The bytes that end a piece of plain text: braces, backslash, line ends.
constexpr std::array<bool, 256> kEndsPlainText = [] {
    std::array<bool, 256> table{};
    for (const char c : {'{', '}', '\\', '\r', '\n'})
        table[uchar(c)] = true;
    return table;
}();

constexpr char16_t kZeroWidthSpace = 0x200B;

// Where a line may break between words.
bool endsWord(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator
           || c == QChar::ParagraphSeparator || c == kZeroWidthSpace;
}

// Text as it is shown. The text layout looks for the end of the word for
// every line it breaks inside a word, so a word of many thousand characters
// took seconds to lay out: past RtfReader::MaxUnbrokenWord characters without
// a break, a zero width space lets the line break there. Real words never
// come near that length.
class ShownText {
public:
    void append(char16_t c)
    {
        if (endsWord(c))
            m_wordLength = 0;
        else if (++m_wordLength > RtfReader::MaxUnbrokenWord) {
            m_text += QChar(kZeroWidthSpace);
            m_wordLength = 1;
        }
        m_text += QChar(c);
    }

    // Windows-1252 bytes, decoded in one piece rather than a string per
    // character.
    void appendCp1252(const char* bytes, qsizetype size)
    {
        const qsizetype old = m_text.size();
        m_text.resize(old + size + size / RtfReader::MaxUnbrokenWord + 1);
        char16_t* const begin = reinterpret_cast<char16_t*>(m_text.data()) + old;
        char16_t* out = begin;
        int wordLength = m_wordLength;
        for (qsizetype i = 0; i < size; ++i) {
            const uchar b = uchar(bytes[i]);
            if (b == ' ' || b == '\t' || b == '\n' || b == '\r') {
                wordLength = 0;
            } else if (++wordLength > RtfReader::MaxUnbrokenWord) {
                *out++ = kZeroWidthSpace;
                wordLength = 1;
            }
            *out++ = kCp1252[b];
        }
        m_wordLength = wordLength;
        m_text.resize(old + (out - begin));
    }

    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    void clear() { m_text.resize(0); } // keeps its buffer for the next run

private:
    QString m_text;
    int m_wordLength = 0;
};

// What one document is given to lay out (see RtfReader). Empty paragraphs
// past the first few of a run are left out; once a bound is reached, nothing
// more is written.
class LayoutBudget {
public:
    // How many of `count` characters may be written in the paragraph: fewer
    // when it reaches MaxParagraphLength (the caller then ends it and goes
    // on in the next) or when the budget is spent.
    qsizetype characters(qsizetype count)
    {
        if (m_characters == 0 && count > 0)
            m_spent = true;
        const qsizetype wanted = qMin(count, RtfReader::MaxParagraphLength - m_paragraphLength);
        const qsizetype allowed = m_spent ? 0 : qMin(wanted, m_characters);
        m_characters -= allowed;
        if (allowed < wanted)
            m_spent = true;
        m_paragraphLength += allowed;
        if (allowed > 0)
            m_paragraphHasText = true;
        return allowed;
    }

    // Whether the paragraph has reached its length while characters are left.
    bool paragraphFull() const
    {
        return !m_spent && m_characters > 0 && m_paragraphLength >= RtfReader::MaxParagraphLength;
    }

    // Whether a paragraph end is written.
    bool paragraphEnd()
    {
        if (m_paragraphHasText)
            m_emptyInARow = 0;
        else if (++m_emptyInARow > RtfReader::MaxEmptyParagraphsInARow)
            return false;
        if (!line())
            return false;
        m_paragraphHasText = false;
        m_paragraphLength = 0;
        return true;
    }

    // Whether a line break within a paragraph is written.
    bool lineBreak()
    {
        if (!line())
            return false;
        if (m_characters == 0) {
            m_spent = true;
            return false;
        }
        --m_characters;
        m_paragraphHasText = true;
        return true;
    }

    bool spent() const { return m_spent; }
    qsizetype charactersLeft() const { return m_spent ? 0 : m_characters; }

private:
    bool line()
    {
        if (m_lines == 0)
            m_spent = true;
        if (m_spent)
            return false;
        --m_lines;
        return true;
    }

    qsizetype m_characters = RtfReader::MaxCharacters;
    qsizetype m_paragraphLength = 0;
    int m_lines = RtfReader::MaxLines;
    int m_emptyInARow = 0;
    bool m_paragraphHasText = false;
    bool m_spent = false;
};

// Input that is not RTF, as plain Windows-1252 text whose lines end at CR LF,
// LF or a lone CR, within the budget.
QString plainText(const QByteArray& bytes, LayoutBudget& budget)
{
    ShownText shown;
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    while (p < end && !budget.spent()) {
        const char* lineEnd = p;
        while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n')
            ++lineEnd;
        for (const char* q = p; q < lineEnd && !budget.spent();) {
            if (budget.paragraphFull() && budget.paragraphEnd())
                shown.append(u'\n');
            const qsizetype taken = budget.characters(lineEnd - q);
            shown.appendCp1252(q, taken);
            q += taken;
        }
        if (lineEnd == end)
            break;
        p = lineEnd + (lineEnd[0] == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n' ? 2 : 1);
        if (budget.paragraphEnd())
            shown.append(u'\n');
    }
    return shown.text();
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int hexValue(char c) { return isAsciiDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

// The control words the reader acts on.
enum class Word {
    Unknown, SkippedDestination, Bin, FontTable, ColourTable, Font, Red, Green, Blue,
    Par, Pard, Ql, Qc, Qr, Qj,
    Bold, Italic, Underline, UnderlineNone, FontSize, Colour, Plain, DefaultFont,
    UnicodeSkip, Unicode, Character,
};

struct WordInfo {
    Word word;
    char16_t character = 0; // what a Word::Character stands for
};

// The known words in an open-addressed table: a control word is looked up
// once for every one in the file.
class WordTable {
public:
    WordTable(std::initializer_list<std::pair<std::string_view, WordInfo>> words)
    {
        for (const auto& [name, info] : words)
            emplace(name, info);
    }

    void emplace(std::string_view name, WordInfo info)
    {
        size_t i = slot(name);
        while (!m_slots[i].name.empty())
            i = (i + 1) % kSize;
        m_slots[i] = {name, info};
    }

    WordInfo find(std::string_view name) const
    {
        for (size_t i = slot(name);; i = (i + 1) % kSize) {
            if (m_slots[i].name.empty())
                return {Word::Unknown};
            if (m_slots[i].name == name)
                return m_slots[i].info;
        }
    }

private:
    static constexpr size_t kSize = 256; // over three times the words: short probes

    static size_t slot(std::string_view name)
    {
        uint32_t h = 2166136261u; // FNV-1a
        for (const char c : name)
            h = (h ^ uchar(c)) * 16777619u;
        return h % kSize;
    }

    struct Slot {
        std::string_view name;
        WordInfo info;
    };
    std::array<Slot, kSize> m_slots{};
};

WordInfo lookUp(std::string_view w)
{
    static const WordTable words = [] {
        WordTable m = {
            {"bin", {Word::Bin}},       {"fonttbl", {Word::FontTable}}, {"colortbl", {Word::ColourTable}},
            {"f", {Word::Font}},        {"red", {Word::Red}},           {"green", {Word::Green}},
            {"blue", {Word::Blue}},     {"par", {Word::Par}},           {"pard", {Word::Pard}},
            {"ql", {Word::Ql}},         {"qc", {Word::Qc}},             {"qr", {Word::Qr}},
            {"qj", {Word::Qj}},         {"b", {Word::Bold}},            {"i", {Word::Italic}},
            {"ul", {Word::Underline}},  {"ulnone", {Word::UnderlineNone}}, {"fs", {Word::FontSize}},
            {"cf", {Word::Colour}},     {"plain", {Word::Plain}},       {"deff", {Word::DefaultFont}},
            {"uc", {Word::UnicodeSkip}}, {"u", {Word::Unicode}},
            {"line", {Word::Character, QChar::LineSeparator}}, {"tab", {Word::Character, u'\t'}},
            {"emdash", {Word::Character, 0x2014}},  {"endash", {Word::Character, 0x2013}},
            {"bullet", {Word::Character, 0x2022}},  {"lquote", {Word::Character, 0x2018}},
            {"rquote", {Word::Character, 0x2019}},  {"ldblquote", {Word::Character, 0x201C}},
            {"rdblquote", {Word::Character, 0x201D}},
        };
        // Destinations whose content is never shown.
        for (const char* d : {"pict", "info", "stylesheet", "header", "footer", "headerl", "headerr", "headerf", "footerl",
                              "footerr", "footerf", "object", "fldinst", "themedata", "colorschememapping", "latentstyles",
                              "datastore", "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "mmathPr",
                              "filetbl", "revtbl", "nonshppict", "footnote", "annotation", "bkmkstart", "bkmkend", "xe", "tc",
                              "private", "pgdsctbl", "userprops", "wgrffmtfilter", "shp", "shpinst", "ftnsep", "ftnsepc",
                              "aftnsep", "aftnsepc", "comment", "title", "subject", "author", "operator", "keywords",
                              "doccomm"})
            m.emplace(d, WordInfo{Word::SkippedDestination});
        return m;
    }();
    return words.find(w);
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
constexpr int kMaxWord = 32;       // longer control words are read as unknown ones

class Parser {
public:
    Parser(const QByteArray& in, QTextDocument& doc)
        : m_p(in.constData()), m_end(in.constData() + in.size()), m_cursor(&doc)
    {
    }

    // True when the text was cut short.
    bool run()
    {
        m_cursor.beginEditBlock();
        // Cleared inside the edit block: the document is then laid out as a
        // new one, lazily from its start, instead of all at once.
        m_cursor.document()->clear();
        m_blockAlign = m_cursor.blockFormat().alignment();
        m_lastFormat = m_cursor.charFormat();
        m_stack.push_back(State{});
        while (m_p < m_end && !m_budget.spent()) {
            const char c = *m_p;
            if (c == '{') {
                ++m_p;
                if (m_depthOverflow > 0 || m_stack.size() >= kMaxDepth)
                    ++m_depthOverflow;
                else
                    m_stack.push_back(m_stack.back());
                m_skipChars = 0;
            } else if (c == '}') {
                ++m_p;
                endDestination();
                if (m_depthOverflow > 0)
                    --m_depthOverflow;
                else if (m_stack.size() > 1)
                    m_stack.pop_back();
                m_skipChars = 0;
            } else if (c == '\\') {
                controlWord();
            } else if (c == '\r' || c == '\n') {
                ++m_p;
            } else {
                plainText();
            }
        }
        flush();
        applyAlignment();
        m_cursor.endEditBlock();
        return m_budget.spent();
    }

private:
    State& st() { return m_stack.back(); }

    // Plain characters up to the next brace, backslash or line end, taken
    // in one piece when they are shown text.
    void plainText()
    {
        // Shown text is looked at no further than the budget can take.
        const bool visible = m_skipChars == 0 && st().dest == State::Text;
        const char* const scanEnd = visible ? m_p + qMin<qsizetype>(m_end - m_p, m_budget.charactersLeft() + 1) : m_end;
        const char* end = m_p;
        while (end < scanEnd && !kEndsPlainText[uchar(*end)])
            ++end;
        if (!visible) {
            for (; m_p < end && !m_budget.spent(); ++m_p)
                text(fromCp1252(uchar(*m_p)));
            return;
        }
        while (m_p < end && !m_budget.spent()) {
            if (m_budget.paragraphFull())
                paragraph();
            const qsizetype shown = m_budget.characters(end - m_p);
            if (shown > 0) {
                startRun();
                m_pending.appendCp1252(m_p, shown);
            }
            m_p += shown;
        }
        m_p = end;
    }

    // Text in another look than the pending run closes that run first, as
    // do paragraph ends waiting without text of their own.
    void startRun()
    {
        const bool capped = m_runsInParagraph >= RtfReader::MaxRunsPerParagraph;
        if (m_pendingHasText && (capped || m_pendingLook.sameLook(st())))
            return;
        flush();
        m_pendingLook = capped ? m_lastLook : st();
        m_pendingHasText = true;
    }

    void text(char16_t c)
    {
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        switch (st().dest) {
        case State::Text:
            if (c != QChar::LineSeparator && m_budget.paragraphFull())
                paragraph();
            if (c == QChar::LineSeparator ? !m_budget.lineBreak() : m_budget.characters(1) == 0)
                break;
            startRun();
            m_pending.append(c);
            break;
        case State::FontTable:
            if (c == u';') {
                m_fonts.insert(m_fontNumber, m_fontName.trimmed());
                m_fontName.clear();
                tablesChanged();
            } else {
                m_fontName += QChar(c);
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

    // The pending text goes into the document in one call, the ends of the
    // paragraphs it holds included: each call costs more than its text.
    void flush()
    {
        if (m_pending.isEmpty())
            return;
        if (m_pendingHasText) {
            m_lastFormat = format(m_pendingLook);
            m_lastLook = m_pendingLook;
            ++m_runsInParagraph;
        }
        m_cursor.insertText(m_pending.text(), m_lastFormat);
        m_pending.clear();
        m_pendingHasText = false;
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

    // A paragraph's end takes the format of the text before it, and is
    // written with that text when the alignment stays.
    void paragraph()
    {
        if (st().dest != State::Text || !m_budget.paragraphEnd())
            return;
        if (st().align != m_blockAlign) {
            flush();
            applyAlignment();
        }
        m_pending.append(QChar::ParagraphSeparator);
        m_runsInParagraph = 0;
    }

    void controlWord()
    {
        ++m_p; // the backslash
        if (m_p >= m_end)
            return;
        const char c = *m_p;
        if (!isAsciiLetter(c)) {
            ++m_p;
            controlSymbol(c);
            return;
        }
        const char* wordStart = m_p;
        while (m_p < m_end && isAsciiLetter(*m_p))
            ++m_p;
        const qsizetype wordSize = m_p - wordStart;
        bool hasParam = false, negative = false;
        qint64 param = 0;
        if (m_p < m_end && *m_p == '-') {
            negative = true;
            ++m_p;
        }
        while (m_p < m_end && isAsciiDigit(*m_p)) {
            hasParam = true;
            if (param < 100000000)
                param = param * 10 + (*m_p - '0');
            ++m_p;
        }
        if (negative)
            param = -param;
        if (m_p < m_end && *m_p == ' ')
            ++m_p; // the delimiter belongs to the word
        const WordInfo w = wordSize > kMaxWord ? WordInfo{Word::Unknown}
                                               : lookUp(std::string_view(wordStart, size_t(wordSize)));
        apply(w, hasParam, int(param));
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\\': case '{': case '}':
            text(char16_t(c));
            break;
        case '~':
            text(0x00A0);
            break;
        case '_':
            text(0x2011);
            break;
        case '*':
            // An optional destination: none of them is shown.
            st().dest = State::Skip;
            break;
        case '\'': {
            int value = 0, digits = 0;
            while (digits < 2 && m_p < m_end && isHexDigit(*m_p)) {
                value = value * 16 + hexValue(*m_p++);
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
    void apply(const WordInfo& w, bool hasParam, int p)
    {
        if (w.word == Word::SkippedDestination) {
            st().dest = State::Skip;
            return;
        }
        if (w.word == Word::Bin) {
            skipBinary(p);
            return;
        }
        if (st().dest == State::Skip)
            return;
        if (tableWord(w.word, p))
            return;
        if (st().dest != State::Text)
            return; // font family words and the like inside the tables
        if (paragraphWord(w.word))
            return;
        if (characterFormatWord(w.word, hasParam, p))
            return;
        specialCharacterWord(w, p);
    }

    // Binary data of the given length follows: jumped over whole.
    void skipBinary(int length)
    {
        m_p += qBound<qint64>(0, qint64(length), qint64(m_end - m_p));
    }

    // The font and colour tables: their start and their entries.
    bool tableWord(Word w, int p)
    {
        State& s = st();
        switch (w) {
        case Word::FontTable:
            flush();
            s.dest = State::FontTable;
            break;
        case Word::ColourTable:
            flush();
            s.dest = State::ColourTable;
            m_colour = QColor(0, 0, 0);
            m_colourSet = false;
            break;
        case Word::Font:
            if (s.dest == State::FontTable) {
                m_fontNumber = p;
                m_fontName.clear();
            } else {
                s.font = p;
            }
            break;
        case Word::Red:
            m_colour.setRed(qBound(0, p, 255));
            m_colourSet = true;
            break;
        case Word::Green:
            m_colour.setGreen(qBound(0, p, 255));
            m_colourSet = true;
            break;
        case Word::Blue:
            m_colour.setBlue(qBound(0, p, 255));
            m_colourSet = true;
            break;
        default:
            return false;
        }
        return true;
    }

    // Paragraph ends and alignment.
    bool paragraphWord(Word w)
    {
        State& s = st();
        switch (w) {
        case Word::Par:
            paragraph();
            break;
        case Word::Pard:
        case Word::Ql:
            s.align = Qt::AlignLeft;
            break;
        case Word::Qc:
            s.align = Qt::AlignHCenter;
            break;
        case Word::Qr:
            s.align = Qt::AlignRight;
            break;
        case Word::Qj:
            s.align = Qt::AlignJustify;
            break;
        default:
            return false;
        }
        return true;
    }

    // Bold, italic, underline, size, colour and their reset: they change the
    // look of the text that follows.
    bool characterFormatWord(Word w, bool hasParam, int p)
    {
        State& s = st();
        const bool on = !hasParam || p != 0;
        switch (w) {
        case Word::Bold:
            s.bold = on;
            break;
        case Word::Italic:
            s.italic = on;
            break;
        case Word::Underline:
            s.underline = on;
            break;
        case Word::UnderlineNone:
            s.underline = false;
            break;
        case Word::FontSize:
            s.halfPoints = hasParam && p > 0 ? p : 24;
            break;
        case Word::Colour:
            s.colour = p;
            break;
        case Word::Plain:
            s.bold = s.italic = s.underline = false;
            s.halfPoints = 24;
            s.colour = 0;
            s.font = m_defaultFont;
            break;
        case Word::DefaultFont:
            m_defaultFont = p;
            s.font = p;
            break;
        default:
            return false;
        }
        return true;
    }

    // Characters written as words: breaks, tabs, Unicode, typographic signs.
    void specialCharacterWord(const WordInfo& w, int p)
    {
        if (w.word == Word::UnicodeSkip) {
            st().unicodeSkip = qBound(0, p, 16);
        } else if (w.word == Word::Unicode) {
            // A signed 16-bit value; its fallback characters follow.
            text(char16_t(p < 0 ? p + 65536 : p));
            m_skipChars = st().unicodeSkip;
        } else if (w.word == Word::Character) {
            text(w.character);
        }
    }

    const char* m_p;
    const char* const m_end;
    QTextCursor m_cursor;
    QList<State> m_stack;
    int m_depthOverflow = 0;
    int m_skipChars = 0;
    // Text read but not yet in the document: one look, possibly over several
    // paragraphs, whose ends it holds as paragraph separators.
    ShownText m_pending;
    bool m_pendingHasText = false;
    State m_pendingLook;
    // The format and look of the text last written, which a paragraph end
    // with no text of its own before it takes.
    QTextCharFormat m_lastFormat;
    State m_lastLook;
    int m_runsInParagraph = 0;
    LayoutBudget m_budget;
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

bool RtfReader::read(const QByteArray& rtf, QTextDocument& document)
{
    if (!rtf.startsWith("{\\rtf")) {
        LayoutBudget budget;
        document.setPlainText(plainText(rtf, budget));
        return budget.spent();
    }
    // One edit block: the document is laid out once, at its end, and not
    // again after every piece of text, which made reading quadratic in the
    // formatting changes of a paragraph. Nothing of the reading is undone.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    Parser parser(rtf, document);
    const bool shortened = parser.run();
    document.setUndoRedoEnabled(undo);
    return shortened;
}
