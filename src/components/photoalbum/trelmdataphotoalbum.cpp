/*
 * Holds a photo album's stored settings, reads and writes them as XML, and turns them into the
 * published container, the gallery settings and the image names and folder. Most output hangs on
 * imageFolder(), built from the page file name and the unid: the pictures, the definition script
 * and the container's config_key parameter all use it. An empty gallery_source_key marks an album
 * with its own pictures, and the output methods branch on it. When the identity or the content
 * changes, refreshDefinitionFile() must run so that the script gets a new modification id, which
 * generateHtml() then passes on as modif_id.
 */
#include "components/photoalbum/trelmdataphotoalbum.h"

#include "model/settings/applicationsettings.h"
#include "model/fonts/fontglyphindex.h"
#include "components/photoalbum/photoalbumfirstscreen.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "components/photoalbum/trelmmodulephotoalbum.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "components/photoalbum/photoalbumgridmetrics.h"
#include "model/site/resourcereferenceoperation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

QUILLORA_XML_CLASS_NAME(TrelmDataPhotoAlbum);

namespace {

// Digits rather than true and false: member() writes the value unquoted, so the script receives
// the numbers 1 and 0.
QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The value goes in exactly as given, so it must already be valid JSON: a number, a flag or the
// result of jsonString(). The key is not escaped either. member("rows", 3) gives "rows":3.
QString member(const char *key, const QString &value)
{
    return QLatin1Char('"') + QLatin1String(key) + QStringLiteral("\":") + value;
}

QString member(const char *key, int value)
{
    return member(key, QString::number(value));
}

// text as a JSON string.
QString jsonString(const QString &text)
{
    // QJsonDocument holds an array or an object at the top level, not a bare string, so the text
    // is wrapped in a one-element array and Qt does the escaping. Compact output adds no spaces,
    // so cutting one character from each end removes just the brackets: ["a"] becomes "a" with its
    // quotes kept.
    const QString array =
        QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    return array.mid(1, array.size() - 2);
}

// The colours of the comment zone as the album's design sets them: its
// text, background and border (drawn inside the zone, which keeps its
// size).
QString commentCss(const PhotoAlbumDesign &design)
{
    return QLatin1String("color:") + HtmlCssHelpers::rgbaText(design.comment_font_color.color())
           + QLatin1String(";background-color:")
           + HtmlCssHelpers::rgbaText(design.comment_bg_color.color())
           + QLatin1String(";box-shadow:inset 0px 0px 0px 1px ")
           + HtmlCssHelpers::rgbaText(design.comment_border_color.color()) + QLatin1Char(';');
}

// A value inside the container's class attribute.
QString attributeText(const QString &text)
{
    return HtmlCssHelpers::toHtmlEntities(text, false);
}

} // namespace

// Both sizes are pixels as long as thumb_size_is_percent is off. The normal list and the
// full-screen list start from different sizes and are then set independently.
TrelmDataPhotoAlbum::TrelmDataPhotoAlbum()
{
    config.thumbn_size = 90;
    config.thumb_shadow = false;
    config_fullpage.thumbn_size = 110;
    config_fullpage.thumb_shadow = false;
}

TrelmDataPhotoAlbum::~TrelmDataPhotoAlbum() = default;

// Members are copied one by one, so a new stored member needs a line here as well as in mapData().
// A source of another class, or the album itself, leaves everything unchanged. The unid and the
// script record come along too, so the copy shares its source's image folder until renewIdentity()
// gives it a unid of its own.
XmlMapping *TrelmDataPhotoAlbum::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataPhotoAlbum *>(other);
    if (!source || source == this)
        return this;
    // Assigning through the base reference runs the base's own assignment, which covers the
    // members not listed below.
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    img_collection = source->img_collection;
    config = source->config;
    config_fullpage = source->config_fullpage;
    images_max_resolution = source->images_max_resolution;
    optim_images_with_jpeg = source->optim_images_with_jpeg;
    default_diaporama_time = source->default_diaporama_time;
    has_fullscreen_thumbnail_mode = source->has_fullscreen_thumbnail_mode;
    custom_image_compression = source->custom_image_compression;
    UI_ThumbnailSize = source->UI_ThumbnailSize;
    design = source->design;
    xml_definition = source->xml_definition;
    gallery_source_key = source->gallery_source_key;
    gallery_third_party_user_id = source->gallery_third_party_user_id;
    gallery_third_party_album_id = source->gallery_third_party_album_id;
    return this;
}

