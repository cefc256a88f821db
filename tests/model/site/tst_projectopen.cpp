/*
 * Checks how WebProject opens, saves and closes a site, using small sites written to temporary
 * folders. makeOpenedSite() writes such a site; a test loads it, changes it in memory, closes or
 * reloads it, then compares both the object and the files on disk. Editor plays the view: once
 * attached, it is asked whether the current page may be left and hears of loaded pages and closed
 * sites. initTestCase() must run first, because it moves the process into the folder holding the
 * version file.
 */
#include "model/resources/sitemapresource.h"
#include "model/resources/generationresource.h"
#include "model/site/pagecache.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "support/sitefiles.h"
#include "support/siteviewstandin.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QtTest>

namespace {

// Folders are made first, since opening a file for writing does not create them; the result is
// false when either step fails.
bool writeOpenedFile(const QString &path, const QByteArray &text)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && TestFiles::writeText(path, text);
}

// A site folder with a home page, another page, a template, an image and
// the given project file (none when empty).
QString makeOpenedSite(const QString &folder, const QByteArray &project)
{
    // The returned root ends with a slash however the folder was given, so names can be appended
    // directly and tests can compare it with rootFolder().
    const QString root = folder.endsWith('/') ? folder : folder + '/';
    writeOpenedFile(root + "web_pages/index.wpml", SiteFiles::pageText("Home"));
    writeOpenedFile(root + "web_pages/contact.wpml", SiteFiles::pageText("Contact"));
    writeOpenedFile(root + "web_pages/frame.wtml", SiteFiles::pageText("Frame"));
    // QImage::save() does not create folders, so in a new site the first save fails; the right
    // side of || then makes the folder and saves again.
    TestFiles::gradientImage(QSize(8, 8)).save(root + "resources/images/logo.png")
        || (QDir().mkpath(root + "resources/images")
            && TestFiles::gradientImage(QSize(8, 8)).save(root + "resources/images/logo.png"));
    if (!project.isEmpty())
        writeOpenedFile(root + "web_project.xml", project);
    return root;
}

// Answers the leave-page question as told and counts what it is asked.
class Editor : public QObject, public SiteViewStandIn
{
    Q_OBJECT
public:
    bool proceed = true;
    bool save = false;
    int questions = 0;
    QStringList loaded;
    int closed = 0;
    // The count goes up before the answer is given, so a refused question is counted too. Both
    // fields are read when asked, so a test may set them at any time before.
    LeaveAnswer leaveCurrentPage() override
    {
        ++questions;
        return LeaveAnswer{proceed, save};
    }
    // Without this call the project has no view to ask, a case closeModes() uses on purpose.
    // Passing this as the context ends both connections when the Editor is destroyed.
    void attach(WebProject &project)
    {
        project.setView(this);
        connect(&project, &WebProject::sig_page_loaded, this,
                [this](const QString &name) { loaded << name; });
        connect(&project, &WebProject::sig_project_closed, this, [this] { ++closed; });
    }
};

} // namespace

// Qt Test runs initTestCase() first; a slot whose name ends in _data fills the table of the test
// it is named after. The tests share the installation folder and the working directory, not their
// projects.
class tst_ProjectOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openFolderWithoutSlash();
    void openProjectFileByPath();
    void folderWithoutProjectFile_data();
    void folderWithoutProjectFile();
    void damagedProjectFileIsKept();
    void oversizedProjectFileIsNotRead();
    void nothingLeaksIntoTheNextSite();
    void siteSurvivesSaveAndReopen();
    void pagesReadAtOnce();
    void closeWithoutSite();
    void closeModes_data();
    void closeModes();
    void cancelKeepsTheSite();
    void cancelledCloseStopsOpening();
    void leavingWithModeOneNeverAsks();
    void closeWhileMutedTellsTheViews();

private:
    // Has to outlive the tests: the working directory is inside it, and a QTemporaryDir deletes
    // its folder when destroyed.
    QTemporaryDir m_installation;
};

