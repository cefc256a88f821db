/*
 * Checks what a save writes, how an older site is brought up to date and what the site-wide
 * resources collect from the pages. The helpers write project and page files as plain XML with
 * chosen versions, words and ids, so the stored state is known before load() reads it. save() is
 * judged by the files it leaves, updateVersions() and resetPublicationState() mainly by which
 * modification ids change, and refreshGlobalResources() by the search index checksum and the site
 * map's page list. Ids are read before a step and compared after it, so the order of calls
 * matters.
 */
#include "model/values/hyperlink.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/trelmdatageneric.h"
#include "model/search/searchindexresource.h"
#include "model/resources/sitemapresource.h"
#include "model/resources/generationresource.h"
#include "model/site/pagecache.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "model/site/webprojectinfos.h"
#include "support/testfiles.h"
#include "support/inlineregistration.h"
#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QtTest>

namespace {

// Written to the installation's version file and expected back from the project, so both sides
// change together.
const QString RunningVersion = QStringLiteral("4.5.2");

bool writeSavedFile(const QString &path, const QByteArray &text)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && TestFiles::writeText(path, text);
}

// A page whose stored search index holds words for the given languages
// (language, then its ";"-joined words).
QByteArray savedPageText(const QStringList &index = QStringList())
{
    QString items;
    // Takes the list in pairs; an odd last entry is left out and an empty list gives no items.
    // {"", "alpha:1;beta:2"} makes one OBJECT with an empty language. One arg() call for both
    // values replaces them in a single pass, so a percent sign in the first is not taken for a
    // placeholder.
    for (int i = 0; i + 1 < index.size(); i += 2)
        items += QStringLiteral("<OBJECT><words val=\"%2\"/><lang val=\"%1\"/></OBJECT>")
                     .arg(index.at(i), index.at(i + 1));
    // The time is fixed in 2020, so upgrade() can tell that it was read from the file and, when it
    // differs later, that the page was saved again.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n"
                          "  <time_modification val=\"2020-01-02T03:04:05\"/>\n"
                          "  <search_index><items>%1</items></search_index>\n"
                          "  <virtual_name val=\"page\"/>\n</web_page>\n")
        .arg(items)
        .toUtf8();
}

// "web_project.xml" with the given version values and home page.
QByteArray savedProjectText(const QString &application, int engine, const QString &format,
                       const QString &extra = QString())
{
    // A null application, a null format or a negative engine leaves that version out. An empty
    // string that is not null would still write its element.
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_project>\n"
                                  "  <project_context><home_page><ref val=\"index.wpml\"/>"
                                  "</home_page></project_context>\n");
    // A known id, so a comparison with "project-id" tells whether the project's id was renewed.
    text += QStringLiteral("  <id_modification val=\"project-id\"/>\n");
    if (!format.isNull())
        text += QStringLiteral("  <version_global_webpage val=\"%1\"/>\n").arg(format);
    if (!application.isNull())
        text += QStringLiteral("  <version_application_used val=\"%1\"/>\n").arg(application);
    if (engine >= 0)
        text += QStringLiteral("  <version_web_engine val=\"%1\"/>\n").arg(engine);
    // The site-wide generated resources stored at their current format.
    text += QStringLiteral("  <zu_common_messages.js><version val=\"51\"/></zu_common_messages.js>\n"
                           "  <zu_global_style.css><version val=\"3\"/></zu_global_style.css>\n"
                           "  <site_global_settings_container><version val=\"26\"/>"
                           "</site_global_settings_container>\n");
    text += extra;
    text += QStringLiteral("</web_project>\n");
    return text.toUtf8();
}

// A site "site_N" of the web space folder webSpace with a home page.
QString makeSavedSite(const QString &webSpace, int number, const QByteArray &project)
{
    // The site lies two folders below the web space, so "../../lastModified.info" from its root
    // leads to the one info file the sites share.
    const QString root = webSpace + QStringLiteral("/web_sites/site_%1/").arg(number);
    writeSavedFile(root + "web_pages/index.wpml", savedPageText());
    if (!project.isEmpty())
        writeSavedFile(root + "web_project.xml", project);
    return root;
}

