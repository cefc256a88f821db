#pragma once

#include "core/foundation/containedfile.h"
#include "model/output/generatedfilelist.h"
#include "model/output/generationfailures.h"
#include "model/output/imagebuildoptions.h"
#include "model/output/imagebuildtask.h"

#include "model/output/pagegenerationjournal.h"
#include "model/output/protectedpagesgate.h"
#include "model/output/publishedbloglist.h"
#include "model/output/replacedfilereleaser.h"
#include "model/output/runfolders.h"
#include "model/output/synchronizationcheck.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadStorage>
#include <QVector>

#include <atomic>
#include <memory>

class CustomConnexionSettings;
class GeneratedFile;
class GenerationResource;
class GlobalHTMLGenerationContext;
class HTMLGenerationContext;
class ModificationStamp;
struct PublisherInformations;
class ResourceReference;
class WebPageData;
class WebProject;
class WebSiteSynchronizationStatus;
class WebSpaceDescriptor;
class WebSpaceEntry;

// One generation run: turns the open site into the files of the published
// site in a local output folder, for the local preview or for a
// publication. Every writer of a generated file asks it where the file
// goes and whether its element changed since the last publication, and
// records the file with it whether it writes it again or not: the list of
// recorded files is what the publisher takes as the site.
//
// Made in the GUI thread; the build runs in the thread that builds. The
// pages are written by several threads at once (see setPageThreadCount()):
// the services a page writer uses may be called from any of them. What they
// record for a page is kept in the page's journal and taken into the run in
// page order, so that the run's lists and messages are those of a run
// that writes one page after the other; the synchronisation status is
// asked under a lock.
class ProjectGeneration : public QObject
{
    Q_OBJECT

public:
    // Neither info nor status is owned; both outlive the run. Without a
    // synchronisation status every element counts as changed.
    ProjectGeneration(QObject *parent, PublisherInformations *info,
                      WebSiteSynchronizationStatus *status);
    ~ProjectGeneration() override;

    WebProject *project() const;
    // The run generates the local preview rather than a publication.
    bool isPreview() const;
    // The local output folder, ending with "/".
    QString outputFolder() const;
    QString ftpLogin() const;
    // The web space's publication settings of the run; null without any.
    const CustomConnexionSettings *connectionSettings() const;
    WebSpaceEntry webSpaceEntry() const;
    // The web space the run publishes to, with its database account.
    WebSpaceDescriptor webSpace() const;
    // The publication target's id, a page element's id is made with: the
    // CRC-16 of the site's path in the web space, in lower-case hexadecimal.
    QString siteId() const { return m_siteId; }

    // Every file of the generated site, relative to the output folder, each
    // once, in the order of first registration.
    QStringList generatedFiles() const { return m_files.names(); }
    // Files written in this run.
    int writtenFileCount() const { return m_writtenFileCount; }
    // Total size in bytes of the generated files, counted at the build's end.
    qint64 generatedSize() const { return m_generatedSize; }
    // Files that could not be written; the next run writes them again.
    QStringList failedFiles() const { return m_failedFiles; }
    // What the run could not read of what the site lists, and why (see
    // GenerationFailures).
    QStringList unreadableFiles() const { return m_failures.unreadable(); }
    // Whether the run could not read, build or write something the site
    // lists: such a run is not published.
    bool isIncomplete() const { return m_failures.hasUnreadable() || !m_failedFiles.isEmpty(); }
    // Each file the run could not read, then each it could not build or
    // write, with why where it is known.
    QStringList failures() const { return m_failures.lines(m_failedFiles); }
    // Whether the generated file name is a page's document: the file a page
    // or template is written to in one of its languages, or what the gate
    // keeps of a protected one. Such a file names the site's other files;
    // the publication sends it after them.
    bool isPageDocument(const QString &name) const;
    // The images queued for building, in the order they were offered.
    QVector<ImageBuildTask> imageTasks() const { return m_imageTasks; }

