/*
 * Assembles the texts a component shows in one language: a copy of one record, its gaps filled
 * from others. Two constructors take language and site from a context and hand over to the third,
 * which walks an ordered list of source languages. Filling is done on copies that the object owns.
 * languagesMissingTexts() tries the same filling on throwaway copies to learn whether a language
 * would have to borrow.
 */
#include "model/site/publishedtexts.h"

#include "core/serialization/wysiwygdatageneric.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/site/webproject.h"

namespace {

// Null when the component has no such record or when it is of another type.
TrelmLanguageDataGeneric *recordOf(WysiwygDataGeneric *component, const QString &language,
                                   const QString &className)
{
    return dynamic_cast<TrelmLanguageDataGeneric *>(
        component->languageData(language, false, className));
}

// object as a record of language; null when it is none.
std::unique_ptr<TrelmLanguageDataGeneric> recordFor(std::unique_ptr<XmlMapping> object,
                                                    const QString &language)
{
    // The cast is tested before ownership is given up: an object of the wrong type is still held
    // by object and deleted on return. A null object fails the cast as well and gives null.
    auto *typed = dynamic_cast<TrelmLanguageDataGeneric *>(object.get());
    if (!typed)
        return nullptr;
    object.release();
    typed->lang = language;
    return std::unique_ptr<TrelmLanguageDataGeneric>(typed);
}

// A copy of record for language; null when record cannot be copied.
std::unique_ptr<TrelmLanguageDataGeneric> copyFor(const TrelmLanguageDataGeneric &record,
                                                  const QString &language)
{
    return recordFor(record.clone(), language);
}

// An empty record of record's class for language.
std::unique_ptr<TrelmLanguageDataGeneric> emptyLike(const TrelmLanguageDataGeneric &record,
                                                    const QString &language)
{
    return recordFor(XmlMapping::createByClassName(record.className()), language);
}

} // namespace

// A null context gives an empty language and no site, which leaves the texts without a language as
// the one source.
PublishedTexts::PublishedTexts(WysiwygDataGeneric *component,
                               const HTMLElementTemplateContext *context,
                               const QString &className)
    : PublishedTexts(component, context ? context->language() : QString(),
                     context ? context->project() : nullptr, className, true)
{
}

PublishedTexts::PublishedTexts(WysiwygDataGeneric *component, const HTMLGenerationContext *page,
                               const QString &className)
    : PublishedTexts(component, page ? page->language() : QString(),
                     page ? page->project() : nullptr, className, true)
{
}

PublishedTexts::PublishedTexts(WysiwygDataGeneric *component, const QString &language,
                               const WebProject *site, const QString &className, bool complete)
{
    if (!component)
        return;
    // The order decides which text wins. For "fr" on a site whose main language is "en" the
    // sources are "fr", "en", ""; for "en" they are "en", "". When complete is false, the language
    // asked for stands alone.
    QStringList sources{language};
    if (complete) {
        const QString first = site ? site->languageSettings().mainLanguage() : QString();
        if (!first.isEmpty() && first != language)
            sources << first;
        if (!language.isEmpty())
            sources << QString();
    }
    for (const QString &source : qAsConst(sources)) {
        // The texts kept without a language stand in only for a component
        // that has none in the site's languages: a text the user emptied in
        // every language stays empty (a button that shows a pictogram only).
        if (source.isEmpty() && !language.isEmpty() && m_record)
            break;
        const TrelmLanguageDataGeneric *found = recordOf(component, source, className);
        if (!found)
            continue;
        // The first record that can be copied becomes the base, and later ones just fill its gaps.
        // A failed copy leaves m_record null, so the next source gets its turn as the base.
        if (!m_record) {
            m_record = copyFor(*found, language);
            // A base taken from another source counts as borrowed as a whole.
            m_borrowed = m_record && source != language;
        } else if (m_record->takeMissingTexts(*found)) {
            m_borrowed = true;
        }
    }
}

PublishedTexts::~PublishedTexts() = default;

QStringList PublishedTexts::languagesMissingTexts(WysiwygDataGeneric *component,
                                                  const QStringList &languages)
{
    QStringList missing;
    if (!component)
        return missing;
    // Plain pointers to the component's own records, good while its list stays unchanged.
    QList<const TrelmLanguageDataGeneric *> records;
    for (int i = 0; i < component->lang_datas.count(); ++i) {
        if (const auto *record = dynamic_cast<const TrelmLanguageDataGeneric *>(
                component->lang_datas.at(i)))
            records << record;
    }
    for (const QString &language : languages) {
        // Looked at as stored: the check changes no record.
        const TrelmLanguageDataGeneric *own = nullptr;
        for (const TrelmLanguageDataGeneric *record : qAsConst(records)) {
            if (record->lang == language) {
                own = record;
                break;
            }
        }
        // Passes over records that could not lend a text: those of the same language, those of
        // another class than own, and the texts without a language once the language has a record,
        // as in the constructor.
        for (const TrelmLanguageDataGeneric *source : qAsConst(records)) {
            if (source == own || source->lang == language
                || (own && source->lang.isEmpty())
                || (own && own->className() != source->className()))
                continue;
            // Without a record of its own, the language is tested with an empty one. If "en" holds
            // a title and "fr" has no record, "fr" is listed; if the "en" record is empty too,
            // nothing is taken and "fr" is not.
            std::unique_ptr<TrelmLanguageDataGeneric> test =
                own ? copyFor(*own, language) : emptyLike(*source, language);
            if (test && test->takeMissingTexts(*source)) {
                missing << language;
                // One lending record is enough; going on could list the language twice.
                break;
            }
        }
    }
    return missing;
}
