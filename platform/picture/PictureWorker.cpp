#include "platform/picture/PictureWorker.h"

#include "platform/picture/PictureLoader.h"

#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// The decoding thread's niceness (0 is the asker's, 19 the least share).
constexpr int BelowAsker = 10;

} // namespace

// What the thread is asked to do, shared with it under the mutex.
struct PictureWorker::Queue {
    struct Job {
        int slot = 0;
        quint64 ticket = 0;
        QString fileName;
        QSize shownWithin;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs; // at most one a slot
    bool running = false;
    int runningSlot = 0;
    std::atomic<bool> stopRunning{false};
    bool quit = false;
    std::thread thread;

    // Drops the job of `slot` not begun, stops the one under way.
    void forget(int slot)
    {
        std::erase_if(jobs, [slot](const Job& job) { return job.slot == slot; });
        if (running && runningSlot == slot)
            stopRunning = true;
    }

    void run(PictureWorker* owner)
    {
        // Below the thread that asks: on a busy machine the window and its
        // knobs come first, the pictures after.
        setpriority(PRIO_PROCESS, id_t(gettid()), BelowAsker);
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return quit || !jobs.empty(); });
                if (quit)
                    return;
                job = std::move(jobs.front());
                jobs.pop_front();
                running = true;
                runningSlot = job.slot;
                stopRunning = false;
            }
            const Picture picture = LoadPicture(job.fileName, job.shownWithin, &stopRunning);
            {
                std::lock_guard lock(mutex);
                running = false;
            }
            // Delivered on the owner's thread; a call still queued when the
            // owner goes is dropped with it.
            QMetaObject::invokeMethod(
                owner, [owner, job, picture] { owner->deliver(job.slot, job.ticket, job.fileName, picture); },
                Qt::QueuedConnection);
        }
    }
};

PictureWorker::PictureWorker(QObject* parent)
    : QObject(parent)
    , m_queue(std::make_unique<Queue>())
{
}

PictureWorker::~PictureWorker()
{
    {
        std::lock_guard lock(m_queue->mutex);
        m_queue->quit = true;
        m_queue->stopRunning = true;
    }
    m_queue->wake.notify_one();
    if (m_queue->thread.joinable())
        m_queue->thread.join();
}

void PictureWorker::request(int slot, const QString& fileName, QSize shownWithin)
{
    const quint64 ticket = ++m_lastTicket;
    m_waiting.insert(slot, ticket);
    {
        std::lock_guard lock(m_queue->mutex);
        m_queue->forget(slot);
        m_queue->jobs.push_back({slot, ticket, fileName, shownWithin});
        // The thread is started by the first picture asked for: most runs
        // of a test or a tool ask for none.
        if (!m_queue->thread.joinable())
            m_queue->thread = std::thread([this] { m_queue->run(this); });
    }
    m_queue->wake.notify_one();
}

void PictureWorker::cancel(int slot)
{
    if (!m_waiting.remove(slot))
        return;
    {
        std::lock_guard lock(m_queue->mutex);
        m_queue->forget(slot);
    }
    if (m_waiting.isEmpty())
        Q_EMIT settled();
}

void PictureWorker::deliver(int slot, quint64 ticket, const QString& fileName, const Picture& picture)
{
    if (m_waiting.value(slot) != ticket)
        return; // asked for again or cancelled since
    m_waiting.remove(slot);
    // A receiver may open a message box, and the worker may go with its
    // owner while the box is open.
    const QPointer<PictureWorker> alive(this);
    Q_EMIT decoded(slot, fileName, picture);
    if (alive && m_waiting.isEmpty())
        Q_EMIT settled();
}
