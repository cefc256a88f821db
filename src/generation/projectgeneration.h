#pragma once

#include "model/imageresource.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class HTMLGenerationContext;
class ModificationStamp;
class ResourceReference;
struct ImageBuildOptions;
class WebSiteSynchronizationStatus;

// Builds a site's output files for preview or publication.
//
// Only the bookkeeping of generated files that the site's records use is
// here so far.
class ProjectGeneration : public QObject
{
    Q_OBJECT

public:
    // outputFolder ends with "/"; without a synchronisation status every
    // file is built.
    explicit ProjectGeneration(const QString &outputFolder,
                               WebSiteSynchronizationStatus *status = nullptr,
                               QObject *parent = nullptr);

    // Whether the run generates the local preview rather than the site to
    // publish.
    bool isPreview() const { return m_preview; }
    void setPreview(bool preview) { m_preview = preview; }

    // Lists the file once.
    void addGeneratedFile(const QString &fileName);
    // Lists the file among the run's generated files and tells whether it
    // was written or found unchanged.
    void registerGeneratedFile(const QString &fileName, bool unchanged);
    QStringList generatedFiles() const { return m_generatedFiles; }
    QString outputFilePath(const QString &fileName) const;
    // True when the last publication already holds the stamp's id under its
    // file name; lists the file as generated in that case and the other.
    bool isStampUpToDate(const ModificationStamp &stamp);

    // True when the last publication holds the element (named name, or the
    // reference's published id when name is empty) with the id formed from
    // the context's content language, the site's multilingual flag and the
    // reference's modification id. A new or changed element is recorded
    // with its new id. False without a synchronisation status.
    bool isElementUnchanged(const HTMLGenerationContext *context,
                            const ResourceReference &reference,
                            const QString &name = QString());
    // The id an element gets in the synchronisation status.
    static QString elementId(const HTMLGenerationContext *context,
                             const ResourceReference &reference);
    // An element that could not be written: it is listed as failed and
    // what the last check recorded for it is taken back.
    void reportFailedElement(const QString &name);

    // A file that could not be built: it is listed as failed and what the
    // stamp check recorded for it is taken back, so that the next run
    // builds it again.
    void reportFailedFile(const ModificationStamp &stamp);
    QStringList failedFiles() const { return m_failedFiles; }

    // Offers an image of the page being generated: refused (false) when it
    // names no image; otherwise its published file is listed and, when the
    // image changed since the last publication (always, without a
    // synchronisation status), a copy is queued for building.
    bool addImage(HTMLGenerationContext *context, ImageResource *image,
                  const ImageBuildOptions &options);
    // The images queued for building, in the order they were offered.
    QList<ImageResource> queuedImages() const { return m_queuedImages; }

signals:
    void consoleInformations(const QString &text);
    void fileRegistered(const QString &fileName, bool unchanged);

private:
    QString m_outputFolder;
    WebSiteSynchronizationStatus *m_status;
    QStringList m_generatedFiles;
    QStringList m_failedFiles;
    bool m_preview = false;
    QList<ImageResource> m_queuedImages;
};
