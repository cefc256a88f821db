/*
 * Checks how version numbers are parsed, validated, ordered and compared, and how the installed
 * version is read from disk. The helpers entry and document build XML text, which goes either
 * straight into AppVersionList or, through writeInstalled, into a file that InstalledVersion
 * reads. That file is looked up relative to the working folder, so initTestCase has to move into
 * the temporary folder before a slot writes or reads it. The last slot relies on a file left by
 * earlier ones, and on InstalledVersion::number not having read a version before it runs.
 */
#include "model/settings/appversion.h"
#include "model/settings/appversionlist.h"
#include "model/settings/installedversion.h"

#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString entry(const QString &tag, const QString &os, const QString &number,
              const QString &notify = QStringLiteral("false"))
{
    return QStringLiteral("<%1><os val=\"%2\"/><number val=\"%3\"/>"
                          "<auto_notification val=\"%4\"/><url val=\"http://example/%3\"/></%1>")
        .arg(tag, os, number, notify);
}

// The root is an argument so that a test can build a well-formed document that is refused for its
// root name alone.
QString document(const QString &entries, const QString &root = QStringLiteral("trelmatic_version"))
{
    return QStringLiteral("<?xml version=\"1.0\"?><%1><version_list>%2</version_list></%1>")
        .arg(root, entries);
}

} // namespace

class TestAppVersion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void usable_data();
    void usable();
    void parts_data();
    void parts();
    void ordering_data();
    void ordering();
    void equalityCoversEveryField();

    void listReadsEveryEntryWhateverItsTag();
    void listNeedsItsRoot();

    void installedVersion_data();
    void installedVersion();
    void installedVersionNeedsTarget();
    void installedNumberRetriesUntilRead();

private:
    bool writeInstalled(const QByteArray &content);

    QTemporaryDir m_dir;
};

void TestAppVersion::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The products folder lies under the working folder.
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

// Truncation keeps a shorter document from ending in the tail of a longer one written by an
// earlier row. The file is closed when the function returns, so the content is flushed before the
// caller reads it.
bool TestAppVersion::writeInstalled(const QByteArray &content)
{
    const QString folder = m_dir.filePath("datas/products/version_changes");
    if (!QDir().mkpath(folder))
        return false;
    QFile file(folder + "/trelmatic4-version.xml");
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(content) == content.size();
}

void TestAppVersion::usable_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    QTest::newRow("windows") << "win" << "4.2.7" << true;
    QTest::newRow("any system") << "" << "4.2.7" << true;
    QTest::newRow("other system") << "mac" << "4.2.7" << false;
    QTest::newRow("system case differs") << "Win" << "4.2.7" << false;
    QTest::newRow("two parts") << "win" << "4.2" << false;
    QTest::newRow("four parts") << "win" << "4.2.7.1" << false;
    QTest::newRow("empty middle part") << "win" << "4..7" << true;
    QTest::newRow("empty") << "win" << "" << false;
}

void TestAppVersion::usable()
{
    QFETCH(QString, os);
    QFETCH(QString, number);
    QFETCH(bool, valid);
    AppVersionList list;
    QVERIFY(list.fromXmlString(document(entry("v", os, number, "true")), "trelmatic_version"));
    // An unusable entry still lands in the list. Reading does not filter, so users of the list
    // have to ask isValid themselves.
    QCOMPARE(list.versions().count(), 1);
    const AppVersion version = list.versions().first();
    QCOMPARE(version.isValid(), valid);
    QCOMPARE(version.number(), number);
    QCOMPARE(version.os(), os);
    // The flag is read after the number, so it keeps its stored value.
    QVERIFY(version.autoNotification());
    QCOMPARE(version.url(), "http://example/" + number);
}

void TestAppVersion::parts_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::newRow("plain") << "4.2.7" << 4 << 2 << 7;
    QTest::newRow("empty part") << "4..7" << 4 << 0 << 7;
    QTest::newRow("missing part") << "4.2" << 4 << 2 << 0;
    // A part that is not a number counts as 0 without disturbing its neighbours, so "4.x.7" gives
    // 4, 0 and 7.
    QTest::newRow("not a number") << "4.x.7" << 4 << 0 << 7;
    QTest::newRow("leading zero") << "4.02.7" << 4 << 2 << 7;
    QTest::newRow("empty") << "" << 0 << 0 << 0;
}

void TestAppVersion::parts()
{
    QFETCH(QString, number);
    const AppVersion version(number);
    QTEST(version.major(), "major");
    QTEST(version.minor(), "minor");
    QTEST(version.revision(), "revision");
    // The original text is kept beside the parsed parts: "4.02.7" has minor 2 but still prints as
    // "4.02.7".
    QCOMPARE(version.toString(), number);
}

void TestAppVersion::ordering_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("higher");
    QTest::newRow("revision") << "4.2.7" << "4.2.8";
    QTest::newRow("minor beats revision") << "4.2.9" << "4.3.0";
    // Compared as text, "4.10.0" would come before "4.9.9", because '1' sorts before '9'. As
    // numbers, 10 is above 9.
    QTest::newRow("as numbers, not text") << "4.9.9" << "4.10.0";
    QTest::newRow("major") << "3.99.99" << "4.0.0";
    QTest::newRow("empty part is 0") << "4..7" << "4.1.0";
}

void TestAppVersion::ordering()
{
    QFETCH(QString, lower);
    QFETCH(QString, higher);
    const AppVersion a(lower);
    const AppVersion b(higher);
    // Both directions are asked of the operators, so one that returned true for every pair would
    // fail here.
    QVERIFY(a < b);
    QVERIFY(!(b < a));
    QVERIFY(b > a);
    QVERIFY(!(a > b));
    QVERIFY(a <= b);
    QVERIFY(b >= a);
    QVERIFY(!(a >= b));
    QVERIFY(a != b);
}