// A component holding one link to a page.
class PageLinkComponent : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    void mapData(XmlMappingContext *ctx) override { mapObject(ctx, QStringLiteral("link"), &link); }
    void applyOperation(ResourceReferenceOperation *operation) override
    {
        // The base class knows nothing of link, so it is reported here, under the name of its
        // owner. Without this the operation would not learn which page the component points to.
        TrelmDataGeneric::applyOperation(operation);
        operation->visitHyperLink(link, operation->ownerName());
    }
    HyperLink link;
};
QUILLORA_REGISTER_XML_CLASS(PageLinkComponent);

// Writes the page name of project with one link component per target.
enum PageFlag { Plain = 0, IgnoredBySitemap = 1, UnderConstruction = 2, Protected = 4 };
// flags joins PageFlag bits: 5 would be IgnoredBySitemap and Protected together. The page is a
// local object written to its file, so a caller clears the page cache before it expects the
// project to see the new content.
bool writeLinkingPage(WebProject &project, const QString &name, const QStringList &targets,
                      int flags = Plain)
{
    WebPageData page(&project, name);
    for (const QString &target : targets) {
        auto component = std::make_unique<PageLinkComponent>();
        // The link is filled in before the move; afterwards component is null and the page's list
        // owns the object.
        component->link.setType(HyperLink::PageLink);
        component->link.setUrl(target);
        page.components().append(std::move(component));
    }
    // The flags are set from the argument alone, so writing a page again as Plain takes away the
    // ones its file had.
    page.setIgnoredBySitemap(flags & IgnoredBySitemap);
    page.setUnderConstruction(flags & UnderConstruction);
    page.setProtectedPage(flags & Protected);
    return page.save();
}

} // namespace

class tst_ProjectSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveWritesTheSiteFiles();
    void savedSignalFollowsTheWrite();
    void failedWriteStillWritesTheRest();
    void thumbnail_data();
    void thumbnail();
    void webSpaceInfosShared();
    void noInfosOutsideAWebSpace();
    void upgrade_data();
    void upgrade();
    void upgradeTwiceChangesNothingMore();
    void searchIndexChecksum();
    void checksumFollowsKeyOrder();
    void resetRenewsEveryId();
    void resetTouchesTheSiteMapOnlyWhenInUse_data();
    void resetTouchesTheSiteMapOnlyWhenInUse();
    void siteMapListsLinkedPublicPages();

private:
    // The working directory is inside this folder during the tests, so it has to live as long as
    // the test object.
    QTemporaryDir m_installation;
};

void tst_ProjectSave::initTestCase()
{
    // The running version comes from the installation's version file.
    QVERIFY(writeSavedFile(m_installation.filePath(
                          "datas/products/version_changes/trelmatic4-version.xml"),
                      QStringLiteral("<?xml version=\"1.0\"?><trelmatic_version><version_list>"
                                     "<v><os val=\"\"/><number val=\"%1\"/>"
                                     "<auto_notification val=\"false\"/><url val=\"http://x/\"/>"
                                     "</v></version_list></trelmatic_version>")
                          .arg(RunningVersion)
                          .toUtf8()));
    QVERIFY(QDir::setCurrent(m_installation.path()));
}

void tst_ProjectSave::saveWritesTheSiteFiles()
{
    QTemporaryDir space;
    // The three versions are older than the current ones, so the new values found in the file come
    // from opening and saving alone, without a call to updateVersions().
    const QString root = makeSavedSite(space.path(), 1, savedProjectText("4.0.0", 40000, "4.2"));
    WebProject project;
    QVERIFY(project.load(root, false));
    QVERIFY(project.save());

    const QDomElement saved = XmlTestUtils::parseRoot(TestFiles::readText(root + "web_project.xml"));
    QCOMPARE(saved.tagName(), QStringLiteral("web_project"));
    QCOMPARE(saved.firstChildElement("version_application_used").attribute("val"), RunningVersion);
    QCOMPARE(saved.firstChildElement("version_web_engine").attribute("val"), QStringLiteral("40001"));
    QCOMPARE(saved.firstChildElement("version_global_webpage").attribute("val").toDouble(), 4.26);
    QVERIFY(QFileInfo::exists(root + "resources/trelmatic_files/$files_info.xml"));
    QVERIFY(QFileInfo::exists(space.path() + "/lastModified.info"));
    QVERIFY(!QFileInfo::exists(root + "screenshot/ascreen.jpg"));
}

