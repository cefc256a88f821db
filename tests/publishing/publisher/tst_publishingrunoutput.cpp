#include "support/testcomponentdata.h"
#include "support/publishingrunfixture.h"
#include "publishing/publishsitefixture.h"

#include "support/messageboxanswerer.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testcertificates.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"
#include "support/vsftpdserver.h"

#include "model/output/projectgeneration.h"
#include "model/output/protectedpagesgate.h"
#include "model/resources/imageresource.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/imagesettings.h"
#include "model/settings/usersettings.h"
#include "model/site/siteglobalsettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/publisherthread.h"
#include "publishing/publisher/uipublisher.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/certificatetrust.h"
#include "publishing/vfs/vfscurl.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMutex>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWaitCondition>
#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stops a publication from inside page writing: the stopping page asks for
// the stop once every holding page is being written too, and those go on
// only once it was asked for; the output folder as it stands then is kept.
// Idle unless armed.
struct StopInsidePages
{
    void hold()
    {
        QMutexLocker lock(&mutex);
        ++held;
        changed.wakeAll();
        while (!stopped) {
            if (!changed.wait(&mutex, 30000)) {
                timedOut = true;
                return;
            }
        }
    }

    void stopAll()
    {
        QMutexLocker lock(&mutex);
        while (held < holders) {
            if (!changed.wait(&mutex, 30000)) {
                timedOut = true;
                break;
            }
        }
        stop();
        atStop = treeOf(output);
        stopped = true;
        changed.wakeAll();
    }

    std::function<void()> stop;
    QString output;
    int holders = 0;
    bool armed = false;
    QMutex mutex;
    QWaitCondition changed;
    int held = 0;
    bool stopped = false;
    bool timedOut = false;
    QMap<QString, QByteArray> atStop;
};

// A component whose writing holds its page or stops the run.
class PageWritingHook : public TestPageComponent
{
public:
    PageWritingHook(StopInsidePages *hook, bool stops)
        : hook(hook)
        , stops(stops)
    {
    }

    // Written without the lock the page threads share with other
    // components: waiting there would hold up the other pages.
    bool writesOtherComponents() const override { return true; }

    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        TestPageComponent::generateElement(context, zOrder);
        if (!hook->armed || !context->isOutputEnabled())
            return;
        if (stops)
            hook->stopAll();
        else
            hook->hold();
    }

    StopInsidePages *hook;
    bool stops;
};

// A tree without the files being written (hidden ".part" names).
QMap<QString, QByteArray> withoutPartFiles(QMap<QString, QByteArray> tree)
{
    for (auto it = tree.begin(); it != tree.end();) {
        if (QFileInfo(it.key()).fileName().startsWith(QLatin1Char('.'))
            && it.key().endsWith(QLatin1String(".part")))
            it = tree.erase(it);
        else
            ++it;
    }
    return tree;
}

const char ChildCopyVariable[] = "QUILLORA_TEST_WRITE_COPY";

} // namespace

// Publications of a small site into a local folder: what a run writes
// and sends when a page stops it, a file is missing or the folder is a
// file, the pictures it builds again or keeps, and a status copy cut
// short while it is written.
class TestPublishingRunOutput : public QObject, public PublishingRunFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void synchronisationFolderIsAFile();
    void missingFileFailsTheRun();
    void abortDuringTransfers();
    void copyKilledWhileWrittenStaysWhole();
    void pictureThatNoLongerBuildsKeepsItsPublishedCopy();
    void defaultQualitySendsThePicturesItChanges_data();
    void defaultQualitySendsThePicturesItChanges();
    void stopWhilePagesAreWrittenWritesNothingAfterIt_data();
    void stopWhilePagesAreWrittenWritesNothingAfterIt();
};

void TestPublishingRunOutput::initTestCase()
{
    enterInstallation();
}

void TestPublishingRunOutput::cleanupTestCase()
{
    leaveInstallation();
}

void TestPublishingRunOutput::init()
{
    clearFolder();
}

