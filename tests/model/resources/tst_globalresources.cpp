/*
 * Checks how a WebProject creates, finds, renews, replaces and drops its map of generated files,
 * and how a LibrariesResource turns a listed file into an include tag. Each test of the map builds
 * a WebProject of its own, so no state passes between tests. The map is filled by
 * createGlobalResources() and emptied by deleteGlobalResources(), which also drops the search
 * index, site map and static files held beside it. Lookup and touch both accept a fragment of a
 * key, so several tests pass only part of a file name.
 */
#include "model/settings/applicationsettings.h"
#include "model/resources/librariesresource.h"
#include "model/search/searchindexresource.h"
#include "model/resources/sitemapresource.h"
#include "model/resources/generationresource.h"
#include "model/site/globalresourcemap.h"
#include "model/site/webproject.h"

#include "support/testprogram.h"

#include <QtTest>

class tst_GlobalResources : public QObject
{
    Q_OBJECT

private slots:
    void keysInCodeUnitOrder();
    void eachResourceIsKeyedByItsFileName();
    void find_data();
    void find();
    void touchRenewsOnlyTheResourceFound();
    void touchWorksWhileContentIsInvalid();
    void memberRecordsAreOutsideTheMap();
    void nothingAfterDelete();
    void registeringAnExistingKeyReplacesIt();
    void recreatingGivesFreshRecords();
    void includeTags_data();
    void includeTags();
};

void tst_GlobalResources::keysInCodeUnitOrder()
{
    // The list below holds for a run without a development data folder, so that condition is
    // checked before the project is built.
    QVERIFY(!developmentDataFolder());
    WebProject project;
    project.createGlobalResources();
    // Plain code unit order, not a dictionary's: 'Z' (0x5A) comes before 'a' (0x61), which puts
    // _.htZuPrivateKey.php ahead of _.htaccess. In the same way '-' (0x2D), 'C' (0x43) and '_'
    // (0x5F) order zu-ps-, zuCommon and zu_.
    const QStringList expected = {
        QStringLiteral("_.config.php"),             QStringLiteral("_.htZuGlobalFunction.php"),
        QStringLiteral("_.htZuPrivateKey.php"),
        QStringLiteral("_.htaccess"),               QStringLiteral("_.htpassword"),
        QStringLiteral("robots.txt"),               QStringLiteral("zu-ps-style-customization.js"),
        QStringLiteral("zuCommonFunction.php"),     QStringLiteral("zu_common_messages.js"),
        QStringLiteral("zu_global_market_stock.js"), QStringLiteral("zu_global_style.css"),
        QStringLiteral("zu_market_print_form.php"), QStringLiteral("zu_page_loader.js"),
        QStringLiteral("zu_site_global_settings.js"),
    };
    // The whole list is compared, so an added or removed resource fails here too. The count of 14
    // in registeringAnExistingKeyReplacesIt() has to change along with it.
    QCOMPARE(project.globalResourceKeys(), expected);
}

void tst_GlobalResources::eachResourceIsKeyedByItsFileName()
{
    WebProject project;
    project.createGlobalResources();
    const QStringList keys = project.globalResourceKeys();
    for (const QString &key : keys) {
        // Lookup matches parts of keys, so a key that lay inside an earlier one would find the
        // wrong entry. Comparing the file name with the key rules that out.
        GenerationResource *resource = project.globalResource(key);
        QVERIFY(resource);
        QCOMPARE(resource->fileName(), key);
        // These three start with invalid content, while the others are valid as soon as they are
        // created.
        const bool hiddenUntilAsked = key == QLatin1String("_.htaccess")
                                      || key == QLatin1String("_.htpassword")
                                      || key == QLatin1String("robots.txt");
        QCOMPARE(resource->isContentValid(), !hiddenUntilAsked);
    }
    // The screenshot stamp has a file name as well, but it is reached through the project and is
    // not among the map's keys.
    QCOMPARE(project.screenshotStamp().fileName(), QStringLiteral("ascreen.jpg"));
    QVERIFY(!project.modificationId().isEmpty());
}

