/*
 * Holds the style groups of one shop component, builds the default groups of the four components,
 * and reads and writes them as XML. A look normally starts from one of the default builders;
 * reading then lays stored values over it, matching groups and properties by name. Lookups by name
 * go through a position map to the positional methods, which hold the range checks. The prepare
 * methods only change editor options, so they leave the stored values alone.
 */
#include "shop/look/psexposablepropertygrouplist.h"

#include "core/serialization/xmlmappingcontext.h"

#include <QColor>

namespace {

PSExposableProperty colour(const QString &name, const QColor &value)
{
    return PSExposableProperty(PSExposableProperty::TypeColor, name, value);
}

// Gives the property its type but no colour, for places where the default look sets none.
PSExposableProperty colourWithoutValue(const QString &name)
{
    return PSExposableProperty(PSExposableProperty::TypeColor, name);
}

PSExposableProperty image(const QString &name)
{
    return PSExposableProperty(PSExposableProperty::TypeImage, name);
}

} // namespace

PSExposablePropertyGroupList &PSExposablePropertyGroupList::append(
    const PSExposablePropertyGroup &group)
{
    m_groups.append(group);
    return *this;
}

QMap<QString, int> PSExposablePropertyGroupList::nameIndexMap() const
{
    QMap<QString, int> positions;
    for (int i = 0; i < m_groups.size(); ++i)
        positions.insert(m_groups.at(i).name(), i);
    return positions;
}

PSExposablePropertyGroup PSExposablePropertyGroupList::value(int position) const
{
    if (position < 0 || position >= m_groups.size())
        return PSExposablePropertyGroup();
    return m_groups.at(position);
}

PSExposablePropertyGroup PSExposablePropertyGroupList::value(const QString &name) const
{
    // A missing name maps to -1 and so yields an empty group, which the merge in xmlSerialize
    // relies on.
    return value(nameIndexMap().value(name, -1));
}

PSExposablePropertyGroup *PSExposablePropertyGroupList::at(int position)
{
    if (position < 0 || position >= m_groups.size())
        return nullptr;
    return &m_groups[position];
}

PSExposablePropertyGroup *PSExposablePropertyGroupList::find(const QString &name)
{
    return at(nameIndexMap().value(name, -1));
}

void PSExposablePropertyGroupList::hideColourAlpha()
{
    // Iterating the non-const member detaches the list, and group.at() detaches the group's
    // properties, so copies of this look keep their own editor options.
    for (PSExposablePropertyGroup &group : m_groups) {
        for (int i = 0; i < group.count(); ++i) {
            PSExposableProperty *property = group.at(i);
            if (property->type() == PSExposableProperty::TypeColor)
                property->setEditorOption(false);
        }
    }
}

void PSExposablePropertyGroupList::prepareCartEditing()
{
    hideColourAlpha();
}

void PSExposablePropertyGroupList::prepareAccountEditing()
{
    hideColourAlpha();
}

void PSExposablePropertyGroupList::prepareCurrencyEditing()
{
    hideColourAlpha();
}

void PSExposablePropertyGroupList::prepareProductEditing()
{
    hideColourAlpha();
}

void PSExposablePropertyGroupList::xmlSerialize(XmlMappingContext *ctx)
{
    // Writing emits the groups as they stand and returns early; the rest of the method is the
    // reading path.
    if (ctx->isWriting()) {
        for (PSExposablePropertyGroup &group : m_groups)
            group.mapElement(ctx, XmlMapping::objectTag, false);
        return;
    }

    // Without a stored element there is nothing to merge.
    const XmlElement element = ctx->element();
    if (element.isNull())
        return;
    // Keyed by name, so when two stored groups share a name the later one replaces the earlier.
    QMap<QString, PSExposablePropertyGroup> stored;
    for (XmlElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // Each child element gets a context of its own, because a group reads its name and
        // properties relative to the element it is given.
        XmlMappingContext childContext(child);
        PSExposablePropertyGroup group;
        group.xmlSerialize(&childContext);
        stored.insert(group.name(), group);
    }
    // With no defaults to merge into, the stored groups are taken whole. They come out of the map
    // in ascending name order, so "buyButton" precedes "general".
    if (m_groups.isEmpty()) {
        m_groups = stored.values();
        return;
    }
    for (PSExposablePropertyGroup &group : m_groups) {
        // A group that was not stored comes back empty, its position map is empty too, and the
        // defaults below stay untouched.
        const PSExposablePropertyGroup storedGroup = stored.value(group.name());
        const QMap<QString, int> storedPositions = storedGroup.nameIndexMap();
        for (int i = 0; i < group.count(); ++i) {
            PSExposableProperty *property = group.at(i);
            const auto found = storedPositions.constFind(property->name());
            // Presence of the name decides, not the value it carries. Only the value is copied:
            // type, name and editor option remain those of the default. If a stored cart holds
            // just "fontColor" in "general", "backgroundColor" keeps 238, 238, 238.
            if (found != storedPositions.constEnd())
                property->setValue(storedGroup.value(found.value()).value());
        }
    }
}

