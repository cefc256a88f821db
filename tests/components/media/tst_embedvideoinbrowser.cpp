/*
 * Carries a single video through the editor, the page file, the generator and a browser in one
 * long test function. Each stage works on the result of the one before, so the first failed check
 * ends the run. PageView gives the editor just the video's inspector page and keeps a pointer to
 * it, through which the test types the address. The page read back from disk is put into the page
 * cache before generating, so the published page stems from the file and not from the editor's
 * objects. The current folder and the current project are shared by the whole program and are set
 * before the work starts.
 */
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "components/media/inspectorvideo_general.h"
#include "components/media/trelmdatavideov4.h"
#include "editor/view/wysiwygview.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "support/generationrun.h"
#include "support/pagescriptprobe.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/styled/plaintexthighlighter.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace {

// A page view whose inspector holds one sheet. The second using line puts resetEditor in the
// public part, so that the test can call it.
class PageView : public WysiwygView
{
public:
    using WysiwygView::WysiwygView;
    using WysiwygView::resetEditor;

    // Null until the base class has called createInspectorSheets, so the view must be set up
    // before the test uses it.
    InspectorVideo_general *page = nullptr;

protected:
    void createInspectorSheets() override
    {
        page = new InspectorVideo_general(inspector());
        inspector()->addSheet(page);
    }
};

} // namespace

// An embed-code video placed on a page through the scene, its address typed
// into its inspector page, saved, opened again, published and shown in a
// real browser, which holds the service's player frame without a script
// error. The browser resolves no outside name, so the frame stays empty.
class TestEmbedVideoInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placedTypedSavedPublishedAndShown();

private:
    // The folder that was current before the run; initTestCase changes it and cleanupTestCase goes
    // back to it.
    QString m_previousFolder;
};

void TestEmbedVideoInBrowser::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The installation data of this build: the page libraries.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    // One library file is checked as a sample, so that missing installation data is reported
    // before the long test begins.
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "jquery.js"));
}

void TestEmbedVideoInBrowser::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestEmbedVideoInBrowser::placedTypedSavedPublishedAndShown()
{
    SiteFolder site({QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));

    PageView view;
    view.setInspectorParent(&view);
    view.attachScene(new WysiwygScene(&view));
    WysiwygScene *scene = view.scene();
    scene->setSceneRect(0, 0, 1000, 1000);
    view.resetEditor();
    view.resize(1100, 900);
    // A field gets the keyboard focus only in an active window, so the view is shown, activated
    // and waited for before anything is typed.
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));

    // The scene takes the type name and the XML of the data and gives back an id, by which the
    // item is then found. The last true marks the component as new.
    const QString id = scene->createComponent(
        QStringLiteral("TrelmDataVideoV4"),
        TrelmDataVideoV4().toXmlString(QStringLiteral("dump"), true), true, QString(), true);
    WysiwygComponent *item = scene->componentById(id);
    QVERIFY(item);
    // Selecting binds the inspector page to this component. Text typed before that would have no
    // data to go to.
    item->setSelected(true);
    auto *video = dynamic_cast<TrelmDataVideoV4 *>(item->componentData());
    QVERIFY(video);
    QCOMPARE(video->geometry.size, QSize(260, 220));
    const QString typed = QStringLiteral("https://youtu.be/Zq9");
    view.page->ui.edit_online_code->setFocus();
    QTest::keyClicks(view.page->ui.edit_online_code, typed);
    QCOMPARE(video->data.online_code, typed);

    // The position is set before the clone and the dump are made, so both contain it. The page
    // gets a clone so that its list and the scene item each have an object of their own.
    video->geometry.pos = QPoint(40, 60);
    home->components().append(video->clone());
    const QString placed = video->toXmlString(QStringLiteral("dump"), true);

    // Saved, then read again from its file: the text is kept as typed.
    QString error;
    QVERIFY2(home->save(&error), qPrintable(error));
    QVERIFY(TestFiles::readText(site.project.projectContext().pagesFolder() + "index.wpml")
                .contains("<online_code val=\"https://youtu.be/Zq9\"/>"));
    // The old page is dropped from the cache and a new one is loaded from disk. Comparing its
    // whole XML with the earlier dump covers each written field, not just the address. The
    // variable home is not used past this point.
    site.project.pageCache()->clear();
    auto *reread = new WebPageData(&site.project, QStringLiteral("index.wpml"));
    QVERIFY2(reread->load(QString(), &error), qPrintable(error));
    QCOMPARE(reread->components().size(), 1);
    auto *readVideo = dynamic_cast<TrelmDataVideoV4 *>(reread->components().at(0));
    QVERIFY(readVideo);
    QCOMPARE(readVideo->data.online_code, typed);
    QCOMPARE(readVideo->toXmlString(QStringLiteral("dump"), true), placed);
    site.project.pageCache()->insert(QStringLiteral("index.wpml"), reread);

    PublisherInformations info = GenerationRun::makeInfo(&site.project, site.preview(), false);
    ProjectGeneration run(nullptr, &info, nullptr);
    run.generate_1();
    QVERIFY(run.generate_2());
    QVERIFY(run.generatedFiles().contains(QStringLiteral("index.html")));

    // The id is built from the unid of the video read back: a unid of u7 would give video-u7-div.
    // It replaces %1 in the script.
    const QString division = QStringLiteral("video-") + readVideo->unid + QStringLiteral("-div");
    // The script returns one line: the number of frames, the first one's address, the size of the
    // division and that of the frame. If the division is missing it returns "no division", which
    // the report then shows.
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        site.preview() + "index.html",
        QStringLiteral("(function () {"
                       "  var d = document.getElementById('%1');"
                       "  if (!d) return 'no division';"
                       "  var f = d.querySelectorAll('iframe');"
                       "  var r = d.getBoundingClientRect();"
                       "  return 'frames ' + f.length + ' ' + (f.length ? f[0].src : '')"
                       "    + ' box ' + r.width + ' ' + r.height"
                       "    + ' frame ' + (f.length ? f[0].offsetWidth + ' ' + f[0].offsetHeight : '');"
                       "})()")
            .arg(division),
        {QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1")});
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString report = PageScriptProbe::report(browser);
    QVERIFY2(browser.dom.contains(QLatin1String("errors 0 \n")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String(
                 "frames 1 https://www.youtube.com/embed/Zq9 box 260 220 frame 260 220")),
             qPrintable(report));
    // The project is part of the local variable site and ends with this function, so the global
    // pointer to it is cleared first.
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(TestEmbedVideoInBrowser)
#include "tst_embedvideoinbrowser.moc"
