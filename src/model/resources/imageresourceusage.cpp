/*
 * Lists the pages that use one image variant, each name once, and prints the variant for
 * debugging.
 */
#include "model/resources/imageresourceusage.h"

void ImageResourceUsage::addPage(const QString &pageName)
{
    if (!m_pages.contains(pageName))
        m_pages.append(pageName);
}

bool ImageResourceUsage::removePage(const QString &pageName)
{
    return m_pages.removeAll(pageName) > 0;
}

QString ImageResourceUsage::describe() const
{
    // Both texts go into a single arg call, so a "%1" inside the first is not taken for a
    // placeholder.
    QString text = QStringLiteral("pub=\"%1\" modif=\"%2\"\n").arg(publishedId(), modificationId());
    text += QStringLiteral("transformation=") + transformation().describe() + QLatin1Char('\n');
    text += QStringLiteral("@pages=");
    for (const QString &page : m_pages)
        text += page + QLatin1Char(' ');
    text += QLatin1Char('\n');
    text += QStringLiteral("----------------------\n");
    return text;
}
