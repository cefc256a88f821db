/*
 * Opens, rewrites and reopens small web sites, built in temporary folders, whose names, links or
 * nesting lead out of the site or overload the reader. Helper functions write the page and project
 * files, and treeState turns a folder into a map that can be compared before and after. A message
 * handler collects logged warnings in a shared list, emptied before each test. The smaller tests
 * check page names, refused names and snapshot paths. The large one builds a site according to the
 * name of its data row, works through it twice, then compares the folders and searches the
 * warnings.
 */
#include "support/testcomponentdata.h"

#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "support/generationrun.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QMutex>
#include <QtTest>

// Site folders that come from elsewhere: names read from their files must
// not lead outside the site, linked files are not followed, and files made
// to break the reader neither crash the program nor stop the site opening.

namespace {

// Names UTF-8 as the encoding, so the builders below convert their text with toUtf8() before or
// after joining it to this line.
const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
// A system file the site must never read, copy or change. Not /etc/passwd:
// other test programs running at the same time add and remove accounts.
const QString SystemFile = QStringLiteral("/etc/debian_version");

// Creates the missing parent folders first, so a test can name a file deep in a site without
// preparing the way. The result is false if either step fails, which is why the callers wrap it in
// QVERIFY.
bool writeFile(const QString &path, const QByteArray &text)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && TestFiles::writeText(path, text);
}

// QFile::link does not replace an existing file, so a caller that wants a link in the place of a
// file must remove the file first.
bool makeLink(const QString &target, const QString &linkPath)
{
    return QDir().mkpath(QFileInfo(linkPath).absolutePath()) && QFile::link(target, linkPath);
}

// The values go into the XML as they are, without escaping, so a name passed here must not contain
// quotes, ampersands or angle brackets.
QByteArray pageText(const QString &virtualName, const QString &templateName = QString(),
                    const QString &footer = QString(), const QStringList &links = {})
{
    QString text = QStringLiteral("<web_page>\n  <virtual_name val=\"%1\"/>\n").arg(virtualName);
    // One given value is enough to write both elements. A page with only a footer therefore also
    // carries an empty template_name, as contact.wpml does in hostileSite.
    if (!templateName.isEmpty() || !footer.isEmpty()) {
        text += QStringLiteral("  <bk_properties>\n    <template_name val=\"%1\"/>\n"
                               "    <page_footer val=\"%2\"/>\n  </bk_properties>\n")
                    .arg(templateName, footer);
    }
    // Each link becomes a component of its own, which hostileSite later finds again by its type
    // TestPageComponent to resolve the link.
    if (!links.isEmpty()) {
        text += QStringLiteral("  <components>\n");
        for (const QString &link : links) {
            text += QStringLiteral("    <OBJECT type=\"TestPageComponent\">\n"
                                   "      <link><url val=\"%1\"/><type val=\"1\"/></link>\n"
                                   "    </OBJECT>\n")
                        .arg(link);
        }
        text += QStringLiteral("  </components>\n");
    }
    return Declaration + (text + QStringLiteral("</web_page>\n")).toUtf8();
}

QByteArray projectText(const QString &homePage)
{
    return Declaration
           + QStringLiteral("<web_project>\n"
                            "  <project_context><home_page><type val=\"2\"/><ref val=\"%1\"/>"
                            "</home_page></project_context>\n"
                            "  <version_global_webpage val=\"4.26\"/>\n"
                            "  <version_web_engine val=\"40001\"/>\n"
                            "</web_project>\n")
                 .arg(homePage)
                 .toUtf8();
}

// The count includes the web_page element itself, hence levels - 1: deepPage(3) gives web_page
// with two nested elements inside. The result is well-formed XML, so its depth is the only unusual
// thing about it.
QByteArray deepPage(int levels)
{
    return Declaration + "<web_page>" + QByteArray("<a>").repeated(levels - 1)
           + QByteArray("</a>").repeated(levels - 1) + "</web_page>\n";
}

// Here levels counts only the elements inside the OBJECT. They belong to a component type that has
// no class, so the reader meets the depth in content it does not know.
QByteArray deepUnknownItem(int levels)
{
    return Declaration + "<web_page><components><OBJECT type=\"NoSuchComponent\">"
           + QByteArray("<b>").repeated(levels) + QByteArray("</b>").repeated(levels)
           + "</OBJECT></components></web_page>\n";
}

