#pragma once

#include "app/resources/resourcefileinfo.h"
#include "core/serialization/opaquexmlmapping.h"
#include "core/serialization/xmlmapping.h"

#include <QString>
#include <QVector>

class WebProject;

// The list of the site's resource files, "$files_info.xml" in the site's
// files folder (root element "list_items"). Its entries are kept as they
// were read and written back unchanged until the resource manager builds
// them in.
class ResourceFileInfoList : public XmlMapping
{
public:
    ResourceFileInfoList();
    ~ResourceFileInfoList() override;

    QString elementName() const override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    // Takes the list file of project's site, empties the list and reads the
    // file; false when it could not be read.
    bool load(WebProject *project);
    // Writes the list to the file taken by load(); false before any load
    // or when the file cannot be written.
    bool save();

    QString filePath() const { return m_filePath; }
    int count() const { return m_entries.size(); }
    void clear()
    {
        m_entries.clear();
        m_infos.clear();
    }

    // Copies the entry of the file named fileName (compared exactly) into
    // out; false, out untouched, when the list has none.
    bool find(const QString &fileName, ResourceFileInfo &out) const;

private:
    QString m_filePath;
    QVector<OpaqueXmlMapping> m_entries;
    // What each entry says, in the entries' order.
    QVector<ResourceFileInfo> m_infos;
};
