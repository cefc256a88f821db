/*
 * Reads, upgrades and publishes a formatted text kept in one record per language. Reading ends in
 * upgradeTexts(), which brings each record's markup to the current format. For publishing,
 * generateElement() prepares the image if the text is shown as one and appends the HTML, while
 * generateHtml() chooses between textForm() and imageForm(). Both forms place their content by
 * textRect(), which is worked out from the box style, the text settings and the size on each call,
 * so it follows changes to them.
 */
#include "components/text/trelmdatarichtext.h"

#include "model/site/publishedtexts.h"
#include "components/text/attributedtextreader.h"
#include "components/text/trelmmoduletext.h"

#include "components/text/richtextconversion.h"
#include "components/text/textcompdocument.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "core/foundation/graphicsutils.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"

#include <QStringBuilder>
#include <QUrl>

#include <cmath>

QUILLORA_XML_CLASS_NAME(TrelmDataRichText);

namespace {

const QString RecordClass = QStringLiteral("TrelmLanguageDataRichText");

QString linkColour(const TrelmColor &colour)
{
    // Digits only: linkStyle() writes the "#" in front itself.
    return GraphicsUtils::colorToHex(colour.color(), false);
}

// The class of a text's links, named after the id the page file holds,
// which may hold anything. Characters other than ASCII letters, digits, "-"
// and "_" are written as "_", their code in hexadecimal and "_": the name is
// one and the same class in the class list and in the selector, and leaves
// neither the attribute nor the style sheet.
QString linkClassName(const QString &unid)
{
    // The id "a.b" gives "zuCSStexta_2e_b", the full stop having the code 2e.
    QString name = QStringLiteral("zuCSStext");
    for (const QChar c : unid) {
        const ushort code = c.unicode();
        if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')
            || (code >= '0' && code <= '9') || code == '-' || code == '_')
            name += c;
        else
            name += QLatin1Char('_') + QString::number(code, 16) + QLatin1Char('_');
    }
    return name;
}

} // namespace

TrelmDataRichText::TrelmDataRichText()
{
    geometry.size = QSize(100, 100);
}

TrelmDataRichText::~TrelmDataRichText() = default;

XmlMapping *TrelmDataRichText::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataRichText *>(other);
    // A source of another type is left to the base.
    if (!source)
        return TrelmDataGeneric::copyFrom(other);
    if (source == this)
        return this;
    // Assigning through the base type copies the base's part only. A member added to this class
    // has to be copied below as well.
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    data = source->data;
    display_text_as_image = source->display_text_as_image;
    return this;
}

void TrelmDataRichText::mapData(XmlMappingContext *ctx)
{
    // TrelmDataText maps the same three keys, which is how TrelmDataText::toRichTextData() carries
    // these values over in stored form.
    mapObject(ctx, QStringLiteral("background"), &background);
    mapObject(ctx, QStringLiteral("data"), &data);
    mapBool(ctx, QStringLiteral("display_text_as_image"), &display_text_as_image);
    // This comes after the mapping because converting the oldest texts needs the box style and the
    // text settings just read. Writing leaves the texts as they are.
    if (ctx->isReading())
        upgradeTexts();
}

WysiwygModuleGeneric *TrelmDataRichText::createModule()
{
    return new TrelmModuleText;
}

void TrelmDataRichText::renewIdentity()
{
    TrelmDataGeneric::renewIdentity();
    renewTextImageIds();
}

bool TrelmDataRichText::hasBackground() const
{
    return true;
}

TrelmLanguageDataRichText *TrelmDataRichText::languageData(const QString &language, bool create)
{
    // Null when there is no record or it is of another kind, so callers test the result.
    return dynamic_cast<TrelmLanguageDataRichText *>(
            WysiwygDataGeneric::languageData(language, create, RecordClass));
}

int TrelmDataRichText::cornerInset() const
{
    return cornerInset(background);
}

int TrelmDataRichText::cornerInset(const BackgroundStyle &boxStyle)
{
    const QList<int> radii = boxStyle.cornerSizes();
    // Only the first corner counts, even if the others have larger radii.
    const int radius = radii.isEmpty() ? 0 : radii.first();
    if (radius <= 0)
        return 0;
    // 0.785 is about a quarter of pi, the angle of the corner's diagonal. A radius of 20 gives 20
    // * (1 - 0.707), about 5.86, and so an inset of 5.
    return int(std::floor(radius * (1.0 - std::cos(0.785))));
}

