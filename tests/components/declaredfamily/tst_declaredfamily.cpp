#include "components/declaredfamily/samplebadgefamily.h"
#include "components/declaredfamily/trelmdatasamplebadge.h"
#include "components/declaredfamily/trelmmodulesamplebadge.h"
#include "editor/framework/componentinsertionactions.h"
#include "editor/framework/componentregistry.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/inspectorgeometry.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/resources/librariesresource.h"
#include "support/actionsetwindow.h"
#include "support/loadedscripts.h"
#include "support/editorsite.h"
#include "support/englishtexts.h"
#include "support/generationrun.h"
#include "support/pageeditorwindow.h"
#include "support/pagescriptprobe.h"
#include "support/testfiles.h"
#include "support/testinstallation.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/menus/actionregistry.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The sample badge family of this folder, built, registered, inserted,
// published and run as the program's families are (src/README.md, "How to
// add a family"). Then families whose script may wait for the first paint,
// declared here twice over: the two declarations differ in their names and
// in the file of the script alone.

// Drawn and written as the badge is, with a text of its own.
class SampleRibbon : public TrelmDataSampleBadge
{
public:
    QString generateHtml(HTMLElementTemplateContext *) override
    {
        return QStringLiteral("<span class=\"sample-ribbon\">ribbon</span>");
    }
};

class TrelmDataSampleRibbon : public SampleRibbon
{
    QUILLORA_XML_CLASS
};
QUILLORA_XML_CLASS_NAME(TrelmDataSampleRibbon);

class TrelmDataRenamedRibbon : public SampleRibbon
{
    QUILLORA_XML_CLASS
};
QUILLORA_XML_CLASS_NAME(TrelmDataRenamedRibbon);

namespace {

const char BadgeScript[] = "quillora_sample_badge.js";
const char RibbonScript[] = "zu_ribbon/quillora_ribbon.js";
const char RenamedRibbonScript[] = "zu_ribbon/quillora_ribbon_renamed.js";
// Which state the document is in when the script runs.
const char RibbonCode[] = "window.sampleRibbon = document.readyState;\n";

// The ribbon's script shows the ribbon once the page has shown, with the
// site's dialogs read before it.
template <class Data>
ComponentFamily ribbonFamily(const QString &name, ScriptGroupName groupName, const char *menuName,
                             int rank, const QString &script)
{
    ComponentFamily family;
    family.name = name;
    family.storedClasses = {XmlMapping::kind<Data>()};
    ComponentRegistry::Kind ribbon = ComponentRegistry::kindOf<Data, TrelmModuleSampleBadge>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Content, rank),
        {ComponentRegistry::page<InspectorGeometry>()});
    ribbon.insertion.nameContext = "SampleRibbon";
    ribbon.insertion.nameSource = menuName;
    // It has no icon of its own.
    ribbon.insertion.icon.clear();
    family.kinds.append(ribbon);
    ComponentKinds::ScriptGroup group(groupName);
    group.files = QStringList{script};
    group.headFiles = group.files;
    group.place = {ComponentKinds::HeadPlace::After, PlatformScripts::Dialog};
    group.loading = ComponentKinds::ScriptLoading::AfterFirstPaint;
    group.needs = {PlatformScripts::Dialog};
    family.scriptGroups.append(group);
    family.kindScripts.append({Data::registeredName, {groupName}, nullptr});
    return family;
}

QString sourceFile(const char *name)
{
    return QLatin1String(TestPaths::SourceDir) + QStringLiteral("/tests/components/declaredfamily/")
           + QLatin1String(name);
}

} // namespace

class tst_DeclaredFamily : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listedInsertedAndPublishedWithItsScript();
    void waitingScriptFollowsItsDeclaration_data();
    void waitingScriptFollowsItsDeclaration();
    void secondFamilyInItsPlaceIsRefused();

private:
    std::unique_ptr<TestInstallation> m_installation;
    std::unique_ptr<EnglishTexts> m_english;
};

