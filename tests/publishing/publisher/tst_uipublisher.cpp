#include "support/testcomponentdata.h"
#include "support/scriptedftpserver.h"
#include "support/serversilencesetting.h"
#include "support/testprogram.h"
#include "support/testaccount.h"
#include "support/vsftpdserver.h"
#include "publishing/publishsitefixture.h"


#include "model/settings/applicationsettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/publisherthread.h"
#include "publishing/publisher/uipublisher.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTextEdit>
#include <QRegularExpression>
#include <QtTest>

#include <limits>

namespace {

// Holds the build on its page until the test lets it go.
class BlockingComponent : public TestPageComponent
{
public:
    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        TestPageComponent::generateElement(context, zOrder);
        entered.release();
        gate.tryAcquire(1, 20000);
    }

    static inline QSemaphore entered{0};
    static inline QSemaphore gate{0};
};

QPushButton *button(UIPublisher &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>("dbbButtons")->button(which);
}

QString informationText(UIPublisher &dialog)
{
    return dialog.findChild<QLabel *>("lInformations")->text();
}

QStringList logLines(UIPublisher &dialog)
{
    return dialog.findChild<QTextEdit *>("teConsole")->toPlainText().split('\n');
}

bool hasEnded(UIPublisher &dialog)
{
    return button(dialog, QDialogButtonBox::Close)->isEnabled();
}

} // namespace

// The publication dialog over real runs into a local folder, and onto FTP
// servers where the progress is at stake.
class TestUIPublisher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void byteProgress();
    void progressCountsEveryFileSent_data();
    void progressCountsEveryFileSent();
    void progressPastTheIntRange();
    void previewEndingWellOpensTheSite();
    void stopDuringTheRun_data();
    void stopDuringTheRun();
    void stallNamesWhatTheRunWaitsFor_data();
    void stallNamesWhatTheRunWaitsFor();
    void slowAnswersAtTheRunsEndAreNoStall_data();
    void slowAnswersAtTheRunsEndAreNoStall();
    void publicationOutcome();
    void failureShowsItsReason();
    void consoleQuotesTheServerAsText_data();
    void consoleQuotesTheServerAsText();
    void destroyedDuringTheRun();

private:
    PublisherInformations informations(const PublishSite &site, bool preview) const;

    QTemporaryDir m_dir;
    QString m_previousFolder;
    // A real server, which takes a small file in less time than libcurl
    // takes to tell of its bytes.
    TestAccount m_account;
    VsftpdServer m_vsftpd;
};

void TestUIPublisher::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder = enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_vsftpd.start(m_account), qPrintable(m_vsftpd.errorString()));
}

