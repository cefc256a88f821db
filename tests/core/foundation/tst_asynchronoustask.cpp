#include "core/foundation/asynchronoustask.h"
#include "core/foundation/taskmessageevent.h"

#include "support/testprogram.h"

#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>

namespace {

class Parent : public QObject
{
    Q_OBJECT
public:
    int finishedCount = 0;
    QThread *finishedThread = nullptr;
    QList<QPair<QString, QString>> messages;
    QList<int> eventTypes;

public slots:
    void onFinished()
    {
        ++finishedCount;
        finishedThread = QThread::currentThread();
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == TaskMessageEvent::EventType) {
            auto *m = static_cast<TaskMessageEvent *>(e);
            messages.append({m->message, m->detail});
            return true;
        }
        if (e->type() > QEvent::User)
            eventTypes.append(e->type());
        return QObject::event(e);
    }
};

// A job whose run() is driven by the test: it either returns at once, or
// waits for a stop request / time-out / release from the test.
class ProbeTask : public AsynchronousTask
{
    Q_OBJECT
public:
    enum class Mode { ReturnAtOnce, UntilStopped, UntilReleased, UntilTimedOut };

    // finished (when given) hears taskFinished().
    ProbeTask(Parent *parent, void (Parent::*finished)(), Mode mode)
        : AsynchronousTask(parent), mode(mode)
    {
        if (parent && finished)
            connect(this, &AsynchronousTask::taskFinished, parent, finished);
    }
    ~ProbeTask() override = default;

    Mode mode;
    QSemaphore release;
    std::atomic<int> runs {0};
    std::atomic<int> stopHooks {0};
    std::atomic<int> timeOutHooks {0};
    std::atomic<bool> sawStop {false};
    std::atomic<bool> sawTimeOut {false};
    std::atomic<QThread *> runThread {nullptr};

protected:
    void run() override
    {
        ++runs;
        runThread = QThread::currentThread();
        switch (mode) {
        case Mode::ReturnAtOnce:
            break;
        case Mode::UntilStopped:
            while (!isStopRequested())
                QThread::msleep(2);
            sawStop = true;
            break;
        case Mode::UntilReleased:
            release.acquire();
            sawTimeOut = isTimedOut();
            sawStop = isStopRequested();
            break;
        case Mode::UntilTimedOut:
            while (!isTimedOut() && !isStopRequested())
                QThread::msleep(2);
            sawTimeOut = isTimedOut();
            break;
        }
    }
    void onStopTask() override { ++stopHooks; }
    void onTimeOut() override { ++timeOutHooks; }
};

class tst_AsynchronousTask : public QObject
{
    Q_OBJECT

private slots:
    void finishedIsEmittedInCreatingThreadAfterRun()
    {
        Parent parent;
        QPointer<ProbeTask> task =
            new ProbeTask(&parent, &Parent::onFinished, ProbeTask::Mode::ReturnAtOnce);
        task->startTask();
        QTRY_COMPARE(parent.finishedCount, 1);
        QCOMPARE(parent.finishedThread, QThread::currentThread());
        // auto-delete is the default: the task goes once control returns to the loop
        QTRY_VERIFY(task.isNull());
    }

    void runThreadIsNotTheCreatingThread()
    {
        Parent parent;
        auto *task = new ProbeTask(&parent, &Parent::onFinished, ProbeTask::Mode::ReturnAtOnce);
        task->setAutoDelete(false);
        task->startTask();
        QTRY_COMPARE(parent.finishedCount, 1);
        QVERIFY(task->runThread.load() != QThread::currentThread());
        QVERIFY(task->runThread.load() != nullptr);
    }

    void stopRequestEndsTheJob_data()
    {
        QTest::addColumn<bool>("fromOtherThread");
        QTest::newRow("creating thread") << false;
        QTest::newRow("other thread") << true;
    }

    void stopRequestEndsTheJob()
    {
        QFETCH(bool, fromOtherThread);
        Parent parent;
        auto *task = new ProbeTask(&parent, &Parent::onFinished, ProbeTask::Mode::UntilStopped);
        task->setAutoDelete(false);
        task->startTask();
        QTest::qWait(50);
        QCOMPARE(parent.finishedCount, 0);
        if (fromOtherThread) {
            std::unique_ptr<QThread> stopper(QThread::create([task] { task->stopTask(); }));
            stopper->start();
            QVERIFY(stopper->wait(5000));
        } else {
            task->stopTask();
        }
        QTRY_COMPARE(parent.finishedCount, 1);
        QVERIFY(task->sawStop);
        QCOMPARE(task->stopHooks.load(), 1);
    }

