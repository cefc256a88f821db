#include "publishing/vfs/partfilenames.h"

#include "core/foundation/containedpath.h"
#include "core/foundation/partfilemarks.h"

#include "support/testprogram.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// The names beside a target while a publication replaces it: a PHP file's
// keep ".php" last, so that a server that runs PHP never serves one as
// text; those an earlier version gave are known, to be removed. Each
// upload's part file bears a mark of its own, and tells its target.
class TestPartFileNames : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void markedNames_data();
    void markedNames();
    void uploadsHaveMarksOfTheirOwn();
    void namesBesideTheLongestNameFit_data();
    void namesBesideTheLongestNameFit();
    void namesBesideAFullLengthNameFit_data();
    void namesBesideAFullLengthNameFit();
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

void TestPartFileNames::markedNames_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("part");
    QTest::newRow("a page") << "site/index.html" << "site/index.html.0f3a9c1e.quillora-part";
    QTest::newRow("a script") << "zu_protected/gate-digest.php"
                              << "zu_protected/gate-digest.0f3a9c1e.quillora-part.php";
    QTest::newRow("upper-case suffix") << "A.PHP" << "A.0f3a9c1e.quillora-part.PHP";
    QTest::newRow("php inside the name only")
        << "notes.php.txt" << "notes.php.txt.0f3a9c1e.quillora-part";
    QTest::newRow("a name with a line break") << "a\nb.html" << "a\nb.html.0f3a9c1e.quillora-part";
}

void TestPartFileNames::markedNames()
{
    QFETCH(QString, target);
    QFETCH(QString, part);
    QCOMPARE(PartFileNames::part(target, QStringLiteral("0f3a9c1e")), part);
    QCOMPARE(PartFileNames::targetOfMarkedPart(part), target);
    // The published site refuses it as it refuses every part name.
    QVERIFY(QRegularExpression(PartFileMarks::namePattern() + QStringLiteral("$"),
                               QRegularExpression::CaseInsensitiveOption)
                .match(part)
                .hasMatch());
    // The names without a mark tell no target, nor names alike.
    for (const QString &other : PartFileNames::leftoverNames(target) + QStringList{
             target, target + QStringLiteral(".0F3A9C1E.quillora-part"),
             target + QStringLiteral(".0f3a9c1.quillora-part"),
             target + QStringLiteral(".0f3a9c1e.quillora-part.txt")})
        QVERIFY2(PartFileNames::targetOfMarkedPart(other).isEmpty(), qPrintable(other));
}

void TestPartFileNames::uploadsHaveMarksOfTheirOwn()
{
    QSet<QString> marks;
    for (int i = 0; i < 100; ++i) {
        const QString mark = PartFileNames::uploadMark();
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{8}$")).match(mark).hasMatch(),
                 qPrintable(mark));
        marks.insert(mark);
    }
    QCOMPARE(marks.size(), 100);
}

void TestPartFileNames::namesBesideTheLongestNameFit_data()
{
    QTest::addColumn<QString>("target");
    const int longest = ContainedPath::LongestPublishedPart;
    QTest::newRow("a page") << QString(longest - 5, QLatin1Char('a')) + QStringLiteral(".html");
    QTest::newRow("a script") << QString(longest - 4, QLatin1Char('a')) + QStringLiteral(".php");
    QTest::newRow("accents") << QString((longest - 5) / 2, QChar(0x00e9)) + QStringLiteral(".html");
}

// A name the generation lets through, as long as it may be, leaves room on
// every file system of 255-byte names for each name a publication writes
// beside it.
void TestPartFileNames::namesBesideTheLongestNameFit()
{
    QFETCH(QString, target);
    QVERIFY(ContainedPath::fitsPublication(target));
    for (const QString &beside : {PartFileNames::part(target),
                                  PartFileNames::part(target, PartFileNames::uploadMark()),
                                  PartFileNames::aside(target)})
        QVERIFY2(beside.toUtf8().size() <= 255, qPrintable(QString::number(beside.toUtf8().size())));
}

void TestPartFileNames::namesBesideAFullLengthNameFit_data()
{
    // Two targets of one folder whose names differ only at their end.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("other");
    const auto named = [](const QString &repeated, int times, const QString &end) {
        QString name;
        for (int i = 0; i < times; ++i)
            name += repeated;
        return QStringLiteral("site/media/") + name + end;
    };
    QTest::newRow("one byte past what takes a mark")
        << named("a", 227, "b.html") << named("a", 227, "c.html");
    QTest::newRow("a page of 255 bytes") << named("a", 249, "b.html") << named("a", 249, "c.html");
    QTest::newRow("a script of 255 bytes") << named("a", 250, "b.php") << named("a", 250, "c.PHP");
    QTest::newRow("two-byte characters") << named("\u00e9", 124, "b.html")
                                         << named("\u00e9", 124, "c.html");
    // Four bytes each, two units of the string: none may be split.
    QTest::newRow("characters beyond the first plane")
        << named(QString::fromUcs4(U"\U0001F600"), 62, "ab.php")
        << named(QString::fromUcs4(U"\U0001F600"), 62, "ac.php");
}

// A name the file system takes, up to its 255 bytes, has part and aside
// names it takes too, whole characters, refused by the published site,
// the same at every run, apart from those of another name, and a marked
// part name still tells what it stands for.
void TestPartFileNames::namesBesideAFullLengthNameFit()
{
    QFETCH(QString, target);
    QFETCH(QString, other);
    QVERIFY(target.section(QLatin1Char('/'), -1).toUtf8().size() <= 255);
    const QString mark = QStringLiteral("0f3a9c1e");
    const QStringList beside{PartFileNames::part(target), PartFileNames::part(target, mark),
                             PartFileNames::aside(target)};
    const QRegularExpression refused(PartFileMarks::namePattern() + QStringLiteral("$"),
                                     QRegularExpression::CaseInsensitiveOption);
    for (const QString &name : beside) {
        QVERIFY2(name.startsWith(QStringLiteral("site/media/")), qPrintable(name));
        const QByteArray last = name.section(QLatin1Char('/'), -1).toUtf8();
        QVERIFY2(last.size() <= 255, qPrintable(QString::number(last.size())));
        QCOMPARE(QString::fromUtf8(last), name.section(QLatin1Char('/'), -1));
        QVERIFY2(refused.match(name).hasMatch(), qPrintable(name));
        QCOMPARE(name.endsWith(QStringLiteral(".php"), Qt::CaseInsensitive),
                 target.endsWith(QStringLiteral(".php"), Qt::CaseInsensitive));
    }
    QCOMPARE(PartFileNames::part(target), beside.at(0));
    QCOMPARE(PartFileNames::targetOfMarkedPart(beside.at(1)),
             PartFileNames::markedPartTarget(target));
    QVERIFY(PartFileNames::markedPartTarget(target) != PartFileNames::markedPartTarget(other));
    for (const QString &name : PartFileNames::leftoverNames(other)
                                   + QStringList{PartFileNames::part(other, mark)})
        QVERIFY2(!beside.contains(name), qPrintable(name));
}

QUILLORA_TEST_MAIN(TestPartFileNames)
#include "tst_partfilenames.moc"
