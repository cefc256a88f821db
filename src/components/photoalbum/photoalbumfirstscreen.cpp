#include "components/photoalbum/photoalbumfirstscreen.h"

#include "components/photoalbum/photoalbumgridmetrics.h"
#include "components/photoalbum/photoalbumpublishedimages.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/output/htmlelementtemplatecontext.h"

#include <QUrl>

#include <algorithm>

namespace {

QString pixels(int value)
{
    return QString::number(value) + QStringLiteral("px;");
}

// How the page names one of the album's files: a valid address, since names
// may hold blanks, accents, "+" or quotes, escaped as every component
// escapes the files it names. A protected page's gate finds its files in
// that form too, and names them through itself when it serves the page.
QString address(const QString &path, const QString &modificationId = QString())
{
    QString url = QString::fromLatin1(QUrl::toPercentEncoding(path, QByteArray("/")));
    if (!modificationId.isNull())
        url += QStringLiteral("?v=") + QString::fromLatin1(QUrl::toPercentEncoding(modificationId));
    return HtmlCssHelpers::toHtmlEntities(url, false);
}

QString attribute(const char *name, const QString &value)
{
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"")
           + HtmlCssHelpers::toAttributeText(value) + QLatin1Char('"');
}

QString thumbnails(TrelmDataPhotoAlbum &album, const HTMLElementTemplateContext *context,
                   const QList<PhotoAlbumPublishedImages::Entry> &entries)
{
    // The grid the gallery script reads from the album's settings, with the
    // same guards for a grid that holds no cell.
    PhotoAlbumGridMetrics layout;
    album.computeThumbnailLayout(layout, album.contentRect());
    const int size = layout.thumbnailSize;
    const int spacing = layout.margin;
    const int cell = size + 2 * spacing;
    const int columns = std::max(1, layout.columns);
    const int shown = std::min(int(entries.size()), std::max(1, layout.cellCount));
    const QString folder = album.imageFolder();

    QString html;
    for (int k = 0; k < shown; ++k) {
        const PhotoAlbumPublishedImages::Entry &entry = entries.at(k);
        const PhotoAlbumImageRecord &record = album.img_collection.at(entry.record);
        const QString thumbnail = folder + QStringLiteral("th_") + entry.fileName;
        // The gallery script opens the large image in the lightbox: a click
        // made before it is bound waits for it (zu-js-action) rather than
        // leaving the page for the bare picture file.
        html += QStringLiteral("<a class=\"zu-gallery-thumb-link zu-js-action\" data-zu-index=\"")
                + QString::number(k) + QStringLiteral("\" href=\"")
                + address(folder + QStringLiteral("big_") + entry.fileName,
                          record.big_img.modificationId())
                + QStringLiteral("\" style=\"position:absolute;left:")
                + pixels(layout.horizontalOffset + spacing + (k % columns) * cell)
                + QStringLiteral("top:") + pixels(layout.verticalOffset + spacing + (k / columns) * cell)
                + QStringLiteral("width:") + pixels(size) + QStringLiteral("height:") + pixels(size)
                + QStringLiteral("\">");
        html += QStringLiteral("<img class=\"zu-gallery-thumb");
        if (album.config.thumb_shadow)
            html += QStringLiteral(" zu-gallery-shadow");
        html += QStringLiteral("\" src=\"") + address(thumbnail, record.th_img.modificationId())
                + QLatin1Char('"');
        // An escaped name holds no blank nor comma that would end it early.
        if (entry.sharperThumbnail) {
            html += QStringLiteral(" srcset=\"")
                    + address(thumbnail, record.th_img.modificationId()) + QStringLiteral(" 1x, ")
                    + address(folder + QStringLiteral("2x_th_") + entry.fileName,
                              record.th_img.modificationId())
                    + QStringLiteral(" 2x\"");
        }
        html += attribute("alt", PhotoAlbumPublishedImages::accessibleName(
                                     entry, k, entries.size(), context->translationLanguage()));
        if (!entry.tooltip.isEmpty())
            html += attribute("title", entry.tooltip);
        html += QStringLiteral(" style=\"display:block;width:") + pixels(size)
                + QStringLiteral("height:") + pixels(size) + QStringLiteral("\" /></a>");
    }
    return html;
}

// The first picture, fitted into the album less its margin.
QString firstSlide(TrelmDataPhotoAlbum &album, const HTMLElementTemplateContext *context,
                   const QList<PhotoAlbumPublishedImages::Entry> &entries)
{
    const PhotoAlbumPublishedImages::Entry &entry = entries.first();
    const int margin = std::max(0, album.design.inner_slideshow_image_margin);
    const QSize area = album.geometry.size;
    QString html = QStringLiteral("<img class=\"zu-gallery-slide\" data-zu-index=\"0\" src=\"")
                   + address(album.imageFolder() + QStringLiteral("sl_") + entry.fileName)
                   + QLatin1Char('"');
    html += attribute("alt", PhotoAlbumPublishedImages::accessibleName(
                                 entry, 0, entries.size(), context->translationLanguage()));
    if (!entry.tooltip.isEmpty())
        html += attribute("title", entry.tooltip);
    html += QStringLiteral(" style=\"position:absolute;left:") + pixels(margin)
            + QStringLiteral("top:") + pixels(margin) + QStringLiteral("width:")
            + pixels(std::max(1, area.width() - 2 * margin)) + QStringLiteral("height:")
            + pixels(std::max(1, area.height() - 2 * margin))
            + QStringLiteral("object-fit:contain;\" />");
    return html;
}

} // namespace

QString PhotoAlbumFirstScreen::html(TrelmDataPhotoAlbum &album,
                                    const HTMLElementTemplateContext *context)
{
    if (!context || context->isInternalPreview() || !album.gallery_source_key.isEmpty())
        return QString();
    const QList<PhotoAlbumPublishedImages::Entry> entries =
        PhotoAlbumPublishedImages::collect(album, context);
    if (entries.isEmpty())
        return QString();
    if (album.design.gallery_type == PhotoAlbumDesign::Classic)
        return thumbnails(album, context, entries);
    return firstSlide(album, context, entries);
}
