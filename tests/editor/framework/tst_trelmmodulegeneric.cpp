/*
 * Checks how components placed in a scene are turned into images by WebKit, when a change leads to
 * a new load, and what the component paints meanwhile. A test creates a component by class name
 * from an XML dump, takes its RenderModule, asks for a load and waits for webkitContentLoaded
 * before it measures the blue box in the rendering. Two ways of rendering run side by side:
 * through pages shared by the view, or in a page the module owns. init() builds a new project,
 * scene and view for each test, with the project made current before the scene exists. The
 * remaining tests cover the language masking menu, border changes and small painted details.
 */
#include "support/imageprobe.h"
#include "support/inlineregistration.h"
#include "support/pageviewstandin.h"
#include "support/testprogram.h"
#include "editor/rendermodule.h"
#include "testpaths.h"

#include "model/site/trelmdatageneric.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygcomponentbutton.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "editor/framework/customwebpage.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopsynchronizer.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

// A component that publishes a blue box of its size and a probe of the
// placeholders the editor fills in.
class RenderData : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    // The box uses position offset 0, so the editor puts it at the margin of 30. The probe holds
    // placeholders whose replaced text can be read back: offset 5 becomes 35, the rotation 0 and
    // the image root nothing, which gives "35|0|end".
    QString generateHtml(HTMLElementTemplateContext *context) override
    {
        Q_UNUSED(context)
        return QStringLiteral("<div id='box' style='position:absolute;left:#_ZU_POSITIONX_(0)#px;"
                              "top:#_ZU_POSITIONY_(0)#px;width:%1px;height:%2px;"
                              "background-color:rgb(0,0,255);z-index:#_ZU_ZINDEX_(0)#'></div>"
                              "<span id='probe' style='display:none'>#_ZU_POSITIONX_(5)#|"
                              "#_ZU_ROTATION_(0)#|#_ZU_IMG_ROOT_#end</span>")
            .arg(geometry.size.width())
            .arg(geometry.size.height());
    }
    // The tests cast the item's module to RenderModule to reach its state, so the component has to
    // create that type.
    WysiwygModuleGeneric *createModule() override { return new RenderModule; }
    bool hasContent() const override { return content; }

    bool content = false;
};

// A component rendered in a page of its own.
class OwnPageRenderData : public RenderData
{
    QUILLORA_XML_CLASS

public:
    // With true the module has a page from its creation on, so renderer() can be used before the
    // first load. Modules made without it have no renderer() of their own.
    WysiwygModuleGeneric *createModule() override { return new RenderModule(true); }
};

// A shop component: its class name says so; like the shop's, it renders in
// a page of its own.
class RenderDataPrestaShopCart : public OwnPageRenderData
{
    // Adds nothing to its base, so a difference in behaviour from OwnPageRenderData can come from
    // the class name alone.
    QUILLORA_XML_CLASS
};

// A component placed as published components are: its box carries its
// page position in the position markers.
class PlacedRenderData : public RenderData
{
    QUILLORA_XML_CLASS

public:
    // The position comes from sizeCss() and not from a fixed offset, so the geometry's page
    // position passes through the markers and has to be taken out again for the rendering.
    QString generateHtml(HTMLElementTemplateContext *context) override
    {
        return QStringLiteral("<div style='") + sizeCss(context, geometry.z)
            + QStringLiteral("background-color:rgb(0,0,255);'></div>");
    }
};

// createComponent() is given these class names as strings, so a class used by a test has to be
// registered under its name.
QUILLORA_REGISTER_XML_CLASS(RenderData);
QUILLORA_REGISTER_XML_CLASS(OwnPageRenderData);
QUILLORA_REGISTER_XML_CLASS(RenderDataPrestaShopCart);
QUILLORA_REGISTER_XML_CLASS(PlacedRenderData);

