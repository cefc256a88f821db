#include "core/foundation/asynchronoustask.h"

#include "core/foundation/taskmessageevent.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QTimerEvent>

namespace {
constexpr int PollIntervalMs = 100;
}

AsynchronousTask::AsynchronousTask(QObject *parent)
    : QThread(parent)
{
    connect(&m_timeOutTimer, &QTimer::timeout, this, &AsynchronousTask::onInternalTimeOut);
}

AsynchronousTask::~AsynchronousTask()
{
    // Destroying a running QThread aborts the process: ask the job to stop and
    // wait for it. Subclasses that need onStopTask() must stop in their own
    // destructor, since only the base is left here.
    m_stopRequested.storeRelease(1);
    wait();
}

void AsynchronousTask::startTask()
{
    m_stopRequested.storeRelease(0);
    if (m_pollTimerId < 0)
        m_pollTimerId = startTimer(PollIntervalMs);
    if (m_timeOutMs.loadAcquire() > 0)
        restartTimeOut();
    QThread::start(QThread::InheritPriority);
}

void AsynchronousTask::runInCurrentThread()
{
    run();
    finish();
}

void AsynchronousTask::stopTask()
{
    m_stopRequested.storeRelease(1);
    onStopTask();
}

bool AsynchronousTask::isStopRequested() const
{
    return m_stopRequested.loadAcquire() != 0;
}

void AsynchronousTask::setTimeOut(int ms)
{
    m_timeOutMs.storeRelease(ms);
    restartTimeOut();
}

void AsynchronousTask::restartTimeOut()
{
    m_timedOut.storeRelease(0);
    m_timeOutTimer.stop();
    const int ms = m_timeOutMs.loadAcquire();
    if (ms >= 1) {
        m_timeOutTimer.setSingleShot(true);
        m_timeOutTimer.start(ms);
    }
}

bool AsynchronousTask::isTimedOut() const
{
    return m_timedOut.loadAcquire() != 0;
}

void AsynchronousTask::onInternalTimeOut()
{
    m_timedOut.storeRelease(1);
    onTimeOut();
}

void AsynchronousTask::onStopTask()
{
}

void AsynchronousTask::onTimeOut()
{
}

void AsynchronousTask::setAutoDelete(bool autoDelete)
{
    m_autoDelete = autoDelete;
}

void AsynchronousTask::setOwner(QObject *owner)
{
    QMutexLocker locker(&m_ownerMutex);
    m_owner = owner;
}

QObject *AsynchronousTask::owner() const
{
    QMutexLocker locker(&m_ownerMutex);
    return m_owner.data();
}

void AsynchronousTask::postToOwner(QEvent *event)
{
    QMutexLocker locker(&m_ownerMutex);
    if (m_owner)
        QCoreApplication::postEvent(m_owner.data(), event);
    else
        delete event;
}

void AsynchronousTask::postMessage(const QString &message, const QString &detail)
{
    QMutexLocker locker(&m_ownerMutex);
    if (m_owner)
        QCoreApplication::postEvent(m_owner.data(), new TaskMessageEvent(message, detail));
}

void AsynchronousTask::finish()
{
    m_timeOutTimer.stop();
    emit taskFinished();
    if (m_autoDelete)
        deleteLater();
}

void AsynchronousTask::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_pollTimerId || isRunning())
        return;
    killTimer(m_pollTimerId);
    m_pollTimerId = -1;
    finish();
}