void TestUIPublisher::cleanupTestCase()
{
    m_vsftpd.stop();
    m_account.endSessions();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

void TestUIPublisher::init()
{
    QDir(m_dir.filePath("www")).removeRecursively();
}

PublisherInformations TestUIPublisher::informations(const PublishSite &site, bool preview) const
{
    PublisherInformations info =
        site.informations(PublishSite::Target::Folder, m_dir.filePath("www/"));
    info.Preview = preview;
    if (preview)
        info.WorkPath = site.site.preview();
    return info;
}

void TestUIPublisher::byteProgress()
{
    PublishSite site;
    PublisherInformations info = informations(site, false);
    UIPublisher dialog(nullptr, &info);
    QTRY_VERIFY(hasEnded(dialog));

    // The transfer phase as the publisher announces it.
    Publisher *publisher = dialog.publisherThread()->publisher();
    auto *bar = dialog.findChild<QProgressBar *>("pbProgress");
    auto *state = dialog.findChild<QLabel *>("lCurrentFileState");
    bar->setValue(0);
    emit publisher->stateChanged(Publisher::Transferring);
    QCOMPARE(bar->maximum(), int(dialog.publisherThread()->bytesToSend()));
    QVERIFY(bar->maximum() > 350);
    emit publisher->bytesUploaded("a.html", 100, 300);
    QCOMPARE(bar->value(), 100);
    emit publisher->bytesUploaded("a.html", 300, 300);
    QCOMPARE(bar->value(), 300);
    emit publisher->bytesUploaded("b.html", 50, 70);
    QCOMPARE(bar->value(), 350);
    // A repeated notice changes nothing but the file's own line.
    state->clear();
    emit publisher->bytesUploaded("b.html", 50, 70);
    QCOMPARE(bar->value(), 350);
    QVERIFY(!state->text().isEmpty());
}

void TestUIPublisher::progressCountsEveryFileSent_data()
{
    QTest::addColumn<PublishSite::Target>("target");
    // vsftpd, or a scripted server.
    QTest::addColumn<bool>("vsftpd");
    QTest::newRow("FTP") << PublishSite::Target::Ftp << false;
    QTest::newRow("FTP Optimized") << PublishSite::Target::FtpOptimized << false;
    QTest::newRow("FTP, vsftpd") << PublishSite::Target::Ftp << true;
    QTest::newRow("FTP Optimized, vsftpd") << PublishSite::Target::FtpOptimized << true;
    QTest::newRow("folder") << PublishSite::Target::Folder << false;
}

// However seldom the transport tells of the bytes it sends (small files go
// in less time than it takes to tell), the bar stands at the bytes of the
// files sent, and the file's line at its size, as each file is done.
void TestUIPublisher::progressCountsEveryFileSent()
{
    QFETCH(PublishSite::Target, target);
    QFETCH(bool, vsftpd);
    ScriptedFtpServer server;
    server.setListsWhatItKeeps(true);
    QVERIFY(server.listen());
    PublishSite site;
    PublisherInformations info =
        target == PublishSite::Target::Folder
            ? informations(site, false)
            : site.informations(target, QString(), server.port(), "user", "secret");
    if (vsftpd) {
        QDir(m_account.rootPath() + QStringLiteral("/site")).removeRecursively();
        QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
        info = site.informations(target, QString(), m_vsftpd.port(), m_account.name(),
                                 m_account.password(), QStringLiteral("/site/"));
    }
    UIPublisher dialog(nullptr, &info);
    auto *bar = dialog.findChild<QProgressBar *>("pbProgress");
    auto *state = dialog.findChild<QLabel *>("lCurrentFileState");
    int finished = 0;
    int lastValue = -1;
    // The file's line as each file was done, when it does not tell its size.
    QStringList untold;
    // Told here after what the run told before, in order.
    connect(dialog.publisherThread()->publisher(), &Publisher::transfertFinished, this,
            [&](const QString &path, bool succeeded) {
                finished += succeeded;
                lastValue = bar->value();
                const QRegularExpression whole(QStringLiteral("^(.+) / \\1$"));
                if (!whole.match(state->text()).hasMatch())
                    untold << path + QStringLiteral(": ") + state->text();
            },
            Qt::QueuedConnection);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(dialog), 60000);
    QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::Published));
    QVERIFY(finished > 5);
    // A first publication removes nothing: its files are all it sends, and
    // the bar stands at its end.
    QCOMPARE(qint64(bar->maximum()), dialog.publisherThread()->bytesToSend());
    QCOMPARE(lastValue, bar->maximum());
    QVERIFY2(untold.isEmpty(), qPrintable(untold.join(QStringLiteral(", "))));
}

void TestUIPublisher::progressPastTheIntRange()
{
    PublishSite site;
    const qint64 big = qint64(5) << 30;
    site.deepFile->sparseSize = big;
    // A preview plans the transfers without making them.
    PublisherInformations info = informations(site, true);
    UIPublisher dialog(nullptr, &info);
    QTRY_VERIFY(hasEnded(dialog));
    const qint64 total = dialog.publisherThread()->bytesToSend();
    QVERIFY(total > big);

    Publisher *publisher = dialog.publisherThread()->publisher();
    auto *bar = dialog.findChild<QProgressBar *>("pbProgress");
    bar->setValue(0);
    emit publisher->stateChanged(Publisher::Transferring);
    // Each step of the bar stands for as many bytes as the total needs.
    const qint64 step = total / std::numeric_limits<int>::max() + 1;
    QCOMPARE(bar->maximum(), int(total / step));
    emit publisher->bytesUploaded("deep.html", big / 2, big);
    emit publisher->bytesUploaded("deep.html", big, big);
    emit publisher->bytesUploaded("index.html", total - big, total - big);
    QCOMPARE(bar->value(), bar->maximum());
    emit publisher->bytesUploaded("index.html", 0, total - big);
    QCOMPARE(bar->value(), int(big / step));
}

