#include "components/text/trelmdatatext.h"

#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/text/attributedtextreader.h"
#include "components/text/richtextconversion.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatatext.h"
#include "core/serialization/xmlmapping.h"
#include "model/values/hyperlink.h"

#include <QtDebug>

QUILLORA_XML_CLASS_NAME(TrelmDataText);

TrelmDataText::TrelmDataText()
{
    geometry.size = QSize(100, 100);
}

TrelmDataText::~TrelmDataText() = default;

XmlMapping *TrelmDataText::copyFrom(const XmlMapping *other)
{
    const auto *source = dynamic_cast<const TrelmDataText *>(other);
    if (!source || source == this)
        return this;
    static_cast<TrelmDataGeneric &>(*this) = static_cast<const TrelmDataGeneric &>(*source);
    data = source->data;
    blog_id = source->blog_id;
    enabled_blog = source->enabled_blog;
    blog_col_but_bg1 = source->blog_col_but_bg1;
    blog_col_button_gloss = source->blog_col_button_gloss;
    blog_col_but_text = source->blog_col_but_text;
    display_text_as_image = source->display_text_as_image;
    return this;
}

WysiwygModuleGeneric *TrelmDataText::createModule()
{
    return nullptr;
}

void TrelmDataText::renewIdentity()
{
    TrelmDataGeneric::renewIdentity();
    for (const QString &language : lang_datas.languageCodes()) {
        if (TrelmLanguageDataText *record = languageData(language)) {
            record->img_text.setModified(true);
            record->img_text.commitModification();
        }
    }
}

void TrelmDataText::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("background"), &background);
    mapObject(ctx, QStringLiteral("data"), &data);
    mapString(ctx, QStringLiteral("blog_id"), &blog_id);
    mapBool(ctx, QStringLiteral("enabled_blog"), &enabled_blog);
    mapObject(ctx, QStringLiteral("blog_col_but_bg1"), &blog_col_but_bg1);
    mapObject(ctx, QStringLiteral("blog_col_button_gloss"), &blog_col_button_gloss);
    mapObject(ctx, QStringLiteral("blog_col_but_text"), &blog_col_but_text);
    mapBool(ctx, QStringLiteral("display_text_as_image"), &display_text_as_image);
    upgradeTexts();
}

bool TrelmDataText::hasBackground() const
{
    return true;
}

QString TrelmDataText::generateHtml(HTMLElementTemplateContext *context)
{
    Q_UNUSED(context)
    return QString();
}

TrelmLanguageDataText *TrelmDataText::languageData(const QString &language)
{
    return dynamic_cast<TrelmLanguageDataText *>(WysiwygDataGeneric::languageData(
        language, true, TrelmLanguageDataText::registeredName));
}

void TrelmDataText::upgradeTexts()
{
    // Looking a language up makes every record met on the way one of this
    // kind, a record of an unknown kind among them, whose language the list
    // of languages did not name yet: the records are made current first, so
    // that each text is upgraded at its first reading, not at the next.
    for (const QString &language : lang_datas.languageCodes())
        languageData(language);
    // Texts already in the current format pass unchanged, so the upgrade may
    // run any number of times.
    for (const QString &language : lang_datas.languageCodes()) {
        TrelmLanguageDataText *record = languageData(language);
        if (!record)
            continue;
        QString &text = record->text;
        if (text.startsWith(AttributedTextReader::currentMarker))
            continue;
        if (text.startsWith(AttributedTextReader::pointSizeMarker)) {
            text = scaleMarkupSizes(text, true);
            text.replace(AttributedTextReader::pointSizeMarker,
                         AttributedTextReader::currentMarker);
        } else if (text.startsWith(AttributedTextReader::olderMarker)) {
            text.replace(AttributedTextReader::olderMarker, AttributedTextReader::currentMarker);
        } else {
            // The oldest versions stored Qt's own rich-text HTML.
            text = TrelmDataRichText::markupFromOlderHtml(scaleHtmlFontSizes(text, false), data,
                                                          textRect());
        }
    }
}

QRect TrelmDataText::textRect() const
{
    return TrelmDataRichText::textRect(background, data, geometry.size);
}

QString TrelmDataText::scaleMarkupSizes(const QString &text, bool upward)
{
    return scaleSizeAttributes(text, upward ? FontSizeUnit::Pixels : FontSizeUnit::Points);
}

QString TrelmDataText::scaleHtmlFontSizes(const QString &text, bool upward)
{
    return scalePointSizes(text, upward ? FontSizeUnit::Pixels : FontSizeUnit::Points);
}

std::unique_ptr<TrelmDataRichText> TrelmDataText::toRichTextData() const
{
    // Everything whose key both classes map travels through the stored form;
    // the per-language records become current ones as the new object looks
    // its languages up while it reads.
    auto richText = std::make_unique<TrelmDataRichText>();
    if (!richText->fromXmlString(toXmlString(XmlMapping::dumpTag, true), XmlMapping::dumpTag))
        qWarning() << "An older text component could not be converted:" << unid;
    return richText;
}

std::unique_ptr<TrelmDataButton> TrelmDataText::toBlogButton()
{
    if (!enabled_blog)
        return nullptr;

    auto button = std::make_unique<TrelmDataButton>();
    ButtonGraphicProperties &look = button->graphic_props;
    look.link.setType(HyperLink::BlogLink);
    look.link.setUrl(blog_id);
    look.button_style = 2;
    look.enabled_over = false;
    look.state_normal.bg.color = blog_col_but_bg1;
    // As a stored button reads: no colour is a transparent one.
    if (!look.state_normal.bg.color.color().isValid())
        look.state_normal.bg.color.setColor(QColor(0, 0, 0, 0));
    look.state_normal.font_color = blog_col_but_text;
    ButtonGraphicProperties::deriveStateColors(look.state_normal, look.isStyle2());

    WysiwygComponentGeometricData placement;
    placement.z = geometry.z;
    placement.size = QSize(100, 25);
    placement.pos = QPoint(geometry.pos.x() + geometry.size.width() - 100,
                           geometry.pos.y() + geometry.size.height());
    button->geometry = placement;

    // Not translated: the blog replaces "%" by the number of comments.
    for (const QString &language : lang_datas.languageCodes()) {
        if (TrelmLanguageDataButton *record = button->languageData(language))
            record->label = QStringLiteral("% comments");
    }
    return button;
}
