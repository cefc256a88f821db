#pragma once

#include "model/resources/imageresourceusage.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class ImageResource;
class WebPageData;
class WebProject;

// The project's in-memory index of the images its pages use. Pages showing
// the same image with an equal transformation share one published file name
// and one modification id; a new transformation gets a published name no
// other variant of the site uses.
class ResourceReferential
{
public:
    using Variants = QVector<ImageResourceUsage>;

    // Empties the index; with rebuild and a project, collects every page
    // and template again.
    void reset(WebProject *project, bool rebuild);
    // Records the images of the page.
    void collectPage(WebPageData *page);
    // Records the page again and gives its new images published names.
    void updatePage(WebPageData *page);
    void removePage(const QString &pageName);
    // Forgets the image name; every page of the index lands in pages.
    void removeImage(const QString &imageName, QHash<QString, bool> *pages);

    // Records one image of one page.
    void refreshImageRef(const QString &pageName, ImageResource *image);
    // Gives one image of one page its published name and ids, shared with an
    // equal variant when there is one.
    void generateImageId(const QString &pageName, ImageResource *image);

    // A published file name no variant uses yet.
    QString publishedImageName(const QString &imageName, const QString &format) const;
    static QString uniqueName(const QStringList &namesInUse, const QString &fileName,
                              const QString &extension);

    void removeImageUsage(const QString &pageName, const QString &imageName);
    void addVariant(const QString &imageName, const ImageResourceUsage &variant);

    bool containsImage(const QString &imageName) const { return m_images.contains(imageName); }
    Variants variants(const QString &imageName) const { return m_images.value(imageName); }
    QStringList pageImages(const QString &pageName) const { return m_pages.value(pageName); }

    static QString describeImage(const QString &imageName, const Variants &variants);
    QString dumpText() const;
    // Shows the dump in a message box, or writes it to the debug output.
    void dump(bool inMessageBox) const;

private:
    QHash<QString, Variants> m_images;
    QHash<QString, QStringList> m_pages;
};
