/*
 * Runs the password-hashing command. It reads a password with ReadSecretLine, asks a second time
 * when the input is a terminal, hashes with HashUnlockPassword and prints the hash on its own line
 * to out. Each failure writes a translated message to messages and returns exit code 1; success
 * returns 0.
 */
#include "viewer/interface/HashPasswordCommand.h"

#include "platform/system/SecretInput.h"
#include "viewer/interface/UnlockSecret.h"

#include <QCoreApplication>


namespace {

// Takes the untranslated text, so each caller marks it with QT_TRANSLATE_NOOP and the translation
// happens here.
int fail(std::FILE* messages, const char* text)
{
    std::fputs(QCoreApplication::translate("HashPasswordCommand", text).toUtf8().constData(), messages);
    return 1;
}

} // namespace

int RunHashPasswordCommand(std::FILE* in, std::FILE* out, std::FILE* messages)
{
    const std::optional<QString> password = ReadSecretLine(QCoreApplication::translate("HashPasswordCommand", "Mot de passe : "), in, messages);
    if (!password)
        return fail(messages, QT_TRANSLATE_NOOP("HashPasswordCommand", "Aucun mot de passe lu.\n"));
    if (IsTerminal(in)) {
        const std::optional<QString> again = ReadSecretLine(QCoreApplication::translate("HashPasswordCommand", "Mot de passe, à nouveau : "), in, messages);
        if (!again || *again != *password)
            return fail(messages, QT_TRANSLATE_NOOP("HashPasswordCommand", "Les deux saisies diffèrent.\n"));
    }
    const QString hash = HashUnlockPassword(*password);
    if (hash.isEmpty())
        return fail(messages, QT_TRANSLATE_NOOP("HashPasswordCommand", "Le mot de passe n'a pas pu être haché.\n"));
    std::fputs(hash.toLatin1().constData(), out);
    std::fputc('\n', out);
    return 0;
}
