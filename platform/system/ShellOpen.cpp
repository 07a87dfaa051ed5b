/*
 * Hands a document to the desktop opener after checking its name and content. ShellOpenHook
 * replaces the process for tests. Otherwise a QProcess owned by the application runs
 * ShellOpenerCommand with the path appended, and a flag shared with a timer decides whether a
 * failed exit still reaches `failed`.
 */
#include "platform/system/ShellOpen.h"

#include "platform/picture/PictureLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

std::function<bool(const QString&)> ShellOpenHook;
QStringList ShellOpenerCommand = {QStringLiteral("xdg-open")};

namespace {

// How long the opener's exit status is waited for; past it, the opener is
// taken to have started the program and is left running.
constexpr int kOpenerVerdictMs = 10000;

// Compared in lower case on the part after the last dot, so "Page.HTML" passes and "a.pdf.sh" does
// not.
bool hasDocumentExtension(const QString& name)
{
    static const QStringList pages = {QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("pdf"),
                                      QStringLiteral("txt")};
    const QString suffix = QFileInfo(name).suffix().toLower();
    return pages.contains(suffix) || IsPictureFileName(name);
}

// An ELF program or a script with its "#!" line, whatever its name says.
bool startsAsProgram(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    // Four bytes are enough for both signatures: "#!" and the ELF magic, which is 0x7f followed by
    // "ELF".
    return head.startsWith("#!") || head == "\x7f" "ELF";
}

} // namespace

bool IsDocumentToOpen(const QString& path)
{
    const QFileInfo info(path);
    const QString target = info.canonicalFilePath();
    // Both the given name and the canonical target must look like documents. A "notes.pdf" link to
    // "run.sh" fails the second test, and a broken link fails because its canonical path is empty.
    return hasDocumentExtension(info.fileName()) && !target.isEmpty() && hasDocumentExtension(target)
           && !startsAsProgram(target);
}

ShellOpenResult ShellOpen(const QString& path, std::function<void()> failed)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return ShellOpenResult::NotFound;
    if (!IsDocumentToOpen(path))
        return ShellOpenResult::NotADocument;
    if (ShellOpenHook)
        return ShellOpenHook(info.absoluteFilePath()) ? ShellOpenResult::Started : ShellOpenResult::NoProgram;
    if (ShellOpenerCommand.isEmpty())
        return ShellOpenResult::NoProgram;

    // Parented to the application so that it outlives this call; it is deleted after it finishes,
    // or right away if it never starts.
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(ShellOpenerCommand.first());
    opener->setArguments(ShellOpenerCommand.mid(1) << info.absoluteFilePath());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->start();
    // Blocks the caller for up to three seconds.
    if (!opener->waitForStarted(3000)) {
        delete opener;
        return ShellOpenResult::NoProgram;
    }
    // Shared by the finished handler and the timer. Once the timer clears it, a later failed exit
    // no longer calls `failed`.
    auto watching = std::make_shared<bool>(true);
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, watching, failed](int exitCode, QProcess::ExitStatus status) {
                         // The flag is cleared before the call, so `failed` runs at most once.
                         if (*watching && (status != QProcess::NormalExit || exitCode != 0) && failed) {
                             *watching = false;
                             failed();
                         }
                         opener->deleteLater();
                     });
    // The opener is the timer's context object, so the timer does not fire after the opener has
    // been deleted.
    QTimer::singleShot(kOpenerVerdictMs, opener, [watching] { *watching = false; });
    return ShellOpenResult::Started;
}
