/*
 * Runs the project loader over small generated sites and checks its signals, the state it leaves
 * in the project, the files on disk and the dialog around it. Each test writes its own site below
 * one temporary installation folder, loads a WebProject from it without the loader, then hands
 * that project to a ProjectLoaderThread or a ProjectLoaderDialog. The tests share the installation
 * folder, which is also the working directory, and the version file in it. Qt Test runs the slots
 * in declaration order, and the first test replaces its version pipe with the plain file that
 * later tests find.
 */
#include "app/shell/projectloaderdialog.h"
#include "app/shell/projectloaderthread.h"
#include "model/resources/librariesresource.h"
#include "model/resources/filereference.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Progress = QList<QPair<int, int>>;

namespace {

// Relative path, joined to the installation folder wherever the tests create, feed or remove the
// file.
const char VersionFile[] = "datas/products/version_changes/trelmatic4-version.xml";
const QByteArray VersionList = "<?xml version=\"1.0\"?><trelmatic_version><version_list>"
                               "<v><os val=\"\"/><number val=\"4.5.2\"/>"
                               "<auto_notification val=\"false\"/><url val=\"\"/>"
                               "</v></version_list></trelmatic_version>";

// A site folder with the given pages and templates.
QString makeLoaderSite(const QString &root, const QStringList &files,
                       const QString &applicationVersion = QStringLiteral("4.5.2"))
{
    for (const QString &file : files)
        TestFiles::writeText(root + "web_pages/" + file, SiteFiles::pageText(file));
    // With an empty file list the loop writes nothing, so the pages folder has to be made here for
    // the rows without pages.
    QDir().mkpath(root + "web_pages");
    TestFiles::writeText(root + "web_project.xml",
                         SiteFiles::currentProjectText(QStringLiteral("index.wpml"), QString(),
                                                       applicationVersion));
    return root;
}

const QStringList FourPagesTwoTemplates = {"index.wpml", "contact.wpml", "news.wpml",
                                           "shop.wpml", "frame.wtml", "wide.wtml"};

// Takes the first argument of each recorded emission, in the order of emission, so a comparison
// also catches missing, extra or swapped messages.
QStringList messagesOf(const QSignalSpy &spy)
{
    QStringList messages;
    for (const QList<QVariant> &arguments : spy)
        messages << arguments.at(0).toString();
    return messages;
}

// Pairs each emission's value with its total: an emission of 3 and 7 becomes (3, 7).
Progress progressOf(const QSignalSpy &spy)
{
    Progress values;
    for (const QList<QVariant> &arguments : spy)
        values << qMakePair(arguments.at(0).toInt(), arguments.at(1).toInt());
    return values;
}

} // namespace

class tst_ProjectLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Has to stay the first test: it needs the version file's path to be free for a pipe, and it
    // leaves the ordinary file there.
    void escapeIgnoredWhileLoading();
    void progress_data();
    void progress();
    void derivedDataIsRebuilt();
    void refreshRenewsTheSite();
    void versionUpdateLeavesSavingToTheCaller();
    void olderPageFormatIsUpgradedWithProgress();
    void unthreadedDialogShowsTheOutcomeThenCloses();

private:
    // The trailing slash matters, because makeLoaderSite() appends "web_pages/" and
    // "web_project.xml" directly to this path.
    QString site(const QString &name) const { return m_installation.filePath("sites/" + name) + "/"; }

    QTemporaryDir m_installation;
};

void tst_ProjectLoader::initTestCase()
{
    QVERIFY(m_installation.isValid());
    const QString libraries = m_installation.filePath("datas/resources_project/file_resources/");
    QVERIFY(TestFiles::writeText(libraries + "quillora_core.js", "var core;\n"));
    QVERIFY(TestFiles::writeText(libraries + "zu_gallery/quillora_gallery.js", "var gallery;\n"));
    // Only the folder is made, not the version file itself: mkfifo() in the first test fails if
    // something already exists at that path.
    QVERIFY(QDir().mkpath(QFileInfo(m_installation.filePath(VersionFile)).absolutePath()));
    // Relative paths in the code under test now resolve inside the temporary installation.
    QVERIFY(QDir::setCurrent(m_installation.path()));
}

