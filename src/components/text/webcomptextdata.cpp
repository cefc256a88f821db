#include "components/text/webcomptextdata.h"

#include "components/text/languagedependantdatatext.h"
#include "components/text/richtextconversion.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"

#include <QDebug>
#include <QTextDocument>

QUILLORA_XML_CLASS_NAME(WebCompTextData);

namespace {

// Tall enough that a text never breaks into a second page.
constexpr int LayoutHeight = 100000;

QString plainModeHtml(QString text)
{
    const QString emptyParagraph = QStringLiteral(" <div>&nbsp;</div>");
    text.replace(QLatin1String("<br />"), emptyParagraph);
    text.replace(QLatin1String("<br>"), emptyParagraph);
    return text;
}

QString richModeHtml(QString text)
{
    if (text.startsWith(QLatin1String("<html")))
        return text;
    const QString breakAndParagraph = QStringLiteral(" <br><div>&nbsp;</div>");
    text.replace(QLatin1String("<br />"), breakAndParagraph);
    // Also rewrites the break the line above put in: such a break ends in
    // two empty paragraphs.
    text.replace(QLatin1String("<br>"), breakAndParagraph);
    text.replace(QLatin1String("color:"), QLatin1String("color:#"));
    return LanguageDependantDataText::normalisePointSizes(text);
}

// The stored markup of html laid out at width. The document has no parent
// and lives only in this call, so the conversion may run in a loader
// thread.
QString markupAtWidth(const QString &html, int width)
{
    QTextDocument document;
    const QSizeF page(width, LayoutHeight);
    document.setPageSize(page);
    document.setTextWidth(width);
    document.setHtml(html);
    document.setPageSize(page);
    document.setTextWidth(width);
    // Lays the whole text out: the markup records where its lines went.
    document.pageCount();
    return markupFromDocument(document);
}

} // namespace

WebCompTextData::WebCompTextData() = default;

WebCompTextData::~WebCompTextData() = default;

XmlMapping *WebCompTextData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompTextData *>(other)) {
        copyBase(*source);
        data = source->data;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompTextData::migrateComponent(double version)
{
    return convertToRichText(version, false);
}

const char *WebCompTextData::languageDataClassName() const
{
    return "LanguageDependantDataText";
}

void WebCompTextData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("data"), &data);
}

std::unique_ptr<TrelmDataRichText> WebCompTextData::convertToRichText(double version,
                                                                      bool richMode)
{
    qWarning() << "WebCompTextData::migrateComponent";
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataRichText::registeredName);
    auto *text = dynamic_cast<TrelmDataRichText *>(created.get());
    if (!text)
        return nullptr;
    created.release();
    std::unique_ptr<TrelmDataRichText> target(text);

    migrateGeometry(target.get(), DefaultKeepRatioSize);
    migrateBackground(target.get());
    target->background.normaliseColours();
    migrateHiddenLanguages(target.get());

    // Hidden scroll bar, shadow and heading level keep the new defaults.
    TextSettings &settings = target->data;
    settings.normal_link_color = data.normal_link_color;
    settings.normal_link_underlined = data.normal_link_underlined;
    settings.over_link_color = data.over_link_color;
    settings.over_link_underlined = data.over_link_underlined;
    settings.text_margin = data.text_margin;
    settings.orientation = data.orientation;
    settings.marquee = data.marquee;
    settings.marquee_speed = data.marquee_speed;

    const int width = target->textRect().width();
    for (LanguageDependantData *item : data_depend_lang.items()) {
        auto *variant = dynamic_cast<LanguageDependantDataText *>(item);
        if (!variant)
            continue;
        TrelmLanguageDataRichText *record = target->languageData(variant->language(), true);
        if (!record)
            continue;
        QString html;
        if (richMode) {
            html = richModeHtml(variant->text());
            variant->setText(html);
        } else {
            html = plainModeHtml(variant->text());
        }
        record->text = markupAtWidth(html, width);
    }
    return target;
}
