#include "model/resources/generationresource.h"

#include "core/foundation/containedfile.h"
#include "core/foundation/storedfilewriter.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/projectgeneration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>


GenerationResource::~GenerationResource() = default;

void GenerationResource::refresh()
{
}

bool GenerationResource::isContentValid() const
{
    return m_contentValid;
}

bool GenerationResource::mustGenerate(const GlobalHTMLGenerationContext *context) const
{
    Q_UNUSED(context)
    return m_contentValid;
}

bool GenerationResource::generate(const GlobalHTMLGenerationContext *context,
                                  ProjectGeneration *generation)
{
    if (!mustGenerate(context))
        return true;
    updateStamp(context ? context->project() : nullptr, context);
    QString name = m_stamp.fileName();
    // Files whose names begin with "." are written under a visible name.
    if (name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    const QString path = generation->outputFilePath(name);
    // The file stays part of the site, as the last publication holds it:
    // the next run writes it again.
    const auto failed = [this, generation] {
        generation->registerStamp(&m_stamp);
        generation->reportFailedElement(m_stamp.fileName());
        return false;
    };
    // The file is made in a folder of drafts beside it first: what it would
    // hold tells whether the last publication holds it already. The folder
    // is the one the output's holds, whatever its path leads to meanwhile.
    ContainedFile folder(generation->outputBound(), path);
    if (path.isEmpty() || !folder.openForWriting()) {
        generation->noteWriteFailure(path, folder.errorString());
        return failed();
    }
    const QFileInfo target(folder.openedPath());
    QTemporaryDir drafts(target.path() + QStringLiteral("/.zu-draft-XXXXXX"));
    const QString draft = drafts.path() + QLatin1Char('/') + target.fileName();
    if (!drafts.isValid() || !buildFile(context, draft))
        return failed();
    // A build that wrote no file leaves none in place: the publication
    // finds it missing.
    QFile built(draft);
    const bool made = built.exists();
    if (made && !built.open(QIODevice::ReadOnly))
        return failed();
    const QByteArray bytes = built.readAll();
    built.close();
    if (generation->registerStampedContent(&m_stamp, bytes))
        return true;
    // Put in its place whole, with the mode it was made with.
    if (made
        && std::rename(QFile::encodeName(draft).constData(),
                       QFile::encodeName(target.filePath()).constData())
               != 0) {
        generation->reportFailedElement(m_stamp.fileName());
        return false;
    }
    emit generation->consoleInformations(name + QStringLiteral(" updated !"));
    // Counted with every file the run writes.
    generation->registerGeneratedFile(m_stamp.fileName(), false);
    return true;
}

void GenerationResource::updateStamp(WebProject *project,
                                     const GlobalHTMLGenerationContext *context)
{
    Q_UNUSED(project)
    Q_UNUSED(context)
}

bool GenerationResource::belongsToShop() const
{
    return false;
}

QList<ImagePublicationRecord>
GenerationResource::imagesToBuild(const GlobalHTMLGenerationContext *context) const
{
    Q_UNUSED(context)
    return {};
}

void GenerationResource::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("version"), &m_version);
    mapBool(ctx, QStringLiteral("content_valid"), &m_contentValid);
    if (!m_synchro)
        return;
    // A file without a stored id counts as changed.
    if (ctx->isReading())
        m_stamp.touch();
    mapObject(ctx, QStringLiteral("synchro"), &m_stamp);
}

void GenerationResource::setFileName(const QString &fileName)
{
    m_stamp.setFileName(fileName);
    m_synchro = true;
    // A file without an id could never be found unchanged: the site would
    // rewrite and resend it on every run, and a publication would take it
    // for a file gone from the site. Reading a stored id replaces this one.
    if (m_stamp.modificationId().isEmpty())
        m_stamp.touch();
}

bool GenerationResource::writeWholeFile(const char *function, const QString &path,
                                        const QByteArray &bytes)
{
    const QByteArray localPath = path.toLocal8Bit();
    StoredFileWriter file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning("%s: Can not open file %s", function, localPath.constData());
        return false;
    }
    // A short write (a full disk) fails the commit.
    file.write(bytes);
    if (!file.commit()) {
        // The new file was not put in place: the earlier one stays whole.
        if (file.error() == QFileDevice::RenameError)
            qWarning("%s: Can not remove file %s", function, localPath.constData());
        else
            qWarning("%s: Can not write file %s", function, localPath.constData());
        return false;
    }
    return true;
}
