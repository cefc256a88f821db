#include "components/marketplace/trelmdatamarketplace.h"

#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "model/site/resourcereferenceoperation.h"

QUILLORA_REGISTER_XML_CLASS(TrelmDataMarketPlace);

TrelmDataMarketPlace::TrelmDataMarketPlace()
{
    geometry.size = QSize(400, 300);
}

TrelmDataMarketPlace::~TrelmDataMarketPlace() = default;

XmlMapping *TrelmDataMarketPlace::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataMarketPlace *>(other);
    if (!source || source == this)
        return this;
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    market_items = source->market_items;
    design = source->design;
    xml_definition = source->xml_definition;
    crit_id_modif = source->crit_id_modif;
    img_max_resolution = source->img_max_resolution;
    return this;
}

void TrelmDataMarketPlace::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("market_items"), &market_items);
    mapObject(ctx, QStringLiteral("design"), &design);
    mapObject(ctx, QStringLiteral("xml_definition"), &xml_definition);
    mapString(ctx, QStringLiteral("crit_id_modif"), &crit_id_modif);
    mapInt(ctx, QStringLiteral("img_max_resolution"), &img_max_resolution);
}

void TrelmDataMarketPlace::applyOperation(ResourceReferenceOperation *operation)
{
    TrelmDataGeneric::applyOperation(operation);
    market_items.applyOperation(operation, this);
    const QString folder = marketFolder();
    if (xml_definition.folder() != folder)
        xml_definition.setFolder(folder);
    xml_definition.applyOperation(operation);
}

bool TrelmDataMarketPlace::hasBackground() const
{
    return true;
}

TrelmLanguageDataMarketPlace *TrelmDataMarketPlace::languageData(const QString &language)
{
    return dynamic_cast<TrelmLanguageDataMarketPlace *>(WysiwygDataGeneric::languageData(
        language, true, TrelmLanguageDataMarketPlace::registeredName));
}

QString TrelmDataMarketPlace::marketFolder() const
{
    QString folder = QStringLiteral("zu_") + pageFileName() + QStringLiteral("/market_") + unid
                     + QLatin1Char('/');
    folder.replace(QLatin1String(".wpml"), QLatin1String("_p"));
    folder.replace(QLatin1String(".wtml"), QLatin1String("_t"));
    return folder;
}

QString TrelmDataMarketPlace::marketFolderWithoutSlash() const
{
    QString folder = marketFolder();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QRect TrelmDataMarketPlace::contentRect() const
{
    // The inset of a box border comes with the components' box style.
    return QRect(QPoint(0, 0), geometry.size);
}
