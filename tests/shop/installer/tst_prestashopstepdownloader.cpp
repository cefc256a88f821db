/*
 * Runs the download page against a local TLS server and checks both what it reports and what it
 * leaves on disk. initTestCase() sets up the answers once, init() empties the target folder before
 * each row, and download() drives one run to its end and turns the page's error signals into a
 * list of texts. An empty list therefore means success. The cancel and missing-folder tests call
 * start() themselves, because they look at the page before it is idle again.
 */
#include "shop/installer/prestashopstepdownloader.h"

#include "support/localhttpserver.h"
#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// Builds a zip in memory with a single entry of that name. An empty result means that the archive
// or its entry could not be opened.
QByteArray zipHolding(const QString &entryName)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName)))
        return QByteArray();
    file.write("<?php // stand-in");
    file.close();
    // Closing writes the central directory, without which a reader cannot list the entry, so it
    // has to happen before the bytes are returned.
    zip.close();
    return bytes;
}

} // namespace

class tst_PrestaShopStepDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void downloadsAndRenames_data();
    void downloadsAndRenames();
    void failuresLeaveNoFile_data();
    void failuresLeaveNoFile();
    void closedPortLeavesNoFile();
    void missingFolder();
    void canCloseAbortsDownload();
    void twoDownloadsInARow();
    void progressScaling_data();
    void progressScaling();

private:
    // Runs one download: the error texts it reported (none on success).
    QStringList download(PrestaShopStepDownloader &page, const QUrl &url);
    QStringList leftovers() const;
    QString destination() const { return m_dir.filePath("prestashop_1.5.2.0.zip"); }

    QTemporaryDir m_dir;
    // Shared by all tests, so its request counts add up over the run: a test compares with a count
    // taken earlier or uses a path of its own.
    LocalHttpServer m_server{LocalHttpServer::Mode::Tls};
    QByteArray m_archive;
    QSslConfiguration m_originalSsl;
};

void tst_PrestaShopStepDownloader::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_originalSsl = QSslConfiguration::defaultConfiguration();
    // The page is handed no certificate, so the server's one goes into the process-wide default
    // configuration before the first connection. cleanupTestCase() puts the original back.
    QSslConfiguration trusting = m_originalSsl;
    trusting.addCaCertificate(LocalHttpServer::certificate());
    QSslConfiguration::setDefaultConfiguration(trusting);

    m_archive = zipHolding("prestashop/install/index.php");
    QVERIFY(!m_archive.isEmpty());
    LocalHttpServer::Response archive;
    archive.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/zip")));
    archive.body = m_archive;
    m_server.route("/archive.zip", archive);
    m_server.route("/moved.zip", LocalHttpServer::redirect(302, m_server.url("/archive.zip").toEncoded()));
    m_server.route("/page.html", LocalHttpServer::text(200, "OK", "<html>not here</html>"));
    LocalHttpServer::Response otherZip;
    // A valid zip whose only entry lies outside prestashop/, so it has to be refused for its
    // content and not for its format.
    otherZip.body = zipHolding("wordpress/index.php");
    m_server.route("/other.zip", otherZip);
    LocalHttpServer::Response huge = archive;
    // Only the announced length is huge, the body stays the small archive. One MiB above the limit
    // of 512 MB gives the 513.0 MB expected in failuresLeaveNoFile_data().
    huge.headers.append(qMakePair(QByteArray("Content-Length"),
                                  QByteArray::number(PrestaShopStepDownloader::MaximumArchiveSize
                                                     + 1024 * 1024)));
    m_server.route("/huge.zip", huge);
    LocalHttpServer::Response held;
    held.hold = true;
    m_server.route("/held.zip", held);
}

void tst_PrestaShopStepDownloader::init()
{
    for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files))
        QFile::remove(m_dir.filePath(name));
}

void tst_PrestaShopStepDownloader::cleanupTestCase()
{
    QSslConfiguration::setDefaultConfiguration(m_originalSsl);
}

QStringList tst_PrestaShopStepDownloader::download(PrestaShopStepDownloader &page, const QUrl &url)
{
    // The spy has to exist before start(), which can report an error before it returns, as
    // missingFolder() shows.
    QSignalSpy errors(&page, &PrestaShopStepPage::error);
    page.start(QStringList{url.toString(), destination()});
    // Idle again once the reply and the file are deleted.
    if (!QTest::qWaitFor([&] { return !page.isBusy(); }, 20000))
        return {"still busy"};
    QStringList texts;
    for (const QVariantList &each : errors) {
        // The signal carries page, text and step, in that order. A wrong page or step adds an
        // extra text, so a caller that expects an empty list or exactly one error fails on it.
        texts << each.at(1).toString();
        if (each.at(0).toInt() != PrestaShopStepPage::PageDownloader
            || each.at(2).toInt() != PrestaShopStepPage::StepIdle)
            texts << "wrong page or step";
    }
    return texts;
}

QStringList tst_PrestaShopStepDownloader::leftovers() const
{
    // Hidden files are listed too, so a partial download under a dot name would show up.
    return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
}

void tst_PrestaShopStepDownloader::downloadsAndRenames_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("direct") << QByteArray("/archive.zip");
    QTest::newRow("one redirect followed") << QByteArray("/moved.zip");
}

