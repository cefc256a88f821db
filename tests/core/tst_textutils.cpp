/*
 * Checks how TextUtils finds a name that is not in a list of taken ones. uniqueName joins a base
 * and an extension, uniqueNameWithSuffix a base and a suffix used as it stands, and both put a
 * number after the base when one is needed. The data functions supply rows, and the matching test
 * function runs once per row and compares the returned string.
 */
#include "core/textutils.h"

#include <QtTest>

class TestTextUtils : public QObject
{
    Q_OBJECT

private slots:
    void uniqueName_data();
    void uniqueName();
    void uniqueNameWithSuffix_data();
    void uniqueNameWithSuffix();
};

void TestTextUtils::uniqueName_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("expected");

    QTest::newRow("free at once") << QStringList() << "photo" << "png" << "photo.png";
    // The plain name is tried first, then numbers from 0 upwards: photo.png and photo0.png are
    // taken, so photo1.png is left.
    QTest::newRow("numbered from 0")
        << QStringList{"photo.png", "photo0.png"} << "photo" << "png" << "photo1.png";
    QTest::newRow("extension with dot")
        << QStringList{"photo.png", "photo0.png"} << "photo" << ".png" << "photo1.png";
    QTest::newRow("empty extension") << QStringList{"photo"} << "photo" << "" << "photo0";
    // An empty base has no plain name to try, so a number is added at once, even though .png
    // itself is free.
    QTest::newRow("empty base skips bare extension") << QStringList() << "" << "png" << "0.png";
    QTest::newRow("empty base, 0 taken") << QStringList{"0.png"} << "" << "png" << "1.png";
    QTest::newRow("case-sensitive") << QStringList{"Photo.png"} << "photo" << "png" << "photo.png";
    QTest::newRow("counts past 9")
        << QStringList{"a.x", "a0.x", "a1.x", "a2.x", "a3.x", "a4.x", "a5.x", "a6.x", "a7.x",
                       "a8.x", "a9.x"}
        << "a" << "x" << "a10.x";
    // The lowest free number wins, not the one after the highest taken.
    QTest::newRow("gap in numbers") << QStringList{"a.x", "a1.x"} << "a" << "x" << "a0.x";
}

void TestTextUtils::uniqueName()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, base);
    QFETCH(QString, extension);
    QFETCH(QString, expected);
    QCOMPARE(TextUtils::uniqueName(taken, base, extension), expected);
}

void TestTextUtils::uniqueNameWithSuffix_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected");

    // The number goes between base and suffix, so the suffix stays at the end of the name.
    QTest::newRow("taken once") << QStringList{"page_copy"} << "page" << "_copy" << "page0_copy";
    QTest::newRow("no dot added") << QStringList() << "page" << "png" << "pagepng";
    QTest::newRow("empty base") << QStringList() << "" << "_copy" << "0_copy";
}

void TestTextUtils::uniqueNameWithSuffix()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, base);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);
    QCOMPARE(TextUtils::uniqueNameWithSuffix(taken, base, suffix), expected);
}

QTEST_GUILESS_MAIN(TestTextUtils)
#include "tst_textutils.moc"
