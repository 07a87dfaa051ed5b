#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLockFile;

// One running Quelmar per user. The first process takes a lock file and
// listens on a local socket, both in the user's private runtime folder (no
// other user can reach them); a later process finds the lock taken, asks the
// first one through the socket to come to the front, and ends.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // `key` names the lock and the socket (the program file's name).
    explicit TSingleInstance(const QString& key, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // True when this process is the first: it then answers later ones. False
    // when another one runs; it has been asked to come to the front.
    bool claim();

    QString socketPath() const;
    QString lockPath() const;

Q_SIGNALS:
    // A later start asked this process to show its window.
    void activateRequested();

private:
    bool askRunningOneToActivate() const;

    QString m_key;
    QLockFile* m_lock = nullptr;
    QLocalServer* m_server = nullptr;
};
