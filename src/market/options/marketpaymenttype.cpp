/*
 * Maps the two label fields of a custom payment type to XML and picks the one that serves as
 * label.
 */
#include "market/options/marketpaymenttype.h"

MarketPaymentType::~MarketPaymentType() = default;

QString MarketPaymentType::labelKey() const
{
    return type_label == QLatin1String("custom_name") ? custom_label : type_label;
}

void MarketPaymentType::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("type_label"), &type_label);
    mapString(ctx, QStringLiteral("custom_label"), &custom_label);
}
