#pragma once

#include <QAtomicInt>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QTimer>

class QTimerEvent;

// Thread base for a long job: run() polls isStopRequested() and isTimedOut()
// while the creating thread keeps its event loop; taskFinished() is emitted in
// the creating thread once run() has returned.
class AsynchronousTask : public QThread
{
    Q_OBJECT

public:
    explicit AsynchronousTask(QObject *parent = nullptr);
    ~AsynchronousTask() override;

    void startTask();
    void runInCurrentThread();

    bool isStopRequested() const;

    void setTimeOut(int ms);
    void restartTimeOut();
    bool isTimedOut() const;

    void setAutoDelete(bool autoDelete);
    bool autoDelete() const { return m_autoDelete; }

    void setOwner(QObject *owner);
    QObject *owner() const;

    void postToOwner(QEvent *event);
    virtual void postMessage(const QString &message, const QString &detail);

signals:
    void taskFinished();

public slots:
    void stopTask();
    virtual void onStopTask();
    virtual void onTimeOut();
    void onInternalTimeOut();

protected:
    void run() override = 0;
    void timerEvent(QTimerEvent *event) override;
    void finish();

private:
    // Guards the owner pointer only; the flags are atomic so that a stop
    // request or an expiry is never dropped.
    mutable QMutex m_ownerMutex;
    QPointer<QObject> m_owner;
    QAtomicInt m_stopRequested {0};
    int m_pollTimerId = -1;
    QTimer m_timeOutTimer;
    QAtomicInt m_timeOutMs {-1};
    QAtomicInt m_timedOut {0};
    bool m_autoDelete = true;
};
