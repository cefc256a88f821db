#pragma once

// Fuzz target over the answers of the shop's API module as the editor's
// shop client reads them. Shared with tst_fuzzcorpus, which replays its
// seeds.

#include "model/site/webproject.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/installer/prestashopresources.h"
#include "shop/components/shopconnection.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace FuzzTargets {

namespace Detail {

// A finished answer with the given body, or a failed one.
class CannedReply : public QNetworkReply
{
public:
    CannedReply(const QNetworkRequest &request, const QByteArray &body, bool failed,
                QObject *parent)
        : QNetworkReply(parent)
        , m_body(body)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        if (failed)
            setError(QNetworkReply::ContentNotFoundError, QStringLiteral("Not found"));
        // Finished once the manager has taken the reply in, as a real one.
        QTimer::singleShot(0, this, [this] {
            setFinished(true);
            emit readyRead();
            emit finished();
        });
    }

    void abort() override {}
    qint64 bytesAvailable() const override
    {
        return m_body.size() - m_read + QNetworkReply::bytesAvailable();
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min<qint64>(maxSize, m_body.size() - m_read);
        if (count <= 0)
            return -1;
        std::copy_n(m_body.constData() + m_read, count, data);
        m_read += count;
        return count;
    }

private:
    QByteArray m_body;
    qint64 m_read = 0;
};

// The shop client's transport, answering every request with the next
// canned body instead of asking the network.
class CannedShopManager : public PrestaShopNetworkManager
{
public:
    using PrestaShopNetworkManager::PrestaShopNetworkManager;

    void setAnswer(const QByteArray &body, bool failed)
    {
        m_body = body;
        m_failed = failed;
    }

protected:
    QNetworkReply *createRequest(Operation, const QNetworkRequest &request,
                                 QIODevice *) override
    {
        return new CannedReply(request, m_body, m_failed, this);
    }

private:
    QByteArray m_body;
    bool m_failed = false;
};

// What the client holds for lang, in an order that does not depend on
// how it was filled.
inline QString heldContent(const PrestaShopSynchronizer &client, const QString &lang)
{
    QStringList lines;
    for (const PrestaShopSynchronizer::Category &category : client.categories(lang))
        lines << QStringLiteral("category %1 %2").arg(category.id).arg(category.name);
    for (const PrestaShopSynchronizer::Brand &brand : client.brands(lang))
        lines << QStringLiteral("brand %1 %2").arg(brand.id).arg(brand.name);
    QStringList products;
    const auto held = client.products(lang);
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        products << QStringLiteral("product %1 %2 %3 %4")
                        .arg(it.key())
                        .arg(it->id())
                        .arg(it->name, it->url);
    products.sort();
    lines << products;
    for (const PrestaShopSynchronizer::Tag &tag : client.tags(lang))
        lines << QStringLiteral("tag %1 %2").arg(tag.name).arg(tag.times);
    lines << client.layouts();
    return lines.join(QLatin1Char('\n'));
}

} // namespace Detail

// An open site whose shop client reads the canned answers.
struct ShopSite
{
    ShopSite()
    {
        const QString root = folder.path() + QStringLiteral("/site/");
        QDir().mkpath(root);
        QFile file(root + QStringLiteral("web_project.xml"));
        if (file.open(QIODevice::WriteOnly))
            file.write("<web_project/>");
        file.close();
        project.load(root, true);
        WebProject::setCurrent(&project);
        QObject::connect(&manager,
                         QOverload<QNetworkReply *, const QVariantMap &>::of(
                             &PrestaShopNetworkManager::jsonFinished),
                         ShopConnection::synchronizerOf(&project),
                         &PrestaShopSynchronizer::jsonFinished);
        QObject::connect(&manager,
                         QOverload<QNetworkReply *, const QVariantMap &>::of(
                             &PrestaShopNetworkManager::jsonFinished),
                         [this](QNetworkReply *, const QVariantMap &map) {
                             lastAnswer = map;
                             ++answers;
                         });
    }
    ~ShopSite() { WebProject::setCurrent(nullptr); }

    QTemporaryDir folder;
    WebProject project;
    Detail::CannedShopManager manager;
    QVariantMap lastAnswer;
    int answers = 0;
};

// Reads data as an answer of the shop: the first byte chooses the request
// (categories, brands, products, tags, install state, layouts or another
// service), its language and whether the transfer failed; the rest is the
// body. The client keeps what it read across a save and a reload of its
// cache.
inline QString readShopAnswer(ShopSite &site, const QByteArray &data)
{
    if (data.isEmpty())
        return QString();
    static const char *const queries[] = {"categories", "brands",       "products", "tags",
                                          "installState", "layouts",    "renderer"};
    static const char *const languages[] = {"en", "fr", ""};
    const uchar choice = uchar(data.at(0));
    const char *query = queries[choice % 7];
    const QString lang = QLatin1String(languages[(choice / 7) % 3]);
    const bool failed = (choice / 21) % 2 == 1;

    PrestaShopSynchronizer *client = ShopConnection::synchronizerOf(&site.project);
    // Each answer on its own: without a cache file, loading empties the client.
    QFile::remove(PrestaShopSynchronizer::cacheFolder() + QStringLiteral("prestashop.cache.json"));
    client->loadCacheFromDisk();
    client->setShopUrl(QStringLiteral("http://shop.invalid"));
    QString address = QStringLiteral("http://shop.invalid/zu/?service=info&lang=%1&q=%2")
                          .arg(lang, QLatin1String(query));
    if (choice % 7 == 4)
        address = client->installStateUrl();
    else if (choice % 7 == 2)
        address += QStringLiteral("&exp=%241%2C2%2C3%24&pn=1&ps=3");
    site.manager.setAnswer(data.mid(1), failed);
    const int before = site.answers;
    const QPointer<QNetworkReply> reply =
        site.manager.get(QNetworkRequest(QUrl(address, QUrl::TolerantMode)));
    if (!reply)
        return QStringLiteral("the request was not sent");
    for (int turn = 0; turn < 100 && site.answers == before; ++turn)
        QCoreApplication::processEvents();
    if (site.answers == before)
        return QStringLiteral("the answer never came");
    // The reply goes once it is handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (reply)
        return QStringLiteral("the handled reply is kept");

    if (choice % 7 == 4)
        PrestaShopResources::autoTestsReport(site.lastAnswer,
                                             PrestaShopResources::FailedTests
                                                 | PrestaShopResources::PassedTests
                                                 | PrestaShopResources::RequiredTests
                                                 | PrestaShopResources::OptionalTests);

    const QString held = Detail::heldContent(*client, lang);
    if (!client->saveCacheToDisk())
        return QStringLiteral("the shop cache could not be saved");
    if (!client->loadCacheFromDisk())
        return QStringLiteral("the saved shop cache does not load");
    const QString reloaded = Detail::heldContent(*client, lang);
    if (reloaded != held)
        return QStringLiteral("the shop cache reads back otherwise:\n") + held
               + QStringLiteral("\n---\n") + reloaded;
    return QString();
}

} // namespace FuzzTargets
