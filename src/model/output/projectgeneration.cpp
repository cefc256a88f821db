/*
 * Runs the generation of a site into its output folder: generate_1() empties the lists of the run
 * before, then generate_2() writes the pages, the shared resources, the images and the guarded
 * copies, and cleans up last. What belongs to the site is listed by name in m_files, and the
 * clean-up works from that list. While a page thread writes a page, the listing calls go to that
 * page's journal, which the building thread replays in page order. The synchronization status
 * answers whether a file is unchanged, and is told to drop the record of a file that failed or was
 * not built.
 */
#include "model/output/projectgeneration.h"

#include "model/settings/applicationsettings.h"
#include "core/foundation/containedfile.h"
#include "core/foundation/containedpath.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/systemutil.h"
#include "model/market/marketoptions.h"
#include "model/output/generatedfile.h"
#include "model/output/generationcontextslot.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/outputfoldercleanup.h"
#include "model/output/pagewritingthreads.h"
#include "model/output/protectedfilerule.h"
#include "model/output/protectedpagesgatewriter.h"
#include "model/output/publishedbloglist.h"
#include "model/output/publishedimagewriter.h"
#include "model/output/sitemapwriter.h"
#include "model/resources/librariesresource.h"
#include "model/search/searchindexresource.h"
#include "model/resources/generationresource.h"
#include "model/resources/modificationstamp.h"
#include "model/resources/resourcereference.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/publication/publisherinformations.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

#include <vector>

#include <algorithm>

namespace {

// CRC-16 of the site's path in the web space, as qChecksum computes it.
QString siteIdOf(const CustomConnexionSettings *settings)
{
    // Null settings count as an empty path, so the id is still a hexadecimal number and never an
    // empty text.
    const QByteArray path = settings ? settings->extendedSitePath().toUtf8() : QByteArray();
    return QString::number(qChecksum(path.constData(), uint(path.size())), 16);
}

// The most a file kept behind the gate may weigh: it is held in memory.
constexpr qint64 MaxGuardedFileSize = qint64(1) << 30;

// The bytes of a file the run keeps behind the gate, read where it lies
// inside folder.
QByteArray fileBytes(const ContainedFile::Folder &folder, const QString &path, bool *read,
                     QString *error)
{
    // Success is told through read and not by the bytes, since an empty file gives empty bytes
    // too.
    QByteArray bytes;
    *read = ContainedFile::read(folder, path, MaxGuardedFileSize, &bytes, error);
    return bytes;
}

} // namespace

ProjectGeneration::ProjectGeneration(QObject *parent, PublisherInformations *info,
                                     WebSiteSynchronizationStatus *status)
    : QObject(parent)
    , m_info(info)
    , m_synchronization(status)
{
    // The settings in info have to be complete by now: the id handed to the element checks is
    // worked out from them here.
    m_siteId = siteIdOf(connectionSettings());
}

ProjectGeneration::~ProjectGeneration() = default;

WebProject *ProjectGeneration::project() const
{
    return m_info ? m_info->mProject : nullptr;
}

bool ProjectGeneration::isPreview() const
{
    return m_info && m_info->Preview;
}

QString ProjectGeneration::outputFolder() const
{
    return m_info ? m_info->WorkPath : QString();
}

QString ProjectGeneration::ftpLogin() const
{
    const CustomConnexionSettings *settings = connectionSettings();
    return settings ? settings->ftpSettings.login : QString();
}

const CustomConnexionSettings *ProjectGeneration::connectionSettings() const
{
    // The pointer leads to the settings the entry itself refers to, not to a copy, so it must not
    // be kept longer than m_info. It is null without m_info, which siteIdOf() and ftpLogin() allow
    // for.
    return m_info ? &m_info->mWebSpaceEntry.publicationSettings() : nullptr;
}

WebSpaceEntry ProjectGeneration::webSpaceEntry() const
{
    return m_info ? m_info->mWebSpaceEntry : WebSpaceEntry();
}

WebSpaceDescriptor ProjectGeneration::webSpace() const
{
    return m_info ? m_info->mWebSpace : WebSpaceDescriptor();
}

QString ProjectGeneration::outputFilePath(const QString &name) const
{
    return ContainedPath::join(outputFolder(), name);
}

QString ProjectGeneration::siteFolder() const
{
    const WebProject *site = project();
    return site ? site->projectContext().rootFolder() : QString();
}

ContainedFile::Folder ProjectGeneration::siteBound() const
{
    return m_folders.site(siteFolder());
}

ContainedFile::Folder ProjectGeneration::outputBound() const
{
    return m_folders.output(siteFolder(), outputFolder());
}

// Writes the bytes under the output folder. A failure is only noted here: telling the user and
// dropping the file's record is left to the caller, as writeFileIfChanged() and protectFiles() do
// through reportFailedElement().
bool ProjectGeneration::writeOutputFile(const QString &name, const QByteArray &bytes,
                                        bool ownerOnly)
{
    const QString path = outputFilePath(name);
    QString error;
    if (!path.isEmpty()
        && GeneratedFile::writeAll(path, outputBound(), bytes, ownerOnly, &error))
        return true;
    m_failures.noteFailure(name, error);
    return false;
}

void ProjectGeneration::noteWriteFailure(const QString &path, const QString &why)
{
    // Failures are noted by the name inside the output folder: with "/w/site/" as that folder,
    // "/w/site/a/b.html" is noted as "a/b.html". A path that does not start with it is noted
    // whole.
    const QString folder = outputFolder();
    m_failures.noteFailure(path.startsWith(folder) ? path.mid(folder.size()) : path, why);
}

// The journal of the page the calling thread is writing. It is null on the building thread, and on
// a page thread between two pages; the methods that ask for it then act on the run's own lists at
// once.
PageGenerationJournal *ProjectGeneration::pageJournal() const
{
    return m_pageJournals.hasLocalData() ? m_pageJournals.localData().journal : nullptr;
}