void tst_ProjectSave::savedSignalFollowsTheWrite()
{
    QTemporaryDir space;
    const QString root = makeSavedSite(space.path(), 1, QByteArray());
    WebProject project;
    QVERIFY(project.load(root, true));
    bool fileThere = false;
    int savedCount = 0;
    // The slot runs inside save(), when the signal is sent, so fileThere records whether the file
    // was there by then. The site starts without a project file, so an old one cannot be mistaken
    // for it.
    connect(&project, &WebProject::sig_project_saved, this, [&] {
        ++savedCount;
        fileThere = QFileInfo::exists(root + "web_project.xml");
    });
    QVERIFY(project.save());
    QCOMPARE(savedCount, 1);
    QVERIFY(fileThere);
}

void tst_ProjectSave::failedWriteStillWritesTheRest()
{
    QTemporaryDir space;
    const QString root = makeSavedSite(space.path(), 1, QByteArray());
    WebProject project;
    QVERIFY(project.load(root, true));
    // A folder in the project file's place cannot be written over.
    QVERIFY(QDir().mkpath(root + "web_project.xml"));
    int savedCount = 0;
    connect(&project, &WebProject::sig_project_saved, this, [&] { ++savedCount; });
    // The project file fails, so save() returns false and the saved signal stays away. The shared
    // info file and the files list are written all the same: one failure does not cost the others.
    QVERIFY(!project.save());
    QCOMPARE(savedCount, 0);
    QVERIFY(QFileInfo::exists(space.path() + "/lastModified.info"));
    QVERIFY(QFileInfo::exists(root + "resources/trelmatic_files/$files_info.xml"));

    project.projectFileName().clear();
    QVERIFY(!project.save());
    QCOMPARE(savedCount, 0);
}

void tst_ProjectSave::thumbnail_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QSize>("snapshot");
    QTest::addColumn<QSize>("expected");
    // The picture is fitted into 120 by 120 with its proportions kept: 400x200 is scaled by
    // 120/400 = 0.3 to 120x60, 100x300 by 0.4 to 40x120, and 60x30 is doubled, so small pictures
    // are enlarged as well.
    QTest::newRow("wide picture") << true << true << QSize(400, 200) << QSize(120, 60);
    QTest::newRow("tall picture") << true << true << QSize(100, 300) << QSize(40, 120);
    QTest::newRow("small picture grows") << true << true << QSize(60, 30) << QSize(120, 60);
    // An invalid expected size means that no thumbnail may appear. From here on each row lacks one
    // condition: the automatic setting, the screenshots setting or the snapshot.
    QTest::newRow("not automatic") << true << false << QSize(400, 200) << QSize();
    QTest::newRow("screenshots off") << false << true << QSize(400, 200) << QSize();
    QTest::newRow("no snapshot") << true << true << QSize() << QSize();
}

void tst_ProjectSave::thumbnail()
{
    QFETCH(bool, enabled);
    QFETCH(bool, automatic);
    QFETCH(QSize, snapshot);
    QFETCH(QSize, expected);
    QTemporaryDir space;
    const QString root = makeSavedSite(space.path(), 1, savedProjectText(RunningVersion, 40001, "4.26"));
    if (snapshot.isValid()) {
        QVERIFY(QDir().mkpath(root + "web_pages/snaps"));
        QVERIFY(TestFiles::gradientImage(snapshot).save(root + "web_pages/snaps/index_wpml_snap.png"));
    }
    WebProject project;
    QVERIFY(project.load(root, false));
    project.generalSettings()->screenshot_enabled = enabled;
    project.generalSettings()->screenshot_auto = automatic;
    QVERIFY(project.save());

    const QImage thumbnail(root + "screenshot/ascreen.jpg");
    // A QImage read from a missing file reports 0x0, while a default QSize is -1x-1, so the
    // expected value is translated before comparing.
    QCOMPARE(thumbnail.size(), expected.isValid() ? expected : QSize(0, 0));
    if (expected.isValid()) {
        // Scaled as a whole: the far corner keeps the source's far colour.
        const QColor corner = thumbnail.pixelColor(expected.width() - 1, expected.height() - 1);
        // A limit of 200 instead of 255 leaves room for what scaling and JPEG compression change
        // in the colour.
        QVERIFY2(corner.red() > 200 && corner.green() > 200, qPrintable(corner.name()));
    }
}

