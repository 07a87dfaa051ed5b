#pragma once

#include <QString>

// The unlock password of the interface settings, and the check of a typed one.
//
// It is read once at start-up from the password file (section "Mot de passe",
// key "Mdp") and, when that key is absent, from the installation's settings
// (section "Installation", key "DefaultUnlockPassword"). Either holds the
// password as plain text, or as an Argon2id hash marked by its "$argon2id$"
// beginning (see HashUnlockPassword), so that an installation need not keep
// it in clear. Letters a to z are compared without regard to case; accented
// and other characters as they are.

inline constexpr const char* PasswordSection = "Mot de passe";
inline constexpr const char* PasswordKey = "Mdp";
inline constexpr const char* InstallationSection = "Installation";
inline constexpr const char* DefaultUnlockPasswordKey = "DefaultUnlockPassword";
inline constexpr const char* PasswordHashMark = "$argon2id$";

class UnlockSecret {
public:
    enum class Kind {
        None,   // nothing gives a password: the lock cannot be opened
        Plain,  // the password as text (possibly empty: then an empty box opens)
        Hashed, // an Argon2id string of the password with a to z upper-cased
    };

    UnlockSecret() = default;
    // A stored value: a hash when it carries the mark, plain text otherwise.
    static UnlockSecret FromStored(const QString& value);
    // No password, which the password file named would set.
    static UnlockSecret Missing(const QString& passwordFile);

    Kind kind() const { return m_kind; }
    // Where a password is set: the password file looked in (empty when not known).
    const QString& passwordFile() const { return m_passwordFile; }

    // Whether the typed text opens the lock. The comparison takes the same
    // time wherever the texts differ.
    bool Matches(const QString& typed) const;

private:
    Kind m_kind = Kind::None;
    QString m_value;
    QString m_passwordFile;
};

// What the unlock dialog answers when no password is set: the lock stays
// closed, and where a password is set, in French.
QString NoUnlockPasswordText(const UnlockSecret& secret);

// The password of an installation: "Mdp" of the password file when the key is
// there, even empty; otherwise a non-empty DefaultUnlockPassword of the
// settings file; otherwise none (Missing, naming the password file).
UnlockSecret ReadUnlockPassword(const QString& passwordFile, const QString& installationSettingsFile);

// Letters a to z upper-cased, every other character left as it is.
QString UpperCaseAsciiLetters(const QString& text);

// The value to store for a password: its Argon2id string, marked, of the
// password with a to z upper-cased. Empty if hashing failed (out of memory).
QString HashUnlockPassword(const QString& password);