void tst_ProjectOpen::initTestCase()
{
    // The running version comes from the installation's version file.
    QVERIFY(writeOpenedFile(m_installation.filePath(
                          "datas/products/version_changes/trelmatic4-version.xml"),
                      "<?xml version=\"1.0\"?><trelmatic_version><version_list>"
                      "<v><os val=\"\"/><number val=\"4.5.2\"/>"
                      "<auto_notification val=\"false\"/><url val=\"http://x/\"/>"
                      "</v></version_list></trelmatic_version>"));
    QVERIFY(QDir::setCurrent(m_installation.path()));
}

void tst_ProjectOpen::openFolderWithoutSlash()
{
    QTemporaryDir dir;
    // No closing slash, and a space in the name. The site name is the last part, "My site", while
    // rootFolder() comes back with the slash added.
    const QString folder = dir.path() + "/sites/My site";
    makeOpenedSite(folder, SiteFiles::currentProjectText());
    WebProject project;
    QVERIFY(project.load(folder, false));
    QVERIFY(project.isOpen());
    QCOMPARE(project.siteName(), QStringLiteral("My site"));
    QCOMPARE(project.projectContext().rootFolder(), folder + '/');
    QCOMPARE(project.projectFileName(), QStringLiteral("web_project.xml"));
    QCOMPARE(project.projectContext().homePageName(), QStringLiteral("index.wpml"));
    QCOMPARE(project.globalResourceKeys().size(), 14);
}

void tst_ProjectOpen::openProjectFileByPath()
{
    QTemporaryDir dir;
    // No web_project.xml is written here, so if one turned up later, save() would have used the
    // default name instead of the opened one.
    const QString root = makeOpenedSite(dir.path() + "/sites/My site", QByteArray());
    QVERIFY(writeOpenedFile(root + "copy.xml",
                            SiteFiles::currentProjectText(
                                "index.wpml", "  <prestashop_current_install val=\"shop\"/>\n")));
    WebProject project;
    QVERIFY(project.load(root + "copy.xml", false));
    QCOMPARE(project.projectContext().rootFolder(), root);
    QCOMPARE(project.projectFileName(), QStringLiteral("copy.xml"));
    QCOMPARE(project.siteName(), QStringLiteral("My site"));
    QCOMPARE(project.shopInstallName(), QStringLiteral("shop"));
    // Saving writes back to the file that was opened.
    QVERIFY(project.save());
    QVERIFY(!QFileInfo::exists(root + "web_project.xml"));
}

void tst_ProjectOpen::folderWithoutProjectFile_data()
{
    // The second argument of load() says whether a site without a usable project file may be
    // opened with default settings. Here it is also the expected result: false leaves the project
    // closed with an empty site name.
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("refused") << false;
}

void tst_ProjectOpen::folderWithoutProjectFile()
{
    QFETCH(bool, accept);
    QTemporaryDir dir;
    const QString root = makeOpenedSite(dir.path() + "/site", QByteArray());
    WebProject project;
    QCOMPARE(project.load(root, accept), accept);
    QCOMPARE(project.isOpen(), accept);
    QCOMPARE(project.siteName(), accept ? QStringLiteral("site") : QString());
    QVERIFY(!project.generalSettings()->screenshot_enabled);
    QVERIFY(!project.languageSettings().isMultilanguage());
    // The site-wide records exist in the refused case too, so a closed project still gives 14
    // keys.
    QCOMPARE(project.globalResourceKeys().size(), 14);
    // A missing file is not a damaged one: there is nothing to keep.
    QVERIFY(!QFileInfo::exists(root + "$corrupted_web_project.xml"));
}