void tst_ProjectSave::webSpaceInfosShared()
{
    QTemporaryDir space;
    const QString first = makeSavedSite(space.path(), 1, QByteArray());
    const QString second = makeSavedSite(space.path(), 2, QByteArray());
    // Larger than the small XML files of both sites together, so the limit checked below is not
    // reached without this file.
    QVERIFY(writeSavedFile(second + "resources/images/big.bin", QByteArray(50000, 'x')));

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    WebProject project;
    QVERIFY(project.load(first, true));
    QVERIFY(project.save());

    const WebProjectInfos infos = WebProjectInfos::readFromFolder(space.path());
    QVERIFY(infos.lastModified() >= before);
    // The size is the whole web space's, the other site's files included.
    QVERIFY(infos.size() > 50000);
    // The path is built on the site's root and not normalised, so the ".." parts are expected as
    // they stand.
    QCOMPARE(WebProjectInfos::filePath(&project), first + "../../lastModified.info");

    WebProject other;
    QVERIFY(other.load(second, true));
    // The second site is opened after the first one's save and not saved itself, so its size was
    // read from the shared file.
    QCOMPARE(other.infos().size(), infos.size());

    // Without a file the date is invalid and the size -1, which keeps "not known" apart from a
    // size of 0.
    const WebProjectInfos missing = WebProjectInfos::readFromFolder(space.path() + "/nothing");
    QVERIFY(!missing.lastModified().isValid());
    QCOMPARE(missing.size(), qint64(-1));
}

void tst_ProjectSave::noInfosOutsideAWebSpace()
{
    QTemporaryDir space;
    // As deep as a regular site, but below "b" instead of "web_sites". The site is saved as usual,
    // while no info file appears two folders up, in "a".
    const QString root = space.path() + "/a/b/mysite/";
    QVERIFY(writeSavedFile(root + "web_pages/index.wpml", savedPageText()));
    WebProject project;
    QVERIFY(project.load(root, true));
    QVERIFY(project.save());
    QVERIFY(QFileInfo::exists(root + "web_project.xml"));
    QVERIFY(!QFileInfo::exists(space.path() + "/a/lastModified.info"));
    QVERIFY(WebProjectInfos::filePath(&project).isEmpty());
}

void tst_ProjectSave::upgrade_data()
{
    QTest::addColumn<QString>("application");
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<bool>("resaved");
    // changed is the result of updateVersions(); reset means renewed ids and dropped output
    // folders, resaved a new page time. A missing application version or a generator below 40001
    // leads to a reset, a page format below 4.26 to resaving, and an older application alone to
    // neither.
    QTest::newRow("up to date") << RunningVersion << 40001 << "4.26" << false << false << false;
    QTest::newRow("newer generator") << RunningVersion << 40002 << "4.26" << false << false << false;
    QTest::newRow("no application version") << QString() << 40001 << "4.26" << true << true << false;
    QTest::newRow("older application") << "4.0.0" << 40001 << "4.26" << true << false << false;
    QTest::newRow("older generator") << RunningVersion << 40000 << "4.26" << true << true << false;
    QTest::newRow("older page format") << RunningVersion << 40001 << "4.25" << true << false << true;
    QTest::newRow("no versions at all") << QString() << -1 << QString() << true << true << true;
    // Text that is no number counts as an old format, like a missing one, so the pages are written
    // again.
    QTest::newRow("format not a number") << RunningVersion << 40001 << "x" << true << false << true;
}

