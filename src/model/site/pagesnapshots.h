#pragma once

#include <QString>

class WebPageData;

// The pictures that show a page in its site's snapshots folder: the page's
// own snapshot and, for a page on a template, the composed snapshot, the
// page's own drawn over its template's, named after the versions of both.
// Every file is read, written and removed inside the site only.
class PageSnapshots
{
public:
    explicit PageSnapshots(const WebPageData &page);

    // As WebPageData::snapshotFileName() says.
    static QString ownFileName(const QString &pageFileName);
    // As WebPageData::snapshotPath() says.
    QString path() const;
    // As WebPageData::updateTemplateSnapshot() says.
    void updateComposed(bool force) const;
    // As WebPageData::removeSnapshots() says.
    void removeAll() const;

private:
    // The composed snapshot's name; empty without a template page.
    QString composedFileName(const WebPageData *templatePage) const;
    // The wildcard pattern that matches the page's own snapshot and its
    // composed snapshots (suffix "*") or the composed ones only ("*_*").
    QString pattern(const QString &suffix) const;

    const WebPageData &m_page;
};
