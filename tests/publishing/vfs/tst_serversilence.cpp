/*
 * Checks the wait that ServerSilence::seconds() reads from QUILLORA_SERVER_SILENCE_SECONDS, and
 * that nested ServerSilenceSetting objects restore what they replaced. The variable belongs to the
 * whole process, so the tests share it and cleanup() has to unset it between rows.
 */
#include "publishing/vfs/serversilence.h"

#include "support/serversilencesetting.h"
#include "support/testprogram.h"

#include <QtTest>

// How long the transports wait for a silent server: the usual 20 seconds,
// or what the environment names within its bounds; a value that is no such
// number leaves the usual wait, never none.
class TestServerSilence : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void seconds_data();
    void seconds();
    void settingIsPutBack();
};

// Qt Test calls this after each row, a failed one included, so a value cannot leak into a row that
// expects none.
void TestServerSilence::cleanup()
{
    qunsetenv("QUILLORA_SERVER_SILENCE_SECONDS");
}

void TestServerSilence::seconds_data()
{
    // Kept apart from the value because unset and empty differ: both give 20 seconds, but the
    // empty one warns.
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("warned");
    QTest::newRow("not set") << false << QByteArray() << 20 << false;
    QTest::newRow("one second") << true << QByteArray("1") << 1 << false;
    QTest::newRow("an hour") << true << QByteArray("3600") << 3600 << false;
    QTest::newRow("empty") << true << QByteArray() << 20 << true;
    QTest::newRow("none") << true << QByteArray("0") << 20 << true;
    QTest::newRow("negative") << true << QByteArray("-5") << 20 << true;
    QTest::newRow("past an hour") << true << QByteArray("3601") << 20 << true;
    QTest::newRow("past the int range") << true << QByteArray("99999999999") << 20 << true;
    QTest::newRow("not a number") << true << QByteArray("twenty") << 20 << true;
    QTest::newRow("a fraction") << true << QByteArray("1.5") << 20 << true;
}

void TestServerSilence::seconds()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, value);
    QFETCH(int, seconds);
    QFETCH(bool, warned);
    if (set)
        qputenv("QUILLORA_SERVER_SILENCE_SECONDS", value);
    // Has to come before the call: the message is announced first, and the row fails if it never
    // appears.
    if (warned)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^QUILLORA_SERVER_SILENCE_SECONDS is not a "
                                                "whole number from 1 to 3600: 20 is used$"));
    QCOMPARE(ServerSilence::seconds(), seconds);
}

// Each setting puts back what it found as its scope ends: 1 gives way to 5, then to no variable at
// all and the usual 20.
void TestServerSilence::settingIsPutBack()
{
    {
        const ServerSilenceSetting outer(5);
        {
            const ServerSilenceSetting inner(1);
            QCOMPARE(ServerSilence::seconds(), 1);
        }
        QCOMPARE(ServerSilence::seconds(), 5);
    }
    QVERIFY(!qEnvironmentVariableIsSet("QUILLORA_SERVER_SILENCE_SECONDS"));
    QCOMPARE(ServerSilence::seconds(), 20);
}

QUILLORA_TEST_MAIN(TestServerSilence)
#include "tst_serversilence.moc"
