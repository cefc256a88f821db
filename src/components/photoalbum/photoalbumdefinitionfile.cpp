#include "components/photoalbum/photoalbumdefinitionfile.h"

#include "components/photoalbum/photoalbumpublishedimages.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/output/htmlelementtemplatecontext.h"

#include <QIODevice>
#include <QTextStream>

namespace {

const int WriterVersion = 18;

QString quoted(const QString &text)
{
    return QLatin1Char('"') + HtmlCssHelpers::escapeJavaScriptString(text) + QLatin1Char('"');
}

} // namespace

PhotoAlbumDefinitionFile::PhotoAlbumDefinitionFile()
{
    setDefinitionFile(QStringLiteral("photo-album-definition.js"));
    setVersion(WriterVersion);
}

PhotoAlbumDefinitionFile::~PhotoAlbumDefinitionFile() = default;

void PhotoAlbumDefinitionFile::writeContent(HTMLElementTemplateContext *context, QIODevice *file,
                                            TrelmDataGeneric *owner)
{
    auto *album = dynamic_cast<TrelmDataPhotoAlbum *>(owner);
    if (!context || !file || !album)
        return;

    QTextStream out(file);
    out.setCodec("UTF-8");

    out << "{\n" << album->galleryJson() << ",\"images\":[";
    const QList<PhotoAlbumPublishedImages::Entry> entries =
        PhotoAlbumPublishedImages::collect(*album, context);
    for (int k = 0; k < entries.size(); ++k) {
        const PhotoAlbumPublishedImages::Entry &entry = entries.at(k);
        const PhotoAlbumImageRecord &record = album->img_collection.at(entry.record);
        if (k > 0)
            out << ',';
        out << '{' << "\"fn\":" << quoted(entry.fileName) << ",\n"
            << "\"mod_th\":" << quoted(record.th_img.modificationId()) << ",\n"
            << "\"th_2x\":" << (entry.sharperThumbnail ? "true" : "false") << ",\n"
            << "\"mod\":" << quoted(record.big_img.modificationId()) << ",\n"
            << "\"size\":{\"w\":" << entry.largeSize.width() << ",\"h\":"
            << entry.largeSize.height() << "},\n"
            << "\"comment\":" << quoted(entry.description) << ",\n"
            << "\"tooltip\":" << quoted(entry.tooltip) << ",\n"
            << "\"lnk\":" << record.img_link.toJson(context) << "}\n";
    }
    out << "]}";
    out.flush();
}