void tst_ProjectSave::upgrade()
{
    QFETCH(QString, application);
    QFETCH(int, engine);
    QFETCH(QString, format);
    QFETCH(bool, changed);
    QFETCH(bool, reset);
    QFETCH(bool, resaved);

    QTemporaryDir space;
    // The site-wide files are recorded in their current form.
    const QString resources = QStringLiteral(
        "  <_.config.php><version val=\"1\"/></_.config.php>\n"
        "  <_.htZuGlobalFunction.php><version val=\"13\"/></_.htZuGlobalFunction.php>\n"
        "  <_.htZuPrivateKey.php><version val=\"1\"/></_.htZuPrivateKey.php>\n"
        "  <_.htaccess><version val=\"1\"/></_.htaccess>\n"
        "  <_.htpassword><version val=\"1\"/></_.htpassword>\n"
        "  <robots.txt><version val=\"1\"/></robots.txt>\n"
        "  <zu-ps-style-customization.js><version val=\"1\"/></zu-ps-style-customization.js>\n"
        "  <zuCommonFunction.php><version val=\"3\"/></zuCommonFunction.php>\n"
        "  <zu_global_market_stock.js><version val=\"4\"/></zu_global_market_stock.js>\n"
        "  <zu_market_print_form.php><version val=\"18\"/></zu_market_print_form.php>\n");
    const QString root =
        makeSavedSite(space.path(), 1, savedProjectText(application, engine, format, resources));
    QVERIFY(QDir().mkpath(root + "$preview/sub"));
    QVERIFY(QDir().mkpath(root + "$distant"));
    QVERIFY(QDir().mkpath(root + "$synchro"));
    WebProject project;
    QVERIFY(project.load(root, false));
    // Resaving marks every page modified; a reset only renews its ids.
    const QDateTime stored = project.loadPage("index.wpml")->timeModification();
    // Guards the later comparison: if the time had not come from the file, a difference would say
    // nothing about resaving.
    QCOMPARE(stored.date().year(), 2020);
    const QString messagesId = project.globalResource("zu_common_messages.js")->modificationId();
    const QString styleId = project.globalResource("zu_global_style.css")->modificationId();
    QCOMPARE(project.updateVersions(), changed);

    QCOMPARE(!QFileInfo::exists(root + "$preview"), reset);
    QCOMPARE(!QFileInfo::exists(root + "$distant"), reset);
    // The records of what the servers hold stay, for the next run to
    // remove what they hold that the site no longer has.
    QVERIFY(QFileInfo::exists(root + "$synchro"));
    QCOMPARE(project.modificationId() != QLatin1String("project-id"), reset);
    QCOMPARE(project.loadPage("index.wpml")->timeModification() != stored, resaved);
    // A second project has a cache of its own, so it reads the page from disk. Equal ids show that
    // the new id was not left in memory alone.
    if (resaved || reset) {
        // Whatever changed the page is in its file.
        WebProject reread;
        QVERIFY(reread.load(root, false));
        QCOMPARE(reread.loadPage("index.wpml")->modificationId(),
                 project.loadPage("index.wpml")->modificationId());
    }
    // The style sheet's id changes with a reset or a new page format, that of the common messages
    // with any upgrade. The row "older application" tells them apart: false here, true below.
    QCOMPARE(project.globalResource("zu_global_style.css")->modificationId() != styleId,
             reset || resaved);
    QCOMPARE(project.globalResource("zu_common_messages.js")->modificationId() != messagesId,
             changed);

    QCOMPARE(project.applicationVersion(), RunningVersion);
    // A missing generator version, -1 in the table, becomes 40001, while 40002 is kept and not
    // lowered.
    QCOMPARE(project.generatorVersion(), std::max(engine, 40001));
    QCOMPARE(project.pageFormatVersion(), 4.26);
}

void tst_ProjectSave::upgradeTwiceChangesNothingMore()
{
    QTemporaryDir space;
    // With no version stored, the first call both resets and resaves. It must record the current
    // versions in the project, or the second call would do it all again.
    const QString root = makeSavedSite(space.path(), 1, savedProjectText(QString(), -1, QString()));
    WebProject project;
    QVERIFY(project.load(root, false));
    QVERIFY(project.updateVersions());
    const QString id = project.modificationId();
    QVERIFY(!project.updateVersions());
    QCOMPARE(project.modificationId(), id);

    // Saved and opened again, the site needs no upgrade.
    QVERIFY(project.save());
    WebProject reopened;
    QVERIFY(reopened.load(root, false));
    QVERIFY(!reopened.updateVersions());
}

void tst_ProjectSave::searchIndexChecksum()
{
    QTemporaryDir space;
    const QString root = makeSavedSite(space.path(), 1, savedProjectText(RunningVersion, 40001, "4.26"));
    QVERIFY(writeSavedFile(root + "web_pages/index.wpml", savedPageText({"", "alpha:1;beta:2"})));
    WebProject project;
    QVERIFY(project.load(root, false));
    SearchIndexResource *index = project.searchIndex();

    project.refreshGlobalResources();
    const quint16 crc = index->indexCrc();
    const QString id = index->modificationId();
    QVERIFY(crc != 0);
    // A monolingual page gives its words and an empty "all" entry.
    const QByteArray joined = "alpha:1 beta:2";
    // The stored words "alpha:1;beta:2" are joined with a space in place of the semicolon before
    // the checksum is taken over the bytes; the empty entry adds nothing, not even a separator.
    QCOMPARE(crc, qChecksum(joined.constData(), uint(joined.size())));

    // The same words must keep the id as well as the checksum, so that a new id stands for changed
    // content.
    project.refreshGlobalResources();
    QCOMPARE(index->indexCrc(), crc);
    QCOMPARE(index->modificationId(), id);

    // A page with words of its own changes the checksum and renews the index.
    QVERIFY(writeSavedFile(root + "web_pages/other.wpml", savedPageText({"", "gamma:3"})));
    project.refreshGlobalResources();
    QVERIFY(index->indexCrc() != crc);
    QVERIFY(index->modificationId() != id);
}

