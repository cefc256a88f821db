#include "core/foundation/applicationlinks.h"

#include "core/foundation/productsite.h"

#include <QMap>

namespace {

using LinkTable = QMap<QString, QString>;
Q_GLOBAL_STATIC(LinkTable, linkTable)

} // namespace

QString applicationLink(const QString &key)
{
    return linkTable->value(key);
}

void setApplicationLink(const QString &key, const QString &address)
{
    linkTable->insert(key, address);
}

void fillApplicationLinks(const QString &languageCode)
{
    const bool french = languageCode == QLatin1String("fr");
    const QString site = QLatin1String(french ? ProductSite::FrenchRoot : ProductSite::InternationalRoot);
    const QString international = QLatin1String(ProductSite::InternationalRoot);
    const QString pagePattern = QStringLiteral("%1.html");
    const QString pageSuffix = pagePattern.arg(french ? QStringLiteral("_fr") : QString());
    const QString changeLogSuffix = pagePattern.arg(french ? QString() : QStringLiteral("_en"));

    setApplicationLink(QStringLiteral("corporate_site"), site);
    setApplicationLink(QStringLiteral("faq"), site + QStringLiteral("help") + pageSuffix);
    setApplicationLink(QStringLiteral("startup_guide"),
                       site + QStringLiteral("getting_started") + pageSuffix);
    setApplicationLink(QStringLiteral("download_page"), site);
    const QString resources = international + QStringLiteral("resources/");
    setApplicationLink(QStringLiteral("resources"), resources);
    setApplicationLink(QStringLiteral("changelog"),
                       resources + QStringLiteral("trelmatic4-changes") + changeLogSuffix);
    setApplicationLink(QStringLiteral("version"), resources + QStringLiteral("trelmatic4-version.xml"));
    setApplicationLink(QStringLiteral("download_url"), applicationLink(QStringLiteral("download_page")));
    setApplicationLink(QStringLiteral("webfont_css"), QStringLiteral("https://fonts.googleapis.com/css"));
}