int ProjectGeneration::pageThreadCount() const
{
    // A stored 0, which setPageThreadCount() also makes of a negative count, stands for one thread
    // per processor.
    return m_pageThreadCount > 0 ? m_pageThreadCount : SystemUtil::processorCount();
}

void ProjectGeneration::setPageThreadCount(int count)
{
    m_pageThreadCount = qMax(0, count);
}

// No lock guards m_files here, so a page thread leaves it alone and writes to its journal.
// applyJournal() repeats the call on the building thread, where it reaches m_files. The result is
// true either way.
bool ProjectGeneration::addGeneratedFile(const QString &name)
{
    if (PageGenerationJournal *journal = pageJournal()) {
        journal->listFile(name);
        return true;
    }
    m_files.add(name);
    return true;
}

void ProjectGeneration::removeGeneratedFile(const QString &name)
{
    if (PageGenerationJournal *journal = pageJournal()) {
        journal->removeFile(name);
        return;
    }
    m_files.remove(name);
}

void ProjectGeneration::registerGeneratedFile(const QString &name, bool unchanged)
{
    if (PageGenerationJournal *journal = pageJournal()) {
        journal->registerFile(name, unchanged);
        return;
    }
    // The count and both messages are for files that were written; an unchanged one is only
    // listed. As page threads have returned above, these signals are emitted when the journal is
    // taken and so follow the page order.
    if (!unchanged) {
        ++m_writtenFileCount;
        const QString text = tr("generation_resource %1").arg(name);
        emit consoleInformations(text);
        emit progressMessageChanged(text);
    }
    addGeneratedFile(name);
}

// True means the file can stay as it is. False asks the caller to write it, and is also the answer
// for a null stamp or one without a file name, which lists nothing.
bool ProjectGeneration::registerStamp(ModificationStamp *stamp)
{
    if (!stamp || stamp->fileName().isEmpty())
        return false;
    // Listed first: a file whose state is unknown still belongs to the site.
    addGeneratedFile(stamp->fileName());
    return m_synchronization.isStampUnchanged(stamp);
}

bool ProjectGeneration::registerStampedContent(ModificationStamp *stamp, const QByteArray &bytes)
{
    if (!stamp || stamp->fileName().isEmpty())
        return false;
    // Done on the caller's stamp, before the copy is made, so that both start from the same id.
    if (stamp->modificationId().isEmpty())
        stamp->touch();
    // The digest goes into a copy, so the caller's stamp keeps its plain id. An id "7" is
    // registered as "7#d" followed by the first 16 hexadecimal digits of the SHA-256: the same id
    // with other bytes is therefore another id to the status.
    ModificationStamp published = *stamp;
    // A record of an earlier program holds the id alone: its file is
    // written and sent once more.
    published.setModificationId(
        published.modificationId() + QStringLiteral("#d")
        + QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16)));
    return registerStamp(&published);
}

// Lists the name whatever the answer is. True speaks for the record alone: writeFileIfChanged()
// and protectFiles() also ask whether the output file is there before they leave it unwritten.
bool ProjectGeneration::registerFile(const QString &name, const QString &id, int stamp)
{
    addGeneratedFile(name);
    return m_synchronization.isFileUnchanged(name, id, stamp);
}

QStringList ProjectGeneration::publishedFiles(const QString &prefix)
{
    return m_synchronization.namesStartingWith(prefix);
}

// The mark set at the end falls on the page that startPageFiles() opened last, so a journal
// holding this call has to be replayed before that page's endPage().
void ProjectGeneration::addProtectedPage(const QString &pageFileName, const QString &language)
{
    if (PageGenerationJournal *journal = pageJournal()) {
        journal->addProtectedPage(pageFileName, language);
        return;
    }
    m_protectedPages.addPage(pageFileName, language);
    // What the page records from now on is written for it.
    m_files.markPageProtected();
}

// Chooses the files to keep behind the gate and adapts the image queue to that choice. It relies
// on m_files and m_offeredImages being complete, and has to run before buildImages() because it
// both removes tasks and adds some.
QStringList ProjectGeneration::findProtectedFiles()
{
    if (isPreview() || m_protectedPages.isEmpty())
        return QStringList();
    ProtectedFileRule rule(outputFolder());
    rule.setProtectedPages(m_protectedPages.contentFiles(), m_protectedPages.pageFiles());
    rule.setRecordedFiles(m_files.protectedPageFiles(), m_files.otherFiles());
    QSet<QString> images;
    for (auto it = m_offeredImages.cbegin(); it != m_offeredImages.cend(); ++it)
        images.insert(it.key());
    rule.setImages(images);
    const QStringList found = rule.protectedFiles(m_files.names());

    // An image whose guarded copy already holds its current id is not
    // built again: the run records it under that copy's name alone (see
    // protectFiles()), so its own name never counts as unchanged.
    for (const QString &name : qAsConst(found)) {
        if (!m_offeredImages.contains(name) || !isStoredCopyCurrent(name))
            continue;
        // queueImage() does not look for a task already queued under the same name, so an image
        // offered by several pages may be there more than once; each of its tasks is taken out.
        m_imageTasks.erase(std::remove_if(m_imageTasks.begin(), m_imageTasks.end(),
                                          [&name](const ImageBuildTask &task) {
                                              return task.publishedName() == name;
                                          }),
                           m_imageTasks.end());
    }

    // An image the last publication kept elsewhere than where it goes now
    // is built again.
    for (auto it = m_offeredImages.cbegin(); it != m_offeredImages.cend(); ++it) {
        const QString &name = it.key();
        const bool queued = std::any_of(m_imageTasks.cbegin(), m_imageTasks.cend(),
                                        [&name](const ImageBuildTask &task) {
                                            return task.publishedName() == name;
                                        });
        // A queued image gets its file from buildImages(), and one with a file under its own name
        // needs no new one: protectFiles() can read that file, or visitors can be given it.
        if (queued || QFileInfo::exists(outputFilePath(name)))
            continue;
        const bool stored =
            QFileInfo::exists(outputFilePath(ProtectedPagesGate::storedFileName(name)));
        // Two cases are queued: an image now protected that has no stored copy, and one no longer
        // protected that exists as a stored copy alone. In both, the file is missing from the
        // place where it is needed.
        if (found.contains(name) ? !stored : stored)
            m_imageTasks.append(it.value());
    }
    return found;
}

