#pragma once

#include <QString>

// The process-wide table of the product web site's pages, by short key
// ("faq", "changelog", "version" ...). Start-up fills it once for the
// interface language; windows read it afterwards.

// The address stored for key, or an empty text; never adds a key.
QString applicationLink(const QString &key);
// Stores or replaces the address of key.
void setApplicationLink(const QString &key, const QString &address);

// Stores the product's pages for the interface language: the French site's
// pages for "fr", the international site's otherwise.
void fillApplicationLinks(const QString &languageCode);
