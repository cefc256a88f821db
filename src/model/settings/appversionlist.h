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

    // Reads a version list from data, up to its first zero byte; false when
    // the text is not a version list.
    bool read(QByteArray data);
    // Copies the first usable entry into out; false, with out unchanged, when
    // there is none. Later entries never count: a list names its current
    // version first.
    bool firstUsableVersion(AppVersion *out) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    XmlMappingVector<AppVersion> m_versions;
};