// Puts a guarded copy in the place of each named file: its own name leaves the list and the
// status, the stored name is registered and written unless unchanged, and the open copy is
// removed. An image's bytes come from its built file, so buildImages() has to be done before.
void ProjectGeneration::protectFiles(const QStringList &names)
{
    WebProject *site = project();
    if (!site)
        return;
    const QString linkedFiles = ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/');
    for (const QString &name : names) {
        // A linked file has no copy in the output to start from. Were the generated folder called
        // "files", "files/doc/a.pdf" would be read as "doc/a.pdf" in the site's own files folder.
        // The source is then the site's original, which is why the removal at the end of the loop
        // leaves linked files out.
        const bool linked = name.startsWith(linkedFiles);
        const QString source = linked
            ? ContainedPath::join(site->projectContext().trelmaticFilesFolder(),
                                  name.mid(linkedFiles.size()))
            : outputFilePath(name);
        const ContainedFile::Folder sourceFolder = linked ? siteBound() : outputBound();
        const QString stored = ProtectedPagesGate::storedFileName(name);
        bool read = true;
        QString error;
        QByteArray bytes;
        QString id;
        // An image is known by its id; any other file by its bytes, as
        // its writer may have left it as it was.
        const bool image = !linked && m_offeredImages.contains(name);
        // The id and the stamp noted when the image was offered are the ones isStoredCopyCurrent()
        // compares, so both places come to the same answer about the stored copy.
        if (image) {
            id = m_offeredImageIds.value(name);
        } else {
            bytes = fileBytes(sourceFolder, source, &read, &error);
            id = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
        }
        removeGeneratedFile(name);
        // Only the guarded copy is published: the record of the file under
        // its own name goes, or the publication would look for a file that
        // is not there (and an earlier public copy stays on the server).
        m_synchronization.forget(name);
        m_protectedPages.addFile(name);
        const int stamp = image ? m_offeredImageStamps.value(name) : 0;
        // An empty id never counts as unchanged, and then registerFile() is not even called; the
        // stored name is still listed by registerGeneratedFile() below.
        bool unchanged = !id.isEmpty() && registerFile(stored, id, stamp)
                         && QFileInfo::exists(outputFilePath(stored));
        QByteArray guarded;
        if (!unchanged) {
            // An image is read only once it is known to need writing: one whose stored copy is
            // current was taken out of the queue and may have no file under its own name.
            if (image)
                bytes = fileBytes(sourceFolder, source, &read, &error);
            // The guarded form is what lies on disk under the stored name, so the comparison is
            // made with it and not with the plain bytes. Files other than images have the stamp 0
            // and skip the comparison.
            guarded = ProtectedPagesGate::guardedFile(bytes);
            // Built again for another default quality, it may come out as it was.
            unchanged = read && stamp > 0
                        && m_synchronization.keepsOutputOfOtherGenerator(
                            stored, outputFilePath(stored), guarded);
        }
        registerGeneratedFile(stored, unchanged);
        if (!read)
            m_failures.noteFailure(stored, error);
        // A file that could not be read is not written, as its guarded copy would hold no content.
        // Reporting it drops the record made for the stored name above, so that the next run does
        // not take it for unchanged.
        if (!unchanged && (!read || !writeOutputFile(stored, guarded)))
            reportFailedElement(stored);
        // No copy of it is left where visitors could ask for it.
        if (!linked)
            ContainedFile(outputBound(), source).remove();
    }
    // A component names its own folder, and its script the files in it: a
    // folder all of whose files are protected is named through the gate.
    QSet<QString> folders;
    // Only the folder directly around a file is taken: "a/b/c.js" gives "a/b" and not "a", and a
    // name without a slash gives none.
    for (const QString &name : names) {
        const int slash = name.lastIndexOf(QLatin1Char('/'));
        if (slash > 0 && !name.startsWith(linkedFiles))
            folders.insert(name.left(slash));
    }
    for (const QString &folder : qAsConst(folders)) {
        const QString inside = folder + QLatin1Char('/');
        // The loop above has taken the protected names out of m_files, so a name still found
        // inside the folder is a file left open. The slash at the end of inside keeps "a/bc/x.js"
        // from counting as a file of "a/b".
        const bool open = std::any_of(m_files.names().cbegin(), m_files.names().cend(),
                                      [&inside](const QString &file) {
                                          return file.startsWith(inside);
                                      });
        if (!open)
            m_protectedPages.addFolder(folder);
    }
}

// Needs the blog titles noted for each page written or kept, so it has to run after writePages()
// is done.
void ProjectGeneration::writeBlogList()
{
    const SiteLanguageSettings &languages = project()->languageSettings();
    // The first language code is left out: "en", "fr" and "de" give "fr" and "de". A site in one
    // language gives an empty list.
    const QStringList otherLanguages =
        languages.isMultilanguage() ? languages.languageCodes().mid(1) : QStringList();
    QByteArray titles;
    const QByteArray text =
        PublishedBlogList::text(outputFolder(), m_files.names(), pageThreadCount(),
                                m_writtenPageBlogs, otherLanguages, &titles);
    // Without a text neither file is written, and neither is listed as part of the site.
    if (text.isEmpty())
        return;
    writeFileIfChanged(PublishedBlogList::fileName(), text);
    writeFileIfChanged(PublishedBlogList::titlesFileName(), titles);
}

