#include "core/language/languagesupport.h"
#include "model/site/pagecache.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/siteviewstandin.h"
#include "support/testprogram.h"

#include <QtTest>

namespace {

// Creates missing parent folders first, so a test can write a page before the pages folder exists.
// A short write counts as failure, and the file is closed on return, so the bytes can be read back
// at once.
bool writeProjectFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that can't be opened gives the same empty array as an empty file. Comparing the result
// with a non-empty text therefore also proves that the file exists.
QByteArray readProjectFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixed old time is a marker: once a page has been saved again, it must be gone from the file.
// The name goes into the attribute unescaped, so callers must pass names without XML special
// characters.
QByteArray projectPageText(const QString &virtualName)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n"
                          "  <time_modification val=\"2020-01-02T03:04:05\"/>\n"
                          "  <virtual_name val=\"%1\"/>\n</web_page>\n")
        .arg(virtualName)
        .toUtf8();
}

// Both web_page and virtual_name are left open, so the parser fails only when the text ends, after
// it has already read valid elements.
const QByteArray DamagedProjectPage = "<?xml version=\"1.0\"?>\n<web_page>\n  <virtual_name val=\"x\">\n";

// Stands in for the main window: records what reaches it.
class MainWindowStandIn : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void onPageSaved(QString name) { calls << QStringLiteral("saved ") + name; }
};

// Stands in for the page editor view; records the page events.
class EditorStandIn : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    // When set, the saving slot changes the page it is handed. A test can then tell which object
    // the signal carried by looking for the text "unsaved state".
    bool writesState = false;
public slots:
    void onWebProject_closed() { calls << QStringLiteral("closed"); }
    void onWebProject_reading_page(WebPageData *page) { calls << QStringLiteral("reading ") + page->fileName(); }
    void onWebProject_error_reading_page(QString name) { calls << QStringLiteral("error reading ") + name; }
    void onWebProject_error_occured(QString message) { calls << QStringLiteral("error ") + message; }
    void onWebProject_saving_page(WebPageData *page, bool isCurrent)
    {
        // The flag enters the text as a number, so a current page a.wpml is recorded as "saving
        // a.wpml 1".
        calls << QStringLiteral("saving %1 %2").arg(page->fileName()).arg(isCurrent);
        if (writesState)
            page->setVirtualName(QStringLiteral("unsaved state"));
    }
};

} // namespace

// Qt Test runs the private slots as tests in the order of declaration. A slot whose name ends in
// _data fills the table for the test of the same name, which then runs once per row, with init()
// and cleanup() around each run.
class TestWebProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshProject();
    void currentIsGuarded();
    void setCurrentTwiceChangesNothing();
    void shopAccessors();
    void pageMultilanguageNeedsSite();
    void messageLanguage_data();
    void messageLanguage();
    void passwordProtectionNeedsPassword();
    void homePageChangeRenewsScreenshot_data();
    void homePageChangeRenewsScreenshot();

    void leavingAsksTheView_data();
    void leavingAsksTheView();
    void viewRegistration();
    void shutdownSilencesAndEmpties();
    void shutdownOfOtherProjectKeepsCurrent();
    void notifyProjectLoaded();

    void loadEmptyNameIsNull();
    void cacheServesSameObject();
    void damagedPageIsSetAside();
    void missingPageIsNotSetAside();
    void failedOtherPathKeepsOwnFile();
    void failedQuarantineKeepsPageFile();
    void evictionDeletesOldestPage();

    void pageFileNames_data();
    void pageFileNames();
    void pageFileNamesWithoutFolder();
    void listingSetsDamagedPagesAside();

    void currentPageForSaving();
    void currentPageCopy();
    void resaveAllPages_data();
    void resaveAllPages();
    void applyToPages();
    void resaveProtectedPages_data();
    void resaveProtectedPages();

private:
    // Joins by plain concatenation, so it relies on pagesFolder() ending with a separator. The
    // name may itself hold a subfolder, as "snaps/z.wpml" does.
    QString pagePath(const QString &name) const
    {
        return m_project->projectContext().pagesFolder() + name;
    }

    // Declared before the project, so that even without cleanup() the project would be destroyed
    // first, while its folder still exists.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

void TestWebProject::initTestCase()
{
    // Lets QSignalSpy store the page pointer that sig_saving_page carries; currentPageForSaving()
    // reads it back from the recorded arguments.
    qRegisterMetaType<WebPageData *>();
}

void TestWebProject::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_project = std::make_unique<WebProject>();
    // QTemporaryDir::path() has no trailing slash, so one is added to make the root a folder
    // prefix.
    m_project->projectContext().setRootFolder(m_dir->path() + QLatin1Char('/'));
}

