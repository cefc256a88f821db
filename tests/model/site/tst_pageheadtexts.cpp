/*
 * Checks what a page publishes about itself: the title and meta texts of its head, the
 * under-construction switch, the language it stands in for, its visible components and the
 * properties object in force. Most tests build a PageSite, change its project and pages, then open
 * a PageRun and take from it a context bound to one page and one language. Page methods given that
 * context either append to its output, which is compared as text, or fill a list, which is mostly
 * compared by pointer and order. Qt Test calls a slot ending in _data first, then runs the slot of
 * the same name once per row.
 */
#include "support/testcomponentdata.h"
#include "support/testprogram.h"

#include "model/pagesitefixture.h"

#include "core/language/languagesupport.h"
#include "core/values/languagedependantdataproject.h"
#include "model/site/layerlistdata.h"
#include "testpaths.h"

#include <QtTest>

// The class has no fields: each test function builds its own PageSite, so pages and settings
// changed in one row are not seen by the next. Slots without a _data partner run once.
class TestPageHeadTexts : public QObject
{
    Q_OBJECT

private slots:
    void writeHead_data();
    void writeHead();
    void titleOfEveryPage_data();
    void titleOfEveryPage();
    void homePageWithoutAName_data();
    void homePageWithoutAName();
    void underConstruction_data();
    void underConstruction();
    void alternativeLanguage_data();
    void alternativeLanguage();
    void visibleComponentsLeavesOutHiddenOnes();
    void templateComponentsCountTheTemplatesLayersAndLanguages();
    void templateFlags();
    void effectivePageProperties();
};

// The page's description stays empty in these rows, so the site's "About the site" is expected
// throughout. Title and keywords fall back separately: a page can replace one and still take the
// other from the site.
void TestPageHeadTexts::writeHead_data()
{
    QTest::addColumn<QString>("siteTitle");
    QTest::addColumn<QString>("pageTitle");
    QTest::addColumn<QString>("pageKeywords");
    QTest::addColumn<bool>("nativeEncoding");
    QTest::addColumn<QString>("expected");

    // Builds the expected text in the order title, keywords, description, with a line feed after
    // each element. It escapes nothing, so the arguments must be given exactly as they should
    // stand in the output, references included.
    const auto head = [](const QString &title, const QString &keywords,
                         const QString &description) {
        return QStringLiteral("<title>") + title + QStringLiteral("</title>\n")
            + QStringLiteral("<meta name=\"keywords\" content=\"") + keywords
            + QStringLiteral("\"/>\n<meta name=\"description\" content=\"") + description
            + QStringLiteral("\"/>\n");
    };
    QTest::newRow("site texts when the page's are empty")
        << "Site" << "" << "" << false << head("Site", "site, words", "About the site");
    QTest::newRow("page title replaces the site's")
        << "Site" << "Page" << "" << false << head("Page", "site, words", "About the site");
    QTest::newRow("page keywords replace the site's")
        << "Site" << "" << "own" << false << head("Site", "own", "About the site");
    // The line feed is dropped with no space put in its place, so the two words run together as
    // TwoWords.
    QTest::newRow("line feeds are removed")
        << "Site" << "Two\nWords" << "" << false << head("TwoWords", "site, words", "About the site");
    // The letter é is U+00E9, which is 233 in decimal, hence &#233; in the output.
    QTest::newRow("non-ASCII as references")
        << "Site" << "Café" << "" << false << head("Caf&#233;", "site, words", "About the site");
    QTest::newRow("non-ASCII kept with the native encoding")
        << "Site" << "Café" << "" << true << head("Café", "site, words", "About the site");
    // The keywords stand inside content="...", where a bare quote would end the attribute and make
    // the rest a new onload attribute. That is why quotes must be escaped there as well as the
    // angle brackets in the title.
    QTest::newRow("markup is escaped with the native encoding")
        << "Site" << "</title><script>x()</script>" << "a\" onload=\"b" << true
        << head("&lt;/title&gt;&lt;script&gt;x()&lt;/script&gt;", "a&quot; onload=&quot;b",
                "About the site");
    // Without the native encoding the ampersand becomes a numeric reference, 38 being its
    // character code, while the row above expects named references.
    QTest::newRow("markup is escaped without it")
        << "Site" << "A & B" << "" << false << head("A &#38; B", "site, words", "About the site");
}

