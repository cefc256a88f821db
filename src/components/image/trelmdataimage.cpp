/*
 * Holds the data of an image component and turns it into page markup, editor styles and references
 * to the files it uses. mapData and copyFrom carry the stored fields; small queries such as
 * isFancyboxActive, borderWidth and cornerSizes work out which of them take effect. The output
 * methods ask these queries rather than the raw fields, so the same rules hold everywhere: a
 * reflection suppresses border, corners, shadow and roll-over, and a lightbox needs a main
 * picture. applyOperation derives the enlarged picture whose address generateHtml later writes.
 */
#include "components/image/trelmdataimage.h"

#include "components/image/trelmlanguagedataimage.h"
#include "components/image/trelmmoduleimage.h"
#include "components/marketplace/marketplacefamily.h"
#include "core/foundation/containedpath.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/serialization/xmlmappingcontext.h"
#include "core/values/dropshadowvalue.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/site/platformscripts.h"
#include "model/site/projectcontext.h"
#include "model/site/publishedtexts.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"

#include <QMap>
#include <QUrl>
#include <QVariant>

QUILLORA_XML_CLASS_NAME(TrelmDataImage);

namespace {

// Text for a double-quoted attribute value: the browser reads back exactly
// the given text.
QString attributeText(const QString &text)
{
    return HtmlCssHelpers::toHtmlEntities(text, false);
}

QString pixels(int value)
{
    return QStringLiteral("%1px").arg(value);
}

} // namespace

TrelmDataImage::TrelmDataImage()
{
    geometry.size = QSize(100, 100);
    geometry.kp_ratio = true;
}

TrelmDataImage::~TrelmDataImage() = default;

// A null source, one of another type or the image itself leaves everything unchanged. The image's
// own fields are listed by hand, so a new one has to be added here and in mapData, or it is lost
// on copying or saving.
XmlMapping *TrelmDataImage::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataImage *>(other);
    if (!source || source == this)
        return this;
    // The base members (language records cloned, geometry, box style,
    // identity, page file name), then the image's own.
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    has_reflexion = source->has_reflexion;
    link = source->link;
    roll_over = source->roll_over;
    crop_enabled = source->crop_enabled;
    use_fancybox = source->use_fancybox;
    fancybox_grouped = source->fancybox_grouped;
    fancybox_big_img = source->fancybox_big_img;
    fancybox_index = source->fancybox_index;
    fancybox_group_id = source->fancybox_group_id;
    return this;
}

// One function serves both reading and writing, with ctx deciding the direction, so the names
// given here are the stored format.
void TrelmDataImage::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("background"), &background);
    mapBool(ctx, QStringLiteral("has_reflexion"), &has_reflexion);
    mapBool(ctx, QStringLiteral("crop_enabled"), &crop_enabled);
    mapBool(ctx, QStringLiteral("use_fancybox"), &use_fancybox);
    mapObject(ctx, QStringLiteral("fancybox_big_img"), &fancybox_big_img);
    mapInt(ctx, QStringLiteral("fancybox_index"), &fancybox_index);
    mapBool(ctx, QStringLiteral("fancybox_grouped"), &fancybox_grouped);
    mapString(ctx, QStringLiteral("fancybox_group_id"), &fancybox_group_id);
    if (ctx->isReading()) {
        // Older files chose one effect by number; it only ever switches on.
        QString effect;
        // Comes after background and has_reflexion have been mapped, since reading those later
        // could undo the effect. "1" turns the shadow on and "2" the reflection; other values
        // change nothing. The entry is not written back, because the current fields already
        // express it.
        mapString(ctx, QStringLiteral("type_effect"), &effect);
        if (effect == QLatin1String("1"))
            background.shadow().mEnabled = true;
        else if (effect == QLatin1String("2"))
            has_reflexion = true;
    }
    mapObject(ctx, QStringLiteral("link"), &link);
    mapObject(ctx, QStringLiteral("roll_over"), &roll_over);
}

WysiwygModuleGeneric *TrelmDataImage::createModule()
{
    return new TrelmModuleImage();
}

// With an active lightbox the main picture, the enlarged one and the link are visited, and the
// roll-over picture is left out. The main picture goes first because the enlarged one takes its
// name from it: a name changed by that visit is carried over in the same pass.
void TrelmDataImage::applyOperation(ResourceReferenceOperation *operation)
{
    TrelmDataGeneric::applyOperation(operation);
    const QString &owner = operation->ownerName();
    if (isFancyboxActive()) {
        operation->visitImage(roll_over.image(), owner);
        deriveLightboxPicture(operation);
        operation->visitImage(fancybox_big_img, owner);
        operation->visitHyperLink(link, owner);
        return;
    }
    roll_over.collectImageReferences(*operation);
    operation->visitHyperLink(link, owner);
}

