#pragma once

#include <QMutex>
#include <QThread>

// Thread base whose stop request waits until run() has returned. run() polls
// isStopRequested(); subclasses guard their own shared fields with mutex().
class AsyncOperation : public QThread
{
    Q_OBJECT

public:
    explicit AsyncOperation(QObject *parent = nullptr);
    ~AsyncOperation() override;

    // Stops a running operation first, then starts run() afresh.
    void start();

    bool isStopRequested() const;
    void clearStopRequest();

    virtual void notify(const QString &message, const QString &detail, QObject *receiver);
    virtual void waitForThread();

public slots:
    // Returns once run() has returned.
    void stopTask();

protected:
    void run() override = 0;
    QMutex &mutex() const { return m_mutex; }

private:
    mutable QMutex m_mutex;
    bool m_stopRequested = false;
};
