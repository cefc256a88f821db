/*
 * Runs the uploader page against a real vsftpd server with a test account and looks for the sent
 * files in the account's folder. The state() helper describes the same two-file transfer for both
 * tests that start one, and init() empties the web folder before each test, so a file found there
 * comes from the test that looks for it. Suspending the server holds a transfer at its connection,
 * which is how the busy page is examined. The remaining tests call the page's handlers directly
 * and need no transfer.
 */
#include "shop/installer/prestashopstepuploader.h"
#include "shop/installer/remotefilestate.h"

#include "support/testaccount.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QtTest>

namespace {

// Creates the parent folders first, since QFile does not: for inst/classes/db/Db.php that is
// inst/classes/db. A file that can't be opened and a short write both give false.
bool writeLocal(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class tst_PrestaShopStepUploader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void uploadsTheFiles();
    void endOfTransfer_data();
    void endOfTransfer();
    void busyPageRefusesStartAndCancelsOnClose();
    void progressScaling_data();
    void progressScaling();

private:
    RemoteFileState state() const;

    TestAccount m_account;
    VsftpdServer m_ftp;
    QTemporaryDir m_local;
};

// The account has to exist before the server starts, because start() takes it. One file lies at
// the root and one three folders down, so the upload has to create remote folders as well.
void tst_PrestaShopStepUploader::initTestCase()
{
    QVERIFY(m_local.isValid());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account), qPrintable(m_ftp.errorString()));
    QVERIFY(writeLocal(m_local.filePath("inst/index.php"), "<?php echo 1;"));
    QVERIFY(writeLocal(m_local.filePath("inst/classes/db/Db.php"), "<?php // db"));
}

void tst_PrestaShopStepUploader::init()
{
    // A test that suspended the server may have ended early, so service is resumed before anything
    // else. Only www is made again; the autotests folder below it is left for the upload to
    // create.
    m_ftp.setSuspended(false);
    QDir(m_account.rootPath() + "/www").removeRecursively();
    QVERIFY(!m_account.makeFolder("www").isEmpty());
}

void tst_PrestaShopStepUploader::cleanupTestCase()
{
    // The server stops before the account it serves is removed.
    m_ftp.stop();
    m_account.remove();
}

RemoteFileState tst_PrestaShopStepUploader::state() const
{
    VFSConnectionInfo info(m_account.name(), m_account.password());
    info.setProtocol(TransferProtocol::CurlFtp);
    info.setHost("127.0.0.1", m_ftp.port());
    info.setPath("/www/autotests");
    QList<RemoteFileEntry> entries;
    for (const QString name : {"inst/index.php", "inst/classes/db/Db.php"}) {
        RemoteFileEntry entry(RemoteFileEntry::Upload | RemoteFileEntry::Overwrite);
        entry.setLocalPath(m_local.filePath(name));
        entries << entry;
    }
    RemoteFileState files;
    // Remote paths follow from this root: inst/index.php below the temporary folder becomes
    // /www/autotests/index.php, without the inst part.
    files.setLocalRoot(m_local.filePath("inst"));
    files.setConnectionInfo(info);
    files.setEntries(entries);
    return files;
}

void tst_PrestaShopStepUploader::uploadsTheFiles()
{
    PrestaShopStepUploader page;
    QSignalSpy errors(&page, &PrestaShopStepPage::error);
    // Outside a settings page the step is idle: a success only warns.
    QTest::ignoreMessage(QtWarningMsg,
                         "void PrestaShopStepUploader::handler_finished(bool, bool, const "
                         "QString&): Don't know what to do at step 0");
    page.start(QVariant::fromValue(state()));
    QVERIFY(page.isBusy());
    QTRY_VERIFY_WITH_TIMEOUT(!page.isBusy(), 20000);
    // Gives an error that is still on its way time to arrive before the spy is required to be
    // empty.
    QTest::qWait(50);
    QCOMPARE(errors.size(), 0);
    QVERIFY(QFile::exists(m_account.rootPath() + "/www/autotests/index.php"));
    QVERIFY(QFile::exists(m_account.rootPath() + "/www/autotests/classes/db/Db.php"));
    auto *files = page.findChild<QProgressBar *>("pbProgress");
    QCOMPARE(files->maximum(), 2);
    QCOMPARE(files->value(), 2);
}