void TestWebProject::cleanup()
{
    // The project goes first, while its files are still there; resetting the folder then deletes
    // everything the test wrote.
    m_project.reset();
    m_dir.reset();
}

void TestWebProject::freshProject()
{
    WebProject project;
    QVERIFY(!project.isOpen());
    QVERIFY(project.pageCache());
    QVERIFY(project.pageCache()->isEmpty());
    QCOMPARE(project.pageCache()->maxCost(), 10000);
    QCOMPARE(project.history()->position(), -1);
    QVERIFY(WebProject::current() != &project);
    QCOMPARE(project.elementName(), QStringLiteral("web_project"));
    QCOMPARE(project.languagePageFolder(QStringLiteral("en"), true), QString());
}

void TestWebProject::currentIsGuarded()
{
    // Held by pointer so that it can be destroyed in the middle of the test. Nobody calls
    // setCurrent(nullptr) here: the destruction alone must clear the current project, or current()
    // would return a dangling pointer.
    auto project = std::make_unique<WebProject>();
    WebProject::setCurrent(project.get());
    QCOMPARE(WebProject::current(), project.get());
    // No site is open in it.
    QVERIFY(!WebProject::currentIfOpen());
    project.reset();
    QVERIFY(!WebProject::current());
    QVERIFY(!WebProject::currentIfOpen());
}

void TestWebProject::setCurrentTwiceChangesNothing()
{
    WebProject project;
    WebProject::setCurrent(&project);
    WebProject::setCurrent(&project);
    QCOMPARE(WebProject::current(), &project);
    WebProject::setCurrent(nullptr);
    QVERIFY(!WebProject::current());
}

void TestWebProject::shopAccessors()
{
    WebProject project;
    QVERIFY(!project.hasShopInstall());
    // A name of nothing but spaces counts as no shop, while one with spaces around it, as below,
    // counts as a shop.
    project.setShopInstallName(QStringLiteral("   "));
    QVERIFY(!project.hasShopInstall());
    project.setShopInstallName(QStringLiteral(" shop "));
    QVERIFY(project.hasShopInstall());

    // An unknown name yields an empty token. Storing a second token under the same name replaces
    // the first, so "shop" ends with "t2".
    QCOMPARE(project.shopSecurityToken(QStringLiteral("none")), QString());
    project.setShopSecurityToken(QStringLiteral("shop"), QStringLiteral("t1"));
    project.setShopSecurityToken(QStringLiteral("shop"), QStringLiteral("t2"));
    project.setShopSecurityToken(QStringLiteral("other"), QStringLiteral("t3"));
    QCOMPARE(project.shopSecurityToken(QStringLiteral("shop")), QStringLiteral("t2"));
    // The keys come back sorted, not in the order of storing: "other" stands first although "shop"
    // was set before it.
    QCOMPARE(project.shopSecurityTokens().keys(),
             (QStringList{QStringLiteral("other"), QStringLiteral("shop")}));
    project.setShopSecurityTokens({});
    QVERIFY(project.shopSecurityTokens().isEmpty());
}

void TestWebProject::pageMultilanguageNeedsSite()
{
    WebPageData page(m_project.get(), QStringLiteral("a.wpml"));
    // The page's own switch is not enough: isMultilanguage() also needs a site that is
    // multilingual, and this one has no language settings yet.
    page.multilanguageSupport().setEnabled(true);
    QVERIFY(!page.isMultilanguage());

    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({QStringLiteral("de"), QStringLiteral("fr")});
    // The page was built before these settings were made, yet its answer changes. It asks its
    // project at each call and keeps no copy of the site's state.
    m_project->setLanguageSettings(languages);
    QVERIFY(page.isMultilanguage());
    QCOMPARE(m_project->languageSettings().languageCodes(),
             (QStringList{QStringLiteral("de"), QStringLiteral("fr")}));

    page.multilanguageSupport().setEnabled(false);
    QVERIFY(!page.isMultilanguage());
}

void TestWebProject::messageLanguage_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("expected");
    // On a multilingual site a preference counts only if it is one of the site's languages,
    // otherwise the first language is taken: "en" with de and fr gives "de". On a site with one
    // language the preference is used unchecked, so "it" stays "it" although the list lacks it.
    const QStringList deFr{QStringLiteral("de"), QStringLiteral("fr")};
    QTest::newRow("site language") << true << deFr << "fr" << "fr";
    QTest::newRow("not a site language") << true << deFr << "en" << "de";
    QTest::newRow("single language") << false << deFr << "it" << "it";
    QTest::newRow("nothing set") << false << QStringList() << "" << "en";
    QTest::newRow("multilingual, no preference") << true << deFr << "" << "de";
    // Without a choice of their own, the messages follow the first
    // language, even when the interface's language is one of the site's.
    QTest::newRow("no preference, English second")
        << true << QStringList{QStringLiteral("fr"), QStringLiteral("en")} << "" << "fr";
    QTest::newRow("no preference, English first")
        << true << QStringList{QStringLiteral("en"), QStringLiteral("fr")} << "" << "en";
}