void tst_ProjectSave::checksumFollowsKeyOrder()
{
    QTemporaryDir space;
    const QString root = makeSavedSite(
        space.path(), 1,
        savedProjectText(RunningVersion, 40001, "4.26",
                    "  <multilanguage><support_multilanguage val=\"true\"/></multilanguage>\n"));
    // The page stores fr, en and all in an unsorted order, so a checksum taken in file order would
    // be over different text.
    QVERIFY(writeSavedFile(root + "web_pages/index.wpml",
                      savedPageText({"fr", "bonjour:1", "en", "hello:1", "all", "every:1"})));
    WebProject project;
    QVERIFY(project.load(root, false));
    SiteLanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({"fr", "en"});
    project.setLanguageSettings(languages);

    project.refreshGlobalResources();
    // Keys "index.wpml_all", "index.wpml_en", "index.wpml_fr", in that order.
    const QByteArray joined = "every:1hello:1bonjour:1";
    // The three entries follow each other without a separator; the space seen in
    // searchIndexChecksum() stands between words of one entry.
    QCOMPARE(project.searchIndex()->indexCrc(), qChecksum(joined.constData(), uint(joined.size())));
}

void tst_ProjectSave::resetRenewsEveryId()
{
    QTemporaryDir space;
    const QString root = makeSavedSite(space.path(), 1, savedProjectText(RunningVersion, 40001, "4.26"));
    QVERIFY(writeSavedFile(root + "web_pages/t.wtml", savedPageText()));
    QVERIFY(QDir().mkpath(root + "$preview/deep/er"));
    QVERIFY(writeSavedFile(root + "$distant/index.html", "x"));
    WebProject project;
    QVERIFY(project.load(root, false));

    // Site-wide records take their current content versions first.
    project.updateVersions();
    // Taken after updateVersions(), which can renew ids itself; read earlier, they could differ
    // for a reason other than the reset.
    QMap<QString, QString> ids;
    for (const QString &key : project.globalResourceKeys())
        ids.insert(key, project.globalResource(key)->modificationId());
    const QString screenshot = project.screenshotStamp().modificationId();
    const QString search = project.searchIndex()->modificationId();
    const QString page = project.loadPage("index.wpml")->modificationId();
    const QString templatePage = project.loadPage("t.wtml")->modificationId();

    // Drops the two output folders with what is in them and renews the ids of the project, its
    // pages and its valid records. The page sources stay.
    project.resetPublicationState();
    QVERIFY(!QFileInfo::exists(root + "$preview"));
    QVERIFY(!QFileInfo::exists(root + "$distant"));
    QVERIFY(QFileInfo::exists(root + "web_pages/index.wpml"));
    QVERIFY(project.modificationId() != QLatin1String("project-id"));
    QVERIFY(project.screenshotStamp().modificationId() != screenshot);
    QVERIFY(project.searchIndex()->modificationId() != search);
    QVERIFY(project.loadPage("index.wpml")->modificationId() != page);
    QVERIFY(project.loadPage("t.wtml")->modificationId() != templatePage);
    for (const QString &key : project.globalResourceKeys()) {
        GenerationResource *resource = project.globalResource(key);
        // A record without valid content keeps its id: the reset renews those that hold something
        // current and passes over the rest.
        if (resource->isContentValid())
            QVERIFY2(resource->modificationId() != ids.value(key), qPrintable(key));
        else
            QVERIFY2(resource->modificationId() == ids.value(key), qPrintable(key));
    }
}

void tst_ProjectSave::resetTouchesTheSiteMapOnlyWhenInUse_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("contentValid");
    QTest::addColumn<bool>("renewed");
    // The site map gets a new id when it is both switched on and valid; the other two rows take
    // away one condition each.
    QTest::newRow("on and valid") << true << true << true;
    QTest::newRow("off") << false << true << false;
    QTest::newRow("on, content not valid") << true << false << false;
}

