/*
 * Turns the keychain's asynchronous jobs into calls that block for a limited time. Each question
 * passes through ask(), which queues a job on the worker's thread and sleeps on a shared Answer
 * until the job fills it or the deadline passes. The state leaves Unknown once, and Gone is final.
 * The first question must come after the application object exists, since without a worker the
 * probe settles the state as Gone.
 */
#include "core/foundation/secretstore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

#include <qt5keychain/keychain.h>

namespace {

// The first question may start the store (D-Bus activation) and open its
// session.
constexpr int ProbeTimeoutMs = 10000;
// A locked store asks the user to unlock it, in a window of its own, before
// it answers.
constexpr int AnswerTimeoutMs = 30000;

// A key no entry is written under: reading it tells whether a store answers.
const QString ProbeKey = QStringLiteral("availability check");

// One question's answer, shared by the asking thread and the worker: the
// asker may have stopped waiting when the answer comes.
struct Answer
{
    // Guards the fields below; the worker fills them and the asker reads them only while holding
    // it.
    QMutex mutex;
    QWaitCondition ready;
    bool finished = false;
    SecretStore::Outcome outcome = SecretStore::Outcome::Unavailable;
    QString text;
};

// The cases that break, and a value not listed, end as Refused: a store is there but did not do
// what was asked.
SecretStore::Outcome outcomeOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return SecretStore::Outcome::Done;
    case QKeychain::EntryNotFound:
        return SecretStore::Outcome::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return SecretStore::Outcome::Unavailable;
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::OtherError:
        break;
    }
    return SecretStore::Outcome::Refused;
}

} // namespace

// The thread QtKeychain's jobs run on, and the object they are started
// from within it.
class SecretStore::Worker
{
public:
    Worker()
    {
        m_thread.setObjectName(QStringLiteral("secret store"));
        // Calls queued to this object run on the thread it lives in, which is how jobs come to
        // start there.
        m_context.moveToThread(&m_thread);
        m_thread.start();
    }

    ~Worker()
    {
        m_thread.quit();
        // The thread has to end before the members go: destroying a running QThread aborts the
        // program.
        m_thread.wait();
    }

    // Returns at once. The queued call holds its own share of the answer, so the answer outlives
    // an asker that gave up waiting.
    void start(Request request, const QString &key, const QString &secret,
               const std::shared_ptr<Answer> &answer)
    {
        QMetaObject::invokeMethod(
            &m_context, [request, key, secret, answer] { startJob(request, key, secret, answer); },
            Qt::QueuedConnection);
    }

private:
    static void startJob(Request request, const QString &key, const QString &secret,
                         const std::shared_ptr<Answer> &answer)
    {
        const QString service = SecretStore::serviceName();
        QKeychain::Job *job = nullptr;
        if (request == Request::Read) {
            job = new QKeychain::ReadPasswordJob(service);
        } else if (request == Request::Write) {
            auto *writing = new QKeychain::WritePasswordJob(service);
            writing->setTextData(secret);
            job = writing;
        } else {
            job = new QKeychain::DeletePasswordJob(service);
        }
        // Never a file of QtKeychain's own in place of a store.
        job->setInsecureFallback(false);
        // The job deletes itself after it finishes, so nothing here keeps or frees the pointer.
        job->setAutoDelete(true);
        job->setKey(key);
        // Connected without a receiver object, so the lambda runs on the thread that emits the
        // signal.
        QObject::connect(job, &QKeychain::Job::finished, [request, answer](QKeychain::Job *done) {
            const QMutexLocker locker(&answer->mutex);
            answer->outcome = outcomeOf(done->error());
            // The text has two meanings: the secret after a successful read, the store's error
            // message after a failure. It stays empty for a missing entry and for a finished write
            // or removal.
            if (answer->outcome == Outcome::Done && request == Request::Read)
                answer->text = static_cast<QKeychain::ReadPasswordJob *>(done)->textData();
            else if (answer->outcome != Outcome::Done && answer->outcome != Outcome::NotFound)
                answer->text = done->errorString();
            answer->finished = true;
            answer->ready.wakeAll();
        });
        job->start();
    }

    QThread m_thread;
    QObject m_context;
};