void TestUIPublisher::previewEndingWellOpensTheSite()
{
    PublishSite site;
    PublisherInformations info = informations(site, true);
    UIPublisher dialog(nullptr, &info);
    QSignalSpy opened(&dialog, &UIPublisher::openWebSite);
    dialog.show();
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(opened.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.publisherThread()->publisherStatus(), 0);
    QCOMPARE(logLines(dialog).first(), QString("*** Synchronization started"));
    QVERIFY(QFileInfo::exists(site.site.preview() + "trelm_a.html"));
    // Nothing reaches the web space in a preview.
    QVERIFY(!QFileInfo::exists(m_dir.filePath("www/trelm_a.html")));
}

void TestUIPublisher::stopDuringTheRun_data()
{
    QTest::addColumn<bool>("byAbortButton");
    QTest::newRow("close refused, run stopped") << false;
    QTest::newRow("abort button") << true;
}

void TestUIPublisher::stopDuringTheRun()
{
    QFETCH(bool, byAbortButton);
    PublishSite site;
    WebPageData *page = site.site.addPage("slow.wpml");
    SiteFolder::addComponent<BlockingComponent>(page, QRect(0, 0, 10, 10));
    PublisherInformations info = informations(site, false);

    UIPublisher dialog(nullptr, &info);
    QSignalSpy opened(&dialog, &UIPublisher::openWebSite);
    dialog.show();
    QVERIFY(BlockingComponent::entered.tryAcquire(1, 20000));
    if (byAbortButton) {
        QTest::mouseClick(button(dialog, QDialogButtonBox::Abort), Qt::LeftButton);
        QVERIFY(!button(dialog, QDialogButtonBox::Abort)->isEnabled());
    } else {
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        // Refusing the close does not take the Abort button away.
        QVERIFY(button(dialog, QDialogButtonBox::Abort)->isEnabled());
    }
    BlockingComponent::gate.release();

    QTRY_VERIFY(hasEnded(dialog));
    QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::Aborted));
    QCOMPARE(informationText(dialog), QString("<center>end_synchro_aborted_by_user</center>"));
    QVERIFY(!QFileInfo::exists(m_dir.filePath("www/trelm_a.html")));
    QVERIFY(dialog.close());
    QCOMPARE(opened.count(), 0);
}

void TestUIPublisher::stallNamesWhatTheRunWaitsFor_data()
{
    // The transport, the command the server answers no more (or its
    // greeting), and what the file's line names then.
    QTest::addColumn<PublishSite::Target>("target");
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("step");
    const PublishSite::Target ftp = PublishSite::Target::Ftp;
    // The connection is made for the first file.
    QTest::newRow("FTP, never greeted") << ftp << QByteArray() << "Sending File '";
    QTest::newRow("FTP, sending") << ftp << QByteArray("STOR") << "Sending File '";
    QTest::newRow("FTP Optimized, sending")
        << PublishSite::Target::FtpOptimized << QByteArray("STOR") << "Sending File '";
    QTest::newRow("FTP, the run's end")
        << ftp << QByteArray("LIST") << "Reading back what the server holds of the site...";
}

