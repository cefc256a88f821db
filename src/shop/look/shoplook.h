#pragma once

#include "model/site/siteattachment.h"
#include "shop/look/psexposablepropertygrouplist.h"

class WebProject;

// The look of the site's shop components, stored in the site file: one
// list of style property groups for each of the cart (0), the account (1),
// the currency (2) and the product list (3), each starting from its
// defaults.
class ShopLook : public SiteAttachment
{
    Q_OBJECT

public:
    explicit ShopLook(WebProject *site);
    ~ShopLook() override;

    // The look of component index; null for any other index.
    PSExposablePropertyGroupList *properties(int index);
    // The look of component index in site; null without a site.
    static PSExposablePropertyGroupList *styleProperties(const WebProject *site, int index);

    // "cart_style_properties", "account_style_properties",
    // "currency_style_properties" and "product_style_properties".
    void mapStoredRecords(XmlMappingContext *ctx) override;
    void resetStoredRecords() override;

private:
    PSExposablePropertyGroupList m_cart;
    PSExposablePropertyGroupList m_account;
    PSExposablePropertyGroupList m_currency;
    PSExposablePropertyGroupList m_product;
};
