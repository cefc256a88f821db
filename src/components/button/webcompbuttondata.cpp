/*
 * Reads the oldest button record and converts it in two stages. Migration fills a temporary styled
 * button record with the look, the link and the decoded labels, then lets that record's own
 * migration build the current button, so the second stage is written only once. Each label has its
 * blanks and line-break marks replaced first and its character references decoded after that.
 */
#include "components/button/webcompbuttondata.h"

#include "components/button/languagedependantdataadvbutton.h"
#include "components/button/languagedependantdatabutton.h"
#include "components/button/webcompadvbuttondata.h"
#include "core/serialization/xmlmappingcontext.h"
#include "core/values/dropshadowvalue.h"

QUILLORA_XML_CLASS_NAME(WebCompButtonData);

namespace {

// QChar::isDigit() would also accept the digits of other scripts, which toInt() does not read.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// One pointer state of the older look into the state of a styled button.
void applyStateStyle(const TextLinkStyle &style, const ImageResource &image,
                     ButtonStateProperties &state)
{
    state.bg.color = style.backgroundColor();
    state.bg.image = image;
    state.font_color = style.textColor();
    state.font_underline = style.isUnderline();
    state.personalized_text = true;
}

void mapImage(XmlMappingContext *ctx, const QString &name, ImageResource *image)
{
    // Reading must always try the element, since the image has no name until it is read. On
    // writing, an image without a name is left out.
    if (ctx->isReading() || !image->imageName().isEmpty())
        XmlMapping::mapObject(ctx, name, image);
}

} // namespace

WebCompButtonData::WebCompButtonData()
{
    margin = 0;
}

WebCompButtonData::~WebCompButtonData() = default;

XmlMapping *WebCompButtonData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompButtonData *>(other)) {
        copyRichText(*source);
        link = source->link;
        style = source->style;
        image0 = source->image0;
        image1 = source->image1;
        image2 = source->image2;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompButtonData::migrateComponent(double version)
{
    Q_UNUSED(version)
    WebCompAdvButtonData button;
    // The shared part of the record is taken over first, so the settings below are not overwritten
    // by it.
    button.assign(*this);
    button.setPage(page());

    ButtonGraphicProperties &look = button.graphic_props;
    look.link = link;
    look.button_style = 0;
    look.shadow().mEnabled = false;
    look.textStyle() = style.textStyle();
    look.state_normal.bg.color = TrelmColor(style.backgroundColor());
    look.state_normal.bg.image = image0;
    look.state_normal.font_color = style.textStyle().color();
    look.state_normal.font_underline = style.textStyle().isUnderline();
    look.state_normal.personalized_text = true;
    // A state without a look of its own keeps the new button's default.
    if (style.overStyle().isEnabled()) {
        look.enabled_over = true;
        applyStateStyle(style.overStyle(), image1, look.state_over);
    }
    if (style.activeStyle().isEnabled()) {
        look.enabled_active = true;
        applyStateStyle(style.activeStyle(), image2, look.state_active);
    }

    // The labels must be of the styled record's class, not of this record's own, because the
    // second stage reads them from there.
    const char *labelClass = button.languageDataClassName();
    for (const LanguageDependantData *item : data_depend_lang.items()) {
        const auto *variant = dynamic_cast<const LanguageDependantDataButton *>(item);
        if (!variant)
            continue;
        // On a page in one language every label goes to the one record:
        // the last one wins.
        auto *label = dynamic_cast<LanguageDependantDataAdvButton *>(
                button.currentLanguageData(variant->language(), true, labelClass));
        if (!label)
            continue;
        QString text = variant->text();
        // The line-break mark is no character reference, so the decoder would leave it in the
        // label. "Buy<br w>now" becomes "Buy now" here.
        text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
        text.replace(QLatin1String("<br w>"), QLatin1String(" "));
        label->setLabel(decodeHtmlEntities(text));
    }
    return button.migrateComponent(MigrationVersion);
}

const char *WebCompButtonData::languageDataClassName() const
{
    return "LanguageDependantDataButton";
}

void WebCompButtonData::mapData(XmlMappingContext *ctx)
{
    WebCompRichTextData::mapData(ctx);
    mapObject(ctx, QStringLiteral("link"), &link);
    mapObject(ctx, QStringLiteral("style"), &style);
    mapImage(ctx, QStringLiteral("image0"), &image0);
    mapImage(ctx, QStringLiteral("image1"), &image1);
    mapImage(ctx, QStringLiteral("image2"), &image2);
}

// Walks the text once, copying or decoding at position i and moving i past what was used. Each
// pass moves on by at least one character, so the loop ends. For "a&#66;b" it copies "a", reads 66
// as "B", skips the ";" and copies "b", giving "aBb".
QString WebCompButtonData::decodeHtmlEntities(const QString &text)
{
    const QString space = QStringLiteral("&nbsp;");
    const int size = text.size();
    QString decoded;
    decoded.reserve(size);
    int i = 0;
    while (i < size) {
        const QChar c = text.at(i);
        // The shortest reference decoded is four characters long, such as "&#66", so an "&" with
        // fewer than three characters after it is plain text. The test also keeps the look at i +
        // 1 inside the text.
        if (c != QLatin1Char('&') || i >= size - 3) {
            decoded += c;
            ++i;
            continue;
        }
        const QChar next = text.at(i + 1);
        if (next == QLatin1Char('#')) {
            int end = i + 2;
            while (end < size && isAsciiDigit(text.at(end)))
                ++end;
            bool ok = false;
            // toInt() fails on an empty run of digits and on a number beyond the int range. Only
            // "&#" is copied then, and the next passes copy the digits as ordinary text.
            const int code = text.midRef(i + 2, end - i - 2).toInt(&ok);
            if (!ok) {
                // No digits, or too many for a number: kept as written.
                decoded += c;
                decoded += next;
                i += 2;
                continue;
            }
            decoded += QChar(ushort(code & 0xFFFF));
            if (end >= size)
                break;
            // A closing ";" belongs to the reference and is dropped. Another character ended the
            // digits without belonging to them, so it is kept: "&#66x" gives "Bx".
            if (text.at(end) != QLatin1Char(';'))
                decoded += text.at(end);
            i = end + 1;
        } else if (next == QLatin1Char('n')) {
            if (text.midRef(i, space.size()) == space) {
                decoded += QLatin1Char(' ');
                i += space.size();
            } else {
                decoded += c;
                ++i;
            }
        } else {
            // Another named reference passes through unchanged: "&amp;" has its "&a" copied here
            // and its "mp;" by the next passes.
            decoded += c;
            decoded += next;
            i += 2;
        }
    }
    return decoded;
}