void TestPageHeadTexts::writeHead()
{
    QFETCH(QString, siteTitle);
    QFETCH(QString, pageTitle);
    QFETCH(QString, pageKeywords);
    QFETCH(bool, nativeEncoding);
    QFETCH(QString, expected);

    PageSite site;
    SiteGlobalSettings *settings = site.project.generalSettings();
    // The cast is not checked at run time. It relies on the project's settings keeping
    // LanguageDependantDataProject objects; the entries of a page are cast to
    // LanguageDependantDataPage instead.
    auto *siteTexts =
        static_cast<LanguageDependantDataProject *>(settings->languageData(QStringLiteral("en"), true));
    siteTexts->setTitle(siteTitle);
    siteTexts->setDescription(QStringLiteral("About the site"));
    siteTexts->setKeywords(QStringLiteral("site, words"));
    settings->use_native_utf8_encoding = nativeEncoding;
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"));
    PageSite::setPageTexts(page, QStringLiteral("en"), pageTitle, QString(), pageKeywords);
    // Another language's texts are not taken.
    PageSite::setPageTexts(page, QStringLiteral("fr"), QStringLiteral("Titre"),
                           QStringLiteral("Description"), QStringLiteral("mots"));

    // The second argument is the preview flag; false writes the page as for publishing.
    PageRun run(site, false);
    auto context = run.context(page->fileName(), QStringLiteral("en"), QStringLiteral("en"));
    // With a character already in the output, the comparison below also shows that writeHead
    // appends to what is there and puts nothing before the title.
    context->append(QStringLiteral(">"));
    page->writeHead(context.get());
    QCOMPARE(context->output(), QStringLiteral(">") + expected);
}

void TestPageHeadTexts::titleOfEveryPage_data()
{
    QTest::addColumn<QStringList>("siteTitles");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("pageTitle");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    // Site titles as "language=title", the language empty for the title
    // kept under no language.
    const QStringList both{"fr=Le Fournil", "en=The Bakehouse"};
    // The rows follow the order of choice: the page's own title alone, else page name and site
    // title joined by " - ", else whichever of these two exists, without the separator.
    QTest::newRow("the page's own title")
        << both << "Nos pains" << "Pains au levain" << "fr" << "Pains au levain";
    QTest::newRow("else the page's name with the site's title")
        << both << "Nos pains" << "" << "fr" << "Nos pains - Le Fournil";
    QTest::newRow("the site's title in the page's language")
        << both << "Nos pains" << "" << "en" << "Nos pains - The Bakehouse";
    // Two spaces are not an empty string, so a plain isEmpty() test on the page title would fail
    // this row.
    QTest::newRow("a blank page title counts as none")
        << both << "Nos pains" << "  " << "en" << "Nos pains - The Bakehouse";
    QTest::newRow("site title typed before the site had languages")
        << QStringList{"=Le Fournil"} << "Nos pains" << "" << "en" << "Nos pains - Le Fournil";
    // The site lists fr before en, so French is the main language and its title fills in for the
    // missing English one.
    QTest::newRow("a language without a site title takes the main language's")
        << QStringList{"fr=Le Fournil"} << "Contact" << "" << "en" << "Contact - Le Fournil";
    QTest::newRow("no site title: the page's name")
        << QStringList{} << "Nos pains" << "" << "fr" << "Nos pains";
    // This page is 2.wpml, an ordinary page. A home page without a name gets a translated word
    // instead, as homePageWithoutAName checks.
    QTest::newRow("no page name: the site's title")
        << both << "" << "" << "fr" << "Le Fournil";
}