    // The output folder followed by name; empty (and logged) for a name that
    // would lead out of it (see ContainedPath).
    QString outputFilePath(const QString &name) const;
    // The site's folder, which every file the run reads of the site lies
    // in (see ContainedFile); empty without a site.
    QString siteFolder() const;
    // The same, resolved and opened once a run: every file of the site the
    // run opens is opened from it.
    ContainedFile::Folder siteBound() const;
    // The folder every file the run writes or reads of its output lies in:
    // the site's folder where the output folder lies in it by name, as the
    // program's preview and publication folders do; an output folder
    // elsewhere is its own. Resolved and opened once a run.
    ContainedFile::Folder outputBound() const;
    // Writes bytes as the whole output file name (readable by its owner
    // only with ownerOnly), held to outputBound(); false, with why noted for
    // the file, when it could not be written. The caller reports it.
    bool writeOutputFile(const QString &name, const QByteArray &bytes, bool ownerOnly = false);
    // Notes why the output file at path (or named so) could not be written.
    void noteWriteFailure(const QString &path, const QString &why);
    // Lists the file once; always true.
    bool addGeneratedFile(const QString &name);
    // Lists the files the shop settings link to (the payment scripts' and
    // the payment form's files, the terms of sale) as "zu_files/" names:
    // like the files pages link to, they are published from the site's
    // resources. Only a run whose pages use the shop lists them, so that a
    // shop taken off the site takes them off the server too.
    void listShopSettingsFiles();
    // Takes the file off the list: it is no part of the site.
    void removeGeneratedFile(const QString &name);
    // Lists the file; when it was written again (not unchanged) also counts
    // it and reports it on the console and as the progress message.
    void registerGeneratedFile(const QString &name, bool unchanged);
    // Lists the stamp's file and tells whether the last publication holds it
    // with the stamp's current id; a new or changed id is recorded. False
    // without a synchronisation status or without a stamp.
    bool registerStamp(ModificationStamp *stamp);
    // registerStamp() for a site-wide file that would hold bytes: found
    // unchanged only when the last publication holds it with the stamp's
    // id and a digest of the same bytes, so that what the program writes
    // into it (its scripts, its translations) reaches a site already
    // published once it changes. The stamp keeps its id (a stamp without
    // one gets one).
    bool registerStampedContent(ModificationStamp *stamp, const QByteArray &bytes);
    // Lists the file and tells whether the last publication holds it with
    // id; a new or changed id is recorded. False without a synchronisation
    // status or an id.
    bool registerFile(const QString &name, const QString &id, int stamp = 0);
    // The files the last publication holds whose names start with prefix.
    QStringList publishedFiles(const QString &prefix);
    // Lists the file, known by its bytes, and writes them to it (readable
    // by its owner only with ownerOnly) unless the last publication holds
    // them under that name and the output folder holds the file; a file
    // that cannot be written is reported failed.
    void writeFileIfChanged(const QString &name, const QByteArray &bytes, bool ownerOnly = false);
    // A password-protected page of this run in language, served through
    // the site's password gate.
    void addProtectedPage(const QString &pageFileName, const QString &language = QString());
    // Whether the element (named name, or its published id when name is
    // empty) is unchanged since the last publication; a new or changed
    // element is recorded with its new id. A page's id holds the context's
    // language, the site id and the site's multilingual switch. False
    // without a synchronisation status or an element.
    bool isElementUnchanged(const HTMLGenerationContext *context, const ResourceReference *element,
                            const QString &name = QString());
    // registerFile() for a file a page writes from a record of id: found
    // unchanged only when written from that record by a program of this
    // GeneratorStamp (see WebSiteSynchronizationStatus::checkGeneratedElement()).
    bool registerPageFile(const QString &name, const QString &id);
    // A file that could not be written: reported on the console, listed as
    // failed, and what the last check recorded for it is taken back so that
    // the next run writes it again. Once a stop was asked for, only the
    // record is taken back: a file left out by a stop is no failure.
    void reportFailedElement(const QString &name);