void TestWebProject::messageLanguage()
{
    QFETCH(bool, multilingual);
    QFETCH(QStringList, languages);
    QFETCH(QString, preferred);
    QFETCH(QString, expected);
    m_project->languageSettings().setMultilanguage(multilingual);
    m_project->languageSettings().setLanguages(languages);
    m_project->generalSettings()->setDefaultMessageLanguage(preferred);
    // The program's interface is in English, as most users have it.
    const QStringList interfaceLanguages = LanguageSupport::availableLanguages();
    LanguageSupport::setAvailableLanguages({QStringLiteral("en")});
    const QString language = m_project->messageLanguage();
    // Restored before the comparison, because a failing QCOMPARE returns from the function at once
    // and would leave the changed list to the tests that follow.
    LanguageSupport::setAvailableLanguages(interfaceLanguages);
    QCOMPARE(language, expected);
}

// Protection takes two things, the flag on the page and a password in the project. The test adds
// the password and then removes the flag, and the answer follows each change on the same page
// object.
void TestWebProject::passwordProtectionNeedsPassword()
{
    WebPageData page(m_project.get(), QStringLiteral("a.wpml"));
    page.setProtectedPage(true);
    QVERIFY(!page.isPasswordProtected());
    m_project->generalSettings()->setAccessPassword(QStringLiteral("secret"));
    QVERIFY(page.isPasswordProtected());
    page.setProtectedPage(false);
    QVERIFY(!page.isPasswordProtected());
}

// The stamp is renewed only when all three conditions hold: the page is the home page, screenshots
// are enabled and they are automatic. Each further row breaks exactly one of them.
void TestWebProject::homePageChangeRenewsScreenshot_data()
{
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("renewed");
    QTest::newRow("home, automatic") << "index.wpml" << true << true << true;
    QTest::newRow("home, manual") << "index.wpml" << true << false << false;
    QTest::newRow("home, no screenshot") << "index.wpml" << false << true << false;
    QTest::newRow("other page") << "other.wpml" << true << true << false;
}

void TestWebProject::homePageChangeRenewsScreenshot()
{
    QFETCH(QString, pageName);
    QFETCH(bool, enabled);
    QFETCH(bool, automatic);
    QFETCH(bool, renewed);
    m_project->projectContext().setHomePage(QStringLiteral("index.wpml"));
    m_project->generalSettings()->screenshot_enabled = enabled;
    m_project->generalSettings()->screenshot_auto = automatic;
    m_project->screenshotStamp().setModificationId(QStringLiteral("old"));

    // The page exists only in memory, with no file behind it. Marking it modified is enough to
    // reach the project's stamp, without any saving.
    WebPageData page(m_project.get(), pageName);
    page.markModified();
    QCOMPARE(m_project->screenshotStamp().modificationId() != QStringLiteral("old"), renewed);
}

void TestWebProject::leavingAsksTheView_data()
{
    QTest::addColumn<bool>("withView");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("proceeds");

    QTest::newRow("the view says stay") << true << 2 << true << false;
    QTest::newRow("no view: leave") << false << 2 << false << true;
    QTest::newRow("leave without saving: nobody is asked") << true << 0 << false << true;
    QTest::newRow("save and leave: nobody is asked") << true << 1 << false << true;
}

// The site asks its view only when the user is to decide, and takes its
// answer; a site without a view leaves the page.
void TestWebProject::leavingAsksTheView()
{
    QFETCH(bool, withView);
    QFETCH(int, mode);
    QFETCH(bool, asked);
    QFETCH(bool, proceeds);
    QVERIFY(writeProjectFile(pagePath(QStringLiteral("p.wpml")), projectPageText(QStringLiteral("p"))));
    SiteViewStandIn view(withView ? m_project.get() : nullptr);
    // The view would answer "stay" in every row. A row that proceeds anyway thus shows that the
    // answer was not consulted.
    view.leaveAnswer.proceed = false;
    m_project->setCurrentPageName(QStringLiteral("p.wpml"));

    // Starts as the opposite of the expected result, so a call that never writes to it fails the
    // test. For "the view says stay" it starts as true and must come back as false.
    bool proceed = !proceeds;
    m_project->confirmCloseCurrentPage(mode, &proceed);

    QCOMPARE(proceed, proceeds);
    QCOMPARE(view.questions, asked ? QStringList{QStringLiteral("leave?")} : QStringList());
    // Leaving a page clears its name in the project; staying must keep it.
    QCOMPARE(m_project->currentPageName(), proceeds ? QString() : QStringLiteral("p.wpml"));
}

