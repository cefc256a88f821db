#pragma once

#include <QString>
#include <QStringList>

// What the pages of a published site name that the site lacks, read from
// the published files in a folder (a publication's target, a copy of a
// server's tree).
namespace PublishedSiteNames {

// The files the published pages of root name and root lacks: the pictures,
// scripts, style sheets and files of every page (the documents the gate
// keeps for protected pages included) and the files their style sheets
// name. Each entry "page: name".
QStringList missingNamedFiles(const QString &root);

// Besides the files missingNamedFiles finds: every picture of a srcset, the
// pages the menus' script data leads to (in the pages and the scripts
// beside them) and the pages of the site map, that root lacks. The menu
// entries and site map pages read are counted into read.
QStringList missingAddresses(const QString &root, const QString &siteUrl, int *read);

} // namespace PublishedSiteNames
