#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/media/trelmdataflash.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "model/site/projectcontext.h"
#include "support/generationrun.h"
#include "support/loadedscripts.h"
#include "support/pagescriptprobe.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QDir>
#include <QRegularExpression>
#include <QScriptEngine>
#include <QtTest>

// A Flash component placed on a page, linked to a movie of the site, saved,
// read again and published, then loaded by a real browser, which has no
// Flash player: the page must still run without a script error.
class TestFlashPublishing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shippedLibraryIsValidScript();
    void placedLinkedSavedAndShown();

private:
    QString m_previousFolder;
};

void TestFlashPublishing::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The installation data of this build: the page libraries.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "zu_swfobject.js"));
}

void TestFlashPublishing::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestFlashPublishing::shippedLibraryIsValidScript()
{
    const QString library = QString::fromUtf8(
        TestFiles::readText(LibrariesResource::fileResourcesFolder() + "zu_swfobject.js"));
    QVERIFY(library.contains(QLatin1String("embedSWF:function(")));
    // The bundlers' export statement would stop the script in a page.
    QVERIFY(!library.contains(QLatin1String("module.exports")));
    const QScriptSyntaxCheckResult check = QScriptEngine::checkSyntax(library);
    QVERIFY2(check.state() == QScriptSyntaxCheckResult::Valid, qPrintable(check.errorMessage()));
}

void TestFlashPublishing::placedLinkedSavedAndShown()
{
    SiteFolder site({QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    // Stand-in bytes: no movie can be made here, and none is played.
    QVERIFY(TestFiles::writeText(site.project.projectContext().trelmaticFilesFolder()
                                     + QStringLiteral("intro.swf"),
                                 QByteArray("FWS\x09 stand-in movie")));

    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 1000);
    WysiwygComponent *item = scene.componentById(scene.createComponent(
        QStringLiteral("TrelmDataFlash"), TrelmDataFlash().toXmlString("dump", true), true,
        QString(), true));
    QVERIFY(item);
    auto *flash = dynamic_cast<TrelmDataFlash *>(item->componentData());
    QVERIFY(flash);
    QCOMPARE(flash->geometry.size, QSize(100, 100));
    flash->geometry.pos = QPoint(40, 60);
    flash->geometry.size = QSize(320, 240);
    flash->comp_desc = QStringLiteral("Intro");
    flash->file.setTypeValue(HyperLink::FileLink);
    flash->file.setUrl(QStringLiteral("intro.swf"));
    flash->flash_vars.append(FlashVarEntry(QStringLiteral("lang"), QStringLiteral("$trelm.LANG")));
    flash->flash_vars.append(FlashVarEntry(QStringLiteral("my title"),
                                           QStringLiteral("L'été \"<b>\"</script>")));
    flash->use_fullscreen = true;
    home->components().append(flash->clone());
    const QString placed = flash->toXmlString(QStringLiteral("dump"), true);

    // Saved, then read again from its file.
    QString error;
    QVERIFY2(home->save(&error), qPrintable(error));
    site.project.pageCache()->clear();
    auto *reread = new WebPageData(&site.project, QStringLiteral("index.wpml"));
    QVERIFY2(reread->load(QString(), &error), qPrintable(error));
    QCOMPARE(reread->components().size(), 1);
    auto *read = dynamic_cast<TrelmDataFlash *>(reread->components().at(0));
    QVERIFY(read);
    QCOMPARE(read->toXmlString(QStringLiteral("dump"), true), placed);
    site.project.pageCache()->insert(QStringLiteral("index.wpml"), reread);

    GenerationRun run(&site.project, site.preview(), false);
    QVERIFY(run.generate());
    const QStringList files = run.generatedFiles();
    QVERIFY(files.contains(QStringLiteral("index.html")));
    QVERIFY2(files.contains(QStringLiteral("zu_files/intro.swf")), qPrintable(files.join(' ')));
    QVERIFY(files.contains(QStringLiteral("zu_swfobject.js")));

    QString page = QString::fromUtf8(TestFiles::readText(site.preview() + "index.html"));
    QVERIFY(LoadedScripts::names(page).contains(QLatin1String("zu_swfobject.js")));
    const QString id = QStringLiteral("flash-comp-") + read->unid;
    QVERIFY(page.contains(QStringLiteral("id='%1'").arg(id)));
    // The component's own script, as the page runs it once its scripts
    // have come.
    const QLatin1String open("\n(function() {\n");
    const int start = page.indexOf(open + QLatin1String("var params"));
    const int end = page.indexOf(QLatin1String("})();\n"), start);
    QVERIFY(start >= 0 && end > start);
    const QString script = page.mid(start + open.size(), end - start - open.size());
    QVERIFY2(script.contains(QLatin1String("allowFullScreen:\"true\"")), qPrintable(script));
    // A page of a site in one language has no language of its own.
    QVERIFY2(script.contains(QLatin1String("lang:\"\",")), qPrintable(script));
    QVERIFY2(script.contains(QLatin1String("\"my title\":\"L\\u0027\\u00e9t\\u00e9 ")),
             qPrintable(script));
    QVERIFY2(script.contains(QLatin1String("embedSWF(\"zu_files/intro.swf")), qPrintable(script));
    const QScriptSyntaxCheckResult check = QScriptEngine::checkSyntax(script);
    QVERIFY2(check.state() == QScriptSyntaxCheckResult::Valid, qPrintable(check.errorMessage()));

    // Errors of the page's scripts are collected by a hook set before the
    // page's own scripts run; then the movie's division is reported.
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        site.preview() + "index.html",
        QStringLiteral("(function () {\n"
                       "  var d = document.getElementById('%1');\n"
                       "  return 'flash ' + (d ? d.tagName + ' ' + d.childNodes.length : 'none')\n"
                       "    + '\\nswfobject ' + typeof swfobject;\n"
                       "})()")
            .arg(id));
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString &dom = browser.dom;
    const QString report = PageScriptProbe::report(browser);
    QVERIFY2(dom.contains(QLatin1String("errors 0 \n")), qPrintable(report));
    QVERIFY2(dom.contains(QLatin1String("flash DIV 0\n")), qPrintable(report));
    QVERIFY2(dom.contains(QLatin1String("swfobject object")), qPrintable(report));
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(TestFlashPublishing)
#include "tst_flashpublishing.moc"
