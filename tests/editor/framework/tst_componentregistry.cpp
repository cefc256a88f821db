#include "editor/framework/componentregistry.h"

#include "components/button/trelmdatabutton.h"
#include "components/image/trelmdataimage.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "editor/inspector/wysiwyginspectorsheet.h"

#include "support/testprogram.h"

#include <QSize>
#include <QWidget>
#include <QtTest>

#include <memory>

// The registry as the component families fill it when the program starts:
// the editor names no family, so the order of the insertion menu and of the
// inspector's pages, and what the scene makes for a type name, come from
// the families' registrations alone.
class tst_ComponentRegistry : public QObject
{
    Q_OBJECT

private slots:
    void insertionMenu();
    void inspectorPages_data();
    void inspectorPages();
    void standIns();
    void droppedTextAndPicture();
};

void tst_ComponentRegistry::insertionMenu()
{
    // By section and rank, whatever order the families registered in; the
    // older components last.
    QStringList entries;
    for (const ComponentRegistry::Insertion &entry : ComponentRegistry::instance().insertions()) {
        QString text = entry.older ? QStringLiteral("older") : QString::number(entry.section);
        text += QLatin1Char(' ') + entry.dataClass;
        if (entry.developmentOnly)
            text += QStringLiteral(" development");
        if (entry.shopMenu)
            text += QStringLiteral(" shop");
        entries << text;
        // Every entry names a class the scene creates by its name.
        QVERIFY2(XmlMapping::createByClassName(entry.dataClass), qPrintable(entry.dataClass));
    }
    const QStringList expected{
        "0 TrelmDataImage", "0 TrelmDataRichText", "0 TrelmDataColorZone", "0 TrelmDataButton",
        "0 TrelmDataPhotoAlbum", "0 TrelmDataDynMenu", "0 TrelmDataTemplateFrame",
        "1 TrelmDataSearchEngine", "1 TrelmDataMarketPlace", "1 TrelmDataContactForm",
        "1 TrelmDataContactForm5 development", "1 TrelmDataGoogleMap",
        "2 TrelmDataPrestaShop development shop", "2 TrelmDataPrestaShopCart development shop",
        "2 TrelmDataPrestaShopAccount development shop",
        "2 TrelmDataPrestaShopCurrency development shop", "3 TrelmDataSound",
        "3 TrelmDataVideoV4", "3 TrelmDataFlash", "4 TrelmDataAnchor", "4 TrelmDataFrame",
        "4 TrelmDataHtml", "older TrelmDataForm", "older TrelmDataVideo"};
    QCOMPARE(entries, expected);
}

void tst_ComponentRegistry::inspectorPages_data()
{
    QTest::addColumn<bool>("development");
    QTest::addColumn<QStringList>("pages");

    const QStringList everyday{
        "InspectorForm_general", "InspectorForm_text_design", "InspectorForm_generalV3",
        "InspectorForm_text_designV3", "InspectorDynMenu_general", "InspectorDynMenu_design",
        "InspectorImage_general", "InspectorImage_fancybox", "InspectorButton_general",
        "InspectorButton_text", "InspectorPhotoAlbum_general", "InspectorPhotoAlbum_settings1",
        "InspectorPhotoAlbum_diaporama", "InspectorPhotoAlbum_comments",
        "InspectorMarketPlace_general", "InspectorMarketPlace_design", "InspectorText_general",
        "InspectorRichText", "InspectorFlash_general", "InspectorFlash_variables",
        "InspectorSound_general", "InspectorSound_design", "InspectorVideo_general",
        "InspectorVideo_generalV3", "InspectorFrame_general", "InspectorHtml_general",
        "InspectorSearchEngine_general", "InspectorGoogleMap_general",
        "InspectorTemplateFrame_general", "InspectorAnchor_general", "GeneralPrestaShopInspector",
        "GeneralPrestaShopAccountInspector", "GeneralPrestaShopCartInspector",
        "GeneralPrestaShopCurrencyInspector", "PrestaShopCustomizationInspector"};
    QStringList development = everyday;
    development.insert(development.indexOf("InspectorDynMenu_general"), "InspectorForm5_general");
    development.insert(development.indexOf("InspectorImage_fancybox"), "InspectorImage_cropping");
    QTest::newRow("installed program") << false << everyday;
    QTest::newRow("development layout") << true << development;
}

void tst_ComponentRegistry::inspectorPages()
{
    QFETCH(bool, development);
    QFETCH(QStringList, pages);

    QWidget inspector;
    QStringList created;
    const QList<ComponentRegistry::SheetFactory> factories =
        ComponentRegistry::instance().inspectorPages(development);
    for (const ComponentRegistry::SheetFactory create : factories) {
        WysiwygInspectorSheet *page = create(&inspector);
        QCOMPARE(page->parentWidget(), &inspector);
        created << QString::fromLatin1(page->metaObject()->className());
    }
    QCOMPARE(created, pages);
}

void tst_ComponentRegistry::standIns()
{
    const ComponentRegistry &registry = ComponentRegistry::instance();
    // The blog has no component: a button leading to the blog stands in.
    const std::unique_ptr<XmlMapping> blog = registry.createStandIn(QStringLiteral("TrelmDataBlog"));
    const auto *button = dynamic_cast<const TrelmDataButton *>(blog.get());
    QVERIFY(button);
    QVERIFY(button->graphic_props.link.isBlogLink());
    QCOMPARE(button->graphic_props.link.trimmedUrl(), button->unid);
    QVERIFY(!button->unid.isEmpty());
    QVERIFY(!registry.createStandIn(QStringLiteral("TrelmDataImage")));
    QVERIFY(!registry.createStandIn(QStringLiteral("TrelmDataNothing")));
}

void tst_ComponentRegistry::droppedTextAndPicture()
{
    const ComponentRegistry &registry = ComponentRegistry::instance();
    std::unique_ptr<WysiwygDataGeneric> text =
        registry.createTextComponent(QStringLiteral("fr"), QStringLiteral("a < b\nc"));
    auto *richText = dynamic_cast<TrelmDataRichText *>(text.get());
    QVERIFY(richText);
    // The text lands in the language asked for, escaped, one paragraph a
    // line.
    QVERIFY(!richText->languageData(QStringLiteral("en"), false));
    const QString markup = richText->languageData(QStringLiteral("fr"), false)->text;
    QVERIFY2(markup.contains(QLatin1String(">a &#60; b<")), qPrintable(markup));
    QVERIFY2(markup.endsWith(QLatin1String(">c")), qPrintable(markup));

    std::unique_ptr<WysiwygDataGeneric> picture =
        registry.createPictureComponent(QStringLiteral("photo.jpg"), QSize(40, 30));
    auto *image = dynamic_cast<TrelmDataImage *>(picture.get());
    QVERIFY(image);
    QCOMPARE(image->roll_over.image().imageName(), QStringLiteral("photo.jpg"));
    QString name;
    int border = -1;
    QVERIFY(registry.readPicture(image, &name, &border));
    QCOMPARE(name, QStringLiteral("photo.jpg"));
    QCOMPARE(border, image->borderWidth());
    QVERIFY(!registry.readPicture(text.get(), &name, &border));
}

QUILLORA_TEST_MAIN(tst_ComponentRegistry)
#include "tst_componentregistry.moc"
