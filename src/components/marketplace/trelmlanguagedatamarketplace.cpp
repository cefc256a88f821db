#include "components/marketplace/trelmlanguagedatamarketplace.h"

#include "core/language/languagesupport.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "model/fonts/fontglyphindex.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"

#include <QtGlobal>

QUILLORA_XML_CLASS_NAME(TrelmLanguageDataMarketPlace);

TrelmLanguageDataMarketPlace::TrelmLanguageDataMarketPlace() = default;

TrelmLanguageDataMarketPlace::~TrelmLanguageDataMarketPlace() = default;

XmlMapping *TrelmLanguageDataMarketPlace::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const TrelmLanguageDataMarketPlace *>(other)) {
        lang = source->lang;
        items = source->items;
    }
    return this;
}

void TrelmLanguageDataMarketPlace::xmlSerialize(XmlMappingContext *ctx)
{
    TrelmLanguageDataGeneric::xmlSerialize(ctx);
    mapObject(ctx, QStringLiteral("items"), &items);
}

void TrelmLanguageDataMarketPlace::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    if (operation->type() == ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE) {
        for (int i = 0; i < items.size(); ++i) {
            MarketProductTexts entry = items.at(i);
            entry.index = i;
            entry.applyOperation(lang, operation);
        }
        return;
    }
    if (operation->type() == ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH)
        addCaptionGlyphs(operation);
    for (int i = 0; i < items.size(); ++i)
        items[i].applyOperation(QString(), operation);
}

MarketProductTexts TrelmLanguageDataMarketPlace::productTexts(int index) const
{
    return items.value(index);
}

QList<MarketProductTexts> TrelmLanguageDataMarketPlace::productTexts() const
{
    QList<MarketProductTexts> texts;
    texts.reserve(items.size());
    for (int i = 0; i < items.size(); ++i)
        texts.append(items.at(i));
    return texts;
}

void TrelmLanguageDataMarketPlace::truncateProductTexts(int count)
{
    while (items.size() > qMax(0, count))
        items.removeLast();
}

QString TrelmLanguageDataMarketPlace::cartText(const QString &language)
{
    return LanguageSupport::translateIn("WebCommonMessages",
                                        QT_TRANSLATE_NOOP("WebCommonMessages",
                                                          "My cart (%) article(s)"),
                                        language);
}

QString TrelmLanguageDataMarketPlace::unavailableText(const QString &language)
{
    return LanguageSupport::translateIn(
        "WebCommonMessages", QT_TRANSLATE_NOOP("WebCommonMessages", "Unavailable"), language);
}

void TrelmLanguageDataMarketPlace::addCaptionGlyphs(ResourceReferenceOperation *operation) const
{
    const auto *component = dynamic_cast<const TrelmDataMarketPlace *>(operation->currentElement);
    if (!component || !operation->fontGlyphIndex || !TrelmDataGeneric::textVectorEnabled())
        return;
    QString language = lang;
    if (language.isEmpty()) {
        if (const WebProject *project = WebProject::currentIfOpen())
            language = project->messageLanguage();
    }
    const QString &family = component->design.desc_font_family;
    operation->fontGlyphIndex->addText(cartText(language) + QStringLiteral("0123456789"), true,
                                       false, family, QString());
    operation->fontGlyphIndex->addText(unavailableText(language), false, false, family,
                                       QString());
}
