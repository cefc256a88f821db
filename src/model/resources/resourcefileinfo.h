#pragma once

#include "core/serialization/xmlmapping.h"

#include <QString>

// The record of one file of the site's resource files folder: the name it
// has there, the modification id of its content (publication sends the
// file again when it changes) and the file on disk last copied in as it.
class ResourceFileInfo : public XmlMapping
{
public:
    ResourceFileInfo() = default;
    ResourceFileInfo(const QString &key, const QString &modificationId,
                     const QString &fileSource)
        : mKey(key), mModificationId(modificationId), mFileSource(fileSource)
    {
    }

    // The file's name in the resource files folder, without folder part.
    QString key() const { return mKey; }
    void setKey(const QString &key) { mKey = key; }
    QString modificationId() const { return mModificationId; }
    void setModificationId(const QString &id) { mModificationId = id; }
    // Full path of the file last copied into the site as this one; empty
    // when none is known.
    QString fileSource() const { return mFileSource; }
    void setFileSource(const QString &path) { mFileSource = path; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString mKey;
    QString mModificationId;
    QString mFileSource;
};
