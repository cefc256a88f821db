/*
 * Drives one menu through a single long test: the editor scene fills it, the test gives it a link
 * and labels, a page stores a copy, the site is written to disk and reopened, then generated, and
 * a headless browser reports what it shows. Each stage works on the result of the one before, so
 * their order is fixed. The menu's XML text ties the stages together, as it must be equal after
 * reopening and again after generating. The current project and the working folder are
 * process-wide state that the test sets and puts back by hand.
 */
#include "support/pageviewstandin.h"
#include "support/reopenedsite.h"
#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"
#include "menufontfixture.h"

#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "support/generationrun.h"
#include "support/loadedscripts.h"
#include "support/pagescriptprobe.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDir>
#include <QtTest>

// A menu placed on a page of a two-language site, labelled in both,
// saved, read again and published, then shown by a real browser in each
// language.
class TestMenuPublishing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placedSavedPublishedAndShown();

private:
    QString m_previousFolder;
};

void TestMenuPublishing::initTestCase()
{
    QVERIFY(MenuFontFixture::pinned);
    // Read before the folder changes, because cleanupTestCase returns to this path.
    m_previousFolder = QDir::currentPath();
    // The installation data of this build: the page libraries.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    // Checked here because QtTest runs no test function once initTestCase has failed: a missing
    // library is reported at once and not as a menu that stays dead in the browser.
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "quillora_menu.js"));
}

