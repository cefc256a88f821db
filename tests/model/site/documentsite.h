#pragma once

// The site of the page document tests: pages in French and English, a
// footer, a template, and the document of a page written without a file.
// Include support/testcomponentdata.h before this header.

#include "model/pagesitefixture.h"

#include <QRegularExpression>

namespace {

const QString Fr = QStringLiteral("fr");
const QString En = QStringLiteral("en");

// The date comment differs from run to run.
QString masked(const QString &document)
{
    static const QRegularExpression date(
        QStringLiteral("<!-- \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d \\**-->"));
    QString text = document;
    text.replace(date, QStringLiteral("<!-- date ***-->"));
    return text;
}

// A site in French and English: the home page with a form component and a
// footer, a page on a template whose settings name the footer.
struct DocumentSite : PageSite
{
    DocumentSite()
    {
        home = addPage(QStringLiteral("index.wpml"));
        frame = addPage(QStringLiteral("frame.wtml"));
        footer = addPage(QStringLiteral("footer.wpml"));
        contact = addPage(QStringLiteral("contact.wpml"));

        homeComponent = addComponent(home, QRect(100, 50, 300, 40), 2,
                                     {{Fr, QStringLiteral("Bonjour")}, {En, QStringLiteral("Hello")}});
        homeComponent->groups = QStringList{QStringLiteral("FORM")};
        home->backgroundProperties()->setPageFooter(footer->fileName());

        frameComponent = addComponent(frame, QRect(0, 0, 800, 30), 1,
                                      {{Fr, QStringLiteral("Bandeau")}, {En, QStringLiteral("Banner")}});
        frame->backgroundProperties()->setPageFooter(footer->fileName());
        contact->backgroundProperties()->setTemplateName(frame->fileName());
        // The home page links to the contact page in the other language.
        homeComponent->link.setType(HyperLink::PageLink);
        homeComponent->link.setUrl(QStringLiteral("contact.wpml"));
        homeComponent->link.setTargetLanguage(Fr);
        contactComponent = addComponent(contact, QRect(50, 100, 200, 40), 0,
                                        {{Fr, QStringLiteral("Écrivez-nous")}, {En, QStringLiteral("Write")}});

        footerComponent = addComponent(footer, QRect(0, 0, 800, 150), 0,
                                       {{Fr, QStringLiteral("Pied")}, {En, QStringLiteral("Foot")}});
        setPageTexts(contact, En, QStringLiteral("Contact & us"));
        setPageTexts(contact, Fr, QStringLiteral("Contact"));
    }

    // The document of page in language, written without a file.
    QString document(WebPageData *page, const QString &language, bool preview = false,
                     const QString &languageKey = QString())
    {
        PageRun run(*this, preview);
        auto context = run.context(page->fileName(), language,
                                   languageKey.isEmpty() ? language : languageKey);
        page->writeHtml(context.get());
        return masked(context->output());
    }

    WebPageData *home = nullptr;
    WebPageData *frame = nullptr;
    WebPageData *footer = nullptr;
    WebPageData *contact = nullptr;
    TestPageComponent *homeComponent = nullptr;
    TestPageComponent *frameComponent = nullptr;
    TestPageComponent *contactComponent = nullptr;
    TestPageComponent *footerComponent = nullptr;
};

} // namespace
