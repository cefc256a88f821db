#include "publishing/vfs/ftpreplymeaning.h"

#include "support/testprogram.h"

#include <QtTest>

// What the program quotes of an FTP server's refusal: the server's words of
// why, as the reply reader joins the reply's lines.
class tst_FtpReplyMeaning : public QObject
{
    Q_OBJECT

private slots:
    void statedReason_data();
    void statedReason();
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

QUILLORA_TEST_MAIN(tst_FtpReplyMeaning)
#include "tst_ftpreplymeaning.moc"
