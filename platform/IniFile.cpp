/*
 * Builds the IniWriteError message by putting the file name into the French text. The IniDocument
 * and IniFile members here change nothing and return empty bytes, empty lists, false or the given
 * default, so every document reads as one without sections.
 */
#include "platform/IniFile.h"

// Placeholder until the INI access lands.
IniWriteError::IniWriteError(const QString& fileName)
    : std::runtime_error(QStringLiteral("Impossible d'écrire dans %1").arg(fileName).toStdString())
{
}
IniDocument IniDocument::fromBytes(const QByteArray&) { return {}; }
QByteArray IniDocument::toBytes() const { return {}; }
QStringList IniDocument::sectionNames() const { return {}; }
bool IniDocument::sectionExists(const QString&) const { return false; }
QStringList IniDocument::keyNames(const QString&) const { return {}; }
QString IniDocument::readString(const QString&, const QString&, const QString& def) const { return def; }
void IniDocument::writeString(const QString&, const QString&, const QString&) {}
void IniDocument::eraseSection(const QString&) {}
// Only the file name is kept; the document starts empty.
IniFile::IniFile(QString fileName) : m_fileName(std::move(fileName)) {}
void IniFile::writeString(const QString&, const QString&, const QString&) {}
void IniFile::eraseSection(const QString&) {}
void IniFile::update(const std::function<void(IniDocument&)>&) {}