// A site has one view at most; a view that goes, or joins another site,
// leaves nothing behind that the site could still call.
void TestWebProject::viewRegistration()
{
    SiteViewStandIn view;
    QVERIFY(!view.site());
    // One call sets both directions: the project knows its view, and the view knows its site.
    m_project->setView(&view);
    QCOMPARE(m_project->view(), &view);
    QCOMPARE(view.site(), m_project.get());

    {
        // Joining a second project must also clear the first project's pointer, or two sites would
        // call the same view. When this project ends with the block, the view must lose its site
        // in turn.
        WebProject other;
        other.setView(&view);
        QVERIFY(!m_project->view());
        QCOMPARE(view.site(), &other);
    }
    QVERIFY(!view.site());

    {
        // The reverse case: here the view dies first, and its project must not keep a pointer to
        // it.
        SiteViewStandIn shortLived(m_project.get());
        QCOMPARE(m_project->view(), &shortLived);
    }
    QVERIFY(!m_project->view());

    // Attached once more to show that shutdown() alone, without any destruction, cuts both
    // directions.
    m_project->setView(&view);
    m_project->shutdown();
    QVERIFY(!m_project->view());
    QVERIFY(!view.site());
}

void TestWebProject::shutdownSilencesAndEmpties()
{
    MainWindowStandIn window;
    EditorStandIn editor;
    connect(m_project.get(), &WebProject::sig_project_closed, &editor,
            &EditorStandIn::onWebProject_closed);
    connect(m_project.get(), &WebProject::sig_page_saved, &window,
            &MainWindowStandIn::onPageSaved);
    QVERIFY(writeProjectFile(pagePath(QStringLiteral("a.wpml")), projectPageText(QStringLiteral("a"))));
    // Puts a page into the cache, so that finding it empty after the shutdown means something.
    QVERIFY(m_project->loadPage(QStringLiteral("a.wpml")));
    WebProject::setCurrent(m_project.get());

    m_project->shutdown();
    // The cache object itself survives the shutdown and is only emptied, so callers may still use
    // the pointer. The virtual folders, by contrast, become null.
    QVERIFY(m_project->pageCache());
    QVERIFY(m_project->pageCache()->isEmpty());
    QVERIFY(!m_project->imagesVirtualFolder() && !m_project->pagesVirtualFolder());
    QVERIFY(!m_project->templatesVirtualFolder() && !m_project->filesVirtualFolder());
    QVERIFY(!WebProject::current());
    // The signals are emitted by hand after the shutdown. Both lists staying empty proves that the
    // connections were cut, and also that the shutdown itself delivered neither signal to these
    // receivers.
    emit m_project->sig_project_closed();
    emit m_project->sig_page_saved(QStringLiteral("a.wpml"));
    QVERIFY(editor.calls.isEmpty());
    QVERIFY(window.calls.isEmpty());
}

void TestWebProject::shutdownOfOtherProjectKeepsCurrent()
{
    WebProject current;
    WebProject::setCurrent(&current);
    // A project may clear the current one only if it is itself the current one. Otherwise shutting
    // down a second project would take the active one away.
    m_project->shutdown();
    QCOMPARE(WebProject::current(), &current);
    WebProject::setCurrent(nullptr);
}

void TestWebProject::notifyProjectLoaded()
{
    QSignalSpy loaded(m_project.get(), &WebProject::sig_project_loaded);
    m_project->notifyProjectLoaded();
    QCOMPARE(loaded.count(), 1);
}

void TestWebProject::loadEmptyNameIsNull()
{
    // The marker text shows that an empty name returns null without writing to the error string,
    // so callers can't count on a message in this case.
    QString error = QStringLiteral("untouched");
    QVERIFY(!m_project->loadPage(QString(), true, QString(), &error));
    QCOMPARE(error, QStringLiteral("untouched"));
    QVERIFY(m_project->pageCache()->isEmpty());
}

