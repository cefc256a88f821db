#pragma once

#include "core/serialization/xmlmapping.h"
#include "model/values/hyperlink.h"

#include <QString>

class ResourceReferenceOperation;

// One of the shop's three custom payment types, stored inside the shop
// settings under "custom_script_0", "custom_script_1" and "custom_script_2":
// a PHP payment script, up to five files the script uses, and the label
// under which buyers see the payment.
class MarketPaymentType : public XmlMapping
{
public:
    static const int AttachedFileCount = 5;

    MarketPaymentType() = default;
    MarketPaymentType(const MarketPaymentType &) = default;
    MarketPaymentType &operator=(const MarketPaymentType &) = default;
    ~MarketPaymentType() override;

    // The label buyers see: custom_label when type_label is "custom_name",
    // else the key type_label (such as "credit_card" or "BVR").
    QString labelKey() const;

    // "payment_script", "script_attached_files", then the same key with
    // "_1" to "_4", "type_label" and "custom_label".
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Hands the five file links to the operation, in order.
    void applyOperation(ResourceReferenceOperation *operation);

    QString payment_script;
    HyperLink script_attached_files[AttachedFileCount];
    QString type_label;
    QString custom_label;
};