// Keeps the enlarged picture in step with the main picture's name and the project's size limit. A
// limit of 800 gives a target of 800 by 800. Without a project, or with a limit of zero or less,
// the stored picture stays as it is.
void TrelmDataImage::deriveLightboxPicture(ResourceReferenceOperation *operation)
{
    QSize target(-1, -1);
    if (WebProject *project = operation->project()) {
        const int side = project->generalSettings()->fancybox_settings.sizemax_images;
        target = QSize(side, side);
    }
    if (target.width() <= 0 || target.height() <= 0)
        return;
    const QString mainName = roll_over.image().imageName();
    // Name and size already agree, so a repeated run neither commits a modification nor marks the
    // operation as matched.
    if (fancybox_big_img.imageName() == mainName
        && fancybox_big_img.transformation().size() == target)
        return;
    // The whole picture, fitted into the lightbox size and never enlarged;
    // the main picture's crop and rotation are not taken over.
    fancybox_big_img.setImageName(mainName);
    ImageTransformation transformation = fancybox_big_img.transformation();
    transformation.setSize(target);
    transformation.setLimitMaxIsRealSize(true);
    transformation.setKeepRatio(true);
    fancybox_big_img.setTransformation(transformation);
    fancybox_big_img.commitModification();
    operation->setMatched(true);
}

bool TrelmDataImage::isEmbeddedObject() const
{
    return false;
}

// True for a roll-over picture alone, whereas hasImage asks for the main picture.
bool TrelmDataImage::hasContent() const
{
    return roll_over.image().hasImage() || roll_over.rolloverImage().hasImage();
}

// The lightbox group depends on isFancyboxActive, so an image that has the option set but no
// picture does not ask for it. Market and blog links exclude each other, giving at most two
// groups.
QStringList TrelmDataImage::libraryGroups() const
{
    QStringList groups;
    if (isFancyboxActive())
        groups << PlatformScripts::FancyBox.toString();
    if (link.isMarketCardLink())
        groups << MarketPlaceFamily::MarketGroup.toString();
    else if (link.isBlogLink())
        groups << PlatformScripts::Blog.toString();
    return groups;
}

// Gives null when the record found is not an image record, so callers test the result.
TrelmLanguageDataImage *TrelmDataImage::languageData(const QString &language)
{
    return dynamic_cast<TrelmLanguageDataImage *>(
        WysiwygDataGeneric::languageData(language, true, TrelmLanguageDataImage::registeredName));
}

bool TrelmDataImage::hasImage() const
{
    return roll_over.image().hasImage();
}

// The option may stay set while no picture is chosen; output code has to ask here instead of
// reading use_fancybox.
bool TrelmDataImage::isFancyboxActive() const
{
    return use_fancybox && hasImage();
}

bool TrelmDataImage::isRolloverActive() const
{
    return roll_over.rolloverImage().hasImage() && !has_reflexion;
}

// "8;8;8;8" gives four radii of 8. Empty parts are skipped, text that is not a number counts as 0,
// and a reflection or an empty setting gives an empty list.
QList<int> TrelmDataImage::cornerSizes() const
{
    QList<int> radii;
    if (has_reflexion)
        return radii;
    // As stored: four equal radii stay four.
    const QStringList parts = background.corner_size.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        radii.append(part.trimmed().toInt());
    return radii;
}

int TrelmDataImage::borderWidth() const
{
    return has_reflexion ? 0 : background.border_size;
}

bool TrelmDataImage::hasShadow() const
{
    return !has_reflexion && background.shadow().mEnabled;
}

QRect TrelmDataImage::contentRect() const
{
    // The second point is inclusive, hence the minus one: a 100 by 100 box runs from 0 to 99. A
    // border of 5 then leaves 5 to 94, which is 90 pixels each way.
    QRect area(QPoint(0, 0), QPoint(geometry.size.width() - 1, geometry.size.height() - 1));
    const int border = borderWidth();
    if (border > 0)
        area.adjust(border, border, -border, -border);
    return area;
}

