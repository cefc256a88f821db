/*
 * Takes SecretStore through write, read and remove against a Secret Service that the test starts
 * for itself, and looks into the keyring through m_service to confirm what the store claims. The
 * cases without a service run in a second process: withoutStore() starts this same program with
 * ChildSessionVariable set, and run_tst_secretstore() then prints one line of answers instead of
 * running the tests. Qt Test runs the slots in the order they are declared, and the tests share
 * one keyring, so the slot that locks it has to stay last.
 */
#include "core/foundation/secretstore.h"

#include "support/privatesecretservice.h"
#include "support/testprogram.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <cstdio>

namespace {

// Set in a child run: which session it has ("none" or "bus"); it prints
// what the store answered.
const char ChildSessionVariable[] = "TST_SECRETSTORE_SESSION";

// These words are also what the child prints and withoutStore() compares, so a change here must be
// made there too. The switch has no default, which lets a compiler warn about an outcome without a
// case.
QString outcomeName(SecretStore::Outcome outcome)
{
    switch (outcome) {
    case SecretStore::Outcome::Done:
        return QStringLiteral("done");
    case SecretStore::Outcome::NotFound:
        return QStringLiteral("not found");
    case SecretStore::Outcome::Refused:
        return QStringLiteral("refused");
    case SecretStore::Outcome::Unavailable:
        return QStringLiteral("unavailable");
    }
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(SecretStore::Outcome)

// The secret store against a real Secret Service (gnome-keyring on a bus of
// the test's own), and where none runs.
class tst_SecretStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secretsRoundTrip_data();
    void secretsRoundTrip();
    void unknownKeyIsNotFound();
    void answersAnyThread();
    void withoutStore_data();
    void withoutStore();
    // Locks the keyring: last.
    void lockedStoreRefusesInTime();

private:
    // Started once in initTestCase() and kept for the whole run. Its keyring is shared, so each
    // test uses keys of its own.
    PrivateSecretService m_service;
};

void tst_SecretStore::initTestCase()
{
    // The service must run before the store is asked for it. If either check fails, Qt Test runs
    // none of the test slots.
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
    QVERIFY(SecretStore::instance().isAvailable());
}

void tst_SecretStore::secretsRoundTrip_data()
{
    QTest::addColumn<QString>("secret");

    QTest::newRow("plain") << QStringLiteral("s3cret");
    QTest::newRow("blanks and line breaks") << QStringLiteral(" pass  word\n\tnext line ");
    QTest::newRow("non-ASCII") << QStringLiteral("m\u00f6t de p\u00e4sse \u20ac \U0001F511");
    QTest::newRow("long") << QString(5000, QLatin1Char('k'));
}

void tst_SecretStore::secretsRoundTrip()
{
    QFETCH(QString, secret);
    SecretStore &store = SecretStore::instance();
    // The row's name makes the key, so rows do not meet each other's secrets, and keys with blanks
    // are tried as well.
    const QString key = QStringLiteral("password/") + QString::fromLatin1(QTest::currentDataTag());

    QCOMPARE(store.write(key, secret), SecretStore::Outcome::Done);
    // The keyring itself holds it, as another client reads it.
    QCOMPARE(m_service.lookup(key), secret);
    QString read;
    QCOMPARE(store.read(key, &read), SecretStore::Outcome::Done);
    QCOMPARE(read, secret);

    // A second write under the same key must replace the first: after "s3cret" the read gives
    // "s3cret2".
    QCOMPARE(store.write(key, secret + QStringLiteral("2")), SecretStore::Outcome::Done);
    QCOMPARE(store.read(key, &read), SecretStore::Outcome::Done);
    QCOMPARE(read, secret + QStringLiteral("2"));

    QCOMPARE(store.remove(key), SecretStore::Outcome::Done);
    QCOMPARE(store.read(key, &read), SecretStore::Outcome::NotFound);
    // An empty answer alone could not tell a removed entry from an empty secret; the NotFound
    // above does.
    QCOMPARE(m_service.lookup(key), QString());
}

void tst_SecretStore::unknownKeyIsNotFound()
{
    // Filled beforehand to show that a read that finds nothing leaves the caller's string alone.
    QString read = QStringLiteral("untouched");
    QCOMPARE(SecretStore::instance().read(QStringLiteral("password/never written"), &read),
             SecretStore::Outcome::NotFound);
    QCOMPARE(read, QStringLiteral("untouched"));
}

void tst_SecretStore::answersAnyThread()
{
    // Settings are read on worker threads too; the calling thread has no
    // event loop running.
    SecretStore::Outcome outcome = SecretStore::Outcome::Unavailable;
    QString read;
    // The thread fills outcome and read by reference, and they are looked at only once wait() has
    // reported its end, so no lock is needed. The write's own outcome is not kept: if it failed,
    // the read below would not give back the text.
    QThread *thread = QThread::create([&] {
        SecretStore::instance().write(QStringLiteral("token/threaded"), QStringLiteral("from a thread"));
        outcome = SecretStore::instance().read(QStringLiteral("token/threaded"), &read);
    });
    thread->start();
    // The main thread is blocked here, so the store has to answer without help from the main event
    // loop.
    QVERIFY(thread->wait(60000));
    delete thread;
    QCOMPARE(outcome, SecretStore::Outcome::Done);
    QCOMPARE(read, QStringLiteral("from a thread"));
}

void tst_SecretStore::withoutStore_data()
{
    QTest::addColumn<QString>("session");

    // The tests' own default: the session bus address leads nowhere.
    QTest::newRow("no session bus") << QStringLiteral("none");
    // For this value the child starts a bus with Kind::BusOnly; for "none" it starts nothing.
    QTest::newRow("a bus without a secret service") << QStringLiteral("bus");
}

void tst_SecretStore::withoutStore()
{
    QFETCH(QString, session);

    // This process already has a running service, so the store without one is tried in a process
    // of its own.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildSessionVariable), session);
    // The child's own: this class's bus address is not for it.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/no-session-bus"));
    child.setProcessEnvironment(environment);
    // The child's messages go straight to the test's error output, which leaves its standard
    // output holding just the line compared below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), TestProgram::childArguments());
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    // Every answer is "unavailable", and none of them waited for a store.
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(),
             QStringLiteral("available: no; read: unavailable; write: unavailable"));
    // The time includes starting the child, and its bus in the second row. The 60 seconds above
    // only end a child that hangs.
    QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
}

