#include "model/site/componentkinds.h"

#include "components/embedded/trelmdatagooglemap.h"
#include "components/image/trelmdataimage.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmdatatext.h"
#include "model/resources/generationresource.h"
#include "model/site/globalresourcemap.h"
#include "model/site/projectcontext.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/testprogram.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// What the site model asks of the kinds it does not know, as the families
// and the writers of site-wide files register them when the program starts.
class tst_ComponentKinds : public QObject
{
    Q_OBJECT

private slots:
    void olderTextBecomesRichText();
    void headCodeOfLibraryGroups();
    void shownPageOfOtherKinds();
    void everySiteHoldsTheRegisteredFiles();
    void everyOlderRecordIsConverted_data();
    void everyOlderRecordIsConverted();
    void secondAnswerIsRefused_data();
    void secondAnswerIsRefused();
};

void tst_ComponentKinds::olderTextBecomesRichText()
{
    const ComponentKinds::Upgrader upgrade =
        ComponentKinds::upgrader(QStringLiteral("TrelmDataText"));
    QVERIFY(upgrade);
    TrelmDataText text;
    ComponentKinds::Upgrade upgraded = upgrade(&text);
    QVERIFY(upgraded.applies);
    QVERIFY(dynamic_cast<TrelmDataRichText *>(upgraded.replacement.get()));
    // Without a blog link nothing joins the page.
    QVERIFY(!upgraded.appended);

    // A component of another class under the name is left alone.
    TrelmDataImage image;
    QVERIFY(!upgrade(&image).applies);
    QVERIFY(!ComponentKinds::upgrader(QStringLiteral("TrelmDataRichText")));
}

void tst_ComponentKinds::headCodeOfLibraryGroups()
{
    QCOMPARE(ComponentKinds::headCode(QStringLiteral("GOOGLEMAP")),
             TrelmDataGoogleMap::headScripts());
    QVERIFY(!ComponentKinds::headCode(QStringLiteral("GOOGLEMAP")).isEmpty());
    QVERIFY(ComponentKinds::headCode(QStringLiteral("GALLERY")).isEmpty());
}

void tst_ComponentKinds::shownPageOfOtherKinds()
{
    TrelmDataImage image;
    QCOMPARE(ComponentKinds::shownPage(&image, nullptr), nullptr);
    QCOMPARE(ComponentKinds::shownPage(nullptr, nullptr), nullptr);
}

void tst_ComponentKinds::everySiteHoldsTheRegisteredFiles()
{
    QStringList names;
    for (const std::unique_ptr<GenerationResource> &resource :
         GlobalResourceMap::createRegisteredKinds())
        names << resource->fileName();
    names.sort();
    QCOMPARE(names, QStringList({"_.config.php", "_.htZuGlobalFunction.php",
                                 "_.htZuPrivateKey.php", "_.htaccess", "_.htpassword", "robots.txt", "zu-ps-style-customization.js",
                                 "zuCommonFunction.php", "zu_common_messages.js",
                                 "zu_global_market_stock.js", "zu_global_style.css",
                                 "zu_market_print_form.php", "zu_page_loader.js",
                                 "zu_site_global_settings.js"}));
}

