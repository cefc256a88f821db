/*
 * Checks how a ProjectContext derives its folders from one root, and how its home page reference
 * changes when it is set, touched, written to XML and read back. Each test builds its own
 * contexts, so no state passes from one to the next. Identifiers are compared with one another
 * instead of with fixed texts, because setting or touching the home page makes a new one. The
 * tests that read XML back use the same element name on both sides.
 */
#include "model/site/projectcontext.h"

#include "support/testprogram.h"

#include <QtTest>

// Qt Test pairs a slot with its rows by the suffix _data, so folders and folders_data must be
// renamed together or QFETCH finds no columns.
class TestProjectContext : public QObject
{
    Q_OBJECT

private slots:
    void folders_data();
    void folders();
    void setHomePage();
    void touchHomePageRenewsTheId();
    void homePageRoundTrip();
    void writingForgetsPublishedId();
    void missingHomePageKeepsReference_data();
    void missingHomePageKeepsReference();
};

void TestProjectContext::folders_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("images");
    QTest::addColumn<QString>("snaps");
    QTest::addColumn<QString>("preview");

    // The folder names are joined straight onto the root, so the root brings its own closing
    // slash: "/sites/my_site/" and "resources/images/" give "/sites/my_site/resources/images/".
    QTest::newRow("site") << QStringLiteral("/sites/my_site/")
                          << QStringLiteral("/sites/my_site/resources/images/")
                          << QStringLiteral("/sites/my_site/web_pages/snaps/")
                          << QStringLiteral("/sites/my_site/$preview/");
    // Without a root the folders become relative paths; no leading slash may appear, or they would
    // point at the top of the file system.
    QTest::newRow("empty root") << QString() << QStringLiteral("resources/images/")
                                << QStringLiteral("web_pages/snaps/") << QStringLiteral("$preview/");
}

void TestProjectContext::folders()
{
    QFETCH(QString, root);
    QFETCH(QString, images);
    QFETCH(QString, snaps);
    QFETCH(QString, preview);

    ProjectContext context;
    context.setRootFolder(root);
    QCOMPARE(context.rootFolder(), root);
    QCOMPARE(context.imagesFolder(), images);
    QCOMPARE(context.snapsFolder(), snaps);
    QCOMPARE(context.previewFolder(), preview);
    // From here the expected path is built from the row's root, so both rows are covered without a
    // column for each folder.
    QCOMPARE(context.resourcesFolder(), root + QStringLiteral("resources/"));
    QCOMPARE(context.trelmaticFilesFolder(), root + QStringLiteral("resources/trelmatic_files/"));
    QCOMPARE(context.pagesFolder(), root + QStringLiteral("web_pages/"));
    QCOMPARE(context.distantFolder(), root + QStringLiteral("$distant/"));
    QCOMPARE(context.synchroFolder(), root + QStringLiteral("$synchro/"));
    QCOMPARE(context.cacheFolder(), root + QStringLiteral("$cache/"));
    QCOMPARE(context.screenshotFolder(), root + QStringLiteral("snapshot/"));
}

void TestProjectContext::setHomePage()
{
    ProjectContext context;
    QCOMPARE(context.homePageName(), QString());
    // The reference gets a published id before it has a name, so that the check further down can
    // show that setHomePage clears it.
    context.homePage().setPublishedId(QStringLiteral("published"));
    const QString before = context.homePage().modificationId();

    context.setHomePage(QStringLiteral("index.wpml"));
    QCOMPARE(context.homePageName(), QStringLiteral("index.wpml"));
    // Both checks are needed: an empty new id could still differ from the one before.
    QVERIFY(!context.homePage().modificationId().isEmpty());
    QVERIFY(context.homePage().modificationId() != before);
    QCOMPARE(context.homePage().publishedId(), QString());
    QVERIFY(!context.homePage().isModified());
    QVERIFY(context.homePage().isPageKind());

    // Touching renews the id alone; the page name has to survive.
    const QString first = context.homePage().modificationId();
    context.touchHomePage();
    QVERIFY(context.homePage().modificationId() != first);
    QCOMPARE(context.homePageName(), QStringLiteral("index.wpml"));
}

