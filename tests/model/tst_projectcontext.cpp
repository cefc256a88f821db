/*
 * Checks that ProjectContext derives the folders of a site by putting fixed names behind the root
 * folder.
 */
#include "model/projectcontext.h"

#include <QtTest>

class TestProjectContext : public QObject
{
    Q_OBJECT

private slots:
    void folders_data();
    void folders();
};

void TestProjectContext::folders_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("images");
    QTest::addColumn<QString>("snaps");
    QTest::addColumn<QString>("preview");

    QTest::newRow("site") << QStringLiteral("/sites/my_site/")
                          << QStringLiteral("/sites/my_site/resources/images/")
                          << QStringLiteral("/sites/my_site/web_pages/snaps/")
                          << QStringLiteral("/sites/my_site/$preview/");
    // With an empty root the results are relative paths, such as "resources/images/", with no
    // slash in front.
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
    // The root is stored as given, and the rows pass it with its closing slash. "/sites/my_site/"
    // thus gives "/sites/my_site/web_pages/" for the pages.
    context.setRootFolder(root);
    QCOMPARE(context.rootFolder(), root);
    QCOMPARE(context.imagesFolder(), images);
    QCOMPARE(context.snapsFolder(), snaps);
    QCOMPARE(context.previewFolder(), preview);
    // These folders are worked out from the row's root instead of having columns of their own.
    // Each expected path ends in a slash, so a file name can be added directly.
    QCOMPARE(context.resourcesFolder(), root + QStringLiteral("resources/"));
    QCOMPARE(context.trelmaticFilesFolder(), root + QStringLiteral("resources/trelmatic_files/"));
    QCOMPARE(context.pagesFolder(), root + QStringLiteral("web_pages/"));
    QCOMPARE(context.distantFolder(), root + QStringLiteral("$distant/"));
    QCOMPARE(context.synchroFolder(), root + QStringLiteral("$synchro/"));
    QCOMPARE(context.cacheFolder(), root + QStringLiteral("$cache/"));
    QCOMPARE(context.screenshotFolder(), root + QStringLiteral("snapshot/"));
}

QTEST_GUILESS_MAIN(TestProjectContext)
#include "tst_projectcontext.moc"