QString TrelmDataImage::pictureAddress(const HTMLElementTemplateContext *context) const
{
    const bool editor = context->isInternalPreview();
    // Without a picture the editor gets an empty address, while a published page gets a
    // transparent placeholder so that its source is not blank.
    if (!hasImage())
        return editor ? QString() : QStringLiteral("zu_transparent.gif");
    QString address = roll_over.image().publishedUrl(context);
    if (!editor)
        return address;

    // The editor loads the local file; the checksum makes a changed file a
    // new address.
    if (address.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        address = QUrl(address).toLocalFile();
    // Built from a plain path, which is why a leading "file:" was taken off above. Full encoding
    // turns characters such as blanks into percent codes.
    address = QUrl::fromLocalFile(address).toString(QUrl::FullyEncoded);
    if (WebProject *project = context->project()) {
        quint16 checksum = 0;
        const QString path =
            ContainedPath::join(project->projectContext().imagesFolder(), roll_over.image().imageName());
        // Appended in hexadecimal, so a checksum of 255 adds "?t=ff". If the file cannot be read,
        // the address goes without it.
        if (FileSystemUtil::fileChecksum(path, checksum))
            address += QStringLiteral("?t=") + QString::number(checksum, 16);
    }
    return address;
}

// Writes an optional opening anchor, the image element, and the closing anchor under the same
// condition as the opening one. The attributes are put together piece by piece, so each quote
// opened in one statement is closed in a later one.
QString TrelmDataImage::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();

    // Also the picture's alternative text: a language without one of its
    // own shows the first language's.
    QString tooltip;
    const PublishedTexts texts(this, context, TrelmLanguageDataImage::registeredName);
    // Escaped once here and then inserted as it is for the title and alternative text; escaping it
    // again would show the codes to the reader.
    if (const auto *record = texts.as<TrelmLanguageDataImage>())
        tooltip = HtmlCssHelpers::toAttributeText(record->tooltip);

    // The two are exclusive, as an image gets a single anchor. With a lightbox the link is not
    // lost: its script or address goes into the lightbox anchor instead.
    const bool lightbox = isFancyboxActive();
    const bool linked = !lightbox && link.isDefined();
    bool tooltipWritten = false;
    QString html;

    if (lightbox) {
        html += QStringLiteral("<a href=\"") + fancybox_big_img.publishedUrl(context)
            + QStringLiteral("\" ");
        const QString script = link.jsOnClick(context);
        if (!script.isEmpty()) {
            // The script sits inside a double-quoted attribute, so its quotes have to be escaped;
            // the browser decodes them before running it.
            html += QStringLiteral("onclick=\"zuLaunchFunction(function(){")
                + attributeText(script) + QStringLiteral("})\" ");
        }
        html += QStringLiteral("class=\"fancybox ");
        // Settings travel inside the class attribute as a bracketed list. Index 2 without a link
        // address gives "param[index(2)] "; a web, file or page link adds its address and target
        // before the closing bracket.
        html += QStringLiteral("param[index(") + QString::number(fancybox_index)
            + QLatin1Char(')');
        if (link.isWebLink() || link.isFileLink() || link.isPageLink()) {
            html += QStringLiteral(" url(") + attributeText(link.genericWebUrl(context))
                + QStringLiteral(") ");
            html += QStringLiteral(" url_target(") + attributeText(link.targetAttribute())
                + QStringLiteral(") ");
        }
        html += QStringLiteral("] ");
        html += QStringLiteral("\" ");
        // Images with the same group id get the same rel value, which is what makes them one
        // gallery.
        if (fancybox_grouped) {
            html += QStringLiteral("rel=\"fancybox_group") + attributeText(fancybox_group_id)
                + QStringLiteral("\" ");
        }
        if (!tooltip.isEmpty()) {
            html += QStringLiteral("title=\"") + tooltip + QStringLiteral("\" ");
            tooltipWritten = true;
        }
        html += QLatin1Char('>');
    } else if (linked) {
        html += QStringLiteral("<a ") + link.hrefAttribute(context);
        html += QStringLiteral(" style=\"cursor:pointer;\" ");
        if (link.isMarketCardLink())
            html += QStringLiteral("class=\"zu-market-link zu-js-action \"");
        html += QLatin1Char('>');
    }

    html += QStringLiteral("<img ");
    html += QStringLiteral("src=\"") + pictureAddress(context) + QStringLiteral("\" ");
    // Written even when empty, unlike the title, which appears once at most: on the lightbox
    // anchor if there is one, otherwise on the image.
    html += QStringLiteral("alt=\"") + tooltip + QStringLiteral("\"  ");
    if (!tooltip.isEmpty() && !tooltipWritten)
        html += QStringLiteral("title=\"") + tooltip + QStringLiteral("\" ");
    html += QStringLiteral("class=\"zu-img ");
    html += QStringLiteral("zu-comp ");
    // A lightbox image gets no roll-over setting even if a roll-over picture is stored.
    if (isRolloverActive() && !lightbox) {
        html += QStringLiteral("param[");
        html += QStringLiteral("over(") + roll_over.rolloverImage().publishedUrl(context)
            + QLatin1Char(')');
        html += QLatin1Char(']');
    }
    if (has_reflexion)
        html += QStringLiteral(" reflect");
    html += QStringLiteral("\" ");
    html += QStringLiteral("style=\"") + imageStyleCss(context) + QLatin1Char('"');
    html += QStringLiteral("/>");

    if (lightbox || linked)
        html += QStringLiteral("</a>");
    return html;
}