// The SHA-1 of the bytes serves as the file's id, so the same bytes are not written twice as long
// as the output file is still there.
void ProjectGeneration::writeFileIfChanged(const QString &name, const QByteArray &bytes,
                                           bool ownerOnly)
{
    const QString path = outputFilePath(name);
    const QString id =
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    // registerFile() stands first so that it runs in every case: it lists the name and asks the
    // status, even when the file turns out to be missing and has to be written.
    const bool unchanged = registerFile(name, id) && QFileInfo::exists(path);
    registerGeneratedFile(name, unchanged);
    if (!unchanged && !writeOutputFile(name, bytes, ownerOnly))
        reportFailedElement(name);
}

bool ProjectGeneration::isElementUnchanged(const HTMLGenerationContext *context,
                                           const ResourceReference *element,
                                           const QString &name)
{
    // Without a context the status gets a null language, which stays distinct from a context whose
    // language is empty. queueImage() keeps the same distinction with hasLanguage.
    return isElementUnchanged(context ? &context->language() : nullptr, element, name);
}

bool ProjectGeneration::isElementUnchanged(const QString *language,
                                           const ResourceReference *element, const QString &name,
                                           int stamp)
{
    return m_synchronization.isElementUnchanged(language, element, name, project(), m_siteId,
                                                stamp);
}

// On a page thread the listing waits in the journal, while the status is asked at once, as its
// answer decides whether the page is written.
bool ProjectGeneration::registerPageFile(const QString &name, const QString &id)
{
    addGeneratedFile(name);
    return m_synchronization.isPageFileUnchanged(name, id);
}

// The status needs both the name inside the output folder and the full path. A path outside that
// folder gives false, and the caller then writes the file as usual.
bool ProjectGeneration::keepsOutputOfOtherGenerator(const QString &path, const QByteArray &bytes)
{
    const QString folder = outputFolder();
    if (!path.startsWith(folder))
        return false;
    return m_synchronization.keepsOutputOfOtherGenerator(path.mid(folder.size()), path, bytes);
}

// Expects the file to be open already. True means the page stands with these bytes, whether they
// were written now or the file on disk was kept; in both cases its blogs are noted for
// writeBlogList().
bool ProjectGeneration::writePageFile(GeneratedFile &file, const QByteArray &bytes)
{
    // Dropped before a byte is written, the new file frees nothing; the
    // file kept differs from the bytes by its date alone.
    if (keepsOutputOfOtherGenerator(file.path(), bytes)) {
        file.cancel();
        noteWrittenPage(file.path(), bytes);
        return true;
    }
    if (!file.write(bytes))
        return false;
    // Asked between the writing and the commit: a stop that comes while the bytes are written
    // cancels the new file, and the page is not noted as written.
    if (isStopRequested()) {
        file.cancel();
        return false;
    }
    if (!file.commit(m_replacedFiles.get()))
        return false;
    noteWrittenPage(file.path(), bytes);
    return true;
}

// Page threads call this at the same time. The bytes are searched before the lock is taken, so
// that one long page does not hold up the others; the lock covers the insertion alone.
void ProjectGeneration::noteWrittenPage(const QString &path, const QByteArray &bytes)
{
    const PublishedBlogList::Blogs blogs = PublishedBlogList::blogTitlesIn(bytes);
    const QMutexLocker lock(&m_writtenPageBlogsMutex);
    m_writtenPageBlogs.insert(path, blogs);
}

bool ProjectGeneration::writePageFile(const QString &path, const QByteArray &bytes)
{
    GeneratedFile file(path, outputBound());
    if (file.open())
        return writePageFile(file, bytes);
    // The failure to open is noted here because the other overload is only handed a file that is
    // open.
    noteWriteFailure(path, file.errorString());
    return false;
}

void ProjectGeneration::reportFailedElement(const QString &name)
{
    // After a stop an unwritten file is no error to show: its record is dropped so that it is not
    // taken for up to date, but it gets no message and does not enter the list of failed files.
    if (isStopRequested()) {
        m_synchronization.discard(name);
        return;
    }
    if (PageGenerationJournal *journal = pageJournal()) {
        // The status forgets the file at once, as it recorded it at once.
        journal->failFile(name);
        m_synchronization.discard(name);
        return;
    }
    emit consoleInformations(tr("error building %1").arg(name));
    markFailed(name);
}

// Has to ask for the same things as the test in protectFiles(): the same id, the same stamp and a
// stored file on disk. An image taken out of the queue here but judged changed there would be read
// from an open copy that may not exist.
bool ProjectGeneration::isStoredCopyCurrent(const QString &name)
{
    const QString id = m_offeredImageIds.value(name);
    const QString stored = ProtectedPagesGate::storedFileName(name);
    if (id.isEmpty() || !QFileInfo::exists(outputFilePath(stored)))
        return false;
    return m_synchronization.holds(stored, id, m_offeredImageStamps.value(name));
}

void ProjectGeneration::markFailed(const QString &name)
{
    // A name enters the list once however often its file fails; the record is dropped each time.
    if (!m_failedFiles.contains(name))
        m_failedFiles.append(name);
    m_synchronization.discard(name);
}

void ProjectGeneration::replacePlaceholders(const QString &language, QString &text) const
{
    text.replace(QStringLiteral("$trelm.FTP_LOGIN"), ftpLogin(), Qt::CaseSensitive);
    text.replace(QStringLiteral("$trelm.LANG"), language, Qt::CaseSensitive);
    text.replace(QStringLiteral("$zu_var.LANG"), language, Qt::CaseSensitive);
}

void ProjectGeneration::replacePlaceholders(const HTMLGenerationContext *context,
                                            QString &text) const
{
    // Without a context the language is empty, and the language placeholders are removed from the
    // text instead of being left in it.
    replacePlaceholders(context ? context->languageKey() : QString(), text);
}