namespace {

// Writes the XML that createComponent() reads. The dump is made from a RenderData even when add()
// asks for another class, because the class name travels beside the dump and the derived classes
// hold no further fields.
QString renderDump(const QSize &size, const QPoint &pos = {100, 100}, int border = 0,
                   const QStringList &hidden = {})
{
    RenderData data;
    data.geometry.pos = pos;
    data.geometry.size = size;
    data.background.border_size = border;
    data.hidden_langs = hidden;
    return data.toXmlString(QStringLiteral("dump"), true);
}

class tst_TrelmModuleGeneric : public QObject
{
    Q_OBJECT

private:
    // Creates the component and returns its module, or null if the scene holds no such item or the
    // module is of another type. The module belongs to the item, so the pointer is good only as
    // long as the scene keeps it.
    RenderModule *add(const QSize &size, const QPoint &pos = {100, 100}, int border = 0,
                      const QStringList &hidden = {},
                      const QString &className = QStringLiteral("RenderData"))
    {
        const QString id = m_scene->createComponent(className, renderDump(size, pos, border, hidden),
                                                    true, QString(), false);
        WysiwygComponent *item = m_scene->componentById(id);
        auto *module = item ? dynamic_cast<RenderModule *>(item->module()) : nullptr;
        // Placing the new item asked for a reload; the tests load themselves.
        if (module)
            module->dropPlacementLoad();
        return module;
    }

    RenderModule *addOwnPage(const QSize &size)
    {
        return add(size, {100, 100}, 0, {}, QStringLiteral("OwnPageRenderData"));
    }

    // What the component paints, in an image 200 x 150 with the item at
    // (40, 40).
    static QImage painted(RenderModule *module)
    {
        // The offset of 40 leaves room for the margin of 30, so whatever is painted around the
        // component's frame still lies in the image and can be measured. White is the ground
        // against which the blue box stands out.
        QImage image(200, 150, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(40, 40);
        module->paintComponent(&painter);
        painter.end();
        return image;
    }

    // Set up by init() and released by cleanup() for each test. The site folder below is shared by
    // the whole run, so what a project stores there is still present for the next test.
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<WysiwygScene> m_scene;
    std::unique_ptr<PageViewStandIn> m_view;
    QTemporaryDir m_site;
    QString m_workingFolder;

private slots:
    void initTestCase()
    {
        // The installation's editor script and skin lie in the build.
        m_workingFolder = QDir::currentPath();
        // Relative paths to the editor script and skin are resolved against this folder. The old
        // one is kept and put back at the end.
        QVERIFY(QDir::setCurrent(QString::fromLatin1(TestPaths::BinaryDir)));
        QVERIFY(m_site.isValid());
    }

    void cleanupTestCase() { QDir::setCurrent(m_workingFolder); }

    void init()
    {
        m_project = std::make_unique<WebProject>();
        QVERIFY(m_project->load(m_site.path(), true));
        m_project->staticFiles()->rebuild();
        // The components and their modules look up the current project, so it must be set before a
        // test creates one.
        WebProject::setCurrent(m_project.get());
        m_scene = std::make_unique<WysiwygScene>();
        m_view = std::make_unique<PageViewStandIn>();
        m_view->attachScene(m_scene.get());
    }

    void cleanup()
    {
        // Taken down in the reverse order of init(): the view is attached to the scene, and the
        // scene's components refer to the current project. That project is unset before it is
        // destroyed, so no dangling pointer stays behind.
        m_view.reset();
        m_scene.reset();
        WebProject::setCurrent(nullptr);
        m_project.reset();
    }

    void rendersThePublishedHtmlAroundTheComponent_data()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("shared pages") << "RenderData";
        QTest::newRow("own page") << "OwnPageRenderData";
    }

    void rendersThePublishedHtmlAroundTheComponent()
    {
        QFETCH(QString, className);
        RenderModule *module = add({100, 50}, {100, 100}, 0, {}, className);
        QVERIFY(module);
        QVERIFY(module->mRenderCache.isNull());
        // Made before the reload, so a load that ends early is still counted.
        QSignalSpy loaded(module, &TrelmModuleGeneric::webkitContentLoaded);
        module->reloadWebKitRenderer();
        QTRY_VERIFY(!loaded.isEmpty());
        QVERIFY(!module->isRenderingPending());

        // The box sits at the margin, alone in a transparent page.
        const QImage cache = module->rendering();
        // The margin of 30 lies on all four sides: 100 + 60 by 50 + 60.
        QCOMPARE(cache.size(), QSize(160, 110));
        QCOMPARE(colourExtent(cache, QColor(0, 0, 255)), QRect(30, 30, 100, 50));
        QCOMPARE(cache.pixelColor(10, 10).alpha(), 0);

        // The item paints the cache so that the box covers its own frame.
        QCOMPARE(colourExtent(painted(module), QColor(0, 0, 255)), QRect(40, 40, 100, 50));
    }