    // Replaces, case-sensitively and in this order, "$trelm.FTP_LOGIN" by
    // the FTP login, "$trelm.LANG" and "$zu_var.LANG" by language; with a
    // page context, by its language key.
    void replacePlaceholders(const QString &language, QString &text) const;
    void replacePlaceholders(const HTMLGenerationContext *context, QString &text) const;

    // Offers an image to publish: refused (false) when it is not an image
    // reference with a name. Otherwise its published file is listed and,
    // when the image changed since the last publication, a copy is queued
    // for building.
    bool addImage(const HTMLGenerationContext *context, ResourceReference *image,
                  const ImageBuildOptions &options = ImageBuildOptions());

    // Prepares the run (in the GUI thread): empties its lists.
    bool generate_1();
    // Builds the whole site into the output folder: screenshot, site maps,
    // pages, site-wide files, libraries, images; then, unless the run is
    // incomplete, removes from the output folder every file that no longer
    // belongs to the site. True when it ran to the end, false when it
    // stopped on request or its output folder cannot be written into.
    bool generate_2();
    // Builds the queued images in order until a stop is requested; returns
    // how many were taken on. The images left unbuilt by a stop lose what
    // the run recorded for them, so that the next run builds them.
    int buildImages();
    // Builds one queued image into the output folder. An image that cannot
    // be read or written is reported; it keeps the copy built from it last
    // when the last publication holds that copy, else it leaves the site's
    // file list.
    void buildImage(const ImageBuildTask &task);

    // Whether name is a relative path that stays below the folder it is
    // taken in (see ContainedPath::staysInside()).
    static bool isPlainRelativePath(const QString &name);
    // Writes one page or template in each of its language variants: every
    // site language when allLanguages is set, else once without language.
    // False when the page cannot be loaded, which is noted unreadable.
    bool generatePage(GlobalHTMLGenerationContext *context, const QString &pageName,
                      bool allLanguages);

    bool isStopRequested() const { return m_stopRequested.load(); }
    // Writes bytes as the whole file of a page into the open file and puts
    // it in place, unless a stop was asked for: a page being written when
    // the run stops is dropped (false), and the output keeps its older file
    // whole, as if the run had stopped before it. The file it replaces is
    // removed off the page threads, before the run's clean-up. A file
    // written again only because an earlier program wrote it, which this one
    // writes alike (beside its date), keeps the older file and its record:
    // nothing is written, and it is not published again.
    bool writePageFile(GeneratedFile &file, const QByteArray &bytes);
    // The same at path, creating its folder.
    bool writePageFile(const QString &path, const QByteArray &bytes);

