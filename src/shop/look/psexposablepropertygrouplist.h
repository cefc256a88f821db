#pragma once

#include "core/serialization/opaquexmlmapping.h"
#include "core/serialization/xmlmapping.h"

#include <QVector>

// The stored look of one shop component: its groups of customisable look
// properties. The groups are kept as they were read and written back
// unchanged until their editing is built in.
class PSExposablePropertyGroupList : public XmlMapping
{
public:
    PSExposablePropertyGroupList() = default;

    void xmlSerialize(XmlMappingContext *ctx) override;

    int groupCount() const { return m_groups.size(); }

    // The default look of each shop component.
    static PSExposablePropertyGroupList defaultCartLook();
    static PSExposablePropertyGroupList defaultAccountLook();
    static PSExposablePropertyGroupList defaultCurrencyLook();
    static PSExposablePropertyGroupList defaultProductLook();

private:
    QVector<OpaqueXmlMapping> m_groups;
};
