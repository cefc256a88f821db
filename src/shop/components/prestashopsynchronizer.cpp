/*
 * Turns requests for shop data into GET addresses under "zu/?" and files each answer by the
 * address it was asked with, since no other record of a pending JSON request is kept. A JSON reply
 * goes through jsonFinished(), which reads kind and language from the query, replaces or merges
 * the held data, and only then emits, so slots can read the new state at once. Pictures take a
 * second path: image() looks in the pixmap cache, then on disk, then calls requestImage(), whose
 * owner table lets imageFinished() name the file. The JSON cache saves and restores the held data
 * between sessions.
 */
#include "shop/components/prestashopsynchronizer.h"

#include "core/foundation/containedfile.h"
#include "core/foundation/picturedecodingbound.h"
#include "core/foundation/storedfilewriter.h"
#include "core/serialization/md5.h"
#include "model/site/webproject.h"
#include "core/foundation/prestashopjson.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/shopconnection.h"

#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>
#include <QUrlQuery>

namespace {

// Values put into an address are percent-encoded, so that a search text or
// a language can never add or change a query item.
QString encoded(const QString &value)
{
    // The encoding yields plain ASCII, so fromLatin1() loses nothing. For example "a&b" becomes
    // "a%26b" and stays one value.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Gives numbers as strings so that callers can pass all values to a single arg() call. That call
// fills the place markers in one pass; chained calls would read an encoded "%24" or "%2C" in an
// earlier value as another marker.
QString encoded(int value)
{
    return QString::number(value);
}

// Flattens the nested answer into one list in reading order, each parent directly before its
// children. The depth is turned into indentation by the entry's constructor: "Shoes" at depth 0
// with a child "Boots" gives "Shoes" and "  Boots".
template<typename Entry>
QList<Entry> parseTree(const QVariantList &list, int depth, const QString &idKey)
{
    QList<Entry> entries;
    for (const QVariant &element : list) {
        const QVariantMap map = element.toMap();
        // The conversion takes a JSON number as well as decimal text. A missing id becomes 0, not
        // the placeholder's -1.
        entries.append(Entry(int(map.value(idKey).toLongLong()),
                             map.value(QStringLiteral("name")).toString(), depth));
        const QVariantList children = map.value(QStringLiteral("child")).toList();
        if (!children.isEmpty())
            entries += parseTree<Entry>(children, depth + 1, idKey);
    }
    return entries;
}

// Saves only id and name per entry. The name already holds its indentation, so the depth needs no
// field of its own.
template<typename Entry>
QVariantMap treeToVariant(const QHash<QString, QList<Entry>> &held)
{
    QVariantMap languages;
    for (auto it = held.constBegin(); it != held.constEnd(); ++it) {
        QVariantList entries;
        for (const Entry &entry : it.value())
            entries.append(QVariantMap{{QStringLiteral("id"), entry.id},
                                       {QStringLiteral("name"), entry.name}});
        languages.insert(it.key(), entries);
    }
    return languages;
}

// Reverses treeToVariant(). The fields are set directly rather than through the constructor's
// depth, because the saved names are already indented and would otherwise be shifted again.
template<typename Entry>
QHash<QString, QList<Entry>> treeFromVariant(const QVariantMap &languages)
{
    QHash<QString, QList<Entry>> held;
    for (auto it = languages.constBegin(); it != languages.constEnd(); ++it) {
        // Creates the language's entry even when its list is empty, so a language received without
        // entries still counts as held after a restart.
        QList<Entry> &entries = held[it.key()];
        for (const QVariant &element : it.value().toList()) {
            Entry entry;
            // An element that is no map is kept as a default entry with id -1 and no name.
            if (element.type() == QVariant::Map) {
                const QVariantMap map = element.toMap();
                entry.id = map.value(QStringLiteral("id")).toInt();
                entry.name = map.value(QStringLiteral("name")).toString();
            }
            entries.append(entry);
        }
    }
    return held;
}

} // namespace

PrestaShopSynchronizer::PrestaShopSynchronizer(QObject *parent)
    : QObject(parent)
    , mNetworkManager(new PrestaShopNetworkManager(this))
{
    // A queued connection can carry the product list only once its type is registered.
    qRegisterMetaType<PrestaShopProductModel::Product::List>();
    connect(mNetworkManager, &QNetworkAccessManager::finished, this,
            &PrestaShopSynchronizer::replyFinished);
    // Both signals are overloaded in the network manager, so the wanted signature has to be named
    // for the connection to compile.
    connect(mNetworkManager,
            QOverload<QNetworkReply *, const QVariantMap &>::of(
                &PrestaShopNetworkManager::jsonFinished),
            this, &PrestaShopSynchronizer::jsonFinished);
    connect(mNetworkManager,
            QOverload<QNetworkReply *, const QPixmap &, const QByteArray &>::of(
                &PrestaShopNetworkManager::imageFinished),
            this, &PrestaShopSynchronizer::imageFinished);
}

PrestaShopSynchronizer::~PrestaShopSynchronizer()
{
    // Replies still in flight die with the manager and must reach no one.
    mNetworkManager->disconnect();
    // Without arguments this drops the connections made to this object's own signals, so none of
    // its listeners is called from here on.
    disconnect();
}

PrestaShopSynchronizer *PrestaShopSynchronizer::current()
{
    const WebProject *project = WebProject::currentIfOpen();
    return ShopConnection::synchronizerOf(project);
}

void PrestaShopSynchronizer::setShopUrl(const QString &url)
{
    if (url != mShopUrl)
        mShopUrl = url;
}

// Joins the shop's address and a finished query: "S" and "q=layouts" give "S/zu/?q=layouts". The
// address is expected without a trailing slash, and the values in the query must already be
// encoded.
QString PrestaShopSynchronizer::serviceUrl(const QString &query) const
{
    return mShopUrl + QStringLiteral("/zu/?") + query;
}

// Returns at once; the answer comes through jsonFinished(), which has only the address to tell
// what was asked. Tolerant parsing leaves the percent-encoded values as they are.
void PrestaShopSynchronizer::sendGet(const QString &address)
{
    mNetworkManager->get(QNetworkRequest(QUrl(address, QUrl::TolerantMode)));
}

void PrestaShopSynchronizer::requestCategories(const QString &lang)
{
    sendGet(serviceUrl(QStringLiteral("service=info&lang=%1&q=categories").arg(encoded(lang))));
}

void PrestaShopSynchronizer::requestBrands(const QString &lang)
{
    sendGet(serviceUrl(QStringLiteral("service=info&lang=%1&q=brands").arg(encoded(lang))));
}

void PrestaShopSynchronizer::requestTags(const QString &lang)
{
    sendGet(serviceUrl(QStringLiteral("service=info&lang=%1&q=tags").arg(encoded(lang))));
}

void PrestaShopSynchronizer::requestLayouts()
{
    sendGet(serviceUrl(QStringLiteral("service=info&q=layouts")));
}

// Sends the ids as one expression between "$" marks, for example "$7,9$". storeProducts() reads
// the same expression back from the address to learn which ids were asked for, so both must keep
// to this form.
void PrestaShopSynchronizer::requestProducts(const QString &lang, const QStringList &productIds,
                                             int pageNumber, int pageSize)
{
    // Remembered when the request is sent, not when it is answered, so the values describe the
    // latest product request even while its reply is pending or after it failed.
    mLastPageNumber = pageNumber;
    mLastPageSize = pageSize;
    sendGet(serviceUrl(QStringLiteral("service=info&lang=%1&q=products&exp=%2&pn=%3&ps=%4")
                           .arg(encoded(lang),
                                encoded(QLatin1Char('$') + productIds.join(QLatin1Char(','))
                                        + QLatin1Char('$')),
                                encoded(pageNumber), encoded(pageSize))));
}

// Shares address form and reply kind with requestProducts(). Only the leading "$" of an expression
// tells storeProducts() that a list of ids was asked for.
void PrestaShopSynchronizer::searchProducts(const QString &lang, const QString &expression,
                                            int pageNumber, int pageSize)
{
    mLastPageNumber = pageNumber;
    mLastPageSize = pageSize;
    sendGet(serviceUrl(QStringLiteral("service=info&lang=%1&q=products&exp=%2&pn=%3&ps=%4")
                           .arg(encoded(lang), encoded(expression), encoded(pageNumber),
                                encoded(pageSize))));
}

QString PrestaShopSynchronizer::installStateUrl() const
{
    return serviceUrl(QStringLiteral("service=info&q=installState"));
}

void PrestaShopSynchronizer::requestInstallState()
{
    sendGet(installStateUrl());
}

QString PrestaShopSynchronizer::adminFolderRequestUrl() const
{
    const WebProject *project = WebProject::currentIfOpen();
    if (!project) {
        qWarning("%s: No active project to generate url.", Q_FUNC_INFO);
        return QString();
    }
    // Only the MD5 digest of the token goes into the address. Its hexadecimal digits need no
    // percent-encoding.
    const QString token = project->shopSecurityToken(project->shopInstallName());
    return serviceUrl(QStringLiteral("service=info&lang=en&q=backoffice&exp=%1")
                          .arg(Md5::hexDigestLatin1(token)));
}

QString PrestaShopSynchronizer::productRendererUrl(const QString &lang, int filterType,
                                                   const QString &query, int pageNumber,
                                                   int pageSize, const QString &layout) const
{
    // Indexed by ProductFilter, so the order must follow that enum: BrandFilter is 2 and picks
    // "brand". The range check below keeps the index inside the array; any other value gives an
    // empty address.
    static const char *const filters[] = {"list", "category", "brand", "tag"};
    if (filterType < ListFilter || filterType > TagFilter)
        return QString();
    return serviceUrl(
        QStringLiteral("service=PrRenderer&lang=%1&filter=%2&q=%3&pn=%4&ps=%5&layout=%6")
            .arg(encoded(lang), QLatin1String(filters[filterType]), encoded(query),
                 encoded(pageNumber), encoded(pageSize),
                 encoded(layout.isEmpty() ? QStringLiteral("layout1") : layout)));
}

QString PrestaShopSynchronizer::accountRendererUrl(const QString &lang) const
{
    return serviceUrl(QStringLiteral("service=AcRenderer&lang=%1").arg(encoded(lang)));
}

QString PrestaShopSynchronizer::cartRendererUrl(const QString &lang) const
{
    return serviceUrl(QStringLiteral("service=CaRenderer&lang=%1").arg(encoded(lang)));
}

QString PrestaShopSynchronizer::currencyRendererUrl(const QString &lang) const
{
    return serviceUrl(QStringLiteral("service=CuRenderer&lang=%1").arg(encoded(lang)));
}

QString PrestaShopSynchronizer::backOfficeLoginUrl(const QString &adminFolder) const
{
    return QStringLiteral("%1/%2/?controller=AdminLogin&redirect=AdminHome")
        .arg(mShopUrl, encoded(adminFolder));
}

QString PrestaShopSynchronizer::wrapperScriptUrl(const QString &rendererAddress,
                                                 const QString &scriptName)
{
    const int api = rendererAddress.indexOf(QLatin1String("zu/?"));
    if (api < 0)
        return QString();
    // Adding 3 keeps "zu/" and drops the "?". In "S/zu/?service=x" the match is at 2, so the first
    // 5 characters, "S/zu/", remain and the script path follows.
    return rendererAddress.left(api + 3) + QLatin1String("wrapper/") + scriptName;
}

// Joins the languages of all four tables, each language once. A language counts as soon as one
// kind of answer for it is held.
QStringList PrestaShopSynchronizer::heldLanguages() const
{
    QStringList languages;
    QSet<QString> seen;
    const auto add = [&](const QList<QString> &keys) {
        // Leaving out the empty language matters to requestContent(): it calls itself for each
        // language returned here and would never end if one of them were empty.
        for (const QString &key : keys)
            if (!key.isEmpty() && !seen.contains(key)) {
                seen.insert(key);
                languages.append(key);
            }
    };
    add(mCategories.keys());
    add(mBrands.keys());
    add(mProducts.keys());
    add(mTags.keys());
    return languages;
}

void PrestaShopSynchronizer::requestContent(const QStringList &productIds, const QString &lang)
{
    if (lang.isEmpty()) {
        for (const QString &language : heldLanguages())
            requestContent(productIds, language);
        return;
    }
    requestCategories(lang);
    requestBrands(lang);
    // The page is as large as the id list, so one page has room for all of them. With a smaller
    // page, storeProducts() would take the ids left off it for products gone from the shop and
    // drop them.
    requestProducts(lang, productIds, 1, productIds.size());
    requestLayouts();
    requestTags(lang);
}

void PrestaShopSynchronizer::emitCachedContent(const QString &language)
{
    QStringList languages = heldLanguages();
    // A language not held yet is announced too, so its listeners run and find the placeholders or
    // empty results of the getters.
    if (!language.isEmpty() && !languages.contains(language))
        languages.append(language);
    for (const QString &lang : qAsConst(languages)) {
        emit categoriesReceived(lang);
        emit brandsReceived(lang);
        emit productsReceived(lang);
        emit tagsReceived(lang);
        emit layoutsReceived();
        emit imageReceived(lang);
    }
}

// The placeholder stands for a language with no entry in the table. A language the shop answered
// with no categories gives an empty list instead; brands() makes the same difference.
QList<PrestaShopSynchronizer::Category> PrestaShopSynchronizer::categories(const QString &lang) const
{
    return mCategories.value(lang, QList<Category>{Category()});
}

QList<PrestaShopSynchronizer::Brand> PrestaShopSynchronizer::brands(const QString &lang) const
{
    return mBrands.value(lang, QList<Brand>{Brand()});
}

QHash<int, PrestaShopSynchronizer::ProductInfo>
PrestaShopSynchronizer::products(const QString &lang) const
{
    return mProducts.value(lang);
}

PrestaShopSynchronizer::ProductInfo PrestaShopSynchronizer::product(const QString &lang,
                                                                    int productId) const
{
    return mProducts.value(lang).value(productId, ProductInfo(productId, QString(), QString()));
}

QList<PrestaShopSynchronizer::Tag> PrestaShopSynchronizer::tags(const QString &lang) const
{
    return mTags.value(lang);
}

QString PrestaShopSynchronizer::imageCacheKey(const QString &lang, int productId)
{
    return QStringLiteral("%1-%2-prestashop-image").arg(lang).arg(productId);
}

// For language "en" and product 7 the file is named "en-7.jpg". With no cache folder only that
// bare name is left, so image() and imageFinished() check the folder before they read or write.
QString PrestaShopSynchronizer::imageCachePath(const QString &lang, int productId)
{
    // The folder already ends with "/".
    return QStringLiteral("%1%2-%3.jpg").arg(cacheFolder(), lang).arg(productId);
}

QString PrestaShopSynchronizer::cacheFolder()
{
    return siteCacheFolder(WebProject::currentIfOpen());
}

QString PrestaShopSynchronizer::siteCacheFolder(const WebProject *project)
{
    if (!project)
        return QString();
    const QString folder = project->projectContext().cacheFolder();
    // mkpath() also succeeds when the folder already exists, so this may run on every call.
    if (!QDir().mkpath(folder))
        return QString();
    return folder;
}

// Never waits for the shop. A caller that gets the not-available picture should ask again, or take
// the picture from the signal, once imageReceived() names the product.
QPixmap PrestaShopSynchronizer::image(const QString &lang, int productId)
{
    const QString key = imageCacheKey(lang, productId);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    const QString folder = cacheFolder();
    if (!folder.isEmpty()) {
        const QString path = imageCachePath(lang, productId);
        picture = QPixmap::fromImage(PictureDecodingBound::readFile(path));
        // A full pixmap cache costs only a warning and another disk read next time; the picture is
        // still returned.
        if (!picture.isNull() && !QPixmapCache::insert(key, picture))
            qWarning("%s: Can not insert pixmap in cache %s", Q_FUNC_INFO,
                     path.toLocal8Bit().constData());
    }
    // Still null when there is no folder, no file or no decodable content; all three lead to a new
    // request.
    if (!picture.isNull())
        return picture;
    requestImage(lang, productId);
    return notAvailablePicture();
}

QPixmap PrestaShopSynchronizer::notAvailablePicture()
{
    return QPixmap(QStringLiteral(":/prestashop/thumbnail-not-available.png"));
}

// Needs the product's record to be held already, because the picture's address comes from it. An
// unknown product has an empty address and sends nothing.
void PrestaShopSynchronizer::requestImage(const QString &lang, int productId)
{
    const ProductInfo info = product(lang, productId);
    const QUrl address(info.url);
    const QPair<QString, int> owner(lang, productId);
    // An address already registered for the same language and product is not requested again, so
    // repeated calls of image() send one request.
    if (info.url.isEmpty() || mImageRequests.value(address) == owner)
        return;
    // Registered before sending, since imageFinished() can find the language and product only
    // through this table.
    mImageRequests.insert(address, owner);
    mNetworkManager->getImage(QNetworkRequest(address));
}

// Recognises a reply by the query of its address. Both values are lowered first, which is why the
// sent "installState" is compared as "installstate".
PrestaShopSynchronizer::ReplyKind PrestaShopSynchronizer::replyKind(const QUrl &url)
{
    const QUrlQuery query(url);
    const QString service = query.queryItemValue(QStringLiteral("service")).toLower();
    const QString q = query.queryItemValue(QStringLiteral("q")).toLower();
    // Checked before "q", because productRendererUrl() puts free text into an item of that name
    // and a query of "tags" there must not pass for a tags reply.
    if (service != QLatin1String("info"))
        return OtherReply;
    if (q == QLatin1String("categories"))
        return CategoriesReply;
    if (q == QLatin1String("brands"))
        return BrandsReply;
    if (q == QLatin1String("tags"))
        return TagsReply;
    if (q == QLatin1String("products"))
        return ProductsReply;
    if (q == QLatin1String("installstate"))
        return InstallStateReply;
    if (q == QLatin1String("layouts"))
        return LayoutsReply;
    return OtherReply;
}

// Full decoding undoes encoded(), so the answer is filed under the very text the caller passed as
// language. Requests without a language, such as the layouts, give an empty string.
QString PrestaShopSynchronizer::replyLanguage(const QUrl &url)
{
    return QUrlQuery(url).queryItemValue(QStringLiteral("lang"), QUrl::FullyDecoded);
}

void PrestaShopSynchronizer::replyFinished(QNetworkReply *)
{
}

QList<PrestaShopSynchronizer::Category>
PrestaShopSynchronizer::parseCategoryTree(const QVariantList &list, int depth)
{
    return parseTree<Category>(list, depth, QStringLiteral("id_category"));
}

QList<PrestaShopSynchronizer::Brand> PrestaShopSynchronizer::parseBrandTree(const QVariantList &list,
                                                                            int depth)
{
    return parseTree<Brand>(list, depth, QStringLiteral("id_brand"));
}

QList<PrestaShopSynchronizer::Tag> PrestaShopSynchronizer::parseTags(const QVariantList &list)
{
    QList<Tag> tags;
    for (const QVariant &element : list) {
        const QVariantMap map = element.toMap();
        Tag tag;
        tag.name = map.value(QStringLiteral("name")).toString();
        tag.times = map.value(QStringLiteral("times")).toInt();
        tags.append(tag);
    }
    return tags;
}

// Merges the reply into the held products, and for an explicit id list also drops what the shop no
// longer returns. If "$7,9,7$" was asked and only 7 came back, 7 is stored, 9 loses its record and
// pictures, and the result lists 7, then 9.
PrestaShopProductModel::Product::List
PrestaShopSynchronizer::storeProducts(const QString &lang, const QVariantList &data,
                                      const QUrl &request)
{
    QString exp = QUrlQuery(request).queryItemValue(QStringLiteral("exp"), QUrl::FullyDecoded)
                      .trimmed();
    const bool explicitList = exp.startsWith(QLatin1Char('$'));
    QStringList asked;
    if (explicitList) {
        exp.remove(QLatin1Char('$'));
        for (const QString &part : exp.split(QLatin1Char(',')))
            if (!asked.contains(part))
                asked.append(part);
    }
    // "$all$" has the form of a list but names no ids, so nothing can be missing from its reply.
    const bool prune = explicitList && exp != QLatin1String("all");

    PrestaShopProductModel::Product::List result;
    // Creates the language's entry even for an empty reply. The reference stays valid only while
    // no other language is added to the table.
    QHash<int, ProductInfo> &held = mProducts[lang];
    for (const QVariant &element : data) {
        const QVariantMap map = element.toMap();
        const ProductInfo info(map.value(QStringLiteral("id")).toInt(),
                               map.value(QStringLiteral("name")).toString(),
                               map.value(QStringLiteral("imgURL")).toString());
        result.append(PrestaShopProductModel::Product(info.id()));
        held.insert(info.id(), info);
        // Compared as text, so the ids in a request must be plain decimal numbers: "07" would not
        // be matched by a returned 7.
        if (prune)
            asked.removeAll(QString::number(info.id()));
    }
    if (prune) {
        // Removed only inside the site.
        const WebProject *site = WebProject::currentIfOpen();
        const ContainedFile::Folder siteFolder =
            site ? site->projectContext().siteFolder() : ContainedFile::Folder();
        for (const QString &text : qAsConst(asked)) {
            const int id = text.toInt();
            ContainedFile picture(siteFolder, imageCachePath(lang, id));
            if (!picture.remove())
                qWarning().noquote() << picture.errorString();
            QPixmapCache::remove(imageCacheKey(lang, id));
            // Missing products are reported as well, so that listeners refresh them; product()
            // then gives them a record with empty texts.
            result.append(PrestaShopProductModel::Product(id));
            held.remove(id);
        }
    }
    return result;
}

void PrestaShopSynchronizer::jsonFinished(QNetworkReply *reply, const QVariantMap &map)
{
    // The request's own address is used because the reply's may have changed through a redirect
    // and lost the query that identifies it.
    const QUrl address = reply->request().url();
    const ReplyKind kind = replyKind(address);
    // A map without "success" counts as a failure too. What is held stays untouched, and the kind
    // tells listeners which request failed.
    if (!map.value(QStringLiteral("success")).toBool()) {
        emit error(kind, map.value(QStringLiteral("messageId")).toInt(),
                   map.value(QStringLiteral("message")).toString());
        return;
    }
    const QString lang = replyLanguage(address);
    const QVariantList data = map.value(QStringLiteral("data")).toList();
    switch (kind) {
    case CategoriesReply:
        mCategories.insert(lang, parseCategoryTree(data, 0));
        emit categoriesReceived(lang);
        break;
    case BrandsReply:
        mBrands.insert(lang, parseBrandTree(data, 0));
        emit brandsReceived(lang);
        break;
    case ProductsReply: {
        const PrestaShopProductModel::Product::List list = storeProducts(lang, data, address);
        // Both forms are sent: the first for listeners that reread the whole language, the second
        // for those that follow single products.
        emit productsReceived(lang);
        emit productsReceived(lang, list);
        break;
    }
    case TagsReply:
        mTags.insert(lang, parseTags(data));
        emit tagsReceived(lang);
        break;
    case InstallStateReply:
        // Passed on whole and not held, so a listener that misses the signal has to request the
        // state again.
        emit installStateReceived(map);
        break;
    case LayoutsReply: {
        QStringList layouts;
        for (const QVariant &name : data)
            layouts.append(name.toString());
        std::sort(layouts.begin(), layouts.end());
        mLayouts = layouts;
        emit layoutsReceived();
        break;
    }
    case OtherReply:
        break;
    }
}

void PrestaShopSynchronizer::imageFinished(QNetworkReply *reply, const QPixmap &picture,
                                           const QByteArray &)
{
    const QUrl address = reply->request().url();
    const QPair<QString, int> owner = mImageRequests.value(address, qMakePair(QString(), 0));
    const QString path = imageCachePath(owner.first, owner.second);
    // Decoded by the network manager, within the decoding bound.
    QPixmap framed = picture;
    if (!framed.isNull()) {
        {
            // The inner block ends the painter before the pixmap is saved; it must not be painted
            // on any more by then.
            QPainter painter(&framed);
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::NoBrush);
            // A one-pixel outline reaches one pixel beyond the given size, hence the subtraction:
            // for an 80 by 60 picture, 79 by 59 puts the frame on the outermost pixels.
            painter.drawRect(0, 0, framed.width() - 1, framed.height() - 1);
        }
        // Written only inside the site.
        const WebProject *site = WebProject::currentIfOpen();
        StoredFileWriter file(path, site ? site->projectContext().siteFolder()
                                         : ContainedFile::Folder());
        // Evaluated from left to right: the folder is made first, then the file opened, written
        // and committed. The first failure skips the remaining steps.
        if (cacheFolder().isEmpty() || !file.open() || !framed.save(&file, "jpg")
            || !file.commit()) {
            qWarning().noquote() << file.errorString();
            // Forgetting the owner lets the next image() call request the picture again. No signal
            // is sent in this case.
            mImageRequests.remove(address);
            return;
        }
        if (!QPixmapCache::insert(imageCacheKey(owner.first, owner.second), framed))
            qWarning("%s: Can not insert pixmap in cache %s", Q_FUNC_INFO,
                     path.toLocal8Bit().constData());
    }
    // Also reached with a null picture, for which nothing was stored, so listeners must be ready
    // for one.
    emit imageReceived(owner.first);
    emit imageReceived(owner.first, owner.second, framed);
}

