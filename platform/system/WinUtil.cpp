/*
 * Waits by running a nested event loop until the owned repeating timer fires once; WaitFor changes
 * the interval first.
 */
#include "platform/system/WinUtil.h"

#include <QEventLoop>
#include <QTimer>

// The timer is a child of this object and is destroyed with it; the interval starts at one second.
TWinUtil::TWinUtil(QObject* parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(false);
    m_timer->setInterval(1000);
}

TWinUtil::~TWinUtil() = default;

int TWinUtil::Interval() const
{
    return m_timer ? m_timer->interval() : 0;
}

void TWinUtil::setInterval(int ms)
{
    if (m_timer)
        m_timer->setInterval(ms);
}

void TWinUtil::Wait()
{
    if (!m_timer)
        return;
    TimerFired = false;
    QEventLoop loop;
    // The connection is made before the timer starts, so the first timeout cannot be missed.
    const auto fired = connect(m_timer, &QTimer::timeout, &loop, [this, &loop] {
        TimerFired = true;
        loop.quit();
    });
    m_timer->start();
    // exec is re-entered until the timeout has set the flag, so the wait does not end if the loop
    // returns for another reason.
    while (!TimerFired)
        loop.exec();
    m_timer->stop();
    // Disconnected so that a later timeout does not reach the local loop after it is gone.
    disconnect(fired);
}

void TWinUtil::WaitFor(int ms)
{
    if (!m_timer)
        return;
    if (ms != Interval())
        setInterval(ms);
    Wait();
}
