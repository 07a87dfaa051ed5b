/*
 * Decides whether typed text opens the interface lock. ReadUnlockPassword looks in the password
 * file, then in the installation settings, and wraps what it finds with FromStored or Missing.
 * Matches upper-cases the letters a to z of the typed text. It then checks that text against an
 * Argon2id string with libsodium or, for a plain value, compares equal-length digests of both
 * texts. HashUnlockPassword makes the string to store with the same upper-casing, so Matches can
 * verify it. Password copies live in Wiped so their bytes are zeroed when freed, and every path
 * that needs libsodium fails when sodiumReady does.
 */
#include "viewer/interface/UnlockSecret.h"

#include "common/DataKeys.h"
#include "platform/ini/IniFile.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QDir>
#include <sodium.h>

namespace {

bool sodiumReady()
{
    // A function-local static, so sodium_init runs once, on the first call; a failed start is
    // remembered, and later calls return false without retrying.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Fixed-size digests, so that comparing them takes the same time whatever the
// texts and wherever they differ.
QByteArray digest(const QByteArray& text)
{
    // Every digest has crypto_generichash_BYTES bytes, whatever the text's length, so the compare
    // in Matches always runs over the same count.
    QByteArray out(crypto_generichash_BYTES, '\0');
    // No key (nullptr, 0): a plain unkeyed hash, the same for both sides of a comparison.
    crypto_generichash(reinterpret_cast<unsigned char*>(out.data()), size_t(out.size()),
                       reinterpret_cast<const unsigned char*>(text.constData()), size_t(text.size()), nullptr, 0);
    return out;
}

// Overwrites the bytes of a copy of a password before it is freed.
struct Wiped {
    QByteArray bytes;
    ~Wiped() { sodium_memzero(bytes.data(), size_t(bytes.size())); }
};

} // namespace

QString UpperCaseAsciiLetters(const QString& text)
{
    QString out = text;
    // Only ASCII letters move: "bé" becomes "Bé", since 'b' minus ('a' - 'A') is 'B' and 'é' lies
    // outside the range.
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return out;
}

UnlockSecret UnlockSecret::FromStored(const QString& value)
{
    UnlockSecret p;
    // A value starting with the mark counts as Hashed. Anything else, including an empty value, is
    // Plain.
    p.m_kind = value.startsWith(QLatin1String(PasswordHashMark)) ? Kind::Hashed : Kind::Plain;
    p.m_value = value;
    return p;
}

UnlockSecret UnlockSecret::Missing(const QString& passwordFile)
{
    UnlockSecret p;
    // m_kind keeps its default None, so Matches on this object always answers false.
    p.m_passwordFile = passwordFile;
    return p;
}

QString NoUnlockPasswordText(const UnlockSecret& secret)
{
    const QString file = secret.passwordFile().isEmpty()
        ? QCoreApplication::translate("UnlockSecret", "%1 du dossier du programme").arg(QLatin1String(PasswordFileName))
        : QDir::toNativeSeparators(secret.passwordFile());
    return QCoreApplication::translate("UnlockSecret", "Aucun mot de passe de déblocage n'est défini pour cette installation : "
                          "le paramétrage de l'interface reste bloqué.\n\n"
                          "Pour en définir un, écrivez-le dans le fichier %1, section [%2], clé %3 "
                          "(« %3=mot de passe »), puis relancez Quelmar. Le fichier README dit aussi comment "
                          "le donner à l'installation.")
        .arg(file, QLatin1String(PasswordSection), QLatin1String(PasswordKey));
}

bool UnlockSecret::Matches(const QString& typed) const
{
    // With no password, or with libsodium not started, nothing opens the lock, not even for a
    // plain value.
    if (m_kind == Kind::None || !sodiumReady())
        return false;
    // The stored hash was made from the upper-cased password, so the typed text must be
    // upper-cased the same way to verify.
    const Wiped candidate{UpperCaseAsciiLetters(typed).toUtf8()};
    if (m_kind == Kind::Hashed) {
        const QByteArray hash = m_value.toLatin1();
        return crypto_pwhash_str_verify(hash.constData(), candidate.bytes.constData(),
                                        static_cast<unsigned long long>(candidate.bytes.size())) == 0;
    }
    // A Plain value that is empty matches only an empty typed text: both digests are then of zero
    // bytes.
    const Wiped expected{UpperCaseAsciiLetters(m_value).toUtf8()};
    const QByteArray a = digest(candidate.bytes);
    const QByteArray b = digest(expected.bytes);
    return sodium_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

UnlockSecret ReadUnlockPassword(const QString& passwordFile, const QString& installationSettingsFile)
{
    const IniFile passwords(passwordFile);
    const QString section = QString::fromLatin1(PasswordSection);
    const QString key = QString::fromLatin1(PasswordKey);
    // The key counts when present, in any letter case, even with an empty value. That case gives a
    // Plain empty secret, not Missing.
    if (passwords.document().keyNames(section).contains(key, Qt::CaseInsensitive))
        return UnlockSecret::FromStored(passwords.readString(section, key));

    // An empty setting is the build's default: no password, not an empty one.
    const QString setting = IniFile(installationSettingsFile)
                                .readString(QString::fromLatin1(InstallationSection),
                                            QString::fromLatin1(DefaultUnlockPasswordKey));
    return setting.isEmpty() ? UnlockSecret::Missing(passwordFile) : UnlockSecret::FromStored(setting);
}

QString HashUnlockPassword(const QString& password)
{
    if (!sodiumReady())
        return {};
    const Wiped bytes{UpperCaseAsciiLetters(password).toUtf8()};
    char hash[crypto_pwhash_STRBYTES];
    // Interactive limits keep a check short enough for a dialog. A nonzero result, such as failing
    // to get the memory, gives an empty string.
    if (crypto_pwhash_str_alg(hash, bytes.bytes.constData(), static_cast<unsigned long long>(bytes.bytes.size()),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    // The Argon2id string is ASCII and begins with the mark, so FromStored reads it back as
    // Hashed.
    return QString::fromLatin1(hash);
}