// A server that stops answering: within a second or two the dialog names
// the step and the file the run waits on, and that it waits for the
// server, the seconds counting, instead of a bare line; the run's abort
// ends it.
void TestUIPublisher::stallNamesWhatTheRunWaitsFor()
{
    QFETCH(PublishSite::Target, target);
    QFETCH(QByteArray, verb);
    QFETCH(QString, step);
    // The run waits far longer than the test looks, however slowly a loaded
    // machine brings the dialog to the wait: what is read is the wait, never
    // its end.
    const ServerSilenceSetting silence(600);
    ScriptedFtpServer server;
    server.setListsWhatItKeeps(true);
    if (verb.isEmpty())
        server.setGreeting(ScriptedFtpServer::Silence);
    else
        server.setAnswers(verb, {ScriptedFtpServer::Silence});
    QVERIFY(server.listen());
    PublishSite site;
    PublisherInformations info =
        site.informations(target, QString(), server.port(), "user", "secret");
    UIPublisher dialog(nullptr, &info);
    auto *file = dialog.findChild<QLabel *>("lCurrentFile");
    auto *state = dialog.findChild<QLabel *>("lCurrentFileState");
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(state->text().startsWith(QLatin1String("Waiting for the server")),
                             30000);
    QVERIFY2(file->text().startsWith(step), qPrintable(file->text()));
    QVERIFY(state->isVisible());
    // A server that never greets is looked at from a second connection
    // (for a TLS handshake it might wait for); the run still waits on the
    // first.
    if (verb.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(server.silentConnectionCount() > 0, 30000);
    const QString first = state->text();
    // The seconds count on: the next one shown within a few, even where the
    // machine is slow to run the dialog's timer.
    QTRY_VERIFY2_WITH_TIMEOUT(state->text() != first,
                              qPrintable(first + QLatin1String(" | ") + file->text()
                                         + QLatin1String(" | ")
                                         + dialog.findChild<QTextEdit *>("teConsole")->toPlainText()),
                              10000);
    QVERIFY2(state->text().startsWith(QLatin1String("Waiting for the server: no answer for")),
             qPrintable(state->text()));
    QTest::mouseClick(button(dialog, QDialogButtonBox::Abort), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(dialog), 20000);
}

void TestUIPublisher::slowAnswersAtTheRunsEndAreNoStall_data()
{
    // The request of the run's end the server answers late, each time.
    QTest::addColumn<QByteArray>("verb");
    QTest::newRow("reading the folders back") << QByteArray("LIST");
    QTest::newRow("removing the emptied folders") << QByteArray("RMD");
}

// A server far away answers each request of the run's end half a second
// late, but answers every one: the dialog counts the server's silence from
// its last answer, never over the many requests of one step.
void TestUIPublisher::slowAnswersAtTheRunsEndAreNoStall()
{
    QFETCH(QByteArray, verb);
    constexpr int Folders = 6;
    ScriptedFtpServer server;
    server.setListsWhatItKeeps(true);
    QVERIFY(server.listen());
    PublishSite site;
    QList<TextFileResource *> files;
    for (int folder = 0; folder < Folders; ++folder) {
        files.append(new TextFileResource(QStringLiteral("f%1/page.html").arg(folder), "page"));
        site.site.project.registerGlobalResource(files.last());
    }
    PublisherInformations info =
        site.informations(PublishSite::Target::Ftp, QString(), server.port(), "user", "secret");
    if (verb == "RMD") {
        // Published at once, the folders then go from the site.
        UIPublisher first(nullptr, &info);
        first.show();
        QTRY_VERIFY_WITH_TIMEOUT(hasEnded(first), 30000);
        QCOMPARE(first.publisherThread()->publisherStatus(), int(Publisher::Published));
        for (TextFileResource *file : qAsConst(files))
            file->enabled = false;
    }
    server.setAnswerDelay(verb, 500);
    const int askedBefore = server.commands().filter(QRegularExpression("^" + verb)).size();
    UIPublisher dialog(nullptr, &info);
    auto *state = dialog.findChild<QLabel *>("lCurrentFileState");
    const QRegularExpression waited(QStringLiteral("no answer for (\\d+)"));
    int longestWait = 0;
    QTimer watch;
    watch.setInterval(50);
    connect(&watch, &QTimer::timeout, this, [&] {
        const QRegularExpressionMatch match = waited.match(state->text());
        if (match.hasMatch())
            longestWait = qMax(longestWait, match.captured(1).toInt());
    });
    watch.start();
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(dialog), 60000);
    watch.stop();
    QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::Published));
    // The slow requests took together longer than the wait the dialog may
    // show for one.
    const int asked = server.commands().filter(QRegularExpression("^" + verb)).size() - askedBefore;
    QVERIFY2(asked >= Folders, qPrintable(QString::number(asked)));
    QVERIFY2(longestWait < 2, qPrintable(QString::number(longestWait)));
}

