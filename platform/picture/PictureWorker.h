#pragma once

#include "platform/picture/Picture.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

// Pictures decoded on a thread of their own, so that the thread that asks
// never waits for a large one. Each picture is asked for in a slot (a place
// it is to be shown in, numbered by the caller): the last picture asked for
// in a slot is the one delivered there. An earlier one is dropped if its
// decoding has not begun, stopped if it has (its file reads end, as if the
// file ended there), and its result never delivered.
class PictureWorker : public QObject {
    Q_OBJECT
public:
    explicit PictureWorker(QObject* parent = nullptr);
    // Stops the decoding under way and waits for the thread.
    ~PictureWorker() override;

    // Decodes `fileName` at the size it is shown at within `shownWithin`
    // (LoadPicture) for `slot`, replacing what that slot waited for.
    void request(int slot, const QString& fileName, QSize shownWithin);
    // Forgets what `slot` waits for.
    void cancel(int slot);

    // Whether `slot`, or any slot, still waits for its picture.
    bool pending(int slot) const { return m_waiting.contains(slot); }
    bool pending() const { return !m_waiting.isEmpty(); }

Q_SIGNALS:
    // The picture last asked for in `slot` (null when the file is refused),
    // on the thread that made the worker.
    void decoded(int slot, const QString& fileName, const Picture& picture);
    // No slot waits any more (after the last `decoded`).
    void settled();

private:
    void deliver(int slot, quint64 ticket, const QString& fileName, const Picture& picture);

    struct Queue;
    std::unique_ptr<Queue> m_queue;
    // The ticket of the picture each waiting slot waits for.
    QHash<int, quint64> m_waiting;
    quint64 m_lastTicket = 0;
};
