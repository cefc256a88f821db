/*
 * Finds the pages of a multilingual site that take no part in its languages and those that lack
 * texts in one of them. The constructor goes through pages and templates once and lets checkPage()
 * fill the lists; outsideNotice() and report() only turn these into sentences, so they tell the
 * site's state at construction. With fewer than two languages no page is looked at and both return
 * nothing.
 */
#include "publishing/publisher/sitelanguagecheck.h"

#include "core/language/languagesupport.h"
#include "model/resources/virtualfileentry.h"
#include "model/site/publishedtexts.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/trelmdatageneric.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

namespace {

QString languageName(const QString &code)
{
    return LanguageSupport::languageName(code, QString());
}

// The commands as the editor names them.
QString copyTextsCommand()
{
    // translate() gives back its source text when the context has no entry for it, so another
    // context here would put the bare key into the message.
    return QCoreApplication::translate("WysiwygTrelmScene", "menu_lbl_transfert_languages_datas");
}

QString takePartCommand()
{
    return QCoreApplication::translate("WebPagePropertiesDlgClass",
                                       "Activate multilangage properties on this page");
}

} // namespace

SiteLanguageCheck::SiteLanguageCheck(WebProject *site)
{
    if (!site || !site->languageSettings().isMultilanguage())
        return;
    m_languages = site->languageSettings().languageCodes();
    m_firstLanguage = site->languageSettings().mainLanguage();
    m_messageLanguage = site->messageLanguage();
    if (m_languages.size() < 2)
        return;
    for (const QString &name : site->pageFileNames(WebProject::PagesAndTemplates)) {
        // A page that does not load is passed over and appears in neither list.
        if (WebPageData *page = site->loadPage(name))
            checkPage(page);
    }
}

void SiteLanguageCheck::checkPage(WebPageData *page)
{
    const QString name = shownName(*page);
    if (!page->isMultilanguage()) {
        // A template shared by pages in every language is no mistake.
        if (!page->isTemplate()) {
            // Both lists grow together, so one index means the same page in each.
            m_outside << name;
            m_outsideFiles << page->fileName();
        }
        return;
    }
    for (const QString &language : qAsConst(m_languages)) {
        // A language that shows another one's contents has nothing missing.
        if (page->alternativeLanguage(language) != language)
            continue;
        for (const auto &item : page->components()) {
            // Components of another type give null here and are skipped, as are those not shown in
            // this language.
            auto *component = dynamic_cast<TrelmDataGeneric *>(item.get());
            if (!component || !component->isShownInLanguage(page, language))
                continue;
            // Asked for one language at a time, so that what is missing can be put down to that
            // language.
            if (!PublishedTexts::languagesMissingTexts(component, {language}).isEmpty()) {
                m_missing[language] << name;
                // One component is enough to name the page. The break leaves only the component
                // loop: a page lacking French and German texts is named once under each.
                break;
            }
        }
    }
}

QString SiteLanguageCheck::shownName(const WebPageData &page)
{
    // The page's own name comes first, then its file entry's, then the file name. Trimming makes a
    // name of blanks count as empty: "  " with an entry called "Contact" gives "Contact".
    QString name = page.virtualName().trimmed();
    if (name.isEmpty())
        name = page.virtualFileEntry().virtualName().trimmed();
    if (name.isEmpty())
        name = page.fileName();
    return page.isTemplate() ? tr("template %1").arg(name) : name;
}

QString SiteLanguageCheck::outsideNotice() const
{
    if (m_outside.isEmpty())
        return QString();
    return tr("These pages take part only in %1, every language's copy of them showing the same "
              "page in %1: %2.")
        .arg(languageName(m_messageLanguage), m_outside.join(QStringLiteral(", ")));
}

QStringList SiteLanguageCheck::report() const
{
    QStringList lines;
    const QString list = QStringLiteral(", ");
    if (!m_outside.isEmpty()) {
        lines << tr("These pages take no part in the site's languages: %1. Each language's copy "
                    "of them is the same page, in %2, the language of the site's messages. To give "
                    "one texts of its own in each language, tick \"%3\" in its page properties.")
                     .arg(m_outside.join(list), languageName(m_messageLanguage),
                          takePartCommand());
    }
    for (const QString &language : qAsConst(m_languages)) {
        // value() gives an empty list for a language under which checkPage() stored nothing.
        const QStringList pages = m_missing.value(language);
        if (pages.isEmpty())
            continue;
        // The first language has a message of its own because its texts are the ones the other
        // message names as the replacement.
        if (language == m_firstLanguage) {
            lines << tr("These pages have texts missing in %1, the site's first language: %2. "
                        "To write them, show the page in %1, right-click it and choose \"%3\".")
                         .arg(languageName(language), pages.join(list), copyTextsCommand());
        } else {
            lines << tr("These pages have texts missing in %1: %2. The pages in %1 publish the "
                        "texts of %3 in their place. To write them, show the page in %1, "
                        "right-click it and choose \"%4\", then change the copied texts.")
                         .arg(languageName(language), pages.join(list),
                              languageName(m_firstLanguage), copyTextsCommand());
        }
    }
    return lines;
}