SecretStore::SecretStore()
    : m_mutex(std::make_unique<QMutex>())
{
}

SecretStore::~SecretStore() = default;

SecretStore &SecretStore::instance()
{
    static SecretStore store;
    return store;
}

QString SecretStore::serviceName()
{
    return QStringLiteral("Quillora");
}

SecretStore::Worker *SecretStore::worker()
{
    // Two threads asking their first question together must not start two workers.
    const QMutexLocker locker(m_mutex.get());
    if (!m_worker && !m_stopped) {
        // The worker's event loop needs the application, and ends with it.
        if (!QCoreApplication::instance())
            return nullptr;
        m_worker = std::make_unique<Worker>();
        // Registered once only, since m_stopped prevents a second worker after the first is taken
        // down.
        qAddPostRoutine(&SecretStore::stopWorker);
    }
    return m_worker.get();
}

void SecretStore::stopWorker()
{
    SecretStore &store = instance();
    // Declared outside the locked block so that the worker is destroyed after the mutex is
    // released: its destructor waits for the thread, and other callers of worker() would be held
    // up meanwhile.
    std::unique_ptr<Worker> worker;
    {
        const QMutexLocker locker(store.m_mutex.get());
        worker = std::move(store.m_worker);
        store.m_stopped = true;
        store.m_state = Gone;
    }
}

bool SecretStore::isAvailable()
{
    if (m_state == Unknown) {
        QString reason;
        // No entry under the probe key is the expected answer and proves that a store runs. A
        // refusal counts as no store.
        const Outcome outcome = ask(Request::Read, ProbeKey, QString(), &reason, ProbeTimeoutMs);
        const bool available = outcome == Outcome::Done || outcome == Outcome::NotFound;
        int unknown = Unknown;
        // Only the thread that settles the state reports it. After a timeout ask() has already set
        // Gone and warned, so the exchange fails and no second message appears.
        if (m_state.compare_exchange_strong(unknown, available ? Available : Gone) && !available)
            qInfo().noquote() << QStringLiteral("no secret store: passwords stay in the settings files (%1)")
                                     .arg(reason);
    }
    // Read again, because another thread may have settled the state first.
    return m_state == Available;
}

SecretStore::Outcome SecretStore::read(const QString &key, QString *secret)
{
    if (!isAvailable())
        return Outcome::Unavailable;
    QString text;
    const Outcome outcome = ask(Request::Read, key, QString(), &text, AnswerTimeoutMs);
    // On failure the text is an error message, so the caller's string is left untouched.
    if (outcome == Outcome::Done && secret)
        *secret = text;
    return outcome;
}

SecretStore::Outcome SecretStore::write(const QString &key, const QString &secret)
{
    if (!isAvailable())
        return Outcome::Unavailable;
    return ask(Request::Write, key, secret, nullptr, AnswerTimeoutMs);
}

SecretStore::Outcome SecretStore::remove(const QString &key)
{
    if (!isAvailable())
        return Outcome::Unavailable;
    return ask(Request::Remove, key, QString(), nullptr, AnswerTimeoutMs);
}

// Blocks the calling thread for up to timeoutMs. Unavailable after a timeout does not prove that
// nothing happened: the job is not cancelled, and a write may still reach the store later.
SecretStore::Outcome SecretStore::ask(Request request, const QString &key, const QString &secret,
                                      QString *answerText, int timeoutMs)
{
    Worker *const thread = worker();
    if (!thread)
        return Outcome::Unavailable;
    const auto answer = std::make_shared<Answer>();
    thread->start(request, key, secret, answer);

    // One deadline for the whole loop, so a spurious wake-up does not restart the wait.
    const QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&answer->mutex);
    while (!answer->finished) {
        // Waiting releases the mutex, which lets the worker fill the answer.
        if (!answer->ready.wait(&answer->mutex, deadline)) {
            m_state = Gone;
            qWarning().noquote()
                << QStringLiteral("the secret store did not answer within %1 s: it is left alone "
                                  "for the rest of the session")
                       .arg(timeoutMs / 1000);
            return Outcome::Unavailable;
        }
    }
    if (answerText)
        *answerText = answer->text;
    return answer->outcome;
}
