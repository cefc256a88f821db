#include "support/testcomponentdata.h"
#include "generation/siterunfixture.h"

#include "support/loadedscripts.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "model/publication/websitesynchronizationstatus.h"
#include "model/resources/librariesresource.h"
#include "model/site/pageloaderscript.h"

#include <QtTest>

// The loader's part that a site's waiting pages share: published once,
// under the name its pages load it by.
class TestPageLoaderFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void publishedUnderTheNameThePagesLoad();
    void previousVersionStaysOnePublicationMore();

private:
    InstalledLibraries m_installation;
};

void TestPageLoaderFile::initTestCase()
{
    QVERIFY(m_installation.install());
}

void TestPageLoaderFile::publishedUnderTheNameThePagesLoad()
{
    SiteFolder site;
    site.project.staticFiles()->rebuild();
    SiteFolder::addComponent(site.addPage(QStringLiteral("index.wpml")), QRect(0, 0, 10, 10));
    WebSiteSynchronizationStatus status;
    SiteRun first(site, &status);
    QVERIFY(first.run());

    // The page loads the file the run wrote, first of its scripts.
    const QByteArray page = TestFiles::readText(site.preview() + QStringLiteral("index.html"));
    const QStringList loaded = LoadedScripts::of(QString::fromUtf8(page));
    const QString name = loaded.value(0);
    QCOMPARE(name, PageLoaderScript::sharedFileName());
    QVERIFY(name.startsWith(QLatin1String("zu_page_loader_")) && name.endsWith(QLatin1String(".js")));
    QCOMPARE(QString::fromUtf8(TestFiles::readText(site.preview() + name)),
             PageLoaderScript::sharedCode());
    QVERIFY(PageLoaderScript::sharedCode().contains(QLatin1String("(window.ZU_pageLoader)")));
    QVERIFY(first.generation.generatedFiles().contains(name));

    // Published once: a run after the publication leaves it as it is.
    QVERIFY(TestFiles::writeText(site.preview() + name, "as published"));
    SiteRun second(site, &status);
    QVERIFY(second.run());
    QCOMPARE(TestFiles::readText(site.preview() + name), QByteArray("as published"));
    QVERIFY(second.generation.generatedFiles().contains(name));
}

void TestPageLoaderFile::previousVersionStaysOnePublicationMore()
{
    SiteFolder site;
    site.project.staticFiles()->rebuild();
    SiteFolder::addComponent(site.addPage(QStringLiteral("index.wpml")), QRect(0, 0, 10, 10));
    // The last publication was made by a program whose shared part was
    // another; an unrelated file of that name pattern is no version.
    const QString previous = QStringLiteral("zu_page_loader_0123456789.js");
    const QString unrelated = QStringLiteral("zu_page_loader_notes.txt");
    WebSiteSynchronizationStatus status;
    for (const QString &name : {previous, unrelated}) {
        status.recordPublished(name, QStringLiteral("0123456789"), true);
        QVERIFY(TestFiles::writeText(site.preview() + name, "as published"));
    }

    SiteRun first(site, &status);
    QVERIFY(first.run());
    const QString current = PageLoaderScript::sharedFileName();
    QVERIFY(first.generation.generatedFiles().contains(current));
    QVERIFY(first.generation.generatedFiles().contains(previous));
    QVERIFY(!first.generation.generatedFiles().contains(unrelated));
    QCOMPARE(TestFiles::readText(site.preview() + previous), QByteArray("as published"));

    // Once the current version is published, the previous one goes.
    SiteRun second(site, &status);
    QVERIFY(second.run());
    QVERIFY(second.generation.generatedFiles().contains(current));
    QVERIFY(!second.generation.generatedFiles().contains(previous));
}

QUILLORA_TEST_MAIN(TestPageLoaderFile)
#include "tst_pageloaderfile.moc"