    // What the document holds, read where the page can be asked.
    void theDocumentRunsTheEditorScript()
    {
        RenderModule *module = addOwnPage({100, 50});
        auto *page = qobject_cast<CustomWebPage *>(module->renderer());
        QVERIFY(page);
        // The viewport already has the size of the component with its margins before anything is
        // loaded.
        QCOMPARE(page->viewportSize(), QSize(160, 110));
        QStringList console;
        connect(page, &CustomWebPage::consoleMessage, this,
                [&console](const QString &message) { console.append(message); });
        QSignalSpy loaded(module, &TrelmModuleGeneric::webkitContentLoaded);
        module->reloadWebKitRenderer();
        QTRY_VERIFY(!loaded.isEmpty());
        // Script errors also arrive as console messages, so an empty list shows that the editor
        // script ran through.
        QCOMPARE(console, QStringList());

        QWebFrame *frame = page->mainFrame();
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("document.internalPreview")).toBool(), true);
        // An empty string, which differs from an undefined variable: the assignment in the
        // document's head must have taken place.
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("Translator.m_lang_for_filename")),
                 QVariant(QString()));
        // Position offset 5 plus the margin of 30 gives 35. The image root is replaced by nothing,
        // so "end" follows the bar at once.
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("document.getElementById('probe').textContent"))
                     .toString(),
                 QStringLiteral("35|0|end"));
        // The body tag carries its style and nothing else.
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("document.body.attributes.length")).toInt(), 1);
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("document.body.getAttribute('style')"))
                     .toString(),
                 QStringLiteral("margin:0px;"));
    }

    // Every component of a view renders through its few shared pages.
    void componentsShareTheViewsPages()
    {
        // The widths run from 40 to 45, so a rendering delivered to the wrong component shows up
        // in its extent.
        QList<RenderModule *> modules;
        for (int i = 0; i < 6; ++i)
            modules.append(add({40 + i, 30}, {10 + 60 * i, 10}));
        int done = 0;
        for (RenderModule *module : modules) {
            // The module has no page of its own here; the view's queue lends one for the load.
            QVERIFY(!module->renderer());
            connect(module, &TrelmModuleGeneric::webkitContentLoaded, this, [&done] { ++done; });
            module->reloadWebKitRenderer();
        }
        QTRY_COMPARE(done, 6);
        // Six loads may use at most two pages, so at least some of them have to wait for a page to
        // become free.
        QVERIFY(m_view->componentRenderQueue()->pagesMade() <= 2);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(colourExtent(modules.at(i)->rendering(), QColor(0, 0, 255)),
                     QRect(30, 30, 40 + i, 30));
    }

    void shopComponentsFetchThroughTheShop_data()
    {
        // The shop's network manager is expected in one row only, where the class is a shop class
        // and a site is open.
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("siteOpen");
        QTest::addColumn<bool>("throughShop");
        QTest::newRow("shop component") << "RenderDataPrestaShopCart" << true << true;
        QTest::newRow("other component") << "OwnPageRenderData" << true << false;
        QTest::newRow("shop component, no site yet") << "RenderDataPrestaShopCart" << false << false;
        QTest::newRow("other component, no site yet") << "OwnPageRenderData" << false << false;
    }

    // Only the shop's components need the shop; without it every
    // component still renders.
    void shopComponentsFetchThroughTheShop()
    {
        QFETCH(QString, className);
        QFETCH(bool, siteOpen);
        QFETCH(bool, throughShop);

        if (!siteOpen) {
            WebProject::setCurrent(nullptr);
            if (className.contains(QLatin1String("PrestaShop")))
                QTest::ignoreMessage(QtWarningMsg,
                                     "void TrelmModuleGeneric::initializingOwnWebKitRenderer(): No "
                                     "PrestaShopSynchronizer available.");
        }
        const QString id = m_scene->createComponent(className, renderDump({100, 50}), true,
                                                    QString(), false);
        auto *module = dynamic_cast<RenderModule *>(m_scene->componentById(id)->module());
        module->dropPlacementLoad();
        // The project comes back only after the module was created. The manager was chosen at
        // creation, so the rows without a site keep another one although the shop can now be
        // found.
        WebProject::setCurrent(m_project.get());
        PrestaShopSynchronizer *shop = PrestaShopSynchronizer::current();
        QVERIFY(shop);
        QCOMPARE(module->renderer()->networkAccessManager() == shop->networkManager(), throughShop);

        QSignalSpy loaded(module, &TrelmModuleGeneric::webkitContentLoaded);
        module->reloadWebKitRenderer();
        QTRY_VERIFY(!loaded.isEmpty());
        QCOMPARE(colourExtent(module->rendering(), QColor(0, 0, 255)), QRect(30, 30, 100, 50));
    }

    void documentIsWellFormed()
    {
        const QString document = TrelmModuleGeneric::rendererDocument(
            QStringLiteral("<script src='x.js'></script>\n"), QString(), QStringLiteral("<p>x</p>"));
        QVERIFY(document.startsWith(QStringLiteral(
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"  "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n")));
        QVERIFY(document.contains(QStringLiteral("\ndocument.internalPreview = true\n")));
        QVERIFY(document.contains(QStringLiteral("Translator.m_lang_for_filename = \"\"</script>\n")));
        QVERIFY(document.contains(QStringLiteral("</head>\n<body style='margin:0px;'>\n<p>x</p>")));
        // Scripts run in document order, so whatever the passed script sets up is there when the
        // inline assignments, such as the one to Translator, are carried out.
        QVERIFY(document.indexOf(QStringLiteral("x.js")) < document.indexOf(QStringLiteral("internalPreview")));
    }

    void withoutProjectNothingIsLoaded()
    {
        RenderModule *module = add({100, 50});
        // Unset only after the component exists, so the test meets the missing project at the
        // reload and not at the creation.
        WebProject::setCurrent(nullptr);
        QSignalSpy started(module, &TrelmModuleGeneric::webkitLoadStarted);
        module->reloadWebKitRenderer();
        module->geometryChanged(QString());
        QVERIFY(!module->isRenderingPending());
        // Runs the event loop for a while, since a load put off to a later turn would not show at
        // once.
        QTest::qWait(50);
        QCOMPARE(started.count(), 0);
    }

    // The shared pages' part is the queue's.
    void reloadsDuringALoadOfTheOwnPageBecomeOne()
    {
        RenderModule *module = addOwnPage({100, 50});
        QSignalSpy started(module->renderer(), &QWebPage::loadStarted);
        // A load is running: two changes wait for it.
        module->mRendererLoading = true;
        module->componentData()->geometry.size = QSize(120, 40);
        module->reloadWebKitRenderer();
        module->componentData()->geometry.size = QSize(130, 40);
        module->reloadWebKitRenderer();
        QTest::qWait(50);
        QCOMPARE(started.count(), 0);

        // Its end makes one load of the last state.
        module->onWekkitRendererLoaded(true);
        QTRY_COMPARE(started.count(), 1);
        QTest::qWait(100);
        QCOMPARE(started.count(), 1);
        // The last size counts: 130 + 60 by 40 + 60. The size of 120 that was set first is never
        // loaded.
        QCOMPARE(module->renderer()->viewportSize(), QSize(190, 100));
        QCOMPARE(module->mRenderCache.size(), QSize(190, 100));
    }

    void changeLoadsOnceItsEventIsHandled_data()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("shared pages") << "RenderData";
        QTest::newRow("own page") << "OwnPageRenderData";
    }

    void changeLoadsOnceItsEventIsHandled()
    {
        QFETCH(QString, className);
        RenderModule *module = add({100, 50}, {100, 100}, 0, {}, className);
        QSignalSpy loaded(module, &TrelmModuleGeneric::webkitContentLoaded);
        module->reloadWebKitRenderer();
        QTRY_VERIFY(!loaded.isEmpty());
        // Made after the first load, so it counts only what the changes below cause, while the
        // older spy goes on from 1.
        QSignalSpy started(module, &TrelmModuleGeneric::webkitLoadStarted);

        // Several changes in one event: one load, as soon as the event is
        // done, of the last state.
        for (int width = 101; width <= 105; ++width) {
            module->componentData()->geometry.size = QSize(width, 50);
            module->geometryChanged(QString());
        }
        // geometryChanged() only schedules the load. If it loaded at once, this loop would start
        // five.
        QCOMPARE(started.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(started.count(), 1);
        QTRY_COMPARE(loaded.count(), 2);
        // 105 + 60 by 50 + 60, from the last of the five widths.
        QCOMPARE(module->rendering().size(), QSize(165, 110));
        QCOMPARE(colourExtent(module->rendering(), QColor(0, 0, 255)),
                 QRect(30, 30, 105, 50));
        QTest::qWait(50);
        QCOMPARE(started.count(), 1);
    }

    void unchangedDocumentIsNotLoadedAgain_data()
    {
        // Takes over the two rows for shared pages and own page, so a row added there also runs
        // here.
        changeLoadsOnceItsEventIsHandled_data();
    }

    void unchangedDocumentIsNotLoadedAgain()
    {
        QFETCH(QString, className);
        RenderModule *module = add({100, 50}, {100, 100}, 0, {}, className);
        QSignalSpy loaded(module, &TrelmModuleGeneric::webkitContentLoaded);
        module->reloadWebKitRenderer();
        QTRY_VERIFY(!loaded.isEmpty());
        QSignalSpy started(module, &TrelmModuleGeneric::webkitLoadStarted);
        // A change that leaves the document as it was loads nothing.
        module->geometryChanged(QString());
        // Long enough for a scheduled load to start, if there were one. The rendering must also
        // survive a change that loads nothing.
        QTest::qWait(300);
        QCOMPARE(started.count(), 0);
        QVERIFY(!module->mRenderCache.isNull());

        // What it refers to may have changed: a refresh loads it again, and
        // so does a reload asked for by name.
        module->reloadContent();
        module->geometryChanged(QString());
        QTRY_COMPARE(started.count(), 1);
        module->reloadWebKitRenderer();
        QTRY_COMPARE(started.count(), 2);
    }

    void repaintRequestsOfTheOwnPageInOneTurnRenderOnce()
    {
        RenderModule *module = addOwnPage({100, 50});
        QSignalSpy loaded(module, &TrelmModuleGeneric::webkitContentLoaded);
        module->reloadWebKitRenderer();
        QTRY_VERIFY(!loaded.isEmpty());

        QSignalSpy rendered(&module->mRenderTimer, &QTimer::timeout);
        // The key changes when the image is replaced or altered, which tells a new rendering from
        // the old one even if both look alike.
        const qint64 before = module->mRenderCache.cacheKey();
        for (int i = 0; i < 10; ++i)
            module->onWekkitRendererChanged(QRect(0, 0, 10, 10));
        QVERIFY(rendered.wait());
        // Leaves time for a second timeout, which would show that the ten requests had not been
        // joined.
        QTest::qWait(20);
        QCOMPARE(rendered.count(), 1);
        QVERIFY(module->mRenderCache.cacheKey() != before);
    }

    void resizeOfTheOwnPageDropsTheCacheAndReloadsLater()
    {
        RenderModule *module = addOwnPage({100, 50});
        QSignalSpy loaded(module, &TrelmModuleGeneric::webkitContentLoaded);
        module->reloadWebKitRenderer();
        QTRY_VERIFY(!loaded.isEmpty());
        QVERIFY(!module->mRenderCache.isNull());

        // Same size: cache kept, reload once the event is handled.
        module->geometryChanged(QString());
        QVERIFY(!module->mRenderCache.isNull());
        // The reload is only waiting at this point. The resize below happens in the same turn, so
        // both changes end in one load and loaded reaches 2, not 3.
        QVERIFY(module->mReloadTimer.isActive());

        module->componentData()->geometry.size = QSize(120, 40);
        module->geometryChanged(QString());
        // Dropped at once, before the event loop runs, and the viewport takes its new size just as
        // early: 120 + 60 by 40 + 60.
        QVERIFY(module->mRenderCache.isNull());
        QCOMPARE(module->renderer()->viewportSize(), QSize(180, 100));
        QTRY_COMPARE(loaded.count(), 2);
        QCOMPARE(module->mRenderCache.size(), QSize(180, 100));
    }

    void newSizeShowsTheLastRenderingWithinItUntilItsOwn_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("resizing") << "resizing";
        QTest::newRow("new geometry") << "";
    }

    // Through the shared pages, a new size shows the last rendering cut to
    // the new bounds, never outside them, until the new one arrives.
    void newSizeShowsTheLastRenderingWithinItUntilItsOwn()
    {
        QFETCH(QString, reason);
        RenderModule *module = add({100, 50});
        QSignalSpy loaded(module, &TrelmModuleGeneric::webkitContentLoaded);
        module->reloadWebKitRenderer();
        QTRY_VERIFY(!loaded.isEmpty());

        module->componentData()->geometry.size = QSize(60, 40);
        module->geometryChanged(reason);
        QVERIFY(module->isRenderingPending());
        // The margin is 30 all round: the old box shows up to 30 beyond the
        // new frame.
        QCOMPARE(colourExtent(painted(module), QColor(0, 0, 255)), QRect(40, 40, 90, 50));
        QTRY_COMPARE(loaded.count(), 2);
        QVERIFY(!module->isRenderingPending());
        QCOMPARE(colourExtent(painted(module), QColor(0, 0, 255)), QRect(40, 40, 60, 40));
    }

    void componentsAnywhereOnThePageRenderAtTheMargin_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::newRow("page origin") << QPoint(0, 0);
        QTest::newRow("far down the page") << QPoint(640, 900);
    }

    void componentsAnywhereOnThePageRenderAtTheMargin()
    {
        QFETCH(QPoint, position);
        // The dump is made here and not by add() because the position is what varies. It is
        // written from a RenderData, whose geometry the placed class reads in the same way.
        RenderData placed;
        placed.geometry.pos = position;
        placed.geometry.size = QSize(100, 50);
        const QString id = m_scene->createComponent(
            QStringLiteral("PlacedRenderData"), placed.toXmlString(QStringLiteral("dump"), true),
            true, QString(), false);
        auto *module = dynamic_cast<RenderModule *>(m_scene->componentById(id)->module());
        QVERIFY(module);
        module->dropPlacementLoad();
        QSignalSpy loaded(module, &TrelmModuleGeneric::webkitContentLoaded);
        module->reloadWebKitRenderer();
        QTRY_VERIFY(!loaded.isEmpty());
        // The same rectangle for both rows: the page position is taken out, or a box at (640, 900)
        // would lie far outside the 160 x 110 page.
        QCOMPARE(colourExtent(module->rendering(), QColor(0, 0, 255)),
                 QRect(30, 30, 100, 50));
    }

    void renderingSwitchedOffPaintsNothing_data()
    {
        changeLoadsOnceItsEventIsHandled_data();
    }

    void renderingSwitchedOffPaintsNothing()
    {
        QFETCH(QString, className);
        RenderModule *module = add({100, 50}, {100, 100}, 0, {}, className);
        QSignalSpy loaded(module, &TrelmModuleGeneric::webkitContentLoaded);
        module->reloadWebKitRenderer();
        QTRY_VERIFY(!loaded.isEmpty());

        module->setWebKitRendering(false);
        // The finished rendering from before the switch must not be painted either, so an extent
        // without blue is expected.
        QVERIFY(colourExtent(painted(module), QColor(0, 0, 255)).isNull());
    }

    // Switched off while its load waits, nothing that load would bring
    // shows.
    void renderingSwitchedOffDropsTheWaitingLoad()
    {
        RenderModule *module = add({100, 50});
        QSignalSpy loaded(module, &TrelmModuleGeneric::webkitContentLoaded);
        module->reloadWebKitRenderer();
        // Called before the event loop has run again, so the load asked for above has not finished
        // and has to be withdrawn.
        module->setWebKitRendering(false);
        QVERIFY(!module->isRenderingPending());
        QTest::qWait(100);
        QCOMPARE(loaded.count(), 0);
        QVERIFY(colourExtent(painted(module), QColor(0, 0, 255)).isNull());
    }

    void maskingEntriesFollowTheLanguages()
    {
        SiteLanguageSettings languages;
        languages.setMultilanguage(true);
        // The menu lists the languages in this order, with French as the one being shown and
        // German masked from the start.
        languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("de")});
        m_project->setLanguageSettings(languages);
        m_view->setLanguage(QStringLiteral("fr"));
        RenderModule *module = add({100, 50}, {100, 100}, 0, {QStringLiteral("de")});

        // Describes a freshly filled menu, so each call shows the current state. A checked entry
        // belongs to a masked language and offers to show the component there again; an unchecked
        // one offers to mask it.
        const auto entries = [module] {
            QMenu menu;
            module->fillContextMenu(&menu);
            QStringList states;
            const QList<QAction *> actions = menu.actions();
            for (const QAction *action : actions) {
                if (action->isSeparator())
                    states.append(QStringLiteral("-"));
                else
                    states.append(action->data().toString()
                                  + (action->isChecked() ? QStringLiteral(" shown-entry")
                                                         : QStringLiteral(" mask-entry"))
                                  + (action->isEnabled() ? QString() : QStringLiteral(" disabled")));
            }
            return states;
        };
        QCOMPARE(entries(), (QStringList{"fr mask-entry", "en mask-entry", "de shown-entry", "-"}));

        QMenu menu;
        // This menu has to outlive the click, since the lambda's own menu and its actions are gone
        // when the lambda returns.
        module->fillContextMenu(&menu);
        QVERIFY(menu.actions().at(0)->text().startsWith(QStringLiteral("Mask component in '")));
        QVERIFY(menu.actions().at(2)->text().startsWith(QStringLiteral("Show component in '")));
        menu.actions().at(1)->trigger();
        QCOMPARE(module->componentData()->hidden_langs, (QStringList{"de", "en"}));
        QCOMPARE(m_scene->undoStack()->count(), 1);
        QCOMPARE(m_view->languageChanges(), 1);
        // With German and English masked, French is the last language that still shows the
        // component, and its entry is disabled.
        QCOMPARE(entries(), (QStringList{"fr mask-entry disabled", "en shown-entry", "de shown-entry", "-"}));

        m_scene->undoStack()->undo();
        QCOMPARE(module->componentData()->hidden_langs, QStringList{"de"});
    }

    void eachMaskingClickIsAnUndoStep()
    {
        SiteLanguageSettings languages;
        languages.setMultilanguage(true);
        languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
        m_project->setLanguageSettings(languages);
        m_view->setLanguage(QStringLiteral("fr"));
        RenderModule *module = add({100, 50});

        QMenu menu;
        module->fillContextMenu(&menu);
        // The same action is used for both clicks. trigger() flips its check mark, so the first
        // click masks English and the second shows it again.
        QAction *english = menu.actions().at(1);
        // Each click comes in an event of its own.
        QCoreApplication::processEvents();
        english->trigger();
        QCOMPARE(module->componentData()->hidden_langs, QStringList{"en"});
        QCoreApplication::processEvents();
        english->trigger();
        QCOMPARE(module->componentData()->hidden_langs, QStringList());
        QCOMPARE(m_scene->undoStack()->count(), 2);
        // A click that changes nothing records nothing but still refreshes.
        QCoreApplication::processEvents();
        // setChecked() does not emit triggered(), so the signal is sent by hand. It asks to show
        // English, which is already shown.
        english->setChecked(false);
        emit english->triggered(false);
        QCOMPARE(m_scene->undoStack()->count(), 2);
        // Two clicks with an effect and one without: the view is told three times, but the undo
        // stack holds two steps.
        QCOMPARE(m_view->languageChanges(), 3);
        // Takes back the second click, the one that showed English again, so English is masked
        // once more.
        m_scene->undoStack()->undo();
        QCOMPARE(module->componentData()->hidden_langs, QStringList{"en"});
    }

    void noEntriesWithoutShownLanguage_data()
    {
        QTest::addColumn<bool>("multilingual");
        QTest::addColumn<QString>("shown");
        // Either condition alone is enough to leave the menu empty: a site that is not
        // multilingual, or a view without a shown language.
        QTest::newRow("one language") << false << "fr";
        QTest::newRow("no language shown") << true << "";
    }

    void noEntriesWithoutShownLanguage()
    {
        QFETCH(bool, multilingual);
        QFETCH(QString, shown);

        SiteLanguageSettings languages;
        languages.setMultilanguage(multilingual);
        languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
        m_project->setLanguageSettings(languages);
        m_view->setLanguage(shown);
        RenderModule *module = add({100, 50});
        QMenu menu;
        module->fillContextMenu(&menu);
        QVERIFY(menu.actions().isEmpty());
    }

    void borderWidthKeepsTheInsideInPlace_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("oldBorder");
        QTest::addColumn<int>("newBorder");
        QTest::addColumn<QRect>("expected");

        // The component is 200 x 100. A border of 5 moves the position out by 5 and adds 10 to
        // each dimension: 95, 95, 210 x 110. Removing it does the opposite.
        QTest::newRow("0 to 5") << QPoint(100, 100) << 0 << 5 << QRect(95, 95, 210, 110);
        QTest::newRow("5 to 0") << QPoint(100, 100) << 5 << 0 << QRect(105, 105, 190, 90);
        // 2 - 5 would be -3, so the position stops at 0. The size still grows by the full 10.
        QTest::newRow("near the corner") << QPoint(2, 2) << 0 << 5 << QRect(0, 0, 210, 110);
    }

    void borderWidthKeepsTheInsideInPlace()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, oldBorder);
        QFETCH(int, newBorder);
        QFETCH(QRect, expected);

        RenderModule *module = add({200, 100}, pos, oldBorder);
        auto *edited = dynamic_cast<TrelmDataGeneric *>(module->referenceData());
        QVERIFY(edited);
        // Only the edited data gets the new width. module->data() still has the old one, and the
        // difference between the two tells how far to move the geometry.
        edited->background.border_size = newBorder;
        QComboBox borderSelector;
        borderSelector.setObjectName(QStringLiteral("cb_border_size"));
        // The widget is recognised by its object name, and true is returned when the geometry was
        // adapted. Another name gives false.
        QVERIFY(module->onPropertyChanged(&borderSelector, module->data(), edited));
        QCOMPARE(QRect(edited->geometry.pos, edited->geometry.size), expected);

        // Any other widget leaves the geometry alone.
        QComboBox other;
        other.setObjectName(QStringLiteral("cb_border_color"));
        const WysiwygComponentGeometricData before = edited->geometry;
        QVERIFY(!module->onPropertyChanged(&other, module->data(), edited));
        QCOMPARE(edited->geometry, before);
    }

    void removeAndPropertiesButtons()
    {
        RenderModule *module = add({100, 50});
        const QList<WysiwygComponentButton *> buttons = module->item()->actionButtons();
        // The order in the list matters here, as the two buttons are told apart by their state.
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(buttons.at(0)->state(), 0);
        QCOMPARE(buttons.at(1)->state(), 1);
    }

    void placeholderIconFitsTheArea_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("iconExtent");

        // The area is (4, 4, 32, 22).
        QTest::newRow("no text") << QString() << QRect(9, 4, 22, 22);
        QTest::newRow("blanks only") << QStringLiteral("   ") << QRect(9, 4, 22, 22);
    }

    void placeholderIconFitsTheArea()
    {
        QFETCH(QString, text);
        QFETCH(QRect, iconExtent);

        RenderModule *module = add({40, 30});
        QPixmap icon(48, 48);
        icon.fill(Qt::red);
        // Puts a plain red icon in the cache under the key for RenderData, so its extent can be
        // measured by colour.
        WysiwygModuleGeneric::cachePixmap(QStringLiteral("RenderData::img_icon"), icon);

        QImage painted(40, 30, QImage::Format_ARGB32);
        // Black is the ground so that the white of a text bubble would be noticed as well.
        painted.fill(Qt::black);
        QPainter painter(&painted);
        module->drawPlaceholder(&painter, QRect(0, 0, 40, 30), text, true);
        painter.end();
        QCOMPARE(colourExtent(painted, Qt::red), iconExtent);
        // No text bubble.
        QVERIFY(colourExtent(painted, QColor(255, 255, 255)).isNull());
    }

    void linkNoticeOnlyWhereItFits_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QStringList>("overlays");
        QTest::addColumn<QRect>("expected");

        // The icon of 16 x 16 sits in the upper right corner: 100 - 16 = 84. A width of 12 cannot
        // hold it, so nothing is drawn in the next row.
        QTest::newRow("linked") << QRect(0, 0, 100, 50) << QStringList{"link"} << QRect(84, 0, 16, 16);
        QTest::newRow("too narrow") << QRect(0, 0, 12, 50) << QStringList{"link"} << QRect();
        QTest::newRow("no link") << QRect(0, 0, 100, 50) << QStringList{"other"} << QRect();
    }

    void linkNoticeOnlyWhereItFits()
    {
        QFETCH(QRect, rect);
        QFETCH(QStringList, overlays);
        QFETCH(QRect, expected);

        RenderModule *module = add({100, 50});
        QImage painted(100, 50, QImage::Format_ARGB32);
        painted.fill(Qt::transparent);
        QPainter painter(&painted);
        module->link_icon(&painter, rect, overlays);
        painter.end();
        // Grows to enclose the pixels that are not fully transparent. If nothing was drawn it
        // stays a null rectangle, which is what the rows without a notice expect.
        QRect drawn;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (painted.pixelColor(x, y).alpha() > 0)
                    drawn |= QRect(x, y, 1, 1);
        QCOMPARE(drawn, expected);
    }
};

} // namespace

QUILLORA_TEST_MAIN(tst_TrelmModuleGeneric)
#include "tst_trelmmodulegeneric.moc"
