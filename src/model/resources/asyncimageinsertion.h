#pragma once

#include "core/foundation/containedfile.h"
#include "model/resources/infoinsertion.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

class QImage;
class QMimeData;
class QUrl;
class QWidget;
class VirtualFolder;

// Brings images into a site's images folder and files them in a virtual
// folder. Each image is converted to a web format (GIF, JPEG or PNG), turned
// upright where its orientation asks for a turn (and stored with none left),
// reduced to the application's import limit, stored under a safe name that
// is free in its folder, and not stored twice: an image whose content is
// registered already is reused. A picture whose decoding, or whose stored
// copy, would pass PictureDecodingBound is refused from its header; one that
// cannot be read is refused with a warning that names it, and one whose data
// breaks off before its end is stored with a warning that names it.
//
// The images come from prepared records or from dropped or pasted data
// (local files, web addresses, image data). execWithProgress() runs the work
// in the task's thread behind a small progress box whose button stops it.
// The worker only writes files; every entry is registered in the virtual
// folder by the GUI thread, so the rest of the interface may use that folder
// meanwhile. importImage() imports one image in the calling thread.
class AsyncImageInsertion : public QThread
{
    Q_OBJECT

public:
    // A task over records carrying sourcePath, virtualPath and targetFolder,
    // filed into folder (not owned; null: nothing is registered).
    //
    // Given the site's folder, every file the task writes is held to it (see
    // StoredFileWriter): an image whose file would lie outside it is not
    // imported, and its note says why.
    AsyncImageInsertion(QObject *parent, const QVector<InfoInsertion> &items,
                        VirtualFolder *folder, const ContainedFile::Folder *siteFolder = nullptr);
    // A task over the images of mimeData: local image files and web
    // addresses become records stored in targetFolder and filed under
    // virtualPathPattern, whose %1 is a checksum of the first source's
    // folder; image data is stored at once, at the top of folder. May ask the
    // user, with dialogParent as parent, whether large images may be reduced
    // (nothing is imported when not) and, when the settings say so, in which
    // format image data is stored.
    AsyncImageInsertion(QObject *parent, const QMimeData *mimeData, const QString &targetFolder,
                        const QString &virtualPathPattern, VirtualFolder *folder,
                        QWidget *dialogParent, const ContainedFile::Folder *siteFolder = nullptr);
    // The task must have ended (execWithProgress() returns only then).
    ~AsyncImageInsertion() override;


    // Runs the task behind a progress box while the caller's events are
    // processed, then shows the notes of the images (InfoInsertion::note)
    // until the user closes them, where there are any. True when the task
    // had something to do and was not stopped.
    bool execWithProgress(QWidget *parent);
    // The images processed so far, in processing order.
    QVector<InfoInsertion> insertedFiles() const;
    int insertedCount() const;
    bool isStopRequested() const;
    // A copy of the record at index; a default record outside the list.
    InfoInsertion itemAt(int index) const;
    QVector<InfoInsertion> items() const;

    // Imports one image in the calling thread and registers it; returns its
    // stored name (an identical file's name when one is registered already).
    QString importImage(InfoInsertion &info);

    // Downloads that have not ended after msecs are given up (30 s unless set).
    void setDownloadTimeout(int msecs) { mDownloadTimeout = msecs; }
    // The largest body a download may have.
    static constexpr qint64 MaxDownloadSize = 64 * 1024 * 1024;

    static bool canInsert(const QMimeData *mimeData);
    // The local image files (recognised by content) and web addresses
    // (without their query) of mimeData, in order.
    static QStringList imagePathsFromMime(const QMimeData *mimeData);
    // True, with the local path, for a local URL or one naming an existing
    // file; false, with the address less its query, for a web address.
    static bool urlToLocalPath(const QUrl &url, QString *path);
    // Whether the user lets images larger than the import limit be reduced;
    // true without asking when none is larger or there is no limit.
    static bool confirmImageResize(QWidget *parent, const QImage &image);
    static bool confirmFilesResize(QWidget *parent, const QStringList &paths);
    // A name safe in a web folder: percent-encoded with "_" for "%", the base
    // cut to 100 characters, no dots but the extension's, and never starting
    // with "-" or ".".
    static QString sanitizeFileName(const QString &name);

    // Files info at virtualPath in folder, unless folder holds an identical
    // file: then info's storedName names that file, alreadyPresent is set,
    // the new copy is removed when removeIfDuplicate is set, and the result
    // is false. False too when the checksum cannot be read.
    // The copy is removed where it lies inside siteFolder, when one is given.
    static bool addToFolderWithCrc(VirtualFolder *folder, InfoInsertion &info,
                                   const QString &virtualPath, bool removeIfDuplicate,
                                   const ContainedFile::Folder *siteFolder = nullptr);
    // The file name of the first entry of folder's subtree with checksum
    // whose file equals info's destinationPath; empty when none.
    static QString findIdenticalEntry(VirtualFolder *folder, InfoInsertion &info,
                                      quint16 checksum, bool removeIfFound,
                                      const ContainedFile::Folder *siteFolder = nullptr);
    // Whether the picture at path decodes whole, shown at shown (read
    // reduced): a JPEG whose data breaks off or is damaged before its end
    // does not.
    static bool isReadablePicture(const QString &path, const QSize &shown);
    // Why the picture at path does not decode, shown at shown; empty when it
    // does. lostData tells whether it decodes with blocks missing.
    static QString decodingProblem(const QString &path, const QSize &shown, bool *lostData);

public slots:
    void stopTask();

protected:
    void run() override;

private:
    bool importAll();
    // Writes the image of info into its target folder without registering
    // it; false when the source cannot be read as an image.
    bool storeImage(InfoInsertion &info);
    QString registerResult(InfoInsertion &info, bool addToFolder);
    // Registers, in the GUI thread, the results the worker has written since
    // the last call.
    void registerPendingResults();
    // Fetches a web address into folder; the path of the file, or empty.
    QString download(const QString &address, const QString &folder) const;
    bool savePastedImage(QWidget *dialogParent, const QImage &image, InfoInsertion &info);
    // Removes a file the task wrote, inside the site's folder when held to it.
    void removeStored(const QString &path) const;
    // Removes the file at path, where it lies inside siteFolder when given.
    static void removeFile(const QString &path, const ContainedFile::Folder *siteFolder);
    // The site's folder the stored files are held to, or null.
    const ContainedFile::Folder *heldFolder() const { return mHeldToSite ? &mSiteFolder : nullptr; }
    static bool confirmResize(QWidget *parent, const QSize &size);

    QVector<InfoInsertion> mItems;
    QVector<InfoInsertion> mResults;
    VirtualFolder *mFolder = nullptr;
    // Below 1: no reduction; negative: the source's own bytes are kept.
    int mMaxWidth = 0;
    int mMaxHeight = 0;
    const QMimeData *mMimeData = nullptr;
    QString mTargetFolder;
    // The site's folder the files written are held to, when there is one.
    ContainedFile::Folder mSiteFolder;
    bool mHeldToSite = false;
    bool mStopRequested = false;
    mutable QMutex mMutex;
    // Per result: whether the worker could read the image, and the index of
    // its item (-1 for a pasted image). The first mRegistered results are
    // registered by the GUI thread already.
    QVector<bool> mReadable;
    QVector<int> mResultItems;
    int mRegistered = 0;
    int mDownloadTimeout = 30000;
};
