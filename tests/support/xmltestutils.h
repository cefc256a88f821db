#pragma once

#include <QDomElement>
#include <QString>
#include <QStringList>

// Small readers for checking written XML in tests.
namespace XmlTestUtils {

// The root element of xml; null when the text does not parse.
QDomElement parseRoot(const QString &xml);
// The tag names of root's child elements, in document order.
QStringList childNames(const QDomElement &root);

} // namespace XmlTestUtils
