#pragma once

#include "core/serialization/xmlmapping.h"
#include "model/resources/filereference.h"

#include <QString>

#include <functional>

class HTMLElementTemplateContext;
class HTMLGenerationContext;
class QIODevice;
class ResourceReferenceOperation;
class TrelmDataGeneric;
class WebProject;

// The record a component keeps for a file it publishes next to its page
// (a mail script, the data script of an album or a shop). Its reference's
// modification id tells publication when the file changed; the file is
// written once per site language when the record is multilingual, and only
// when the last publication does not already hold it. Each language's file
// is named after the copy of the page it is written for, whatever the
// language of its texts: the copy's scripts ask for it by that name, and its
// links lead to that copy's pages (a page outside the site's languages has
// one copy in each, all with the same texts).
//
// Subclasses give the file's name and their writer's version in their
// constructor and write the content in writeContent(). A record read from a
// file that another writer version produced renews its ids at the next
// operation, so the file is written and sent again.
class ResourceDefinitionFile : public XmlMapping
{
public:
    ResourceDefinitionFile();
    ~ResourceDefinitionFile() override;

    // One file per site language.
    virtual bool isMultilingual() const;
    // Write the file's content into the open file; the base writes nothing.
    virtual void writeContent(HTMLGenerationContext *context, QIODevice *file,
                              TrelmDataGeneric *owner);
    virtual void writeContent(HTMLElementTemplateContext *context, QIODevice *file,
                              TrelmDataGeneric *owner);

    void xmlSerialize(XmlMappingContext *ctx) override;

    const FileReference &reference() const { return m_reference; }
    QString definitionFile() const { return m_definitionFile; }
    void setDefinitionFile(const QString &name) { m_definitionFile = name; }
    // Folder of the published site, relative to its root ("" or "/" for the
    // root itself, else ending with "/").
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder) { m_folder = folder; }
    int version() const { return m_version; }

    // Gives the file new ids after its content changed.
    void refreshReference();
    void applyOperation(ResourceReferenceOperation *operation);

    // The file's name in the published site for the copy of the page the
    // context writes: "album/photo-album-definition_en.js" in the English
    // copy, whatever the language of its texts.
    QString publishedFileName(const HTMLGenerationContext *context) const;

    // Writes the file into the run's output unless the last publication
    // holds it already. False when there is no run to write into, when the
    // folder would lead out of the site, or when the file could not be
    // written; the run then does not count it as published.
    bool writeDefinition(HTMLGenerationContext *context, TrelmDataGeneric *owner);
    // The same for a component template made from a page being generated.
    bool writeDefinition(HTMLElementTemplateContext *context, TrelmDataGeneric *owner);

    // Creates the missing folders of path and replaces the file with what
    // writeContent() writes; false when it could not be written.
    bool writeFile(HTMLGenerationContext *context, const QString &path, TrelmDataGeneric *owner);
    bool writeFile(HTMLElementTemplateContext *context, const QString &path,
                   TrelmDataGeneric *owner);

    // A folder that stays inside the published site: the root ("", "/" or
    // "./"), else a plain relative name (see ContainedPath).
    static bool isSiteFolder(const QString &folder);

protected:
    void setVersion(int version) { m_version = version; }

private:
    // On reading: a file name that is no plain file name, or a folder that
    // leaves the site, is replaced (the name by the writer's own at the next
    // operation, the folder by the root), with a line in the log, and the
    // context is told.
    void replaceUnsoundNames(XmlMappingContext *ctx);
    QString publishedFileName(const WebProject *project, const QString &languageCode) const;
    bool writeDefinition(const HTMLGenerationContext *page, const WebProject *project,
                         const QString &languageCode,
                         const std::function<bool(const QString &path)> &write);
    bool saveFile(const QString &path, const std::function<void(QIODevice *file)> &write);

    FileReference m_reference;
    QString m_definitionFile;
    QString m_folder;
    int m_version = 0;
};
