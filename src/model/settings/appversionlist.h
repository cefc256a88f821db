#pragma once

#include "model/settings/appversion.h"
#include "core/serialization/xmlmappingvector.h"

#include <QVector>

// A document listing application versions, the current one first: the
// installed copy tells which version runs, the published one which is current.
class AppVersionList : public XmlMapping
{
public:
    QVector<AppVersion> versions() const { return m_versions; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    XmlMappingVector<AppVersion> m_versions;
};
