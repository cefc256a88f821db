#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// The modification mark of a file the site generates on its own (site map,
// scripts, screenshot). A new id means the file must be built and sent again.
class ModificationStamp : public XmlMapping
{
public:
    ModificationStamp() = default;

    QString modificationId() const { return m_modificationId; }
    void setModificationId(const QString &id) { m_modificationId = id; }
    // What the file's address carries so that a browser fetches each of
    // its versions anew: the moment of its id.
    QString versionMark() const;

    // Name of the generated file, given by the owner; not stored.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name) { m_fileName = name; }

    bool isPending() const { return m_pending; }
    void setPending(bool pending) { m_pending = pending; }
    // A pending change becomes a new id.
    void commit();
    // A new id at once.
    void touch();

    // "synchro_modification"; a stamp read without an id gets a fresh one.
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_modificationId;
    bool m_pending = false;
    QString m_fileName;
};
