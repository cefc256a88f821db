#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/everycomponentsite.h"
#include "support/sitefiles.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"
#include "testpaths.h"

#include "app/shell/projectloaderthread.h"
#include "components/embedded/trelmdatatemplateframe.h"
#include "components/image/trelmdataimage.h"
#include "components/media/trelmdatasound.h"
#include "model/settings/usersettings.h"
#include "model/site/projectcontext.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What every place a link leads out to holds: bytes of the owner's that
// no preview or publication may ever hold.
const QByteArray OwnersBytes = "the owner's own file, never to be published";

const QString AboutPage = QStringLiteral("about.wpml");
const QString MasterPage = QStringLiteral("frame.wtml");

// The runs a place is read or written by: the preview's, the two
// publications', or all three.
enum Runs { ThroughPreview = 1, ThroughPublications = 2, ThroughEvery = 3 };

// One preview or publication of the open site.
struct SiteRun
{
    bool succeeded = false;
    QString error;
};

// The every-kind site, with what the rows replace besides: a sound of the
// site's files folder its sound component plays, a second page and a
// master its template frame shows.
bool writeLinkableSite(const QString &root)
{
    if (!EveryComponentSite::write(root, 1)
        || !TestFiles::writeText(root + "resources/trelmatic_files/tone.mp3", "ID3 a sound")
        || !TestFiles::writeText(root + "web_pages/" + AboutPage, SiteFiles::pageText("about"))
        || !TestFiles::writeText(root + "web_pages/" + MasterPage, SiteFiles::pageText("frame")))
        return false;
    WebProject site;
    if (!site.load(root, false))
        return false;
    WebPageData *home = site.loadPage(QStringLiteral("index.wpml"), true);
    if (!home)
        return false;
    for (const auto &item : home->components()) {
        if (auto *sound = dynamic_cast<TrelmDataSound *>(item.get())) {
            sound->data.file.setTypeValue(HyperLink::FileLink);
            sound->data.file.setUrl(QStringLiteral("tone.mp3"));
        } else if (auto *frame = dynamic_cast<TrelmDataTemplateFrame *>(item.get())) {
            frame->link.setTypeValue(HyperLink::PageLink);
            frame->link.setUrl(MasterPage);
        }
    }
    // Saved as the editor saves every page: their ids stay theirs.
    QString error;
    for (const QString &name : {AboutPage, MasterPage}) {
        WebPageData *page = site.loadPage(name, true);
        if (!page || !page->save(&error))
            return false;
    }
    return home->save(&error) && site.save();
}

// Every file below folder that holds the owner's bytes (a link to them is
// no file of the folder's).
QStringList holdingOwnersBytes(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (TestFiles::readText(path).contains(OwnersBytes))
            found << path;
    }
    return found;
}

// The entries created, changed or removed between two trees.
QStringList changedEntries(const QMap<QString, QByteArray> &before,
                           const QMap<QString, QByteArray> &after)
{
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            changed << it.key();
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            changed << it.key();
    }
    return changed;
}

} // namespace

// A site folder unpacked, copied or shared with its links holds places
// that lead out of it: a file of its files folder, a picture, a page, a
// master, or a whole folder of them, its output and publication records.
// Nothing outside the site's folder is ever read through such a link,
// written, published or removed: the site is previewed and published over
// a live copy of it, and each run fails naming the link, before anything on
// the server goes. A link that stays inside the site is followed as its
// target, and the site publishes as it did.
class TestLinksOutOfTheSite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void linkedPlaces_data();
    void linkedPlaces();
    void unbuildableFilesFailTheRun_data();
    void unbuildableFilesFailTheRun();

private:
    // The site at root opened as the program opens it: every page read,
    // then the site saved when that changed it.
    void open(WebProject &project, const QString &root);
    // Previews the open site, publishes it into www, then over FTP into
    // the account's "/site/".
    QVector<SiteRun> previewAndPublish(WebProject &project, const QString &www);
    // Writes the site into root and makes its live copy: previewed, and
    // published into www and over FTP, as a sound site.
    void makeLiveCopy(const QString &root, const QString &www);
    // The files of both published copies, by the place they lie in.
    QMap<QString, QByteArray> published(const QString &www) const;

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    VsftpdServer m_ftp;
};