QString TrelmDataImage::imageStyleCss(HTMLElementTemplateContext *context) const
{
    const int border = borderWidth();
    // The stored size includes the border on both sides: a width of 100 with a border of 5 leaves
    // 90 for the picture.
    const QSize inner(geometry.size.width() - 2 * border, geometry.size.height() - 2 * border);
    QSize drawn = inner;
    // Only the editor fits the picture to its proportions here; a published page uses the inner
    // size directly. In a 90 by 90 space a 200 by 100 reference gives 90 by 45, while 200 by 190
    // gives 90 by 85, close enough to fill the whole space.
    if (context && context->isInternalPreview() && geometry.kp_ratio) {
        const QSize reference = geometry.size_kp_ratio;
        QSize fitted = inner;
        if (reference.width() != 0 && reference.height() != 0)
            fitted = reference.scaled(inner, Qt::KeepAspectRatio);
        // A box that is only a few pixels larger is taken as it is.
        if (inner.width() - fitted.width() <= 5 && inner.height() - fitted.height() <= 5)
            fitted = inner;
        // Borders thicker than the box make the inner size negative: 8 pixels less two borders of
        // 5 is -2. The editor draws nothing then.
        if (fitted.width() < 0 || fitted.height() < 0)
            fitted = QSize(0, 0);
        drawn = fitted;
    }

    QString css = positionCss(context, geometry.z);
    css += QStringLiteral("width:") + pixels(drawn.width()) + QStringLiteral(";height:")
        + pixels(drawn.height()) + QLatin1Char(';');
    css += HtmlCssHelpers::borderCss(border, background.border_color.color());
    // The radii are worked out against the size actually drawn, so this has to follow the fitting
    // above.
    css += HtmlCssHelpers::borderRadiusCss(cornerSizes(), &drawn);
    if (hasShadow())
        css += background.shadow().cssText(false);
    const int opacity = roll_over.opacity();
    // Full opacity is left out; 50 is written as 0.5.
    if (opacity <= 99) {
        css += QStringLiteral("opacity:") + QString::number(opacity / 100.0, 'g', 6)
            + QLatin1Char(';');
    }
    return css;
}

// Registers the main picture plus one other: the enlarged picture with an active lightbox,
// otherwise the roll-over picture.
void TrelmDataImage::generateElement(HTMLGenerationContext *context, int zIndex)
{
    if (!context)
        return;
    if (ProjectGeneration *generation = context->generation()) {
        generation->addImage(context, &roll_over.image());
        generation->addImage(context, isFancyboxActive() ? &fancybox_big_img
                                                         : &roll_over.rolloverImage());
    }
    appendPlacedHtml(context, zIndex);
}

// Describes the box for the editor as a comma-separated list of name and value pairs. Width and
// height are those of the content without its border, and the shadow is a fixed sample that shows
// whether one is on, not its real settings.
QString TrelmDataImage::editorCssProperties() const
{
    const QRect content = contentRect();
    const int border = borderWidth();
    QMap<QString, QVariant> properties;
    properties.insert(QStringLiteral("width"), pixels(content.width()));
    properties.insert(QStringLiteral("height"), pixels(content.height()));
    properties.insert(QStringLiteral("border"), border);
    properties.insert(QStringLiteral("border"),
                      QStringLiteral("%1px solid ").arg(border)
                          + HtmlCssHelpers::rgbaText(background.border_color.color()));
    QString radii;
    // Two radii of 8 become "8px 8px"; no radii leave an empty text.
    for (int radius : cornerSizes())
        radii += QString::number(radius) + QStringLiteral("px ");
    properties.insert(QStringLiteral("borderRadius"), radii.trimmed());
    properties.insert(QStringLiteral("webkitBoxShadow"),
                      hasShadow() ? QStringLiteral("1px 1px 12px #555555")
                                  : QStringLiteral("0px 0px 0px #555555"));
    properties.insert(QStringLiteral("opacity"), roll_over.opacity() / 100.0);

    QStringList entries;
    // The map is sorted, so entries come out by name and not in the order they were inserted.
    // Texts are quoted and numbers are not, which leaves opacity as the one bare value.
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        const QString value = it.value().type() == QVariant::String
                                  ? QLatin1Char('"') + it.value().toString() + QLatin1Char('"')
                                  : QString::number(it.value().toDouble());
        entries.append(it.key() + QLatin1Char(':') + value);
    }
    return entries.join(QLatin1Char(','));
}
