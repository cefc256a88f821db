/*
 * Supplies bare host names and the embed scheme separately, with no "://" or trailing slash, so a
 * caller joins scheme, host and path itself, as the video component does when it rebuilds a
 * service address.
 */
#include "components/media/mediaserviceaddresses.h"

QString MediaServiceAddresses::embedScheme()
{
    return QStringLiteral("https");
}

QString MediaServiceAddresses::youtubeHost()
{
    return QStringLiteral("www.youtube.com");
}

QString MediaServiceAddresses::youtubeShortLinkDomain()
{
    return QStringLiteral("youtu.be");
}

QString MediaServiceAddresses::dailymotionHost()
{
    return QStringLiteral("www.dailymotion.com");
}

QString MediaServiceAddresses::myspaceDomain()
{
    return QStringLiteral("myspace.com");
}

QString MediaServiceAddresses::myspaceMediaHost()
{
    return QStringLiteral("mediaservices.myspace.com");
}

QString MediaServiceAddresses::flvPlayerDocumentation()
{
    return QString();
}
