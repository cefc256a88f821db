/*
 * Copies a component's language records into the languages its new page needs, writing only where
 * no record exists yet. On a page without languages, fit() fills the record kept without a
 * language; on a page with languages, it settles on one source and copies that into each site
 * language that lacks texts. hasTexts() decides both what can be the source and what still needs a
 * copy.
 */
#include "editor/scene/pastedtextlanguages.h"

#include "core/serialization/wysiwygdatageneric.h"
#include "core/serialization/wysiwyglanguagedata.h"
#include "core/values/resourcereferencetarget.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

namespace {

bool hasTexts(WysiwygDataGeneric &component, const QString &language)
{
    // Only a null answer counts as having none, so a record whose texts are empty still keeps a
    // copy from being made.
    return component.lang_datas.languageData(language, false, QString()) != nullptr;
}

// The same copy of one language's records into another as the page's own
// language commands make.
void copyTexts(ResourceReferenceTarget &target, const QString &from, const QString &to)
{
    ResourceReferenceOperation operation;
    operation.initCopyLanguageData(from, to);
    target.applyOperation(&operation);
}

} // namespace

PastedTextLanguages::PastedTextLanguages(const WebProject &site, const WebPageData *page)
    : m_site(site)
    , m_page(page)
{
}

void PastedTextLanguages::fit(WysiwygDataGeneric &component) const
{
    auto *target = dynamic_cast<ResourceReferenceTarget *>(&component);
    if (!m_page || !target || component.lang_datas.count() == 0)
        return;
    const SiteLanguageSettings &languages = m_site.languageSettings();
    const QString first = languages.mainLanguage();

    if (!m_page->isMultilanguage()) {
        if (hasTexts(component, QString()))
            return;
        // Copied from a page with languages: the first language's texts, or
        // those of the first language it has.
        QString source = hasTexts(component, first) ? first : QString();
        for (int i = 0; source.isEmpty() && i < component.lang_datas.count(); ++i) {
            if (const WysiwygLanguageData *record = component.lang_datas.at(i))
                source = record->lang;
        }
        if (!source.isEmpty())
            copyTexts(*target, source, QString());
        return;
    }

    if (first.isEmpty())
        return;
    // Done before the source is chosen, so that the texts copied here can serve the other
    // languages too.
    if (!hasTexts(component, first) && hasTexts(component, QString()))
        copyTexts(*target, QString(), first);
    QString source = hasTexts(component, first) ? first : QString();
    const QStringList codes = languages.languageCodes();
    for (int i = 0; source.isEmpty() && i < codes.size(); ++i) {
        if (hasTexts(component, codes.at(i)))
            source = codes.at(i);
    }
    if (source.isEmpty())
        return;
    // With main language en, codes en, fr and de, and texts only in fr, the search above settles
    // on fr, and en and de are copied from it.
    for (const QString &code : codes) {
        if (code != source && !hasTexts(component, code))
            copyTexts(*target, source, code);
    }
}
