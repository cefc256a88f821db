/*
 * Checks that a site's records key survives storage as XML, that it is generated exactly when the
 * script reading it is published, and that PHP itself gets the same key back from the generated
 * file. Each _data function feeds rows to the test of the same name, and every row builds its own
 * RecordsKeyFile objects. The state shared by the tests is the process's working folder, moved to
 * the build folder before the first of them and put back after the last. The final test starts the
 * php command, so it must be found on the machine.
 */
#include "support/generationrun.h"
#include "support/othersreading.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include "generation/recordskeyfile.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/publication/websitesynchronizationstatus.h"
#include "model/resources/librariesresource.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The site's records key: drawn once for the site and kept with it,
// published for every site whose scripts keep records, and read by those
// scripts under the name each transport gives the file.
class TestRecordsKeyFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void storedKeyIsKept_data();
    void storedKeyIsKept();
    void mustGenerate_data();
    void mustGenerate();
    void scriptsReadThePublishedKey_data();
    void scriptsReadThePublishedKey();

private:
    QString m_previousFolder;
};

void TestRecordsKeyFile::initTestCase()
{
    // The site's scripts come from the installation data of this build.
    m_previousFolder = QDir::currentPath();
    // The old folder is stored before this check, so it is known even when the change fails.
    // QtTest runs none of the test functions if initTestCase fails.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
}

void TestRecordsKeyFile::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TestRecordsKeyFile::storedKeyIsKept_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("kept");
    // Length and letter case are tested apart: 64 times '7' is a key, 63 times is one character
    // short, and 64 times 'A' has the right length but the wrong case.
    QTest::newRow("a key") << QString(64, QLatin1Char('7')) << true;
    QTest::newRow("none (an earlier version's site)") << QString() << false;
    QTest::newRow("too short") << QString(63, QLatin1Char('7')) << false;
    QTest::newRow("upper-case digits") << QString(64, QLatin1Char('A')) << false;
}

void TestRecordsKeyFile::storedKeyIsKept()
{
    QFETCH(QString, stored);
    QFETCH(bool, kept);
    RecordsKeyFile file;
    // A new object already holds a key before any XML is read. This is the key expected back
    // whenever the stored one is refused.
    const QString fresh = file.key();
    QVERIFY(RecordsKeyFile::isKey(fresh));
    // A fixed default key would pass isKey() but fail here, since two new objects must not share a
    // key.
    QVERIFY(fresh != RecordsKeyFile().key());
    const QString name = QStringLiteral("_.htZuPrivateKey.php");
    // With nothing stored, the key element is left out altogether rather than written with an
    // empty value.
    const QString xml = stored.isEmpty()
                            ? QStringLiteral("<%1><version val=\"1\"/></%1>").arg(name)
                            : QStringLiteral("<%1><version val=\"1\"/><key val=\"%2\"/></%1>")
                                  .arg(name, stored);
    // A refused key is not a reading error: the call must succeed for all rows, and only key()
    // tells whether the stored value was taken.
    QVERIFY(file.fromXmlString(xml, name));
    QCOMPARE(file.key(), kept ? stored : fresh);
    // Written and read again, the key stays the site's.
    RecordsKeyFile read;
    QVERIFY(read.fromXmlString(file.toXmlString(name, false), name));
    QCOMPARE(read.key(), file.key());
}

void TestRecordsKeyFile::mustGenerate_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("generated");
    QTest::newRow("no PHP") << QStringList() << false;
    QTest::newRow("common PHP") << QStringList{"COMMON_PHP"} << true;
    QTest::newRow("critical PHP") << QStringList{"CRITICAL_PHP"} << true;
    QTest::newRow("a password gate alone") << QStringList{"PRIVATE_PHP"} << true;
}

void TestRecordsKeyFile::mustGenerate()
{
    QFETCH(QStringList, groups);
    QFETCH(bool, generated);
    GenerationRun run(nullptr, QStringLiteral("/tmp/unused/"));
    for (const QString &group : groups)
        run.global.addLibraryGroup(group);
    // The key and the script that reads it go together. Each row checks that the script is among
    // the excluded prefixes exactly when no key is generated.
    QCOMPARE(RecordsKeyFile().mustGenerate(&run.global), generated);
    // With the scripts that read it.
    QCOMPARE(LibrariesResource::excludedPrefixes(groups).contains(QStringLiteral("zuPrivateData.php")),
             !generated);
    // A null context is accepted and means that nothing is to be generated.
    QVERIFY(!RecordsKeyFile().mustGenerate(nullptr));
}

void TestRecordsKeyFile::scriptsReadThePublishedKey_data()
{
    QTest::addColumn<QString>("published");
    QTest::newRow("into a folder") << QStringLiteral("_.htZuPrivateKey.php");
    QTest::newRow("to a server, which hides it") << QStringLiteral(".htZuPrivateKey.php");
}

void TestRecordsKeyFile::scriptsReadThePublishedKey()
{
    QFETCH(QString, published);
    QTemporaryDir output;
    WebSiteSynchronizationStatus status;
    RecordsKeyFile file;
    GenerationRun run(nullptr, output.path() + QLatin1Char('/'), false, &status);
    run.global.addLibraryGroup(QStringLiteral("PRIVATE_PHP"));
    QVERIFY(file.generate(&run.global, &run.generation));
    const QString path = output.filePath(QStringLiteral("_.htZuPrivateKey.php"));
    // The site's folder keeps it from its other users.
    QCOMPARE(OthersReading::modeOf(path), mode_t(0600));
    const QByteArray text = TestFiles::readText(path);
    QVERIFY(text.startsWith("<?php\n"));
    // The key comes after the closing PHP tag, where PHP would print it as plain text if execution
    // got that far. The last check of this test shows that it does not.
    QVERIFY(text.endsWith("?>\n" + file.key().toLatin1() + '\n'));

    // In the first row both paths are equal and the rename is skipped. In the second the file
    // moves, so the script can only find it under the hidden name.
    QVERIFY(output.filePath(published) == path || QFile::rename(path, output.filePath(published)));
    QVERIFY(QFile::copy(LibrariesResource::fileResourcesFolder() + QStringLiteral("zuPrivateData.php"),
                        output.filePath(QStringLiteral("zuPrivateData.php"))));
    QProcess php;
    php.setWorkingDirectory(output.path());
    // The script is required by a relative name, which works because the process starts in the
    // output folder where the script and the key now lie side by side.
    php.start(QStringLiteral("php"), {QStringLiteral("-r"),
                                      QStringLiteral("require 'zuPrivateData.php'; echo zuPrivateKey();")});
    QVERIFY(php.waitForFinished(30000));
    QCOMPARE(QString::fromLatin1(php.readAllStandardOutput()), file.key());
    // Requested as a page, it answers nothing.
    QProcess request;
    request.setWorkingDirectory(output.path());
    request.start(QStringLiteral("php"), {output.filePath(published)});
    QVERIFY(request.waitForFinished(30000));
    QCOMPARE(request.readAllStandardOutput(), QByteArray());
}

QUILLORA_TEST_GUILESS_MAIN(TestRecordsKeyFile)
#include "tst_recordskeyfile.moc"