void TrelmDataPhotoAlbum::mapData(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("gallery_source_key"), &gallery_source_key);
    mapString(ctx, QStringLiteral("gallery_third_party_user_id"), &gallery_third_party_user_id);
    mapString(ctx, QStringLiteral("gallery_third_party_album_id"), &gallery_third_party_album_id);
    mapBool(ctx, QStringLiteral("has_fullscreen_thumbnail_mode"), &has_fullscreen_thumbnail_mode);
    mapObject(ctx, QStringLiteral("config"), &config);
    mapObject(ctx, QStringLiteral("config_fullpage"), &config_fullpage);
    mapObject(ctx, QStringLiteral("img_collection"), &img_collection);
    mapInt(ctx, QStringLiteral("images_max_resolution"), &images_max_resolution);
    mapInt(ctx, QStringLiteral("custom_image_compression"), &custom_image_compression);
    mapInt(ctx, QStringLiteral("default_diaporama_time"), &default_diaporama_time);
    mapInt(ctx, QStringLiteral("UI_ThumbnailSize"), &UI_ThumbnailSize);
    mapObject(ctx, QStringLiteral("design"), &design);

    if (ctx->isReading()) {
        // Older files kept the slide show's random start on the album.
        QString randomStart;
        // The value is probed as text first: only when the old element holds something does it
        // replace the flag that design has just read. Mapping the boolean straight away could
        // overwrite the newer setting. This must stay after the design element is mapped.
        mapString(ctx, QStringLiteral("random_diaporama_startup"), &randomStart);
        if (!randomStart.isEmpty())
            mapBool(ctx, QStringLiteral("random_diaporama_startup"),
                    &design.random_diaporama_startup);
        // Older files gave thumbnail sizes in percent: of the smaller side
        // of the album for its own thumbnails, of a 1024 x 768 screen for
        // the full-screen list. The geometry is read by now.
        if (config.thumb_size_is_percent) {
            // For a content area of 400 x 320 and a stored 25, the side is 320 and the size
            // becomes 80 pixels. Clearing the flag marks the number as pixels, so it is not
            // converted a second time.
            const QRect area = contentRect();
            const int side = std::min(area.width(), area.height());
            config.thumbn_size = int(double(side) * config.thumbn_size / 100.0);
            config.thumb_size_is_percent = false;
        }
        // Here the base is fixed, so the album's own size plays no part: a stored 15 gives 768 *
        // 15 / 100 = 115.2, cut to 115.
        if (config_fullpage.thumb_size_is_percent) {
            config_fullpage.thumbn_size = int(768.0 * config_fullpage.thumbn_size / 100.0);
            config_fullpage.thumb_size_is_percent = false;
        }
    }

    mapObject(ctx, QStringLiteral("xml_definition"), &xml_definition);
    mapBool(ctx, QStringLiteral("optim_images_with_jpeg"), &optim_images_with_jpeg);
}

WysiwygModuleGeneric *TrelmDataPhotoAlbum::createModule()
{
    return new TrelmModulePhotoAlbum();
}

// The base goes first, since it changes the unid and with it the image folder. The script's own
// folder is not touched here; applyOperation() brings it into line on its next pass.
void TrelmDataPhotoAlbum::renewIdentity()
{
    TrelmDataGeneric::renewIdentity();
    refreshDefinitionFile();
}

void TrelmDataPhotoAlbum::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    TrelmDataGeneric::applyOperation(operation);
    const QString folder = imageFolder();
    // The pictures are visited with the album as current element, and it is reset afterwards so
    // that later steps of the same operation do not take this album for the owner of what they
    // visit.
    operation->setCurrentElement(this);
    img_collection.applyToImages(folder, operation, this);
    operation->setCurrentElement(nullptr);

    // The script follows the album's folder, which changes with its unid
    // and its page.
    if (folder != xml_definition.folder())
        xml_definition.setFolder(folder);
    // Runs after the folder has been corrected, so the operation meets the script under its
    // current location and not under the one it had before a rename or a new unid.
    xml_definition.applyOperation(operation);

    // The digits, slash and space are drawn by the gallery at run time and appear in no stored
    // text, so the glyph pass would otherwise not find them for the comment font.
    if (operation->type() == ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH
        && operation->fontGlyphIndex) {
        // The image numbers ("3/12") of the comments.
        operation->fontGlyphIndex->addText(QStringLiteral("0123456789/ "), true, false,
                                           design.comment_font_family, QString());
    }
}