void tst_ProjectOpen::damagedProjectFileIsKept()
{
    QTemporaryDir dir;
    // Keeping the first 150 bytes cuts the text off before its end, so it is no longer well-formed
    // XML.
    const QByteArray damaged =
        SiteFiles::currentProjectText("index.wpml",
                                      "  <prestashop_current_install val=\"shop\"/>\n")
            .left(150);
    const QString root = makeOpenedSite(dir.path() + "/site", damaged);
    WebProject project;
    QStringList warnings;
    connect(&project, &WebProject::sig_sendWarning, this,
            [&](const QString &, const QString &message) { warnings << message; });

    // Refused: the site stays closed and its file untouched.
    QVERIFY(!project.load(root, false));
    QVERIFY(!QFileInfo::exists(root + "$corrupted_web_project.xml"));

    QVERIFY(project.load(root, true));
    QCOMPARE(TestFiles::readText(root + "$corrupted_web_project.xml"), damaged);
    // The list collects over both loads, so a count of one also shows that the refused attempt
    // gave no warning.
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().contains("$corrupted_web_project.xml"));
    // Nothing of the damaged file is taken.
    QVERIFY(project.shopInstallName().isEmpty());

    QVERIFY(project.save());
    QCOMPARE(TestFiles::readText(root + "$corrupted_web_project.xml"), damaged);
    QCOMPARE(XmlTestUtils::parseRoot(TestFiles::readText(root + "web_project.xml")).tagName(),
             QStringLiteral("web_project"));
}

// A site file past the bound of what a site file can be is not read at
// all: the site opens with default settings, says why, and the file stays.
void tst_ProjectOpen::oversizedProjectFileIsNotRead()
{
    QTemporaryDir dir;
    const QString root = makeOpenedSite(dir.path() + "/site", SiteFiles::currentProjectText());
    const qint64 size = WebPageData::MaxFileSize + 1;
    {
        // resize() keeps the beginning of the file, so it still starts with a good project text
        // and its size alone makes load() turn it away.
        QFile file(root + "web_project.xml");
        QVERIFY(file.resize(size));
    }
    WebProject project;
    QStringList warnings;
    connect(&project, &WebProject::sig_sendWarning, this,
            [&](const QString &, const QString &message) { warnings << message; });

    QVERIFY(project.load(root, true));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QStringLiteral("is larger than %1 bytes").arg(WebPageData::MaxFileSize)),
             qPrintable(warnings.first()));
    QCOMPARE(project.siteName(), QStringLiteral("site"));
    // The same size as before: load() neither cut the file nor replaced it. Unlike a damaged file,
    // it is not set aside under a "$corrupted_" name either.
    QCOMPARE(QFileInfo(root + "web_project.xml").size(), size);
    QVERIFY(!QFileInfo::exists(root + "$corrupted_web_project.xml"));
}

void tst_ProjectOpen::nothingLeaksIntoTheNextSite()
{
    QTemporaryDir dir;
    const QString first = makeOpenedSite(dir.path() + "/first", QByteArray());
    // An older file, without the elements the first site's file has.
    const QString second = makeOpenedSite(dir.path() + "/second",
                                    "<?xml version=\"1.0\"?>\n<web_project>\n</web_project>\n");
    // One object opens two sites in a row. The second file lacks the elements for the values set
    // on the first, so reading it overwrites nothing; they come out right only if load() puts the
    // defaults back.
    WebProject project;
    QVERIFY(project.load(first, true));
    project.setShopInstallName("boutique");
    project.setShopSecurityToken("boutique", "token");
    project.generalSettings()->screenshot_enabled = true;
    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({"de"});
    project.setLanguageSettings(languages);
    project.siteMap()->setBase("http://first.example/");
    QVERIFY(project.save());

    QVERIFY(project.load(second, false));
    QCOMPARE(project.siteName(), QStringLiteral("second"));
    QVERIFY(project.shopInstallName().isEmpty());
    QVERIFY(project.shopSecurityTokens().isEmpty());
    QVERIFY(!project.generalSettings()->screenshot_enabled);
    QVERIFY(project.languageSettings().languageCodes().isEmpty());
    QVERIFY(project.siteMap()->base().isEmpty());
    // Absent version elements read as empty text, 0 and 0.0. The modification id is different: a
    // project without a stored one gets a new id, so it is not empty.
    QVERIFY(project.applicationVersion().isEmpty());
    QCOMPARE(project.generatorVersion(), 0);
    QCOMPARE(project.pageFormatVersion(), 0.0);
    QVERIFY(!project.modificationId().isEmpty());
    // The first site's pages are gone from the cache.
    QCOMPARE(project.pageCache()->count(), 0);
}