// The offer holds copies of the image, the options and the language, so nothing of the caller's
// has to live on until a journal is taken. False means the image was refused, and then nothing is
// listed, queued or counted.
bool ProjectGeneration::addImage(const HTMLGenerationContext *context, ResourceReference *image,
                                 const ImageBuildOptions &options)
{
    if (!image || image->name().isEmpty())
        return false;
    PageGenerationJournal::OfferedImage offered;
    if (image->kind() == ResourceReference::ImageKind) {
        // The kind chooses the type and the cast confirms it; an object whose class does not agree
        // with its kind is refused.
        const auto *resource = dynamic_cast<const ImageResource *>(image);
        if (!resource)
            return false;
        offered.task.image = *resource;
    } else if (image->kind() == ResourceReference::ImagePublicationKind) {
        const auto *record = dynamic_cast<const ImagePublicationRecord *>(image);
        if (!record)
            return false;
        offered.task.publicationRecord = *record;
        offered.isPublicationRecord = true;
    } else {
        return false;
    }
    offered.options = options;
    if (context) {
        offered.hasLanguage = true;
        offered.language = context->language();
    }

    if (PageGenerationJournal *journal = pageJournal()) {
        // Each journal counts its images from 0, just as generatePage() sets m_pageImageCounter
        // back to 0 for each page, so an image gets the same index with one thread or with
        // several.
        offered.index = journal->takeImageIndex();
        journal->offerImage(offered);
        return true;
    }
    offered.index = m_pageImageCounter++;
    queueImage(offered);
    return true;
}

void ProjectGeneration::queueImage(const PageGenerationJournal::OfferedImage &offered)
{
    // Points into offered, at whichever of its two copies was filled. The common base class lets
    // the listing and the checks below treat both alike.
    const ResourceReference *image = offered.isPublicationRecord
                                         ? static_cast<const ResourceReference *>(
                                             &offered.task.publicationRecord)
                                         : &offered.task.image;
    // An image whose change has no published name yet has no file to list;
    // it is built all the same.
    if (!image->publishedId().isEmpty())
        addGeneratedFile(image->publishedId());
    ImageBuildTask task = offered.task;
    task.options = offered.options;
    task.pageImageIndex = offered.index;
    // Worked out from the current default quality, so that the check below can tell an image that
    // was built under another one.
    const int stamp = task.defaultQualityStamp(ApplicationSettings::instance().defaultImageQuality());
    if (!isElementUnchanged(offered.hasLanguage ? &offered.language : nullptr, image, QString(),
                            stamp))
        m_imageTasks.append(task);
    // Every offered image, built or not: one only protected pages name is
    // kept behind the gate (see findProtectedFiles).
    if (!image->publishedId().isEmpty()) {
        // The three are filled together under the same name: findProtectedFiles(),
        // isStoredCopyCurrent() and protectFiles() look the id and the stamp up by the names found
        // in m_offeredImages.
        m_offeredImages.insert(image->publishedId(), task);
        m_offeredImageIds.insert(image->publishedId(), image->modificationId());
        m_offeredImageStamps.insert(image->publishedId(), stamp);
    }
}

// Has to be called before generate_2(), which adds to these lists without emptying them first. The
// protected pages and the total size are the exceptions: generate_2() resets them itself.
bool ProjectGeneration::generate_1()
{
    emit consoleInformations(tr("Build modified element of website..."));
    emit generalInformations(tr("general_info_build_pages"));
    m_writtenFileCount = 0;
    m_imageTasks.clear();
    m_offeredImages.clear();
    m_offeredImageIds.clear();
    m_offeredImageStamps.clear();
    m_files.clear();
    m_failedFiles.clear();
    m_failures.start(project());
    {
        const QMutexLocker lock(&m_writtenPageBlogsMutex);
        m_writtenPageBlogs.clear();
    }
    const QMutexLocker lock(&m_pageDocumentsMutex);
    m_pageDocuments.clear();
    return true;
}

// Writes one page when the run has a single thread. The page's files are recorded between
// startPageFiles() and endPage(), the same bracket that writePages() puts around a journal it
// takes.
bool ProjectGeneration::generatePage(GlobalHTMLGenerationContext *context,
                                     const QString &pageName, bool allLanguages)
{
    m_pageImageCounter = 0;
    WebProject *site = project();
    QString error;
    WebPageData *page = site ? site->loadPage(pageName, true, QString(), &error) : nullptr;
    // A page that cannot be loaded is noted and passed over; writePages() does not look at the
    // result and goes on with the next page.
    if (!page) {
        if (site)
            m_failures.noteUnreadable(site->projectContext().pagesFolder() + pageName, error);
        return false;
    }
    startPageFiles(page);
    listLinkedFiles(page, context);
    writePage(context, page, pageName, allLanguages);
    m_files.endPage();
    return true;
}

// The page may be null: writePages() also opens and closes a page that could not be loaded, so
// that each startPage() keeps its endPage().
void ProjectGeneration::startPageFiles(const WebPageData *page)
{
    const bool isTemplate = page && page->isTemplate();
    m_files.startPage(isTemplate);
    // The gate keeps the files only protected pages list: those their
    // components link to are listed before the page is written.
    if (page && !isTemplate && !isPreview() && page->isPasswordProtected())
        m_files.markPageProtected();
}

