#include "model/settings/appversionlist.h"

namespace {

const char VersionListRoot[] = "trelmatic_version";

} // namespace

bool AppVersionList::read(QByteArray data)
{
    const int end = data.indexOf('\0');
    if (end >= 0)
        data.truncate(end);
    return fromXmlString(QString::fromUtf8(data), QLatin1String(VersionListRoot));
}

bool AppVersionList::firstUsableVersion(AppVersion *out) const
{
    const QVector<AppVersion> all = versions();
    for (const AppVersion &version : all) {
        if (version.isValid()) {
            *out = version;
            return true;
        }
    }
    return false;
}

void AppVersionList::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("version_list"), &m_versions);
}
