#pragma once

#include "model/resources/imageresource.h"

#include <QString>
#include <QStringList>

// One published variant of an image together with the pages that use it;
// kept in memory by the resource referential only.
class ImageResourceUsage : public ImageResource
{
public:
    ImageResourceUsage() = default;

    int pageCount() const { return m_pages.size(); }
    QStringList pages() const { return m_pages; }
    // Adds the page unless it is listed (case-sensitive).
    void addPage(const QString &pageName);
    // Removes every occurrence; true when one was removed.
    bool removePage(const QString &pageName);
    // Four lines for debug dumps: ids, transformation, pages, a rule.
    QString describe() const;

private:
    QStringList m_pages;
};