void tst_GlobalResources::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    // Three keys begin with "zu" but lack the underscore right after it or come later in order;
    // the first key that contains "zu_" is the messages script.
    QTest::newRow("first of several keys") << "zu_" << "zu_common_messages.js";
    // The match may lie in the middle of a key, here in zu_site_global_settings.js, and ignores
    // case.
    QTest::newRow("letter case aside") << "SETTINGS" << "zu_site_global_settings.js";
    // Every key contains the empty text, so the first key in order wins.
    QTest::newRow("empty text: first key") << "" << "_.config.php";
    // An empty expected key stands for "nothing is found" in find().
    QTest::newRow("site map is no map entry") << "sitemap" << "";
    QTest::newRow("search index is no map entry") << "search_index" << "";
    QTest::newRow("no key") << "nothing-like-it" << "";
    QTest::newRow("messages key") << "zu_common_messages.js" << "zu_common_messages.js";
}

void tst_GlobalResources::find()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    WebProject project;
    project.createGlobalResources();
    GenerationResource *found = project.globalResource(text);
    // A failed lookup gives null, and touching with the same text must report false instead of
    // renewing some other entry.
    if (key.isEmpty()) {
        QVERIFY(!found);
        QVERIFY(!project.touchGlobalResource(text));
    } else {
        QVERIFY(found);
        QCOMPARE(found->fileName(), key);
    }
}

void tst_GlobalResources::touchRenewsOnlyTheResourceFound()
{
    WebProject project;
    project.createGlobalResources();
    // The ids are noted by key before the touch, so that the loop below can tell the one renewed
    // entry from those that must stay as they were.
    QMap<QString, QString> before;
    for (const QString &key : project.globalResourceKeys())
        before.insert(key, project.globalResource(key)->modificationId());

    // The text leaves out ".php": touching finds its resource by a fragment, and only one key
    // contains this one.
    QVERIFY(project.touchGlobalResource(QStringLiteral("_.htZuGlobalFunction")));
    for (const QString &key : project.globalResourceKeys()) {
        const QString now = project.globalResource(key)->modificationId();
        if (key == QLatin1String("_.htZuGlobalFunction.php"))
            QVERIFY(now != before.value(key));
        else
            QCOMPARE(now, before.value(key));
    }
    // Pointers are compared: the settings container is the very object in the map, not a second
    // record with the same name.
    QCOMPARE(project.globalSettingsContainer(),
             project.globalResource(QStringLiteral("zu_site_global_settings.js")));
}

void tst_GlobalResources::touchWorksWhileContentIsInvalid()
{
    WebProject project;
    project.createGlobalResources();
    GenerationResource *robots = project.globalResource(QStringLiteral("robots.txt"));
    // Makes sure the case is the intended one: without invalid content the touch below would prove
    // nothing new.
    QVERIFY(!robots->isContentValid());
    const QString before = robots->modificationId();
    QVERIFY(project.touchGlobalResource(QStringLiteral("robots.txt")));
    // An emptied id would also differ from the old one, so it is checked on its own that a new id
    // was given.
    QVERIFY(!robots->modificationId().isEmpty());
    QVERIFY(robots->modificationId() != before);
}

void tst_GlobalResources::memberRecordsAreOutsideTheMap()
{
    WebProject project;
    project.createGlobalResources();
    QVERIFY(project.searchIndex());
    QCOMPARE(project.searchIndex()->fileName(), QStringLiteral("trelm_search_index.xml"));
    QVERIFY(project.siteMap());
    QCOMPARE(project.siteMap()->fileName(), QStringLiteral("sitemap.xml"));
    QVERIFY(project.staticFiles());
    // The static files record points back to the project that created it.
    QCOMPARE(project.staticFiles()->project(), &project);
    QVERIFY(!project.globalResourceKeys().contains(QStringLiteral("sitemap.xml")));
    QVERIFY(!project.globalResourceKeys().contains(QStringLiteral("trelm_search_index.xml")));
}

void tst_GlobalResources::nothingAfterDelete()
{
    WebProject project;
    // A project that never created its resources answers like one that deleted them: no keys and a
    // null settings container.
    QVERIFY(project.globalResourceKeys().isEmpty());
    QVERIFY(!project.globalSettingsContainer());
    project.createGlobalResources();
    project.deleteGlobalResources();
    QVERIFY(project.globalResourceKeys().isEmpty());
    // Before the delete this text matched several keys, so null here comes from the empty map and
    // not from a text that fits nothing.
    QVERIFY(!project.globalResource(QStringLiteral("zu_")));
    QVERIFY(!project.touchGlobalResource(QStringLiteral("robots.txt")));
    QVERIFY(!project.searchIndex());
    QVERIFY(!project.siteMap());
    QVERIFY(!project.staticFiles());
}

