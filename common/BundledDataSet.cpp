#include "common/BundledDataSet.h"

#include "common/DataKeys.h"

#include <QFileInfo>

#include <algorithm>

namespace {

QString withSeparator(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

// The name of a language's folder: two or three ASCII letters in lower case,
// so that no code names a path; empty for anything else.
QString languageFolderName(const QString& language)
{
    const QString code = language.toLower();
    const bool letters = std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
    return letters && code.size() >= 2 && code.size() <= 3 ? code : QString();
}

// The language folder of `data` that holds a set, for `code`; empty for the
// base language and for a folder without its catalogue.
QString setFolder(const QString& data, const QString& code)
{
    if (code.isEmpty() || code == QLatin1String(BaseDataLanguage))
        return {};
    const QString own = data + code + u'/';
    return QFileInfo(own + QLatin1String(CatalogueFileName)).isFile() ? own : QString();
}

} // namespace

BundledDataSet BundledDataSetOf(const QString& language, const QString& dataFolder)
{
    const QString data = withSeparator(dataFolder);
    const QString code = languageFolderName(language);
    const QString own = setFolder(data, code);
    const QString folder = own.isEmpty() ? data : own;
    return {
        own.isEmpty() ? QString::fromLatin1(BaseDataLanguage) : code,
        folder,
        folder + QLatin1String(CatalogueFileName),
        folder + QLatin1String(DefaultScaleFileName),
        folder + QLatin1String(DefaultEventFileName),
        folder + QLatin1String(FriezeFileName),
        folder + QLatin1String(HelpFileName),
        folder + QLatin1String(DateHelpFileName),
        folder + QLatin1String(CreditsFileName),
    };
}

QString BundledFileInLanguage(const QString& file, const QString& language, const QString& dataFolder)
{
    const QString data = withSeparator(dataFolder);
    if (!file.startsWith(data))
        return file;
    // The file's name within its set: "en/Html/x.html" -> "Html/x.html" when
    // "en/" holds a set.
    QString name = file.mid(data.size());
    const QString first = name.section(u'/', 0, 0);
    if (name.contains(u'/') && !setFolder(data, languageFolderName(first)).isEmpty())
        name = name.mid(first.size() + 1);
    const QString twin = BundledDataSetOf(language, data).folder + name;
    return QFileInfo(twin).isFile() && QFileInfo(file).isFile() ? twin : file;
}