// Being aborted outranks success: true with true still reports the cancellation. The handler's own
// text appears in the row where neither flag is set.
void tst_PrestaShopStepUploader::endOfTransfer_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<QString>("text");
    QTest::newRow("cancelled though marked successful") << true << true << "Cancel by user.";
    QTest::newRow("cancelled") << false << true << "Cancel by user.";
    QTest::newRow("failed") << false << false << "Login incorrect.";
}

void tst_PrestaShopStepUploader::endOfTransfer()
{
    QFETCH(bool, success);
    QFETCH(bool, aborted);
    QFETCH(QString, text);
    PrestaShopStepUploader page;
    QSignalSpy errors(&page, &PrestaShopStepPage::error);
    page.handler_finished(success, aborted, "Login incorrect.");
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().at(0).toInt(), int(PrestaShopStepPage::PageUploader));
    QCOMPARE(errors.first().at(1).toString(), text);
    QCOMPARE(errors.first().at(2).toInt(), int(PrestaShopStepPage::StepIdle));
}

void tst_PrestaShopStepUploader::busyPageRefusesStartAndCancelsOnClose()
{
    // A server that never greets keeps the transfer at its connection.
    m_ftp.setSuspended(true);
    PrestaShopStepUploader page;
    QVERIFY(page.canClose());
    QSignalSpy errors(&page, &PrestaShopStepPage::error);
    page.start(QVariant::fromValue(state()));
    QVERIFY(page.isBusy());
    // A second start while busy must have no effect; one error at the end shows that a single
    // transfer ran.
    page.start(QVariant::fromValue(state()));
    // Asking to close is what cancels here: the answer is no, the transfer then ends as cancelled,
    // and the next question below is answered with yes.
    QVERIFY(!page.canClose());
    QTRY_VERIFY_WITH_TIMEOUT(!page.isBusy(), 20000);
    QTRY_COMPARE(errors.size(), 1);
    QCOMPARE(errors.first().at(1).toString(), QString("Cancel by user."));
    QVERIFY(page.canClose());
    QVERIFY(!QFile::exists(m_account.rootPath() + "/www/autotests/index.php"));
}

void tst_PrestaShopStepUploader::progressScaling_data()
{
    QTest::addColumn<qint64>("sent");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::newRow("largest unscaled") << qint64(7) << qint64(2147483646) << 7 << 2147483646;
    // A progress bar counts in int, and 3221225472 exceeds its limit of 2147483647. Both numbers
    // are expected divided by 1024, giving 1572864 of 3145728, which is still 50 percent. The row
    // above fits and stays as it is.
    QTest::newRow("3 GiB half way") << qint64(1610612736) << qint64(3221225472) << 1572864 << 3145728;
}

void tst_PrestaShopStepUploader::progressScaling()
{
    QFETCH(qint64, sent);
    QFETCH(qint64, total);
    QFETCH(int, value);
    QFETCH(int, maximum);
    PrestaShopStepUploader page;
    auto *bar = page.findChild<QProgressBar *>("pbProgressUpload");
    page.handler_progressUpload("/www/autotests/classes/db/Db.php", sent, total);
    QCOMPARE(bar->value(), value);
    QCOMPARE(bar->maximum(), maximum);
    // The remote path is cut down to its file name. QProgressBar itself replaces %p with the
    // percentage when it draws the text.
    QCOMPARE(bar->format(), QString("Uploading Db.php - %p%"));
}

QUILLORA_TEST_MAIN(tst_PrestaShopStepUploader)
#include "tst_prestashopstepuploader.moc"
