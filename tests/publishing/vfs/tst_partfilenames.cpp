#include "publishing/vfs/partfilenames.h"

#include "support/testprogram.h"

#include <QtTest>

// The names beside a target while a publication replaces it: a PHP file's
// keep ".php" last, so that a server that runs PHP never serves one as
// text; those an earlier version gave are known, to be removed.
class TestPartFileNames : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
};

void TestPartFileNames::names_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("aside");
    QTest::addColumn<QStringList>("former");
    QTest::newRow("a page") << "site/index.html" << "site/index.html.quillora-part"
                            << "site/index.html.quillora-old" << QStringList();
    QTest::newRow("the gate's digest")
        << "zu_protected/gate-digest.php" << "zu_protected/gate-digest.quillora-part.php"
        << "zu_protected/gate-digest.quillora-old.php"
        << QStringList{"zu_protected/gate-digest.php.quillora-part",
                       "zu_protected/gate-digest.php.quillora-old"};
    QTest::newRow("the settings, hidden") << ".htZuGlobalFunction.php"
                                          << ".htZuGlobalFunction.quillora-part.php"
                                          << ".htZuGlobalFunction.quillora-old.php"
                                          << QStringList{".htZuGlobalFunction.php.quillora-part",
                                                         ".htZuGlobalFunction.php.quillora-old"};
    QTest::newRow("upper-case suffix") << "A.PHP" << "A.quillora-part.PHP" << "A.quillora-old.PHP"
                                       << QStringList{"A.PHP.quillora-part", "A.PHP.quillora-old"};
    QTest::newRow("a name needing encoding") << "zu files/l'\u00e9t\u00e9 + 1.php"
                                             << "zu files/l'\u00e9t\u00e9 + 1.quillora-part.php"
                                             << "zu files/l'\u00e9t\u00e9 + 1.quillora-old.php"
                                             << QStringList{"zu files/l'\u00e9t\u00e9 + 1.php.quillora-part",
                                                            "zu files/l'\u00e9t\u00e9 + 1.php.quillora-old"};
    QTest::newRow("php inside the name only") << "notes.php.txt" << "notes.php.txt.quillora-part"
                                              << "notes.php.txt.quillora-old" << QStringList();
}

void TestPartFileNames::names()
{
    QFETCH(QString, target);
    QFETCH(QString, part);
    QFETCH(QString, aside);
    QFETCH(QStringList, former);
    QCOMPARE(PartFileNames::part(target), part);
    QCOMPARE(PartFileNames::aside(target), aside);
    QCOMPARE(PartFileNames::formerNames(target), former);
    QVERIFY(!former.contains(part) && !former.contains(aside));
}

QUILLORA_TEST_MAIN(TestPartFileNames)
#include "tst_partfilenames.moc"
