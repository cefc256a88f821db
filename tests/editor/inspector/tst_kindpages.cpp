#include "support/editorsite.h"

#include "components/button/trelmdatabutton.h"
#include "components/image/trelmdataimage.h"
#include "editor/framework/componentregistry.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/settings/applicationsettings.h"
#include "testpaths.h"

#include "support/pageeditorwindow.h"
#include "support/testprogram.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTranslator>
#include <QtTest>

#include <memory>

// The pages the inspector offers for each kind of component, in the order
// of its tool bar, as the user sees them: a component of the kind is
// inserted on a page of a real site (which selects it) and the inspector's
// offered pages are read, with their titles. Outside the development layout
// and inside it; a text while it is typed in; several components at once.
class tst_KindPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void offeredPages_data();
    void offeredPages();
    void onlySelectedKindsPagesAreMade();
    void openedPageKindsPagesAreMadeAhead_data();
    void openedPageKindsPagesAreMadeAhead();
    void everyPageHasItsIconInstalled();

private:
    // A page editor over a real site with its home page open.
    void openEditor(bool development);
    // "Class: title" of each offered page, in tool-bar order.
    QStringList offered() const;

    std::unique_ptr<EditorSite> site;
    std::unique_ptr<PageEditorWindow> window;
    WysiwygTrelmaticView *view = nullptr;
    QString m_workingFolder;
    QTranslator m_english;
};

void tst_KindPages::initTestCase()
{
    // The editor script, the skin's images and the page libraries lie in
    // the build's installation data.
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    // The pages' titles as an English-speaking user reads them.
    QVERIFY(m_english.load(QString::fromUtf8(TestPaths::DatasDir)
                           + QStringLiteral("/languages/app_en.qm")));
    QCoreApplication::installTranslator(&m_english);
}

void tst_KindPages::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

void tst_KindPages::openEditor(bool development)
{
    // The layout decides which pages exist.
    setDevelopmentDataFolderForTesting(development);
    site = std::make_unique<EditorSite>();
    QVERIFY(site->opened);
    window = std::make_unique<PageEditorWindow>(site->project);
    view = window->view();
    QVERIFY(window->show());
    QVERIFY(site->project.openPage(QStringLiteral("index.wpml"), true));
}

void tst_KindPages::cleanup()
{
    window.reset();
    site.reset();
}

QStringList tst_KindPages::offered() const
{
    QStringList pages;
    const QList<QWidget *> widgets = view->inspector()->toolBar()->offeredWidgets();
    for (QWidget *page : widgets) {
        pages << QStringLiteral("%1: %2").arg(QLatin1String(page->metaObject()->className()),
                                              page->windowTitle());
    }
    return pages;
}