void TrelmDataPhotoAlbum::touchGenerationResources()
{
    refreshDefinitionFile();
}

bool TrelmDataPhotoAlbum::isEmbeddedObject() const
{
    return false;
}

bool TrelmDataPhotoAlbum::hasBackground() const
{
    return true;
}

// Builds three sections as text: general settings, the thumbnail grid of the normal mode, and the
// full-screen list's thumbnail size. The caller adds the outer braces, as generateHtml() does for
// its script variable. Member order and separators are fixed by the literals below, so a new
// member belongs in one of the lists, where join() places the commas.
QString TrelmDataPhotoAlbum::galleryJson() const
{
    const QStringList global{
        member("gallery_type", design.gallery_type),
        member("diaporama_time", default_diaporama_time),
        member("transition_effect", design.transition_effect),
        member("max_image_resolution", images_max_resolution),
        member("random_diaporama", flag(design.random_diaporama_startup)),
        member("show_diaporama_button", flag(design.enabled_diaporama)),
        member("show_comment", flag(design.display_comment_zone)),
        member("has_fullscreen_thumbnail_mode", flag(has_fullscreen_thumbnail_mode)),
        member("inner_slideshow_image_margin", design.inner_slideshow_image_margin),
        member("open_popup_when_clicking", flag(design.open_popup_when_clicking)),
        member("type_display_page_navigator", design.type_display_page_navigator),
        member("display_nav_arrows", flag(design.display_nav_arrows)),
        member("always_display_nav_elements", flag(design.always_display_nav_elements)),
        member("comment_display_ImageNumber", flag(design.comment_display_ImageNumber)),
        member("comment_style", jsonString(commentCss(design))),
        member("fit_image_to_slideshow", flag(design.fit_image_to_slideshow)),
    };

    // The grid figures are worked out from the current content area and not stored, so they change
    // with the album's size, its thumbnail size and its spacing.
    PhotoAlbumGridMetrics layout;
    computeThumbnailLayout(layout, contentRect());
    // The shadow is written as true or false, unlike the flags of the first section, which are 1
    // or 0.
    const QStringList normal{
        member("has_shadow",
               config.thumb_shadow ? QStringLiteral("true") : QStringLiteral("false")),
        member("rows", layout.rows),
        member("cols", layout.columns),
        member("image_size", layout.thumbnailSize),
        member("image_spacing", layout.margin),
        member("nb_images_per_page", layout.cellCount),
        member("margin_left", layout.horizontalOffset),
        member("margin_top", layout.verticalOffset),
    };

    const QString separator = QStringLiteral(",\n");
    return QStringLiteral("\"global_config\":{\n") + global.join(separator)
           + QStringLiteral("}\n,\"normal_config\":{\n") + normal.join(separator)
           + QStringLiteral("}\n,\n\"fullscreen_list_config\":{\n")
           + member("image_size", config_fullpage.thumbn_size) + QStringLiteral("}\n");
}

// Uses the normal mode's config only; config_fullpage has no grid here. The preview in the editor
// goes through this method too, so its cells agree with the published figures.
void TrelmDataPhotoAlbum::computeThumbnailLayout(PhotoAlbumGridMetrics &layout,
                                                 const QRect &area) const
{
    layout.fill(area, config.thumbn_size, config.selector_images_spacing_percent);
}

