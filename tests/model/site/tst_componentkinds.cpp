#include "model/site/componentkinds.h"

#include "components/embedded/trelmdatagooglemap.h"
#include "components/image/trelmdataimage.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmdatatext.h"
#include "model/resources/generationresource.h"
#include "model/site/globalresourcemap.h"

#include "support/testprogram.h"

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
    QCOMPARE(ComponentKinds::headCode(QStringLiteral("TrelmDataGoogleMap")),
             TrelmDataGoogleMap::apiScriptTag());
    QVERIFY(!ComponentKinds::headCode(QStringLiteral("TrelmDataGoogleMap")).isEmpty());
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
    QCOMPARE(names, QStringList({"_.config.php", "_.htZuGlobalFunction.php", "_.htaccess",
                                 "_.htpassword", "robots.txt", "zu-ps-style-customization.js",
                                 "zuCommonFunction.php", "zu_common_messages.js",
                                 "zu_global_market_stock.js", "zu_global_style.css",
                                 "zu_market_print_form.php", "zu_site_global_settings.js"}));
}

QUILLORA_TEST_MAIN(tst_ComponentKinds)
#include "tst_componentkinds.moc"
