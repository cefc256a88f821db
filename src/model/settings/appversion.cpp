#include "model/settings/appversion.h"

#include "core/serialization/xmlmappingcontext.h"

AppVersion::AppVersion(const QString &number)
{
    setNumber(number);
}

void AppVersion::setNumber(const QString &text)
{
    m_number = text;
    m_valid = !text.isEmpty();
    m_autoNotification = false;
    if (!m_os.isEmpty() && m_os != QLatin1String("win"))
        m_valid = false;
    m_parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (m_parts.count() != 3)
        m_valid = false;
}

QString AppVersion::toString() const
{
    return m_parts.join(QLatin1Char('.'));
}

int AppVersion::part(int index) const
{
    bool ok = false;
    const int value = m_parts.value(index).toInt(&ok, 10);
    return ok ? value : 0;
}

int AppVersion::major() const
{
    return part(0);
}

int AppVersion::minor() const
{
    return part(1);
}

int AppVersion::revision() const
{
    return part(2);
}

bool AppVersion::operator<(const AppVersion &other) const
{
    if (major() != other.major())
        return major() < other.major();
    if (minor() != other.minor())
        return minor() < other.minor();
    return revision() < other.revision();
}

bool AppVersion::operator>(const AppVersion &other) const
{
    return other < *this;
}

bool AppVersion::operator<=(const AppVersion &other) const
{
    return *this < other || *this == other;
}

bool AppVersion::operator>=(const AppVersion &other) const
{
    return *this > other || *this == other;
}

bool AppVersion::operator==(const AppVersion &other) const
{
    return m_valid == other.m_valid && m_number == other.m_number && m_parts == other.m_parts
        && m_autoNotification == other.m_autoNotification && m_os == other.m_os
        && m_url == other.m_url;
}

bool AppVersion::operator!=(const AppVersion &other) const
{
    return !(*this == other);
}

void AppVersion::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("os"), &m_os);
    mapString(ctx, QStringLiteral("number"), &m_number);
    // Validity depends on the system read just before; the notification
    // flag read next keeps its stored value.
    if (!ctx->isWriting())
        setNumber(m_number);
    mapBool(ctx, QStringLiteral("auto_notification"), &m_autoNotification);
    mapString(ctx, QStringLiteral("url"), &m_url);
}