void TestWebProject::cacheServesSameObject()
{
    QVERIFY(writeProjectFile(pagePath(QStringLiteral("a.wpml")), projectPageText(QStringLiteral("a"))));
    // This page belongs to the cache, so the test must not delete it. Loading the same name again
    // has to return the very same pointer, not an equal page.
    WebPageData *first = m_project->loadPage(QStringLiteral("a.wpml"));
    QVERIFY(first);
    QCOMPARE(first->virtualName(), QStringLiteral("a"));
    QCOMPARE(m_project->loadPage(QStringLiteral("a.wpml")), first);
    QCOMPARE(m_project->pageCache()->count(), 1);

    // With false as the second argument each call reads a new object that the caller owns, hence
    // the unique_ptr. Such loads neither take the cached page nor add to the cache or replace its
    // entry, as the count and the last comparison show.
    std::unique_ptr<WebPageData> own(m_project->loadPage(QStringLiteral("a.wpml"), false));
    std::unique_ptr<WebPageData> other(m_project->loadPage(QStringLiteral("a.wpml"), false));
    QVERIFY(own && other);
    QVERIFY(own.get() != first && own.get() != other.get());
    QCOMPARE(m_project->pageCache()->count(), 1);
    QCOMPARE(m_project->loadPage(QStringLiteral("a.wpml")), first);
}

void TestWebProject::damagedPageIsSetAside()
{
    const QString page = pagePath(QStringLiteral("news.wpml"));
    const QString quarantine = pagePath(QStringLiteral("$corrupted_news.wpml"));
    QVERIFY(writeProjectFile(page, DamagedProjectPage));

    QString error;
    // Announced before the load because Qt Test matches messages as they are logged. An announced
    // message that never comes fails the test, so these lines also check that the warnings are
    // given.
    QTest::ignoreMessage(QtWarningMsg, "corrupted page file: \"news.wpml\"");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^error: \"error parsing:")));
    QVERIFY(!m_project->loadPage(QStringLiteral("news.wpml"), true, QString(), &error));
    QVERIFY2(error.startsWith(QStringLiteral("error parsing:")), qPrintable(error));
    QVERIFY(!QFile::exists(page));
    // Setting aside keeps the damaged bytes unchanged under the new name, while the page's own
    // name becomes free.
    QCOMPARE(readProjectFile(quarantine), DamagedProjectPage);
    QVERIFY(m_project->pageCache()->isEmpty());

    // Gone now: the missing-file text, no warning, the copy stays.
    QVERIFY(!m_project->loadPage(QStringLiteral("news.wpml"), true, QString(), &error));
    QCOMPARE(error, QStringLiteral("The file %1 does not exist.").arg(page));

    // A later damaged file replaces the earlier copy.
    const QByteArray secondDamage = "<web_page><oops></web_page>";
    QVERIFY(writeProjectFile(page, secondDamage));
    QTest::ignoreMessage(QtWarningMsg, "corrupted page file: \"news.wpml\"");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^error: ")));
    // Loaded without the cache this time: setting aside happens for such loads as well. The text
    // differs from the first damage, so the comparison can tell the new copy from the old one.
    QVERIFY(!m_project->loadPage(QStringLiteral("news.wpml"), false));
    QCOMPARE(readProjectFile(quarantine), secondDamage);
    QVERIFY(!QFile::exists(page));
}

void TestWebProject::missingPageIsNotSetAside()
{
    QString error;
    // A missing file is reported through the error string only. There is nothing to keep, so no
    // quarantine file may appear.
    QVERIFY(!m_project->loadPage(QStringLiteral("ghost.wpml"), true, QString(), &error));
    QCOMPARE(error, QStringLiteral("The file %1 does not exist.").arg(pagePath(QStringLiteral("ghost.wpml"))));
    QVERIFY(!QFile::exists(pagePath(QStringLiteral("$corrupted_ghost.wpml"))));
}

void TestWebProject::failedOtherPathKeepsOwnFile()
{
    const QString page = pagePath(QStringLiteral("a.wpml"));
    QVERIFY(writeProjectFile(page, projectPageText(QStringLiteral("sound"))));
    const QString other = m_dir->path() + QStringLiteral("/backup/a.wpml");
    QVERIFY(writeProjectFile(other, DamagedProjectPage));

    QString error;
    // The third argument makes the project read the page from another file. A failure there says
    // nothing about the page's own file, so that one must stay, and the other file must be neither
    // moved nor renamed.
    QVERIFY(!m_project->loadPage(QStringLiteral("a.wpml"), false, other, &error));
    QVERIFY(error.startsWith(QStringLiteral("error parsing:")));
    QCOMPARE(readProjectFile(page), projectPageText(QStringLiteral("sound")));
    QCOMPARE(readProjectFile(other), DamagedProjectPage);
    QVERIFY(!QFile::exists(pagePath(QStringLiteral("$corrupted_a.wpml"))));

    // Naming the page's own file explicitly is no other path.
    QVERIFY(writeProjectFile(page, DamagedProjectPage));
    QTest::ignoreMessage(QtWarningMsg, "corrupted page file: \"a.wpml\"");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^error: ")));
    QVERIFY(!m_project->loadPage(QStringLiteral("a.wpml"), false, page));
    QVERIFY(QFile::exists(pagePath(QStringLiteral("$corrupted_a.wpml"))));
}