// writePages() calls this on the building thread, before the page threads start. pageJournal() is
// null there, which is why the page's journal is handed in; without one the files go straight to
// m_files.
void ProjectGeneration::listLinkedFiles(WebPageData *page, GlobalHTMLGenerationContext *context,
                                        PageGenerationJournal *journal)
{
    if (page->isTemplate())
        return;
    // The site's own files the page links to are published from the site's
    // resources; they belong to the site all the same.
    ResourceReferenceOperation linkedFiles(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    linkedFiles.setProject(project());
    linkedFiles.setGenerationContext(context);
    page->applyOperation(&linkedFiles);
    const QString folder = ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/');
    for (const QString &file : linkedFiles.results()) {
        // Published from the site's files folder: it must be the site's.
        m_failures.checkLinkedFile(file);
        if (journal)
            journal->listFile(folder + file);
        else
            addGeneratedFile(folder + file);
    }
}

// Lists the files that the shop's settings link to, under the same folder prefix as
// listLinkedFiles(). The operation walks a copy of the settings made for this call.
void ProjectGeneration::listShopSettingsFiles()
{
    ResourceReferenceOperation linkedFiles(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    linkedFiles.setProject(project());
    MarketOptions settings = MarketOptions::sharedCopy(project());
    settings.applyOperation(&linkedFiles);
    const QString folder = ApplicationSettings::generatedFilesFolderName() + QLatin1Char('/');
    for (const QString &file : linkedFiles.results()) {
        m_failures.checkLinkedFile(file);
        addGeneratedFile(folder + file);
    }
}

// Generates the page once for each language. It may run in several page threads at the same time,
// each with its own page and its own variant context, so what the threads share has to go through
// the journals or under a lock.
void ProjectGeneration::writePage(GlobalHTMLGenerationContext *context, WebPageData *page,
                                  const QString &pageName, bool allLanguages)
{
    WebProject *site = project();
    const QString messageLanguage = site->messageLanguage();
    // Without allLanguages the list holds one empty code and not none, so the loop still runs
    // once.
    const QStringList languages =
        allLanguages ? site->languageSettings().languageCodes() : QStringList{QString()};
    for (const QString &language : languages) {
        HTMLGenerationContext variant(context, pageName);
        // A page that is not multilingual is also generated for each code of the list, but its
        // texts stay in the message language and the code is only passed as the second argument.
        if (page->isMultilanguage()) {
            variant.setTranslationLanguage(language);
            variant.setLanguage(language, language);
        } else {
            variant.setTranslationLanguage(messageLanguage);
            variant.setLanguage(QString(), language);
        }
        page->generate(&variant);
        const QString document = page->publishedFileName(&variant);
        // Taken after generate(), so that pages can be generated side by side. It is held to the
        // end of this turn of the loop, and a gated page's two names go in together.
        const QMutexLocker lock(&m_pageDocumentsMutex);
        m_pageDocuments.insert(document);
        if (page->isGated(&variant))
            m_pageDocuments.insert(ProtectedPagesGate::contentFileName(document));
    }
}

bool ProjectGeneration::isPageDocument(const QString &name) const
{
    const QMutexLocker lock(&m_pageDocumentsMutex);
    return m_pageDocuments.contains(name);
}

// Writes the pages in this thread, or in page threads whose journals are replayed here in page
// order; the lists come out the same. False means that a stop was asked for, not that a page
// failed.
bool ProjectGeneration::writePages(GlobalHTMLGenerationContext *context, const QStringList &pages,
                                   bool allLanguages)
{
    emit progressBarMaximumChanged(pages.size());
    // No more threads than pages: 3 pages on 8 processors get 3 threads. With no page or a single
    // one the plain loop below does the work.
    const int threads = qMin(pageThreadCount(), pages.size());
    if (threads <= 1) {
        int done = 0;
        for (const QString &name : pages) {
            if (isStopRequested())
                return false;
            generatePage(context, name, allLanguages);
            emit progressBarValueChanged(++done);
        }
        return true;
    }

    // What the page threads share is read first, here: the pages (each
    // page thread only looks its own up) and the files they link to,
    // whose listing may complete the references it walks.
    WebProject *site = project();
    // Sized in advance and never resized, so the journal addresses handed to the threads stay
    // valid, and each page thread touches only the elements of its own page.
    std::vector<PageGenerationJournal> journals(size_t(pages.size()));
    std::vector<WebPageData *> loaded(size_t(pages.size()), nullptr);
    // The linked files become the first entries of each journal, which is the order generatePage()
    // gives them as well.
    for (int i = 0; i < pages.size(); ++i) {
        QString error;
        loaded[size_t(i)] = site->loadPage(pages.at(i), true, QString(), &error);
        if (loaded[size_t(i)])
            listLinkedFiles(loaded[size_t(i)], context, &journals[size_t(i)]);
        else
            m_failures.noteUnreadable(site->projectContext().pagesFolder() + pages.at(i), error);
    }

    const auto write = [&](int index) {
        // A page that could not be loaded writes nothing and leaves its journal empty; it is still
        // taken, so the progress reaches the full number of pages.
        if (WebPageData *page = loaded[size_t(index)]) {
            // Set anew for each page, since a thread writes many of them one after the other: a
            // journal left from the page before would get the files of this one.
            m_pageJournals.setLocalData({&journals[size_t(index)]});
            writePage(context, page, pages.at(index), allLanguages);
            m_pageJournals.setLocalData({});
        }
    };
    // Runs in the building thread, which has no journal of its own, so the replayed calls reach
    // the run's lists. Start, entries and end come in the same order as in generatePage().
    const auto take = [&](int index) {
        startPageFiles(loaded[size_t(index)]);
        applyJournal(journals[size_t(index)]);
        m_files.endPage();
        emit progressBarValueChanged(index + 1);
    };
    // run() waits for its threads before it returns, after a stop too. The journals, the pages and
    // the two steps, which the threads use by reference, therefore outlive them.
    if (!PageWritingThreads::run(pages.size(), threads, m_stopRequested, write, take))
        return false;
    // The counter is left as the last page of a run with one thread leaves it, since
    // queueResourceImages() goes on counting from there. There are at least two pages here, so
    // back() is valid.
    m_pageImageCounter = journals.back().imageCount();
    return true;
}

// Must not be called on a thread that is writing a page: the methods called here would find a
// journal and record the entries again instead of carrying them out.
void ProjectGeneration::applyJournal(const PageGenerationJournal &journal)
{
    for (const PageGenerationJournal::Entry &entry : journal.entries()) {
        switch (entry.kind) {
        case PageGenerationJournal::Entry::Kind::ListedFile:
            addGeneratedFile(entry.name);
            break;
        case PageGenerationJournal::Entry::Kind::RegisteredFile:
            registerGeneratedFile(entry.name, entry.unchanged);
            break;
        case PageGenerationJournal::Entry::Kind::RemovedFile:
            removeGeneratedFile(entry.name);
            break;
        case PageGenerationJournal::Entry::Kind::Image:
            queueImage(journal.images().at(entry.image));
            break;
        case PageGenerationJournal::Entry::Kind::ProtectedPage:
            addProtectedPage(entry.name, entry.language);
            break;
        case PageGenerationJournal::Entry::Kind::FailedFile:
            // Gives the message and the list entry of a failure but not a second discard():
            // reportFailedElement() already dropped the record on the page thread.
            emit consoleInformations(tr("error building %1").arg(entry.name));
            if (!m_failedFiles.contains(entry.name))
                m_failedFiles.append(entry.name);
            break;
        }
    }
}

// Each step builds on the ones before: the pages fill the lists that the blog list, the resources,
// the images and the gate work from. False means there is no project, the output folder could not
// be made or the run was stopped.
bool ProjectGeneration::generate_2()
{
    WebProject *site = project();
    if (!site)
        return false;

    // The run's folders are resolved anew, once.
    m_folders.forget();
    // Nothing is written into an output folder that leads out of the site.
    if (!m_failures.makeOutputFolder(outputBound(), outputFolder())) {
        emit consoleInformations(m_failures.unreadable().join(QLatin1Char('\n')));
        return false;
    }
    const QStringList pages = m_failures.readablePages();
    m_protectedPages = ProtectedPagesGate();
    const bool multilingual = site->languageSettings().isMultilanguage();
    m_generatedSize = 0;
    GlobalHTMLGenerationContext global(site, this);
    GenerationContextSlot contextSlot(m_info, &global);
    // However the run ends, no page it replaced is left behind it.
    const struct ReleasedAtEnd {
        ReplacedFileReleaser &releaser;
        // Serves the early returns below. A run that gets to its end has already called finish()
        // before the clean-up, so it is called a second time here.
        ~ReleasedAtEnd() { releaser.finish(); }
    } releasedAtEnd{*m_replacedFiles};

    writeScreenshot();
    if (site->generalSettings()->sitemapEnabled()) {
        for (const QString &name : SiteMapWriter::write(*this, &global))
            markFailed(name);
    }

    // The returns after a stop, here and after the images, come before cleanOutputFolder():
    // working from a list cut short, it would take files that the site still uses for strays.
    if (!writePages(&global, pages, multilingual))
        return false;
    writeBlogList();
    // The gate keeps its sessions with the site's private data.
    if (!isPreview() && !m_protectedPages.isEmpty())
        global.addLibraryGroup(QStringLiteral("PRIVATE_PHP"));

    // The flag is read only now because the pages have been written with this same context.
    if (global.searchEngineUsed && site->searchIndex())
        site->searchIndex()->generate(&global, this);

    QList<const GenerationResource *> generated;
    const QStringList keys = site->globalResourceKeys();
    for (const QString &key : keys) {
        GenerationResource *resource = site->globalResource(key);
        // A resource passed over here is not in generated either, so none of its pictures are
        // queued below.
        if (!resource || (resource->belongsToShop() && !site->hasShopInstall()))
            continue;
        resource->generate(&global, this);
        generated.append(resource);
    }

    if (site->staticFiles())
        site->staticFiles()->copyLibraries(&global, this);
    for (const GenerationResource *resource : qAsConst(generated))
        queueResourceImages(&global, resource);
    m_failures.checkPictures(m_offeredImages.values(), m_imageTasks);

    // The order matters: the choice of protected files needs the complete list and changes the
    // image queue, buildImages() then works through that queue, and protectFiles() reads the files
    // it made.
    const QStringList protectedFiles = findProtectedFiles();
    emit generalInformations(tr("general_info_build_images"));
    const int imageCount = buildImages();
    contextSlot.clear();
    if (isStopRequested())
        return false;
    protectFiles(protectedFiles);
    // Comes after protectFiles(), which adds the guarded files and folders to m_protectedPages.
    ProtectedPagesGateWriter::write(*this, m_protectedPages);

    for (const QString &name : m_failures.checkNames(m_files.names()))
        markFailed(name);
    // The clean-up finds no old page still waiting for its removal.
    m_replacedFiles->finish();
    for (const QString &line : m_failures.unreadable())
        emit consoleInformations(tr("cannot read %1").arg(line));
    // A run that could not read or write all the site lists does not know
    // what the site holds: the output keeps what it held.
    if (!isIncomplete())
        cleanOutputFolder();
    emit consoleInformations(tr("Web site %1 files + %2 images (size=%3)")
                                 .arg(m_writtenFileCount)
                                 .arg(imageCount)
                                 .arg(FileSystemUtil::sizeToText(m_generatedSize)));
    return true;
}

void ProjectGeneration::queueResourceImages(const GlobalHTMLGenerationContext *context,
                                            const GenerationResource *resource)
{
    // The pictures follow the file that names them: they are made again
    // whenever its stamp is renewed.
    const QString id = resource->modificationId();
    const QList<ImagePublicationRecord> records = resource->imagesToBuild(context);
    for (const ImagePublicationRecord &record : records) {
        const QString name = record.publishedId();
        // A record without a name or a reference is not listed, and it does not use up an image
        // index either.
        if (name.isEmpty() || !record.hasReference())
            continue;
        ImageBuildTask task;
        task.publicationRecord = record;
        task.pageImageIndex = m_pageImageCounter;
        const int defaultQuality = ApplicationSettings::instance().defaultImageQuality();
        // registerFile() lists the picture whatever it answers, so one that is not built again
        // still belongs to the site.
        if (!registerFile(name, id, task.defaultQualityStamp(defaultQuality)))
            m_imageTasks.append(task);
        // Counted for unchanged pictures too, so that a picture's index does not depend on which
        // of the others are built in this run.
        ++m_pageImageCounter;
    }
}

void ProjectGeneration::writeScreenshot()
{
    WebProject *site = project();
    if (!site->generalSettings()->screenshot_enabled)
        return;
    ModificationStamp &stamp = site->screenshotStamp();
    // registerStamp() lists the screenshot even when it answers that the file is unchanged, so
    // leaving here does not expose the existing file to the clean-up.
    if (stamp.fileName().isEmpty() || registerStamp(&stamp))
        return;
    const QString root = site->projectContext().rootFolder();
    ContainedFile source(root, root + QStringLiteral("screenshot/ascreen.jpg"));
    ContainedFile target(outputBound(), outputFilePath(stamp.fileName()));
    // The source is opened first: when the site has no readable screenshot, the target is not
    // opened for writing at all.
    const bool copied = !root.isEmpty() && source.openForReading() && target.openForWriting()
                        && FileSystemUtil::copyFile(source.openedPath(), target.openedPath());
    // Called after a good copy as well. The text is the target's once the source could be opened,
    // and the source's otherwise.
    m_failures.noteFailure(stamp.fileName(), source.isOpen() ? target.errorString()
                                                             : source.errorString());
    if (copied) {
        registerGeneratedFile(stamp.fileName(), false);
        emit consoleInformations(tr("Site screenshot updated !"));
    } else {
        emit consoleInformations(tr("Can't update site screenshot (error copy)"));
        markFailed(stamp.fileName());
    }
}

// Takes m_files as the whole of what the site holds and has the other files removed as strays,
// which is why generate_2() leaves it out when the run is incomplete.
void ProjectGeneration::cleanOutputFolder()
{
    const OutputFolderCleanup cleanup(outputFolder(),
                                      project()->projectContext().trelmaticFilesFolder());
    OutputFolderCleanup::StrayFiles strays;
    if (cleanup.removeStrayFiles(m_files.names(), &strays)) {
        m_generatedSize += strays.generatedSize;
    } else {
        // When the clean-up refuses the folder, the size is added up from the listed files, so
        // that the closing message of generate_2() has one in both cases.
        m_generatedSize += cleanup.sizeOf(m_files.names());
        emit consoleInformations(
            tr("Output folder %1 is not the preview or publication folder of a site: nothing removed")
                .arg(outputFolder()));
    }
    for (const QString &file : qAsConst(strays.removed))
        emit consoleInformations(QStringLiteral("##remove #") + file);
    for (const QString &folder : qAsConst(strays.tooDeep))
        emit consoleInformations(
            tr("Folder %1 of the output folder lies deeper than %2 folders: left as it is")
                .arg(folder, QString::number(OutputFolderCleanup::MaxFolderDepth)));
    // Done whether or not the folder was cleaned.
    const QStringList secretsLeftOpen = cleanup.keepSecretsToOwner();
    for (const QString &name : secretsLeftOpen)
        emit consoleInformations(tr("%1 could not be made readable by its owner only").arg(name));
}

bool ProjectGeneration::isPlainRelativePath(const QString &name)
{
    return ContainedPath::isPlainStoredName(name);
}

// Returns how many tasks were gone through, including those that failed or were passed over by
// buildImage().
int ProjectGeneration::buildImages()
{
    const int total = m_imageTasks.size();
    int count = 0;
    if (!isStopRequested()) {
        emit progressBarMaximumChanged(total);
        // The stop is looked at between two images, so one being built is finished first. Stopped
        // after 3 of 10, count is 3 and the tasks at 3 to 9 lose their records below.
        while (count < total && !isStopRequested()) {
            buildImage(m_imageTasks.at(count));
            emit progressBarValueChanged(++count);
        }
    }
    // What the run recorded for the images it did not build goes: their
    // older copies are not what the site shows now.
    for (int i = count; i < total; ++i)
        m_synchronization.discard(m_imageTasks.at(i).publishedName());
    return count;
}

void ProjectGeneration::buildImage(const ImageBuildTask &task)
{
    WebProject *site = project();
    if (!site || site->projectContext().rootFolder().isEmpty())
        return;
    const QString name = task.publishedName();
    const QString source = task.sourceName();
    // Without a name or a source there is nothing to build, and the task is passed over without
    // being reported as failed.
    if (name.isEmpty() || source.isEmpty())
        return;

    const auto fail = [this, &name] {
        // Comes first because it drops the run's record of the image: holds() below is then asked
        // about what remains without it.
        reportFailedElement(name);
        // The copy built last stays where the record of what was sent still
        // holds it: the output, that record and the web space keep the same
        // file. Without one the picture leaves the site.
        if (!m_synchronization.holds(name) || !QFileInfo::exists(outputFilePath(name)))
            removeGeneratedFile(name);
    };
    // Names read from the site's files name nothing outside the images and
    // output folders.
    if (!isPlainRelativePath(name) || !isPlainRelativePath(source)) {
        fail();
        return;
    }

    bool kept = false;
    QString error;
    if (PublishedImageWriter::write(task, siteBound(),
                                    ContainedPath::join(site->projectContext().imagesFolder(), source),
                                    outputBound(), outputFilePath(name), &m_synchronization, &kept,
                                    &error)) {
        // A picture that was kept is listed, but neither counted as written nor announced.
        registerGeneratedFile(name, kept);
    } else {
        m_failures.noteFailure(name, error);
        fail();
    }
}

void ProjectGeneration::stopTask()
{
    // Only sets an atomic flag, so it can be called from another thread while the run goes on. It
    // returns at once: the run ends later, when its loops over pages and images next look at the
    // flag.
    m_stopRequested.store(true);
}