// The group and property names in these builders are the keys by which stored looks are matched.
// Renaming one makes values stored under the old name drop out on reading, while reordering
// changes only the row order in the property tree.
PSExposablePropertyGroupList PSExposablePropertyGroupList::cartDefaults()
{
    PSExposablePropertyGroup general(QStringLiteral("general"));
    general.append(colour(QStringLiteral("backgroundColor"), QColor(238, 238, 238)))
        .append(colour(QStringLiteral("fontColor"), QColor(0, 0, 0)))
        .append(image(QStringLiteral("cartImage")))
        .append(colour(QStringLiteral("separatorColor"), QColor(153, 153, 153)));
    PSExposablePropertyGroup buyButton(QStringLiteral("buyButton"));
    buyButton.append(image(QStringLiteral("image")))
        .append(colourWithoutValue(QStringLiteral("backgroundColor")))
        .append(colour(QStringLiteral("fontColor"), QColor(0, 0, 0)));
    PSExposablePropertyGroupList list;
    // The list stores copies, so each group has to be complete before it is appended.
    list.append(general).append(buyButton);
    return list;
}

PSExposablePropertyGroupList PSExposablePropertyGroupList::accountDefaults()
{
    PSExposablePropertyGroup general(QStringLiteral("general"));
    general.append(colour(QStringLiteral("fontColor"), QColor(0, 0, 0)))
        .append(image(QStringLiteral("loginImage")))
        .append(image(QStringLiteral("logoutImage")));
    PSExposablePropertyGroupList list;
    list.append(general);
    return list;
}

PSExposablePropertyGroupList PSExposablePropertyGroupList::currencyDefaults()
{
    PSExposablePropertyGroup general(QStringLiteral("general"));
    general.append(colour(QStringLiteral("backgroundColor"), QColor(0, 0, 0)))
        .append(colour(QStringLiteral("fontColor"), QColor(204, 204, 204)))
        .append(image(QStringLiteral("arrowImage")));
    PSExposablePropertyGroupList list;
    list.append(general);
    return list;
}

PSExposablePropertyGroupList PSExposablePropertyGroupList::productDefaults()
{
    PSExposablePropertyGroup general(QStringLiteral("general"));
    general.append(colour(QStringLiteral("backgroundColor"), QColor(255, 255, 255)))
        .append(colour(QStringLiteral("borderColor"), QColor(204, 204, 204)))
        .append(colour(QStringLiteral("titleFontColor"), QColor(0, 0, 0)))
        .append(colour(QStringLiteral("descriptionFontColor"), QColor(102, 102, 102)))
        .append(colour(QStringLiteral("priceFontColor"), QColor(153, 0, 0)));
    PSExposablePropertyGroup seeLink(QStringLiteral("seeLink"));
    seeLink.append(colour(QStringLiteral("fontColor"), QColor(0, 136, 204)))
        .append(image(QStringLiteral("arrowImage")));
    PSExposablePropertyGroup buyButton(QStringLiteral("buyButton"));
    buyButton.append(image(QStringLiteral("image")))
        .append(colourWithoutValue(QStringLiteral("color")))
        .append(colour(QStringLiteral("fontColor"), QColor(0, 0, 0)));
    PSExposablePropertyGroupList list;
    list.append(general).append(seeLink).append(buyButton);
    return list;
}
