#pragma once

#include "core/serialization/xmlmapping.h"

#include <QStringList>

// An object-list item whose type no class registered (written by a newer
// version, or by a part that is not built in). It keeps the element it was
// read from and writes it back as it stands, so saving a list does not drop
// items this program cannot interpret.
class OpaqueXmlMapping : public XmlMapping
{
public:
    explicit OpaqueXmlMapping(const XmlElement &element = XmlElement());

    // The stored "type" attribute.
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void xmlSerialize(XmlMappingContext *ctx) override;
    // As an object-list item, writes the original element: its name, all its
    // attributes and its whole subtree.
    void mapElement(XmlMappingContext *ctx, const QString &tag, bool withType) override;

    QString storedElementName() const { return m_elementName; }
    // Nothing was kept below the element.
    bool isEmpty() const { return m_content.isEmpty(); }

private:
    void takeContent(const XmlElement &element);

    QString m_type;
    QString m_elementName;
    QString m_openingLine;    // opening tag as written, without indentation
    QStringList m_content;    // child lines, indented relative to the element
};
