/*
 * Parses XML text with QDomDocument and walks the resulting tree one level deep for test checks.
 */
#include "xmltestutils.h"

#include <QDomDocument>

namespace XmlTestUtils {

QDomElement parseRoot(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return QDomElement();
    return document.documentElement();
}

QStringList childNames(const QDomElement &root)
{
    QStringList names;
    // Text and comment nodes are skipped; repeated tags stay repeated.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

} // namespace XmlTestUtils
