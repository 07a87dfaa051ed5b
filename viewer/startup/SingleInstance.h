#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLockFile;

// Whether `path` is a folder only this user can reach: a real folder (no
// link) owned by the user with no access for others. With `create`, a
// missing folder is made so (mode 0700).
bool IsPrivateFolder(const QString& path, bool create);

// The first private folder among the candidates (see IsPrivateFolder, made
// when missing); empty when none is.
QString FirstPrivateFolder(const QStringList& candidates);

// Where the guard lives: the session's runtime folder ($XDG_RUNTIME_DIR), else
// "quelmar-<uid>" in the temporary folder, else the user's cache folder; the
// first of them that is private (a file or folder another user put there is
// passed over, never used).
QStringList InstanceFolderCandidates();

// One running Quelmar per user. The first process takes a lock file and
// listens on a local socket, both in a private folder of the user (no other
// user can reach them, nor stop Quelmar with a file of theirs); a later
// process finds the lock taken, asks the first one through the socket to come
// to the front, waits for its answer, and ends.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,        // this process runs; it answers later ones
        HandedOver,   // another one runs and has been asked to come to the front
        NotAnswering, // another one holds the lock but does not answer
    };

    // How long a later process waits for the first one's answer: the first
    // one answers from its event loop, which its start-up may hold a moment.
    static constexpr int AnswerWaitMs = 5000;

    // `key` names the lock and the socket (the program file's name); the
    // folder is the first private one of InstanceFolderCandidates() unless
    // given.
    explicit TSingleInstance(const QString& key, QObject* parent = nullptr, const QString& folder = {});
    ~TSingleInstance() override;

    // Without any private folder the program runs unguarded (First).
    Claim claim();

    QString socketPath() const;
    QString lockPath() const;

    // The French text shown when the program cannot start (NotAnswering).
    static QString NotAnsweringText();

Q_SIGNALS:
    // A later start asked this process to show its window.
    void activateRequested();

private:
    bool askRunningOneToActivate() const;

    QString m_key;
    QString m_folder;
    QLockFile* m_lock = nullptr;
    QLocalServer* m_server = nullptr;
};