void tst_PrestaShopStepDownloader::downloadsAndRenames()
{
    QFETCH(QByteArray, path);
    // An older file of that name is replaced.
    QFile old(destination());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    PrestaShopStepDownloader page;
    QCOMPARE(download(page, m_server.url(path)), QStringList());
    QFile file(destination());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), m_archive);
    // The finished file must be the only one: a temporary file still lying beside it would fail
    // this.
    QCOMPARE(leftovers(), QStringList("prestashop_1.5.2.0.zip"));
}

void tst_PrestaShopStepDownloader::failuresLeaveNoFile_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("text");
    QTest::newRow("404") << QByteArray("/missing.zip") << QString("Not Found");
    QTest::newRow("html page") << QByteArray("/page.html")
                               << QString("'prestashop_1.5.2.0.zip' is not a PrestaShop archive.");
    QTest::newRow("zip of something else")
        << QByteArray("/other.zip") << QString("'prestashop_1.5.2.0.zip' is not a PrestaShop archive.");
    QTest::newRow("larger than an archive may be")
        << QByteArray("/huge.zip")
        << QString("The answer of 127.0.0.1 announces 513.0 MB, more than the 512.0 MB it may "
                   "have: it was not read.");
}

void tst_PrestaShopStepDownloader::failuresLeaveNoFile()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, text);
    PrestaShopStepDownloader page;
    const QStringList errors = download(page, m_server.url(path));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(text), qPrintable(errors.first()));
    QCOMPARE(leftovers(), QStringList());
}

void tst_PrestaShopStepDownloader::closedPortLeavesNoFile()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    // The system picked a free port, and closing the server makes connections to it refused. The
    // number is read first because serverPort() returns 0 once the server no longer listens.
    const quint16 port = closed.serverPort();
    closed.close();
    PrestaShopStepDownloader page;
    const QStringList errors =
        download(page, QUrl(QStringLiteral("https://127.0.0.1:%1/archive.zip").arg(port)));
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("refused"), qPrintable(errors.first()));
    QCOMPARE(leftovers(), QStringList());
}

void tst_PrestaShopStepDownloader::missingFolder()
{
    const int before = m_server.requestCount("/archive.zip");
    PrestaShopStepDownloader page;
    QSignalSpy errors(&page, &PrestaShopStepPage::error);
    page.start(QStringList{m_server.url("/archive.zip").toString(),
                           m_dir.filePath("nowhere/prestashop_1.5.2.0.zip")});
    // There is no waiting here: the error must come from within start().
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().at(1).toString(), QString("Can't create 'prestashop_1.5.2.0.zip' file."));
    QTRY_VERIFY(!page.isBusy());
    // Gives a stray request time to arrive, so that the unchanged count means something.
    QTest::qWait(50);
    QCOMPARE(m_server.requestCount("/archive.zip"), before);
}

void tst_PrestaShopStepDownloader::canCloseAbortsDownload()
{
    PrestaShopStepDownloader page;
    QVERIFY(page.canClose());
    QSignalSpy errors(&page, &PrestaShopStepPage::error);
    page.start(QStringList{m_server.url("/held.zip").toString(), destination()});
    QTRY_COMPARE(m_server.requestCount("/held.zip"), 1);
    // A start while busy sends nothing more.
    page.start(QStringList{m_server.url("/archive.zip").toString(), destination()});
    // canClose() is more than a query: on a busy page it returns false and sets off the
    // cancellation whose error is awaited next.
    QVERIFY(!page.canClose());
    QTRY_COMPARE(errors.size(), 1);
    QVERIFY2(errors.first().at(1).toString().contains("cancel", Qt::CaseInsensitive),
             qPrintable(errors.first().at(1).toString()));
    QTRY_VERIFY(!page.isBusy());
    QCOMPARE(m_server.requestCount("/held.zip"), 1);
    QCOMPARE(leftovers(), QStringList());
}

void tst_PrestaShopStepDownloader::twoDownloadsInARow()
{
    PrestaShopStepDownloader page;
    QCOMPARE(download(page, m_server.url("/archive.zip")), QStringList());
    QVERIFY(QFile::remove(destination()));
    QCOMPARE(download(page, m_server.url("/archive.zip")), QStringList());
    QVERIFY(QFile::exists(destination()));
}

void tst_PrestaShopStepDownloader::progressScaling_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::newRow("largest unscaled") << qint64(1000) << qint64(2147483646) << 1000 << 2147483646;
    // A total below the int limit is used as it is; from 2147483647 on, both numbers are divided
    // by 1024 and the remainder is dropped. Here 2048 / 1024 = 2 and 2147483647 / 1024 = 2097151.
    // In the next row 3221225472 becomes 3145728 and 1610612736 becomes 1572864, still exactly
    // half.
    QTest::newRow("int limit scaled") << qint64(2048) << qint64(2147483647) << 2 << 2097151;
    QTest::newRow("3 GiB half way") << qint64(1610612736) << qint64(3221225472) << 1572864 << 3145728;
}

void tst_PrestaShopStepDownloader::progressScaling()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(int, value);
    QFETCH(int, maximum);
    PrestaShopStepDownloader page;
    auto *bar = page.findChild<QProgressBar *>("pbProgressDownload");
    QVERIFY(bar);
    page.download_downloadProgress(received, total);
    QCOMPARE(bar->value(), value);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->minimum(), 0);
}

// The .moc file has to be included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QUILLORA_TEST_MAIN(tst_PrestaShopStepDownloader)
#include "tst_prestashopstepdownloader.moc"
