#include "model/publication/customconnexionsettings.h"
#include "model/publication/publisherinformations.h"
#include "model/resources/webspacedescriptor.h"
#include "publishing/publisher/publicationpaths.h"

#include <QtTest>

#include "support/testprogram.h"

Q_DECLARE_METATYPE(TransportKind)

class TestPublicationPaths : public QObject
{
    Q_OBJECT

private slots:
    void targetBelowTheRoot_data();
    void targetBelowTheRoot();
    void siteFolderLeadingOut_data();
    void siteFolderLeadingOut();
};

void TestPublicationPaths::targetBelowTheRoot_data()
{
    QTest::addColumn<TransportKind>("kind");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const TransportKind local = TransportKind::LocalFolder;
    QTest::newRow("local, a page") << local << "/srv/www/" << "index.html" << "/srv/www/index.html";
    QTest::newRow("local, the shop's settings")
        << local << "/srv/www/" << "_.config.php" << "/srv/www/zu/.config.php";
    // "sites" may be a link: the ".." leads beside its target, where the
    // folder's pages go too.
    QTest::newRow("local across a link, a page")
        << local << "/srv/sites/../www/" << "index.html" << "/srv/sites/../www/index.html";
    QTest::newRow("local across a link, the shop's settings")
        << local << "/srv/sites/../www/" << "_.config.php" << "/srv/sites/../www/zu/.config.php";
    QTest::newRow("local, relative, the shop's settings")
        << local << "www/" << "_.config.php" << "www/zu/.config.php";
}

// Every file of a publication into a local folder goes below the folder as
// its owner named it, the shop's settings as well as the pages.
void TestPublicationPaths::targetBelowTheRoot()
{
    QFETCH(TransportKind, kind);
    QFETCH(QString, root);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    PublisherInformations info;
    const PublicationPaths paths(&info, nullptr, kind);
    QCOMPARE(paths.targetPath(name, root, kind), expected);
}

void TestPublicationPaths::siteFolderLeadingOut_data()
{
    QTest::addColumn<QString>("siteFolder");
    QTest::addColumn<bool>("leadsOut");
    QTest::newRow("a plain folder") << "s1" << false;
    QTest::newRow("a .. that stays inside") << "s/../t" << false;
    QTest::newRow("..") << "../victim" << true;
    // Below a web space's folder left empty, the login's, the transports
    // read a first "~" as that folder, and then take the "..".
    QTest::newRow("the login's folder, then ..") << "~/../victim" << true;
    QTest::newRow("the login's folder, then a folder") << "~/s1" << false;
}

// A site's folder that a record edited by hand names: the one that leads
// out of the web space's folder, as the transports read it, is told.
void TestPublicationPaths::siteFolderLeadingOut()
{
    QFETCH(QString, siteFolder);
    QFETCH(bool, leadsOut);
    CustomConnexionSettings settings;
    settings.setEnabledMultisite(true);
    settings.setNbSites(1);
    settings.setExtendedSitePath(siteFolder);
    WebSpaceDescriptor webSpace;
    QVERIFY(webSpace.load("space", settings));
    PublisherInformations info;
    info.mWebSpaceEntry = webSpace.sites().at(0);
    const PublicationPaths paths(&info, nullptr, TransportKind::Curl);
    QCOMPARE(paths.siteFolderLeadsOut(), leadsOut);
}

QUILLORA_TEST_MAIN(TestPublicationPaths)
#include "tst_publicationpaths.moc"
