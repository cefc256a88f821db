#pragma once

#include <QImage>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class AsynchronousImage;

// The one worker thread that decodes the queued AsynchronousImage requests,
// one after the other in arrival order, at low priority. Results go back to
// each image in the image's own thread.
class AsyncImageFactory : public QThread
{
    Q_OBJECT

public:
    explicit AsyncImageFactory(QObject *parent = nullptr);
    // Stops the worker after the decode in progress; queued images get no answer.
    ~AsyncImageFactory() override;

    // Created on first use; the worker starts with the first queued image.
    static AsyncImageFactory *instance();
    // Deletes the factory (later, from the event loop); the next use makes a new one.
    static void release();

    void enqueue(AsynchronousImage *image);
    void remove(AsynchronousImage *image);

signals:
    void imageRead(QImage image, int status);

protected:
    void run() override;

private:
    friend class AsynchronousImage;
    // The factory, when one exists, without creating it.
    static AsyncImageFactory *existing();

    bool m_wake = false;
    bool m_stop = false;
    QMutex m_lock;
    QWaitCondition m_condition;
    QList<AsynchronousImage *> m_queue;
};
