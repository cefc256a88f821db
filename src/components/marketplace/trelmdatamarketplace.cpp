/*
 * Holds the data of a product grid and writes its page markup. generateElement() is the way in for
 * a page: it hands over the images and the definition file, then lets generateHtml() lay out the
 * grid and productBlockHtml() write each product. One GenerationLayoutMetrics goes through all of
 * these and is laid out again for each product. applyOperation() carries site-wide operations to
 * the products and the definition file, whose folder, derived from the page's name and the
 * component's id, also names the grid in the markup.
 */
#include "components/marketplace/trelmdatamarketplace.h"

#include "model/site/publishedtexts.h"
#include "model/settings/applicationsettings.h"
#include "model/fonts/fontglyphindex.h"
#include "model/market/marketproducttexts.h"
#include "components/marketplace/marketplacefamily.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "components/marketplace/trelmmodulemarketplace.h"
#include "core/values/richtextstyle.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/language/languagesupport.h"
#include "components/marketplace/generationlayoutmetrics.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/resources/imagedensityvariants.h"
#include "model/resources/librariesresource.h"
#include "model/market/marketoptions.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QMessageBox>

#include <cmath>

QUILLORA_XML_CLASS_NAME(TrelmDataMarketPlace);

namespace {

// The semicolon is included: callers put the next property straight after it and must not add
// their own.
QString pixels(int value)
{
    return QString::number(value) + QStringLiteral("px;");
}

QString cssColor(const TrelmColor &colour)
{
    return HtmlCssHelpers::rgbaText(colour.color());
}

// The mark of the button that puts a product without options into the
// cart at once, an action that outlives the page: the article as the
// shop's script puts it into the cart when the visitor leaves before the
// grid's data have come (the product's identity, title, price, weight and
// whether its stock is counted), an attribute of its own. It names the
// grid's folder too: a page left before its scripts came hands it on as
// it stands to the next page with the shop.
QString lastingArticle(const MarketItem &item, const QString &title, const QString &folder)
{
    // Title and folder go through the JSON helper, the numbers stand unquoted. The finished object
    // is then escaped as a whole, because its own double quotes would otherwise end the attribute.
    const QString json =
        QLatin1Char('{') + HtmlCssHelpers::appendJsonString(QStringLiteral("comp"), folder)
        + QLatin1Char(',') + HtmlCssHelpers::appendJsonString(QStringLiteral("unid"), item.unid)
        + QLatin1Char(',') + HtmlCssHelpers::appendJsonString(QStringLiteral("title"), title)
        + QStringLiteral(",\"price\":") + XmlMapping::doubleToText(item.price)
        + QStringLiteral(",\"weight\":") + XmlMapping::doubleToText(item.weight)
        + QLatin1Char(',')
        + HtmlCssHelpers::appendJsonBool(QStringLiteral("stockable"), item.managed_stock)
        + QLatin1Char('}');
    return QStringLiteral(" data-zu-lasting=\"") + HtmlCssHelpers::toAttributeText(json)
           + QLatin1Char('"');
}

// The status line said, beside that button, while a visitor's click on it
// waits for the grid's data: a live region whose text, hidden, the style
// sheet shows while the button is taken.
QString lastingStatus(const QString &product, const QString &language)
{
    // The product's name is put in after the translation, so the translators' text keeps its "%1".
    // Without a name a sentence of its own is used, rather than one with a gap.
    const QString text =
        product.isEmpty()
            ? LanguageSupport::translateIn("WebCommonMessages", "Adding to your cart",
                                           language)
            : LanguageSupport::translateIn("WebCommonMessages", "Adding %1 to your cart",
                                           language)
                  .arg(product);
    return QStringLiteral("<span class=\"zu-wait-status\" role=\"status\"><span hidden=\"hidden\">")
           + HtmlCssHelpers::textToHtml(text) + QStringLiteral("</span></span>");
}

// The editor renders through a context whose internal preview is set, the
// local preview through one with the preview flag: both show local images
// and a cart count of 0.
bool isPreview(const HTMLElementTemplateContext *context)
{
    return context->isPreview() || context->isInternalPreview();
}

// The rectangle relative to the block's top left corner.
QRect relativeTo(const QRect &zone, const QRect &block)
{
    return zone.translated(-block.topLeft());
}

// True for a rectangle of width 0 and height 0, as a default QRect has: left 0, right -1. A zone
// flat in one direction only does not count as empty here.
bool isEmptyZone(const QRect &zone)
{
    return zone.right() == zone.left() - 1 && zone.bottom() == zone.top() - 1;
}

// The width of a product block's border, inside which its zones lie.
constexpr int BlockBorder = 1;

} // namespace