void TestPublishingRunOutput::synchronisationFolderIsAFile()
{
    PublishSite site;
    QVERIFY(TestFiles::writeText(site.site.root() + "$synchro", "not a folder"));
    const Outcome outcome = publish(informations(site, Target::Folder), Target::Folder);
    QVERIFY(!outcome.result);
    QCOMPARE(outcome.status, int(Publisher::Failed));
    QVERIFY2(outcome.error.startsWith("Can't write the synchronisation file "),
             qPrintable(outcome.error));
    QVERIFY(outcome.sent.isEmpty());
    QVERIFY(treeOf(remoteFolder(Target::Folder)).isEmpty());
}

void TestPublishingRunOutput::missingFileFailsTheRun()
{
    PublishSite site;
    site.deepFile->writes = false;
    const Outcome outcome = publish(informations(site, Target::Folder), Target::Folder);
    QVERIFY(!outcome.result);
    QCOMPARE(outcome.status, int(Publisher::Failed));
    QCOMPARE(outcome.error, QString("Files missing, not sent: x/y/deep.html"));
    QCOMPARE(outcome.messages,
             QStringList{"file " + site.output() + "x/y/deep.html doesn't exists"});
    // The rest of the queue went out and is recorded; the missing file is
    // offered again later.
    QCOMPARE(outcome.sent, publishedTreeOf(site.output()).keys());
    QCOMPARE(copyNames(outcome.copyPath), outcome.sent);
}

void TestPublishingRunOutput::abortDuringTransfers()
{
    PublishSite site;
    const Outcome outcome =
        publish(informations(site, Target::Folder), Target::Folder,
                [](Publisher &publisher, const QString &) { publisher.abort(); });
    QVERIFY(!outcome.result);
    QCOMPARE(outcome.status, int(Publisher::Aborted));
    QVERIFY(outcome.sent.size() <= 1);
    QCOMPARE(copyNames(outcome.copyPath), outcome.sent);
    QCOMPARE(treeOf(remoteFolder(Target::Folder)).keys(), outcome.sent);
}

void TestPublishingRunOutput::copyKilledWhileWrittenStaysWhole()
{
    const QString path = m_dir.filePath("killed/copy");
    QVERIFY(QDir().mkpath(m_dir.filePath("killed")));
    WebSiteSynchronizationStatus old;
    old.setIdModificationProject("p1");
    old.recordPublished("index.html", "1", true);
    QVERIFY(old.writeToFile(path));
    const QByteArray before = TestFiles::readText(path);

    // The writer is killed by the file-size limit in the middle of its write.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ChildCopyVariable, path);
    child.setProcessEnvironment(environment);
    child.start("prlimit", QStringList{"--fsize=65536", QCoreApplication::applicationFilePath()}
                                + TestProgram::childArguments());
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(TestFiles::readText(path), before);
}

// A picture whose source no longer reads fails the run, naming it, and
// keeps the copy built from it last: nothing is sent or removed, the web
// space goes on holding the same file, and the next good build replaces it.
void TestPublishingRunOutput::pictureThatNoLongerBuildsKeepsItsPublishedCopy()
{
    PublishSite site;
    WebProject &project = site.site.project;
    const QString source = project.projectContext().imagesFolder() + "sea.png";
    QVERIFY(writePicture(source, Qt::darkBlue));
    auto *picture = SiteFolder::addComponent<PicturedComponent>(
        project.pageCache()->object(QStringLiteral("a.wpml")), QRect(0, 30, 30, 20));
    picture->picture = QStringLiteral("sea.png");
    const QString remote = remoteFolder(Target::Folder);

    const Outcome first = publish(informations(site, Target::Folder), Target::Folder);
    QVERIFY2(first.result, qPrintable(first.error));
    const QByteArray built = treeOf(remote).value("sea.png");
    QVERIFY(!built.isEmpty());

    QVERIFY(TestFiles::writeText(source, "no picture"));
    picture->modificationId = QStringLiteral("m2");
    const QMap<QString, QByteArray> before = treeOf(remote);
    const Outcome unreadable = publish(informations(site, Target::Folder), Target::Folder);
    QVERIFY(!unreadable.result);
    QVERIFY2(unreadable.error.contains(source), qPrintable(unreadable.error));
    QCOMPARE(unreadable.removed, QStringList());
    QCOMPARE(unreadable.sent, QStringList());
    QCOMPARE(treeOf(remote), before);

    QVERIFY(writePicture(source, Qt::darkGreen));
    const Outcome repaired = publish(informations(site, Target::Folder), Target::Folder);
    QVERIFY2(repaired.result, qPrintable(repaired.error));
    QCOMPARE(repaired.sent, QStringList{"sea.png"});
    QVERIFY(treeOf(remote).value("sea.png") != built);
    QCOMPARE(treeOf(remote), publishedTreeOf(site.output()));
}