void TestWebProject::failedQuarantineKeepsPageFile()
{
    const QString page = pagePath(QStringLiteral("b.wpml"));
    QVERIFY(writeProjectFile(page, DamagedProjectPage));
    // A folder in the way of the copy.
    QVERIFY(QDir().mkpath(pagePath(QStringLiteral("$corrupted_b.wpml"))));

    // Three warnings are expected instead of two; the last one reports that the copy could not be
    // made.
    QTest::ignoreMessage(QtWarningMsg, "corrupted page file: \"b.wpml\"");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^error: ")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^could not set aside page file")));
    QVERIFY(!m_project->loadPage(QStringLiteral("b.wpml")));
    // The original may only go once its copy exists. Without that rule the sole copy of the page
    // would be lost here.
    QCOMPARE(readProjectFile(page), DamagedProjectPage);
}

void TestWebProject::evictionDeletesOldestPage()
{
    // Room for two pages. After a and b the cache is full; asking for a again makes b the one
    // unused for longest, so loading c drops b and leaves a and c.
    m_project->pageCache()->setMaxCost(2);
    for (const char *name : {"a.wpml", "b.wpml", "c.wpml"})
        QVERIFY(writeProjectFile(pagePath(QLatin1String(name)), projectPageText(QLatin1String(name))));
    WebPageData *a = m_project->loadPage(QStringLiteral("a.wpml"));
    QVERIFY(m_project->loadPage(QStringLiteral("b.wpml")));
    // a becomes the most recently used page, so b goes first.
    QCOMPARE(m_project->loadPage(QStringLiteral("a.wpml")), a);
    QVERIFY(m_project->loadPage(QStringLiteral("c.wpml")));
    QCOMPARE(m_project->pageCache()->count(), 2);
    QVERIFY(m_project->pageCache()->contains(QStringLiteral("a.wpml")));
    QVERIFY(!m_project->pageCache()->contains(QStringLiteral("b.wpml")));
}

void TestWebProject::pageFileNames_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("expected");
    // The flags are bits: 1 lists pages, 2 lists templates, and 3 lists both. The extension
    // matches in either case, so X.WPML is a page, but sorting respects case and puts capitals
    // first: A, X, a, b.
    QTest::newRow("pages") << 1
                           << QStringList{QStringLiteral("A.wpml"), QStringLiteral("X.WPML"),
                                          QStringLiteral("a.wpml"), QStringLiteral("b.wpml")};
    QTest::newRow("templates") << 2 << QStringList{QStringLiteral("m.wtml")};
    QTest::newRow("both") << 3
                          << QStringList{QStringLiteral("A.wpml"), QStringLiteral("X.WPML"),
                                         QStringLiteral("a.wpml"), QStringLiteral("b.wpml"),
                                         QStringLiteral("m.wtml")};
}

void TestWebProject::pageFileNames()
{
    QFETCH(int, flags);
    QFETCH(QStringList, expected);
    // A.wpml and a.wpml must be two separate files, so the expected list needs a file system that
    // distinguishes case. The quarantined and the hidden file carry the right extension and must
    // still be left out.
    for (const char *name : {"b.wpml", "A.wpml", "a.wpml", "X.WPML", "m.wtml", "$corrupted_x.wpml",
                             ".hidden.wpml"})
        QVERIFY(writeProjectFile(pagePath(QLatin1String(name)), projectPageText(QLatin1String(name))));
    // Further names that must not be listed: a foreign extension, a page extension that isn't
    // last, and a folder named like a page inside a subfolder.
    QVERIFY(writeProjectFile(pagePath(QStringLiteral("notes.txt")), "text"));
    QVERIFY(writeProjectFile(pagePath(QStringLiteral("a.wpml.bak")), "text"));
    QVERIFY(QDir().mkpath(pagePath(QStringLiteral("snaps/z.wpml"))));

    QCOMPARE(m_project->pageFileNames(flags), expected);
    // Listing loads what it lists.
    for (const QString &name : expected)
        QVERIFY(m_project->pageCache()->contains(name));
    QVERIFY(!m_project->pageCache()->contains(QStringLiteral("$corrupted_x.wpml")));
}

void TestWebProject::pageFileNamesWithoutFolder()
{
    // No page has been written, so there is nothing to list; the answer is an empty list for one
    // kind as well as for both.
    QVERIFY(m_project->pageFileNames(1).isEmpty());
    QVERIFY(m_project->pageFileNames(3).isEmpty());
}