void tst_ComponentKinds::everyOlderRecordIsConverted_data()
{
    QTest::addColumn<QString>("record");
    // The records earlier versions wrote in their pages: the set is fixed,
    // and a page read keeps none of them.
    for (const char *name :
         {"WebCompTextData", "WebCompImageData", "WebCompPhotoAlbumData",
          "WebCompColorizedZoneData", "WebCompDynamicMenuData", "WebCompFrameData",
          "WebCompCounterData", "WebCompHTMLData", "WebCompBlogData", "WebCompFormData",
          "WebCompFormDataV3", "WebCompAnchorData", "WebCompFlashData", "WebCompFlashVideoData",
          "WebCompFlashSoundData", "WebCompAdvButtonData", "WebCompRichTextData",
          "WebCompSoundData", "WebCompVideoData", "WebCompSlideshowData", "WebCompGalleryData",
          "WebCompButtonData", "WebCompVideoDataV3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_ComponentKinds::everyOlderRecordIsConverted()
{
    QFETCH(QString, record);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WebProject project;
    project.projectContext().setRootFolder(dir.path() + QLatin1Char('/'));
    WebPageData page(&project, QStringLiteral("a.wpml"));
    std::unique_ptr<XmlMapping> older = XmlMapping::createByClassName(record);
    QVERIFY(older);
    page.components().append(std::move(older));
    WebPageData::convertLegacyComponents(&page, page.components());
    // In its place its current components, or nothing.
    for (const auto &item : page.components())
        QVERIFY2(item->className() != record, qPrintable(item->className()));
}

namespace {

ComponentKinds::Upgrade noUpgrade(XmlMapping *)
{
    return {};
}

QString noHeadCode(const HTMLGenerationContext *, const WebProject *)
{
    return QStringLiteral("<script>second</script>");
}

WebPageData *noPage(const XmlMapping *, WebProject *)
{
    return nullptr;
}

std::unique_ptr<GenerationResource> noFile()
{
    return nullptr;
}

} // namespace

void tst_ComponentKinds::secondAnswerIsRefused_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("name");
    // Null: the answer is left out.
    QTest::addColumn<bool>("withAnswer");
    QTest::addColumn<QString>("message");

    QTest::newRow("upgrade twice") << "upgrade" << "TrelmDataText" << true
                                   << "The upgrade of \"TrelmDataText\" is registered twice.";
    QTest::newRow("head code twice")
        << "head code" << "GOOGLEMAP" << true
        << "The head code of \"GOOGLEMAP\" is registered twice.";
    QTest::newRow("shown page twice")
        << "shown page" << "TrelmDataTemplateFrame" << true
        << "The shown page of \"TrelmDataTemplateFrame\" is registered twice.";
    QTest::newRow("upgrade missing") << "upgrade" << "TrelmDataNew" << false
                                     << "The upgrade of \"TrelmDataNew\" is missing.";
    QTest::newRow("name twice") << "name" << "TrelmDataRichText" << true
                                << "The name of \"TrelmDataRichText\" is registered twice.";
    QTest::newRow("name missing") << "name" << "TrelmDataNew" << false
                                  << "The name of \"TrelmDataNew\" is missing.";
    QTest::newRow("site file twice")
        << "site file" << "HtaccessFile" << true
        << "The kind of site-wide file \"HtaccessFile\" is registered twice.";
    QTest::newRow("site file without factory")
        << "site file" << "NewFile" << false
        << "A kind of site-wide file needs a name and a factory (\"NewFile\").";
}

void tst_ComponentKinds::secondAnswerIsRefused()
{
    QFETCH(QString, table);
    QFETCH(QString, name);
    QFETCH(bool, withAnswer);
    QFETCH(QString, message);

    const QStringList filesBefore = GlobalResourceMap::registeredKindNames();
    QString error;
    bool registered = true;
    if (table == QLatin1String("upgrade"))
        registered
            = ComponentKinds::registerUpgrade(name, withAnswer ? &noUpgrade : nullptr, &error);
    else if (table == QLatin1String("head code"))
        registered
            = ComponentKinds::registerHeadCode(name, withAnswer ? &noHeadCode : nullptr, &error);
    else if (table == QLatin1String("shown page"))
        registered
            = ComponentKinds::registerShownPage(name, withAnswer ? &noPage : nullptr, &error);
    else if (table == QLatin1String("name"))
        registered = ComponentKinds::registerAppearance(
            name, {"Other", withAnswer ? "Other name" : nullptr, QString()}, &error);
    else
        registered = GlobalResourceMap::registerKind(name, withAnswer ? &noFile : nullptr, &error);
    QVERIFY(!registered);
    QCOMPARE(error, message);

    // The first answers stay.
    QVERIFY(ComponentKinds::upgrader(QStringLiteral("TrelmDataText")) != &noUpgrade);
    QVERIFY(!ComponentKinds::upgrader(QStringLiteral("TrelmDataNew")));
    QVERIFY(ComponentKinds::headCode(QStringLiteral("GOOGLEMAP")) != noHeadCode(nullptr, nullptr));
    QCOMPARE(GlobalResourceMap::registeredKindNames(), filesBefore);
    QCOMPARE(ComponentKinds::kindIcon(QStringLiteral("TrelmDataRichText")),
             QStringLiteral(":/icones_components/TrelmDataRichText.png"));
    QVERIFY(ComponentKinds::kindName(QStringLiteral("TrelmDataNew")).isEmpty());
}

QUILLORA_TEST_MAIN(tst_ComponentKinds)
#include "tst_componentkinds.moc"
