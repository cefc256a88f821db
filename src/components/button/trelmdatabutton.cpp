/*
 * Turns a stored button, that is its look, its link and its texts per language, into HTML.
 * generateHtml picks the texts to show and hands them with graphic_props to the static buttonHtml,
 * which does the drawing and uses no object state, so that other components can call it.
 * generateElement first announces the pictures of the states in use and then has the markup
 * placed. Look, link and pictures all live in graphic_props, so copying, mapping and reference
 * operations must each cover it beside the base's part.
 */
#include "components/button/trelmdatabutton.h"

#include "model/site/publishedtexts.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/button/trelmmodulebutton.h"
#include "components/marketplace/marketplacefamily.h"
#include "core/values/richtextstyle.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/values/gradientdata.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/site/platformscripts.h"
#include "model/site/resourcereferenceoperation.h"
#include "core/values/dropshadowvalue.h"

#include <QImageReader>
#include <QRegularExpression>
#include <cmath>

QUILLORA_XML_CLASS_NAME(TrelmDataButton);

namespace {

QString number(int value)
{
    return QString::number(value);
}

QString colourText(const QColor &colour)
{
    return HtmlCssHelpers::rgbaText(colour);
}

// The natural size of the picture file; invalid when it cannot be read.
// Only the header is read.
QSize pictureSize(const HTMLElementTemplateContext *context, const ImageResource &picture)
{
    QImageReader reader(picture.resourcePath(context->project()));
    return reader.size();
}

// The pictogram square of side × percent, the picture fitted into it.
QSize fittedPicture(QSize natural, int side, int percent)
{
    // Adding 0.5 before the floor rounds halves up: side 25 at 50 percent gives 12.5 and a box of
    // 13. With side 40 and 60 percent the box is 24, and a 100 × 50 picture becomes 24 × 12; a
    // picture smaller than the box is enlarged in the same way.
    const int box = int(std::floor(side * percent / 100.0 + 0.5));
    natural.scale(box, box, Qt::KeepAspectRatio);
    return natural;
}

GradientData twoColourGradient(const QColor &first, const QPointF &from, const QColor &second)
{
    GradientData gradient;
    gradient.has_gradient = true;
    gradient.col1 = TrelmColor(first);
    gradient.col2 = TrelmColor(second);
    gradient.pt1 = from;
    gradient.pt2 = QPointF(0, 100);
    return gradient;
}

} // namespace

TrelmDataButton::TrelmDataButton() = default;

TrelmDataButton::~TrelmDataButton() = default;

XmlMapping *TrelmDataButton::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataButton *>(other);
    if (!source || source == this)
        return this;
    // Casting both sides to the base runs its assignment for the inherited part alone. The fields
    // of this class are copied by hand, so a new one needs its own line here.
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    graphic_props = source->graphic_props;
    return this;
}

void TrelmDataButton::mapData(XmlMappingContext *ctx)
{
    TrelmDataGeneric::mapData(ctx);
    mapObject(ctx, QStringLiteral("graphic_props"), &graphic_props);
}

WysiwygModuleGeneric *TrelmDataButton::createModule()
{
    return new TrelmModuleButton;
}

void TrelmDataButton::applyOperation(ResourceReferenceOperation *operation)
{
    TrelmDataGeneric::applyOperation(operation);
    graphic_props.applyOperation(operation);
}

// Null has two causes: the base returned no record, or the record it returned is of another class,
// which the cast rejects. Callers must test the result even with create set.
TrelmLanguageDataButton *TrelmDataButton::languageData(const QString &language, bool create)
{
    return dynamic_cast<TrelmLanguageDataButton *>(WysiwygDataGeneric::languageData(
        language, create, TrelmLanguageDataButton::registeredName));
}

ButtonGraphicProperties &TrelmDataButton::buttonLook()
{
    return graphic_props;
}

int TrelmDataButton::buttonLookParts() const
{
    return AllParts;
}

// The pointer leads into the record itself, so writing through it changes the component, and it is
// good only as long as that record lives. Any text other than Label yields the tooltip.
QString *TrelmDataButton::buttonText(const QString &language, Text text, bool create)
{
    TrelmLanguageDataButton *record = languageData(language, create);
    if (!record)
        return nullptr;
    return text == Label ? &record->label : &record->tooltip;
}