void TestUIPublisher::publicationOutcome()
{
    PublishSite site;
    for (int status : {int(Publisher::Published), int(Publisher::NothingToPublish)}) {
        PublisherInformations info = informations(site, false);
        UIPublisher dialog(nullptr, &info);
        QSignalSpy opened(&dialog, &UIPublisher::openWebSite);
        dialog.show();
        QTRY_VERIFY(hasEnded(dialog));
        QCOMPARE(dialog.publisherThread()->publisherStatus(), status);
        const QStringList finished =
            logLines(dialog).filter(QRegularExpression("^\\*\\*\\* synchro_finished size="));
        QCOMPARE(finished.size(), 1);
        const QString expected = status == int(Publisher::Published)
            ? "<center>you_can_view_your_site at adress http://example.test/<br><br>"
            : "<center>your web site is already published and available at "
              "http://example.test/<br><br>";
        QVERIFY2(informationText(dialog).startsWith(expected), qPrintable(informationText(dialog)));
        QVERIFY(!dialog.findChild<QProgressBar *>("pbProgress")->isVisible());
        QVERIFY(dialog.isVisible());
        // The link to the site opens it and closes the dialog as accepted.
        QMetaObject::invokeMethod(dialog.findChild<QLabel *>("lInformations"), "linkActivated",
                                  Q_ARG(QString, "web_site"));
        QCOMPARE(opened.count(), 1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QVERIFY(QFileInfo::exists(m_dir.filePath("www/trelm_a.html")));
}

void TestUIPublisher::failureShowsItsReason()
{
    PublishSite site;
    // The synchronisation copy cannot be written: nothing is published.
    QVERIFY(TestFiles::writeText(site.site.root() + "$synchro", "<not a folder>"));
    PublisherInformations info = informations(site, false);
    UIPublisher dialog(nullptr, &info);
    dialog.show();
    QTRY_VERIFY(hasEnded(dialog));
    QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::Failed));
    auto *label = dialog.findChild<QLabel *>("lInformations");
    QVERIFY(label->text().startsWith("<center>Can't write the synchronisation file "));
    QVERIFY(logLines(dialog).filter("synchro_finished").isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir.filePath("www/trelm_a.html")));
}

void TestUIPublisher::consoleQuotesTheServerAsText_data()
{
    QTest::addColumn<PublishSite::Target>("target");
    QTest::newRow("FTP") << PublishSite::Target::Ftp;
    QTest::newRow("FTP Optimized") << PublishSite::Target::FtpOptimized;
}

// A server's refusal that holds markup (a password field drawn into the
// log, a link) is logged as the text it is.
void TestUIPublisher::consoleQuotesTheServerAsText()
{
    QFETCH(PublishSite::Target, target);
    const QByteArray reply = "553 <b>Type your password here:</b> <a "
                             "href=\"http://example.test/\">log in</a>";
    ScriptedFtpServer server;
    server.setAnswers("STOR", {reply});
    QVERIFY(server.listen());
    PublishSite site;
    PublisherInformations info =
        site.informations(target, QString(), server.port(), "user", "secret");
    UIPublisher dialog(nullptr, &info);
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(hasEnded(dialog), 60000);
    QCOMPARE(dialog.publisherThread()->publisherStatus(), int(Publisher::Failed));
    const QString log = logLines(dialog).join('\n');
    QVERIFY2(log.contains(QString::fromLatin1(reply.mid(4))), qPrintable(log));
}

void TestUIPublisher::destroyedDuringTheRun()
{
    PublishSite site;
    WebPageData *page = site.site.addPage("slow.wpml");
    SiteFolder::addComponent<BlockingComponent>(page, QRect(0, 0, 10, 10));
    PublisherInformations info = informations(site, false);
    auto dialog = std::make_unique<UIPublisher>(nullptr, &info);
    QVERIFY(BlockingComponent::entered.tryAcquire(1, 20000));
    QPointer<PublisherThread> thread = dialog->publisherThread();
    QVERIFY(thread->isRunning());
    // The dialog stops the run and waits for it before anything goes.
    BlockingComponent::gate.release();
    dialog.reset();
    QVERIFY(thread.isNull());
}

QUILLORA_TEST_MAIN(TestUIPublisher)
#include "tst_uipublisher.moc"
