#include "publishing/vfs/ftpreplymeaning.h"

#include "support/testprogram.h"

#include <QtTest>

// What the program quotes of an FTP server's refusal: the server's words of
// why, as the reply reader joins the reply's lines; and which replies end
// the session rather than refuse.
class tst_FtpReplyMeaning : public QObject
{
    Q_OBJECT

private slots:
    void statedReason_data();
    void statedReason();
    void endsSession_data();
    void endsSession();
};

void tst_FtpReplyMeaning::statedReason_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");

    QTest::newRow("one line") << 451 << "Failure writing to local file."
                              << "Failure writing to local file.";
    // pure-ftpd on a full disk: every line repeats the code, the last one
    // gives the transfer's figures.
    QTest::newRow("pure-ftpd, full disk")
        << 451
        << "Error during write to file\n451-2048 Kbytes used (2%) - authorized: 102400 Kb\n"
           "451-Transfer aborted\n0.014 seconds (measured here), 143.25 Mbytes per second"
        << "Error during write to file\n2048 Kbytes used (2%) - authorized: 102400 Kb\n"
           "Transfer aborted";
    QTest::newRow("pure-ftpd, slow transfer")
        << 451 << "Transfer aborted\n12 seconds (measured here), 0.50 Kbytes per second"
        << "Transfer aborted";
    // Lines that hold no repeated code, or another one, and words about
    // seconds that are the reason, stay as they came.
    QTest::newRow("lines without the code")
        << 550 << "Quota exceeded\n  2 seconds (measured here) is no figure"
        << "Quota exceeded\n  2 seconds (measured here) is no figure";
    QTest::newRow("another code") << 552 << "Quota exceeded\n451-Transfer aborted"
                                  << "Quota exceeded\n451-Transfer aborted";
    QTest::newRow("empty") << 421 << "" << "";
}

void tst_FtpReplyMeaning::statedReason()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QCOMPARE(FtpReplyMeaning::statedReason(code, text), reason);
}

void tst_FtpReplyMeaning::endsSession_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ends");
    QTest::newRow("421") << 421 << "Timeout." << true;
    QTest::newRow("vsftpd's session died") << 500 << "OOPS: priv_sock_get_cmd" << true;
    QTest::newRow("vsftpd's, quoted whole") << 500 << "500 OOPS: child died" << true;
    // Refusals, which a new connection would meet again.
    QTest::newRow("unknown command") << 500 << "Unknown command." << false;
    QTest::newRow("a word within a name") << 500 << "File WHOOPS:x refused." << false;
    QTest::newRow("OOPS under another code") << 553 << "OOPS: could not create file." << false;
    QTest::newRow("other 4xx") << 426 << "Connection closed; transfer aborted." << false;
}

void tst_FtpReplyMeaning::endsSession()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(bool, ends);
    QCOMPARE(FtpReplyMeaning::endsSession(code, text), ends);
}

QUILLORA_TEST_MAIN(tst_FtpReplyMeaning)
#include "tst_ftpreplymeaning.moc"
