#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// One of the shop's three custom payment types, stored inside the shop
// settings under "custom_script_0", "custom_script_1" and "custom_script_2".
//
// Only the label is read so far; the payment script and its attached files
// come with the payment type dialogs.
class MarketPaymentType : public XmlMapping
{
public:
    MarketPaymentType() = default;
    MarketPaymentType(const MarketPaymentType &) = default;
    MarketPaymentType &operator=(const MarketPaymentType &) = default;
    ~MarketPaymentType() override;

    // The label buyers see: custom_label when type_label is "custom_name",
    // else the key type_label (such as "credit_card" or "BVR").
    QString labelKey() const;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString type_label;
    QString custom_label;
};
