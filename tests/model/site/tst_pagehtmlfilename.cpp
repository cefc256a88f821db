/*
 * Checks the names under which pages are published as HTML files. setUpSite gives a project its
 * languages, page prefix and home page; the tests then ask languageCodeForFiles for the language
 * part, or pageHtmlFileName for the full name of a page in one language. The rows cover custom
 * names, the placeholder @lng@, preview against publishing, sites without languages and texts that
 * contain folder separators. A test that needs another prefix or the multidomain features sets
 * them after setUpSite, which would otherwise overwrite them.
 */
#include "model/site/projectcontext.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// A site in French and English, French first, with the page file prefix
// "trelm_" and "index.wpml" as home page.
void setUpSite(WebProject &project, const QStringList &languages = {QStringLiteral("fr"),
                                                                    QStringLiteral("en")})
{
    // The first language in the list is the main one, whose files carry no language part. An empty
    // list turns the multilingual setting off altogether, which siteWithoutLanguages relies on.
    SiteLanguageSettings settings;
    settings.setMultilanguage(!languages.isEmpty());
    settings.setLanguages(languages);
    project.setLanguageSettings(settings);
    project.generalSettings()->prefixe_page_filename = QStringLiteral("trelm_");
    project.generalSettings()->multidomain_features = false;
    project.projectContext().setHomePage(QStringLiteral("index.wpml"));
}

} // namespace

class TestPageHtmlFileName : public QObject
{
    Q_OBJECT

private slots:
    void languageCodeForFiles_data();
    void languageCodeForFiles();
    void fileName_data();
    void fileName();
    void multidomainHomePage_data();
    void multidomainHomePage();
    void siteWithoutLanguages_data();
    void siteWithoutLanguages();
    void nameNeverLeavesTheFolder_data();
    void nameNeverLeavesTheFolder();
};

void TestPageHtmlFileName::languageCodeForFiles_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // Only an exact match with the main language gives an empty code. The comparison respects
    // case, so FR is not taken for fr, and codes outside the site's list pass through unchanged.
    QTest::newRow("main language") << "fr" << "";
    QTest::newRow("empty code") << "" << "";
    QTest::newRow("second language") << "en" << "en";
    QTest::newRow("code outside the list") << "de" << "de";
    QTest::newRow("case counts") << "FR" << "FR";
    QTest::newRow("placeholder") << "@lng@" << "@lng@";
}

void TestPageHtmlFileName::languageCodeForFiles()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    WebProject project;
    setUpSite(project);
    QCOMPARE(project.languageCodeForFiles(code), expected);
}

void TestPageHtmlFileName::fileName_data()
{
    QTest::addColumn<QString>("pageFile");
    QTest::addColumn<QString>("customName");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // The name is prefix, page name, language part and .html. A real code is joined with an
    // underscore, as in index_en.html, but the placeholder is put in without one, as in
    // index@lng@.html. The home page takes no prefix.
    QTest::newRow("home, main language") << "index.wpml" << "" << "fr" << "index.html";
    QTest::newRow("home, second language") << "index.wpml" << "" << "en" << "index_en.html";
    QTest::newRow("home, placeholder") << "index.wpml" << "" << "@lng@" << "index@lng@.html";
    // Accueil is not used: the home page stays index in every language, whatever custom name is
    // stored.
    QTest::newRow("home ignores its custom name")
        << "index.wpml" << "Accueil" << "en" << "index_en.html";
    QTest::newRow("page, main language") << "contact.wpml" << "" << "fr" << "trelm_contact.html";
    QTest::newRow("page, second language")
        << "contact.wpml" << "" << "en" << "trelm_contact_en.html";
    QTest::newRow("page, placeholder")
        << "contact.wpml" << "" << "@lng@" << "trelm_contact@lng@.html";
    QTest::newRow("page, empty code") << "contact.wpml" << "" << "" << "trelm_contact.html";
    QTest::newRow("custom name keeps its text, no prefix")
        << "about.wpml" << "Nous joindre" << "en" << "Nous joindre_en.html";
    // A custom name that starts with zu_, in capitals or not, gets an underscore in front; its own
    // letters keep their case.
    QTest::newRow("custom name like a generated file")
        << "offers.wpml" << "zu_offers" << "fr" << "_zu_offers.html";
    QTest::newRow("custom name like a generated file, any case")
        << "offers.wpml" << "ZU_Offers" << "fr" << "_ZU_Offers.html";
    QTest::newRow("custom name stops at the first dot")
        << "promo.wpml" << "promo.2024" << "fr" << "promo.html";
    // Everything from the first dot on is cut, not just the extension: a.b.wpml becomes a, and
    // with the prefix trelm_a.html.
    QTest::newRow("page file stops at the first dot")
        << "a.b.wpml" << "" << "fr" << "trelm_a.html";
    // A template keeps .wtml in its published name. A page frame.wpml would become
    // trelm_frame.html, so the two do not collide.
    QTest::newRow("template, main language")
        << "frame.wtml" << "" << "fr" << "trelm_frame.wtml.html";
    QTest::newRow("template, second language")
        << "frame.wtml" << "" << "en" << "trelm_frame.wtml_en.html";
}

void TestPageHtmlFileName::fileName()
{
    QFETCH(QString, pageFile);
    QFETCH(QString, customName);
    QFETCH(QString, code);
    QFETCH(QString, expected);

    WebProject project;
    setUpSite(project);
    // The page is given the project's address and is declared after it, so it is destroyed first
    // and does not outlive the project.
    WebPageData page(&project, pageFile);
    page.backgroundProperties()->custom_page_name = customName;

    QCOMPARE(project.pageHtmlFileName(&page, code, false), expected);
    // With the multidomain features off, the preview flag must make no difference to the name.
    QCOMPARE(project.pageHtmlFileName(&page, code, true), expected);
}