// Builds the container in three layers: the outer div with position and parameters, a clipping
// main container with the scroll pane, and an empty navigation div. The string is assembled piece
// by piece, so the opening and closing quotes of an attribute may lie in different statements. A
// null context gives an empty string.
QString TrelmDataPhotoAlbum::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    const bool editor = context->isInternalPreview();
    const bool ownImages = gallery_source_key.isEmpty();
    const int width = geometry.size.width();
    const int height = geometry.size.height();

    QString html;
    // For an outside album the editor has no definition script to load, so the settings travel in
    // the page itself. The config_key is emptied further down under the same condition; the two
    // tests must stay alike.
    if (editor && !ownImages) {
        html += QStringLiteral("<script type='text/javascript'>\n");
        html += QStringLiteral("var zuPreviewJsonGalleryDatas={") + galleryJson()
                + QStringLiteral("}\n");
        html += QStringLiteral("</script>\n");
    }

    // The style attribute opened here stays open until the class attribute begins, so whatever is
    // added in between must be CSS.
    html += QStringLiteral("<div style=\"") + positionCss(context, geometry.z);
    html += QStringLiteral("width:%1px;height:%2px;").arg(width).arg(height);
    html += HtmlCssHelpers::userSelectNoneCss();
    if (editor)
        html += QStringLiteral("overflow:hidden;");

    QString key = imageFolder();
    // imageFolder() ends in a slash because file names are appended to it; as a key the folder is
    // written without one.
    if (key.endsWith(QLatin1Char('/')))
        key.chop(1);
    if (editor && !ownImages)
        key.clear();
    const int type = design.gallery_type;
    // Both single-image types give type_gallery(1), and auto_diapo tells them apart: DiaporamaAuto
    // gives 1 and 1, ScrollingSingleImage 1 and 0, and other types 0 and 0.
    const bool single = type == PhotoAlbumDesign::ScrollingSingleImage
                        || type == PhotoAlbumDesign::DiaporamaAuto;
    const bool automatic = type == PhotoAlbumDesign::DiaporamaAuto;

    html += QStringLiteral("\" class=\"zu-comp zu-gallery param[config_key(") + attributeText(key)
            + QStringLiteral(") type_gallery(") + flag(single) + QStringLiteral(") auto_diapo(")
            + flag(automatic) + QStringLiteral(") ");
    html += QStringLiteral("source(") + attributeText(gallery_source_key) + QStringLiteral(") ");
    // An outside album is identified by user and album, an own one by its script's modification
    // id. The id changes whenever refreshDefinitionFile() runs, so the markup then differs from
    // that of the earlier publication.
    if (!ownImages) {
        html += QStringLiteral("user_id(") + attributeText(gallery_third_party_user_id)
                + QStringLiteral(") ");
        html += QStringLiteral("album(") + attributeText(gallery_third_party_album_id)
                + QStringLiteral(") ");
    } else {
        html += QStringLiteral("modif_id(")
                + attributeText(xml_definition.reference().modificationId())
                + QStringLiteral(") ");
    }
    html += QStringLiteral("]\">");
    html += QStringLiteral("<div class=\"zu-gallery-main-container\" style=\"position:absolute;"
                           "width:%1px;height:%2px;overflow:hidden;\" >")
                .arg(width)
                .arg(height);
    html += QStringLiteral("<div class=\"zu-gallery-scroll-pane\" style=\"")
            + HtmlCssHelpers::userSelectNoneCss() + QStringLiteral("\" >")
            + PhotoAlbumFirstScreen::html(*this, context) + QStringLiteral("</div></div>");
    html += QStringLiteral("<div class=\"zu-gallery-navigation\"></div></div>");
    return html;
}

// The script is dealt with before the container is placed, because the container quotes the
// modification id of that same script record. Pictures are queued only for an own album; those of
// an outside service have no files in the project.
void TrelmDataPhotoAlbum::generateElement(HTMLGenerationContext *context, int zIndex)
{
    if (!context)
        return;
    TrelmDataGeneric::generateElement(context, zIndex);
    HTMLElementTemplateContext templateContext(context);
    xml_definition.writeDefinition(&templateContext, this);
    if (gallery_source_key.isEmpty())
        img_collection.queueImages(context);
    appendPlacedHtml(context, zIndex);
}

// For a page file index.wpml and a unid x1 the result is zu_index_p/pa_x1/. The unid keeps two
// albums on one page apart, and the different endings keep a .wpml and a .wtml file of the same
// stem apart. Renaming the page or renewing the unid therefore moves the folder.
QString TrelmDataPhotoAlbum::imageFolder() const
{
    QString folder = QStringLiteral("zu_") + pageFileName() + QStringLiteral("/pa_") + unid
                     + QLatin1Char('/');
    folder.replace(QStringLiteral(".wpml"), QStringLiteral("_p"), Qt::CaseSensitive);
    folder.replace(QStringLiteral(".wtml"), QStringLiteral("_t"), Qt::CaseSensitive);
    return folder;
}