void tst_KindPages::offeredPages_data()
{
    QTest::addColumn<bool>("development");
    // The kinds inserted; more than one are selected together.
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<bool>("typing");
    QTest::addColumn<QStringList>("pages");

    const QString geometry = QStringLiteral("InspectorGeometry: Geometry");
    const QString background = QStringLiteral("InspectorBackground: Background and border");
    const QString hyperlink = QStringLiteral("InspectorHyperlink: Hyperlink properties");
    // The page has no title of its own.
    const QString dialog = QStringLiteral("InspectorDialogCustomization: ");
    const QString buttonLook = QStringLiteral("InspectorButton_general: Button look");
    const QString buttonText = QStringLiteral("InspectorButton_text: Button text");
    // The shop's pages are titled with their class names.
    const QString shopLook =
        QStringLiteral("PrestaShopCustomizationInspector: PrestaShopCustomizationInspector");

    struct Row
    {
        const char *name;
        QStringList kinds;
        QStringList pages;
        bool typing = false;
    };
    const QList<Row> everyLayout{
        {"image", {"TrelmDataImage"},
         {"InspectorImage_general: Image", "InspectorImage_fancybox: Zoom", hyperlink, geometry}},
        {"rich text", {"TrelmDataRichText"},
         {"InspectorText_general: Text", background, geometry}},
        {"rich text typed in", {"TrelmDataRichText"},
         {"InspectorText_general: Text", "InspectorRichText: Text formatting", background,
          geometry},
         true},
        {"colour zone", {"TrelmDataColorZone"}, {background, hyperlink, geometry}},
        {"button", {"TrelmDataButton"}, {buttonLook, buttonText, hyperlink, geometry}},
        {"blog", {"TrelmDataBlog"}, {buttonLook, buttonText, hyperlink, geometry}},
        {"photo album", {"TrelmDataPhotoAlbum"},
         {"InspectorPhotoAlbum_general: Photo album", "InspectorPhotoAlbum_settings1: Gallery",
          "InspectorPhotoAlbum_diaporama: Slide show", "InspectorPhotoAlbum_comments: Comments",
          geometry}},
        {"menu", {"TrelmDataDynMenu"},
         {"InspectorDynMenu_general: Menu entries", "InspectorDynMenu_design: Menu design",
          geometry}},
        {"template frame", {"TrelmDataTemplateFrame"},
         {"InspectorTemplateFrame_general: Template", geometry}},
        {"site search", {"TrelmDataSearchEngine"},
         {buttonLook, buttonText, "InspectorSearchEngine_general: Site search", dialog,
          geometry}},
        {"market place", {"TrelmDataMarketPlace"},
         {"InspectorMarketPlace_general: Products", "InspectorMarketPlace_design: Product design",
          dialog, geometry}},
        {"contact form", {"TrelmDataContactForm"},
         {"InspectorForm_general: Fields", "InspectorForm_text_design: Text and design",
          buttonLook, background, geometry}},
        {"map", {"TrelmDataGoogleMap"}, {"InspectorGoogleMap_general: Map", background, geometry}},
        {"shop product list", {"TrelmDataPrestaShop"},
         {"GeneralPrestaShopInspector: GeneralPrestaShopInspector", shopLook, geometry}},
        {"shop cart", {"TrelmDataPrestaShopCart"},
         {"GeneralPrestaShopCartInspector: GeneralPrestaShopCartInspector", shopLook, geometry}},
        {"shop account", {"TrelmDataPrestaShopAccount"},
         {"GeneralPrestaShopAccountInspector: GeneralPrestaShopAccountInspector", shopLook,
          geometry}},
        {"shop currency", {"TrelmDataPrestaShopCurrency"},
         {"GeneralPrestaShopCurrencyInspector: GeneralPrestaShopCurrencyInspector", shopLook,
          geometry}},
        {"sound", {"TrelmDataSound"},
         {"InspectorSound_general: Sound", "InspectorSound_design: Player design", geometry}},
        {"video", {"TrelmDataVideoV4"}, {"InspectorVideo_general: Embedded video", geometry}},
        {"flash", {"TrelmDataFlash"},
         {"InspectorFlash_general: Flash movie", "InspectorFlash_variables: Flash variables",
          geometry}},
        {"anchor", {"TrelmDataAnchor"}, {"InspectorAnchor_general: Anchor", geometry}},
        {"frame", {"TrelmDataFrame"}, {"InspectorFrame_general: Frame", geometry}},
        {"custom HTML", {"TrelmDataHtml"}, {"InspectorHtml_general: HTML code", geometry}},
        {"older form", {"TrelmDataForm"},
         {"InspectorForm_generalV3: Fields", "InspectorForm_text_designV3: Text and design",
          buttonLook, background, geometry}},
        {"older video", {"TrelmDataVideo"}, {"InspectorVideo_generalV3: Video player", geometry}},
        // Together: the pages every one of them shows that edit several
        // components at once.
        {"image and button", {"TrelmDataImage", "TrelmDataButton"}, {geometry}},
        {"button and site search", {"TrelmDataButton", "TrelmDataSearchEngine"},
         {buttonLook, buttonText, geometry}},
        {"text and map", {"TrelmDataRichText", "TrelmDataGoogleMap"}, {background, geometry}},
    };
    for (const bool development : {false, true}) {
        const char *layout = development ? "development" : "installed";
        for (const Row &row : everyLayout) {
            QTest::addRow("%s, %s", layout, row.name)
                << development << row.kinds << row.typing << row.pages;
        }
    }
    // The version-5 contact form's own page exists in the development
    // layout only.
    QTest::addRow("installed, contact form 5")
        << false << QStringList{"TrelmDataContactForm5"} << false
        << QStringList{background, geometry};
    QTest::addRow("development, contact form 5")
        << true << QStringList{"TrelmDataContactForm5"} << false
        << QStringList{"InspectorForm5_general: Fields", background, geometry};
}

void tst_KindPages::offeredPages()
{
    QFETCH(bool, development);
    QFETCH(QStringList, kinds);
    QFETCH(bool, typing);
    QFETCH(QStringList, pages);

    openEditor(development);
    if (QTest::currentTestFailed())
        return;
    QList<WysiwygComponent *> items;
    for (const QString &kind : qAsConst(kinds)) {
        // As the insertion menu does: the new component is selected.
        QVERIFY2(view->insertComponent(kind, QString()), qPrintable(kind));
        items << view->scene()->selectedComponents();
    }
    QCOMPARE(items.size(), kinds.size());
    if (items.size() > 1) {
        view->scene()->clearSelection();
        view->scene()->selectComponents(items);
    }
    if (typing) {
        QVERIFY(items.first()->module()->canEditInPlace());
        // As a double click does: the pages of in-place editing join.
        items.first()->setInPlaceEditing(true);
        view->scene()->selectionChange(true);
    }
    QCOMPARE(offered(), pages);
}

