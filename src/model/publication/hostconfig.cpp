#include "model/publication/hostconfig.h"

#include "model/settings/applicationsettings.h"

HostConfig::HostConfig() = default;

HostConfig::~HostConfig() = default;

HostConfig &HostConfig::instance()
{
    static HostConfig config;
    // Local static initialisation runs once even when two threads make the
    // first call together. A failed read is not tried again in this run.
    static const bool read = [] {
        config.loadFromFile(filePath(), QStringLiteral("host_config"));
        return true;
    }();
    Q_UNUSED(read)
    return config;
}

QString HostConfig::filePath()
{
    return ApplicationSettings::productsFolder() + QStringLiteral("host_config.xml");
}

void HostConfig::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("host_items"), &m_hostItems);
}

bool HostConfig::findByCode(const QString &code, HostProviderDefinition &target) const
{
    for (const HostProviderDefinition &definition : m_hostItems) {
        if (definition.code() == code) {
            target = definition;
            return true;
        }
    }
    return false;
}

bool HostConfig::findByPublicationServer(const QString &host,
                                         HostProviderDefinition &target) const
{
    for (const HostProviderDefinition &definition : m_hostItems) {
        QString server = definition.urlRootPublicationServer();
        server.remove(QStringLiteral("ftp://"));
        if (server == host) {
            target = definition;
            return true;
        }
    }
    return false;
}
