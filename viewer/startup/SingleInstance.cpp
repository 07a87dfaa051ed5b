#include "viewer/startup/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kActivate = "activate\n";
// The first process's answer, once it has brought its window to the front.
const QByteArray kActivated = "activated\n";

} // namespace

bool IsPrivateFolder(const QString& path, bool create)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    if (create)
        ::mkdir(native.constData(), 0700); // fails harmlessly when something is there
    struct stat st{};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    return (st.st_mode & 077) == 0; // a folder of ours that others may enter is not used
}

QString FirstPrivateFolder(const QStringList& candidates)
{
    for (const QString& folder : candidates)
        if (IsPrivateFolder(folder, true))
            return folder;
    return {};
}

QStringList InstanceFolderCandidates()
{
    QStringList candidates;
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty())
        candidates << runtime;
    candidates << QDir::tempPath() + QStringLiteral("/quelmar-") + QString::number(::geteuid());
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache))
        candidates << cache + QStringLiteral("/Quelmar");
    return candidates;
}

TSingleInstance::TSingleInstance(const QString& key, QObject* parent, const QString& folder)
    : QObject(parent), m_key(key), m_folder(folder)
{
    if (m_folder.isEmpty())
        m_folder = FirstPrivateFolder(InstanceFolderCandidates());
}

TSingleInstance::~TSingleInstance()
{
    if (m_server)
        m_server->close();
    delete m_lock;
}

QString TSingleInstance::socketPath() const
{
    return m_folder.isEmpty() ? QString() : m_folder + u'/' + m_key + QStringLiteral(".instance");
}

QString TSingleInstance::lockPath() const
{
    return m_folder.isEmpty() ? QString() : m_folder + u'/' + m_key + QStringLiteral(".lock");
}

QString TSingleInstance::NotAnsweringText()
{
    return tr("Quelmar ne peut pas démarrer : il est déjà ouvert pour cet utilisateur sur cet écran, "
              "mais ne répond pas. Fermez-le, puis relancez Quelmar.");
}

TSingleInstance::Claim TSingleInstance::claim()
{
    if (m_folder.isEmpty()) {
        qWarning("Quelmar : aucun dossier privé pour le verrou d'instance unique ; démarrage sans verrou.");
        return Claim::First;
    }
    m_lock = new QLockFile(lockPath());
    // A lock left by a process that died is taken over by QLockFile.
    if (!m_lock->tryLock(0)) {
        delete m_lock;
        m_lock = nullptr;
        return askRunningOneToActivate() ? Claim::HandedOver : Claim::NotAnswering;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketPath()); // a socket file left by a crash
    m_server->listen(socketPath());
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // The message may come in pieces: it is read up to its line end.
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > 64)
                        socket->disconnectFromServer(); // not ours
                    return;
                }
                if (socket->readLine(64) == kActivate) {
                    Q_EMIT activateRequested();
                    socket->write(kActivated);
                    socket->flush(); // at once, whatever the event loop does next
                }
                socket->disconnectFromServer(); // once the answer is written
            });
        }
    });
    return Claim::First;
}

bool TSingleInstance::askRunningOneToActivate() const
{
    // The first process may still be starting: it listens only after taking
    // the lock, so the connection is tried a few times.
    QLocalSocket socket;
    bool connected = false;
    for (int attempt = 0; attempt < 20 && !connected; ++attempt) {
        socket.connectToServer(socketPath());
        connected = socket.waitForConnected(100);
        if (!connected) {
            socket.abort();
            QThread::msleep(50);
        }
    }
    if (!connected)
        return false;
    // The system accepts the connection on the first process's behalf even
    // when it is stopped or stuck: only its answer says that it runs.
    socket.write(kActivate);
    const QDeadlineTimer deadline(AnswerWaitMs);
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine(64) == kActivated;
}
