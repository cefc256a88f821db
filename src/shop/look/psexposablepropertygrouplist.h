#pragma once

#include "core/serialization/xmlmapping.h"
#include "shop/look/psexposablepropertygroup.h"

#include <QList>
#include <QMap>
#include <QString>

// The look of one shop component: its ordered style groups, by value.
// Reading a stored form merges the stored values into the groups the list
// already holds (normally the component's defaults), so the defaults fix the
// vocabulary: stored groups and properties they lack are dropped.
class PSExposablePropertyGroupList : public XmlMapping
{
public:
    PSExposablePropertyGroupList() = default;

    int count() const { return m_groups.size(); }
    PSExposablePropertyGroupList &append(const PSExposablePropertyGroup &group);

    // Group name to position, the later position winning.
    QMap<QString, int> nameIndexMap() const;
    // Copies; an empty group when there is none.
    PSExposablePropertyGroup value(int position) const;
    PSExposablePropertyGroup value(const QString &name) const;
    // Pointers into this list (it detaches first); null when there is none.
    PSExposablePropertyGroup *at(int position);
    PSExposablePropertyGroup *find(const QString &name);

    // Before a component's look is edited: its colours get no alpha editor.
    void prepareCartEditing();
    void prepareAccountEditing();
    void prepareCurrencyEditing();
    void prepareProductEditing();

    // One "OBJECT" element per group, in order.
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The default look of each shop component, built anew on each call.
    static PSExposablePropertyGroupList cartDefaults();
    static PSExposablePropertyGroupList accountDefaults();
    static PSExposablePropertyGroupList currencyDefaults();
    static PSExposablePropertyGroupList productDefaults();

private:
    void hideColourAlpha();

    QList<PSExposablePropertyGroup> m_groups;
};