    void stopRequestsAreNeverLost()
    {
        // Many threads asking at once: each request must reach the job, none
        // may be dropped because another caller is busy.
        Parent parent;
        for (int round = 0; round < 20; ++round) {
            auto *task = new ProbeTask(&parent, nullptr, ProbeTask::Mode::UntilStopped);
            task->setAutoDelete(false);
            task->startTask();
            std::vector<std::unique_ptr<QThread>> stoppers;
            for (int i = 0; i < 4; ++i)
                stoppers.emplace_back(QThread::create([task] { task->stopTask(); }));
            for (auto &s : stoppers)
                s->start();
            for (auto &s : stoppers)
                QVERIFY(s->wait(5000));
            QVERIFY(task->wait(5000));
            QVERIFY(task->sawStop);
            QCOMPARE(task->stopHooks.load(), 4);
            delete task;
        }
    }

    void timeOutFlagsWithoutEndingTheJob()
    {
        Parent parent;
        auto *task = new ProbeTask(&parent, &Parent::onFinished, ProbeTask::Mode::UntilReleased);
        task->setAutoDelete(false);
        task->setTimeOut(30);
        task->startTask();
        QTRY_COMPARE(task->timeOutHooks.load(), 1);
        QVERIFY(task->isTimedOut());
        // the job still runs and nothing was reported
        QTest::qWait(150);
        QVERIFY(task->isRunning());
        QCOMPARE(parent.finishedCount, 0);
        task->release.release();
        QTRY_COMPARE(parent.finishedCount, 1);
        QVERIFY(task->sawTimeOut);
        QCOMPARE(task->timeOutHooks.load(), 1);
        delete task;
    }

    void jobCanPollTheTimeOut()
    {
        Parent parent;
        auto *task = new ProbeTask(&parent, &Parent::onFinished, ProbeTask::Mode::UntilTimedOut);
        task->setAutoDelete(false);
        task->setTimeOut(40);
        task->startTask();
        QTRY_COMPARE(parent.finishedCount, 1);
        QVERIFY(task->sawTimeOut);
        delete task;
    }

    void noTimeOutBelowOne_data()
    {
        QTest::addColumn<int>("ms");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -5;
    }

    void noTimeOutBelowOne()
    {
        QFETCH(int, ms);
        Parent parent;
        auto *task = new ProbeTask(&parent, &Parent::onFinished, ProbeTask::Mode::UntilReleased);
        task->setAutoDelete(false);
        task->setTimeOut(ms);
        task->startTask();
        QTest::qWait(150);
        task->release.release();
        QTRY_COMPARE(parent.finishedCount, 1);
        QVERIFY(!task->isTimedOut());
        QVERIFY(!task->sawTimeOut);
        QCOMPARE(task->timeOutHooks.load(), 0);
        delete task;
    }

    void noTimeOutAfterFinish()
    {
        Parent parent;
        auto *task = new ProbeTask(&parent, &Parent::onFinished, ProbeTask::Mode::ReturnAtOnce);
        task->setAutoDelete(false);
        task->setTimeOut(300);
        task->startTask();
        QTRY_COMPARE(parent.finishedCount, 1);
        QTest::qWait(450);
        QCOMPARE(task->timeOutHooks.load(), 0);
        QVERIFY(!task->isTimedOut());
        delete task;
    }

    void stopOnIdleTaskIsClearedByNextStart()
    {
        Parent parent;
        auto *task = new ProbeTask(&parent, &Parent::onFinished, ProbeTask::Mode::UntilReleased);
        task->setAutoDelete(false);
        task->stopTask();
        QVERIFY(task->isStopRequested());
        QCOMPARE(task->stopHooks.load(), 1);
        task->startTask();
        task->release.release();
        QTRY_COMPARE(parent.finishedCount, 1);
        QVERIFY(!task->sawStop);
        delete task;
    }