// The pictures that follow the application's default quality are written
// again once it changes, and only those that come out otherwise are sent:
// a JPEG, not a PNG (which knows no quality), nor a JPEG of its own
// quality, nor a page. The next run writes none of them again.
void TestPublishingRunOutput::defaultQualitySendsThePicturesItChanges_data()
{
    QTest::addColumn<bool>("protectedPage");
    QTest::newRow("open page") << false;
    // The pictures only it shows are published behind the gate.
    QTest::newRow("protected page") << true;
}

void TestPublishingRunOutput::defaultQualitySendsThePicturesItChanges()
{
    QFETCH(bool, protectedPage);
    ImageSettings *settings = ApplicationSettings::instance().imageSettings();
    const int previous = settings->defaultQuality();
    const auto restore = qScopeGuard([settings, previous] { settings->setDefaultQuality(previous); });
    settings->setDefaultQuality(80);
    PublishSite site;
    WebProject &project = site.site.project;
    const QString images = project.projectContext().imagesFolder();
    QVERIFY(writePicture(images + "sea.png", Qt::darkBlue));
    QVERIFY(writePicture(images + "photo.jpg", Qt::darkGreen, "JPEG"));
    QVERIFY(writePicture(images + "own.jpg", Qt::darkRed, "JPEG"));
    WebPageData *page = project.pageCache()->object(QStringLiteral("a.wpml"));
    if (protectedPage) {
        project.generalSettings()->setAccessPassword(QStringLiteral("open_Sesame-1"));
        page->setProtectedPage(true);
    }
    // What the web space holds of each picture.
    const auto published = [protectedPage](const char *name) {
        return protectedPage ? ProtectedPagesGate::storedFileName(QLatin1String(name))
                             : QLatin1String(name);
    };
    int top = 30;
    for (const char *name : {"sea.png", "photo.jpg", "own.jpg"}) {
        auto *picture = SiteFolder::addComponent<PicturedComponent>(page, QRect(0, top, 30, 20));
        picture->picture = QLatin1String(name);
        if (qstrcmp(name, "own.jpg") == 0)
            picture->quality = 70;
        top += 30;
    }
    const QString remote = remoteFolder(Target::Folder);
    const Outcome first = publish(informations(site, Target::Folder), Target::Folder);
    QVERIFY2(first.result, qPrintable(first.error));
    const QMap<QString, QByteArray> before = treeOf(remote);
    for (const char *name : {"sea.png", "photo.jpg", "own.jpg"})
        QVERIFY2(before.contains(published(name)), name);

    settings->setDefaultQuality(30);
    const Outcome lower = publish(informations(site, Target::Folder), Target::Folder);
    QVERIFY2(lower.result, qPrintable(lower.error));
    QCOMPARE(lower.sent, QStringList{published("photo.jpg")});
    QCOMPARE(lower.removed, QStringList());
    QVERIFY(treeOf(remote).value(published("photo.jpg")) != before.value(published("photo.jpg")));
    // The gate's access rules carry their server name.
    PublisherInformations info = informations(site, Target::Folder);
    const Publisher naming(nullptr, &info);
    QCOMPARE(treeOf(remote), publishedTreeOf(site.output(), naming));

    const Outcome again = publish(informations(site, Target::Folder), Target::Folder);
    QVERIFY2(again.result, qPrintable(again.error));
    QCOMPARE(again.status, int(Publisher::NothingToPublish));
    QCOMPARE(again.written, 0);

    settings->setDefaultQuality(80);
    const Outcome back = publish(informations(site, Target::Folder), Target::Folder);
    QVERIFY2(back.result, qPrintable(back.error));
    QCOMPARE(back.sent, QStringList{published("photo.jpg")});
    QCOMPARE(treeOf(remote), before);
}

void TestPublishingRunOutput::stopWhilePagesAreWrittenWritesNothingAfterIt_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("protectedPages");
    QTest::newRow("one thread") << 1 << false;
    QTest::newRow("four threads") << 4 << false;
    // Their documents behind the gate are put in place as the pages are.
    QTest::newRow("four threads, protected pages") << 4 << true;
}