void tst_DeclaredFamily::initTestCase()
{
    // The build's installation with what the build copied of the family's
    // folder: its script among the library files. The ribbons' scripts are
    // written there.
    m_installation = std::make_unique<TestInstallation>(QStringLiteral(QUILLORA_TEST_FAMILY_DATAS));
    QVERIFY(m_installation->isValid());
    const QString libraries = m_installation->libraryFolder();
    QVERIFY(QFileInfo(libraries + QLatin1String(BadgeScript)).isFile());
    for (const char *script : {RibbonScript, RenamedRibbonScript})
        QVERIFY(TestFiles::writeText(libraries + QLatin1String(script), RibbonCode));
    // The menu in English: the badge's name is the English text of its
    // editor object's "Component Name".
    m_english = std::make_unique<EnglishTexts>(QStringList{sourceFile("samplebadge_en.ts")});
    QVERIFY(m_english->isLoaded());

    // Registered as the program's list of kinds registers the program's
    // families, its scripts looked for in the installation.
    ComponentRegistry &registry = ComponentRegistry::instance();
    registry.setLibraryFolder(libraries);
    QString error;
    QVERIFY2(registry.registerFamily(SampleBadgeFamily::declaration(), &error), qPrintable(error));
    QVERIFY2(registry.registerFamily(
                 ribbonFamily<TrelmDataSampleRibbon>(QStringLiteral("sample ribbon"),
                                                     ScriptGroupName("SAMPLE_RIBBON"),
                                                     "Sample ribbon", 88,
                                                     QLatin1String(RibbonScript)),
                 &error),
             qPrintable(error));
    QVERIFY2(registry.registerFamily(
                 ribbonFamily<TrelmDataRenamedRibbon>(QStringLiteral("renamed ribbon"),
                                                      ScriptGroupName("RENAMED_RIBBON"),
                                                      "Renamed ribbon", 89,
                                                      QLatin1String(RenamedRibbonScript)),
                 &error),
             qPrintable(error));
}

void tst_DeclaredFamily::cleanupTestCase()
{
    m_english.reset();
    m_installation.reset();
}

void tst_DeclaredFamily::listedInsertedAndPublishedWithItsScript()
{
    EditorSite site;
    QVERIFY(site.opened);
    site.project.buildVirtualFolders(false);
    site.project.staticFiles()->rebuild();
    QVERIFY(!site.project.staticFiles()->libraryFileUrl(QLatin1String(BadgeScript), false).isEmpty());

    // A site without the family's component leaves its script out.
    QTemporaryDir before;
    GenerationRun plain(&site.project, before.path() + QLatin1Char('/'), true);
    QVERIFY(plain.generate());
    QVERIFY(!plain.generatedFiles().contains(QLatin1String(BadgeScript)));
    QVERIFY(plain.generatedFiles().contains(QStringLiteral("quillora_tools.js")));

    PageEditorWindow editorWindow(site.project);
    QVERIFY(editorWindow.show());
    QVERIFY(site.project.openPage(QStringLiteral("index.wpml"), true));

    // Listed last in its section, under its English name and its icon.
    ActionSetWindow window;
    window.pageView = editorWindow.view();
    ActionRegistry registry;
    ComponentInsertionActions insertion(&window, &window, registry, &window.toolBar, nullptr,
                                        window.groups);
    QMenu menu;
    insertion.fillMenu(&menu, &registry);
    const QList<QAction *> entries = menu.actions();
    int separator = 0;
    while (separator < entries.size() && !entries.at(separator)->isSeparator())
        ++separator;
    QVERIFY(separator > 0 && separator < entries.size());
    QAction *command = entries.at(separator - 1);
    QCOMPARE(command->data().toString(), TrelmDataSampleBadge::registeredName);
    QCOMPARE(command->text(), QStringLiteral("Sample badge"));
    const QImage icon(sourceFile("icons/TrelmDataSampleBadge.png"));
    QVERIFY(!icon.isNull());
    QCOMPARE(command->icon().pixmap(icon.size()).toImage().convertToFormat(icon.format()), icon);

    // Its command inserts one into the page, with its own editor object.
    command->trigger();
    WysiwygComponent *placed = nullptr;
    for (WysiwygComponent *item : editorWindow.view()->scene()->selectedComponents())
        placed = item;
    QVERIFY(placed);
    QVERIFY(dynamic_cast<TrelmDataSampleBadge *>(placed->componentData()));
    QVERIFY(qobject_cast<TrelmModuleSampleBadge *>(placed->module()));
    QString pageName = QStringLiteral("index.wpml");
    QVERIFY(site.project.savePage(pageName));

    // Published, the page includes the family's script, which the site
    // publishes now.
    QTemporaryDir output;
    const QString folder = output.path() + QLatin1Char('/');
    GenerationRun run(&site.project, folder, true);
    QVERIFY(run.generate());
    QVERIFY(run.generatedFiles().contains(QLatin1String(BadgeScript)));
    QCOMPARE(TestFiles::readText(folder + QLatin1String(BadgeScript)),
             TestFiles::readText(sourceFile("scripts/quillora_sample_badge.js")));
    QString pageFile;
    for (const QString &file : run.generatedFiles()) {
        if (file.startsWith(QLatin1String("index")) && file.endsWith(QLatin1String(".html")))
            pageFile = folder + file;
    }
    const QString page = QString::fromUtf8(TestFiles::readText(pageFile));
    QVERIFY(page.contains(QLatin1String("<span class=\"sample-badge\">badge</span>")));
    const int script = page.indexOf(QStringLiteral("src=\"") + QLatin1String(BadgeScript)
                                    + QStringLiteral("?v="));
    QVERIFY2(script > 0, qPrintable(page));
    // In the head, before the tools every page reads last.
    QVERIFY(script < page.indexOf(QLatin1String("src=\"quillora_tools.js")));
    QVERIFY(script < page.indexOf(QLatin1String("</head>")));

    // In a browser, the script marks the page's badge once the page is read.
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        pageFile, QStringLiteral("'badges ' + window.sampleBadge + ' '"
                                 " + document.querySelectorAll('.sample-badge-marked').length"));
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString report = PageScriptProbe::report(browser);
    QVERIFY2(browser.dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("badges 1 interactive 1"))
                 || browser.dom.contains(QLatin1String("badges 1 complete 1")),
             qPrintable(report));
    WebProject::setCurrent(nullptr);
}

