#include "shop/installer/prestashopxmllist.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QXmlQuery>

bool PrestaShopXmlList::read(const QString &queryTemplate, const QString &path,
                             QStringList *values, const char *signature, const char *invalidQuery)
{
    QXmlQuery query;
    const QUrl baseUri = QUrl::fromLocalFile(QFileInfo(path).fileName());
    // The query engine resolves no "qrc" addresses: a compiled-in file is
    // bound as an open device in place of the document's address.
    QFile resource;
    const QUrl url(path);
    if (url.scheme() == QLatin1String("qrc") || path.startsWith(QLatin1Char(':'))) {
        resource.setFileName(url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path()
                                                                  : path);
        if (!resource.open(QIODevice::ReadOnly)) {
            qWarning("%s: Can't read '%s'", signature, qPrintable(path));
            return false;
        }
        query.bindVariable(QStringLiteral("installerDocument"), &resource);
        QString text = queryTemplate;
        text.replace(QLatin1String("doc(\"%1\")"), QLatin1String("doc($installerDocument)"));
        query.setQuery(text, baseUri);
    } else {
        query.setQuery(QString(queryTemplate).replace(QLatin1String("%1"), path), baseUri);
    }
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
