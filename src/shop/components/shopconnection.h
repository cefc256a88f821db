#pragma once

#include "model/site/siteattachment.h"

class PrestaShopSynchronizer;
class WebProject;

// The site's connection to its shop: the synchroniser the site's shop
// components render and read through. In the development layout, where the
// shop exists, it is pointed at the shop of the open site's web space when
// the site opens, and its cache is saved when the site closes.
class ShopConnection : public SiteAttachment
{
    Q_OBJECT

public:
    explicit ShopConnection(WebProject *site);
    ~ShopConnection() override;

    PrestaShopSynchronizer *synchronizer() const { return m_synchronizer; }
    // The synchroniser of site; null without a site.
    static PrestaShopSynchronizer *synchronizerOf(const WebProject *site);

    // The shop's address is the web space's address (with its login) and
    // the site's shop installation; its cache is read from disk.
    void siteOpened() override;
    void siteClosing() override;

private:
    // A child of the site, which names its cache folder.
    PrestaShopSynchronizer *m_synchronizer;
};