TrelmDataMarketPlace::TrelmDataMarketPlace()
{
    geometry.size = QSize(400, 300);
}

TrelmDataMarketPlace::~TrelmDataMarketPlace() = default;

// An object of another class, a null pointer and the object itself leave everything unchanged. The
// base part is assigned first, then the five members that mapData() stores; a member added to one
// of the two methods belongs in the other as well, or copies and files will differ.
XmlMapping *TrelmDataMarketPlace::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataMarketPlace *>(other);
    if (!source || source == this)
        return this;
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    market_items = source->market_items;
    design = source->design;
    xml_definition = source->xml_definition;
    crit_id_modif = source->crit_id_modif;
    img_max_resolution = source->img_max_resolution;
    return this;
}

// The keys are the names in stored files: renaming one leaves the value in existing files unread.
void TrelmDataMarketPlace::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("market_items"), &market_items);
    mapObject(ctx, QStringLiteral("design"), &design);
    mapObject(ctx, QStringLiteral("xml_definition"), &xml_definition);
    mapString(ctx, QStringLiteral("crit_id_modif"), &crit_id_modif);
    mapInt(ctx, QStringLiteral("img_max_resolution"), &img_max_resolution);
}

// The products get new identifiers along with the component, even those whose identifier came from
// a file, so that a copy's products are not taken for the original's.
void TrelmDataMarketPlace::renewIdentity()
{
    TrelmDataGeneric::renewIdentity();
    for (int i = 0; i < market_items.items.size(); ++i)
        market_items.items[i].renewId();
}

// The order matters. The image settings are brought up to date before the products see an
// operation that generates image ids, but only after the definition file has handled a reset. The
// definition file gets its folder before it gets the operation.
void TrelmDataMarketPlace::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    TrelmDataGeneric::applyOperation(operation);
    const int kind = operation->type();
    if (kind == ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL)
        market_items.updateImageTransformations(this);
    market_items.applyOperation(operation, this);
    const QString folder = marketFolder();
    // The folder follows the page's file name and the component's id, either of which may have
    // changed since the last operation. It is set only when it differs.
    if (xml_definition.folder() != folder)
        xml_definition.setFolder(folder);
    xml_definition.applyOperation(operation);
    if (kind == ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION)
        market_items.updateImageTransformations(this);
    // The currency's characters come from the shop settings rather than from a product's texts, so
    // they are added here, in the font the grid is written in.
    if (kind == ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH && operation->fontGlyphIndex)
        operation->fontGlyphIndex->addText(currencyPattern(), false, false,
                                           design.desc_font_family, QString());
}

// The settings script belongs to the open site and is skipped without one; the definition file is
// refreshed in both cases.
void TrelmDataMarketPlace::touchGenerationResources()
{
    if (WebProject *project = WebProject::currentIfOpen())
        project->touchGlobalResource(QStringLiteral("zu_site_global_settings.js"));
    refreshDefinitionFile();
}

WysiwygModuleGeneric *TrelmDataMarketPlace::createModule()
{
    return new TrelmModuleMarketPlace();
}

bool TrelmDataMarketPlace::hasBackground() const
{
    return true;
}

QStringList TrelmDataMarketPlace::libraryGroups() const
{
    return {MarketPlaceFamily::MarketGroup.toString()};
}

// Differs from existingLanguageData() only in the flag passed on. The cast gives null when the
// data found are of another class, so callers check the result.
TrelmLanguageDataMarketPlace *TrelmDataMarketPlace::languageData(const QString &language)
{
    return dynamic_cast<TrelmLanguageDataMarketPlace *>(WysiwygDataGeneric::languageData(
        language, true, TrelmLanguageDataMarketPlace::registeredName));
}

