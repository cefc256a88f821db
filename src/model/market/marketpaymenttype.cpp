/*
 * Maps one payment type to its stored keys and passes its file links to operations that work on
 * the site's resources.
 */
#include "model/market/marketpaymenttype.h"

#include "model/site/resourcereferenceoperation.h"

MarketPaymentType::~MarketPaymentType() = default;

QString MarketPaymentType::labelKey() const
{
    return type_label == QLatin1String("custom_name") ? custom_label : type_label;
}

void MarketPaymentType::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("payment_script"), &payment_script);
    const QString filesKey = QStringLiteral("script_attached_files");
    // The first link's key has no number, so the loop starts at 1 and its first key is
    // "script_attached_files_1".
    mapObject(ctx, filesKey, &script_attached_files[0]);
    for (int i = 1; i < AttachedFileCount; ++i)
        mapObject(ctx, filesKey + QStringLiteral("_%1").arg(i), &script_attached_files[i]);
    mapString(ctx, QStringLiteral("type_label"), &type_label);
    mapString(ctx, QStringLiteral("custom_label"), &custom_label);
}

void MarketPaymentType::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    // Taken by reference, so the operation can change the stored link itself.
    for (HyperLink &file : script_attached_files)
        operation->visitHyperLink(file, operation->ownerName());
}
