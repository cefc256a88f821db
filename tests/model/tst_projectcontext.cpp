#include "model/projectcontext.h"
#include "model/webproject.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TestProjectContext : public QObject
{
    Q_OBJECT

private slots:
    void folders();
    void setHomePageCommits();
    void touchHomePageRenewsTheId();
    void homePageRoundTrip();
    void pageFileNames();
};

void TestProjectContext::folders()
{
    ProjectContext context;
    context.setRootFolder(QStringLiteral("/w/site_1/"));
    QCOMPARE(context.pagesFolder(), QStringLiteral("/w/site_1/web_pages/"));
    QCOMPARE(context.imagesFolder(), QStringLiteral("/w/site_1/resources/images/"));
    QCOMPARE(context.trelmaticFilesFolder(), QStringLiteral("/w/site_1/resources/trelmatic_files/"));
    QCOMPARE(context.previewFolder(), QStringLiteral("/w/site_1/$preview/"));
    QCOMPARE(context.distantFolder(), QStringLiteral("/w/site_1/$distant/"));
    QCOMPARE(context.synchroFolder(), QStringLiteral("/w/site_1/$synchro/"));
}

void TestProjectContext::setHomePageCommits()
{
    ProjectContext context;
    QVERIFY(context.homePageName().isEmpty());
    context.setHomePage(QStringLiteral("index.wpml"));
    QCOMPARE(context.homePageName(), QStringLiteral("index.wpml"));
    QVERIFY(!context.homePage().isModified());
    const QString id = context.homePage().modificationId();
    QVERIFY(!id.isEmpty());
    context.homePage().setPublishedId(QStringLiteral("index.html"));

    context.setHomePage(QStringLiteral("index.wpml"));
    QCOMPARE(context.homePage().modificationId(), id);
    QCOMPARE(context.homePage().publishedId(), QStringLiteral("index.html"));

    context.setHomePage(QStringLiteral("welcome.wpml"));
    QVERIFY(context.homePage().modificationId() != id);
    QVERIFY(context.homePage().publishedId().isEmpty());
}

void TestProjectContext::touchHomePageRenewsTheId()
{
    ProjectContext context;
    context.setHomePage(QStringLiteral("index.wpml"));
    context.homePage().setPublishedId(QStringLiteral("index.html"));
    const QString id = context.homePage().modificationId();
    context.touchHomePage();
    QVERIFY(context.homePage().modificationId() != id);
    QVERIFY(context.homePage().publishedId().isEmpty());
}

void TestProjectContext::homePageRoundTrip()
{
    ProjectContext context;
    context.setRootFolder(QStringLiteral("/not/stored/"));
    context.setHomePage(QStringLiteral("index.wpml"));
    const QString xml = context.toXmlString(QStringLiteral("project_context"), false);
    QVERIFY(!xml.contains(QLatin1String("/not/stored/")));
    ProjectContext read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("project_context")));
    QCOMPARE(read.homePageName(), QStringLiteral("index.wpml"));
    QCOMPARE(read.homePage().modificationId(), context.homePage().modificationId());
    QVERIFY(read.rootFolder().isEmpty());
}

void TestProjectContext::pageFileNames()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("web_pages")));
    for (const char *name : {"b.wpml", "a.wpml", "T.wtml", "$corrupted_c.wpml", "notes.txt", "UP.WPML"}) {
        QFile file(dir.path() + QStringLiteral("/web_pages/") + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    WebProject project;
    project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
    const QStringList pages = project.pageFileNames(true, false);
    QCOMPARE(pages.size(), 3);
    QVERIFY(pages.contains(QStringLiteral("UP.WPML")));
    QVERIFY(pages.indexOf(QStringLiteral("a.wpml")) < pages.indexOf(QStringLiteral("b.wpml")));
    QCOMPARE(project.pageFileNames(false, true), QStringList{QStringLiteral("T.wtml")});
    QCOMPARE(project.pageFileNames(true, true).size(), 4);
    QVERIFY(project.pageFileNames(false, false).isEmpty());
}

QTEST_GUILESS_MAIN(TestProjectContext)
#include "tst_projectcontext.moc"
