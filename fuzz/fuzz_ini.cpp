// libFuzzer target of the INI document. An input is a data file's bytes:
//  - read and written back unchanged, it gives the same bytes;
//  - then every line of it, decoded as text, is used in turn as a section
//    name or a value to write, or as a section to erase, as the two programs
//    change files (keys are the programs' own names, in any letter case);
//    the written text, read again, answers every question as the changed
//    document does: the same sections in the same order, the same keys and
//    values (also all sections read at once), never a section more; the
//    document holds exactly the bytes it writes.
// A Windows-1252 file whose written text happens to become valid UTF-8 is
// read back as UTF-8; that case is skipped (it needs the rare pairs such as
// "Ã©" and no other accented letter in the file). Seeds: fuzz/seeds/fuzz_ini,
// with each kind of line end (CR LF, LF, lone CR, mixed), keys without "=",
// and UTF-16 in both byte orders.
#include "platform/ini/IniFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

const QStringList ProgramKeys{QStringLiteral("evenement"), QStringLiteral("Echelle"), QStringLiteral("EON"),
                              QStringLiteral("labelPaleo")};

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// Everything a reader asks of a document, about the names it was given.
void checkSameAnswers(const IniDocument& doc, const IniDocument& reread, const QStringList& names)
{
    check(doc.sectionNames() == reread.sectionNames());
    check(doc.readSections(ProgramKeys) == reread.readSections(ProgramKeys));
    QStringList asked = doc.sectionNames();
    asked += names;
    for (const QString& name : std::as_const(asked)) {
        check(doc.sectionExists(name) == reread.sectionExists(name));
        const QStringList keys = doc.keyNames(name);
        check(keys == reread.keyNames(name));
        for (const QString& key : keys + ProgramKeys)
            check(doc.readString(name, key, QStringLiteral("\x01")) == reread.readString(name, key, QStringLiteral("\x01")));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    IniDocument doc = IniDocument::fromBytes(bytes);
    check(doc.toBytes() == bytes);

    // The texts to write: the file's lines as a user could type them.
    QStringList texts;
    if (doc.encoding() == IniEncoding::Utf16LE || doc.encoding() == IniEncoding::Utf16BE) {
        QStringDecoder utf16(doc.encoding() == IniEncoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        texts = QString(utf16.decode(bytes.sliced(2))).split(u'\n').mid(0, 24);
    } else {
        for (const QByteArray& line : bytes.split('\n').mid(0, 24))
            texts.append(doc.encoding() == IniEncoding::Windows1252 ? QString::fromLatin1(line) : QString::fromUtf8(line));
    }
    if (texts.isEmpty())
        return 0;
    for (qsizetype k = 0; k < texts.size(); ++k) {
        const QString& name = texts[k];
        const QString& other = texts[(k + 1) % texts.size()];
        switch (k % 4) {
        case 0:
        case 1:
            doc.writeString(name, QStringLiteral("evenement"), other);
            break;
        case 2:
            doc.writeString(other, ProgramKeys[k % ProgramKeys.size()].toUpper(), name);
            break;
        case 3:
            doc.eraseSection(name);
            break;
        }
        // One name, one section: what was written is found under the name
        // as given and under the name as stored.
        const QString& written = k % 4 == 2 ? other : name;
        if (k % 4 != 3)
            check(doc.sectionExists(written) && doc.sectionExists(doc.storedName(written)));
    }

    const QByteArray written = doc.toBytes();
    check(doc.holds(written));
    const IniDocument reread = IniDocument::fromBytes(written);
    if (reread.encoding() != doc.encoding() && doc.encoding() == IniEncoding::Windows1252)
        return 0;
    check(reread.encoding() == doc.encoding() || (doc.encoding() == IniEncoding::Utf8 && reread.encoding() == IniEncoding::Windows1252));
    check(reread.toBytes() == written);
    checkSameAnswers(doc, reread, texts);
    return 0;
}