void tst_KindPages::onlySelectedKindsPagesAreMade()
{
    openEditor(false);
    if (QTest::currentTestFailed())
        return;
    const WysiwygToolBar *toolBar = view->inspector()->toolBar();
    const QStringList button{"InspectorButton_general: Button look",
                             "InspectorButton_text: Button text",
                             "InspectorHyperlink: Hyperlink properties",
                             "InspectorGeometry: Geometry"};
    const QStringList image{"InspectorImage_general: Image", "InspectorImage_fancybox: Zoom",
                            "InspectorHyperlink: Hyperlink properties",
                            "InspectorGeometry: Geometry"};
    // Before anything is selected, no page exists.
    QCOMPARE(toolBar->widgets().size(), 0);
    QVERIFY(view->insertComponent(QStringLiteral("TrelmDataButton"), QString()));
    QCOMPARE(toolBar->widgets().size(), 4);
    QCOMPARE(offered(), button);
    // An image adds its own two, and shows the link and geometry pages the
    // button made after them.
    QVERIFY(view->insertComponent(QStringLiteral("TrelmDataImage"), QString()));
    QCOMPARE(toolBar->widgets().size(), 6);
    QCOMPARE(offered(), image);
    // Selecting a button again makes nothing new.
    QVERIFY(view->insertComponent(QStringLiteral("TrelmDataButton"), QString()));
    QCOMPARE(toolBar->widgets().size(), 6);
    QCOMPARE(offered(), button);
}

// The icon of each page of every kind, which its family's folder or the
// shared data carries, lies where the inspector reads it.
void tst_KindPages::everyPageHasItsIconInstalled()
{
    const QString folder = QLatin1String(TestPaths::DatasDir)
                           + QStringLiteral("/skins/default/images/wysiwyg/");
    QStringList missing;
    for (const ComponentRegistry::Kind &kind : ComponentRegistry::instance().kinds()) {
        for (const ComponentRegistry::InspectorPage &page :
             ComponentRegistry::instance().inspectorPages(kind.dataClass, true)) {
            const std::unique_ptr<WysiwygInspectorSheet> sheet(page.create(nullptr));
            if (QPixmap(folder + sheet->iconName()).isNull())
                missing << page.className() + QStringLiteral(": ") + sheet->iconName();
        }
    }
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void tst_KindPages::openedPageKindsPagesAreMadeAhead_data()
{
    // Whether the button is selected before any page is made, so that the
    // image's pages are made while the inspector shows the button's.
    QTest::addColumn<bool>("selectedAtOnce");
    QTest::newRow("selected once made") << false;
    QTest::newRow("selected at once") << true;
}

// A page holding a button and an image: the
// inspector makes the pages of the page's own kinds after the opening, not
// during it, offers none until a selection asks, and a selection then makes
// nothing new.
void tst_KindPages::openedPageKindsPagesAreMadeAhead()
{
    QFETCH(bool, selectedAtOnce);
    openEditor(false);
    if (QTest::currentTestFailed())
        return;
    {
        WebPageData page(&site->project, QStringLiteral("kinds.wpml"));
        auto button = std::make_unique<TrelmDataButton>();
        button->geometry.pos = QPoint(20, 20);
        button->geometry.size = QSize(120, 40);
        page.components().append(std::move(button));
        auto image = std::make_unique<TrelmDataImage>();
        image->geometry.pos = QPoint(200, 20);
        image->geometry.size = QSize(120, 90);
        page.components().append(std::move(image));
        page.markModified();
        QVERIFY(page.save());
    }
    const WysiwygToolBar *toolBar = view->inspector()->toolBar();
    QVERIFY(site->project.openPage(QStringLiteral("kinds.wpml"), true));
    // The opening itself made none.
    QCOMPARE(toolBar->widgets().size(), 0);
    WysiwygComponent *button = nullptr;
    WysiwygComponent *image = nullptr;
    const QList<QGraphicsItem *> items = view->scene()->items();
    for (QGraphicsItem *item : items) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        auto *component = static_cast<WysiwygComponent *>(item);
        const QString kind = component->componentData()->className();
        if (kind == QLatin1String("TrelmDataButton"))
            button = component;
        else if (kind == QLatin1String("TrelmDataImage"))
            image = component;
    }
    QVERIFY(button && image);
    const QStringList buttonPages{"InspectorButton_general: Button look",
                                  "InspectorButton_text: Button text",
                                  "InspectorHyperlink: Hyperlink properties",
                                  "InspectorGeometry: Geometry"};
    const QStringList imagePages{"InspectorImage_general: Image", "InspectorImage_fancybox: Zoom",
                                 "InspectorHyperlink: Hyperlink properties",
                                 "InspectorGeometry: Geometry"};
    if (selectedAtOnce) {
        view->scene()->selectComponents({button});
        QCOMPARE(toolBar->widgets().size(), 4);
        QCOMPARE(offered(), buttonPages);
        QVERIFY(view->inspector()->isVisible());
    }
    // The button's four and the image's own two.
    QTRY_COMPARE(toolBar->widgets().size(), 6);
    QCOMPARE(offered(), selectedAtOnce ? buttonPages : QStringList());
    view->scene()->selectComponents({image});
    QCOMPARE(offered(), imagePages);
    view->scene()->selectComponents({button});
    QCOMPARE(offered(), buttonPages);
    QCOMPARE(toolBar->widgets().size(), 6);
}

QUILLORA_TEST_MAIN(tst_KindPages)
#include "tst_kindpages.moc"