void tst_DeclaredFamily::waitingScriptFollowsItsDeclaration_data()
{
    QTest::addColumn<QString>("dataClass");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("otherScript");

    QTest::newRow("as declared") << TrelmDataSampleRibbon::registeredName
                                 << QString::fromLatin1(RibbonScript)
                                 << QString::fromLatin1(RenamedRibbonScript);
    QTest::newRow("renamed in the declaration")
        << TrelmDataRenamedRibbon::registeredName << QString::fromLatin1(RenamedRibbonScript)
        << QString::fromLatin1(RibbonScript);
}

void tst_DeclaredFamily::waitingScriptFollowsItsDeclaration()
{
    QFETCH(QString, dataClass);
    QFETCH(QString, script);
    QFETCH(QString, otherScript);

    // A ribbon on the template, which every page shows but "plain.wpml".
    EditorSite site;
    QVERIFY(site.opened);
    site.project.buildVirtualFolders(false);
    site.project.staticFiles()->rebuild();
    WebPageData *frame = site.project.loadPage(QStringLiteral("t.wtml"));
    QVERIFY(frame);
    std::unique_ptr<XmlMapping> ribbon = XmlMapping::createByClassName(dataClass);
    auto *component = dynamic_cast<TrelmDataGeneric *>(ribbon.get());
    QVERIFY(component);
    component->geometry.pos = QPoint(40, 300);
    component->geometry.size = QSize(120, 30);
    frame->components().append(std::move(ribbon));
    frame->markModified();
    QVERIFY(frame->save());

    QTemporaryDir output;
    const QString folder = output.path() + QLatin1Char('/');
    GenerationRun run(&site.project, folder);
    QVERIFY(run.generate());
    // Published under its declared name, the other declaration's left out.
    QCOMPARE(QString::fromUtf8(TestFiles::readText(folder + script)), QString::fromLatin1(RibbonCode));
    QVERIFY(!QFileInfo::exists(folder + otherScript));

    QStringList pages;
    for (const QString &file : run.generatedFiles()) {
        if (!file.endsWith(QLatin1String(".html")) || file.contains(QLatin1Char('/')))
            continue;
        const QString page = QString::fromUtf8(TestFiles::readText(folder + file));
        QVERIFY2(!page.contains(otherScript), qPrintable(file));
        QVERIFY2(!LoadedScripts::names(page).contains(otherScript), qPrintable(file));
        if (file.startsWith(QLatin1String("trelm_plain"))) {
            QVERIFY2(!page.contains(script), qPrintable(file));
            QVERIFY2(!LoadedScripts::names(page).contains(script), qPrintable(file));
            continue;
        }
        pages.append(file);
        QVERIFY2(page.contains(QLatin1String("<span class=\"sample-ribbon\">ribbon</span>")),
                 qPrintable(file));
        // No line of the head reads it: the page's loader fetches it once
        // the page has shown, after the dialogs it needs.
        QVERIFY2(!page.contains(QStringLiteral("src=\"") + script), qPrintable(file));
        // The names in the loader's list, in their order.
        const QStringList names = LoadedScripts::names(page);
        QVERIFY2(!names.isEmpty(), qPrintable(page));
        const int own = names.indexOf(script);
        QVERIFY2(own > 0, qPrintable(names.join(QLatin1Char(' '))));
        QCOMPARE(names.at(own - 1), QStringLiteral("quillora_dialog.js"));
        QCOMPARE(names.at(own + 1), QStringLiteral("jquery.mousewheel.js"));
    }
    pages.sort();
    // The template's own page too.
    QCOMPARE(pages, (QStringList{QStringLiteral("index.html"), QStringLiteral("index_fr.html"),
                                 QStringLiteral("trelm_other.html"),
                                 QStringLiteral("trelm_other_fr.html"),
                                 QStringLiteral("trelm_t.wtml.html"),
                                 QStringLiteral("trelm_t.wtml_fr.html")}));

    // In a browser, the script runs once the page is read.
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        folder + pages.first(), QStringLiteral("'ribbon ' + window.sampleRibbon"));
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString report = PageScriptProbe::report(browser);
    QVERIFY2(browser.dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("ribbon interactive"))
                 || browser.dom.contains(QLatin1String("ribbon complete")),
             qPrintable(report));
    WebProject::setCurrent(nullptr);
}