void TestPageHtmlFileName::multidomainHomePage_data()
{
    QTest::addColumn<QString>("pageFile");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("forPreview");
    QTest::addColumn<QString>("expected");

    // With the multidomain features on, the published home page is index.html in every language,
    // even for the placeholder. Previewed copies keep the language part, so index.html and
    // index_en.html remain two files, and ordinary pages keep it in both cases.
    QTest::newRow("home, en, published") << "index.wpml" << "en" << false << "index.html";
    QTest::newRow("home, placeholder, published") << "index.wpml" << "@lng@" << false << "index.html";
    QTest::newRow("home, en, preview") << "index.wpml" << "en" << true << "index_en.html";
    QTest::newRow("home, fr, preview") << "index.wpml" << "fr" << true << "index.html";
    QTest::newRow("page, en, published")
        << "contact.wpml" << "en" << false << "trelm_contact_en.html";
    QTest::newRow("page, en, preview") << "contact.wpml" << "en" << true << "trelm_contact_en.html";
}

void TestPageHtmlFileName::multidomainHomePage()
{
    QFETCH(QString, pageFile);
    QFETCH(QString, code);
    QFETCH(bool, forPreview);
    QFETCH(QString, expected);

    WebProject project;
    setUpSite(project);
    // Must follow setUpSite, which turns this setting off.
    project.generalSettings()->multidomain_features = true;
    WebPageData page(&project, pageFile);
    QCOMPARE(project.pageHtmlFileName(&page, code, forPreview), expected);
}

void TestPageHtmlFileName::siteWithoutLanguages_data()
{
    QTest::addColumn<QString>("pageFile");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    QTest::newRow("home, en") << "index.wpml" << "en" << "index.html";
    QTest::newRow("home, placeholder") << "index.wpml" << "@lng@" << "index.html";
    QTest::newRow("page, en") << "contact.wpml" << "en" << "trelm_contact.html";
    QTest::newRow("page, placeholder") << "contact.wpml" << "@lng@" << "trelm_contact.html";
}

void TestPageHtmlFileName::siteWithoutLanguages()
{
    QFETCH(QString, pageFile);
    QFETCH(QString, code);
    QFETCH(QString, expected);

    WebProject project;
    setUpSite(project, {});
    WebPageData page(&project, pageFile);
    // The code is dropped whatever it is, the placeholder included. QString() compares equal to
    // any empty string, so null and empty are not told apart here.
    QCOMPARE(project.languageCodeForFiles(code), QString());
    QCOMPARE(project.pageHtmlFileName(&page, code, false), expected);
}

// Custom names, language codes and the page prefix are read from the site's
// files: none of them may put a folder part into the published name.
void TestPageHtmlFileName::nameNeverLeavesTheFolder_data()
{
    QTest::addColumn<QString>("pageFile");
    QTest::addColumn<QString>("customName");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    const QStringList frEn{QStringLiteral("fr"), QStringLiteral("en")};
    // Custom names lose everything up to the last separator, so ../../outside leaves outside.
    // Slash and backslash both count, on any platform.
    QTest::newRow("custom name with folders")
        << "about.wpml" << "../../outside" << frEn << "trelm_" << "en" << "outside_en.html";
    QTest::newRow("custom name with backslashes")
        << "about.wpml" << "..\\..\\outside" << frEn << "trelm_" << "fr" << "outside.html";
    // Cutting at the first dot leaves nothing of this name, so only the extension remains.
    QTest::newRow("custom name only dots")
        << "about.wpml" << ".." << frEn << "trelm_" << "fr" << ".html";
    // In codes and prefixes the separators are replaced, not cut: each slash becomes an underscore
    // and the dots stay. So ../../x turns into .._.._x, joined to the page name by one more
    // underscore.
    QTest::newRow("language code with folders, page")
        << "contact.wpml" << "" << QStringList{"fr", "../../x"} << "trelm_" << "../../x"
        << "trelm_contact_.._.._x.html";
    QTest::newRow("language code with folders, home")
        << "index.wpml" << "" << QStringList{"fr", "../x"} << "trelm_" << "../x"
        << "index_.._x.html";
    QTest::newRow("prefix with folders")
        << "contact.wpml" << "" << frEn << "../" << "fr" << ".._contact.html";
}

void TestPageHtmlFileName::nameNeverLeavesTheFolder()
{
    QFETCH(QString, pageFile);
    QFETCH(QString, customName);
    QFETCH(QStringList, languages);
    QFETCH(QString, prefix);
    QFETCH(QString, code);
    QFETCH(QString, expected);

    WebProject project;
    setUpSite(project, languages);
    // Replaces the prefix that setUpSite has just stored, so it has to come after that call.
    project.generalSettings()->prefixe_page_filename = prefix;
    WebPageData page(&project, pageFile);
    page.backgroundProperties()->custom_page_name = customName;

    const QString name = project.pageHtmlFileName(&page, code, false);
    QCOMPARE(name, expected);
    // These checks do not depend on the expected column, so a new row whose expected name
    // contained a separator would still fail.
    QVERIFY(!name.contains(QLatin1Char('/')));
    QVERIFY(!name.contains(QLatin1Char('\\')));
}

QUILLORA_TEST_GUILESS_MAIN(TestPageHtmlFileName)
#include "tst_pagehtmlfilename.moc"