void tst_ProjectSave::resetTouchesTheSiteMapOnlyWhenInUse()
{
    QFETCH(bool, enabled);
    QFETCH(bool, contentValid);
    QFETCH(bool, renewed);

    QTemporaryDir space;
    const QString siteMap = QStringLiteral("  <sitemap_index><content_valid val=\"%1\"/></sitemap_index>\n")
                                .arg(contentValid ? "true" : "false");
    const QString settings = QStringLiteral("  <general_settings><sitemap_enabled val=\"%1\"/>"
                                            "</general_settings>\n")
                                 .arg(enabled ? "true" : "false");
    const QString root = makeSavedSite(space.path(), 1,
                                  savedProjectText(RunningVersion, 40001, "4.26", settings + siteMap));
    WebProject project;
    QVERIFY(project.load(root, false));
    QCOMPARE(project.generalSettings()->sitemapEnabled(), enabled);
    QCOMPARE(project.siteMap()->isContentValid(), contentValid);
    // The stored page list up to date, so that only the reset may touch it.
    project.refreshGlobalResources();
    const QString before = project.siteMap()->modificationId();

    project.resetPublicationState();
    QCOMPARE(project.siteMap()->modificationId() != before, renewed);
}

void tst_ProjectSave::siteMapListsLinkedPublicPages()
{
    QTemporaryDir space;
    const QString root = makeSavedSite(space.path(), 1, savedProjectText(RunningVersion, 40001, "4.26"));
    WebProject project;
    QVERIFY(project.load(root, false));
    project.generalSettings()->setAccessPassword("secret");
    // The links run from index to contact, on to the template frame.wtml and from there to about.
    // The three other targets of index each carry one flag that keeps a page off the map.
    QVERIFY(writeLinkingPage(project, "index.wpml",
                             {"contact.wpml", "hidden.wpml", "draft.wpml", "private.wpml"}));
    // This test does not write missing.wpml, so the link leads nowhere and the name must not get
    // on the map.
    QVERIFY(writeLinkingPage(project, "contact.wpml", {"frame.wtml", "missing.wpml"}));
    QVERIFY(writeLinkingPage(project, "frame.wtml", {"about.wpml"}));
    QVERIFY(writeLinkingPage(project, "about.wpml", {}));
    // Nothing links to this page, yet it is expected in the list: a public page of the site needs
    // no link to be on the map.
    QVERIFY(writeLinkingPage(project, "alone.wpml", {}));
    QVERIFY(writeLinkingPage(project, "hidden.wpml", {}, IgnoredBySitemap));
    QVERIFY(writeLinkingPage(project, "draft.wpml", {}, UnderConstruction));
    QVERIFY(writeLinkingPage(project, "private.wpml", {}, Protected));
    // The pages were written through separate objects, so cached copies are dropped and the
    // refresh reads the files.
    project.pageCache()->clear();

    SiteMapResource *siteMap = project.siteMap();
    siteMap->setBase("http://example.org/");
    const QString before = siteMap->modificationId();
    project.refreshGlobalResources();
    // The pages visited and linked, in name order: no template, nothing
    // hidden from the map, under construction, protected or missing.
    QCOMPARE(siteMap->pages(),
             QStringList({"about.wpml", "alone.wpml", "contact.wpml", "index.wpml"}));
    // The refresh replaces the page list but keeps the base address set by hand.
    QCOMPARE(siteMap->base(), QStringLiteral("http://example.org/"));
    QVERIFY(siteMap->modificationId() != before);

    const QString collected = siteMap->modificationId();
    project.refreshGlobalResources();
    QCOMPARE(siteMap->modificationId(), collected);

    // Written again without its flag, the page is public and takes its place by name between
    // contact.wpml and index.wpml; the changed list renews the id.
    QVERIFY(writeLinkingPage(project, "hidden.wpml", {}));
    project.pageCache()->clear();
    project.refreshGlobalResources();
    QCOMPARE(siteMap->pages(), QStringList({"about.wpml", "alone.wpml", "contact.wpml",
                                            "hidden.wpml", "index.wpml"}));
    QVERIFY(siteMap->modificationId() != collected);
}

QUILLORA_TEST_GUILESS_MAIN(tst_ProjectSave)
#include "tst_projectsave.moc"