void tst_ProjectOpen::siteSurvivesSaveAndReopen()
{
    QTemporaryDir dir;
    const QString root = makeOpenedSite(dir.path() + "/site", SiteFiles::currentProjectText());
    // Laid out just as the project writes it, spaces and line ends included, because the bytes are
    // compared after the save.
    const QByteArray filesList = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<list_items>\n"
                                 "  <items>\n    <OBJECT>\n      <key val=\"plan.pdf\"/>\n"
                                 "      <id_modif val=\"r1\"/>\n"
                                 "      <file_source val=\"/src/plan.pdf\"/>\n"
                                 "    </OBJECT>\n  </items>\n</list_items>\n";
    QVERIFY(writeOpenedFile(root + "resources/trelmatic_files/plan.pdf", "pdf"));
    QVERIFY(writeOpenedFile(root + "resources/trelmatic_files/$files_info.xml", filesList));
    WebProject project;
    QVERIFY(project.load(root, false));
    project.buildVirtualFolders(false);
    // The image is filed under a virtual folder of its own.
    QVERIFY(project.imagesVirtualFolder()->removeByPath("logo.png"));
    // "brand/logo.png" is the place in the virtual tree, "logo.png" the real file, which stays
    // where it is on disk. That is why it is found by "logo.png" after reopening, now with "brand"
    // as its parent.
    QVERIFY(project.imagesVirtualFolder()->addFiles("brand/logo.png", "logo.png", false, 7));
    project.setShopInstallName("boutique");
    project.setShopSecurityToken("boutique", "a=b");
    project.generalSettings()->setSitemapEnabled(false);
    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({"fr", "en"});
    project.setLanguageSettings(languages);
    // Site-wide records take their current content versions first.
    project.updateVersions();
    // Comes after updateVersions(), which can renew ids itself; the id read next is then the one
    // that must come back from the file.
    project.touchGlobalResource("robots.txt");
    const QString robotsId = project.globalResource("robots.txt")->modificationId();
    QVERIFY(project.close(1));
    QVERIFY(!project.isOpen());
    const QByteArray savedOnce = TestFiles::readText(root + "web_project.xml");
    QCOMPARE(TestFiles::readText(root + "resources/trelmatic_files/$files_info.xml"), filesList);

    QVERIFY(project.load(root, false));
    QCOMPARE(project.projectContext().homePageName(), QStringLiteral("index.wpml"));
    QCOMPARE(project.shopInstallName(), QStringLiteral("boutique"));
    QCOMPARE(project.shopSecurityToken("boutique"), QStringLiteral("a=b"));
    QVERIFY(!project.generalSettings()->sitemapEnabled());
    QCOMPARE(project.languageSettings().languageCodes(), QStringList({"fr", "en"}));
    QCOMPARE(project.globalResource("robots.txt")->modificationId(), robotsId);
    // The names come back sorted, pages and template mixed; other files of the folder, such as the
    // virtual folder definitions, are not listed.
    QCOMPARE(project.pageFileNames(WebProject::PagesAndTemplates),
             QStringList({"contact.wpml", "frame.wtml", "index.wpml"}));
    project.buildVirtualFolders(false);
    const VirtualFolder *logo = project.imagesVirtualFolder()->findByPath("logo.png");
    QVERIFY(logo && logo->parent());
    QCOMPARE(logo->parent()->name(), QStringLiteral("brand"));

    // Saving an unchanged site again changes nothing but the save stamps.
    QVERIFY(project.close(1));
    // Compares the whole file byte for byte: a value that changed its form on the way, or an id
    // renewed by loading, would show here.
    QCOMPARE(TestFiles::readText(root + "web_project.xml"), savedOnce);
}