void TestAppVersion::equalityCoversEveryField()
{
    const AppVersion a("4.2.7");
    QVERIFY(a == AppVersion("4.2.7"));
    QVERIFY(a <= AppVersion("4.2.7"));
    QVERIFY(a >= AppVersion("4.2.7"));

    // Same parts as numbers, other text: neither ordered nor equal.
    const AppVersion padded("4.02.7");
    QVERIFY(!(a < padded) && !(a > padded));
    QVERIFY(a != padded);
    // The inclusive operators need equality or strict order, and this pair has neither. Code that
    // takes !(a < b) to mean a >= b would therefore go wrong on such numbers.
    QVERIFY(!(a <= padded) && !(a >= padded));

    AppVersionList list;
    QVERIFY(list.fromXmlString(document(entry("v", "win", "4.2.7") + entry("v", "", "4.2.7")),
                               "trelmatic_version"));
    const AppVersion windows = list.versions().at(0);
    // The two entries share number, flag and url and differ in os alone, so this inequality can
    // only come from the os field.
    QVERIFY(windows != list.versions().at(1));
    QVERIFY(windows != a);
    // Order looks at the number parts only: versions that differ in other fields are unequal, yet
    // neither is lower.
    QVERIFY(!(windows < a) && !(windows > a));
}

void TestAppVersion::listReadsEveryEntryWhateverItsTag()
{
    AppVersionList list;
    // The tags "OBJECT" and "release" are both accepted, the XML comment between them is not
    // counted as an entry, and the list keeps document order.
    QVERIFY(list.fromXmlString(document(entry("OBJECT", "win", "4.3.0") + "<!-- note -->"
                                        + entry("release", "", "4.2.0")),
                               "trelmatic_version"));
    const QVector<AppVersion> versions = list.versions();
    QCOMPARE(versions.count(), 2);
    QCOMPARE(versions.at(0).number(), QStringLiteral("4.3.0"));
    QCOMPARE(versions.at(1).number(), QStringLiteral("4.2.0"));
}

void TestAppVersion::listNeedsItsRoot()
{
    AppVersionList list;
    QVERIFY(!list.fromXmlString(document(entry("v", "win", "4.3.0"), "other"),
                                "trelmatic_version"));
    QVERIFY(list.versions().isEmpty());
    // Text that breaks off before its closing tags is refused, even though the root name is the
    // right one.
    QVERIFY(!list.fromXmlString("<trelmatic_version><version_list>", "trelmatic_version"));
}

void TestAppVersion::installedVersion_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("number");
    // The mac entry is skipped and the win entry is taken. The search stops there, so the higher
    // 4.9.0 that follows is not chosen.
    QTest::newRow("first usable entry")
        << document(entry("v", "mac", "5.0.0") + entry("v", "win", "4.2.7")
                    + entry("v", "", "4.9.0"))
               .toUtf8()
        << true << "4.2.7";
    // The explicit length 8 covers the zero byte and the seven letters after it; without it,
    // QByteArray would stop at the zero and append nothing.
    QTest::newRow("text ends at a zero byte")
        << document(entry("v", "", "4.1.0")).toUtf8() + QByteArray("\0garbage", 8) << true
        << "4.1.0";
    QTest::newRow("no usable entry")
        << document(entry("v", "mac", "5.0.0") + entry("v", "win", "4.2")).toUtf8() << false
        << "";
    QTest::newRow("other root") << document(entry("v", "win", "4.2.7"), "versions").toUtf8()
                                << false << "";
    QTest::newRow("not a document") << QByteArray("4.2.7") << false << "";
}

void TestAppVersion::installedVersion()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, found);
    QFETCH(QString, number);
    QVERIFY(writeInstalled(content));
    // The target starts with a valid number that appears in none of the rows, so a failed read
    // that still wrote to it would show.
    AppVersion version("1.2.3");
    QCOMPARE(InstalledVersion::read(&version), found);
    // Unchanged when nothing usable was found.
    QCOMPARE(version.number(), found ? number : QStringLiteral("1.2.3"));
    QVERIFY(version.isValid());
}

void TestAppVersion::installedVersionNeedsTarget()
{
    // A usable file is in place, so the null target is the only reason left for the read to fail.
    QVERIFY(writeInstalled(document(entry("v", "", "4.2.7")).toUtf8()));
    QVERIFY(!InstalledVersion::read(nullptr));
}

void TestAppVersion::installedNumberRetriesUntilRead()
{
    // Removal fails if the file is absent, so this slot cannot run on its own: an earlier slot
    // must have written the file.
    QVERIFY(QFile::remove(m_dir.filePath("datas/products/version_changes/trelmatic4-version.xml")));
    AppVersion version;
    QVERIFY(!InstalledVersion::read(&version));
    // A failed read gives an empty string and is not remembered, which lets the next call pick up
    // the file once it exists.
    QCOMPARE(InstalledVersion::number(), QString());

    QVERIFY(writeInstalled(document(entry("v", "win", "4.2.7")).toUtf8()));
    QCOMPARE(InstalledVersion::number(), QStringLiteral("4.2.7"));
    // Kept for the rest of the process once read.
    QVERIFY(writeInstalled(document(entry("v", "win", "4.3.0")).toUtf8()));
    QCOMPARE(InstalledVersion::number(), QStringLiteral("4.2.7"));
}

QUILLORA_TEST_GUILESS_MAIN(TestAppVersion)
#include "tst_appversion.moc"
