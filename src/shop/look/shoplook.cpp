/*
 * Holds one list of style groups per shop component and finds a site's look among the site's
 * attachments. Callers receive pointers to the member lists themselves, so edits through them
 * change the look directly, and the pointers last only as long as the ShopLook.
 */
#include "shop/look/shoplook.h"

#include "model/site/webproject.h"

ShopLook::ShopLook(WebProject *site)
    : SiteAttachment(site)
    , m_cart(PSExposablePropertyGroupList::cartDefaults())
    , m_account(PSExposablePropertyGroupList::accountDefaults())
    , m_currency(PSExposablePropertyGroupList::currencyDefaults())
    , m_product(PSExposablePropertyGroupList::productDefaults())
{
}

ShopLook::~ShopLook() = default;

PSExposablePropertyGroupList *ShopLook::properties(int index)
{
    switch (index) {
    case 0:
        return &m_cart;
    case 1:
        return &m_account;
    case 2:
        return &m_currency;
    case 3:
        return &m_product;
    default:
        return nullptr;
    }
}

PSExposablePropertyGroupList *ShopLook::styleProperties(const WebProject *site, int index)
{
    if (!site)
        return nullptr;
    // The first ShopLook among the attachments answers. A site that has none gives null, as an
    // unknown index does, so callers must check.
    for (SiteAttachment *attachment : site->attachments()) {
        if (auto *look = qobject_cast<ShopLook *>(attachment))
            return look->properties(index);
    }
    return nullptr;
}

void ShopLook::mapStoredRecords(XmlMappingContext *ctx)
{
    // These names identify the lists in the stored form; existing site files are matched by them.
    XmlMapping::mapObject(ctx, QStringLiteral("cart_style_properties"), &m_cart);
    XmlMapping::mapObject(ctx, QStringLiteral("account_style_properties"), &m_account);
    XmlMapping::mapObject(ctx, QStringLiteral("currency_style_properties"), &m_currency);
    XmlMapping::mapObject(ctx, QStringLiteral("product_style_properties"), &m_product);
}

void ShopLook::resetStoredRecords()
{
    // Assigned in place: pointers handed out by properties() stay valid and now show the defaults.
    m_cart = PSExposablePropertyGroupList::cartDefaults();
    m_account = PSExposablePropertyGroupList::accountDefaults();
    m_currency = PSExposablePropertyGroupList::currencyDefaults();
    m_product = PSExposablePropertyGroupList::productDefaults();
}
