#pragma once

#include "shop/components/prestashopproductmodel.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class PrestaShopNetworkManager;
class QNetworkReply;
class WebProject;

// The editor's client of the shop's API module ("zu/" on the shop). It asks
// the shop for its categories, brands, products, tags, product layouts and
// install state, holds the answers per shop language, fetches and files
// product pictures, builds the addresses the shop components render from,
// and announces every arrival by signal. Nothing here waits for a reply.
// What is held survives a restart in "prestashop.cache.json" in the site's
// "$cache/" folder.
class PrestaShopSynchronizer : public QObject
{
    Q_OBJECT

public:
    enum ReplyKind {
        OtherReply = -1,
        CategoriesReply = 0,
        BrandsReply = 1,
        ProductsReply = 2,
        TagsReply = 3,
        InstallStateReply = 4,
        LayoutsReply = 5
    };

    enum ProductFilter { ListFilter = 0, CategoryFilter = 1, BrandFilter = 2, TagFilter = 3 };

    // Names carry two spaces of indentation per tree level; id -1 marks
    // the placeholder of a language with none.
    struct Category
    {
        using List = QList<Category>;
        explicit Category(int id = -1, const QString &name = QString(), int depth = 0)
            : id(id)
            , name(QString(2 * depth, QLatin1Char(' ')) + name)
        {
        }
        int id;
        QString name;
    };
    struct Brand
    {
        using List = QList<Brand>;
        explicit Brand(int id = -1, const QString &name = QString(), int depth = 0)
            : id(id)
            , name(QString(2 * depth, QLatin1Char(' ')) + name)
        {
        }
        int id;
        QString name;
    };
    struct Tag
    {
        QString name;
        int times = 0;
    };

    using ProductInfo = PrestaShopProductModel::ProductDetails;

    explicit PrestaShopSynchronizer(QObject *parent = nullptr);
    ~PrestaShopSynchronizer() override;

    // The synchroniser of the current project; null when no site is open.
    static PrestaShopSynchronizer *current();

    PrestaShopNetworkManager *networkManager() const { return mNetworkManager; }

    QString shopUrl() const { return mShopUrl; }
    // Does nothing when the address is unchanged; clears nothing.
    void setShopUrl(const QString &url);

    void requestCategories(const QString &lang);
    void requestBrands(const QString &lang);
    void requestTags(const QString &lang);
    void requestLayouts();
    void requestProducts(const QString &lang, const QStringList &productIds, int pageNumber,
                         int pageSize);
    void searchProducts(const QString &lang, const QString &expression, int pageNumber,
                        int pageSize);
    QString installStateUrl() const;
    void requestInstallState();
    // Empty, with a warning, when no site is open.
    QString adminFolderRequestUrl() const;
    QString productRendererUrl(const QString &lang, int filterType, const QString &query,
                               int pageNumber, int pageSize, const QString &layout) const;
    QString accountRendererUrl(const QString &lang) const;
    QString cartRendererUrl(const QString &lang) const;
    QString currencyRendererUrl(const QString &lang) const;
    // The back office's login address for the folder. The credentials are
    // never part of it: the login form posts them (BackOfficeLoginPage).
    QString backOfficeLoginUrl(const QString &adminFolder) const;
    // The address of a script of the shop's integration wrapper for a loaded
    // renderer address: everything up to its first "zu/?", then
    // "wrapper/" and scriptName ("…/zu/wrapper/zuIntOrac.js"). Empty when
    // the address holds no "zu/?" (a redirect left the shop's API).
    static QString wrapperScriptUrl(const QString &rendererAddress, const QString &scriptName);

    int lastPageNumber() const { return mLastPageNumber; }
    int lastPageSize() const { return mLastPageSize; }

    // Categories, brands, the given products (one page), layouts and tags of
    // the language; for an empty language, of every language held.
    void requestContent(const QStringList &productIds, const QString &lang);
    // Announces again what is held, for every held language and this one.
    void emitCachedContent(const QString &language);

    // A language never received gives one placeholder entry (id -1).
    QList<Category> categories(const QString &lang) const;
    QList<Brand> brands(const QString &lang) const;
    QHash<int, ProductInfo> products(const QString &lang) const;
    // An unknown product gives a record of that id with empty texts.
    ProductInfo product(const QString &lang, int productId) const;
    QList<Tag> tags(const QString &lang) const;
    QStringList layouts() const { return mLayouts; }

    // From memory, from the cache folder, or else the not-available picture
    // while the product's picture is fetched.
    QPixmap image(const QString &lang, int productId);
    // Shown for a product whose own picture is not at hand.
    static QPixmap notAvailablePicture();
    static QString imageCacheKey(const QString &lang, int productId);
    static QString imageCachePath(const QString &lang, int productId);
    // The "$cache/" folder of the open site, created when missing; empty
    // when no site is open or it cannot be made.
    static QString cacheFolder();
    void requestImage(const QString &lang, int productId);

    // Both return false when there is no cache folder; a load then keeps
    // what is held, otherwise it starts by emptying it.
    bool loadCacheFromDisk();
    bool saveCacheToDisk();

    static ReplyKind replyKind(const QUrl &url);
    static QString replyLanguage(const QUrl &url);

signals:
    void error(int kind, int messageId, const QString &message);
    void categoriesReceived(const QString &lang);
    void brandsReceived(const QString &lang);
    void productsReceived(const QString &lang);
    // The ids in the reply, then those asked for but missing from it.
    void productsReceived(const QString &lang, const PrestaShopProductModel::Product::List &list);
    void tagsReceived(const QString &lang);
    void imageReceived(const QString &lang);
    void imageReceived(const QString &lang, int productId, const QPixmap &picture);
    void layoutsReceived();
    void installStateReceived(const QVariantMap &state);
    // The shop components of the site render again from the shop.
    void componentsReloadRequested();

public slots:
    // Asks the shop again for everything held, then has the shop
    // components reload.
    void updateCachedContent();
    // Has the shop components reload (componentsReloadRequested()).
    void reloadComponents();
    void replyFinished(QNetworkReply *reply);
    void jsonFinished(QNetworkReply *reply, const QVariantMap &map);
    void imageFinished(QNetworkReply *reply, const QPixmap &picture, const QByteArray &bytes);

private:
    static QString siteCacheFolder(const WebProject *project);
    QString dataCacheFolder() const;
    void sendGet(const QString &address);
    QString serviceUrl(const QString &query) const;
    static QList<Category> parseCategoryTree(const QVariantList &list, int depth);
    static QList<Brand> parseBrandTree(const QVariantList &list, int depth);
    static QList<Tag> parseTags(const QVariantList &list);
    PrestaShopProductModel::Product::List storeProducts(const QString &lang,
                                                        const QVariantList &data,
                                                        const QUrl &request);
    QStringList heldLanguages() const;

    PrestaShopNetworkManager *mNetworkManager = nullptr;
    QString mShopUrl;
    int mLastPageNumber = -1;
    int mLastPageSize = -1;
    QHash<QString, QList<Category>> mCategories;
    QHash<QString, QList<Brand>> mBrands;
    QHash<QString, QHash<int, ProductInfo>> mProducts;
    QHash<QString, QList<Tag>> mTags;
    QHash<QUrl, QPair<QString, int>> mImageRequests;
    QStringList mLayouts;
};