// Collects the ids of all languages into one set, so each language is asked for every product held
// in any of them. The reload is announced right after the requests are sent, before their replies
// arrive.
void PrestaShopSynchronizer::updateCachedContent()
{
    QSet<QString> ids;
    for (const QHash<int, ProductInfo> &held : qAsConst(mProducts))
        for (auto it = held.constBegin(); it != held.constEnd(); ++it)
            ids.insert(QString::number(it.key()));
    QStringList list = ids.values();
    // Sorted as text, so "10" comes before "9". This gives the same request for the same ids,
    // whatever order the set returns them in.
    std::sort(list.begin(), list.end());
    requestContent(list, QString());
    reloadComponents();
}

void PrestaShopSynchronizer::reloadComponents()
{
    emit componentsReloadRequested();
}

// Serves only the JSON cache; the picture files follow the current project through cacheFolder().
QString PrestaShopSynchronizer::dataCacheFolder() const
{
    // The project owning this synchroniser may be opening or closing its
    // site without being the current one yet, or any more.
    const auto *project = qobject_cast<const WebProject *>(parent());
    return project && project->isOpen() ? siteCacheFolder(project) : cacheFolder();
}

// Writes the five held tables as one JSON object. Products are saved as plain lists per language,
// and loading rebuilds the lookup by id from the records themselves.
bool PrestaShopSynchronizer::saveCacheToDisk()
{
    const QString folder = dataCacheFolder();
    if (folder.isEmpty())
        return false;
    QVariantMap products;
    for (auto it = mProducts.constBegin(); it != mProducts.constEnd(); ++it) {
        QVariantList entries;
        for (const ProductInfo &info : it.value())
            entries.append(info.toVariant());
        products.insert(it.key(), entries);
    }
    QVariantMap tags;
    for (auto it = mTags.constBegin(); it != mTags.constEnd(); ++it) {
        QVariantList entries;
        for (const Tag &tag : it.value())
            entries.append(QVariantMap{{QStringLiteral("name"), tag.name},
                                       {QStringLiteral("times"), tag.times}});
        tags.insert(it.key(), entries);
    }
    const QVariantMap root{{QStringLiteral("categories"), treeToVariant(mCategories)},
                           {QStringLiteral("brands"), treeToVariant(mBrands)},
                           {QStringLiteral("products"), products},
                           {QStringLiteral("tags"), tags},
                           {QStringLiteral("layouts"), mLayouts}};
    bool ok = false;
    const QByteArray text = serializeJson(root, &ok);
    if (!ok) {
        qWarning("%s: Can not serialize cache", Q_FUNC_INFO);
        return false;
    }
    // Written only inside the site.
    const auto *owner = qobject_cast<const WebProject *>(parent());
    // Must choose the project just as dataCacheFolder() does; otherwise the file's path and the
    // site folder it has to lie in could belong to different projects.
    const WebProject *site = owner && owner->isOpen() ? owner : WebProject::currentIfOpen();
    StoredFileWriter file(folder + QStringLiteral("prestashop.cache.json"),
                          site ? site->projectContext().siteFolder() : ContainedFile::Folder());
    // A short write counts as a failure and is never committed.
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    qWarning().noquote() << file.errorString();
    return false;
}