int TrelmDataRichText::borderInset() const
{
    return cornerInset() + background.border_size;
}

int TrelmDataRichText::textInset() const
{
    return borderInset() + data.text_margin;
}

QRect TrelmDataRichText::textRect() const
{
    return textRect(background, data, geometry.size);
}

QRect TrelmDataRichText::textRect(const BackgroundStyle &boxStyle, const TextSettings &settings,
                                  const QSize &size)
{
    // A box of 100 by 100 with square corners, a border of 2 and a margin of 5 has an inset of 7.
    // QRect's corners are inclusive, hence the -1 below: the area runs from 7 to 92 and is 86
    // wide.
    const int inset = cornerInset(boxStyle) + boxStyle.border_size + settings.text_margin;
    return QRect(QPoint(inset, inset),
                 QPoint(size.width() - inset - 1, size.height() - inset - 1));
}

void TrelmDataRichText::renewTextImageIds()
{
    for (const QString &language : lang_datas.languageCodes()) {
        // Languages without a record are passed over, not given one.
        if (TrelmLanguageDataRichText *record = languageData(language, false)) {
            record->img_text.setModified(true);
            record->img_text.commitModification();
        }
    }
}

QString TrelmDataRichText::convertSizeAttributes(const QString &text)
{
    // The unit names the target of the scaling: pixels here, points in convertFontSizes(), so the
    // two scale in opposite directions.
    return scaleSizeAttributes(text, FontSizeUnit::Pixels);
}

QString TrelmDataRichText::convertFontSizes(const QString &text)
{
    return scalePointSizes(text, FontSizeUnit::Points);
}

int TrelmDataRichText::scaleRounded(double value, FontSizeUnit to)
{
    // Rounding comes after scaling, so a scaled size of 12.5 becomes 13.
    return qRound(scaleFontSize(value, to));
}

void TrelmDataRichText::upgradeTexts()
{
    // Looking a language up makes every record met on the way one of this
    // kind, a record of an unknown kind among them, whose language the list
    // of languages did not name yet: the records are made current first, so
    // that each text is upgraded at its first reading, not at the next.
    for (const QString &language : lang_datas.languageCodes())
        languageData(language, false);
    // The list is fetched again because the first pass may have added languages to it.
    for (const QString &language : lang_datas.languageCodes()) {
        TrelmLanguageDataRichText *record = languageData(language, false);
        if (!record)
            continue;
        // A reference, so that the assignments below change the record itself.
        QString &text = record->text;
        // The marker is what stops a second upgrade, which would scale the sizes again.
        if (text.startsWith(AttributedTextReader::currentMarker))
            continue;
        if (text.startsWith(AttributedTextReader::pointSizeMarker)) {
            text = convertSizeAttributes(text);
            text.replace(AttributedTextReader::pointSizeMarker,
                         AttributedTextReader::currentMarker);
        } else if (text.startsWith(AttributedTextReader::olderMarker)) {
            // Only the marker changes here; the sizes stay as stored.
            text.replace(AttributedTextReader::olderMarker, AttributedTextReader::currentMarker);
        } else {
            // The oldest versions stored Qt's own rich-text HTML.
            text = markupFromOlderHtml(convertFontSizes(text), data, textRect());
        }
    }
}

QString TrelmDataRichText::markupFromOlderHtml(const QString &html, const TextSettings &settings,
                                               const QRect &textRect)
{
    TextCompDocument document;
    document.setHtml(html);
    // adjustSize() picks a width of its own, so the page size is set after it. A width of -1
    // leaves lines unbroken, and the great height keeps the text from being split into pages.
    document.adjustSize();
    // A horizontal marquee scrolls one long line.
    if (settings.marquee && settings.orientation != 0 && settings.orientation != -1)
        document.setPageSize(QSizeF(-1, 100000));
    else
        document.setPageSize(QSizeF(textRect.width(), 1000000));
    return markupFromDocument(document);
}