TrelmLanguageDataMarketPlace *TrelmDataMarketPlace::existingLanguageData(const QString &language)
{
    return dynamic_cast<TrelmLanguageDataMarketPlace *>(WysiwygDataGeneric::languageData(
        language, false, TrelmLanguageDataMarketPlace::registeredName));
}

QString TrelmDataMarketPlace::marketOwnerId() const
{
    return unid;
}

// For the page "index.wpml" and the id "ab1" the result is "zu_index_p/market_ab1/". The two
// endings become "_p" and "_t", which keeps the folders of "index.wpml" and "index.wtml" apart.
QString TrelmDataMarketPlace::marketFolder() const
{
    QString folder = QStringLiteral("zu_") + pageFileName() + QStringLiteral("/market_") + unid
                     + QLatin1Char('/');
    folder.replace(QLatin1String(".wpml"), QLatin1String("_p"));
    folder.replace(QLatin1String(".wtml"), QLatin1String("_t"));
    return folder;
}

QString TrelmDataMarketPlace::marketFolderWithoutSlash() const
{
    QString folder = marketFolder();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

// Looks the texts up through existingLanguageData(), unlike the listing operation, which goes
// through languageData(). A language without data gives empty texts.
MarketProductTexts TrelmDataMarketPlace::listedProductTexts(const QString &language, int index)
{
    const TrelmLanguageDataMarketPlace *texts = existingLanguageData(language);
    return texts ? texts->productTexts(index) : MarketProductTexts();
}

QString TrelmDataMarketPlace::productFontFamily() const
{
    return design.desc_font_family;
}

bool TrelmDataMarketPlace::cropsThumbnails() const
{
    return design.cropThumbnail();
}

int TrelmDataMarketPlace::bigImageResolution() const
{
    return img_max_resolution;
}

// The new id is set even without an open site; only the rebuilding of the stock script needs one.
// A message box appears when the script cannot be touched, so the call belongs on the GUI thread.
void TrelmDataMarketPlace::renewCritIdModif()
{
    crit_id_modif = ResourceReference::newModificationId(this);
    // Without an open site there is no stock script to rebuild.
    WebProject *project = WebProject::currentIfOpen();
    if (project && !project->touchGlobalResource(QStringLiteral("zu_global_market_stock.js")))
        QMessageBox::warning(nullptr, QString(), QStringLiteral("dev error on_pbStock_clicked"),
                             QMessageBox::Ok);
}

void TrelmDataMarketPlace::refreshDefinitionFile()
{
    xml_definition.refreshReference();
}

QString TrelmDataMarketPlace::currencyPattern() const
{
    // Glyph collection may run outside the GUI thread, which owns the
    // shared settings.
    return MarketOptions::sharedCopy(nullptr).currencyPattern();
}

int TrelmDataMarketPlace::imageQuality() const
{
    return ApplicationSettings::instance().defaultImageQuality();
}

// Returns a copy: changes to it do not reach the list.
MarketItem TrelmDataMarketPlace::marketItem(int index) const
{
    return market_items.items.value(index);
}

void TrelmDataMarketPlace::computeLayout(GenerationLayoutMetrics *metrics) const
{
    if (metrics)
        metrics->compute(this);
}

// Writes an outer box with the component's size, background and font, in it the optional cart
// line, and below that a scrolling box with the products row by row. Returns an empty text without
// a context. The placeholders for position, z-index and rotation are filled afterwards by
// generateElement().
QString TrelmDataMarketPlace::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    const bool preview = isPreview(context);
    // A product without texts in this language shows the first language's.
    const PublishedTexts published(this, context, TrelmLanguageDataMarketPlace::registeredName);
    const auto *texts = published.as<TrelmLanguageDataMarketPlace>();
    GenerationLayoutMetrics metrics;
    computeLayout(&metrics);

    // The folder is named after the id the page file holds.
    QString html = QStringLiteral("<div class=\"zu-comp zu-market param[id(")
                   + HtmlCssHelpers::toHtmlEntities(marketFolderWithoutSlash(), false)
                   + QStringLiteral(") id_modif(")
                   + HtmlCssHelpers::toHtmlEntities(xml_definition.reference().modificationId(),
                                                    false)
                   + QStringLiteral(") ]\" style=\"");
    html += sizeCss(context, geometry.z);
    html += backgroundCss(context);
    html += QStringLiteral("font-family:")
            + RichTextStyle::cssFontFamily(design.desc_font_family, nullptr, nullptr, preview)
            + QLatin1Char(';');
    html += QStringLiteral("\">");

    // Stays 0 without the cart line, so that the scrolling box then takes the full height.
    int cartHeight = 0;
    if (design.display_link_card) {
        const QRect &bar = metrics.cartFieldRect;
        // The count reads "0" until the shop's script counts the cart, which
        // reads the line's text from the attribute.
        const QString label = TrelmLanguageDataMarketPlace::cartText(context->translationLanguage());
        html += QStringLiteral("<div class=\"zu-market-link zu-market-cart-quantity-field\" ");
        // Only a published page with a "%" in the text gets the attribute: without that mark there
        // is no place for a count, and a preview keeps its 0.
        if (!preview && label.contains(QLatin1Char('%')))
            html += QStringLiteral("data-zu-cart-text=\"")
                    + HtmlCssHelpers::toHtmlEntities(label, false) + QStringLiteral("\" ");
        html += QStringLiteral("style=\"position:absolute;left:0px;top:0px;width:")
                + pixels(bar.width()) + QStringLiteral("height:") + pixels(bar.height());
        html += QStringLiteral("color:") + cssColor(design.col_link_goto_card) + QLatin1Char(';');
        html += QStringLiteral("font-weight:bold;");
        html += QStringLiteral("font-size:") + pixels(design.size_link_goto_card);
        html += QStringLiteral("text-align:right;");
        // A line as high as the bar centres the text vertically.
        html += QStringLiteral("line-height:") + pixels(bar.height());
        html += QStringLiteral("\">")
                + HtmlCssHelpers::textToHtml(QString(label).replace(QLatin1Char('%'), QLatin1Char('0')))
                + QStringLiteral("</div>");
        cartHeight = bar.height();
    }

    // Starts where the cart line ends and gives up the same height: with a component 300 high and
    // a bar of 30, top is 30 and height 270. Products beyond it are reached by scrolling, while
    // the cart line stays in place.
    html += QStringLiteral("<div style=\"position:absolute;left:0px;top:") + pixels(cartHeight)
            + QStringLiteral("width:100%;height:") + pixels(geometry.size.height() - cartHeight)
            + QStringLiteral("overflow:auto;\">");

    const QSize block = design.productSize();
    const QSize cell = design.outerSize();
    // Half the room a cell leaves around its block. Dividing by 2.0 keeps the half pixel for the
    // rounding: a cell of 205 and a block of 200 give 2.5, rounded to 3.
    const int dx = int(std::lround((cell.width() - block.width()) / 2.0));
    const int dy = int(std::lround((cell.height() - block.height()) / 2.0));
    const int count = market_items.count();
    // A grid without columns (no products, or a cell of no width) holds no
    // block.
    if (metrics.columnCount > 0) {
        int index = 0;
        // Blocks are placed inside the scrolling box, which itself starts below the cart line, so
        // the line's height is taken off.
        int rowTop = metrics.productsArea.top() - cartHeight + dy;
        // The index advances only in the inner loop; with no columns this loop would not end,
        // hence the test above.
        while (index < count) {
            int x = metrics.productsArea.left();
            for (int column = 0; column < metrics.columnCount; ++column, ++index) {
                // The last row may be short. With 5 products in 3 columns, the second row places 3
                // and 4 and skips 5; the index ends at 6, which also ends the outer loop.
                if (index >= count)
                    continue;
                const QRect productRect(QPoint(x + dx, rowTop + dy), block);
                const MarketProductTexts productTexts =
                    texts ? texts->productTexts(index) : MarketProductTexts();
                html += productBlockHtml(context, index, productRect, &metrics,
                                         market_items.items.at(index), productTexts);
                // The margin counts on both sides: a block 200 wide with a dx of 3 puts the next
                // one 206 further.
                x += metrics.blockRect.width() + 2 * dx;
            }
            rowTop += metrics.blockRect.height() + 2 * dy;
        }
    }
    html += QStringLiteral("</div></div>");
    return html;
}