void TestPageHeadTexts::titleOfEveryPage()
{
    QFETCH(QStringList, siteTitles);
    QFETCH(QString, pageName);
    QFETCH(QString, pageTitle);
    QFETCH(QString, language);
    QFETCH(QString, expected);

    PageSite site({QStringLiteral("fr"), QStringLiteral("en")});
    SiteGlobalSettings *settings = site.project.generalSettings();
    for (const QString &entry : siteTitles) {
        // Splits at the first equals sign: "fr=Le Fournil" gives the code fr and the title Le
        // Fournil, while "=Le Fournil" has it at 0 and gives an empty code. An entry needs the
        // sign, because with -1 both left() and mid() would return the whole text.
        const int equals = entry.indexOf(QLatin1Char('='));
        static_cast<LanguageDependantDataProject *>(settings->languageData(entry.left(equals), true))
            ->setTitle(entry.mid(equals + 1));
    }
    WebPageData *page = site.addPage(QStringLiteral("2.wpml"), true);
    page->setVirtualName(pageName);
    // The title is set in the tested language only, so an empty one leaves the page without any
    // title text to fall back on.
    PageSite::setPageTexts(page, language, pageTitle, QString(), QString());

    PageRun run(site, false);
    auto context = run.context(page->fileName(), language, language);
    page->writeHead(context.get());
    const QString output = context->output();
    // Only the first line is compared, which is enough because the title is written first. If the
    // output had no line feed, indexOf() would give -1 and mid() would return all of it, so the
    // comparison would still be made on the full text.
    QCOMPARE(output.mid(0, output.indexOf(QLatin1Char('\n'))),
             QStringLiteral("<title>") + expected + QStringLiteral("</title>"));
}

void TestPageHeadTexts::homePageWithoutAName_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("French copy") << true << "fr" << "Accueil - Le Fournil";
    QTest::newRow("English copy") << true << "en" << "Home - The Bakehouse";
    // Every copy of a page outside the languages is the page in the
    // language of the site's messages.
    QTest::newRow("outside the languages") << false << "" << "Accueil - Le Fournil";
}

// A new site's home page, as the empty model has it, has no name: the
// visitor reads "Home" in the page's language, never an English word on a
// page of another language.
void TestPageHeadTexts::homePageWithoutAName()
{
    QFETCH(bool, multilingual);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    const QString installed = QLatin1String(TestPaths::DatasDir) + QStringLiteral("/languages/");
    // QVERIFY leaves the function when it fails, so a row with translations that did not load
    // stops here and not at a puzzling title mismatch further down.
    QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("web_"), {QStringLiteral("fr")},
                                             {installed}));
    QVERIFY(LanguageSupport::loadTranslators(QStringLiteral("app_"), {QStringLiteral("en")},
                                             {installed}));
    PageSite site({QStringLiteral("fr"), QStringLiteral("en")});
    SiteGlobalSettings *settings = site.project.generalSettings();
    for (const char *code : {"fr", "en"})
        static_cast<LanguageDependantDataProject *>(settings->languageData(QLatin1String(code), true))
            ->setTitle(QLatin1String(code) == QLatin1String("fr") ? QStringLiteral("Le Fournil")
                                                                  : QStringLiteral("The Bakehouse"));
    // No virtual name is set, and index.wpml is the home page, so the name part of the title has
    // to come from the translations.
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"), multilingual);
    PageRun run(site, false);
    // The row outside the languages has an empty page language, so the third argument must name a
    // real one. It is fr, which explains why that row expects Accueil and the French site title.
    auto context = run.context(home->fileName(), language, language.isEmpty() ? QStringLiteral("fr") : language);
    home->writeHead(context.get());
    const QString output = context->output();
    QCOMPARE(output.mid(0, output.indexOf(QLatin1Char('\n'))),
             QStringLiteral("<title>") + expected + QStringLiteral("</title>"));
}