    // How many pages are written at once: by default as many as the
    // processors the program may run on; 1 writes them one after the other
    // in the thread that builds.
    int pageThreadCount() const;
    void setPageThreadCount(int count);

public slots:
    // The build stops at its next check; may be called from any thread.
    void stopTask();

signals:
    void generalInformations(const QString &text);
    void informations(const QString &text);
    void consoleInformations(const QString &text);
    void progressBarMaximumChanged(int maximum);
    void progressBarValueChanged(int value);
    void progressMessageChanged(const QString &text);

private:
    // Keeps the blogs a page file the run has written links to.
    void noteWrittenPage(const QString &path, const QByteArray &bytes);
    // The failure bookkeeping without a console line.
    void markFailed(const QString &name);
    // Whether the guarded copy of the offered image holds the image's
    // current id in the synchronisation status and in the output folder.
    bool isStoredCopyCurrent(const QString &name);
    // The journal of the page the calling thread writes; null in the
    // thread that builds.
    PageGenerationJournal *pageJournal() const;
    // isElementUnchanged() with the page's language (null without page).
    bool isElementUnchanged(const QString *language, const ResourceReference *element,
                            const QString &name, int stamp = 0);
    // Whether the file at path, which this run writes with bytes only
    // because an earlier program wrote it, holds what it would get; its
    // record is then kept (see writePageFile()).
    bool keepsOutputOfOtherGenerator(const QString &path, const QByteArray &bytes);
    void queueImage(const PageGenerationJournal::OfferedImage &image);
    // Starts recording the files listed for page: a protected page's own
    // from the first, the site's files its components link to among them.
    void startPageFiles(const WebPageData *page);
    // Lists the files the page links to (published from the site's
    // resources) with the run, or in journal when given.
    void listLinkedFiles(WebPageData *page, GlobalHTMLGenerationContext *context,
                         PageGenerationJournal *journal = nullptr);
    // Writes the page's language variants; see generatePage().
    void writePage(GlobalHTMLGenerationContext *context, WebPageData *page, const QString &pageName,
                   bool allLanguages);
    // Writes every page of the list and takes what they recorded into the
    // run, in list order; false when a stop was requested.
    bool writePages(GlobalHTMLGenerationContext *context, const QStringList &pages,
                    bool allLanguages);
    void applyJournal(const PageGenerationJournal &journal);
    // Queues the pictures a site-wide file names that the last publication
    // lacks.
    void queueResourceImages(const GlobalHTMLGenerationContext *context,
                             const GenerationResource *resource);
    void writeScreenshot();
    // The list of the blogs the published pages link to (see
    // PublishedBlogList); no file when no page links to a blog.
    void writeBlogList();
    // The files only protected pages show, and no other file of the site
    // names: the images and linked files their documents name, and every
    // file written for them alone (their components' own folders and
    // files); images that must be built for where they are kept now are
    // queued.
    QStringList findProtectedFiles();
    // Keeps those files behind the gate, guarded, in place of their
    // published copies: the synchronisation status holds them under the
    // guarded copies' names only.
    void protectFiles(const QStringList &names);
    // Counts the size of the generated files, removes the files that are no
    // part of the site and keeps the secrets to their owner (see
    // OutputFolderCleanup), saying so on the console.
    void cleanOutputFolder();

    PublisherInformations *m_info = nullptr;
    int m_pageImageCounter = 0;
    int m_writtenFileCount = 0;
    QString m_siteId;
    QVector<ImageBuildTask> m_imageTasks;
    // Every image offered to the run by published name, with its id.
    QHash<QString, ImageBuildTask> m_offeredImages;
    QHash<QString, QString> m_offeredImageIds;
    // The default quality's stamp of each offered image that follows it.
    QHash<QString, int> m_offeredImageStamps;
    GeneratedFileList m_files;
    qint64 m_generatedSize = 0;
    std::atomic<bool> m_stopRequested{false};
    SynchronizationCheck m_synchronization;
    QStringList m_failedFiles;
    GenerationFailures m_failures;
    ProtectedPagesGate m_protectedPages;
    int m_pageThreadCount = 0;
    // The journal each page thread writes into; a value, which the storage
    // copies and deletes itself (a stored pointer it would delete).
    struct JournalSlot
    {
        PageGenerationJournal *journal = nullptr;
    };
    QThreadStorage<JournalSlot> m_pageJournals;
    QSet<QString> m_pageDocuments;
    // The folders of siteBound() and outputBound().
    RunFolders m_folders;
    mutable QMutex m_pageDocumentsMutex;
    // The blogs the page files written by this run link to, by path: the
    // blog list need not read them again.
    PublishedBlogList::PageBlogs m_writtenPageBlogs;
    QMutex m_writtenPageBlogsMutex;
    // Removes the files the pages replace; made once, used from every page
    // thread.
    const std::unique_ptr<ReplacedFileReleaser> m_replacedFiles =
        std::make_unique<ReplacedFileReleaser>();
};
