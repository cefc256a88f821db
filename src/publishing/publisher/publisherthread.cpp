/*
 * Splits one run between two threads: the caller's thread does the publisher's first half and then
 * starts the worker, which does the second. The mutex guards the result and the finished mark,
 * which the worker stores last and the polling side reads.
 */
#include "publishing/publisher/publisherthread.h"

#include "model/output/projectgeneration.h"
#include "publishing/publisher/publisher.h"

#include <QMutexLocker>

PublisherThread::PublisherThread(QObject *parent, PublisherInformations *informations)
    : QThread(parent)
    , mInformations(informations)
    , mPublisher(new Publisher(nullptr, informations))
{
}

PublisherThread::~PublisherThread()
{
    if (isRunning())
        stop();
    // The worker uses mPublisher without holding the mutex, so the delete below must wait until
    // the thread has ended.
    wait();
    delete mPublisher;
    mPublisher = nullptr;
}

bool PublisherThread::startRun()
{
    emit publisherStarted();
    mPublisher->prepareRun();
    start(QThread::InheritPriority);
    return true;
}

void PublisherThread::stop()
{
    QMutexLocker locker(&mMutex);
    if (isRunning() && mPublisher)
        mPublisher->abort();
}

void PublisherThread::run()
{
    const bool result = mPublisher->completeRun();
    // Locked only once completeRun() has returned: held during the run, the mutex would block
    // stop() and the getters until the end. Setting both members under one lock means that whoever
    // sees the run finished also reads its result.
    QMutexLocker locker(&mMutex);
    mRunResult = result;
    mRunFinished = true;
}

bool PublisherThread::isRunFinished() const
{
    QMutexLocker locker(&mMutex);
    return mRunFinished;
}

bool PublisherThread::runResult() const
{
    QMutexLocker locker(&mMutex);
    return mRunResult;
}

int PublisherThread::publisherState() const
{
    QMutexLocker locker(&mMutex);
    return mPublisher ? mPublisher->state() : 0;
}

int PublisherThread::publisherStatus() const
{
    QMutexLocker locker(&mMutex);
    return mPublisher ? mPublisher->status() : 0;
}

QString PublisherThread::lastError() const
{
    QMutexLocker locker(&mMutex);
    return mPublisher ? mPublisher->lastError() : QString();
}

qint64 PublisherThread::bytesToSend() const
{
    QMutexLocker locker(&mMutex);
    return mPublisher ? mPublisher->bytesToSend() : 0;
}

qint64 PublisherThread::generatedSize() const
{
    QMutexLocker locker(&mMutex);
    return mPublisher && mPublisher->generator() ? mPublisher->generator()->generatedSize() : 0;
}