// The flag has an effect only when publishing: a context made for preview answers false even for a
// page that is marked.
void TestPageHeadTexts::underConstruction_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("expected");

    QTest::newRow("published under construction") << true << false << true;
    QTest::newRow("previewed as any page") << true << true << false;
    QTest::newRow("not under construction") << false << false << false;
}

void TestPageHeadTexts::underConstruction()
{
    QFETCH(bool, flag);
    QFETCH(bool, preview);
    QFETCH(bool, expected);

    PageSite site;
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"));
    page->setUnderConstruction(flag);
    PageRun run(site, preview);
    auto context = run.context(page->fileName(), QStringLiteral("fr"), QStringLiteral("fr"));
    QCOMPARE(page->isUnderConstruction(context.get()), expected);
    // Without a context there is no preview to take into account, so the bare flag comes back. In
    // the preview row the same page answers false above and true here.
    QCOMPARE(page->isUnderConstruction(nullptr), flag);

    page->writeHead(context.get());
    // A page published under construction gets no title element from writeHead; in the other rows
    // the title must be present.
    QCOMPARE(context->output().contains(QLatin1String("<title>")), !expected);
}

void TestPageHeadTexts::alternativeLanguage_data()
{
    QTest::addColumn<bool>("siteMultilingual");
    QTest::addColumn<bool>("pageMultilingual");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    // A code is replaced only if site and page are both multilingual and the page's variant for
    // that code names an alternative. In every other row the code comes back unchanged.
    QTest::newRow("variant names another language") << true << true << "de" << "en";
    QTest::newRow("variant without alternative") << true << true << "fr" << "fr";
    QTest::newRow("no variant for the language") << true << true << "it" << "it";
    QTest::newRow("page not multilingual") << true << false << "de" << "de";
    QTest::newRow("site not multilingual") << false << true << "de" << "de";
}

void TestPageHeadTexts::alternativeLanguage()
{
    QFETCH(bool, siteMultilingual);
    QFETCH(bool, pageMultilingual);
    QFETCH(QString, code);
    QFETCH(QString, expected);

    PageSite site(siteMultilingual
                      ? QStringList{QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("de")}
                      : QStringList{QStringLiteral("fr")});
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"), pageMultilingual);
    // The de variant names en in all rows, even for the site that has only fr. The last two rows
    // therefore show that the alternative is ignored, not that it is absent.
    static_cast<LanguageDependantDataPage *>(page->languageData(QStringLiteral("de"), true))
        ->setAlternativeLanguage(QStringLiteral("en"));
    // Gives fr a variant with no alternative set, which keeps its row apart from the one for it,
    // where no variant exists.
    page->languageData(QStringLiteral("fr"), true);

    QCOMPARE(page->alternativeLanguage(code), expected);
    // Looking a language up creates no variant for it.
    QVERIFY(!page->findLanguageData(QStringLiteral("it")));
}

