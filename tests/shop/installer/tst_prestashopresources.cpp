#include "shop/installer/prestashopresources.h"

#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

bool writeArchive(const QString &path, const QString &entry, const QByteArray &content)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry)))
        return false;
    file.write(content);
    file.close();
    zip.close();
    return zip.getZipError() == 0;
}

} // namespace

class tst_PrestaShopResources : public QObject
{
    Q_OBJECT

private slots:
    void compareVersions_data();
    void compareVersions();
    void localApiVersion_data();
    void localApiVersion();
};

void tst_PrestaShopResources::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");
    QTest::newRow("equal") << "1.2.0" << "1.2.0" << 0;
    QTest::newRow("both empty") << "" << "" << 0;
    QTest::newRow("higher") << "1.10.0" << "1.9.3" << 1;
    QTest::newRow("lower") << "1.2" << "1.2.1" << -1;
    // A shop without a module version is behind any carried module.
    QTest::newRow("empty against a version") << "" << "1.2.0" << -1;
}

void tst_PrestaShopResources::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    QCOMPARE(PrestaShopResources::compareVersions(a, b), result);
}

void tst_PrestaShopResources::localApiVersion_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("version");
    const QByteArray script = "<?php\nclass ZInfo {\n  public static $apiVersion = \"2.0.3\";\n}\n";
    QTest::newRow("carried") << "zu/ZInfo.php" << script << "1.7.8.1" << "2.0.3";
    QTest::newRow("other PrestaShop version") << "zu/ZInfo.php" << script << "1.6.0.0" << "";
    QTest::newRow("no information file") << "zu/Other.php" << script << "1.7.8.1" << "";
    QTest::newRow("no version in it") << "zu/ZInfo.php" << QByteArray("<?php\n") << "1.7.8.1"
                                      << "";
    QTest::newRow("path in the version") << "zu/ZInfo.php" << script << "../1.7.8.1" << "";
}

void tst_PrestaShopResources::localApiVersion()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, script);
    QFETCH(QString, asked);
    QFETCH(QString, version);
    QTemporaryDir payload;
    QVERIFY(writeArchive(payload.filePath("zu-api-1.7.8.1.zip"), entry, script));
    PrestaShopResources::setInstallerPath(payload.path());
    QCOMPARE(PrestaShopResources::getLocalApiVersion(asked), version);
}

QTEST_APPLESS_MAIN(tst_PrestaShopResources)
#include "tst_prestashopresources.moc"