void tst_ProjectLoader::escapeIgnoredWhileLoading()
{
    // The installed version is read from a pipe that this test feeds, so the
    // loader's thread waits in the middle of its work until told to go on.
    // (Runs first: the running version is read only once per process.)
    const QByteArray pipePath = m_installation.filePath(VersionFile).toLocal8Bit();
    QVERIFY(::mkfifo(pipePath.constData(), 0600) == 0);

    WebProject project;
    QVERIFY(project.load(makeLoaderSite(site("escape"), FourPagesTwoTemplates, "4.0.0"), false));
    ProjectLoaderDialog dialog(nullptr, &project, false, QString(), true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Both ways of dismissing the dialog are tried while the loader is still held up; the short
    // wait then lets pending events run, so a delayed close would show too.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    QTest::qWait(50);
    QVERIFY(dialog.isVisible());

    // Opening a pipe for writing blocks until another thread opens it for reading, so getting past
    // this line proves that the loader has reached the version file. If nothing ever read it, the
    // test would hang here.
    const int fd = ::open(pipePath.constData(), O_WRONLY);
    QVERIFY(fd >= 0);
    // The text is far smaller than a pipe's buffer, so one write takes it whole. Closing the
    // descriptor afterwards gives the reader its end of file.
    QCOMPARE(::write(fd, VersionList.constData(), VersionList.size()), ssize_t(VersionList.size()));
    ::close(fd);
    // Once the loader has finished the dialog closes by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
    // The pipe must go before the plain file is written, since opening it for writing again would
    // block with no reader left.
    QVERIFY(::unlink(pipePath.constData()) == 0);
    QVERIFY(TestFiles::writeText(m_installation.filePath(VersionFile), VersionList));
}

void tst_ProjectLoader::progress_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<Progress>("values");

    QStringList loading;
    for (int i = 1; i <= 6; ++i)
        loading << QStringLiteral("Load page %1 of 6").arg(i);
    Progress normal;
    Progress refreshed;
    // Six files give a total of 7, or 8 with a refresh. The values count finished files, so the
    // first six emissions are 0 to 5.
    for (int i = 0; i <= 5; ++i) {
        normal << qMakePair(i, 7);
        refreshed << qMakePair(i, 8);
    }
    normal << qMakePair(6, 7);
    refreshed << qMakePair(6, 8);

    QTest::newRow("four pages, two templates")
        << FourPagesTwoTemplates << false
        << (loading + QStringList{"Update references of project"}) << normal;
    // The refresh adds a message and raises the total, but brings no value of its own: eight
    // messages go with seven values, the last being 6 of 8.
    QTest::newRow("refresh stops one short of full")
        << FourPagesTwoTemplates << true
        << (loading + QStringList{"Refresh project", "Update references of project"}) << refreshed;
    // Without files the total is 0 + 1, and the single value is 0 of 1.
    QTest::newRow("no page: busy bar")
        << QStringList() << false << QStringList{"Update references of project"}
        << Progress{qMakePair(0, 1)};
    QTest::newRow("no page, refresh")
        << QStringList() << true
        << QStringList{"Refresh project", "Update references of project"}
        << Progress{qMakePair(0, 2)};
}

void tst_ProjectLoader::progress()
{
    QFETCH(QStringList, files);
    QFETCH(bool, refresh);
    QFETCH(QStringList, messages);
    QFETCH(Progress, values);

    WebProject project;
    // The row's tag names the site folder, so rows don't find each other's files.
    QVERIFY(project.load(makeLoaderSite(site(QTest::currentDataTag()), files), false));
    ProjectLoaderThread loader(&project, refresh, "en");
    // The spies are attached before the thread starts, so that the first emissions aren't missed.
    QSignalSpy messageSpy(&loader, &ProjectLoaderThread::messageProgress);
    QSignalSpy progressSpy(&loader, &ProjectLoaderThread::loadingProgress);
    loader.start();
    QVERIFY(loader.wait(30000));

    QCOMPARE(messagesOf(messageSpy), messages);
    QCOMPARE(progressOf(progressSpy), values);
    QVERIFY(loader.missingWebFonts().isEmpty());
}

void tst_ProjectLoader::derivedDataIsRebuilt()
{
    WebProject project;
    QVERIFY(project.load(makeLoaderSite(site("derived"), FourPagesTwoTemplates), false));
    // Nothing is listed after load() alone, so the names found below come from the loader.
    QVERIFY(project.staticFiles()->files().isEmpty());

    ProjectLoaderThread loader(&project, false, "en");
    loader.start();
    QVERIFY(loader.wait(30000));

    // Renderings of the pages need the library scripts listed.
    QStringList names;
    for (const FileReference &file : project.staticFiles()->files())
        names << file.fileName();
    QVERIFY2(names.contains("quillora_core.js"), qPrintable(names.join(',')));
    QVERIFY(names.contains("zu_gallery/quillora_gallery.js"));
    QVERIFY(project.pagesVirtualFolder());
    QVERIFY(project.templatesVirtualFolder());
    // Every page and template stays in the page cache.
    for (const QString &file : FourPagesTwoTemplates)
        QVERIFY(project.loadPage(file, true));
}

void tst_ProjectLoader::refreshRenewsTheSite()
{
    WebProject project;
    QVERIFY(project.load(makeLoaderSite(site("refresh"), FourPagesTwoTemplates), false));
    // Taken after load(), so that a difference later can only stem from the loader.
    const QString before = project.modificationId();

    ProjectLoaderThread loader(&project, true, "de");
    loader.start();
    QVERIFY(loader.wait(30000));

    QVERIFY(project.modificationId() != before);
    QCOMPARE(project.generalSettings()->defaultMessageLanguage(), QStringLiteral("de"));
    QVERIFY(!project.staticFiles()->files().isEmpty());
}

