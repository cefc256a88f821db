#pragma once

#include "components/photoalbum/photoalbumdefinitionfile.h"
#include "components/photoalbum/photoalbumdesign.h"
#include "components/photoalbum/photoalbumimagelist.h"
#include "components/photoalbum/photoalbummodeconfig.h"
#include "model/site/trelmdatageneric.h"

#include <QRect>
#include <QString>
#include <QStringList>

class PhotoAlbumGridMetrics;
class TrelmLanguageDataPhotoAlbum;

// The stored data of a photo album on a page: its pictures (or an album of
// an outside photo service), the thumbnail lists of its two display modes,
// its presentation, the settings of its published images and the record of
// its definition script. The pictures' texts live in its per-language
// records.
//
// Publishing it writes, into its own folder of the generated site, the
// definition script of each page language and the thumbnail, large and
// slide-show images of every picture; the page gets the gallery container
// whose parameters name that folder, with the album's first screen in it
// (PhotoAlbumFirstScreen).
class TrelmDataPhotoAlbum : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataPhotoAlbum();
    ~TrelmDataPhotoAlbum() override;

    // A member copy of another album, base members (language records,
    // geometry, unid) included; a null source changes nothing.
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // The album's own elements; no box style is stored. Reading converts
    // the percentage thumbnail sizes and the album-level slide-show flag of
    // older files.
    void mapData(XmlMappingContext *ctx) override;
    WysiwygModuleGeneric *createModule() override;
    // A new unid, and a definition script that is written again.
    void renewIdentity() override;
    // The base's walk, then every picture (numbered, with the album as the
    // current element), then the definition script, kept in the album's
    // folder; the glyph pass also collects the characters of the image
    // numbers.
    void applyOperation(ResourceReferenceOperation *operation) override;
    void touchGenerationResources() override;
    bool isEmbeddedObject() const override;
    bool hasBackground() const override;

    // The gallery container: its position and size, the parameters the
    // gallery script reads and, in a published page, the first screen. The
    // editor's rendering of an outside album also gets the gallery settings
    // as a script variable.
    QString generateHtml(HTMLElementTemplateContext *context) override;
    // Writes the definition script unless it is up to date, queues the
    // pictures of an album of its own, then writes the container.
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    // The gallery settings: the members "global_config", "normal_config"
    // and "fullscreen_list_config" without enclosing braces.
    QString galleryJson() const;
    // The thumbnail grid of the normal mode over area.
    void computeThumbnailLayout(PhotoAlbumGridMetrics &layout, const QRect &area) const;
    // "zu_" + page file name + "/pa_" + unid + "/", with ".wpml" written
    // "_p" and ".wtml" "_t": where the published images and the definition
    // scripts go.
    QString imageFolder() const;
    int thumbnailSize() const { return config.thumbn_size; }
    // custom_image_compression, or the application's default quality when
    // it is negative.
    int imageQuality() const;
    // The file name a picture is published under. With JPEG optimisation a
    // picture that is not a ".jpg" becomes one; when that name is another
    // picture's, or an earlier picture's published name, it keeps its
    // suffix in the stem ("a.png" becomes "a_png.jpg").
    QString publishedImageName(const QString &fileName) const;
    // Gives the definition script a new modification id, so that the next
    // publication writes it again.
    void refreshDefinitionFile();

    // The language's record; a missing one is made only with create.
    TrelmLanguageDataPhotoAlbum *languageData(const QString &language, bool create);

    PhotoAlbumImageList img_collection;
    PhotoAlbumModeConfig config;
    PhotoAlbumModeConfig config_fullpage;
    int images_max_resolution = 800;
    bool optim_images_with_jpeg = false;
    int default_diaporama_time = 3;
    bool has_fullscreen_thumbnail_mode = false;
    int custom_image_compression = -1;
    // The position of the general page's thumbnail slider; editor only.
    int UI_ThumbnailSize = 0;
    PhotoAlbumDesign design;
    PhotoAlbumDefinitionFile xml_definition;
    // Empty for the album's own pictures, "flickr" for a Flickr album.
    QString gallery_source_key;
    QString gallery_third_party_user_id;
    QString gallery_third_party_album_id;
};