void tst_SecretStore::lockedStoreRefusesInTime()
{
    SecretStore &store = SecretStore::instance();
    const QString key = QStringLiteral("password/locked");
    // Written while the keyring is still open, so that there is a secret to withhold.
    QCOMPARE(store.write(key, QStringLiteral("behind the lock")), SecretStore::Outcome::Done);
    QVERIFY(m_service.lock());

    // Unlocking needs a prompt that this session cannot show: the read comes
    // back without the secret, and without waiting out the bound.
    QElapsedTimer clock;
    clock.start();
    QString read;
    const SecretStore::Outcome outcome = store.read(key, &read);
    // Either answer is accepted for a locked entry; what matters is that no secret comes back and
    // that the answer is in time.
    QVERIFY2(outcome == SecretStore::Outcome::Refused || outcome == SecretStore::Outcome::NotFound,
             qPrintable(outcomeName(outcome)));
    QVERIFY(read.isEmpty());
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
}

static int run_tst_secretstore(int argc, char *argv[])
{
    // Looked at before the test object exists, so a child only answers and never starts children
    // in its turn.
    const QByteArray session = qgetenv(ChildSessionVariable);
    if (!session.isEmpty()) {
        QCoreApplication app(argc, argv);
        PrivateSecretService bus;
        // A bus that does not start ends the child with 1, which fails the parent's check of the
        // exit code rather than passing for a missing service.
        if (session == "bus" && !bus.start(PrivateSecretService::Kind::BusOnly)) {
            std::fprintf(stderr, "%s\n", qPrintable(bus.errorString()));
            return 1;
        }
        SecretStore &store = SecretStore::instance();
        const bool available = store.isAvailable();
        QString read;
        const QString line =
            QStringLiteral("available: %1; read: %2; write: %3")
                .arg(available ? QStringLiteral("yes") : QStringLiteral("no"),
                     outcomeName(store.read(QStringLiteral("password/x"), &read)),
                     outcomeName(store.write(QStringLiteral("password/x"), QStringLiteral("y"))));
        std::printf("%s\n", qPrintable(line));
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_SecretStore test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_secretstore)
#include "tst_secretstore.moc"