void TestPageHeadTexts::visibleComponentsLeavesOutHiddenOnes()
{
    PageSite site;
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"));
    // Layer 1 is not hidden itself but lies in folder 0, which is. Its component must therefore be
    // left out through the parent, so a check of the layer's own hidden flag would not be enough.
    LayerItemData folder;
    folder.id = 0;
    folder.folder = true;
    folder.hidden = true;
    LayerItemData layer;
    layer.id = 1;
    layer.id_parent = 0;
    LayerItemData shownLayer;
    shownLayer.id = 2;
    LayerListData layers;
    for (const LayerItemData &item : {folder, layer, shownLayer})
        layers.items.append(item);
    page->setLayers(layers);

    // This component names no layer and no hidden language, so it is expected in every list.
    TestPageComponent *plain = PageSite::addComponent(page, QRect(0, 0, 10, 10));
    TestPageComponent *inHiddenFolder = PageSite::addComponent(page, QRect(0, 0, 10, 10));
    inHiddenFolder->geometry.layer = 1;
    TestPageComponent *onShownLayer = PageSite::addComponent(page, QRect(0, 0, 10, 10));
    onShownLayer->geometry.layer = 2;
    TestPageComponent *hiddenInEnglish = PageSite::addComponent(page, QRect(0, 0, 10, 10));
    hiddenInEnglish->hidden_langs = QStringList{QStringLiteral("en")};

    PageRun run(site, false);
    // The lists hold pointers and QCOMPARE compares them in sequence, so the order in which the
    // components were added is part of what is checked.
    const QList<TrelmDataGeneric *> expectedEnglish{plain, onShownLayer};
    auto english = run.context(page->fileName(), QStringLiteral("en"), QStringLiteral("en"));
    QList<TrelmDataGeneric *> list;
    page->visibleComponents(english.get(), list);
    QCOMPARE(list, expectedEnglish);

    const QList<TrelmDataGeneric *> expectedFrench{plain, onShownLayer, hiddenInEnglish};
    auto french = run.context(page->fileName(), QStringLiteral("fr"), QStringLiteral("fr"));
    // The list is emptied before it is used again, so components from the previous call cannot end
    // up in the comparison.
    list.clear();
    page->visibleComponents(french.get(), list);
    QCOMPARE(list, expectedFrench);

    // A page outside the site's languages shows every language's components.
    MultilanguageSupportSetting off;
    off.setEnabled(false);
    page->setMultilanguageSupport(off);
    list.clear();
    page->visibleComponents(english.get(), list);
    // Three of the four components: hiddenInEnglish is back although the context is still the
    // English one, while the component in the hidden folder stays out.
    QCOMPARE(list.size(), 3);
}

void TestPageHeadTexts::templateComponentsCountTheTemplatesLayersAndLanguages()
{
    PageSite site;
    WebPageData *templatePage = site.addPage(QStringLiteral("frame.wtml"));
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"));
    page->backgroundProperties()->setTemplateName(templatePage->fileName());

    // Layer 4 is known to the template only. The page's own component uses the same number, so a
    // lookup of layers in the wrong page would hide it or show templateHidden.
    LayerItemData hidden;
    hidden.id = 4;
    hidden.hidden = true;
    LayerListData templateLayers;
    templateLayers.items.append(hidden);
    templatePage->setLayers(templateLayers);
    TestPageComponent *templateShown = PageSite::addComponent(templatePage, QRect(0, 0, 5, 5));
    TestPageComponent *templateHidden = PageSite::addComponent(templatePage, QRect(0, 0, 5, 5));
    templateHidden->geometry.layer = 4;
    // Stays visible in the German page: the template stands in with English for German, so its
    // components are tested against en, and de in this list does not match.
    TestPageComponent *hiddenInGermanOnly = PageSite::addComponent(templatePage, QRect(0, 0, 5, 5));
    hiddenInGermanOnly->hidden_langs = QStringList{QStringLiteral("de")};
    // The template shows its English contents in German.
    static_cast<LanguageDependantDataPage *>(templatePage->languageData(QStringLiteral("de"), true))
        ->setAlternativeLanguage(QStringLiteral("en"));
    TestPageComponent *own = PageSite::addComponent(page, QRect(0, 0, 5, 5));
    // Layer 4 is hidden in the template only.
    own->geometry.layer = 4;

    // Hidden in the language the template shows for German.
    PageSite::addComponent(templatePage, QRect(0, 0, 5, 5))->hidden_langs =
        QStringList{QStringLiteral("en")};

    PageRun run(site, false);
    auto german = run.context(page->fileName(), QStringLiteral("de"), QStringLiteral("de"));
    QList<TrelmDataGeneric *> list;
    page->visibleComponents(german.get(), list);
    // The page's own components come first, then the template's in the order they were added. Of
    // the five components two are missing: the one on the template's hidden layer and the one
    // hidden in English.
    const QList<TrelmDataGeneric *> expected{own, templateShown, hiddenInGermanOnly};
    QCOMPARE(list, expected);
}

