#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/embedded/trelmdatahtml.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/resources/librariesresource.h"
#include "model/site/pagecontentcode.h"
#include "model/site/siteglobalsettings.h"
#include "support/generationrun.h"
#include "support/loadedscripts.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDir>
#include <QtTest>

// A code block of the author's on a published page: code that would call
// jQuery or the runtime while the page is read, on a page whose scripts may
// otherwise wait for its first paint, is held as text for the runtime, and
// the page waits; where the page's head runs code of the author's, the
// page reads its scripts with its head and the code stands as it was
// written. A held code's markup stands as written for browsers that run no
// script, in a noscript copy.
class TestCodeBlockPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void codeWaitsWithThePage_data();
    void codeWaitsWithThePage();

private:
    QString m_previousFolder;
};

void TestCodeBlockPages::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The installation data of this build: the page libraries.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "quillora_core.js"));
}

void TestCodeBlockPages::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestCodeBlockPages::codeWaitsWithThePage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("siteHeadCode");
    QTest::addColumn<QString>("pageHeadCode");
    // Whether the page's scripts wait for its first paint, and the code is
    // held as text for the runtime.
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<bool>("held");

    const QString script = QStringLiteral("<script type=\"text/javascript\">"
                                          "zuJSQuery('#a').hide(); if (1 < 2 && 3) f();</script>");
    QTest::newRow("a script") << script << "" << "" << true << true;
    QTest::newRow("a script file")
        << "<div id=\"w\"></div><script src=\"https://example.com/widget.js\"></script>" << ""
        << "" << true << true;
    QTest::newRow("a handler run as a picture loads")
        << "<img src=\"a.png\" alt=\"\" onload=\"zuJSQuery(this).show()\"/>" << "" << "" << true
        << true;
    QTest::newRow("a script address")
        << "<a href=\"javascript:zuJSQuery('#a').show()\">A</a>" << "" << "" << true << true;
    // A copy of code that holds a noscript element of its own would end
    // early: there is none.
    QTest::newRow("a script and a noscript element")
        << "<script>zuJSQuery('#a').hide();</script><NoScript><p>Turn scripts on</p></NoScript>"
        << "" << "" << true << true;
    QTest::newRow("markup alone") << "<p>Open every day from 9 to 17 &amp; later.</p>" << ""
                                  << "" << true << false;
    // Code of the author's in the head runs while the page is read: the
    // block's code keeps its place in that order.
    QTest::newRow("a script, the page's head code")
        << script << "" << "<meta name=\"a\" content=\"b\"/>" << false << false;
    QTest::newRow("a script, the site's head code")
        << script << "<script>window.a = 1;</script>" << "" << false << false;
}

void TestCodeBlockPages::codeWaitsWithThePage()
{
    QFETCH(QString, code);
    QFETCH(QString, siteHeadCode);
    QFETCH(QString, pageHeadCode);
    QFETCH(bool, waiting);
    QFETCH(bool, held);

    SiteFolder site({QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    site.project.generalSettings()->setGlobalHeadCode(siteHeadCode);
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    home->backgroundProperties()->head_code = pageHeadCode;
    SiteFolder::addComponent<TrelmDataHtml>(home, QRect(10, 10, 300, 100))
        ->html_data.setCode(code);
    GenerationRun run(&site.project, site.preview(), false);
    QVERIFY(run.generate());
    const QString page = QString::fromUtf8(TestFiles::readText(site.preview() + "index.html"));

    QCOMPARE(!LoadedScripts::of(page).isEmpty(), waiting);
    const QString text = QStringLiteral("<div data-zu-code=\"")
                         + HtmlCssHelpers::toHtmlEntities(code, false) + QStringLiteral("\"></div>");
    QCOMPARE(page.contains(text), held);
    // Held, the code stands as written only in the copy a browser that runs
    // no script shows, which keeps the page's scripts from waiting no more.
    const QString copy = PageContentCode::copyStart() + code + QStringLiteral("</noscript>");
    const bool copied = held && !code.contains(QLatin1String("noscript"), Qt::CaseInsensitive);
    QCOMPARE(page.contains(copy), copied);
    QCOMPARE(page.count(code), held ? int(copied) : 1);
}

QUILLORA_TEST_MAIN(TestCodeBlockPages)
#include "tst_codeblockpages.moc"
