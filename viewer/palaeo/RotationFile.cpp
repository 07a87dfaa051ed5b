/*
 * Parses rotation text line by line into a RotationModel. Each line is cut at '!' and split on
 * blanks, and its first field decides whether it is a comment. The six fields are then read
 * through a LineReader that turns any bad field into a PalaeoError naming the file, the line and
 * the field. Lines reach addLine in file order, which the model needs to build its sequences.
 * ReadRotationFile only adds the size and readability checks before handing the bytes over.
 */
#include "viewer/palaeo/RotationFile.h"

#include "common/RegularFile.h"
#include "viewer/palaeo/NumberText.h"
#include "viewer/palaeo/PalaeoError.h"
#include "viewer/palaeo/RotationModel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// A moving plate of this number marks the whole line as a comment, whatever follows it.
constexpr int CommentPlate = 999;
constexpr int FieldCount = 6;

// Runs of spaces and tabs separate fields and never make an empty one: "  801\t 10.0 " gives two
// fields. Any other byte, a carriage return included, stays inside a field.
std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// A field as it is quoted in an error text: cut short when long.
QString quoted(std::string_view field)
{
    // At most the first 24 bytes are shown, with an ellipsis when the field is longer.
    QString text = QString::fromUtf8(field.data(), qsizetype(std::min<size_t>(field.size(), 24)));
    if (field.size() > 24)
        text += u'…';
    return QStringLiteral("« %1 »").arg(text);
}

// Made afresh for each line; it holds the display name by reference, so it must not outlive that
// name.
class LineReader {
public:
    LineReader(const QString& displayName, int lineNumber)
        : m_name(displayName)
        , m_line(lineNumber)
    {
    }

    [[noreturn]] void fail(const QString& problem) const
    {
        throw PalaeoError(QCoreApplication::translate("RotationFile", "Fichier de rotations %1, ligne %2 : %3.").arg(m_name).arg(m_line).arg(problem));
    }

    int plate(std::string_view field, const char* role) const
    {
        const std::optional<int> p = ReadPlateNumber(field);
        if (!p)
            fail(QCoreApplication::translate("RotationFile", "numéro de %1 %2 invalide").arg(QCoreApplication::translate("RotationFile", role), quoted(field)));
        return *p;
    }

    double number(std::string_view field, const char* role) const
    {
        const std::optional<double> v = ReadModelNumber(field);
        if (!v)
            fail(QCoreApplication::translate("RotationFile", "%1 %2 n'est pas un nombre").arg(QCoreApplication::translate("RotationFile", role), quoted(field)));
        return *v;
    }

private:
    const QString& m_name;
    int m_line;
};

} // namespace

void ReadRotationText(const QByteArray& text, const QString& displayName, RotationModel& model)
{
    const std::string_view all(text.constData(), size_t(text.size()));
    // A byte order mark, as some editors write at the start, is no number.
    size_t pos = all.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (int lineNumber = 1; pos < all.size(); ++lineNumber) {
        size_t end = all.find('\n', pos);
        if (end == std::string_view::npos)
            end = all.size();
        std::string_view line = all.substr(pos, end - pos);
        // After the final line this points one past the end, which ends the loop, so a last line
        // without a newline is still read.
        pos = end + 1;
        // find gives npos when there is no '!', and substr then keeps the whole line.
        line = line.substr(0, line.find('!'));
        // Taken off after the comment is cut, so a CR LF line without a comment loses its CR; left
        // on, the CR would stick to the last field and spoil its number.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        const std::vector<std::string_view> fields = splitFields(line);
        if (fields.empty())
            continue;
        const LineReader reader(displayName, lineNumber);
        // The moving plate is read before the count is checked, so a comment line of plate 999 may
        // hold any number of fields.
        const int moving = reader.plate(fields[0], QT_TRANSLATE_NOOP("RotationFile", "plaque mobile"));
        if (moving == CommentPlate)
            continue;
        if (fields.size() < FieldCount)
            reader.fail(QCoreApplication::translate("RotationFile", "ligne incomplète, %1 nombres avant « ! » au lieu de %2").arg(fields.size()).arg(FieldCount));
        if (fields.size() > FieldCount)
            reader.fail(QCoreApplication::translate("RotationFile", "%1 nombres avant « ! » au lieu de %2").arg(fields.size()).arg(FieldCount));
        const double age = reader.number(fields[1], QT_TRANSLATE_NOOP("RotationFile", "l'âge"));
        const double lat = reader.number(fields[2], QT_TRANSLATE_NOOP("RotationFile", "la latitude du pôle"));
        const double lon = reader.number(fields[3], QT_TRANSLATE_NOOP("RotationFile", "la longitude du pôle"));
        const double angle = reader.number(fields[4], QT_TRANSLATE_NOOP("RotationFile", "l'angle"));
        const int fixed = reader.plate(fields[5], QT_TRANSLATE_NOOP("RotationFile", "plaque fixe"));
        if (lat < -90.0 || lat > 90.0)
            reader.fail(QCoreApplication::translate("RotationFile", "latitude du pôle %1 hors de -90 à 90").arg(quoted(fields[2])));
        model.addLine(moving, age, Quaternion::fromPole(lat, lon, angle), fixed);
    }
}

void ReadRotationFile(const QString& path, RotationModel& model)
{
    const QString name = QFileInfo(path).fileName();
    const RegularFileContent file = ReadRegularFile(path, DataFileMaxBytes);
    // A path that is not a regular file, or that exceeds DataFileMaxBytes, gets its own refusal
    // text; any other failed read is reported as missing or unreadable.
    if (file.result == FileReadResult::NotRegular || file.result == FileReadResult::TooLarge)
        throw PalaeoError(FileRefusalText(name, file.result, DataFileMaxBytes));
    if (file.result != FileReadResult::Read)
        throw PalaeoError(QCoreApplication::translate("RotationFile", "Fichier de rotations %1 introuvable ou illisible.").arg(name));
    ReadRotationText(file.bytes, name, model);
}
