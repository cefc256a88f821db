#include "model/webproject.h"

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
