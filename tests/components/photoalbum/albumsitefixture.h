#pragma once

// An open site with an images folder, made the current site, for the tests
// of the photo album's published images, operations and scripts.

#include "components/photoalbum/trelmdataphotoalbum.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "support/testfiles.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

// A GIF in four colours, one quadrant each.
inline QByteArray quadrantGif(const QSize &size)
{
    return TestFiles::gifImage(size, [size](int x, int y) {
        return (x * 2 >= size.width() ? 1 : 0) + (y * 2 >= size.height() ? 2 : 0);
    });
}

// The texts of one picture in one language.
inline PhotoAlbumImageTexts pictureTexts(const QString &description,
                                         const QString &tooltip = QString())
{
    PhotoAlbumImageTexts result;
    result.setDescription(description);
    result.setTooltip(tooltip);
    return result;
}

// The pass a page save runs over an album on page: its pictures set up
// their published images, with their names and ids.
inline void setUpAlbumPublication(TrelmDataPhotoAlbum &album, const QString &page)
{
    ResourceReferenceOperation operation(static_cast<ResourceReferential *>(nullptr),
                                         ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
    operation.setOwnerName(page);
    album.applyOperation(&operation);
}

struct AlbumSite
{
    explicit AlbumSite(const QStringList &languages = {QStringLiteral("fr")})
    {
        project.projectContext().setRootFolder(dir.path() + QStringLiteral("/site/"));
        QDir().mkpath(imagesFolder());
        SiteLanguageSettings settings;
        settings.setMultilanguage(languages.size() > 1);
        settings.setLanguages(languages);
        project.setLanguageSettings(settings);
        WebProject::setCurrent(&project);
    }
    ~AlbumSite() { WebProject::setCurrent(nullptr); }

    QString imagesFolder() const { return project.projectContext().imagesFolder(); }

    // A gradient picture in the images folder, in the format of its suffix
    // unless one is given; with alpha its right half is half transparent. A
    // GIF shows four quadrants instead.
    bool addPicture(const QString &name, const QSize &size, const char *format = nullptr,
                    bool alpha = false) const
    {
        QImage image = TestFiles::gradientImage(size);
        if (alpha) {
            image = image.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < size.height(); ++y) {
                for (int x = size.width() / 2; x < size.width(); ++x)
                    image.setPixel(x, y, qRgba(10, 20, 30, 128));
            }
        }
        if (QByteArray(format ? format : "") == "gif" || name.endsWith(QLatin1String(".gif")))
            return TestFiles::writeText(imagesFolder() + name, quadrantGif(size));
        return image.save(imagesFolder() + name, format);
    }

    QTemporaryDir dir;
    WebProject project;
};
