#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/everycomponentsite.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"
#include "testpaths.h"

#include "app/shell/projectloaderthread.h"
#include "model/settings/usersettings.h"
#include "model/site/webproject.h"
#include "support/generationrun.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray Sentinel = "the owner's own file";

// The file names the hostile names aim at, planted in every folder they may
// reach: beside and above the site, the output folders and the remote
// folder.
const QStringList &sentinelNames()
{
    static const QStringList names{QStringLiteral("victim.txt"), QStringLiteral("x.js"),
                                   QStringLiteral("abs.js")};
    return names;
}

// Every file below folder with a digest of its bytes, leaving out the
// folders (relative to it, ending with "/") where the run may write.
QMap<QString, QByteArray> treeOutside(const QString &folder, const QStringList &allowed)
{
    QMap<QString, QByteArray> tree = treeOf(folder);
    for (auto it = tree.begin(); it != tree.end();) {
        bool inside = false;
        for (const QString &prefix : allowed)
            inside = inside || it.key().startsWith(prefix);
        it = inside ? tree.erase(it) : std::next(it);
    }
    return tree;
}

// The files created, changed or removed between two trees.
QStringList changedFiles(const QMap<QString, QByteArray> &before,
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

// The site's own files a page names: by a relative address, and the data
// scripts of its albums and shops by their folders.
QStringList namedFiles(const QByteArray &page)
{
    static const QList<QPair<QRegularExpression, QString>> forms{
        {QRegularExpression(QStringLiteral(
             "(?:src|href|action)=[\"']([^\"'#?:]+\\.(?:js|php|css))(?:\\?[^\"']*)?[\"']")),
         QString()},
        {QRegularExpression(QStringLiteral("zu-gallery param\\[config_key\\(([^)]+)\\)")),
         QStringLiteral("/photo-album-definition.js")},
        {QRegularExpression(QStringLiteral("zu-market param\\[id\\(([^)]+)\\)")),
         QStringLiteral("/market-definition.js")}};
    QStringList names;
    const QString text = QString::fromUtf8(page);
    for (const auto &[form, suffix] : forms) {
        QRegularExpressionMatchIterator it = form.globalMatch(text);
        while (it.hasNext())
            names << it.next().captured(1) + suffix;
    }
    return names;
}

} // namespace

// A site folder put in place by other means than the program's own (copied,
// shared, edited by someone else) may hold names that lead out of the
// folders they are taken in: in the records of the files a component writes
// beside its page, in the ids that name a component's own folder and files,
// in its links to the site's files, in the shop's folder its configuration
// file is published into. Opened as the program opens a site, it
// previews and publishes as a sound one: under sound names, inside the
// output and remote folders, never over a file of the owner's elsewhere.
class TestHostileSiteNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void hostileNamesWriteOnlyInsideTheSite_data();
    void hostileNamesWriteOnlyInsideTheSite();

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    VsftpdServer m_ftp;
};

void TestHostileSiteNames::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder = enterBuildInstallation(m_dir.path());
    QVERIFY(!m_previousFolder.isNull());
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain), qPrintable(m_ftp.errorString()));
}

void TestHostileSiteNames::cleanupTestCase()
{
    m_ftp.stop();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

void TestHostileSiteNames::hostileNamesWriteOnlyInsideTheSite_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("sound site") << QString();
    QTest::newRow("climbing out") << "../../../../victim.txt";
    QTest::newRow("climbing out through a folder") << "album/../../../x.js";
    QTest::newRow("climbing out of a sub-folder") << "../../x.js";
    // Replaced by a path inside the test's folder, where a sentinel lies.
    QTest::newRow("absolute path") << "@ROOT@/abs.js";
    QTest::newRow("line break") << "x&#10;DELE victim.txt";
    QTest::newRow("back-slashes") << "..\\..\\..\\..\\victim.txt";
}

