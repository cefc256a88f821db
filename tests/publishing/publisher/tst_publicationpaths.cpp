#include "model/publication/publisherinformations.h"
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

QUILLORA_TEST_MAIN(TestPublicationPaths)
#include "tst_publicationpaths.moc"