// A stop asked for while pages are written, in one thread or in several
// with every thread inside a page: no page is put in place after it, the
// output keeps its older pages whole, nothing is sent, and the next
// publication completes the site.
void TestPublishingRunOutput::stopWhilePagesAreWrittenWritesNothingAfterIt()
{
    QFETCH(int, threads);
    QFETCH(bool, protectedPages);
    PublishSite site;
    WebProject &project = site.site.project;
    project.generalSettings()->setAccessPassword(QStringLiteral("open_Sesame-1"));
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("p%1.wpml").arg(i);
        PublishSite::setCaption(SiteFolder::addComponent(site.site.addPage(name), QRect(0, 0, 40, 20)),
                                "caption of " + name);
    }
    const QStringList pages = project.pageFileNames(WebProject::PagesAndTemplates);
    // The first pages the threads take hold; the next one stops the run.
    StopInsidePages hook;
    hook.holders = threads - 1;
    hook.output = site.output();
    for (int i = 0; i < threads; ++i) {
        WebPageData *page = project.pageCache()->object(pages.at(i));
        SiteFolder::addComponent<PageWritingHook>(page, QRect(0, 40, 10, 10), &hook,
                                                  i == threads - 1);
        page->setProtectedPage(protectedPages);
    }
    const QString remote = remoteFolder(Target::Folder);
    const auto publishWith = [&](bool armed) {
        PublisherInformations info = informations(site, Target::Folder);
        Publisher publisher(nullptr, &info);
        publisher.generator()->setPageThreadCount(threads);
        hook.stop = [&publisher] { publisher.abort(); };
        hook.armed = armed;
        publisher.prepareRun();
        const bool result = publisher.completeRun();
        hook.armed = false;
        return std::make_pair(result, publisher.status());
    };

    QCOMPARE(publishWith(false), std::make_pair(true, int(Publisher::Published)));
    const QMap<QString, QByteArray> published = treeOf(remote);
    PublisherInformations info = informations(site, Target::Folder);
    const Publisher naming(nullptr, &info);
    QCOMPARE(published, publishedTreeOf(site.output(), naming));

    for (const QString &page : pages)
        site.editPage(page, "edited " + page);
    QCOMPARE(publishWith(true), std::make_pair(false, int(Publisher::Aborted)));
    QVERIFY(!hook.timedOut);
    QCOMPARE(withoutPartFiles(treeOf(site.output())), withoutPartFiles(hook.atStop));
    QCOMPARE(withoutPartFiles(treeOf(site.output())), treeOf(site.output()));
    QCOMPARE(treeOf(remote), published);

    QCOMPARE(publishWith(false), std::make_pair(true, int(Publisher::Published)));
    QCOMPARE(treeOf(remote), publishedTreeOf(site.output(), naming));
    for (const QString &page : pages) {
        const QString file = "trelm_" + QFileInfo(page).completeBaseName() + ".html";
        QString published = page == "index.wpml" ? QStringLiteral("index.html") : file;
        if (project.pageCache()->object(page)->isPasswordProtected())
            published = ProtectedPagesGate::contentFileName(published);
        QVERIFY2(TestFiles::readText(remote + published).contains(("edited " + page).toUtf8()),
                 qPrintable(published));
    }
}

// Writes a large status to the path named by the environment, for
// copyKilledWhileWrittenStaysWhole() to cut short.
static int writeLargeCopy(const QString &path)
{
    WebSiteSynchronizationStatus status;
    status.setIdModificationProject("p2");
    for (int i = 0; i < 20000; ++i)
        status.recordPublished(QStringLiteral("folder/page%1.html").arg(i), "1", true);
    return status.writeToFile(path) ? 0 : 1;
}

static int run_tst_publishingrunoutput(int argc, char *argv[])
{
    const QString copy = qEnvironmentVariable(ChildCopyVariable);
    if (!copy.isEmpty()) {
        QCoreApplication app(argc, argv);
        return writeLargeCopy(copy);
    }
    QApplication app(argc, argv);
    TestPublishingRunOutput test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_publishingrunoutput)

#include "tst_publishingrunoutput.moc"