// Everything below folder, links as links: names, link targets and the
// checksum of every file's content.
QMap<QString, QString> treeState(const QString &folder)
{
    // A QMap is ordered by key, so two states compare equal whatever order the file system lists
    // the entries in.
    QMap<QString, QString> state;
    // QDir::System makes links with a missing target appear too. Without the FollowSymlinks flag
    // the iterator does not enter linked folders, so the content behind a link never shows up as
    // part of this tree.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QString value;
        // Links are tested first because isDir() and reading the file both follow them. In another
        // order a link to a folder would be recorded as a plain folder, and a link replaced by a
        // copy of its target would go unnoticed.
        if (info.isSymLink()) {
            value = QStringLiteral("link ") + info.symLinkTarget();
        } else if (info.isDir()) {
            value = QStringLiteral("folder");
        } else {
            // A file that cannot be opened gets a fixed word rather than an empty value, so no
            // entry of the map has an empty value. The last checks of hostileSite count on that.
            QFile file(path);
            value = file.open(QIODevice::ReadOnly)
                ? QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex())
                : QStringLiteral("unreadable");
        }
        // Keys are relative to the folder, which lets the tests look up entries such as
        // web_pages/index.wpml without knowing the temporary path.
        state.insert(QDir(folder).relativeFilePath(path), value);
    }
    return state;
}

// The result is empty when the file cannot be opened. On a system without the file, the values
// taken before and after are then both empty and compare equal.
QByteArray fileChecksum(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
        ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex()
        : QByteArray();
}

// Every warning logged while a test runs.
QStringList &loggedWarnings()
{
    static QStringList warnings;
    return warnings;
}

// Returned by reference so that initTestCase can assign the handler it replaces. It stays null
// until then, which recordWarnings allows for.
QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static QMutex mutex;
    // Only warnings are kept; debug and critical messages are just passed on. The lock ends with
    // this block, before the previous handler is called, so a handler that logs something itself
    // does not wait for a mutex its own thread holds.
    if (type == QtWarningMsg) {
        QMutexLocker locker(&mutex);
        loggedWarnings().append(message);
    }
    if (previousHandler())
        previousHandler()(type, context, message);
}

} // namespace

// Runs with one installation folder for all tests and a fresh site folder for each test or data
// row. The installation folder is also the current folder of the process, so relative paths
// resolve inside it.
class tst_HostileSites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void plainPageNames_data();
    void plainPageNames();
    void refusedNameIsOneWarning();
    void refusedNameIsNeverSaved();
    void snapshotNamesStayInTheSnapsFolder();
    void hostileSite_data();
    void hostileSite();

private:
    // Lives as long as the test object, because it remains the current folder from initTestCase
    // on.
    QTemporaryDir m_installation;
};

void tst_HostileSites::initTestCase()
{
    QVERIFY(writeFile(m_installation.filePath(
                          "datas/products/version_changes/trelmatic4-version.xml"),
                      "<?xml version=\"1.0\"?><trelmatic_version><version_list>"
                      "<v><os val=\"\"/><number val=\"4.5.2\"/>"
                      "<auto_notification val=\"false\"/><url val=\"http://x/\"/>"
                      "</v></version_list></trelmatic_version>"));
    // Comes after the version file is written, so the relative path datas/products/version_changes
    // already leads to it when the first project is opened.
    QVERIFY(QDir::setCurrent(m_installation.path()));
    previousHandler() = qInstallMessageHandler(recordWarnings);
}

void tst_HostileSites::cleanupTestCase()
{
    // Puts back the handler found at the start, so messages logged after the last test no longer
    // reach the list.
    qInstallMessageHandler(previousHandler());
}

void tst_HostileSites::init()
{
    // Runs before each data row as well, so a warning from one hostile site cannot satisfy the
    // check of the next.
    loggedWarnings().clear();
}

