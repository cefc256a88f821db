/*
 * Maps the port and passive flag to XML; a negative port stays in the field and is replaced only
 * when port() is called.
 */
#include "model/resources/ftpconfig.h"

namespace {
const int DefaultFtpPort = 21;
}

FtpConfig::FtpConfig() = default;

FtpConfig::FtpConfig(int port, bool passive)
    : m_passive(passive), m_port(port)
{
}

FtpConfig::~FtpConfig() = default;

QString FtpConfig::elementName() const
{
    return QStringLiteral("ftp_config");
}

void FtpConfig::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("port"), &m_port);
    mapBool(ctx, QStringLiteral("pasv"), &m_passive);
}

int FtpConfig::port() const
{
    // 0 counts as set and is returned.
    return m_port >= 0 ? m_port : DefaultFtpPort;
}