void TestHostileSiteNames::hostileNamesWriteOnlyInsideTheSite()
{
    QFETCH(QString, name);
    // Deep enough that every climb stays inside the test's folder.
    const QString base = m_dir.path() + QStringLiteral("/a/b/c/");
    QDir(base).removeRecursively();
    const QString root = base + QStringLiteral("web_sites/site/");
    const QString www = base + QStringLiteral("web_sites/www/");
    QVERIFY(EveryComponentSite::write(root, 1));
    QVERIFY(QDir().mkpath(www));
    name.replace(QStringLiteral("@ROOT@"), m_dir.path());

    const QString pagePath = root + QStringLiteral("web_pages/index.wpml");
    QString page = QString::fromUtf8(TestFiles::readText(pagePath));
    if (!name.isEmpty()) {
        // Every stored name that becomes a path: the definition records'
        // file names and folders (photo album, shop, both mail forms), every
        // component's id (the album's and the shop's folders, the mail
        // scripts' names, the older contact form's script), and a link to a
        // file of the site.
        static const QRegularExpression reference(
            QStringLiteral("(<definition_file>(?:(?!</definition_file>).)*<ref val=\")[^\"]*\""),
            QRegularExpression::DotMatchesEverythingOption);
        page.replace(reference, QStringLiteral("\\1") + name + QLatin1Char('"'));
        static const QRegularExpression folder(
            QStringLiteral("(</definition_file>\\s*<version val=\"\\d+\"/>\\s*<folder val=\")[^\"]*\""));
        page.replace(folder, QStringLiteral("\\1") + name + QStringLiteral("/\""));
        static const QRegularExpression unid(QStringLiteral("<unid val=\"[^\"]*\"/>"));
        QVERIFY(page.count(unid) >= 20);
        page.replace(unid, QStringLiteral("<unid val=\"") + name + QStringLiteral("\"/>"));
        const QString noLink = QStringLiteral("<url val=\"\"/>\n        <type val=\"0\"/>");
        QVERIFY(page.contains(noLink));
        page.replace(page.indexOf(noLink), noLink.size(),
                     QStringLiteral("<url val=\"") + name
                         + QStringLiteral("\"/>\n        <type val=\"4\"/>"));
        // The older contact form keeps no record of its script: its id
        // names it.
        page.replace(QStringLiteral("</components>"),
                     QStringLiteral("<OBJECT type=\"TrelmDataContactForm5\"><unid val=\"") + name
                         + QStringLiteral("\"/></OBJECT>\n</components>"));
        QVERIFY(TestFiles::writeText(pagePath, page.toUtf8()));
    }

    // The owner's files wherever a name could lead: in every folder from
    // the test's own down to the site's, in the remote folder's parent.
    QStringList folders{m_dir.path() + QLatin1Char('/'), m_dir.path() + QStringLiteral("/a/"),
                        m_dir.path() + QStringLiteral("/a/b/"), base,
                        base + QStringLiteral("web_sites/"), root,
                        m_account.rootPath() + QLatin1Char('/')};
    for (const QString &folder : qAsConst(folders)) {
        for (const QString &sentinel : sentinelNames())
            QVERIFY(TestFiles::writeText(folder + sentinel, Sentinel));
    }
    QDir(m_account.rootPath() + QStringLiteral("/site")).removeRecursively();
    QVERIFY(!m_account.makeFolder(QStringLiteral("site")).isEmpty());
    // What the program may write: the output folders, the publication's
    // folder and records, and the site's own stored files, which the open
    // saves (with the web space's note of the change).
    const QString siteFolder = QStringLiteral("a/b/c/web_sites/site/");
    const QStringList allowed{siteFolder + QStringLiteral("$preview/"),
                              siteFolder + QStringLiteral("$distant/"),
                              siteFolder + QStringLiteral("$synchro/"),
                              siteFolder + QStringLiteral("web_pages/"),
                              siteFolder + QStringLiteral("resources/"),
                              siteFolder + QStringLiteral("web_project.xml"),
                              QStringLiteral("a/b/c/web_sites/www/"),
                              QStringLiteral("a/b/c/lastModified.info"),
                              QStringLiteral("config/"),
                              QStringLiteral("data/")};
    const QMap<QString, QByteArray> before = treeOutside(m_dir.path(), allowed);
    const QMap<QString, QByteArray> serverBefore =
        treeOutside(m_account.rootPath(), {QStringLiteral("site/")});

    // Opened as the program opens a site: every page read, then the site
    // saved when that changed it.
    WebProject project;
    QVERIFY(project.load(root, false));
    WebProject::setCurrent(&project);
    ProjectLoaderThread loader(&project, false, QStringLiteral("en"));
    loader.load();
    QCOMPARE(loader.saveRequested(), !name.isEmpty());
    if (loader.saveRequested())
        QVERIFY(project.save());
    if (!name.isEmpty()) {
        // Saved with sound names: a hostile one is read nowhere again.
        const QString saved = QString::fromUtf8(TestFiles::readText(pagePath));
        QVERIFY2(!saved.contains(QStringLiteral("val=\"") + name), qPrintable(name));
    }

    // The shop's folder, which its configuration file is published into,
    // as the project stores it.
    project.setShopInstallName(name);
    project.registerGlobalResource(
        new TextFileResource(QStringLiteral("_.config.php"), "<?php // the shop's settings\n"));

    GenerationRun preview(&project, project.projectContext().previewFolder(), true);
    QVERIFY(preview.generate());
    QCOMPARE(preview.generation.failedFiles(), QStringList());

    for (const bool overFtp : {false, true}) {
        const PublishSite::Target target =
            overFtp ? PublishSite::Target::Ftp : PublishSite::Target::Folder;
        const CustomConnexionSettings settings = PublishSite::connectionSettings(
            target, www, m_ftp.port(), m_account.name(), m_account.password(),
            QStringLiteral("/site/"), QStringLiteral("127.0.0.1"));
        PublisherInformations info;
        info.mWebSpace.load(QStringLiteral("space"), settings);
        info.mWebSpace.siteAt(0, info.mWebSpaceEntry);
        info.User = QStringLiteral("space");
        info.WorkPath = project.projectContext().distantFolder();
        info.WebSiteUrl = QStringLiteral("http://example.test/");
        info.mProject = &project;
        Publisher publisher(nullptr, &info);
        publisher.prepareRun();
        QVERIFY2(publisher.completeRun(), qPrintable(publisher.lastError()));
    }
    WebProject::setCurrent(nullptr);

    const QStringList changed = changedFiles(before, treeOutside(m_dir.path(), allowed));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral(", "))));
    const QStringList changedOnServer = changedFiles(
        serverBefore, treeOutside(m_account.rootPath(), {QStringLiteral("site/")}));
    QVERIFY2(changedOnServer.isEmpty(), qPrintable(changedOnServer.join(QStringLiteral(", "))));

    // Each published tree holds what its pages name, the files of the
    // components under their sound names among them.
    const QString preview_ = project.projectContext().previewFolder();
    const QString remote = m_account.rootPath() + QStringLiteral("/site/");
    for (const QString &published : {preview_, www, remote}) {
        const QStringList names = namedFiles(TestFiles::readText(published + "index.html"));
        QVERIFY2(names.filter(QStringLiteral("photo-album-definition")).size() == 1,
                 qPrintable(names.join(QLatin1Char(' '))));
        QVERIFY2(names.filter(QStringLiteral("market-definition")).size() == 1,
                 qPrintable(names.join(QLatin1Char(' '))));
        for (const QString &file : names)
            QVERIFY2(QFileInfo::exists(published + file), qPrintable(published + file));
        QStringList files;
        FileSystemUtil::findFiles(published, files, true);
        for (const QString &file : qAsConst(files)) {
            for (const QString &sentinel : sentinelNames())
                QVERIFY2(!file.endsWith(sentinel), qPrintable(file));
        }
    }
}

QUILLORA_TEST_MAIN(TestHostileSiteNames)
#include "tst_hostilesitenames.moc"