void tst_HostileSites::plainPageNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");

    QTest::newRow("page") << QStringLiteral("index.wpml") << true;
    QTest::newRow("template with blanks") << QStringLiteral("my frame.wtml") << true;
    // Dots are refused only where they form the whole name or a path step. Two dots within a name
    // stay in the folder, and such a page must remain usable.
    QTest::newRow("dots inside") << QStringLiteral("a..b.wpml") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("dot") << QStringLiteral(".") << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
    QTest::newRow("parent folder") << QStringLiteral("../web_project.xml") << false;
    QTest::newRow("sub-folder") << QStringLiteral("snaps/x.wpml") << false;
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
    // Refused on every platform, although a backslash is an ordinary file name character on Linux.
    QTest::newRow("backslash") << QStringLiteral("..\\outside.wpml") << false;
    // The name has eight characters: a.wpml, the NUL and x. Functions that take C strings would
    // stop at the NUL and see a.wpml, so the checked name and the opened file would differ.
    QTest::newRow("NUL") << QStringLiteral("a.wpml") + QChar(0) + QStringLiteral("x") << false;
}

void tst_HostileSites::plainPageNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(WebProject::isPlainPageName(name), plain);
}

void tst_HostileSites::refusedNameIsOneWarning()
{
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site/"));
    QVERIFY(writeFile(site + "web_project.xml", projectText("index.wpml")));
    // The home page itself has a plain name and must load; only its template name is to be
    // refused.
    QVERIFY(writeFile(site + "web_pages/index.wpml", pageText("Home", "../index.wpml")));
    QVERIFY(writeFile(dir.filePath("index.wpml"), pageText("Outside")));

    WebProject project;
    QVERIFY(project.load(site, false));
    // Drops what opening the site has logged, so the count at the end covers only the requests
    // that follow.
    loggedWarnings().clear();
    WebPageData *page = project.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    // The refused name is asked for six times, three times as a template and three times directly.
    // Both ways must give null each time, yet share a single warning.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!page->templatePage());
        QVERIFY(!project.loadPage(QStringLiteral("../index.wpml")));
    }
    QCOMPARE(loggedWarnings().filter(QStringLiteral("../index.wpml")).size(), 1);
}

void tst_HostileSites::refusedNameIsNeverSaved()
{
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site/"));
    QVERIFY(writeFile(site + "web_project.xml", projectText("index.wpml")));
    QVERIFY(writeFile(site + "web_pages/index.wpml", pageText("Home")));
    WebProject project;
    QVERIFY(project.load(site, false));

    // A page object made under a name that leaves the pages folder has no
    // file: it is neither read nor written.
    WebPageData page(&project, QStringLiteral("../outside.wpml"));
    // An empty path stands for a page without a file. Both save() and load() have to report
    // failure for it instead of falling back to some other place.
    QVERIFY(page.filePath().isEmpty());
    QVERIFY(!page.save());
    QVERIFY(!page.load());
    // This is where web_pages/../outside.wpml would have ended up.
    QVERIFY(!QFileInfo::exists(site + "outside.wpml"));
}

void tst_HostileSites::snapshotNamesStayInTheSnapsFolder()
{
    QTemporaryDir dir;
    const QString site = dir.filePath(QStringLiteral("site/"));
    // Builds a page whose sync_mod id and template name are free to choose; the ids are the part
    // that must not act as a path.
    const auto pageWithId = [](const QString &id, const QString &templateName) {
        return Declaration
               + QStringLiteral("<web_page>\n  <synchro_dhtml_page><type val=\"2\"/><sync_mod val=\"%1\"/>"
                                "</synchro_dhtml_page>\n  <bk_properties><template_name val=\"%2\"/>"
                                "</bk_properties>\n</web_page>\n")
                     .arg(id, templateName)
                     .toUtf8();
    };
    QVERIFY(writeFile(site + "web_project.xml", projectText("index.wpml")));
    QVERIFY(writeFile(site + "web_pages/index.wpml", pageWithId("../../../x", "frame.wtml")));
    // The template gets a hostile id as well, with both kinds of separator, so the check holds
    // whether the snapshot name draws on the page, its template or both.
    QVERIFY(writeFile(site + "web_pages/frame.wtml", pageWithId("a/b\\c", QString())));
    WebProject project;
    QVERIFY(project.load(site, false));
    WebPageData *page = project.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(page);
    const QString path = page->snapshotPath();
    QVERIFY(!path.isEmpty());
    // absolutePath() drops the last component and the slash before it, while snapsFolder() ends
    // with one, so the slash is added back. A slash left over from an id would change the folder
    // part and fail the comparison.
    QCOMPARE(QFileInfo(path).absolutePath() + QLatin1Char('/'), project.projectContext().snapsFolder());
}

