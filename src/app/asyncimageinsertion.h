#pragma once

#include "app/imageinsertionitem.h"

#include <QObject>
#include <QString>
#include <QVector>

class VirtualFolder;

// Brings image files into a site's images folder and files them in a
// virtual folder. An image is never written over an existing file: each one
// gets a name that is free in its destination folder, and an image whose
// content is already registered in the virtual folder is not stored twice.
class AsyncImageInsertion : public QObject
{
    Q_OBJECT

public:
    // A worker for items, filed into target (not owned; may be null, then
    // nothing is registered).
    AsyncImageInsertion(QObject *parent, const QVector<ImageInsertionItem> &items,
                        VirtualFolder *target);
    ~AsyncImageInsertion() override;

    const QVector<ImageInsertionItem> &items() const { return m_items; }
    VirtualFolder *target() const { return m_target; }

    // Imports one image in the calling thread: a name free in the item's
    // destination folder is chosen (extension from the image format; a name
    // starting with "zu_" gets "_" in front), the file is copied there and
    // registered in the target under the item's virtual sub-path, unless an
    // identical image is registered already, whose name is then returned and
    // the copy removed. An image that cannot be read returns the name it
    // would have had, with nothing written and the item's error flag set.
    QString insertImageFile(ImageInsertionItem &item);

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

private:
    QVector<ImageInsertionItem> m_items;
    VirtualFolder *m_target = nullptr;
};
