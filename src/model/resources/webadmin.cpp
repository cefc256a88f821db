#include "model/resources/webadmin.h"

#include "core/serialization/md5.h"
#include "model/resources/adminaccesssource.h"
#include "model/resources/currentwebspace.h"
#include "model/site/webproject.h"

#include <QDesktopServices>
#include <QUrl>

QString WebAdmin::adminPageName(int kind)
{
    return kind == 0 ? QStringLiteral("blog") : QString();
}

QString WebAdmin::adminPageUrl(int kind, const CurrentWebSpace &webSpace,
                               const QString &extraQuery)
{
    WebProject *project = WebProject::current();
    if (!project)
        return QString();
    const auto *settingsFile =
        dynamic_cast<const AdminAccessSource *>(project->globalResource(
            QStringLiteral("htZuGlobalFunction")));
    if (!settingsFile)
        return QString();
    const QString accessText = settingsFile->specialIdentifier();

    QString address = webSpace.siteRootUrl(*project, false);
    if (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    if (address.isEmpty())
        return QString();

    // Filled in one piece: an address holding "%2" stays as it is.
    QString url = address + QStringLiteral("/zu_admin.php?page=") + adminPageName(kind)
                  + QStringLiteral("&token=") + Md5::hexDigestLatin1(accessText);
    if (!extraQuery.isEmpty()) {
        if (!extraQuery.startsWith(QLatin1Char('&')))
            url += QLatin1Char('&');
        url += extraQuery;
    }
    return url;
}

void WebAdmin::openAdminPage(int kind, const CurrentWebSpace &webSpace,
                             const QString &extraQuery)
{
    const QString url = adminPageUrl(kind, webSpace, extraQuery);
    if (!url.isEmpty()) {
        QDesktopServices::openUrl(QUrl(url));
        return;
    }
    if (hostCheck())
        hostCheck()();
}

void WebAdmin::setHostCheck(const HostCheck &check)
{
    hostCheck() = check;
}

WebAdmin::HostCheck &WebAdmin::hostCheck()
{
    static HostCheck check;
    return check;
}