void tst_HostileSites::hostileSite_data()
{
    // The row's name says what is hostile in the site; the text is what the
    // program must warn about.
    QTest::addColumn<QString>("warning");

    // The row names are compared word for word in hostileSite, and a name that matches no branch
    // builds an ordinary site. A new row therefore needs a branch there too.
    QTest::newRow("template outside") << QStringLiteral("../../outside/victim.wtml");
    QTest::newRow("damaged template outside") << QStringLiteral("../../outside/garbage.wpml");
    // Only the end of the path is given, because the front is the temporary folder, which differs
    // from run to run. The warning is searched for as a part of a line, so this is enough.
    QTest::newRow("template by absolute path") << QStringLiteral("/outside/victim.wtml");
    QTest::newRow("template with backslashes") << QStringLiteral("..\\..\\outside\\victim.wtml");
    QTest::newRow("template is the project file") << QStringLiteral("../web_project.xml");
    QTest::newRow("footer outside") << QStringLiteral("../../outside/garbage.wpml");
    QTest::newRow("home page outside") << QStringLiteral("../../outside/victim2.txt");
    QTest::newRow("home page by absolute path") << QStringLiteral("/outside/victim.wpml");
    QTest::newRow("page links outside") << QStringLiteral("../../outside/garbage.wpml");
    QTest::newRow("page file links to a page outside") << QStringLiteral("linked.wpml");
    QTest::newRow("template file links to a template outside") << QStringLiteral("linked.wtml");
    QTest::newRow("page file links to a system file") << QStringLiteral("passwd.wpml");
    QTest::newRow("set-aside name links outside") << QStringLiteral("bad.wpml");
    QTest::newRow("virtual folder file links outside") << QStringLiteral("$virtual_dir_vdir_my_images.xml");
    QTest::newRow("files list links outside") << QStringLiteral("$files_info.xml");
    QTest::newRow("pages folder links outside") << QStringLiteral("web_pages");
    QTest::newRow("project file links outside") << QStringLiteral("web_project.xml");
    QTest::newRow("page of 100,000 levels") << QStringLiteral("deep.wpml");
    QTest::newRow("unknown item 10,000 levels deep") << QStringLiteral("unknown.wpml");
    QTest::newRow("project file of 100,000 levels") << QStringLiteral("web_project.xml");
}

