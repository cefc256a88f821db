#pragma once

#include <QMutex>
#include <QThread>

class Publisher;
struct PublisherInformations;

// Runs one preview or publication: startRun() runs the publisher's first
// half, prepareRun(), in the calling (GUI) thread, then the worker thread
// carries out the second, completeRun(). The end of the run is published
// only by isRunFinished(), which the publication dialog polls.
class PublisherThread : public QThread
{
    Q_OBJECT

public:
    // informations is not owned and must outlive the thread object.
    PublisherThread(QObject *parent, PublisherInformations *informations);
    // Stops a run still going and waits for it before the publisher goes.
    ~PublisherThread() override;

    Publisher *publisher() const { return mPublisher; }

    // Starts the run: its first half here, its second in the worker
    // thread. Always true.
    bool startRun();
    // Asks a running run to stop; returns at once.
    void stop();

    bool isRunFinished() const;
    bool runResult() const;
    // The publisher's phase, outcome, error text and transfer total; 0 or
    // empty without a publisher.
    int publisherState() const;
    int publisherStatus() const;
    QString lastError() const;
    qint64 bytesToSend() const;
    // Bytes written by the build.
    qint64 generatedSize() const;

signals:
    void publisherStarted();
    // Never emitted: the end of a run is learnt from isRunFinished().
    void publisherFinished(bool result);

protected:
    void run() override;

private:
    mutable QMutex mMutex;
    PublisherInformations *mInformations = nullptr;
    Publisher *mPublisher = nullptr;
    bool mRunResult = false;
    bool mRunFinished = false;
};