QString TrelmDataRichText::generateHtml(HTMLElementTemplateContext *context)
{
    if (!context)
        return QString();
    // A text published as an image is drawn from its own language's text.
    if (display_text_as_image && !context->isInternalPreview()) {
        // No record is created for a missing language: the result is then empty.
        TrelmLanguageDataRichText *record = languageData(context->language(), false);
        return record ? imageForm(context, record) : QString();
    }
    // A language without words of its own shows the first language's.
    const PublishedTexts texts(this, context, TrelmLanguageDataRichText::registeredName);
    TrelmLanguageDataRichText *record = texts.as<TrelmLanguageDataRichText>();
    return record ? textForm(context, record) : QString();
}

QString TrelmDataRichText::linkStyle() const
{
    const QLatin1String underlined("underline");
    const QLatin1String plain("none");
    // Declared as QString, not auto, so that the "%" expression is joined here at once and the
    // result can be used twice below.
    const QString normal = QLatin1String("{color:#") % linkColour(data.normal_link_color)
        % QLatin1String(";text-decoration:") % (data.normal_link_underlined ? underlined : plain)
        % QLatin1String(";outline: none;}\n");
    const QString scope = QLatin1Char('.') + linkClassName(unid);
    // The three selectors have equal weight in CSS, so the hover rule has to stand last to win
    // over the other two.
    return scope % QLatin1String(" A:link") % normal % scope % QLatin1String(" A:visited") % normal
        % scope % QLatin1String(" A:hover {color:#") % linkColour(data.over_link_color)
        % QLatin1String(";text-decoration:") % (data.over_link_underlined ? underlined : plain)
        % QLatin1String(";}\n");
}

// The image switch can be on here only in the internal preview, since generateHtml() sends other
// such texts to imageForm(). Link style, shadow and scroll bar are then left out.
QString TrelmDataRichText::textForm(HTMLElementTemplateContext *context,
                                    TrelmLanguageDataRichText *record)
{
    bool hasLinks = false;
    // This call also sets hasLinks, which decides below on the style rules and the class, so it
    // has to come first.
    const QString text = record->pageHtml(context, this, &hasLinks);
    const QRect area = textRect();
    const int border = background.border_size;
    // textRect() counts the border in, while CSS measures an absolute position from inside the
    // border. With a border of 2 and a margin of 5 the area starts at 7 and the offset is 5.
    const int top = area.top() - border;
    const int left = area.left() - border;
    const bool preview = context->isInternalPreview();

    QString html;
    if (hasLinks && !display_text_as_image) {
        const QString style = linkStyle();
        // The preview carries the link rules in its own markup; otherwise they go to the page's
        // CSS.
        if (preview) {
            html += QLatin1String("<style type=\"text/css\">\n<!--\n") % style
                % QLatin1String("\n-->\n</style>\n");
        } else {
            context->addCss(style + QLatin1Char('\n'));
        }
    }

    QString inner;
    inner.reserve(320);
    inner += QLatin1String("position:absolute;z-index:10;line-height:1.2;margin:2px;top:")
        % QString::number(top) % QLatin1String("px;left:") % QString::number(left)
        % QLatin1String("px;");
    // A marquee is fixed only across its direction of movement: a horizontal one gets a height, a
    // vertical one a width. A still text gets both.
    if (data.marquee && data.orientation == 1) {
        if (preview)
            inner += QLatin1String("width:20000px;");
        inner += QLatin1String("height:") % QString::number(area.height() - 2) % QLatin1String("px;");
    } else if (data.marquee) {
        inner += QLatin1String("width:") % QString::number(area.width() - 2) % QLatin1String("px;");
    } else {
        inner += QLatin1String("width:") % QString::number(area.width() - 2)
            % QLatin1String("px;height:") % QString::number(area.height() - 2) % QLatin1String("px;");
    }
    if (!display_text_as_image)
        inner += data.shadow.cssText(true);
    // Only the orientation is tested, so a still text with the default orientation breaks long
    // words too.
    if (data.orientation == 0)
        inner += QLatin1String("word-wrap:break-word;");
    // A still text with its scroll bar hidden gets no overflow rule here; the outer div's
    // overflow:hidden cuts it off.
    if (data.marquee)
        inner += QLatin1String("overflow:hidden;");
    else if (!data.hide_scrollbar && !display_text_as_image)
        inner += QLatin1String("overflow-y:auto;overflow-x:hidden;");

    QString classes;
    classes.reserve(160);
    classes += QLatin1String("zu-comp zu-text ");
    if (data.marquee) {
        // The settings travel in the class attribute: a horizontal marquee at the default speed
        // gives "param_marquee[orientation(1) speed(10)]".
        classes += QLatin1String("zu-textmarquee param_marquee[orientation(")
            % QString::number(data.orientation) % QLatin1String(") speed(")
            % QString::number(data.marquee_speed) % QLatin1String(")] ");
    }
    classes += background.gradient.scriptParameter(geometry.size, border,
                                                   background.border_color.color())
        % QLatin1Char(' ');

    html.reserve(html.size() + 512 + text.size());
    html += QLatin1String("<div style=\"") % sizeCss(context, geometry.z) % backgroundCss(context)
        % QLatin1String("overflow:hidden;\" class=\"") % classes % QLatin1String("\" ><div style=\"")
        % inner % QLatin1String("\" ");
    // The rules of linkStyle() apply only below an element of this class, so both take the name
    // from linkClassName().
    if (hasLinks)
        html += QLatin1String("class=\"") % linkClassName(unid) % QLatin1Char('"');
    html += QLatin1Char('>');
    // In a box too small for its insets the text is dropped and the empty box remains. An inset of
    // 50 in a width of 100 gives an area from 50 to 49, which is invalid.
    if (area.isValid())
        html += text;
    html += QLatin1String("</div></div>");
    return html;
}

