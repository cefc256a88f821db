#include "core/foundation/asyncoperation.h"

#include "core/foundation/operationevent.h"

#include <QCoreApplication>
#include <QMutexLocker>

AsyncOperation::AsyncOperation(QObject *parent)
    : QThread(parent)
{
}

AsyncOperation::~AsyncOperation()
{
    // A QThread destroyed while running aborts the process: stop and wait.
    // Subclasses with their own way of ending run() stop in their destructor.
    {
        QMutexLocker locker(&m_mutex);
        m_stopRequested = true;
    }
    wait();
}

void AsyncOperation::start()
{
    if (isRunning())
        stopTask();
    m_stopRequested = false;
    QThread::start(QThread::InheritPriority);
}

void AsyncOperation::stopTask()
{
    {
        QMutexLocker locker(&m_mutex);
        m_stopRequested = true;
    }
    waitForThread();
}

void AsyncOperation::waitForThread()
{
    wait();
}

bool AsyncOperation::isStopRequested() const
{
    QMutexLocker locker(&m_mutex);
    return m_stopRequested;
}

void AsyncOperation::clearStopRequest()
{
    QMutexLocker locker(&m_mutex);
    m_stopRequested = false;
}

void AsyncOperation::notify(const QString &message, const QString &detail, QObject *receiver)
{
    QCoreApplication::postEvent(receiver ? receiver : this, new OperationEvent(message, detail));
}
