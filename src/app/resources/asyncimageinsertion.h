#pragma once

#include "app/resources/imageinsertionitem.h"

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

// Brings image files into a site's images folder and files them in a
// virtual folder. An image is never written over an existing file: each one
// gets a name that is free in its destination folder, and an image whose
// content is already registered in the virtual folder is not stored twice.
//
// A task built from dropped or pasted data runs in its own thread behind a
// small progress box (execWithProgress()); images larger than the
// application's import limit are reduced on the way. A task over prepared
// items, or insertImageFile() alone, imports in the calling thread and
// stores the files as they are.
class AsyncImageInsertion : public QThread
{
    Q_OBJECT

public:
    // A worker for items, filed into target (not owned; may be null, then
    // nothing is registered).
    AsyncImageInsertion(QObject *parent, const QVector<ImageInsertionItem> &items,
                        VirtualFolder *target);
    // A task over the images of mimeData: local image files and web
    // addresses become items stored in targetFolder and filed under
    // virtualPathPattern, whose %1 names the first source's folder (a
    // checksum of its path); image data is stored at once, at the top of
    // target. May ask the user, with dialogParent as parent, whether large
    // images may be reduced (nothing is imported when not) and, when the
    // settings say so, in which format image data is stored.
    AsyncImageInsertion(QObject *parent, const QMimeData *mimeData, const QString &targetFolder,
                        const QString &virtualPathPattern, VirtualFolder *target,
                        QWidget *dialogParent);
    // The task must have ended (execWithProgress() returns only then).
    ~AsyncImageInsertion() override;

    QVector<ImageInsertionItem> items() const;
    VirtualFolder *target() const { return m_target; }

    // Runs the task's thread behind a progress box whose button stops it
    // after the image in work, while the caller's events are processed.
    // True when the task had something to do and was not stopped; false
    // (after telling the user how many images came in) when stopped.
    bool execWithProgress(QWidget *parent);
    // The images imported so far, in import order.
    QVector<ImageInsertionItem> insertedFiles() const;
    int insertedCount() const;
    bool isStopRequested() const;

    // Imports one image in the calling thread: a name free in the item's
    // destination folder is chosen (extension from the image format; a name
    // starting with "zu_" gets "_" in front), the file is copied there
    // (reduced first when the task has an import limit) and registered in
    // the target under the item's virtual sub-path, unless an identical
    // image is registered already, whose name is then returned and the copy
    // removed. An image that cannot be read returns the name it would have
    // had, with nothing written and the item's error flag set.
    QString insertImageFile(ImageInsertionItem &item);

    // Whether mimeData carries an image this class can import: a local
    // image file, a web address, or image data.
    static bool canInsert(const QMimeData *mimeData);
    // The local image files (recognised by content) and web addresses
    // (without their query) of mimeData, in order.
    static QStringList imagePathsFromMime(const QMimeData *mimeData);
    // True, with the local path, for a local URL or one naming an existing
    // file; false, with the address less its query, for a web address.
    static bool urlToLocalPath(const QUrl &url, QString *path);
    // Whether the user lets images larger than the import limit be
    // reduced; true without asking when none is larger or there is no limit.
    static bool confirmImageResize(QWidget *parent, const QImage &image);
    static bool confirmFilesResize(QWidget *parent, const QStringList &paths);

    // Files the item in folder, unless folder holds an image with the same
    // checksum and the same content: then the item's stored name becomes
    // that image's name, the item's destination file is removed when
    // removeDuplicate is set, and the result is false. Otherwise an entry for
    // the destination file is added at virtualPath (a display path; one that
    // is empty or ends with "/" takes the file name as display name) and the
    // result is true. The checksum is taken from the item's checksum path,
    // else from its destination path; when it cannot be read the stored name
    // is emptied and the result is false.
    static bool addToVirtualFolder(VirtualFolder *folder, ImageInsertionItem &item,
                                   const QString &virtualPath, bool removeDuplicate);

    // The name of the image registered in folder (whose files lie in
    // folderPath) with the checksum crc and the same content as file; empty
    // when there is none.
    static QString findIdenticalImage(const VirtualFolder *folder, const QString &folderPath,
                                      const QString &file, quint16 crc);

    // Copies source to target only when target does not exist yet; a failed
    // copy leaves no file behind.
    static bool copyWithoutOverwrite(const QString &source, const QString &target);

public slots:
    void stopTask();

protected:
    void run() override;

private:
    // The size an image of size is stored at under the task's limit.
    QSize reducedSize(const QSize &size) const;
    // Writes source into target, reduced to size; false when nothing could
    // be written.
    static bool writeReduced(const QString &source, const QString &target, const QSize &size,
                             const QByteArray &format);
    bool importAll();
    // Fetches a web address into folder; the path of the file, or empty.
    static QString download(const QString &address, const QString &folder);
    bool savePastedImage(QWidget *dialogParent, const QImage &image, ImageInsertionItem &item);

    mutable QMutex m_mutex;
    QVector<ImageInsertionItem> m_items;
    QVector<ImageInsertionItem> m_results;
    bool m_stopRequested = false;
    VirtualFolder *m_target = nullptr;
    // Below 1: no reduction.
    int m_maxWidth = 0;
    int m_maxHeight = 0;
    bool m_fromMimeData = false;
    QString m_targetFolder;
};