void TestWebProject::listingSetsDamagedPagesAside()
{
    QVERIFY(writeProjectFile(pagePath(QStringLiteral("a.wpml")), projectPageText(QStringLiteral("a"))));
    QVERIFY(writeProjectFile(pagePath(QStringLiteral("d.wpml")), DamagedProjectPage));
    QTest::ignoreMessage(QtWarningMsg, "corrupted page file: \"d.wpml\"");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^error: ")));
    // Listing loads each page, so the damage is found during this call and the name is already
    // missing from its result. The second listing finds only the copy, which is never listed, and
    // gives the same answer.
    QCOMPARE(m_project->pageFileNames(1), QStringList{QStringLiteral("a.wpml")});
    QVERIFY(QFile::exists(pagePath(QStringLiteral("$corrupted_d.wpml"))));
    QCOMPARE(m_project->pageFileNames(1), QStringList{QStringLiteral("a.wpml")});
}

void TestWebProject::currentPageForSaving()
{
    QSignalSpy saving(m_project.get(), &WebProject::sig_saving_page);
    // Without a current page the result is null, and no signal goes out that would ask an editor
    // for its state.
    QVERIFY(!m_project->currentPageForSaving());
    QCOMPARE(saving.count(), 0);

    QVERIFY(writeProjectFile(pagePath(QStringLiteral("a.wpml")), projectPageText(QStringLiteral("a"))));
    m_project->setCurrentPageName(QStringLiteral("a.wpml"));
    WebPageData *page = m_project->currentPageForSaving();
    QVERIFY(page);
    // The page handed out for saving is the cached object itself, so whatever a receiver of the
    // signal writes into it lands in the cached page.
    QCOMPARE(page, m_project->loadPage(QStringLiteral("a.wpml")));
    QCOMPARE(saving.count(), 1);
    QCOMPARE(saving.at(0).at(0).value<WebPageData *>(), page);
    QCOMPARE(saving.at(0).at(1).toBool(), true);
}

void TestWebProject::currentPageCopy()
{
    QSignalSpy saving(m_project.get(), &WebProject::sig_saving_page);
    QVERIFY(!m_project->currentPageCopy());
    QCOMPARE(saving.count(), 0);

    EditorStandIn editor;
    editor.writesState = true;
    connect(m_project.get(), &WebProject::sig_saving_page, &editor,
            &EditorStandIn::onWebProject_saving_page);
    QVERIFY(writeProjectFile(pagePath(QStringLiteral("a.wpml")), projectPageText(QStringLiteral("a"))));
    WebPageData *cached = m_project->loadPage(QStringLiteral("a.wpml"));
    m_project->setCurrentPageName(QStringLiteral("a.wpml"));

    // The signal carries the copy, not the cached page. The editor therefore writes "unsaved
    // state" into the copy, while the cached page keeps "a". The copy belongs to the caller.
    std::unique_ptr<WebPageData> copy(m_project->currentPageCopy());
    QVERIFY(copy);
    QVERIFY(copy.get() != cached);
    QCOMPARE(copy->virtualName(), QStringLiteral("unsaved state"));
    QCOMPARE(cached->virtualName(), QStringLiteral("a"));
    QCOMPARE(saving.count(), 1);
    // The flag is false here, though it is true for currentPageForSaving(); it is how a receiver
    // tells a copy from the current page itself.
    QCOMPARE(saving.at(0).at(1).toBool(), false);
}

void TestWebProject::resaveAllPages_data()
{
    QTest::addColumn<bool>("includeCurrent");
    QTest::newRow("without current") << false;
    QTest::newRow("with current") << true;
}

void TestWebProject::resaveAllPages()
{
    QFETCH(bool, includeCurrent);
    for (const char *name : {"a.wpml", "cur.wpml", "t.wtml"})
        QVERIFY(writeProjectFile(pagePath(QLatin1String(name)), projectPageText(QLatin1String(name))));
    m_project->setCurrentPageName(QStringLiteral("cur.wpml"));
    // The editor's unsaved state never reaches the file.
    EditorStandIn editor;
    // If resaving did emit the saving signal, the editor would write its text into the page and
    // the checks below would find it in the file.
    editor.writesState = true;
    connect(m_project.get(), &WebProject::sig_saving_page, &editor,
            &EditorStandIn::onWebProject_saving_page);

    m_project->resaveAllPages(includeCurrent);

    const QByteArray resaved = readProjectFile(pagePath(QStringLiteral("a.wpml")));
    QVERIFY(resaved != projectPageText(QStringLiteral("a.wpml")));
    QVERIFY(resaved.contains("<virtual_name val=\"a.wpml\"/>"));
    QVERIFY(!resaved.contains("2020-01-02T03:04:05"));
    // Only pages are resaved: the template keeps its bytes, including the old time.
    QCOMPARE(readProjectFile(pagePath(QStringLiteral("t.wtml"))), projectPageText(QStringLiteral("t.wtml")));
    const QByteArray current = readProjectFile(pagePath(QStringLiteral("cur.wpml")));
    // Without the current page its file must be unchanged, with it the file must differ. For
    // includeCurrent false the left side has to be true, for true it has to be false.
    QCOMPARE(current == projectPageText(QStringLiteral("cur.wpml")), !includeCurrent);
    QVERIFY(!current.contains("unsaved state"));
    QVERIFY(editor.calls.isEmpty());
}