namespace {
// The smallest concrete resource, for registering under a chosen file name. Its buildFile() just
// returns false, since these tests need only the name and the object's identity.
class NamedResource : public GenerationResource
{
public:
    explicit NamedResource(const QString &name) { setFileName(name); }
    bool buildFile(const GlobalHTMLGenerationContext *, const QString &) override { return false; }
};
} // namespace

void tst_GlobalResources::registeringAnExistingKeyReplacesIt()
{
    WebProject project;
    project.createGlobalResources();
    // Handed over to the project below; the test keeps the pointer only to compare it and does not
    // delete it.
    auto *replacement = new NamedResource(QStringLiteral("robots.txt"));
    project.registerGlobalResource(replacement);
    // Still 14, as after creation: the new robots.txt took the place of the old one instead of
    // adding an entry.
    QCOMPARE(project.globalResourceKeys().size(), 14);
    QCOMPARE(project.globalResource(QStringLiteral("robots.txt")), replacement);

    // Registering with no map to hold it does not leak or crash.
    project.deleteGlobalResources();
    project.registerGlobalResource(new NamedResource(QStringLiteral("x.js")));
    QVERIFY(project.globalResourceKeys().isEmpty());
}

void tst_GlobalResources::recreatingGivesFreshRecords()
{
    WebProject project;
    project.createGlobalResources();
    // Values other than the defaults, so that a record kept across delete and create would show up
    // below.
    project.searchIndex()->setIndexCrc(0x1234);
    project.siteMap()->setBase(QStringLiteral("http://example.org/"));
    const QString firstId = project.modificationId();
    project.deleteGlobalResources();
    project.createGlobalResources();
    QCOMPARE(project.searchIndex()->indexCrc(), quint16(0));
    QVERIFY(project.siteMap()->base().isEmpty());
    // The project's own id is renewed as well, not just the records.
    QVERIFY(project.modificationId() != firstId);
}

void tst_GlobalResources::includeTags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tag");
    // ID is the modification id that includeTags() gives to each file; it follows "?v=" so that
    // the address changes when the file does.
    QTest::newRow("script") << "js/jquery.js"
                            << "<script type=\"text/javascript\"  src=\"js/jquery.js?v=ID\"></script>\n";
    // Names are whole relative paths: the file name alone names nothing.
    QTest::newRow("name without its folder") << "jquery.js" << "";
    // The ending of the name picks the tag: .js a script, .css a stylesheet link, .png an image.
    QTest::newRow("style") << "quillora.css"
                           << "<link href=\"quillora.css?v=ID\" rel=\"stylesheet\" type=\"text/css\" "
                              "media=\"all\"/>\n";
    QTest::newRow("picture") << "logo.png" << "<img src=\"logo.png?v=ID\" style=\"border:0px;\"/>\n";
    // This file is in the list, but its ending has no tag, so the result is empty just as for a
    // file that is not listed.
    QTest::newRow("other ending") << "readme.txt" << "";
    QTest::newRow("not listed") << "missing.js" << "";
    // "js/jquery.js" ends in "query.js", so a comparison of endings alone would accept it by
    // mistake.
    QTest::newRow("only a name's tail") << "query.js" << "";
}

void tst_GlobalResources::includeTags()
{
    QFETCH(QString, name);
    QFETCH(QString, tag);
    LibrariesResource libraries;
    // The same four files are listed for each row; only the name asked for changes.
    for (const QString &file : {QStringLiteral("js/jquery.js"), QStringLiteral("quillora.css"),
                                QStringLiteral("logo.png"), QStringLiteral("readme.txt")}) {
        FileReference reference(file);
        reference.setModificationId(QStringLiteral("ID"));
        libraries.addFile(reference);
    }
    QCOMPARE(libraries.includeTag(name, 0), tag);

    // The list survives the project file's form.
    LibrariesResource reread;
    QVERIFY(reread.fromXmlString(libraries.toXmlString(QStringLiteral("static_files"), false),
                                 QStringLiteral("static_files")));
    QCOMPARE(reread.includeTag(name, 0), tag);
}

QUILLORA_TEST_GUILESS_MAIN(tst_GlobalResources)
#include "tst_globalresources.moc"