    void taskCanBeRestarted()
    {
        Parent parent;
        auto *task = new ProbeTask(&parent, &Parent::onFinished, ProbeTask::Mode::UntilTimedOut);
        task->setAutoDelete(false);
        task->setTimeOut(30);
        task->startTask();
        QTRY_COMPARE(parent.finishedCount, 1);
        QVERIFY(task->isTimedOut());

        // a second run starts with both flags cleared and times out anew
        task->mode = ProbeTask::Mode::UntilReleased;
        task->setTimeOut(-1);
        task->startTask();
        QVERIFY(!task->isTimedOut());
        QVERIFY(!task->isStopRequested());
        task->stopTask();
        task->release.release();
        QTRY_COMPARE(parent.finishedCount, 2);
        QVERIFY(task->sawStop);
        QCOMPARE(task->runs.load(), 2);
        delete task;
    }

    void secondStartWhileRunningStartsNothing()
    {
        Parent parent;
        auto *task = new ProbeTask(&parent, &Parent::onFinished, ProbeTask::Mode::UntilReleased);
        task->setAutoDelete(false);
        task->startTask();
        QTest::qWait(20);
        task->startTask();
        task->release.release();
        QTRY_COMPARE(parent.finishedCount, 1);
        QTest::qWait(250);
        QCOMPARE(parent.finishedCount, 1);
        QCOMPARE(task->runs.load(), 1);
        delete task;
    }

    void nullSlotStillDeletesItself()
    {
        QPointer<ProbeTask> task = new ProbeTask(nullptr, nullptr, ProbeTask::Mode::ReturnAtOnce);
        QSignalSpy finished(task.data(), &AsynchronousTask::taskFinished);
        task->startTask();
        QTRY_VERIFY(task.isNull());
        QCOMPARE(finished.count(), 1);
    }

    void runInCurrentThreadReportsAtOnce()
    {
        Parent parent;
        QPointer<ProbeTask> task =
            new ProbeTask(&parent, &Parent::onFinished, ProbeTask::Mode::ReturnAtOnce);
        task->runInCurrentThread();
        QCOMPARE(parent.finishedCount, 1);
        QCOMPARE(task->runThread.load(), QThread::currentThread());
        QTRY_VERIFY(task.isNull());
    }

    void destroyingARunningTaskStopsAndWaits()
    {
        auto *task = new ProbeTask(nullptr, nullptr, ProbeTask::Mode::UntilStopped);
        task->setAutoDelete(false);
        task->startTask();
        QTRY_COMPARE(task->runs.load(), 1);
        delete task; // must neither abort nor hang
    }

    void messagesGoToTheOwner()
    {
        Parent owner;
        auto *task = new ProbeTask(nullptr, nullptr, ProbeTask::Mode::ReturnAtOnce);
        task->setAutoDelete(false);
        task->postMessage(QStringLiteral("m1"), QStringLiteral("d1"));
        QCoreApplication::sendPostedEvents();
        QVERIFY(owner.messages.isEmpty());

        task->setOwner(&owner);
        QCOMPARE(task->owner(), &owner);
        task->postMessage(QStringLiteral("été"), QStringLiteral("d2"));
        task->postToOwner(new QEvent(static_cast<QEvent::Type>(QEvent::User + 7)));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(owner.messages.size(), 1);
        QCOMPARE(owner.messages.first().first, QStringLiteral("été"));
        QCOMPARE(owner.messages.first().second, QStringLiteral("d2"));
        QCOMPARE(owner.eventTypes, QList<int>{QEvent::User + 7});
        delete task;
    }

    void ownerIsForgottenWhenDestroyed()
    {
        auto owner = std::make_unique<Parent>();
        ProbeTask task(nullptr, nullptr, ProbeTask::Mode::ReturnAtOnce);
        task.setOwner(owner.get());
        owner.reset();
        QCOMPARE(task.owner(), nullptr);
        task.postMessage(QStringLiteral("x"), QString());
        task.postToOwner(new QEvent(QEvent::User)); // discarded, not leaked or delivered
        QCoreApplication::sendPostedEvents();
    }

    void messageEventType()
    {
        TaskMessageEvent e(QStringLiteral("m"), QStringLiteral("d"));
        QCOMPARE(int(e.type()), 1100);
    }
};

} // namespace

QUILLORA_TEST_GUILESS_MAIN(tst_AsynchronousTask)
#include "tst_asynchronoustask.moc"
