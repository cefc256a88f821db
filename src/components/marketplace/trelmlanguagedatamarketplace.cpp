/*
 * Keeps one language's product texts in a list that runs parallel to the component's products, so
 * a position in the list is what ties a text to its product. The record copies, stores, shortens
 * and completes that list, and passes resource operations on to its entries. Search indexing works
 * on numbered copies, other operations on the stored entries, and glyph collection adds the fixed
 * captions before the entries are visited. The static captions depend on nothing but the language
 * they are given.
 */
#include "components/marketplace/trelmlanguagedatamarketplace.h"

#include "core/language/languagesupport.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "model/fonts/fontglyphindex.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"

#include <QtGlobal>

#include <utility>

QUILLORA_XML_CLASS_NAME(TrelmLanguageDataMarketPlace);

TrelmLanguageDataMarketPlace::TrelmLanguageDataMarketPlace() = default;

TrelmLanguageDataMarketPlace::~TrelmLanguageDataMarketPlace() = default;

XmlMapping *TrelmLanguageDataMarketPlace::copyFrom(const XmlMapping *other)
{
    // The cast also yields null for a null source. The result is this record in either case, so a
    // caller can't tell from it whether anything was copied.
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
            // The position and language matter to this visit alone, so they go into a copy and the
            // stored entry keeps its own index.
            MarketProductTexts entry = items.at(i);
            entry.index = i;
            entry.applyOperation(lang, operation);
        }
        return;
    }
    if (operation->type() == ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH)
        addCaptionGlyphs(operation);
    // Here the stored entries themselves are visited, not copies, so whatever the operation
    // changes in them stays in the record.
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
    // The lower bound of 0 makes a negative count empty the list; without it the loop would go on
    // calling removeLast() on an empty list. With 5 entries and a count of 3, the last two go.
    while (items.size() > qMax(0, count))
        items.removeLast();
}

QString TrelmLanguageDataMarketPlace::cartText(const QString &language)
{
    // The macro only marks the text for the translation tools and returns it as it is. Its context
    // has to equal the one passed to translateIn, or the lookup finds no translation.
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

QString TrelmLanguageDataMarketPlace::fromPriceText(const QString &language)
{
    return LanguageSupport::translateIn(
        "WebCommonMessages", QT_TRANSLATE_NOOP("WebCommonMessages", "from %1"), language);
}

void TrelmLanguageDataMarketPlace::addCaptionGlyphs(ResourceReferenceOperation *operation) const
{
    // The font belongs to the component, not to this record, so the captions can be collected only
    // while the operation's current element is a market place.
    const auto *component = dynamic_cast<const TrelmDataMarketPlace *>(operation->currentElement);
    if (!component || !operation->fontGlyphIndex || !TrelmDataGeneric::textVectorEnabled())
        return;
    // A record without a language falls back to the open project's message language; with no
    // project open it stays empty and is passed on like that.
    QString language = lang;
    if (language.isEmpty()) {
        if (const WebProject *project = WebProject::currentIfOpen())
            language = project->messageLanguage();
    }
    const QString &family = component->design.desc_font_family;
    // The digits stand in for the article count that replaces "%" in the page, since no stored
    // text contains them.
    operation->fontGlyphIndex->addText(cartText(language) + QStringLiteral("0123456789"), true,
                                       false, family, QString());
    operation->fontGlyphIndex->addText(unavailableText(language), false, false, family,
                                       QString());
    operation->fontGlyphIndex->addText(fromPriceText(language), true, false, family, QString());
}

bool TrelmLanguageDataMarketPlace::takeMissingTexts(const TrelmLanguageDataGeneric &source)
{
    const auto *other = dynamic_cast<const TrelmLanguageDataMarketPlace *>(&source);
    if (!other)
        return false;
    bool taken = false;
    // Entries are matched by position alone. If this record has 2 entries and the source 4,
    // positions 2 and 3 are appended empty and then filled; entries beyond the source's end stay
    // untouched.
    for (int i = 0; i < other->items.count(); ++i) {
        if (i >= items.count())
            items.append(MarketProductTexts());
        // Taken after the append, which may move the entries and would leave an earlier reference
        // dangling.
        MarketProductTexts &own = items[i];
        const MarketProductTexts &offered = other->items.at(i);
        // The fill call stands before "|| taken" on purpose: the other way round, the first text
        // taken would short-circuit the remaining calls and leave their blanks unfilled.
        for (const auto &[text, from] :
             {std::pair<QString *, const QString *>{&own.title, &offered.title},
              {&own.sub_title, &offered.sub_title},
              {&own.description, &offered.description},
              {&own.options_0_title, &offered.options_0_title},
              {&own.options_1_title, &offered.options_1_title},
              {&own.options_2_title, &offered.options_2_title}})
            taken = fillBlank(*text, *from) || taken;
        taken = fillBlanks(own.options_0, offered.options_0) || taken;
        taken = fillBlanks(own.options_1, offered.options_1) || taken;
        taken = fillBlanks(own.options_2, offered.options_2) || taken;
    }
    return taken;
}