void tst_DeclaredFamily::secondFamilyInItsPlaceIsRefused()
{
    // Another family wanting the badge's place in the menu, then its name
    // there, then its script group: each refused with both families named,
    // and nothing taken in.
    ComponentFamily other = SampleBadgeFamily::declaration();
    other.name = QStringLiteral("other badge");
    other.storedClasses = {{QStringLiteral("TrelmDataOtherBadge"),
                            &XmlMapping::createInstance<TrelmDataSampleBadge>}};
    other.kinds.first().dataClass = QStringLiteral("TrelmDataOtherBadge");
    other.kindScripts.clear();
    QString error;
    QVERIFY(!ComponentRegistry::instance().registerFamily(other, &error));
    QCOMPARE(error, QStringLiteral("The component family \"other badge\" is refused: the place "
                                   "of its kind \"TrelmDataOtherBadge\" in the insertion menu "
                                   "(section 0, rank 90) is the \"sample badge\" family's kind "
                                   "\"TrelmDataSampleBadge\"'s already."));

    other.kinds.first().insertion.rank = 91;
    QVERIFY(!ComponentRegistry::instance().registerFamily(other, &error));
    QCOMPARE(error, QStringLiteral("The component family \"other badge\" is refused: the name "
                                   "of its kind \"TrelmDataOtherBadge\" in the insertion menu is "
                                   "the \"sample badge\" family's kind \"TrelmDataSampleBadge\"'s "
                                   "already."));

    other.kinds.first().insertion.nameSource = "Other badge";
    QVERIFY(!ComponentRegistry::instance().registerFamily(other, &error));
    QCOMPARE(error, QStringLiteral("The component family \"other badge\" is refused: the script "
                                   "group \"SAMPLE_BADGE\" is the \"sample badge\" family's "
                                   "already."));
    QVERIFY(!ComponentRegistry::instance().familyNames().contains(QStringLiteral("other badge")));
    QVERIFY(!XmlMapping::isRegisteredClass(QStringLiteral("TrelmDataOtherBadge")));
}

QUILLORA_TEST_MAIN(tst_DeclaredFamily)
#include "tst_declaredfamily.moc"
