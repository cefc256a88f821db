#pragma once

#include "core/xmlmapping.h"

#include <QString>

class WebProject;

// The shop settings of a site, kept in "market_settings.xml" in the site's
// root folder and read through one process-wide instance that holds the
// settings of one site at a time.
//
// Only the currency is read so far; the other settings, the dialogs and
// writing the file come with the shop settings.
class MarketOptions : public XmlMapping
{
public:
    // The process-wide instance bound to project's settings, or to the
    // current site's when project is null; another site's settings are
    // loaded in place of those held. Without any site, the instance as it
    // stands. Never null; callers never delete it.
    static MarketOptions *options(WebProject *project);
    // Resets the process-wide instance and reads project's settings file
    // into it; false when the file could not be read (the defaults stay).
    static bool load(WebProject *project);
    // The site's "market_settings.xml"; empty for null or a site without a
    // folder.
    static QString settingsFilePath(const WebProject *project);

    // The shop's currency code; when none is stored, "USD" is stored and
    // returned.
    QString currencyCode();
    void setCurrencyCode(const QString &code) { currency_code = code; }

    // Reads "currency_code", trimmed.
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString currency_code;

private:
    QString m_filePath;
};
