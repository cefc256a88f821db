#pragma once

#include "core/foundation/asyncimageloaderrequest.h"

#include <QImage>
#include <QMutex>
#include <QThread>
#include <QVector>

// Loads a list of image files one after another, each one brought to the size
// asked, and hands every image back to the GUI thread with its caller's key.
// One run of the thread loads one image; the GUI thread announces it and
// starts the next run, so that a stop takes effect after one image at most.
class AsyncImageLoader : public QThread
{
    Q_OBJECT

public:
    explicit AsyncImageLoader(QObject *parent = nullptr);
    // Waits for the image being loaded.
    ~AsyncImageLoader() override;

    // Replaces whatever is queued and starts loading, in the worker thread
    // when threaded, else in the GUI thread from the event loop. Call it only
    // while no run is in progress.
    void load(const QVector<AsyncImageLoaderRequest> &requests, bool threaded);
    // Blocks until the run in progress, if any, has ended; its image is
    // dropped and the queued requests are not started.
    void stop();

signals:
    void loadingFinished();
    // Emitted in the GUI thread while the loader's lock is held: receivers
    // never call load() or stop() of this loader.
    void loaded(const QString &key, const QImage &image);

protected:
    void run() override;

private slots:
    void onFinished();
    void onFinished2();
    void startNoThreaded();

private:
    bool isStopRequested();
    void startRun();

    QVector<AsyncImageLoaderRequest> mQueue;
    bool mStopRequested = false;
    QMutex mMutex;
    QImage mImage;
    AsyncImageLoaderRequest mCurrent;
    bool mThreaded = true;
    // Runs started whose end the GUI thread has not taken yet.
    int mRunsPending = 0;
};