void TestProjectContext::touchHomePageRenewsTheId()
{
    ProjectContext context;
    context.setHomePage(QStringLiteral("index.wpml"));
    context.homePage().setPublishedId(QStringLiteral("index.html"));
    // Kept as a separate string, because homePage() gives access to the context's own reference,
    // which the touch then changes.
    const QString id = context.homePage().modificationId();
    context.touchHomePage();
    QVERIFY(context.homePage().modificationId() != id);
    QVERIFY(context.homePage().publishedId().isEmpty());
}

void TestProjectContext::homePageRoundTrip()
{
    ProjectContext context;
    context.setRootFolder(QStringLiteral("/not/stored/"));
    context.setHomePage(QStringLiteral("index.wpml"));
    const QString xml = context.toXmlString(QStringLiteral("project_context"), false);
    // The root is a run-time setting. This path occurs nowhere else in the context, so finding it
    // in the text would mean that the root had been stored.
    QVERIFY(!xml.contains(QLatin1String("/not/stored/")));
    ProjectContext read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("project_context")));
    QCOMPARE(read.homePageName(), QStringLiteral("index.wpml"));
    QCOMPARE(read.homePage().modificationId(), context.homePage().modificationId());
    QVERIFY(read.rootFolder().isEmpty());
}

void TestProjectContext::writingForgetsPublishedId()
{
    ProjectContext context;
    context.setRootFolder(QStringLiteral("/site/"));
    context.setHomePage(QStringLiteral("index.wpml"));
    context.homePage().setPublishedId(QStringLiteral("pub1"));

    // Writing is not a pure read: it also empties the published id held in the context, as the
    // next check shows.
    const QString first = context.toXmlString(QStringLiteral("project_context"), false);
    QCOMPARE(context.homePage().publishedId(), QString());
    // A second write gives the same text, so the first one was already written with the emptied
    // id; had it carried "pub1", the two would differ.
    QCOMPARE(context.toXmlString(QStringLiteral("project_context"), false), first);
    QVERIFY(first.startsWith(QStringLiteral("<project_context>\n  <home_page>\n")));
    QVERIFY(first.contains(QStringLiteral("<sync_pub val=\"\"/>")));
    QVERIFY(first.contains(QStringLiteral("<ref val=\"index.wpml\"/>")));
    QVERIFY(!first.contains(QStringLiteral("/site/")));

    ProjectContext read;
    QVERIFY(read.fromXmlString(first, QStringLiteral("project_context")));
    QCOMPARE(read.homePageName(), QStringLiteral("index.wpml"));
    QCOMPARE(read.homePage().modificationId(), context.homePage().modificationId());
    QCOMPARE(read.rootFolder(), QString());
}

void TestProjectContext::missingHomePageKeepsReference_data()
{
    QTest::addColumn<QString>("xml");
    // The two rows differ in where the data is missing: here there is no home_page element at all,
    // in the next one it exists but holds no ref.
    QTest::newRow("no home page") << QStringLiteral("<project_context/>");
    QTest::newRow("empty home page") << QStringLiteral("<project_context><home_page/></project_context>");
}

void TestProjectContext::missingHomePageKeepsReference()
{
    QFETCH(QString, xml);
    ProjectContext context;
    // The context is filled before the read, so a read that reset the reference would lose this
    // name and id.
    context.setHomePage(QStringLiteral("index.wpml"));
    const QString id = context.homePage().modificationId();
    // Absent home page data is not a read error: the call still returns true.
    QVERIFY(context.fromXmlString(xml, QStringLiteral("project_context")));
    QCOMPARE(context.homePageName(), QStringLiteral("index.wpml"));
    QCOMPARE(context.homePage().modificationId(), id);
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it for
// the meta-object code to be built.
QUILLORA_TEST_GUILESS_MAIN(TestProjectContext)
#include "tst_projectcontext.moc"
