#include "core/foundation/asyncoperation.h"
#include "core/foundation/operationevent.h"

#include "support/testprogram.h"

#include <QSemaphore>
#include <QtTest>

#include <atomic>

namespace {

// run() works until a stop request arrives, counting its runs.
class LoopingOperation : public AsyncOperation
{
    Q_OBJECT
public:
    using AsyncOperation::AsyncOperation;
    ~LoopingOperation() override = default;

    std::atomic<int> runs {0};
    std::atomic<int> stoppedRuns {0};
    std::atomic<bool> stopSeenAtStart {false};
    QSemaphore started;
    QList<QPair<QString, QString>> received;

protected:
    void run() override
    {
        stopSeenAtStart = isStopRequested();
        ++runs;
        started.release();
        while (!isStopRequested())
            QThread::msleep(2);
        ++stoppedRuns;
    }

    bool event(QEvent *e) override
    {
        if (e->type() == OperationEvent::EventType) {
            auto *op = static_cast<OperationEvent *>(e);
            received.append({op->message, op->detail});
            return true;
        }
        return AsyncOperation::event(e);
    }
};

class Receiver : public QObject
{
    Q_OBJECT
public:
    QList<QPair<QString, QString>> received;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == OperationEvent::EventType) {
            auto *op = static_cast<OperationEvent *>(e);
            received.append({op->message, op->detail});
            return true;
        }
        return QObject::event(e);
    }
};

class tst_AsyncOperation : public QObject
{
    Q_OBJECT

private slots:
    void stopWaitsForRunToReturn()
    {
        LoopingOperation op;
        op.start();
        QVERIFY(op.started.tryAcquire(1, 5000));
        QVERIFY(op.isRunning());
        op.stopTask();
        // no waiting here: stopTask() itself returned only after run()
        QCOMPARE(op.stoppedRuns.load(), 1);
        QVERIFY(op.isFinished());
    }

    void startOnRunningOperationRestartsIt()
    {
        LoopingOperation op;
        op.start();
        QVERIFY(op.started.tryAcquire(1, 5000));
        op.start();
        QCOMPARE(op.stoppedRuns.load(), 1);
        QVERIFY(op.started.tryAcquire(1, 5000));
        QCOMPARE(op.runs.load(), 2);
        QVERIFY(!op.stopSeenAtStart);
        QVERIFY(op.isRunning());
        op.stopTask();
        QCOMPARE(op.stoppedRuns.load(), 2);
    }

    void stopOnIdleOperationIsClearedByStart()
    {
        LoopingOperation op;
        op.stopTask(); // returns at once
        QVERIFY(op.isStopRequested());
        op.start();
        QVERIFY(op.started.tryAcquire(1, 5000));
        QVERIFY(!op.stopSeenAtStart);
        op.stopTask();
    }

    void clearStopRequest()
    {
        LoopingOperation op;
        op.stopTask();
        op.clearStopRequest();
        QVERIFY(!op.isStopRequested());
    }

    void stopFromAnotherThread()
    {
        LoopingOperation op;
        op.start();
        QVERIFY(op.started.tryAcquire(1, 5000));
        std::unique_ptr<QThread> stopper(QThread::create([&op] { op.stopTask(); }));
        stopper->start();
        QVERIFY(stopper->wait(5000));
        QCOMPARE(op.stoppedRuns.load(), 1);
    }

    void destroyingARunningOperationStopsIt()
    {
        auto op = std::make_unique<LoopingOperation>();
        op->start();
        QVERIFY(op->started.tryAcquire(1, 5000));
        op.reset(); // must neither abort nor hang
    }

    void notifyPostsToReceiverOrItself()
    {
        LoopingOperation op;
        Receiver receiver;
        op.notify(QStringLiteral("to receiver"), QStringLiteral("d1"), &receiver);
        op.notify(QStringLiteral("to itself"), QStringLiteral("d2"), nullptr);
        QVERIFY(receiver.received.isEmpty()); // posted, not sent
        QCoreApplication::sendPostedEvents();
        QCOMPARE(receiver.received.size(), 1);
        QCOMPARE(receiver.received.first(), qMakePair(QStringLiteral("to receiver"), QStringLiteral("d1")));
        QCOMPARE(op.received.size(), 1);
        QCOMPARE(op.received.first(), qMakePair(QStringLiteral("to itself"), QStringLiteral("d2")));
    }

    void operationEventType()
    {
        OperationEvent e(QStringLiteral("m"), QStringLiteral("d"));
        QCOMPARE(int(e.type()), 1200);
    }
};

} // namespace

QUILLORA_TEST_GUILESS_MAIN(tst_AsyncOperation)
#include "tst_asyncoperation.moc"
