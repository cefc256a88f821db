#pragma once

#include "core/serialization/xmlmapping.h"
#include "shop/look/psexposableproperty.h"
#include "shop/look/psexposablepropertylist.h"

#include <QMap>
#include <QString>

// A named, ordered set of style properties of one part of a shop component
// ("general", "buyButton", ...). Its name prefixes the CSS keys of its
// properties. Names need not be unique: lookups by name take the last
// property of a name.
class PSExposablePropertyGroup : public XmlMapping
{
public:
    explicit PSExposablePropertyGroup(const QString &name = QString());

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    int count() const { return m_properties.m_properties.size(); }
    // Appends a copy; returns the group for chaining.
    PSExposablePropertyGroup &append(const PSExposableProperty &property);

    // Copies; a default property when there is none.
    PSExposableProperty value(int position) const;
    PSExposableProperty value(const QString &name) const;
    // Property name to position, the later position winning.
    QMap<QString, int> nameIndexMap() const;
    // Pointers into this group (it detaches first); null when there is none.
    // Valid while the group is neither changed nor copied.
    PSExposableProperty *at(int position);
    PSExposableProperty *find(const QString &name);

    PSExposablePropertyList properties() const { return m_properties; }
    void setProperties(const PSExposablePropertyList &properties) { m_properties = properties; }

    // "name", then "properties".
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_name;
    PSExposablePropertyList m_properties;
};
