#pragma once

#include <QObject>

class QTimer;

// Waits a while without blocking the program: the windows keep repainting
// and answering while the wait runs a nested event loop, which sleeps until
// the timer wakes it.
class TWinUtil : public QObject {
    Q_OBJECT
public:
    explicit TWinUtil(QObject* parent = nullptr);
    ~TWinUtil() override;

    // Milliseconds; 0 without a timer.
    int Interval() const;
    void setInterval(int ms);

    // Returns after one interval of the timer; does nothing without a timer.
    void Wait();
    // Sets the interval to `ms` (it stays so), then waits.
    void WaitFor(int ms);

private:
    QTimer* m_timer = nullptr;
    bool TimerFired = false;
};
