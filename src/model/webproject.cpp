#include "model/webproject.h"

#include <QDir>

#include <algorithm>

WebProject *WebProject::current()
{
    return nullptr;
}

WebPageData *WebProject::loadPage(const QString &name, bool fromCache, const QString &path,
                                  QString *error)
{
    Q_UNUSED(name)
    Q_UNUSED(fromCache)
    Q_UNUSED(path)
    Q_UNUSED(error)
    return nullptr;
}

QStringList WebProject::pageFileNames(bool pages, bool templates) const
{
    QStringList filters;
    if (pages)
        filters << QStringLiteral("*.wpml");
    if (templates)
        filters << QStringLiteral("*.wtml");
    if (filters.isEmpty())
        return QStringList();
    const QDir folder(m_projectContext.pagesFolder());
    QStringList names = folder.entryList(filters, QDir::Files, QDir::Name);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &name) { return name.startsWith(QLatin1Char('$')); }),
                names.end());
    return names;
}