QList<PageDeadEnd> TrelmDataButton::deadEndsWithout(const QString &pageName)
{
    if (!graphic_props.link.leadsOnlyToPage(pageName))
        return {};
    PageDeadEnd button;
    button.className = className();
    button.wholeComponent = true;
    // Labels are gathered over the languages, trimmed and kept once: "Home", " Home " and an empty
    // label give the single entry "Home". With no usable label the button is still reported, with
    // an empty list.
    for (int i = 0; i < lang_datas.count(); ++i) {
        const auto *record = dynamic_cast<const TrelmLanguageDataButton *>(lang_datas.at(i));
        const QString label = record ? record->singleLineLabel().trimmed() : QString();
        if (!label.isEmpty() && !button.labels.contains(label))
            button.labels << label;
    }
    return {button};
}

// Answers by the same test as deadEndsWithout and changes nothing itself. The two must stay in
// step, or a button could be reported by one and denied by the other.
bool TrelmDataButton::removeDeadEndsWithout(const QString &pageName)
{
    return graphic_props.link.leadsOnlyToPage(pageName);
}

QStringList TrelmDataButton::libraryGroups() const
{
    if (graphic_props.link.isMarketCardLink())
        return {MarketPlaceFamily::MarketGroup.toString()};
    if (graphic_props.link.isBlogLink())
        return {PlatformScripts::Blog.toString()};
    return QStringList();
}

QString TrelmDataButton::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    // Generation only reads the component: a language without a text of
    // its own shows the first language's, and gets no record.
    QString label;
    QString tooltip;
    const PublishedTexts texts(this, context, TrelmLanguageDataButton::registeredName);
    // With no record to show, both texts stay empty and the button is still drawn. The label
    // passes through singleLineLabel, while the tooltip goes on as stored.
    if (const auto *record = texts.as<TrelmLanguageDataButton>()) {
        label = record->singleLineLabel();
        tooltip = record->tooltip;
    }
    return buttonHtml(context, &graphic_props, geometry.size, label, tooltip,
                      sizeCss(context, geometry.z), QStringLiteral("zu-comp"));
}

void TrelmDataButton::generateElement(HTMLGenerationContext *context, int zIndex)
{
    if (!context)
        return;
    if (ProjectGeneration *generation = context->generation()) {
        // A button that leads to the page being generated uses the active state alone, if that
        // state is enabled. Otherwise the normal state counts, joined by the over state when
        // hovering is enabled. Pictures of the remaining states are not announced here.
        const bool active = graphic_props.link.sameTarget(context) && graphic_props.enabled_active;
        QList<ButtonStateProperties *> shown;
        if (active) {
            shown << &graphic_props.state_active;
        } else {
            shown << &graphic_props.state_normal;
            if (graphic_props.enabled_over)
                shown << &graphic_props.state_over;
        }
        for (ButtonStateProperties *state : shown) {
            generation->addImage(context, &state->bg.image);
            generation->addImage(context, &state->picto);
        }
    }
    appendPlacedHtml(context, zIndex);
}