// The site is opened, its pages listed, read with their templates, footers
// and links, written as HTML, modified and saved, the site saved, closed
// and opened again. It opens every time (or refuses with a message) and
// nothing outside it changes.
void tst_HostileSites::hostileSite()
{
    // The row's name chooses below which single part of the site is made hostile.
    const QString hostile = QString::fromLatin1(QTest::currentDataTag());
    QFETCH(QString, warning);

    QTemporaryDir dir;
    // Placed beside the site folder, so that ../../outside/ leads here from web_pages: the first
    // step reaches site, the second the temporary folder.
    const QString outside = dir.filePath(QStringLiteral("outside"));
    const QString site = dir.filePath(QStringLiteral("site/"));
    const QString pages = site + QStringLiteral("web_pages/");
    // The victims are valid pages, so following a name or link to them would succeed and leave
    // traces. Refusal cannot be mistaken for a failed read.
    QVERIFY(writeFile(outside + "/victim.wpml", pageText("Victim")));
    QVERIFY(writeFile(outside + "/victim.wtml", pageText("Victim template")));
    QVERIFY(writeFile(outside + "/victim2.txt", "not a page\n"));
    // Neither element is closed. A program that treated this file as a damaged page of its own
    // might rename or rewrite it, which the comparison of the outside folder would show.
    QVERIFY(writeFile(outside + "/garbage.wpml", "<web_page><virtual_name val=\"x\">\n"));
    QVERIFY(writeFile(outside + "/project.xml", projectText("victim.wpml")));
    // This folder takes the place of web_pages in one row. It holds a good home page and a damaged
    // page, so both saving and setting aside through the link would be seen.
    QVERIFY(writeFile(outside + "/pages/index.wpml", pageText("Victim home")));
    QVERIFY(writeFile(outside + "/pages/bad.wpml", "<web_page>"));

    // These defaults make an ordinary site. The chain below changes one of them for the rows about
    // names; rows about links and deep files match nothing here and are handled further down.
    QString homePage = QStringLiteral("index.wpml");
    QString indexTemplate = QStringLiteral("frame.wtml");
    QString indexFooter;
    QStringList indexLinks{QStringLiteral("contact.wpml")};
    if (hostile == "template outside")
        indexTemplate = "../../outside/victim.wtml";
    else if (hostile == "damaged template outside")
        indexTemplate = "../../outside/garbage.wpml";
    else if (hostile == "template by absolute path")
        indexTemplate = outside + "/victim.wtml";
    else if (hostile == "template with backslashes")
        indexTemplate = "..\\..\\outside\\victim.wtml";
    else if (hostile == "template is the project file")
        indexTemplate = "../web_project.xml";
    else if (hostile == "footer outside")
        indexFooter = "../../outside/garbage.wpml";
    else if (hostile == "home page outside")
        homePage = "../../outside/victim2.txt";
    else if (hostile == "home page by absolute path")
        homePage = outside + "/victim.wpml";
    else if (hostile == "page links outside")
        indexLinks << "../../outside/victim.wpml" << "../../outside/garbage.wpml" << outside + "/victim2.txt";

    QVERIFY(writeFile(site + "web_project.xml", projectText(homePage)));
    // With the folder itself a link, the site's own pages are not written: writing them would go
    // through the link and change the outside folder during setup.
    if (hostile == "pages folder links outside") {
        QVERIFY(makeLink(outside + "/pages", site + "web_pages"));
    } else {
        QVERIFY(writeFile(pages + "index.wpml", pageText("Home", indexTemplate, indexFooter, indexLinks)));
        QVERIFY(writeFile(pages + "contact.wpml", pageText("Contact", QString(), "footer.wpml")));
        QVERIFY(writeFile(pages + "footer.wpml", pageText("Footer")));
        QVERIFY(writeFile(pages + "frame.wtml", pageText("Frame")));
    }
    // These rows add their file to the ordinary pages, or replace the project file, so the rest of
    // the site still has to work beside it.
    if (hostile == "page file links to a page outside")
        QVERIFY(makeLink(outside + "/victim.wpml", pages + "linked.wpml"));
    else if (hostile == "template file links to a template outside")
        QVERIFY(makeLink(outside + "/victim.wtml", pages + "linked.wtml"));
    else if (hostile == "page file links to a system file")
        QVERIFY(makeLink(SystemFile, pages + "passwd.wpml"));
    else if (hostile == "set-aside name links outside") {
        // The damaged page would be set aside under $corrupted_bad.wpml, but that name is already
        // a link to an outside page. Neither the victim nor the link may be overwritten.
        QVERIFY(writeFile(pages + "bad.wpml", "<web_page>"));
        QVERIFY(makeLink(outside + "/victim.wpml", pages + "$corrupted_bad.wpml"));
    } else if (hostile == "virtual folder file links outside") {
        QVERIFY(makeLink(outside + "/victim2.txt", site + "resources/images/$virtual_dir_vdir_my_images.xml"));
    } else if (hostile == "files list links outside") {
        QVERIFY(makeLink(outside + "/victim2.txt", site + "resources/trelmatic_files/$files_info.xml"));
    } else if (hostile == "project file links outside") {
        // Removed first because a link cannot be created over an existing file.
        QVERIFY(QFile::remove(site + "web_project.xml"));
        QVERIFY(makeLink(outside + "/project.xml", site + "web_project.xml"));
    } else if (hostile == "page of 100,000 levels")
        QVERIFY(writeFile(pages + "deep.wpml", deepPage(100000)));
    else if (hostile == "unknown item 10,000 levels deep")
        QVERIFY(writeFile(pages + "unknown.wpml", deepUnknownItem(10000)));
    else if (hostile == "project file of 100,000 levels")
        QVERIFY(writeFile(site + "web_project.xml",
                          Declaration + "<web_project>" + QByteArray("<a>").repeated(100000)));

    // Taken when the site is complete and before it is first opened, so that any later difference
    // comes from the program.
    const QMap<QString, QString> outsideBefore = treeState(outside);
    const QByteArray systemFileBefore = fileChecksum(SystemFile);
    QMap<QString, QString> linksBefore;
    {
        // Only the links are kept for comparison, since saving is expected to change the site's
        // own files.
        const QMap<QString, QString> siteBefore = treeState(site);
        for (auto it = siteBefore.cbegin(); it != siteBefore.cend(); ++it) {
            if (it.value().startsWith(QLatin1String("link ")))
                linksBefore.insert(it.key(), it.value());
        }
    }

    // Declared outside the loop because the lambda below writes to it by reference and it must
    // outlive both projects.
    QStringList messages;
    // The second round opens what the first has saved, so a hostile value that survives saving, or
    // is damaged by it, is met again by a new project.
    for (int round = 0; round < 2; ++round) {
        WebProject project;
        connect(&project, &WebProject::sig_sendWarning, this,
                [&messages](const QString &title, const QString &message) { messages << title + ": " + message; });
        QVERIFY(project.load(site, true));
        project.buildVirtualFolders(false);

        const QStringList names = project.pageFileNames(WebProject::PagesAndTemplates);
        GenerationRun generationRun(&project, dir.filePath(QStringLiteral("out/")), true);
        GlobalHTMLGenerationContext &run = generationRun.global;
        for (const QString &name : names) {
            // A page must come back for each listed name. A file the project refuses may thus be
            // left out of the list or give a page without its content, but must not be listed and
            // then load as null.
            WebPageData *page = project.loadPage(name);
            QVERIFY(page);
            // The results of these calls do not matter. They are made because resolving names is
            // what could touch a file outside or log a warning.
            page->linkedPages();
            page->snapshotPath();
            for (const auto &item : page->components()) {
                if (auto *component = dynamic_cast<TestPageComponent *>(item.get()))
                    component->link.webUrl(true, &project, name, QString());
            }
            HTMLGenerationContext context(&run, name);
            context.setLanguage(QString(), QString());
            page->generate(&context);
            project.pagesLinkingToPage(name);
        }
        // Changes the pages before they are saved, so the writing is tried as well as the reading.
        ResourceReferenceOperation renew(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
        project.applyToAllPages(&renew);
        project.resaveAllPages(true);
        project.save();
        project.close(1);
    }

    // Compares names, link targets and contents, so an added, removed, renamed or rewritten entry
    // fails alike.
    QCOMPARE(treeState(outside), outsideBefore);
    QCOMPARE(fileChecksum(SystemFile), systemFileBefore);
    const QMap<QString, QString> siteAfter = treeState(site);
    // A link that has vanished gives an empty value here and fails, just like one replaced by a
    // file or pointed elsewhere.
    for (auto it = linksBefore.cbegin(); it != linksBefore.cend(); ++it)
        QCOMPARE(siteAfter.value(it.key()), it.value());
    // Nothing reached through a link was copied into the site.
    for (auto it = siteAfter.cbegin(); it != siteAfter.cend(); ++it) {
        QVERIFY2(it.value() != outsideBefore.value(QStringLiteral("victim.wpml")), qPrintable(it.key()));
        // If the system file could not be read its checksum is empty, and no entry of the tree can
        // equal that.
        QVERIFY2(it.value() != QString::fromLatin1(systemFileBefore), qPrintable(it.key()));
    }
    // Only the rows that spoil the project file itself may lead to it being set aside.
    if (hostile != "project file links outside" && hostile != "project file of 100,000 levels")
        QVERIFY(!siteAfter.contains(QStringLiteral("$corrupted_web_project.xml")));
    // treeState does not enter linked folders, so this entry cannot exist when web_pages is a
    // link.
    if (hostile != "pages folder links outside")
        QVERIFY(siteAfter.contains(QStringLiteral("web_pages/index.wpml")));

    // The program may report through the log or through sig_sendWarning; either is accepted.
    const QStringList said = loggedWarnings() + messages;
    QVERIFY2(!said.filter(warning).isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
    // A page is reported once while the site is open, however often it is
    // asked for: here twice, once per opening.
    const QRegularExpression aboutAPage(
        QStringLiteral("^(page name refused|page file skipped|corrupted page file|could not set aside)"));
    for (const QString &line : loggedWarnings().filter(aboutAPage)) {
        // count() looks for the identical line, so different pages do not add up. The limit of two
        // comes from the two rounds.
        QVERIFY2(loggedWarnings().count(line) <= 2, qPrintable(line));
    }
}

QUILLORA_TEST_MAIN(tst_HostileSites)
#include "tst_hostilesites.moc"
