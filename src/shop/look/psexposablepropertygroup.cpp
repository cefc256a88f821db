/*
 * Keeps a group's properties in order inside the wrapped list object and answers lookups by
 * position or by name. A name is first turned into a position through a freshly built map, and the
 * positional methods then do the range check, so both kinds of lookup end in the same place.
 */
#include "shop/look/psexposablepropertygroup.h"

PSExposablePropertyGroup::PSExposablePropertyGroup(const QString &name)
    : m_name(name)
{
}

PSExposablePropertyGroup &PSExposablePropertyGroup::append(const PSExposableProperty &property)
{
    m_properties.m_properties.append(property);
    return *this;
}

PSExposableProperty PSExposablePropertyGroup::value(int position) const
{
    if (position < 0 || position >= count())
        return PSExposableProperty();
    return m_properties.m_properties.at(position);
}

PSExposableProperty PSExposablePropertyGroup::value(const QString &name) const
{
    // An unknown name becomes -1, which the positional overload answers with a default property.
    return value(nameIndexMap().value(name, -1));
}

QMap<QString, int> PSExposablePropertyGroup::nameIndexMap() const
{
    QMap<QString, int> positions;
    for (int i = 0; i < count(); ++i)
        positions.insert(m_properties.m_properties.at(i).name(), i);
    return positions;
}

PSExposableProperty *PSExposablePropertyGroup::at(int position)
{
    if (position < 0 || position >= count())
        return nullptr;
    // The non-const operator[] detaches shared data first, so writes through the pointer reach
    // this group alone.
    return &m_properties.m_properties[position];
}

PSExposableProperty *PSExposablePropertyGroup::find(const QString &name)
{
    return at(nameIndexMap().value(name, -1));
}

void PSExposablePropertyGroup::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("name"), &m_name);
    mapObject(ctx, QStringLiteral("properties"), &m_properties);
}