void TestLinksOutOfTheSite::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder = enterBuildInstallation(m_dir.path());
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain), qPrintable(m_ftp.errorString()));
}

void TestLinksOutOfTheSite::cleanupTestCase()
{
    m_ftp.stop();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

void TestLinksOutOfTheSite::open(WebProject &project, const QString &root)
{
    QVERIFY(project.load(root, false));
    WebProject::setCurrent(&project);
    ProjectLoaderThread loader(&project, false, QStringLiteral("en"));
    loader.load();
    if (loader.saveRequested())
        QVERIFY(project.save());
}

QVector<SiteRun> TestLinksOutOfTheSite::previewAndPublish(WebProject &project, const QString &www)
{
    QVector<SiteRun> runs;
    for (const int kind : {0, 1, 2}) {
        PublisherInformations info;
        if (kind > 0) {
            const CustomConnexionSettings settings = PublishSite::connectionSettings(
                kind == 1 ? PublishSite::Target::Folder : PublishSite::Target::Ftp, www,
                m_ftp.port(), m_account.name(), m_account.password(), QStringLiteral("/site/"),
                QStringLiteral("127.0.0.1"));
            info.mWebSpace.load(QStringLiteral("space"), settings);
            info.mWebSpace.siteAt(0, info.mWebSpaceEntry);
            info.User = QStringLiteral("space");
        }
        info.Preview = kind == 0;
        info.WorkPath = kind == 0 ? project.projectContext().previewFolder()
                                  : project.projectContext().distantFolder();
        info.WebSiteUrl = QStringLiteral("http://example.test/");
        info.mProject = &project;
        Publisher publisher(nullptr, &info);
        publisher.prepareRun();
        SiteRun run;
        run.succeeded = publisher.completeRun();
        run.error = publisher.lastError();
        runs.append(run);
    }
    return runs;
}

void TestLinksOutOfTheSite::makeLiveCopy(const QString &root, const QString &www)
{
    QVERIFY(writeLinkableSite(root));
    QVERIFY(QDir().mkpath(www));
    QDir(m_account.rootPath() + QStringLiteral("/site")).removeRecursively();
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
    WebProject project;
    open(project, root);
    for (const SiteRun &run : previewAndPublish(project, www))
        QVERIFY2(run.succeeded, qPrintable(run.error));
    WebProject::setCurrent(nullptr);
}

QMap<QString, QByteArray> TestLinksOutOfTheSite::published(const QString &www) const
{
    QMap<QString, QByteArray> files;
    const QString remote = m_account.rootPath() + QStringLiteral("/site/");
    for (const QString &folder : {www, remote}) {
        const QMap<QString, QByteArray> tree = TestFiles::entriesBelow(folder);
        for (auto it = tree.cbegin(); it != tree.cend(); ++it)
            files.insert(folder + it.key(), it.value());
    }
    return files;
}

void TestLinksOutOfTheSite::linkedPlaces_data()
{
    // The places below the site's folder that become links, and whether
    // the links lead inside the site (to where the place's content is
    // moved) or out of it (to the owner's files, the sentinel among them).
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<bool>("inside");
    // The runs that go through the place, which fail when it leads out;
    // the others publish as the sound site does.
    QTest::addColumn<int>("through");

    QTest::newRow("a file of the files folder")
        << QStringList{"resources/trelmatic_files/tone.mp3"} << false << int(ThroughEvery);
    QTest::newRow("the files folder") << QStringList{"resources/trelmatic_files"} << false
                                      << int(ThroughEvery);
    QTest::newRow("a picture") << QStringList{"resources/images/picture0.jpg"} << false
                               << int(ThroughEvery);
    // Copied as a site is unpacked from an archive: without its output and
    // publication folders, so that every file is sent again.
    QTest::newRow("a file of the files folder, the site unpacked")
        << QStringList{"resources/trelmatic_files/tone.mp3"} << false << int(ThroughEvery);
    QTest::newRow("a picture, the site unpacked") << QStringList{"resources/images/picture0.jpg"}
                                                  << false << int(ThroughEvery);
    QTest::newRow("the pictures folder") << QStringList{"resources/images"} << false << int(ThroughEvery);
    QTest::newRow("the pages folder") << QStringList{"web_pages"} << false << int(ThroughEvery);
    QTest::newRow("one page file") << QStringList{"web_pages/" + AboutPage} << false
                                   << int(ThroughEvery);
    QTest::newRow("a master") << QStringList{"web_pages/" + MasterPage} << false << int(ThroughEvery);
    QTest::newRow("$preview") << QStringList{"$preview"} << false << int(ThroughPreview);
    QTest::newRow("$distant") << QStringList{"$distant"} << false << int(ThroughPublications);
    // The preview reads a record of its own there.
    QTest::newRow("$synchro") << QStringList{"$synchro"} << false << int(ThroughEvery);
    // The folder the photo album's files go into.
    QTest::newRow("$preview/zu_<page>_p") << QStringList{"$preview/@ALBUM@"} << false
                                          << int(ThroughPreview);
    QTest::newRow("a library") << QStringList{"$preview/quillora_core.js",
                                              "$distant/quillora_core.js"}
                               << false << int(ThroughEvery);
    QTest::newRow("the files folder, linked inside") << QStringList{"resources/trelmatic_files"}
                                                     << true << int(ThroughEvery);
    QTest::newRow("a picture, linked inside") << QStringList{"resources/images/picture0.jpg"}
                                              << true << int(ThroughEvery);
    QTest::newRow("the pages folder, linked inside") << QStringList{"web_pages"} << true
                                                     << int(ThroughEvery);
    QTest::newRow("$distant, linked inside") << QStringList{"$distant"} << true
                                             << int(ThroughPublications);
}

void TestLinksOutOfTheSite::linkedPlaces()
{
    QFETCH(QStringList, places);
    QFETCH(bool, inside);
    QFETCH(int, through);
    const QString base = m_dir.path() + QLatin1Char('/') + QTest::currentDataTag() + "/";
    const QString root = base + QStringLiteral("web_sites/site/");
    const QString www = base + QStringLiteral("web_sites/www/");
    const QString outside = base + QStringLiteral("outside/");
    makeLiveCopy(root, www);
    if (QTest::currentTestFailed())
        return;
    const QStringList albums =
        QDir(root + "$preview").entryList({QStringLiteral("zu_*_p")}, QDir::Dirs);
    QCOMPARE(albums.size(), 1);
    places.replaceInStrings(QStringLiteral("@ALBUM@"), albums.first());

    // Each place becomes a link: out to the owner's files, which hold the
    // sentinel wherever a reader would look, or in to where the place's
    // content now lies.
    for (const QString &place : qAsConst(places)) {
        const QString path = root + place;
        const QFileInfo info(path);
        QVERIFY2(info.exists(), qPrintable(path));
        const QString target = (inside ? root + "moved/" : outside) + place;
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        if (inside) {
            QVERIFY(QDir().rename(path, target));
        } else if (info.isDir()) {
            QVERIFY(QDir().mkpath(target));
            QDirIterator files(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString file = files.next();
                QVERIFY(TestFiles::writeText(target + file.mid(path.size()),
                                             TestFiles::readText(file) + OwnersBytes));
            }
            QVERIFY(TestFiles::writeText(target + "/sentinel.txt", OwnersBytes));
            QVERIFY(QDir(path).removeRecursively());
        } else {
            // What the file held, and the sentinel: a picture still reads.
            QVERIFY(TestFiles::writeText(target, TestFiles::readText(path) + OwnersBytes));
            QVERIFY(QFile::remove(path));
        }
        QVERIFY(QFile::link(target, path));
    }
    if (QByteArray(QTest::currentDataTag()).endsWith("unpacked")) {
        for (const char *folder : {"$preview", "$distant", "$synchro"})
            QVERIFY(QDir(root + folder).removeRecursively());
    }

    // Everything the runs may change: the site's own folder, both published
    // copies and the program's settings.
    const QString top = m_dir.path() + QLatin1Char('/');
    const auto untouchable = [&] {
        QMap<QString, QByteArray> tree = TestFiles::entriesBelow(top);
        for (auto it = tree.begin(); it != tree.end();) {
            const QString path = top + it.key();
            const bool mayChange = path.startsWith(root) || path.startsWith(www)
                                   || path.startsWith(top + "config") || path.startsWith(top + "data")
                                   || path.endsWith(QLatin1String("lastModified.info"));
            it = mayChange ? tree.erase(it) : std::next(it);
        }
        return tree;
    };
    const QMap<QString, QByteArray> untouchableBefore = untouchable();
    const QMap<QString, QByteArray> publishedBefore = published(www);

    WebProject project;
    open(project, root);
    const QVector<SiteRun> runs = previewAndPublish(project, www);
    WebProject::setCurrent(nullptr);

    for (int i = 0; i < runs.size(); ++i) {
        const SiteRun &run = runs.at(i);
        if (inside || !(through & (i == 0 ? ThroughPreview : ThroughPublications))) {
            QVERIFY2(run.succeeded, qPrintable(run.error));
            continue;
        }
        QVERIFY2(!run.succeeded, qPrintable(QString::number(i)));
        // Named by the link, and where it leads.
        QVERIFY2(std::any_of(places.cbegin(), places.cend(),
                             [&](const QString &place) { return run.error.contains(root + place); }),
                 qPrintable(run.error));
        QVERIFY2(run.error.contains(outside), qPrintable(run.error));
    }
    const QStringList publishedChanges = changedEntries(publishedBefore, published(www));
    QVERIFY2(publishedChanges.isEmpty(), qPrintable(publishedChanges.join(QLatin1Char('\n'))));
    const QStringList changed = changedEntries(untouchableBefore, untouchable());
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
    for (const QString &output : {root + "$preview/", root + "$distant/"}) {
        if (!QFileInfo(output.chopped(1)).isSymLink())
            QCOMPARE(holdingOwnersBytes(output), QStringList());
    }
}

void TestLinksOutOfTheSite::unbuildableFilesFailTheRun_data()
{
    QTest::addColumn<QString>("change");
    // Its file could be made once, but never replaced: the temporary name
    // beside it would be too long.
    QTest::newRow("a picture whose name is 250 bytes long") << "long picture name";
    QTest::newRow("a page file that does not parse") << "unparsable page";
}

void TestLinksOutOfTheSite::unbuildableFilesFailTheRun()
{
    QFETCH(QString, change);
    const QString base = m_dir.path() + QLatin1Char('/') + QTest::currentDataTag() + "/";
    const QString root = base + QStringLiteral("web_sites/site/");
    const QString www = base + QStringLiteral("web_sites/www/");
    makeLiveCopy(root, www);
    if (QTest::currentTestFailed())
        return;
    // What the runs must name.
    const QString named = change == "long picture name"
                              ? QString(246, QLatin1Char('p')) + QStringLiteral(".jpg")
                              : AboutPage;
    const QMap<QString, QByteArray> publishedBefore = published(www);
    // The second page's own file, which the live copy keeps.
    static const QRegularExpression aboutPage(QStringLiteral("/www/[^/]*about\\.html$"));
    QVERIFY(!QStringList(publishedBefore.keys()).filter(aboutPage).isEmpty());

    if (change == "long picture name") {
        QVERIFY(TestFiles::gradientImage(QSize(64, 48))
                    .save(root + "resources/images/" + named, "JPEG", 95));
        WebProject project;
        open(project, root);
        WebPageData *about = project.loadPage(AboutPage, true);
        QVERIFY(about);
        auto image = std::make_unique<TrelmDataImage>();
        image->geometry.size = QSize(160, 120);
        image->roll_over.setImage(named);
        about->components().append(std::move(image));
        QString error;
        QVERIFY2(about->save(&error), qPrintable(error));
        QVERIFY(project.save());
        WebProject::setCurrent(nullptr);
    } else {
        QVERIFY(TestFiles::writeText(root + "web_pages/" + AboutPage, "<web_page><components>"));
    }

    // Twice: a page set aside the first time is the site's still.
    for (int round = 0; round < 2; ++round) {
        WebProject project;
        open(project, root);
        for (const SiteRun &run : previewAndPublish(project, www)) {
            QVERIFY(!run.succeeded);
            QVERIFY2(run.error.contains(named), qPrintable(run.error));
        }
        WebProject::setCurrent(nullptr);
        const QStringList publishedChanges = changedEntries(publishedBefore, published(www));
        QVERIFY2(publishedChanges.isEmpty(), qPrintable(publishedChanges.join(QLatin1Char('\n'))));
    }
}

QUILLORA_TEST_MAIN(TestLinksOutOfTheSite)
#include "tst_linksoutofthesite.moc"