void TestMenuPublishing::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestMenuPublishing::placedSavedPublishedAndShown()
{
    SiteFolder site({QStringLiteral("fr"), QStringLiteral("en")});
    site.project.staticFiles()->rebuild();
    WebProject::setCurrent(&site.project);
    WebPageData *home = site.addPage(QStringLiteral("index.wpml"));
    WebPageData *contact = site.addPage(QStringLiteral("contact.wpml"));

    // Placed as the user places it: the editor object fills a new menu.
    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 1000);
    // The page view of the editor, showing the site in English.
    PageViewStandIn view;
    view.setLanguage(QStringLiteral("en"));
    view.attachScene(&scene);
    // A default menu is turned into XML and handed to the scene, which builds its own component
    // from it and returns the id to look it up by.
    WysiwygComponent *item = scene.componentById(scene.createComponent(
        QStringLiteral("TrelmDataDynMenu"), TrelmDataDynMenu().toXmlString("dump", true), true,
        QString(), true));
    QVERIFY(item);
    // This pointer reaches the data inside the scene's component, so the edits below change what
    // geometryChanged later lays out.
    auto *menu = dynamic_cast<TrelmDataDynMenu *>(item->componentData());
    QVERIFY(menu);
    QCOMPARE(menu->menu_data.children().size(), 3);
    // The sample labels are in the edited language; the other one was
    // given empty labels by the layout pass.
    QCOMPARE(menu->languageData(QStringLiteral("en"), false)->labels().size(), 6);
    QCOMPARE(menu->languageData(QStringLiteral("fr"), false)->labels().size(), 6);
    QVERIFY(menu->languageData(QStringLiteral("fr"), false)->labels().at(0).label().isEmpty());
    menu->geometry.pos = QPoint(20, 40);
    // The browser check at the end expects this same size, "box 400 30"; change both together.
    menu->geometry.size = QSize(400, 30);
    // The last entry leads to the contact page; each language gets its labels.
    menu->menu_data.children()[2].nodeData().link().setTypeValue(HyperLink::PageLink);
    menu->menu_data.children()[2].nodeData().link().setUrl(QStringLiteral("contact.wpml"));
    // Labels form one flat list in tree order, an entry followed by its children. Here 0 is the
    // first top-level entry, 1 to 3 are its children, and 4 and 5 are the other two top-level
    // entries. That makes the six labels counted above for three top-level entries.
    const QMap<QString, QStringList> labels = {
        {QStringLiteral("fr"), {"Accueil", "Chaises", "Tables", "Bureaux", "Produits", "Contactez-nous"}},
        {QStringLiteral("en"), {"Home", "Chairs", "Tables", "Desks", "Products", "Contact us"}}};
    for (auto language = labels.cbegin(); language != labels.cend(); ++language) {
        TrelmLanguageDataDynMenu *record = menu->languageData(language.key());
        // The record already holds six labels, so without clearing them the new texts would land
        // at 6 to 11 and the entries would keep the old ones.
        record->clearLabels();
        for (const QString &text : language.value())
            record->appendLabel(DynMenuLabel(text));
    }
    // The editor fits every language into the box.
    item->module()->geometryChanged(QStringLiteral("resizing"));
    // Index 2 is the last of the three top-level entries, so the whole bar fits in both languages;
    // the browser check relies on that when it expects three cells.
    for (const QString &language : labels.keys())
        QCOMPARE(menu->languageData(language, false)->indexVisibleTopmenu(), 2);
    // The page gets a clone, while the scene's own menu stays untouched and serves below as the
    // reference for the reread one.
    home->components().append(menu->clone());

    // Saved with the site, then the site is opened again from its folder.
    QString error;
    QVERIFY2(home->save(&error), qPrintable(error));
    QVERIFY2(contact->save(&error), qPrintable(error));
    site.project.projectFileName() = QStringLiteral("web_project.xml");
    QVERIFY(site.project.save());
    // The first project stops being the current one before its folder is opened a second time.
    WebProject::setCurrent(nullptr);
    ReopenedSite reopenedSite(site.root());
    QVERIFY(reopenedSite.isOpen());
    WebProject &reopened = reopenedSite.project();
    WebPageData *reread = reopened.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(reread);
    QCOMPARE(reread->components().size(), 1);
    auto *stored = dynamic_cast<TrelmDataDynMenu *>(reread->components().at(0));
    QVERIFY(stored);
    const QString dump = stored->toXmlString(QStringLiteral("dump"), false);
    // Comparing the whole text catches a field lost in saving or reading, even one the test never
    // sets.
    QCOMPARE(dump, menu->toXmlString(QStringLiteral("dump"), false));

    GenerationRun run(&reopened, site.preview(), true);
    QVERIFY(run.generate());
    // Generating changed nothing of the menu.
    QCOMPARE(stored->toXmlString(QStringLiteral("dump"), false), dump);

    const QStringList files = run.generatedFiles();
    for (auto language = labels.cbegin(); language != labels.cend(); ++language) {
        QString pageFile;
        // A name with this language's suffix wins and ends the search; a name without an
        // underscore is kept only as a fallback while the search goes on. For "fr", "index.html"
        // would be taken first and then replaced by "index_fr.html", while "index_en.html" is
        // passed over.
        for (const QString &file : files) {
            if (file.startsWith(QLatin1String("index")) && file.endsWith(QLatin1String(".html"))
                && (file.contains(QLatin1Char('_') + language.key()) || !file.contains(QLatin1Char('_')))) {
                pageFile = file;
                if (file.contains(QLatin1Char('_') + language.key()))
                    break;
            }
        }
        QVERIFY2(!pageFile.isEmpty(), qPrintable(files.join(QLatin1Char(' '))));
        const QByteArray page = TestFiles::readText(site.preview() + pageFile);
        QVERIFY(page.contains("zu-dynmenu"));
        QVERIFY(LoadedScripts::names(QString::fromUtf8(page))
                    .contains(QLatin1String("quillora_menu.js")));
        // The script returns four lines of text, which the checks below look for in the page's
        // DOM. A "config" value other than "none" means a script has attached its settings to the
        // box. "sub" searches the first cell's class attribute for the first child's label in
        // single quotes, such as 'Chairs', and gives -1 when it is absent. That label is pasted
        // into a JavaScript string, so it must hold no quote itself.
        const HeadlessBrowser::Result browser = PageScriptProbe::show(
            site.preview() + pageFile,
            QString("(function () {\n"
                    "  var box = document.querySelector('div.zu-dynmenu');\n"
                    "  var cells = box.querySelectorAll('td.zuDynmenu-item');\n"
                    "  var texts = [];\n"
                    "  for (var i = 0; i < cells.length; ++i) texts.push(cells[i].textContent);\n"
                    "  var r = box.getBoundingClientRect();\n"
                    "  return 'config ' + (box.zuMenuConfig ? box.zuMenuConfig.root_extend : 'none')\n"
                    "    + '\\nbox ' + r.width + ' ' + r.height\n"
                    "    + '\\nlabels ' + texts.join('|')\n"
                    "    + '\\nsub ' + cells[0].getAttribute('class').indexOf(\"'\" + '" + language.value().at(1) + "' + \"'\");\n"
                    "})()"));
        QVERIFY2(browser.finished, "chromium is needed for this test");
        const QString &dom = browser.dom;
        const QString report = PageScriptProbe::report(browser);
        QVERIFY2(dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
        QVERIFY2(dom.contains(QLatin1String("config false")), qPrintable(report));
        QVERIFY2(dom.contains(QLatin1String("box 400 30")), qPrintable(report));
        const QStringList &texts = language.value();
        // The bar shows the top-level labels of this language, a space as
        // the non-breaking space the page writes.
        QStringList shown = {texts.at(0), texts.at(4), texts.at(5)};
        // "Contact us" is looked for as "Contact&nbsp;us", since a serialised DOM writes the
        // non-breaking space as an entity.
        shown.replaceInStrings(QStringLiteral(" "), QStringLiteral("&nbsp;"));
        QVERIFY2(dom.contains(QStringLiteral("labels ") + shown.join(QLatin1Char('|'))),
                 qPrintable(report));
        QVERIFY2(!dom.contains(QLatin1String("sub -1")), qPrintable(report));
    }
    // Cleared while both site objects are still alive, as they are destroyed when the function
    // returns.
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(TestMenuPublishing)
#include "tst_menupublishing.moc"
