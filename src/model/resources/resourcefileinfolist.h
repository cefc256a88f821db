#pragma once

#include "model/resources/resourcefileinfo.h"
#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingvector.h"

#include <QMap>
#include <QString>

class WebProject;

// The records of the files in the site's resource files folder, one per
// file, kept in "$files_info.xml" beside them (root element "list_items").
// Loading brings the records in step with the files present: a record
// whose file is gone is dropped, a file without record gets one.
class ResourceFileInfoList : public XmlMapping
{
public:
    ResourceFileInfoList();
    ~ResourceFileInfoList() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // Reads the list of project's site and reconciles it with the files of
    // the folder; false (and an empty list) when the list file could not be
    // read.
    bool load(WebProject *project);
    // Writes the list to the file taken by load(); false before any load
    // or when the file cannot be written.
    bool save();

    // Copies the record of key (compared exactly) into out; false, out
    // untouched, when there is none.
    bool fileInfo(const QString &key, ResourceFileInfo &out) const;
    // Stores a copy of info under its key, replacing the record there; an
    // empty modification id is replaced by a new one.
    void setFileInfo(const ResourceFileInfo &info);

    QString filePath() const { return mFilePath; }
    int count() const { return mFileInfos.size(); }

private:
    QString newModificationId() const;

    // Transfer buffer, filled only while loading and saving.
    XmlMappingVector<ResourceFileInfo> mItems;
    QMap<QString, ResourceFileInfo> mFileInfos;
    QString mFilePath;
    ContainedFile::Folder mSiteFolder;
};
