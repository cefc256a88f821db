#pragma once

#include "core/xmlmapping.h"
#include "model/filereference.h"

#include <QString>
#include <QVector>

class WebProject;

// The application library files (scripts, style sheets, pictures) that the
// site's published pages include, each with the modification id that
// versions its address. Stored in the project file as "static_files".
class LibrariesResource : public XmlMapping
{
public:
    explicit LibrariesResource(WebProject *project = nullptr);

    QString elementName() const override;
    // The files under "resources", one "OBJECT" each.
    void xmlSerialize(XmlMappingContext *ctx) override;

    WebProject *project() const { return m_project; }
    const QVector<FileReference> &files() const { return m_files; }
    void addFile(const FileReference &file) { m_files.append(file); }
    void clearFiles() { m_files.clear(); }

    // The address of the library file name as the page includes it: the
    // name as listed, "?v=" and the entry's modification id. Empty when the
    // name is not listed. A listed entry matches by its whole name or by
    // the name of the file it names in a sub-folder.
    QString libraryFileUrl(const QString &name, int flag = 0) const;
    // The tag that includes the library file name, ending with a line feed;
    // empty for a name that is not listed or whose kind (by its ending:
    // ".js", ".css", ".png") has no tag.
    QString includeTag(const QString &name, int flag = 0) const;

private:
    const FileReference *find(const QString &name) const;

    WebProject *m_project;
    QVector<FileReference> m_files;
};
