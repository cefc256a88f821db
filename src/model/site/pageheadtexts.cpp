/*
 * Builds the title, keywords and description markup of a page's head. Each text is first chosen,
 * the page's own variant for the language going before the site's settings, and then passed
 * through headText, which makes it fit for both element content and a quoted attribute. pageTitle
 * returns plain text, so escaping happens once, in html.
 */
#include "model/site/pageheadtexts.h"

#include "core/foundation/htmlcsshelpers.h"
#include "core/language/languagesupport.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/resources/virtualfileentry.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/values/languagedependantdatapage.h"

#include <QRegularExpression>
#include <QStringList>

QString PageHeadTexts::html(const WebPageData &page, const HTMLGenerationContext *context)
{
    const QString language = context->language();
    // The context's project goes before the page's own; with neither, the site's texts stay empty
    // and the tags are still written.
    WebProject *site = context->project() ? context->project() : page.project();
    SiteGlobalSettings *siteSettings = site ? site->generalSettings() : nullptr;

    const QString title = pageTitle(page, site, siteSettings, language);
    QString description = siteSettings ? siteSettings->description(language) : QString();
    QString keywords = siteSettings ? siteSettings->webKeywords(language) : QString();
    // The cast gives null when there is no variant or it is of another type, and the site's texts
    // then stand.
    if (const auto *variant =
            dynamic_cast<const LanguageDependantDataPage *>(page.findLanguageData(language))) {
        if (!variant->webDescription().isEmpty())
            description = variant->webDescription();
        if (!variant->webKeywords().isEmpty())
            keywords = variant->webKeywords();
    }

    const bool native = siteSettings && siteSettings->use_native_utf8_encoding;
    // Made in one text, part after part: every page writes it.
    QString head;
    head.reserve(160 + title.size() + keywords.size() + description.size());
    head += QLatin1String("<title>");
    head += headText(title, native);
    head += QLatin1String("</title>\n<meta name=\"keywords\" content=\"");
    head += headText(keywords, native);
    head += QLatin1String("\"/>\n<meta name=\"description\" content=\"");
    head += headText(description, native);
    head += QLatin1String("\"/>\n");
    return head;
}

QString PageHeadTexts::headText(const QString &text, bool nativeEncoding)
{
    QString line = text;
    // Line breaks are dropped without a space in their place: "red\nblue" becomes "redblue".
    line.remove(QLatin1Char('\n'));
    if (nativeEncoding) {
        // Control characters have no place in a page (a NUL least of all).
        line.remove(QRegularExpression(QStringLiteral("[\\x00-\\x08\\x0b\\x0c\\x0e-\\x1f]")));
        return line.toHtmlEscaped();
    }
    return HtmlCssHelpers::toHtmlEntities(line, false);
}

QString PageHeadTexts::pageTitle(const WebPageData &page, const WebProject *site,
                                 const SiteGlobalSettings *siteSettings, const QString &language)
{
    if (const auto *variant =
            dynamic_cast<const LanguageDependantDataPage *>(page.findLanguageData(language))) {
        // Blanks alone do not count as a title, but a title that counts is returned untrimmed.
        if (!variant->webTitle().trimmed().isEmpty())
            return variant->webTitle();
    }
    QString siteTitle;
    if (siteSettings) {
        // Tried in this order until one is not blank: the page's language, no language, the main
        // language.
        QStringList languages{language, QString()};
        if (site)
            languages << site->languageSettings().mainLanguage();
        for (const QString &code : qAsConst(languages)) {
            siteTitle = siteSettings->title(code).trimmed();
            if (!siteTitle.isEmpty())
                break;
        }
    }
    // The page's name, else its name in the pages' tree where that is more
    // than its file's; a home page without either (a new site's) is the
    // site's "Home" in the page's language.
    QString pageName = page.virtualName().trimmed();
    if (pageName.isEmpty()) {
        const QString shown = page.virtualFileEntry().virtualName().trimmed();
        // A tree name equal to the file name is held back here so that a home page can become
        // "Home" first; other pages still fall back to it below.
        if (shown != page.fileName())
            pageName = shown;
    }
    if (pageName.isEmpty() && site && page.fileName() == site->projectContext().homePageName()) {
        // A page outside the site's languages is written in its messages'.
        pageName = LanguageSupport::translateIn(
            "WebCommonMessages", "Home", language.isEmpty() ? site->messageLanguage() : language);
    }
    else if (pageName.isEmpty())
        pageName = page.virtualFileEntry().virtualName().trimmed();
    // Avoids a doubled title: a page named "My site" on the site "My site" gives just "My site",
    // while "Contact" gives "Contact - My site".
    if (pageName.isEmpty() || pageName == siteTitle)
        return siteTitle;
    if (siteTitle.isEmpty())
        return pageName;
    return pageName + QStringLiteral(" - ") + siteTitle;
}
