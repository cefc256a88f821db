#pragma once

#include "model/resourcereference.h"

#include <QString>

// The published-image record of the image property editors: a source image
// with a published copy.
//
// Only what the reference operations use is here so far.
class ImagePublicationRecord : public ResourceReference
{
public:
    ImagePublicationRecord();

    const QString &name() const override { return m_reference; }
    void clear() override { setReference(QString()); }
    void setName(const QString &name) override { setReference(name); }

    bool hasReference() const { return !m_reference.isEmpty(); }
    QString reference() const { return m_reference; }
    // A changed name takes a new modification id at once.
    void setReference(const QString &reference);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_reference;
};