// Writes one product: its block with image, title, description and price, followed by the button
// for the cart. productRect is given in the grid's coordinates, while everything inside the block
// is written relative to its corner. The zones in metrics are overwritten, so values of the
// product before are lost.
QString TrelmDataMarketPlace::productBlockHtml(HTMLElementTemplateContext *context, int index,
                                               const QRect &productRect,
                                               GenerationLayoutMetrics *metrics,
                                               const MarketItem &item,
                                               const MarketProductTexts &texts)
{
    Q_UNUSED(index)
    if (!context || !metrics)
        return QString();
    const bool preview = isPreview(context);
    const QString url = item.th_img.publishedUrl(context);
    // A product whose image has no published address is laid out as one without an image. This
    // call has to come before any zone is read, since it fills the metrics for this very product.
    design.zoneRect(design.layout_product_type, this, metrics, productRect, !url.isEmpty());
    const QRect &blockRect = metrics->blockRect;

    QString html = QStringLiteral("<div class=\"zu-market-prod\" style=\"position:absolute;");
    html += HtmlCssHelpers::absolutePositionCss(blockRect);
    html += HtmlCssHelpers::boxShadowCss(design.prod_has_shadow, 45, 2, 12, QColor(0x55, 0x55, 0x55));
    html += QStringLiteral("background-color:") + cssColor(design.prod_global_bg_gradient)
            + QLatin1Char(';');
    html += QStringLiteral("overflow:hidden;");
    html += HtmlCssHelpers::borderRadiusCss(0, 0, 5, 5);
    html += HtmlCssHelpers::borderCss(BlockBorder, design.prod_global_col_border.color());
    html += QStringLiteral("\">");
    // The block opens its product; the button that adds it to the cart is
    // a control of its own, beside the block rather than in it, over the
    // block's price zone.
    QString addButton;

    if (!isEmptyZone(metrics->imageZone)) {
        // Zones are laid out in the grid's coordinates, but the markup places them from the
        // block's corner: a zone at (220, 50) in a block at (210, 40) is written at (10, 10).
        const QRect zone = relativeTo(metrics->imageZone, blockRect);
        const QSize zoneSize = zone.size();
        // The context's own site goes first; the open one stands in when the context has none.
        WebProject *project = context->project() ? context->project() : WebProject::currentIfOpen();
        // Asks the reader for the size only, without decoding the picture. A file that cannot be
        // read gives -1 by -1, which the next line tests.
        const QSize source = QImageReader(item.th_img.resourcePath(project)).size();
        const bool readable = source.width() >= 0 && source.height() >= 0;
        // The sharper copies the run publishes beside the thumbnail, for
        // screens of more device pixels: the size stays the thumbnail's.
        const QSize part = ImageDensityVariants::sourcePart(source, item.th_img.transformation());
        QString srcset = ImageDensityVariants::srcset(
            item.th_img,
            ImageDensityVariants::available(
                part, ImageDensityVariants::shownSize(part, item.th_img.transformation())),
            context);
        // Without sharper copies the whole attribute is left out rather than written empty.
        if (!srcset.isEmpty())
            srcset = QStringLiteral(" srcset=\"") + srcset + QLatin1Char('"');
        if (!design.crop_thumb) {
            // The image is fitted whole into the zone and centred. A source of 800 by 400 in a
            // zone of 100 by 100 is shown as 100 by 50, moved down by 25. Without a readable size
            // the proportions are unknown and no image is written.
            if (readable) {
                const QSize fitted = source.scaled(zoneSize, Qt::KeepAspectRatio);
                html += QStringLiteral("<img style=\"position:absolute;left:")
                        + pixels(zone.left() + (zoneSize.width() - fitted.width()) / 2)
                        + QStringLiteral("top:")
                        + pixels(zone.top() + (zoneSize.height() - fitted.height()) / 2)
                        + QStringLiteral("width:") + pixels(fitted.width())
                        + QStringLiteral("height:") + pixels(fitted.height());
                html += QStringLiteral("border:0px;\" src=\"") + url + QLatin1Char('"') + srcset
                        + QStringLiteral(" alt=\"\" />");
            }
        } else {
            html += QStringLiteral("<img style=\"position:absolute;");
            if (context->isInternalPreview() && readable) {
                // The editor shows the source itself: through the zone,
                // never enlarged. The preview server serves the published
                // thumbnail, which has the zone's size already.
                QSize shown = source.scaled(zoneSize, Qt::KeepAspectRatioByExpanding);
                // Filling the zone would enlarge a small source, so it is shown in its own size. A
                // source of 60 by 40 in a zone of 100 by 100 gives offsets of -20 and -30 below,
                // which centre it.
                if (shown.width() >= source.width() && shown.height() >= source.height())
                    shown = source;
                const bool cut = zoneSize.width() < source.width()
                                 || zoneSize.height() < source.height();
                if (!cut)
                    shown = source;
                // What sticks out is shared between both sides. A source of 800 by 400 in a zone
                // of 100 by 100 is shown as 200 by 100: ox is 50, oy is 0, and the image starts 50
                // left of the zone.
                const int ox = (shown.width() - zoneSize.width()) / 2;
                const int oy = (shown.height() - zoneSize.height()) / 2;
                html += QStringLiteral("left:") + pixels(zone.left() - ox) + QStringLiteral("top:")
                        + pixels(zone.top() - oy) + QStringLiteral("width:")
                        + pixels(shown.width()) + QStringLiteral("height:")
                        + pixels(shown.height());
                if (cut) {
                    // The order is top, right, bottom, left, measured from the image's own corner
                    // rather than the zone's. The same example gives 0, 150, 100, 50, which leaves
                    // exactly the zone visible.
                    html += QStringLiteral("clip:rect(") + QString::number(oy)
                            + QStringLiteral("px ") + QString::number(zoneSize.width() + ox)
                            + QStringLiteral("px ") + QString::number(zoneSize.height() + oy)
                            + QStringLiteral("px ") + QString::number(ox)
                            + QStringLiteral("px);");
                }
            } else {
                // The published thumbnail already has the zone's size.
                html += HtmlCssHelpers::absolutePositionCss(zone);
            }
            html += QStringLiteral("border:0px;\" src=\"") + url + QLatin1Char('"') + srcset
                    + QStringLiteral(" alt=\"\"/>");
        }
    }

    // The design's height alone decides: a product without a title still gets its coloured bar.
    if (design.prod_title_height > 0) {
        const QRect title = relativeTo(metrics->titleZone, blockRect);
        html += QStringLiteral("<div class=\"zu-market-prod-title\" style=\"position:absolute;");
        html += HtmlCssHelpers::absolutePositionCss(title);
        html += HtmlCssHelpers::borderRadiusCss(0, 0, 4, 4);
        html += QStringLiteral("background-color:") + cssColor(design.prod_title_col_bg)
                + QLatin1Char(';');
        html += QStringLiteral("color:") + cssColor(design.prod_title_col_text) + QLatin1Char(';');
        html += QStringLiteral("font-weight:bold;");
        html += QStringLiteral("font-size:") + pixels(design.prod_title_size_text);
        html += QStringLiteral("line-height:") + pixels(title.height());
        html += QStringLiteral("text-align:center;\">") + HtmlCssHelpers::textToHtml(texts.title)
                + QStringLiteral("</div>");
    }

    // The zone decides whether there is a description; the text itself goes into the smaller
    // descriptionTextZone.
    if (!isEmptyZone(metrics->descriptionZone)) {
        const QRect description = relativeTo(metrics->descriptionTextZone, blockRect);
        const int height = description.height();
        html += QStringLiteral("<div class=\"zu-market-prod-desc\" style=\"position:absolute;");
        html += HtmlCssHelpers::absolutePositionCss(description);
        html += QStringLiteral("overflow:hidden;");
        if (!preview) {
            // Fades the last 4 pixels, so that a line cut off by the hidden overflow does not end
            // abruptly: at a height of 60 the fade runs from 56 to 60.
            html += QStringLiteral("-webkit-mask: -webkit-gradient(linear, 0 ")
                    + QString::number(height - 4) + QStringLiteral(", 0 ")
                    + QString::number(height)
                    + QStringLiteral(",from(rgba(255, 255, 255, 1)),to(rgba(255, 255, 255, 0)) );");
        }
        html += QStringLiteral("-o-text-overflow: ellipsis;");
        html += QStringLiteral("color:") + cssColor(design.prod_desc_col_text_1) + QLatin1Char(';');
        html += QStringLiteral("font-size:") + pixels(design.prod_desc_size_text);
        html += QStringLiteral("\">");
        const QString subtitle = HtmlCssHelpers::textToHtml(texts.sub_title);
        if (!subtitle.isEmpty()) {
            // The font element is written only when the subtitle's colour differs from the
            // description's, which the subtitle inherits otherwise. The same flag closes it below.
            const bool ownColour =
                design.prod_desc_col_subtitle.color() != design.prod_desc_col_text_1.color();
            if (ownColour)
                html += QStringLiteral("<font color=\"") + cssColor(design.prod_desc_col_subtitle)
                        + QStringLiteral("\">");
            html += QStringLiteral("<div style=\"font-size:")
                    + QString::number(design.prod_desc_csize_subtitle)
                    + QStringLiteral("px;\"><b>") + subtitle + QStringLiteral("</b><br /></div>");
            if (ownColour)
                html += QStringLiteral("</font>");
        }
        if (design.display_detailed_description)
            html += HtmlCssHelpers::textToHtml(texts.description);
        html += QStringLiteral("</div>");
    }

    const QRect &priceZone = metrics->priceZone;
    // What the product costs, as its window and the cart charge it: the
    // least price of its choices, said to be the least where they differ.
    // A price the currency's rounding makes nothing is not for sale, as
    // none: the shop would give the product away.
    // A copy: the shared settings belong to the GUI thread.
    MarketOptions options = MarketOptions::sharedCopy(context->project());
    // Collects the amounts that can be charged, in the order choicePrices() gives them. Taking the
    // first as the least price, and more than one as differing prices, relies on that order being
    // ascending and without repeats.
    QList<double> prices;
    for (double amount : item.choicePrices()) {
        if (options.chargedAmount(amount) > 0)
            prices.append(amount);
    }
    // Stricter than isEmptyZone(): a zone flat in one direction is skipped too. The button for the
    // cart is made inside this branch, so a product without a chargeable price gets neither a
    // price nor a button.
    if (priceZone.left() <= priceZone.right() && priceZone.top() <= priceZone.bottom()
        && !prices.isEmpty()) {
        const QRect price = relativeTo(priceZone, blockRect);
        const int height = price.height();
        QString priceText = options.formatPrice(options.chargedAmount(prices.first()));
        if (prices.size() > 1)
            priceText = TrelmLanguageDataMarketPlace::fromPriceText(context->translationLanguage())
                            .arg(priceText);
        // The label is always 20 pixels high and centred in the zone: a zone 50 high moves it down
        // by 15. It has no width, so its background ends with the text.
        html += QStringLiteral("<div class=\"zu-market-prod-price\" style=\"position:absolute;"
                               "left:")
                + pixels(price.left()) + QStringLiteral("top:") + pixels(price.top() + (height - 20) / 2)
                + QStringLiteral("height:20px;");
        html += QStringLiteral("background-color:") + cssColor(design.prod_price_col_bg)
                + QLatin1Char(';');
        html += QStringLiteral("text-align:left;");
        html += QStringLiteral("color:") + cssColor(design.prod_price_col_text_1) + QLatin1Char(';');
        html += QStringLiteral("font-weight:bold;");
        html += QStringLiteral("font-size:") + pixels(design.prod_price_size_text);
        html += QStringLiteral("padding-left:3px;padding-right:3px;");
        html += HtmlCssHelpers::borderRadiusCss(6, 6, 6, 6);
        html += QStringLiteral("line-height:20px;\">") + HtmlCssHelpers::textToHtml(priceText)
                + QStringLiteral("</div>");

        bool quantityRead = false;
        const int quantity = item.info_quantity.toInt(&quantityRead);
        // Judged only for products without option lists, whose quantity is a plain number. With
        // counted stock, an empty or unreadable quantity means sold out, just as 0 does; without
        // counted stock the quantity does not matter.
        const bool soldOut =
            !item.hasOptionLists() && item.managed_stock && (!quantityRead || quantity <= 0);
        if (!soldOut && design.prod_has_addtocrt_button) {
            // Marks the middle third of the square at the right end of the price zone, behind the
            // cart picture. In a zone 100 by 30 at the origin the right edge is 99 and the gap 10,
            // so the patch runs from 80 to 89 across and from 10 to 19 down; the 1s are there
            // because a QRect includes its last pixel.
            const int gap = height / 3;
            const QRect square(QPoint(price.right() - height + 1 + gap, price.top() + gap),
                               QPoint(price.right() - gap, price.top() + height - 1 - gap));
            html += QStringLiteral("<div style=\"position:absolute;")
                    + HtmlCssHelpers::absolutePositionCss(square)
                    + QStringLiteral("background-color:") + cssColor(design.prod_price_col_bg)
                    + QStringLiteral(";\"></div>");
            // Named with its product, so that the buttons of a grid tell
            // apart for those who hear them.
            const QString product = texts.title.simplified();
            const QString language = context->translationLanguage();
            const QString name = HtmlCssHelpers::toAttributeText(
                product.isEmpty()
                    ? LanguageSupport::translateIn("WebCommonMessages", "Add to cart", language)
                    : LanguageSupport::translateIn("WebCommonMessages", "Add %1 to cart", language)
                          .arg(product));
            // Back to the grid's coordinates, as the button stands beside the block. Positions in
            // the block count from inside its border, hence the extra pixel: a zone at (0, 160) in
            // a block at (210, 40) puts the button at (211, 201).
            const QRect place =
                price.translated(blockRect.topLeft() + QPoint(BlockBorder, BlockBorder));
            // A product with option lists needs a choice first, so its button carries neither the
            // article nor a status line.
            const bool atOnce = !item.hasOptionLists();
            addButton = QStringLiteral("<button type=\"button\" class=\"zu-market-prod-add\""
                                       " title=\"") + name + QLatin1Char('"')
                        + (atOnce ? lastingArticle(item, texts.title, marketFolderWithoutSlash())
                                  : QString())
                        + QStringLiteral(" style=\"position:absolute;")
                        + HtmlCssHelpers::absolutePositionCss(place)
                        + QStringLiteral("margin:0px;padding:0px;border:0px;"
                                         "background:transparent;cursor:pointer;\">");
            const WebProject *project = context->project();
            // Without the site's files the button has no picture but keeps its place and its
            // title.
            if (project && project->staticFiles()) {
                // The local file form only for the editor's own rendering:
                // the preview server serves the site's copy, as published.
                const QString buttonUrl = project->staticFiles()->libraryFileUrl(
                    QStringLiteral("zu_market/zu_cart_button.png"),
                    context->isInternalPreview());
                addButton += QStringLiteral("<img src=\"") + buttonUrl
                             + QStringLiteral("\" style=\"display:block;margin-left:auto;"
                                              "border:0px;width:")
                             + pixels(height) + QStringLiteral("height:") + pixels(height)
                             + QStringLiteral("\" alt=\"") + name + QStringLiteral("\"/>");
            }
            addButton += QStringLiteral("</button>");
            if (atOnce)
                addButton += lastingStatus(product, language);
        }
    }
    // The block is closed before the button is added, which makes them siblings; the text is empty
    // when no button was made.
    html += QStringLiteral("</div>") + addButton;
    return html;
}

// Runs the base class first, then hands over the products' images and writes the definition file.
// Both happen even when output is disabled; only the markup is left out then.
void TrelmDataMarketPlace::generateElement(HTMLGenerationContext *context, int zIndex)
{
    if (!context)
        return;
    TrelmDataGeneric::generateElement(context, zIndex);
    HTMLElementTemplateContext templateContext(context);
    market_items.addImageTasks(context);
    xml_definition.writeDefinition(&templateContext, this);
    if (!context->isOutputEnabled())
        return;
    QString html = generateHtml(&templateContext);
    // The markup is finished before its placeholders are filled: position and rotation with 0, the
    // z-index with the value given by the caller.
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_POSITIONX"), html, 0,
                                                           false);
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_POSITIONY"), html, 0,
                                                           false);
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_ZINDEX"), html,
                                                           zIndex, true);
    HTMLElementTemplateContext::replaceNumericPlaceholders(QStringLiteral("ZU_ROTATION"), html, 0,
                                                           false);
    context->append(html);
}