// The flags run parallel to the list: entry i is true when component i was taken from the
// template. The argument is optional, and the other tests leave it out.
void TestPageHeadTexts::templateFlags()
{
    PageSite site;
    WebPageData *templatePage = site.addPage(QStringLiteral("frame.wtml"));
    WebPageData *footer = site.addPage(QStringLiteral("footer.wpml"));
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"));
    page->backgroundProperties()->setTemplateName(templatePage->fileName());
    // The footer of a page on a template is the template's.
    templatePage->backgroundProperties()->setPageFooter(footer->fileName());
    TestPageComponent *own = PageSite::addComponent(page, QRect(0, 0, 5, 5));
    TestPageComponent *fromTemplate = PageSite::addComponent(templatePage, QRect(0, 0, 5, 5));
    TestPageComponent *fromFooter = PageSite::addComponent(footer, QRect(0, 0, 5, 5));

    // The list tells which components are the template's; the template's
    // own list, written into other pages at the same time, tells its
    // components as its own.
    PageRun run(site, false);
    auto context = run.context(page->fileName(), QStringLiteral("fr"), QStringLiteral("fr"));
    QList<TrelmDataGeneric *> list;
    QVector<bool> flags;
    page->visibleComponents(context.get(), list, &flags);
    // The extra parentheses are needed because the preprocessor would take the comma between the
    // braces as a separator of macro arguments. The footer's component is expected in neither list
    // nor flags, since the footer is a page of its own.
    QCOMPARE(list, (QList<TrelmDataGeneric *>{own, fromTemplate}));
    QCOMPARE(flags, (QVector<bool>{false, true}));

    list.clear();
    flags.clear();
    // The context still belongs to contact.wpml, yet the flag is now false. What counts as the
    // template's is decided by the page whose method is called, not by the page of the context.
    templatePage->visibleComponents(context.get(), list, &flags);
    QCOMPARE(list, QList<TrelmDataGeneric *>{fromTemplate});
    QCOMPARE(flags, QVector<bool>{false});

    list.clear();
    flags.clear();
    footer->visibleComponents(context.get(), list, &flags);
    QCOMPARE(list, QList<TrelmDataGeneric *>{fromFooter});
    QCOMPARE(flags, QVector<bool>{false});
}

void TestPageHeadTexts::effectivePageProperties()
{
    PageSite site;
    WebPageData *templatePage = site.addPage(QStringLiteral("frame.wtml"));
    WebPageData *page = site.addPage(QStringLiteral("contact.wpml"));
    PageRun run(site, false);
    auto context = run.context(page->fileName(), QStringLiteral("fr"), QStringLiteral("fr"));

    // Pointers are compared, so the method must return the properties object itself and not an
    // equal copy. One context serves all four cases, so the template name has to be looked up
    // again at each call.
    QCOMPARE(page->effectivePageProperties(context.get()), page->backgroundProperties());
    page->backgroundProperties()->setTemplateName(templatePage->fileName());
    QCOMPARE(page->effectivePageProperties(context.get()), templatePage->backgroundProperties());
    // A name that matches no page falls back to the page's own properties, so the result is not
    // null.
    page->backgroundProperties()->setTemplateName(QStringLiteral("missing.wtml"));
    QCOMPARE(page->effectivePageProperties(context.get()), page->backgroundProperties());
    // A page that names itself as its template counts as having none.
    page->backgroundProperties()->setTemplateName(page->fileName());
    QCOMPARE(page->effectivePageProperties(context.get()), page->backgroundProperties());
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included after it for the meta-object code to be built.
QUILLORA_TEST_GUILESS_MAIN(TestPageHeadTexts)
#include "tst_pageheadtexts.moc"