void TestWebProject::applyToPages()
{
    for (const char *name : {"a.wpml", "b.wpml"})
        QVERIFY(writeProjectFile(pagePath(QLatin1String(name)), projectPageText(QLatin1String(name))));
    QVERIFY(writeProjectFile(pagePath(QStringLiteral("d.wpml")), DamagedProjectPage));
    WebPageData *a = m_project->loadPage(QStringLiteral("a.wpml"));
    WebPageData *b = m_project->loadPage(QStringLiteral("b.wpml"));
    // Both pages get an id of their own first, so that the change in a and the lack of one in b
    // can be seen.
    a->markModified();
    b->markModified();
    const QString idA = a->modificationId();
    const QString idB = b->modificationId();
    // Set after the markModified() calls, so a new value can only come from applyToPages().
    m_project->screenshotStamp().setModificationId(QStringLiteral("old"));

    ResourceReferenceOperation reset(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    QTest::ignoreMessage(QtWarningMsg, "corrupted page file: \"d.wpml\"");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^error: ")));
    // The list mixes a sound, a damaged and a missing page, and leaves out b. The unusable names
    // must not stop the run, and b must not be touched merely because it is cached.
    m_project->applyToPages(&reset, {QStringLiteral("a.wpml"), QStringLiteral("d.wpml"),
                                     QStringLiteral("ghost.wpml")});
    // The operation was built without a project; applyToPages() gives it one.
    QCOMPARE(reset.project(), m_project.get());
    // The pointer was taken before the run, so the operation must have worked on the cached page
    // and not on a separate copy.
    QVERIFY(a->modificationId() != idA);
    QCOMPARE(b->modificationId(), idB);
    QVERIFY(m_project->screenshotStamp().modificationId() != QStringLiteral("old"));
}

void TestWebProject::resaveProtectedPages_data()
{
    QTest::addColumn<QString>("password");
    // The page goes behind the gate, or comes out again: either way it
    // publishes otherwise, and the next publication must send it.
    QTest::newRow("password set") << QStringLiteral("secret");
    QTest::newRow("password removed") << QString();
}

void TestWebProject::resaveProtectedPages()
{
    QFETCH(QString, password);
    const QByteArray protectedText = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n"
        "  <protected_page val=\"true\"/>\n"
        "  <time_modification val=\"2020-01-02T03:04:05\"/>\n</web_page>\n");
    QVERIFY(writeProjectFile(pagePath(QStringLiteral("index.wpml")), protectedText));
    QVERIFY(writeProjectFile(pagePath(QStringLiteral("open.wpml")), projectPageText(QStringLiteral("open"))));
    m_project->generalSettings()->setAccessPassword(password);
    m_project->projectContext().setHomePage(QStringLiteral("index.wpml"));
    // Read after the home page is set and before the resave, so that the last check compares ids
    // of the same home page.
    const QString homeId = m_project->projectContext().homePage().modificationId();

    m_project->resaveProtectedPages();

    // Saved and marked modified: a new time and a new modification id.
    const QByteArray written = readProjectFile(pagePath(QStringLiteral("index.wpml")));
    QVERIFY(!written.contains("2020-01-02T03:04:05"));
    // The text written above has no sync_mod element, so finding one shows that the page was
    // marked modified before it was saved.
    QVERIFY(written.contains("<sync_mod val=\""));
    QVERIFY(!m_project->loadPage(QStringLiteral("index.wpml"))->modificationId().isEmpty());
    // The unprotected page keeps its exact bytes: a change of password doesn't alter how it is
    // published, so it need not be sent again.
    QCOMPARE(readProjectFile(pagePath(QStringLiteral("open.wpml"))), projectPageText(QStringLiteral("open")));
    QVERIFY(m_project->projectContext().homePage().modificationId() != homeId);
}

// The classes with Q_OBJECT are defined in this .cpp, so the code that moc generates for them is
// included below, after their definitions.
QUILLORA_TEST_GUILESS_MAIN(TestWebProject)
#include "tst_webproject.moc"
