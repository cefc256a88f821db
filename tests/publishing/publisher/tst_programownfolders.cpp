#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/testfiles.h"
#include "support/testprogram.h"

#include "model/settings/applicationsettings.h"
#include "publishing/publisher/publisher.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

// The settings dialog takes no publication folder that is the program's
// own folder or its data folder, which holds the sites, nor one inside
// either; a record of an older version, or edited by hand, may name one
// all the same. The run refuses it, naming it, and writes nothing there.
class TestProgramOwnFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusedByTheRun_data();
    void refusedByTheRun();

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
};

void TestProgramOwnFolders::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    const QString data = ApplicationSettings::instance().dataFolder();
    QVERIFY(TestFiles::writeText(data + "/sites/mine/index.wpml", "a site"));
    QVERIFY(QFile::link(data, m_dir.filePath("linked-data")));
    QVERIFY(QFile::link(data + "/sites", m_dir.filePath("linked-sites")));
    QVERIFY(QDir().mkpath(m_dir.filePath("beside")));
}

void TestProgramOwnFolders::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestProgramOwnFolders::refusedByTheRun_data()
{
    QTest::addColumn<QString>("folder"); // below the test's folder, or "@program" below its own
    QTest::addColumn<QString>("siteFolder");
    QTest::addColumn<bool>("refused");
    QTest::newRow("the data folder") << "data/" << QString() << true;
    QTest::newRow("its sites' folder") << "data/sites/" << QString() << true;
    QTest::newRow("a folder inside, not there yet") << "data/new/" << QString() << true;
    QTest::newRow("through a link to it") << "linked-data/sites/" << QString() << true;
    QTest::newRow("through a ..") << "beside/../data/" << QString() << true;
    // The ".." after the link leads to the data folder, the parent of
    // the link's target.
    QTest::newRow("through a link, then ..") << "linked-sites/../" << QString() << true;
    QTest::newRow("its parent, with the site's folder in it") << "./" << "data" << true;
    QTest::newRow("below the program's folder") << "@program/published/" << QString() << true;
    QTest::newRow("beside the program's folder") << "@program-published/" << QString() << true;
    QTest::newRow("a folder beside the data folder") << "beside/" << QString() << false;
    QTest::newRow("one whose name begins as its name") << "data-www/" << QString() << false;
}

void TestProgramOwnFolders::refusedByTheRun()
{
    QFETCH(QString, folder);
    QFETCH(QString, siteFolder);
    QFETCH(bool, refused);
    const QString program = QCoreApplication::applicationDirPath();
    const QString path = folder.startsWith("@program")
                             ? program + folder.mid(int(qstrlen("@program")))
                             : m_dir.path() + QLatin1Char('/') + folder;
    // Whatever a run wrote below the program's folder goes again.
    const auto removeFromProgram = qScopeGuard([&] {
        if (folder.startsWith("@program"))
            QDir(path).removeRecursively();
    });
    const QString data = ApplicationSettings::instance().dataFolder();
    const QMap<QString, QByteArray> before = treeOf(data);

    PublishSite site;
    CustomConnexionSettings settings = PublishSite::connectionSettings(
        PublishSite::Target::Folder, path, 0, QString(), QString(), QString(), QString());
    if (!siteFolder.isEmpty()) {
        settings.setEnabledMultisite(true);
        settings.setNbSites(1);
        settings.setExtendedSitePath(siteFolder);
    }
    PublisherInformations info = site.informations(settings);
    Publisher publisher(nullptr, &info);
    publisher.prepareRun();
    const bool published = publisher.completeRun();

    if (!refused) {
        QVERIFY2(published, qPrintable(publisher.lastError()));
        QVERIFY(QFileInfo::exists(path + "trelm_a.html"));
        return;
    }
    QVERIFY2(!published, "the run said it published");
    const QString named = QDir::toNativeSeparators(path + siteFolder);
    QVERIFY2(publisher.lastError().contains(named) && publisher.lastError().contains("data folder"),
             qPrintable(publisher.lastError()));
    QCOMPARE(treeOf(data), before);
    if (folder.startsWith("@program"))
        QVERIFY(!QFileInfo::exists(path));
}

QUILLORA_TEST_MAIN(TestProgramOwnFolders)
#include "tst_programownfolders.moc"
