#include "viewer/startup/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace {

const QByteArray kActivate = "activate\n";

// The user's runtime folder ($XDG_RUNTIME_DIR, owner-only); Qt makes a
// private one when the session has none.
QString runtimeFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir;
}

} // namespace

TSingleInstance::TSingleInstance(const QString& key, QObject* parent) : QObject(parent), m_key(key) {}

TSingleInstance::~TSingleInstance()
{
    if (m_server)
        m_server->close();
    delete m_lock;
}

QString TSingleInstance::socketPath() const
{
    return runtimeFolder() + u'/' + m_key + QStringLiteral(".instance");
}

QString TSingleInstance::lockPath() const
{
    return runtimeFolder() + u'/' + m_key + QStringLiteral(".lock");
}

bool TSingleInstance::claim()
{
    m_lock = new QLockFile(lockPath());
    // A lock left by a process that died is taken over by QLockFile.
    if (!m_lock->tryLock(0)) {
        delete m_lock;
        m_lock = nullptr;
        askRunningOneToActivate();
        return false;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketPath()); // a socket file left by a crash
    m_server->listen(socketPath());
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(kActivate.trimmed()))
                    Q_EMIT activateRequested();
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}

bool TSingleInstance::askRunningOneToActivate() const
{
    // The first process may still be starting: it listens only after taking
    // the lock, so the connection is tried a few times.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(100)) {
            socket.write(kActivate);
            socket.waitForBytesWritten(500);
            socket.waitForDisconnected(500);
            return true;
        }
        socket.abort();
        QThread::msleep(50);
    }
    return false;
}