// Replaces what is held without emitting anything; emitCachedContent() can announce it afterwards.
// Once the tables are emptied, a failure leaves them empty.
bool PrestaShopSynchronizer::loadCacheFromDisk()
{
    const QString folder = dataCacheFolder();
    if (folder.isEmpty())
        return false;
    mCategories.clear();
    mBrands.clear();
    mProducts.clear();
    mTags.clear();
    mLayouts.clear();

    QFile file(folder + QStringLiteral("prestashop.cache.json"));
    // A site without a cache file is a normal start with nothing held, hence success. An empty
    // file is treated alike.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("%s: Can not read cache", Q_FUNC_INFO);
        return false;
    }
    const QByteArray text = file.readAll();
    if (text.isEmpty())
        return true;
    bool ok = false;
    // Valid JSON that is not an object turns into an empty map, so the load succeeds with nothing
    // held.
    const QVariantMap root = parseJson(text, &ok).toMap();
    if (!ok) {
        qWarning("%s: Can not unserialize cache", Q_FUNC_INFO);
        return false;
    }
    mCategories = treeFromVariant<Category>(root.value(QStringLiteral("categories")).toMap());
    mBrands = treeFromVariant<Brand>(root.value(QStringLiteral("brands")).toMap());
    const QVariantMap products = root.value(QStringLiteral("products")).toMap();
    for (auto it = products.constBegin(); it != products.constEnd(); ++it) {
        QHash<int, ProductInfo> &held = mProducts[it.key()];
        for (const QVariant &element : it.value().toList()) {
            ProductInfo info;
            info.fromVariant(element);
            // Should an id occur twice in the file, the later record wins.
            held.insert(info.id(), info);
        }
    }
    const QVariantMap tags = root.value(QStringLiteral("tags")).toMap();
    for (auto it = tags.constBegin(); it != tags.constEnd(); ++it) {
        QList<Tag> &held = mTags[it.key()];
        for (const QVariant &element : it.value().toList()) {
            Tag tag;
            if (element.type() == QVariant::Map) {
                const QVariantMap map = element.toMap();
                tag.name = map.value(QStringLiteral("name")).toString();
                tag.times = map.value(QStringLiteral("times")).toInt();
            }
            held.append(tag);
        }
    }
    // Taken over in file order, which is already sorted because jsonFinished() sorts the layouts
    // before they are held.
    for (const QVariant &name : root.value(QStringLiteral("layouts")).toList())
        mLayouts.append(name.toString());
    return true;
}
