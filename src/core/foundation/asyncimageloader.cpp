#include "core/foundation/asyncimageloader.h"

#include "core/foundation/imageloadrequest.h"

#include <QMutexLocker>
#include <QTimer>

AsyncImageLoader::AsyncImageLoader(QObject *parent)
    : QThread(parent)
{
    // finished() comes from the worker thread: onFinished() runs queued here.
    connect(this, &QThread::finished, this, &AsyncImageLoader::onFinished);
}

AsyncImageLoader::~AsyncImageLoader()
{
    stop();
}

void AsyncImageLoader::load(const QVector<AsyncImageLoaderRequest> &requests, bool threaded)
{
    mThreaded = threaded;
    {
        const QMutexLocker locker(&mMutex);
        mImage = QImage();
        mQueue = requests;
        mStopRequested = false;
    }
    if (threaded)
        startRun();
    else
        QTimer::singleShot(0, this, &AsyncImageLoader::startNoThreaded);
}

void AsyncImageLoader::stop()
{
    {
        const QMutexLocker locker(&mMutex);
        mStopRequested = true;
    }
    wait();
}

bool AsyncImageLoader::isStopRequested()
{
    const QMutexLocker locker(&mMutex);
    return mStopRequested;
}

void AsyncImageLoader::run()
{
    // The queue is written only by load(), never while a run is in progress.
    if (mQueue.isEmpty())
        return;
    mCurrent = mQueue.takeFirst();

    ImageLoadRequest request;
    request.setSource(mCurrent.filePath);
    request.setTargetSize(mCurrent.size);
    request.setAspectRatioMode(mCurrent.aspectRatioMode);
    if (mCurrent.crop.width() > 0 && mCurrent.crop.height() > 0)
        request.options.cropRect = mCurrent.crop;
    request.setRotation(mCurrent.rotation);
    request.setMakePixmap(false);

    QImage image;
    if (!request.load(&image, nullptr))
        image = QImage();

    const QMutexLocker locker(&mMutex);
    if (!mStopRequested)
        mImage = image;
}

void AsyncImageLoader::startRun()
{
    ++mRunsPending;
    start(QThread::InheritPriority);
}

void AsyncImageLoader::onFinished()
{
    // The end of a run stopped before a new load() is stale: the newer run
    // reports for itself, and its request must not be read while it runs.
    if (--mRunsPending > 0)
        return;
    QTimer::singleShot(0, this, &AsyncImageLoader::onFinished2);
}

void AsyncImageLoader::onFinished2()
{
    if (isStopRequested()) {
        emit loadingFinished();
        return;
    }
    {
        const QMutexLocker locker(&mMutex);
        if (!mImage.isNull())
            emit loaded(mCurrent.key, mImage);
    }
    if (!mQueue.isEmpty()) {
        mImage = QImage();
        if (mThreaded)
            startRun();
        return;
    }
    emit loadingFinished();
}

void AsyncImageLoader::startNoThreaded()
{
    if (isStopRequested()) {
        emit loadingFinished();
        return;
    }
    while (!mQueue.isEmpty()) {
        run();
        onFinished2();
        if (isStopRequested())
            return;
    }
}