// Pages read by several threads at once: each is read once into the
// cache, a damaged one is set aside once, and a link is not followed.
void tst_ProjectOpen::pagesReadAtOnce()
{
    QTemporaryDir dir;
    const QString root = makeOpenedSite(dir.path() + "/site", SiteFiles::currentProjectText());
    QStringList good{"contact.wpml", "frame.wtml", "index.wpml"};
    // 7, 27 and 47 leave 7 when divided by 20, so three pages are broken and 57 are good. With the
    // three from makeOpenedSite() that makes 60 good pages; the broken ones and the link bring the
    // folder to 64 files.
    for (int i = 0; i < 60; ++i) {
        const QString name = QStringLiteral("p%1.wpml").arg(i, 2, 10, QLatin1Char('0'));
        if (i % 20 == 7) {
            QVERIFY(writeOpenedFile(root + "web_pages/" + name, "<web_page><unclosed>"));
        } else {
            QVERIFY(writeOpenedFile(root + "web_pages/" + name, SiteFiles::pageText(name)));
            good.append(name);
        }
    }
    // The target is a good page outside the site folder, so it would load if the link were
    // followed.
    QVERIFY(writeOpenedFile(dir.path() + "/outside.wpml", SiteFiles::pageText("outside")));
    QVERIFY(QFile::link(dir.path() + "/outside.wpml", root + "web_pages/link.wpml"));
    good.sort();

    WebProject project;
    QVERIFY(project.load(root, false));
    const QStringList files = project.pageFiles(WebProject::PagesAndTemplates);
    QCOMPARE(files.size(), 64);
    // ignoreMessage() also expects: the test fails when a registered message does not arrive. So
    // the link must be reported, and for the broken pages both the "corrupted" line and an "error:
    // " line.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("page file skipped.*link.wpml"));
    for (const char *name : {"p07.wpml", "p27.wpml", "p47.wpml"}) {
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("corrupted page file: \"%1\"").arg(name)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^error: "));
    }
    // Every name twice: two threads may ask for one page at once.
    project.loadPages(files + files);

    // 128 names were asked for, yet the cache holds 60 pages: repeats share an entry, and neither
    // the link nor a broken page gets one.
    QCOMPARE(project.pageCache()->count(), good.size());
    QStringList cached = project.pageCache()->keys();
    cached.sort();
    QCOMPARE(cached, good);
    for (const char *name : {"p07.wpml", "p27.wpml", "p47.wpml"})
        QVERIFY(QFileInfo::exists(root + "web_pages/$corrupted_" + name));
    QVERIFY(QFileInfo(root + "web_pages/link.wpml").isSymLink());
    WebPageData *page = project.pageCache()->object("p10.wpml");
    QCOMPARE(page->virtualName(), QStringLiteral("p10.wpml"));
    // The same pointer, not just an equal page: a page already loaded is answered from the cache
    // and not read again.
    QCOMPARE(project.loadPage("p10.wpml", true), page);
    QCOMPARE(project.pageFileNames(WebProject::PagesAndTemplates), good);
}

void tst_ProjectOpen::closeWithoutSite()
{
    WebProject project;
    Editor editor;
    editor.attach(project);
    QSignalSpy saved(&project, &WebProject::sig_project_saved);
    bool proceed = true;
    // Closing with nothing open succeeds even in the asking mode: no question, and no closed
    // signal, as there is no site for the views to let go.
    QVERIFY(project.close(2, &proceed));
    QVERIFY(proceed);
    QCOMPARE(editor.closed, 0);
    QCOMPARE(editor.questions, 0);
}

