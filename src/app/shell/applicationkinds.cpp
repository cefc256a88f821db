#include "app/shell/applicationkinds.h"

#include "components/anchor/anchorfamily.h"
#include "components/button/buttonfamily.h"
#include "components/embedded/embeddedfamily.h"
#include "components/forms/formsfamily.h"
#include "components/frame/framefamily.h"
#include "components/image/imagefamily.h"
#include "components/marketplace/marketoptionseditor.h"
#include "components/marketplace/marketplacefamily.h"
#include "components/media/mediafamily.h"
#include "components/menu/menufamily.h"
#include "components/photoalbum/photoalbumfamily.h"
#include "components/text/textfamily.h"
#include "core/values/languagedependantdataproject.h"
#include "generation/commonmessagesscript.h"
#include "generation/commonphplibrary.h"
#include "generation/globalfunctionfile.h"
#include "generation/globalstyleresource.h"
#include "generation/htaccessfile.h"
#include "generation/htpasswordfile.h"
#include "generation/pageloaderfile.h"
#include "generation/recordskeyfile.h"
#include "generation/robotstxtfile.h"
#include "model/resources/librariesresource.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "market/options/marketprintform.h"
#include "market/options/uimarketoptions.h"
#include "market/payments/marketstockscript.h"
#include "model/legacy/languagedependantdataform.h"
#include "model/legacy/webcompcounterdata.h"
#include "model/resources/languagedependantdataimage.h"
#include "model/site/globalresourcemap.h"
#include "model/site/layeritemdata.h"
#include "model/site/siteattachment.h"
#include "model/values/languagedependantdatapage.h"
#include "publishing/hosting/uiwebsiteproperties.h"
#include "shop/components/pszuconfigsynchronizedcontainer.h"
#include "shop/components/shopconnection.h"
#include "shop/components/shopfamily.h"
#include "shop/installer/publicationsettingsprestashop.h"
#include "shop/look/psstylesynchronizedcontainer.h"
#include "shop/look/shoplook.h"

#include <QDir>
#include <QtGlobal>

namespace {

// The stored records of the site itself, which no family brings: the
// per-language records of the site, its pages and images, the page's
// layers, and the older counter and contact-form labels of earlier pages.
QList<XmlMapping::Kind> siteRecords()
{
    return {
        XmlMapping::kind<LanguageDependantDataProject>(),
        XmlMapping::kind<LanguageDependantDataPage>(),
        XmlMapping::kind<LanguageDependantDataImage>(),
        XmlMapping::kind<LayerItemData>(),
        XmlMapping::kind<LanguageDependantDataForm>(),
        XmlMapping::kind<WebCompCounterData>(),
    };
}

struct SiteFileKind
{
    QString name;
    GlobalResourceMap::Factory create;
};

template <class Resource>
SiteFileKind siteFile(const char *name)
{
    return {QLatin1String(name), &GlobalResourceMap::create<Resource>};
}

// The site-wide generated files every site holds.
QList<SiteFileKind> siteFiles()
{
    return {
        siteFile<SiteGlobalSettingsResource>("SiteGlobalSettingsResource"),
        siteFile<CommonMessagesScript>("CommonMessagesScript"),
        siteFile<GlobalStyleResource>("GlobalStyleResource"),
        siteFile<GlobalFunctionFile>("GlobalFunctionFile"),
        siteFile<RecordsKeyFile>("RecordsKeyFile"),
        siteFile<CommonPhpLibrary>("CommonPhpLibrary"),
        siteFile<HtaccessFile>("HtaccessFile"),
        siteFile<HtpasswordFile>("HtpasswordFile"),
        siteFile<RobotsTxtFile>("RobotsTxtFile"),
        siteFile<PageLoaderFile>("PageLoaderFile"),
        siteFile<MarketPrintForm>("MarketPrintForm"),
        siteFile<MarketStockScript>("MarketStockScript"),
        siteFile<PSZUConfigSynchronizedContainer>("PSZUConfigSynchronizedContainer"),
        siteFile<PSStyleSynchronizedContainer>("PSStyleSynchronizedContainer"),
    };
}

struct SiteAttachmentKind
{
    QString name;
    SiteAttachment::Factory create;
};

template <class Attachment>
SiteAttachmentKind siteAttachment(const char *name)
{
    return {QLatin1String(name), &SiteAttachment::create<Attachment>};
}

// What every site carries of the shop, in the order its records follow the
// site's own in the site file: the connection to the shop, then its look.
QList<SiteAttachmentKind> siteAttachments()
{
    return {
        siteAttachment<ShopConnection>("ShopConnection"),
        siteAttachment<ShopLook>("ShopLook"),
    };
}

} // namespace

QList<ComponentFamily> ApplicationKinds::families()
{
    return {
        FormsFamily::declaration(),       MenuFamily::declaration(),
        ImageFamily::declaration(),       ButtonFamily::declaration(),
        PhotoAlbumFamily::declaration(),  MarketPlaceFamily::declaration(),
        TextFamily::declaration(),        MediaFamily::declaration(),
        FrameFamily::declaration(),       EmbeddedFamily::declaration(),
        AnchorFamily::declaration(),      ShopFamily::declaration(),
    };
}

QStringList ApplicationKinds::registerAll(const QString &installationFolder)
{
    QStringList refusals;
    QString error;
    ComponentRegistry::instance().setLibraryFolder(
        QDir(installationFolder).filePath(LibrariesResource::fileResourcesFolder()));
    for (const XmlMapping::Kind &record : siteRecords()) {
        if (!XmlMapping::registerClass(record.name, record.create, &error))
            refusals.append(error);
    }
    const QList<ComponentFamily> declared = families();
    for (const ComponentFamily &family : declared) {
        if (!ComponentRegistry::instance().registerFamily(family, &error))
            refusals.append(error);
    }
    for (const SiteFileKind &kind : siteFiles()) {
        if (!GlobalResourceMap::registerKind(kind.name, kind.create, &error))
            refusals.append(error);
    }
    for (const SiteAttachmentKind &kind : siteAttachments()) {
        if (!SiteAttachment::registerKind(kind.name, kind.create, &error))
            refusals.append(error);
    }
    if (!UIWebSiteProperties::registerExtraPage(PublicationSettingsPrestaShop::extraPage(), &error))
        refusals.append(error);
    if (!MarketOptionsEditor::registerEditor(&UIMarketOptions::edit, &error))
        refusals.append(error);
    return refusals;
}

void ApplicationKinds::registerAllOrStop(const QString &installationFolder)
{
    const QStringList refusals = registerAll(installationFolder);
    if (!refusals.isEmpty())
        qFatal("%s", qPrintable(refusals.join(QLatin1Char('\n'))));
}
