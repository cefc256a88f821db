#include "shop/installer/prestashopxmllist.h"

#include <QFileInfo>
#include <QUrl>
#include <QXmlQuery>

bool PrestaShopXmlList::read(const QString &queryTemplate, const QString &path,
                             QStringList *values, const char *signature, const char *invalidQuery)
{
    // doc() is given the whole path (a file or a "qrc:" address), so the
    // base address, the file's name alone, decides nothing.
    QXmlQuery query;
    query.setQuery(QString(queryTemplate).replace(QLatin1String("%1"), path),
                   QUrl::fromLocalFile(QFileInfo(path).fileName()));
    if (!query.isValid()) {
        qWarning("%s: %s", signature, invalidQuery);
        return false;
    }
    QStringList result;
    if (!query.evaluateTo(&result)) {
        qWarning("%s: Can't read '%s'", signature, qPrintable(path));
        return false;
    }
    *values = result;
    return true;
}