void tst_ProjectOpen::closeModes_data()
{
    // Mode 0 leaves without saving, 1 saves without asking, 2 asks the view. answerSave is what
    // the Editor would reply; the last two columns say whether the page and the project file reach
    // the disk.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("answerSave");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("pageSaved");
    QTest::addColumn<bool>("projectSaved");
    QTest::newRow("leave") << 0 << true << true << 0 << false << false;
    // The Editor would answer no, yet the page is saved: in mode 1 its answer plays no part.
    QTest::newRow("save") << 1 << true << false << 0 << true << true;
    QTest::newRow("ask: yes") << 2 << true << true << 1 << true << true;
    // The answer concerns the page alone: its edit is dropped, while the project file is still
    // written.
    QTest::newRow("ask: no") << 2 << true << false << 1 << false << true;
    // Without a view the close goes on as if the answer were no: the edit is dropped rather than
    // saved unasked.
    QTest::newRow("ask with nobody to answer") << 2 << false << true << 0 << false << true;
}

void tst_ProjectOpen::closeModes()
{
    QFETCH(int, mode);
    QFETCH(bool, connected);
    QFETCH(bool, answerSave);
    QFETCH(int, questions);
    QFETCH(bool, pageSaved);
    QFETCH(bool, projectSaved);

    QTemporaryDir dir;
    const QString root = makeOpenedSite(dir.path() + "/site", SiteFiles::currentProjectText());
    WebProject project;
    QVERIFY(project.load(root, false));
    project.buildVirtualFolders(false);
    Editor editor;
    editor.save = answerSave;
    if (connected)
        editor.attach(project);
    QSignalSpy closed(&project, &WebProject::sig_project_closed);

    project.setCurrentPageName("contact.wpml");
    project.loadPage("contact.wpml")->setVirtualName("Edited");
    // With the file gone, its presence after close() tells that this close wrote it. The edit
    // above lives in the cached page until something saves it.
    QVERIFY(QFile::remove(root + "web_project.xml"));

    bool proceed = true;
    QVERIFY(project.close(mode, &proceed));
    QVERIFY(proceed);
    QCOMPARE(editor.questions, questions);
    QCOMPARE(TestFiles::readText(root + "web_pages/contact.wpml").contains("Edited"), pageSaved);
    QCOMPARE(QFileInfo::exists(root + "web_project.xml"), projectSaved);
    // The virtual folders' definitions are written whatever the mode.
    QVERIFY(QFileInfo::exists(root + "web_pages/$virtual_dir_vdir_pages.xml"));
    QCOMPARE(closed.count(), 1);
    QVERIFY(!project.isOpen());
    QVERIFY(project.currentPageName().isEmpty());
    QCOMPARE(project.pageCache()->count(), 0);
}

void tst_ProjectOpen::cancelKeepsTheSite()
{
    QTemporaryDir dir;
    const QString root = makeOpenedSite(dir.path() + "/site", SiteFiles::currentProjectText());
    WebProject project;
    QVERIFY(project.load(root, false));
    Editor editor;
    editor.proceed = false;
    editor.attach(project);
    project.history()->add("index.wpml");
    project.history()->add("contact.wpml");
    project.setCurrentPageName("contact.wpml");
    project.loadPage("contact.wpml")->setVirtualName("Edited");
    const int cached = project.pageCache()->count();
    QVERIFY(QFile::remove(root + "web_project.xml"));

    bool proceed = true;
    // The question has to come before anything is saved or cleared, so a refusal leaves the page,
    // cache, history and files as they were.
    QVERIFY(!project.close(2, &proceed));
    QVERIFY(!proceed);
    QCOMPARE(editor.loaded, QStringList({"contact.wpml"}));
    QCOMPARE(editor.closed, 0);
    QVERIFY(project.isOpen());
    QCOMPARE(project.currentPageName(), QStringLiteral("contact.wpml"));
    QCOMPARE(project.pageCache()->count(), cached);
    QCOMPARE(project.history()->entries().size(), 2);
    QVERIFY(!QFileInfo::exists(root + "web_project.xml"));
    QVERIFY(!TestFiles::readText(root + "web_pages/contact.wpml").contains("Edited"));

    // Without a flag of its own the caller learns it from the result only.
    QVERIFY(!project.close(2));
    QVERIFY(project.isOpen());
}