// Builds the markup front to back in one string. The states are worked out first, because the
// hover values belong in the class attribute of the opening tag. Later steps rely on flags set
// earlier: linked chooses between anchor and button at both ends, and pictureRow marks a table
// that the label step has to close. Changing an opening tag therefore means changing its closing
// one.
QString TrelmDataButton::buttonHtml(HTMLElementTemplateContext *context,
                                    ButtonGraphicProperties *properties, const QSize &size,
                                    const QString &label, const QString &tooltip,
                                    const QString &styleText, const QString &classText)
{
    if (!context || !properties)
        return QString();
    const ButtonGraphicProperties &look = *properties;
    const HyperLink &link = look.link;
    const bool editorRendering = context->isInternalPreview();
    const int w = size.width();
    const int h = size.height();
    const int shortSide = w < h ? w : h;
    // Whole-number arithmetic cuts the fraction: 35 px at 10 percent gives 3. The radius takes
    // corner as a share of half the short side, so a 200 × 40 button with corner 100 gets 20,
    // which makes its ends fully round.
    const int textMargin = shortSide * look.text_margin / 100;
    const int radius = int(shortSide * look.corner / 100.0 * 0.5);
    const bool active = link.pointsTo(context) && look.enabled_active;
    const bool blogLink = link.isBlogLink();
    const bool marketLink = link.isMarketCardLink();
    // The forms' buttons act through the page script: defined, but they
    // lead nowhere.
    const bool formLink = link.linkType() == HyperLink::FormButtonLink;

    ColorImageBackground background;
    QColor border;
    QColor innerBorder;
    QColor relief;
    // The look is asked twice, for the state at rest and for hovering, with the same active flag,
    // so it alone decides which state applies. The colours start out invalid, and an inner border
    // left that way draws no frame in step 4.
    look.stateBackground(false, active, background, border, innerBorder, relief);
    ColorImageBackground hoverBackground;
    QColor hoverBorder;
    QColor hoverInnerBorder;
    QColor hoverRelief;
    look.stateBackground(true, active, hoverBackground, hoverBorder, hoverInnerBorder,
                         hoverRelief);
    const QColor b1 = background.color.color();
    // Style 0 is flat: both ends of the gradient get the same colour. Every other style runs from
    // the background colour to the relief colour.
    const QColor b2 = look.button_style == 0 ? b1 : relief;
    const QColor hb1 = hoverBackground.color.color();
    const QColor hb2 = look.button_style == 0 ? hb1 : hoverRelief;

    RichTextStyle textStyle;
    bool fontShadow = false;
    look.stateTextStyle(false, active, textStyle, fontShadow);
    RichTextStyle hoverTextStyle;
    look.stateTextStyle(true, active, hoverTextStyle, fontShadow);

    ImageResource picto;
    int pictoPercent = 0;
    bool displayPicto = false;
    look.statePicto(false, active, picto, pictoPercent, &displayPicto);
    ImageResource hoverPicto;
    int hoverPictoPercent = 0;
    bool hoverHasPicto = false;
    look.statePicto(true, active, hoverPicto, hoverPictoPercent, &hoverHasPicto);

    // 1. The caller's style, completed with the size.
    QString outerStyle = styleText + QLatin1Char(';');
    // A size in the caller's style wins; the button's own is added only where none is given. The
    // semicolon above ends a style that was passed without one.
    if (!outerStyle.contains(QLatin1String("width:")))
        outerStyle += QLatin1String("width:") + number(w) + QLatin1String("px;");
    if (!outerStyle.contains(QLatin1String("height:")))
        outerStyle += QLatin1String("height:") + number(h) + QLatin1String("px;");

    // 2. What the page script changes on hover.
    QString hover;
    bool hoverPictoWritten = false;
    if (blogLink)
        hover += QLatin1String("blog_id(") + link.trimmedUrl() + QLatin1String(") ");
    // The entries have the form name(value), each followed by a blank. Once hovering is enabled,
    // bord, inner_bord, bg, u and bg_img are written even when nothing differs, bg_img with empty
    // brackets where there is no picture; txt appears only when the text colour changes.
    if (look.enabled_over) {
        hover += QLatin1String("bord(") + colourText(hoverBorder) + QLatin1String(") ");
        hover += QLatin1String("inner_bord(") + colourText(hoverInnerBorder) + QLatin1String(") ");
        hover += QLatin1String("bg(") + colourText(hb1) + QLatin1Char(' ') + colourText(hb2)
                 + QLatin1String(") ");
        if (hoverTextStyle.color().color() != textStyle.color().color())
            hover += QLatin1String("txt(") + colourText(hoverTextStyle.color().color())
                     + QLatin1String(") ");
        hover += QLatin1String("u(") + (hoverTextStyle.isUnderline() ? QLatin1Char('1')
                                                                     : QLatin1Char('0'))
                 + QLatin1String(") ");
        const QString hoverImage = hoverBackground.image.hasImage()
                                       ? hoverBackground.image.publishedUrl(context)
                                       : QString();
        hover += QLatin1String("bg_img(") + hoverImage + QLatin1String(") ");
        // There are three outcomes: empty brackets when no picture is set, the address with its
        // fitted size when the file can be read, and no entry when it cannot, since an unreadable
        // file reports the size -1 × -1.
        if (hoverHasPicto) {
            if (!hoverPicto.hasImage()) {
                hover += QLatin1String("img() ");
            } else {
                const QSize natural = pictureSize(context, hoverPicto);
                if (natural.width() >= 0 && natural.height() >= 0) {
                    const QSize fitted = fittedPicture(natural, shortSide, hoverPictoPercent);
                    hover += QLatin1String("img(") + hoverPicto.publishedUrl(context)
                             + QLatin1Char(' ') + number(fitted.width()) + QLatin1Char(' ')
                             + number(fitted.height()) + QLatin1String(") ");
                    // Remembered so that step 10 can supply an image element when the state at
                    // rest draws no pictogram.
                    hoverPictoWritten = true;
                }
            }
        }
    }

    // 3. The outer element carries the link.
    QString html;
    html += QLatin1String("<div ");
    if (link.isDefined() && !formLink)
        html += link.onClickAttribute(context);
    html += QLatin1Char(' ');
    // A published button's tooltip stands on the element the keyboard
    // reaches (below), where a visitor without a mouse meets it too.
    if (!tooltip.isEmpty() && editorRendering) {
        html += QLatin1String("title=\"") + HtmlCssHelpers::toHtmlEntities(tooltip, true)
                + QLatin1String("\" ");
    }
    html += QLatin1String("class=\"zu-button-link ");
    if (blogLink)
        html += QLatin1String("zu-blog zu-js-action ");
    if (marketLink)
        html += QLatin1String("zu-market-link zu-js-action ");
    html += classText + QLatin1Char(' ');
    if (!hover.simplified().isEmpty())
        html += QLatin1String("param[") + hover + QLatin1Char(']');
    html += QLatin1String("\" style=\"") + outerStyle;
    if (link.isDefined())
        html += QLatin1String("cursor:pointer;");
    html += QLatin1String("text-decoration:none;\">");

    // 4. Inner border.
    if (innerBorder.isValid()) {
        // The frame starts at 1 px and is w - 4 wide plus a 1 px border on either side, so it
        // spans w - 2: for 200 px that is 196 + 2 = 198, which leaves 1 px free all round.
        html += QLatin1String("<div class=\"zuButInner\" style=\"position:absolute;left:1px;"
                              "top:1px;padding:0px;margin:0px;width:")
                + number(w - 4) + QLatin1String("px;height:") + number(h - 4)
                + QLatin1String("px;") + HtmlCssHelpers::borderCss(1, innerBorder)
                + HtmlCssHelpers::borderRadiusCss(radius) + QLatin1String("\" ></div>\n");
    }

    // 5. Gloss of the aqua look.
    if (look.isStyle2()) {
        // The gloss covers the upper half and is rounded by at most half its own height. Where the
        // button is rounder than that, the strip is set in by the difference: at 200 × 40 with
        // radius 20 the gloss is 20 high with radius 10, left 10 and width 180. With radius 6 it
        // starts at 0 and spans the full width.
        const int glossHeight = h / 2;
        const int quarter = glossHeight / 2;
        const int glossRadius = qMin(radius, quarter);
        const int left = qMax(0, radius - glossRadius);
        const int glossWidth = w - 2 * left;
        QColor top(Qt::white);
        top.setAlphaF(0.5);
        QColor bottom(Qt::white);
        bottom.setAlphaF(0.1);
        const GradientData gloss = twoColourGradient(top, QPointF(0, 0), bottom);
        html += QLatin1String("<div class=\"zuButGlossInner\" style=\"position:absolute;left:")
                + number(left) + QLatin1String("px;top:0px;margin:0px;width:")
                + number(glossWidth) + QLatin1String("px;height:") + number(glossHeight)
                + QLatin1String("px;") + gloss.toCss(QSize(glossWidth, glossHeight), false)
                + HtmlCssHelpers::borderRadiusCss(glossRadius) + QLatin1String("\" ></div>\n");
    }

    // 6. and 7. The body.
    const GradientData body =
        twoColourGradient(b1, look.isStyle2() ? QPointF(0, 70) : QPointF(0, 40), b2);
    const QString imageUrl =
        background.image.hasImage() ? background.image.publishedUrl(context) : QString();
    const int alignment = textStyle.alignment();
    const bool centred = alignment & Qt::AlignHCenter;
    QString bodyStyle = QStringLiteral("position:static;margin:0px;padding:0px;");
    // Centred text ignores the margin; otherwise the padding goes on the side the text is aligned
    // to.
    if (textMargin > 0 && !centred && (alignment & Qt::AlignLeft))
        bodyStyle += QLatin1String("padding-left:") + number(textMargin) + QLatin1String("px;");
    if (textMargin > 0 && !centred && (alignment & Qt::AlignRight))
        bodyStyle += QLatin1String("padding-right:") + number(textMargin) + QLatin1String("px;");
    bodyStyle += QLatin1String("width:") + number(w) + QLatin1String("px;height:") + number(h)
                 + QLatin1String("px;");
    bodyStyle += HtmlCssHelpers::borderRadiusCss(radius);
    bodyStyle += look.shadow().cssText(false);
    if (border.alpha() > 0)
        bodyStyle += QLatin1String("border:1px solid ") + colourText(border) + QLatin1Char(';');
    else
        bodyStyle += QLatin1String("border:0px;");
    // A picture replaces the gradient in the style, though the grad entry in the class further
    // down is written in either case.
    if (imageUrl.isEmpty())
        bodyStyle += body.toCss(size, false);
    bodyStyle += textStyle.alignmentCss();
    if (!imageUrl.isEmpty()) {
        bodyStyle += QLatin1String("background-image:url('") + imageUrl + QLatin1String("');");
        if (editorRendering)
            bodyStyle += QLatin1String(" background-origin: border-box ;");
        // Both dimensions are given, so the picture is stretched to the button and its proportions
        // are not kept.
        bodyStyle += QLatin1String("background-size:") + number(w) + QLatin1String("px ")
                     + number(h) + QLatin1String("px;");
    }
    if (link.isDefined())
        bodyStyle += QLatin1String("cursor:pointer;");

    // 8. The one element a visitor reaches: a link styled as the button
    // where the button leads to an address, otherwise a button whose action
    // the outer element's script or the page script gives. The address is
    // entity-escaped, so that quotes in it keep the markup whole; the outer
    // element follows it, with the link's target and script. A form's send
    // button sends its form where no script does (the form's script makes
    // it a plain button).
    const QString url = formLink || blogLink || marketLink || editorRendering
                            ? QString()
                            : link.genericWebUrl(context);
    // An empty address covers two cases: the kinds ruled out above, and a link whose address
    // itself comes back empty. Both get a button element.
    const bool linked = !url.isEmpty();
    // Splitting at blanks compares whole class names, so a longer name that merely contains this
    // one does not make a submit button.
    const bool sends = formLink && classText.split(QLatin1Char(' ')).contains(
                                       QLatin1String("zu-form-button-submit"));
    // Returning false cancels the anchor's own jump, yet the click still bubbles to the outer
    // element, whose script follows the link. Without it the browser would follow the address as
    // well.
    if (linked)
        html += QLatin1String("<a href=\"") + HtmlCssHelpers::toHtmlEntities(url, false)
                + QLatin1String("\" onclick=\"return false;\" ");
    else
        html += sends ? QLatin1String("<button type=\"submit\" ")
                      : QLatin1String("<button type=\"button\" ");
    // A button that shows no text is named where the keyboard reaches it:
    // by its tooltip, else by where it leads, in the page's language.
    if (label.trimmed().isEmpty() && !editorRendering) {
        const QString name = tooltip.trimmed().isEmpty()
                                 ? link.destinationName(context->project(), context->language())
                                 : tooltip;
        if (!name.trimmed().isEmpty())
            html += QLatin1String("aria-label=\"") + HtmlCssHelpers::toHtmlEntities(name, false)
                    + QLatin1String("\" ");
    }
    if (!tooltip.isEmpty() && !editorRendering)
        html += QLatin1String("title=\"") + HtmlCssHelpers::toHtmlEntities(tooltip, true)
                + QLatin1String("\" ");
    html += QLatin1String("class=\"zu-button param[grad(") + body.toCss(size, true)
            + QLatin1String(") ");
    if (look.isStyle2())
        html += QLatin1String("aqua(1) ");
    html += QLatin1String("border(") + colourText(border) + QLatin1String(") ");
    html += QLatin1String("inborder(") + colourText(innerBorder) + QLatin1String(") ");
    html += QLatin1String("]\" style=\"overflow: hidden; ") + bodyStyle;
    if (!editorRendering)
        html += textStyle.toCss(false);
    html += QLatin1String("\" >\n");
    // The link lays its content out as the button element does, in one
    // block centred from top to bottom.
    if (linked)
        html += QLatin1String("<span class=\"zu-but-body\">");

    // 9. Pictogram, beside the label in a row of two cells (what a table
    // without spacing, aligned like the text, shows).
    bool pictureRow = false;
    bool pictoWritten = false;
    const QString cell = QStringLiteral("<span style=\"display:table-cell;vertical-align:middle;\">");
    // A row is made only where there is a label to stand beside; a lone pictogram goes straight
    // into the body. An unreadable file fails the size test, and the label is then written without
    // a row.
    if (displayPicto && picto.hasImage()) {
        const QSize natural = pictureSize(context, picto);
        if (natural.width() >= 0 && natural.height() >= 0) {
            const QSize fitted = fittedPicture(natural, shortSide, pictoPercent);
            if (!label.isEmpty()) {
                // From here a table and its first cell are open. The cell is closed right after
                // the picture and the table after the label, a step certain to be reached because
                // the row exists only for a label that is not empty.
                pictureRow = true;
                const QString alignment = textStyle.alignmentName();
                html += QLatin1String("<span style=\"display:table;border:none;border-spacing:0px;");
                if (alignment == QLatin1String("left") || alignment == QLatin1String("right"))
                    html += QLatin1String("float:") + alignment + QLatin1Char(';');
                else if (alignment == QLatin1String("center"))
                    html += QLatin1String("margin:0px auto;");
                html += QLatin1String("\" >") + cell;
            }
            html += QLatin1String("<img src=\"") + picto.publishedUrl(context)
                    + QLatin1String("\" alt=\"\" style=\"margin:0px;padding:0px;border:none; "
                                    "vertical-align:middle;width:")
                    + number(fitted.width()) + QLatin1String("px;height:")
                    + number(fitted.height()) + QLatin1String("px;\"/>");
            if (pictureRow)
                html += QLatin1String("</span>");
            pictoWritten = true;
            hoverPictoWritten = true;
        }
    }
    // 10. An image for the page script to swap on hover.
    if (hoverPictoWritten && !pictoWritten) {
        // Zero width keeps the element from taking up room while the button is at rest. A hover
        // pictogram that could not be read gets no such element.
        html += QLatin1String("<img style=\"margin:0px;padding:0px;border:none;"
                              "vertical-align:middle;width:0px;\" alt=\"\"/>");
    }

    // 11. Label.
    if (!label.isEmpty()) {
        if (pictureRow)
            html += cell;
        // A cart count reads "0" until the shop's script counts the cart,
        // which reads its text from the attribute.
        const bool cartCount = marketLink && !editorRendering && label.contains(QLatin1Char('%'));
        html += QLatin1String("<span class=\"zu-but-txt ");
        if (marketLink)
            html += QLatin1String("zu-market-cart-quantity-field ");
        html += QLatin1String("\" ");
        // The attribute keeps the pattern while the visible text shows the starting value: "Cart
        // (%)" stays as it is in the attribute and is displayed as "Cart (0)". The replacement
        // works on a copy, so label itself is unchanged, and it swaps every percent sign.
        if (cartCount) {
            html += QLatin1String("data-zu-cart-text=\"") + HtmlCssHelpers::toHtmlEntities(label, true)
                    + QLatin1String("\" ");
        }
        html += QLatin1String("style=\"position:relative;");
        if (!link.isDefined())
            html += QLatin1String("cursor:default;");
        // A line height equal to the button's height centres a single line from top to bottom in
        // the preview.
        if (editorRendering) {
            html += QLatin1String("height:") + number(h) + QLatin1String("px;line-height:")
                    + number(h) + QLatin1String("px;");
        }
        html += QLatin1String("margin:0px;padding:0px;display:inline;vertical-align:middle;");
        html += textStyle.toCss(editorRendering);
        html += QLatin1String("\" >")
                + HtmlCssHelpers::toHtmlEntities(
                      cartCount ? QString(label).replace(QLatin1Char('%'), QLatin1Char('0')) : label,
                      true)
                + QLatin1String("</span>");
        if (pictureRow)
            html += QLatin1String("</span></span>");
    }

    // 12.
    if (linked)
        html += QLatin1String("</span></a>\n</div>");
    else
        html += QLatin1String("</button>\n</div>");
    return html;
}