// Zero counts as a chosen quality; only a negative value falls back to the application's default,
// which is looked up on each call and so follows later changes of that setting.
int TrelmDataPhotoAlbum::imageQuality() const
{
    if (custom_image_compression >= 0)
        return custom_image_compression;
    return ApplicationSettings::instance().defaultImageQuality();
}

namespace {

// The complete suffix of a file name: what follows its first dot.
int suffixStart(const QString &name)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? -1 : dot + 1;
}

// a.png becomes a.jpg, and a becomes a.jpg as well. A name ending in .JPG is returned untouched,
// capitals included, which publishedImageName() recognises as no conversion. A .jpeg file does
// count as converted and becomes .jpg.
QString asJpegName(const QString &name)
{
    const int start = suffixStart(name);
    if (start < 0)
        return name + QStringLiteral(".jpg");
    if (name.mid(start).toLower() == QLatin1String("jpg"))
        return name;
    return name.left(start) + QStringLiteral("jpg");
}

// The JPEG name of a picture whose plain JPEG name is taken: its suffix
// becomes part of the stem, and a number follows while that is taken too.
QString distinctJpegName(const QString &name, const QSet<QString> &taken)
{
    const int start = suffixStart(name);
    const QString stem = start < 0 ? name : name.left(start - 1);
    const QString suffix = start < 0 ? QString() : name.mid(start).toLower();
    QString candidate = stem + QLatin1Char('_') + suffix + QStringLiteral(".jpg");
    for (int number = 2; taken.contains(candidate); ++number)
        candidate = stem + QLatin1Char('_') + suffix + QLatin1Char('_') + QString::number(number)
                    + QStringLiteral(".jpg");
    return candidate;
}

} // namespace

// Nothing is stored: each call replays the naming of all earlier pictures, so the result depends
// on the list's order and content. With a.png and a.gif in that order, the first gets a.jpg and
// the second a_gif.jpg. If a.jpg itself is in the list, a.png becomes a_png.jpg instead.
QString TrelmDataPhotoAlbum::publishedImageName(const QString &fileName) const
{
    if (!optim_images_with_jpeg)
        return fileName;

    // Names are given in list order: a converted name must not be another
    // picture's, nor one given to an earlier picture, or two pictures would
    // publish the same files.
    const QStringList names = img_collection.imageNames();
    // Starts with all original names, so that a converted name cannot land on a picture that comes
    // later in the list and keeps its own.
    QSet<QString> taken(names.cbegin(), names.cend());
    const auto publish = [&taken](const QString &name) {
        const QString converted = asJpegName(name);
        if (converted == name)
            return name;
        const QString result =
            taken.contains(converted) ? distinctJpegName(name, taken) : converted;
        taken.insert(result);
        return result;
    };
    // The first entry of that name decides, so a file listed twice gets the same published name
    // each time. A name not in the list is treated as if it stood after the last picture.
    int index = names.indexOf(fileName);
    if (index < 0)
        index = names.size();
    // The results are dropped; the calls matter for the names they add to taken.
    for (int k = 0; k < index; ++k)
        publish(names.at(k));
    return publish(fileName);
}

void TrelmDataPhotoAlbum::refreshDefinitionFile()
{
    xml_definition.refreshReference();
}

// With create a missing record is made under this class's registered name. Either way the cast
// gives null when the record is of another class, so callers must be ready for null.
TrelmLanguageDataPhotoAlbum *TrelmDataPhotoAlbum::languageData(const QString &language,
                                                                bool create)
{
    if (create) {
        return dynamic_cast<TrelmLanguageDataPhotoAlbum *>(WysiwygDataGeneric::languageData(
            language, true, TrelmLanguageDataPhotoAlbum::registeredName));
    }
    // A look-up only: generation and the site search read the album while
    // the editor may show it, so nothing is made or converted here.
    return dynamic_cast<TrelmLanguageDataPhotoAlbum *>(
        lang_datas.languageData(language, false, QString()));
}