void tst_ProjectOpen::cancelledCloseStopsOpening()
{
    QTemporaryDir dir;
    const QString first = makeOpenedSite(dir.path() + "/first", SiteFiles::currentProjectText());
    const QString second = makeOpenedSite(dir.path() + "/second", SiteFiles::currentProjectText());
    WebProject project;
    QVERIFY(project.load(first, false));
    // Set in memory and not saved, so it would be lost if the first site were closed or read
    // again.
    project.setShopInstallName("kept");
    Editor editor;
    editor.proceed = false;
    editor.attach(project);
    project.setCurrentPageName("index.wpml");

    // Opening a site closes the open one first, with the question to the view. The refusal makes
    // load() return false with the first site still in place.
    QVERIFY(!project.load(second, false));
    QCOMPARE(project.siteName(), QStringLiteral("first"));
    QCOMPARE(project.projectContext().rootFolder(), first);
    QCOMPARE(project.shopInstallName(), QStringLiteral("kept"));
    QCOMPARE(project.currentPageName(), QStringLiteral("index.wpml"));
}

void tst_ProjectOpen::leavingWithModeOneNeverAsks()
{
    QTemporaryDir dir;
    const QString root = makeOpenedSite(dir.path() + "/site", SiteFiles::currentProjectText());
    WebProject project;
    QVERIFY(project.load(root, false));
    Editor editor;
    editor.attach(project);
    QSignalSpy pageSaved(&project, &WebProject::sig_page_saved);
    project.setCurrentPageName("contact.wpml");
    project.loadPage("contact.wpml")->setVirtualName("Edited");

    bool proceed = false;
    // Takes the same mode numbers as close() but leaves the page, not the site. proceed starts as
    // false, so finding true shows that the call set it.
    project.confirmCloseCurrentPage(1, &proceed);
    QVERIFY(proceed);
    QCOMPARE(editor.questions, 0);
    QVERIFY(TestFiles::readText(root + "web_pages/contact.wpml").contains("Edited"));
    QCOMPARE(pageSaved.count(), 1);
    QVERIFY(project.currentPageName().isEmpty());
    QVERIFY(project.isOpen());

    // With no page open there is nothing to ask.
    project.confirmCloseCurrentPage(2, &proceed);
    QVERIFY(proceed);
    QCOMPARE(editor.questions, 0);
}

// A publication run mutes the project's signals; a quit during the run
// closes the site, whose pages go: the views still hear of it, or they keep
// pointers to deleted pages. The run's muting stands afterwards.
void tst_ProjectOpen::closeWhileMutedTellsTheViews()
{
    QTemporaryDir dir;
    const QString root = makeOpenedSite(dir.path() + "/site", SiteFiles::currentProjectText());
    WebProject project;
    QVERIFY(project.load(root, false));
    QVERIFY(project.loadPage("contact.wpml"));
    // blockSignals() silences spies too, so a count of one means close() lifted the muting for
    // this signal; signalsBlocked() then shows that it was put back.
    QSignalSpy closed(&project, &WebProject::sig_project_closed);
    project.blockSignals(true);

    QVERIFY(project.close(0));
    QCOMPARE(closed.count(), 1);
    QVERIFY(project.signalsBlocked());
    QVERIFY(!project.isOpen());
}

QUILLORA_TEST_GUILESS_MAIN(tst_ProjectOpen)
#include "tst_projectopen.moc"
