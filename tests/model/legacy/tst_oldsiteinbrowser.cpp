#include "support/reopenedsite.h"
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/button/trelmdatabutton.h"
#include "components/embedded/trelmdatahtml.h"
#include "components/frame/trelmdataframe.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "support/generationrun.h"
#include "support/pagescriptprobe.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "core/values/dropshadowvalue.h"

#include <QDir>
#include <QtTest>

// A site written by the previous generation of the program: its page is
// opened, saved and opened again as current components, then published to
// the local preview and shown by a real browser.
class TestOldSiteInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensSavesReopensAndShows();

private:
    static QStringList classNames(const WebPageData *page);

    QString m_previousFolder;
};

void TestOldSiteInBrowser::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The installation data of this build: the page libraries.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
}

void TestOldSiteInBrowser::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

QStringList TestOldSiteInBrowser::classNames(const WebPageData *page)
{
    QStringList names;
    for (const auto &component : page->components())
        names << component->className();
    return names;
}

void TestOldSiteInBrowser::opensSavesReopensAndShows()
{
    // The site's folder: a project file, and a page as the previous
    // generation wrote it.
    SiteFolder site({QStringLiteral("en")});
    const QString pagePath = site.project.projectContext().pagesFolder() + "index.wpml";
    QVERIFY(TestFiles::writeText(
        pagePath, TestFiles::readText(QLatin1String(TestPaths::SourceDir)
                                      + "/tests/model/data/older-site/index.wpml")));
    site.project.projectFileName() = QStringLiteral("web_project.xml");
    QVERIFY(site.project.save());
    WebProject old;
    QVERIFY(old.load(site.root(), false));
    WebProject::setCurrent(&old);

    // Opened: the older records are current components, the counter is gone.
    const QStringList current{QStringLiteral("TrelmDataFrame"), QStringLiteral("TrelmDataHtml"),
                              QStringLiteral("TrelmDataButton")};
    WebPageData *page = old.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    QCOMPARE(classNames(page), current);
    auto *button = dynamic_cast<TrelmDataButton *>(page->components().at(2));
    QVERIFY(button);
    // The look's older keys: relief, shadow switch and shape.
    QVERIFY(button->graphic_props.isStyle2());
    QVERIFY(button->graphic_props.shadow().mEnabled);
    QCOMPARE(button->graphic_props.corner, 50);
    const QColor blue(0x33, 0x66, 0x99);
    QCOMPARE(button->graphic_props.state_normal.bg.color.color(), blue);
    QCOMPARE(button->graphic_props.state_normal.border_color.color(), blue.darker(150));

    // Saved in the current format only; the site opened again from its
    // folder holds the same current components.
    QString error;
    QVERIFY2(page->save(&error), qPrintable(error));
    const QByteArray saved = TestFiles::readText(pagePath);
    for (const char *older : {"WebComp", "TRELMATIC_URL", "<code ", "has_3d_effect", "has_shadow",
                              "but_shape_type", "counter_data"})
        QVERIFY2(!saved.contains(older), older);
    QVERIFY(old.save());
    WebProject::setCurrent(nullptr);
    ReopenedSite reopenedSite(site.root());
    QVERIFY(reopenedSite.isOpen());
    WebProject &reopened = reopenedSite.project();
    page = reopened.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    QCOMPARE(classNames(page), current);
    auto *frame = dynamic_cast<TrelmDataFrame *>(page->components().at(0));
    auto *block = dynamic_cast<TrelmDataHtml *>(page->components().at(1));
    button = dynamic_cast<TrelmDataButton *>(page->components().at(2));
    QVERIFY(frame && block && button);
    QCOMPARE(frame->geometry.pos, QPoint(10, 20));
    QCOMPARE(frame->frame_data.link.trimmedUrl(), QStringLiteral("http://127.0.0.1:1/framed.html"));
    QVERIFY(frame->unid != QLatin1String("frame-2009"));
    QCOMPARE(block->html_data.code(), QStringLiteral("<a href=\"ZU_INTERN_URL[plan.pdf]\">Plan</a>"));
    QCOMPARE(button->graphic_props.corner, 50);
    QVERIFY(button->graphic_props.isStyle2());
    QCOMPARE(button->unid, QStringLiteral("button-2009"));

    // Published to the local preview and shown without a script error.
    GenerationRun run(&reopened, site.preview(), true);
    QVERIFY(run.generate());
    QVERIFY(run.generatedFiles().contains(QStringLiteral("index.html")));

    QVERIFY(TestFiles::readText(site.preview() + "index.html").contains("zu-button-link"));
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        site.preview() + "index.html",
        QStringLiteral("(function () {"
                       "  var b = document.querySelector('.zu-button-link').getBoundingClientRect();"
                       "  return 'button ' + b.width + ' ' + b.height; })()"));
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString report = PageScriptProbe::report(browser);
    QVERIFY2(browser.dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("button 130 30")), qPrintable(report));
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(TestOldSiteInBrowser)
#include "tst_oldsiteinbrowser.moc"