QString TrelmDataRichText::imageForm(HTMLElementTemplateContext *context,
                                     TrelmLanguageDataRichText *record)
{
    const QRect area = textRect();
    const int border = background.border_size;
    // The border is taken off as in textForm(), but the image fills the whole text area, without
    // the 2 pixels less.
    const QString imageStyle = QStringLiteral("position:absolute;z-index:10;")
        + QStringLiteral("top: %1px; left: %2px; width: %3px; height: %4px;")
              .arg(area.top() - border)
              .arg(area.left() - border)
              .arg(area.width())
              .arg(area.height());
    // Escaped once here, as it goes into both the title and the alt attribute.
    const QString tooltip = HtmlCssHelpers::toAttributeText(record->img_text_tooltip);
    // The image is named after the id the page file holds: its address is
    // percent-encoded, which also keeps it inside the quotes.
    const QString source =
        QString::fromLatin1(QUrl::toPercentEncoding(record->textImagePublishedName(this), "/"))
        + QStringLiteral("?v=")
        + QString::fromLatin1(QUrl::toPercentEncoding(record->img_text.modificationId()));
    // The modification id after "?v=" changes the address when renewTextImageIds() has run, so a
    // browser does not go on showing its cached image.
    return QStringLiteral("<div class=\"zu-comp\" style=\"") + sizeCss(context, geometry.z)
        + backgroundCss(context) + QStringLiteral("\" ") + QLatin1Char('>')
        + QStringLiteral("<img src='") + source + QStringLiteral("' style=\"border:0px;")
        + imageStyle + QStringLiteral("\" ")
        + QStringLiteral("title=\"") + tooltip + QStringLiteral("\" ") + QStringLiteral("alt=\"")
        + tooltip + QStringLiteral("\" ") + QStringLiteral("/>") + QStringLiteral("</div>");
}

void TrelmDataRichText::generateElement(HTMLGenerationContext *page, int zIndex)
{
    TrelmDataGeneric::generateElement(page, zIndex);
    if (!page)
        return;
    if (display_text_as_image) {
        TrelmLanguageDataRichText *record = languageData(page->language(), false);
        if (!record)
            return;
        // The image is prepared before the HTML that refers to it is appended.
        record->prepareTextImage(page, this);
    } else if (!PublishedTexts(this, page, TrelmLanguageDataRichText::registeredName).record()) {
        // Without a record to show, no HTML is appended, not even an empty box.
        return;
    }
    appendPlacedHtml(page, zIndex);
}
