#pragma once

#include "core/serialization/xmlmapping.h"
#include "model/resources/imagepublicationrecord.h"
#include "model/resources/modificationstamp.h"

#include <QList>
#include <QString>

class GlobalHTMLGenerationContext;
class ProjectGeneration;
class WebProject;

// A file of the published site that belongs to no single page (site map,
// scripts, access files, ...). The base keeps the file's stamp and skips
// putting the file in place when the last publication already holds it
// with its current id and the same content (ProjectGeneration::
// registerStampedContent()); the subclass writes it.
class GenerationResource : public XmlMapping
{
public:
    GenerationResource() = default;
    ~GenerationResource() override;

    // Brings the content-valid flag up to date from the subclass's settings.
    virtual void refresh();
    virtual bool isContentValid() const;
    virtual bool mustGenerate(const GlobalHTMLGenerationContext *context) const;
    // Writes the file at path; true when it was written.
    virtual bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) = 0;
    // Builds the file, and puts it in place unless it must not be generated
    // or is already published in its current state (its stamp's id and its
    // bytes). False only when building it failed.
    virtual bool generate(const GlobalHTMLGenerationContext *context, ProjectGeneration *generation);
    // Where a subclass sets the stamp's id from its content.
    virtual void updateStamp(WebProject *project, const GlobalHTMLGenerationContext *context);
    // A file of the site's shop: a run generates it only for a site with a
    // shop installed. None by default.
    virtual bool belongsToShop() const;
    // The pictures the file names, which a run builds after it (under the
    // file's id, so that they are made again whenever it is renewed). None
    // by default.
    virtual QList<ImagePublicationRecord>
    imagesToBuild(const GlobalHTMLGenerationContext *context) const;

    // "version", "content_valid", then the stamp as "synchro" when the
    // subclass names a file.
    void xmlSerialize(XmlMappingContext *ctx) override;

    void setFileName(const QString &fileName);
    QString fileName() const { return m_stamp.fileName(); }
    QString modificationId() const { return m_stamp.modificationId(); }
    // What the file's address carries to tell its versions apart.
    QString versionMark() const { return m_stamp.versionMark(); }
    const ModificationStamp &stamp() const { return m_stamp; }
    // A new id at once: the file is built and sent again.
    void touch() { m_stamp.touch(); }
    // The version the stored record holds, kept as it was read: earlier
    // programs raised it by hand to have the file written again, which
    // its content tells now.
    int version() const { return m_version; }

protected:
    ModificationStamp &stamp() { return m_stamp; }
    // Writes bytes as the whole file at path through a temporary file: on
    // any failure the warning names function and path, the result is false
    // and an earlier file at path stays whole.
    static bool writeWholeFile(const char *function, const QString &path, const QByteArray &bytes);
    void setContentValid(bool valid) { m_contentValid = valid; }

private:
    ModificationStamp m_stamp;
    bool m_synchro = false;
    int m_version = 0;
    bool m_contentValid = true;
};
