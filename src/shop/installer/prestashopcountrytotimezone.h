#pragma once

#include <QHash>
#include <QString>

// The installer's "iso_to_timezone.xml": the time zone of each country and
// the country of each zone, looked up in any letter case.
class PrestaShopCountryToTimeZone
{
public:
    PrestaShopCountryToTimeZone() = default;
    virtual ~PrestaShopCountryToTimeZone() = default;

    // Replaces both tables with the file's; false, keeping them, when the
    // file can't be read or its codes and zones don't pair up.
    bool load(const QString &path);

    // The zone name ("Europe/Paris") of an ISO country code; empty when unknown.
    QString timeZone(const QString &isoCode) const;
    // The upper-case ISO code of a zone name; empty when unknown.
    QString isoCode(const QString &timeZone) const;

private:
    QHash<QString, QString> isoToZone;
    QHash<QString, QString> zoneToIso;
};