void tst_ProjectLoader::versionUpdateLeavesSavingToTheCaller()
{
    // A site saved by an older version needs saving once brought up to
    // date; the loader's thread leaves the project file alone.
    WebProject project;
    const QString root = makeLoaderSite(site("older"), FourPagesTwoTemplates, "4.0.0");
    // Read before load(), so the comparison at the end covers both loading the project and running
    // the loader.
    const QByteArray stored = TestFiles::readText(root + "web_project.xml");
    QVERIFY(project.load(root, false));

    ProjectLoaderThread loader(&project, false, "en");
    loader.start();
    QVERIFY(loader.wait(30000));
    QVERIFY(loader.saveRequested());
    QCOMPARE(TestFiles::readText(root + "web_project.xml"), stored);
}

void tst_ProjectLoader::olderPageFormatIsUpgradedWithProgress()
{
    // A site whose pages are of an older format: every page is saved again
    // (as one batch of files), and the loader tells how far it is.
    WebProject project;
    const QString root = makeLoaderSite(site("older format"), FourPagesTwoTemplates);
    QByteArray olderProject = SiteFiles::currentProjectText();
    // This replacement is what makes the site old. If the generated text no longer held "4.26", it
    // would change nothing and the expected update messages would be missing.
    olderProject.replace("\"4.26\"", "\"4.1\"");
    QVERIFY(TestFiles::writeText(root + "web_project.xml", olderProject));
    QVERIFY(project.load(root, false));

    ProjectLoaderThread loader(&project, false, "en");
    QSignalSpy messageSpy(&loader, &ProjectLoaderThread::messageProgress);
    QSignalSpy progressSpy(&loader, &ProjectLoaderThread::loadingProgress);
    loader.start();
    QVERIFY(loader.wait(30000));
    QVERIFY(loader.saveRequested());

    QStringList messages;
    Progress values;
    for (int i = 1; i <= 6; ++i) {
        messages << QStringLiteral("Load page %1 of 6").arg(i);
        values << qMakePair(i - 1, 7);
    }
    messages << QStringLiteral("Update references of project");
    // The four pages; templates keep their form.
    for (int i = 0; i <= 4; ++i) {
        if (i < 4)
            messages << QStringLiteral("Update page %1 of 4").arg(i + 1);
        values << qMakePair(i, 5);
    }
    values << qMakePair(6, 7);
    QCOMPARE(messagesOf(messageSpy), messages);
    QCOMPARE(progressOf(progressSpy), values);

    // Hidden files are included so that leftovers of the batch save would show up. The expected
    // names are in alphabetical order, as entryList() sorts them.
    const QStringList left = QDir(root + "web_pages").entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, (QStringList{"contact.wpml", "frame.wtml", "index.wpml", "news.wpml",
                                "shop.wpml", "wide.wtml"}));
    for (const QString &file : FourPagesTwoTemplates) {
        const QByteArray stored = TestFiles::readText(root + "web_pages/" + file);
        if (file.endsWith(".wtml")) {
            QCOMPARE(stored, SiteFiles::pageText(file));
            continue;
        }
        // The page must have been rewritten, and reading it back and serialising it must give the
        // very bytes on disk, so the stored form is stable.
        QVERIFY2(stored != SiteFiles::pageText(file), qPrintable(file));
        WebPageData reread(&project, file);
        QVERIFY(reread.load());
        QCOMPARE(reread.toXmlString(QStringLiteral("web_page"), true).toUtf8(), stored);
    }
}

void tst_ProjectLoader::unthreadedDialogShowsTheOutcomeThenCloses()
{
    WebProject project;
    QVERIFY(project.load(makeLoaderSite(site("unthreaded"), FourPagesTwoTemplates), false));
    ProjectLoaderDialog dialog(nullptr, &project, false, QString(), false);

    // Everything arrived before the dialog shows.
    auto *bar = dialog.findChild<QProgressBar *>("progressBar");
    auto *label = dialog.findChild<QLabel *>("label");
    auto *heading = dialog.findChild<QLabel *>("label_2");
    QVERIFY(bar && label && heading);
    QCOMPARE(bar->minimum(), 0);
    // The thread reports a total of 7 for these same files, while the bar's maximum is 6; the last
    // value, 6, therefore fills it.
    QCOMPARE(bar->maximum(), 6);
    QCOMPARE(bar->value(), 6);
    QCOMPARE(label->text(), QStringLiteral("Update references of project"));
    QCOMPARE(heading->text(), QStringLiteral("Loading in progress..."));
    QCOMPARE(dialog.size(), QSize(442, 112));
    // Equal minimum and maximum sizes mean the user can't resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);

    QElapsedTimer timer;
    timer.start();
    // Nothing here closes the dialog, so exec() returns only once it closes by itself; the elapsed
    // time shows that the outcome stayed visible for a while.
    dialog.exec();
    QVERIFY(timer.elapsed() >= 900);
}

// The test class is declared in this source file, so its moc output has to be included below.
QUILLORA_TEST_MAIN(tst_ProjectLoader)
#include "tst_projectloader.moc"
