/*
 * Checks the two access files of a site from the text set on them to the bytes on disk: when a
 * file is written, under which name, which id its text gives, and what survives storage as XML.
 * Most tests set a text and generate through a GenerationRun into a temporary folder. A
 * WebSiteSynchronizationStatus kept over several runs is what lets a later run leave an unchanged
 * file alone.
 */
#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "generation/htaccessfile.h"
#include "generation/htpasswordfile.h"
#include "model/publication/websitesynchronizationstatus.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Every kind other than "htaccess" gives the password file, a misspelt one too; the file name
// compared in generated() reveals such a row.
std::unique_ptr<ServerAccessFile> makeFile(const QString &kind)
{
    if (kind == QLatin1String("htaccess"))
        return std::make_unique<HtaccessFile>();
    return std::make_unique<HtpasswordFile>();
}

} // namespace

// Each slot makes its own files, folders and status, so a test can run alone or in another order.
class TestAccessFiles : public QObject
{
    Q_OBJECT

private slots:
    void newFileIsNotGenerated();
    void generated_data();
    void generated();
    void stampIsTheChecksum_data();
    void stampIsTheChecksum();
    void unchangedTextIsNotWrittenAgain();
    void storedWithTheSite();
    void unwritableFileIsAFailure();
};

void TestAccessFiles::newFileIsNotGenerated()
{
    QTemporaryDir output;
    HtaccessFile file;
    QVERIFY(!file.isContentValid());
    GenerationRun run(nullptr, output.path() + QLatin1Char('/'));
    QVERIFY(file.generate(&run.global, &run.generation));
    QVERIFY(run.generation.generatedFiles().isEmpty());
    // Hidden entries are asked for because isEmpty() skips them by default, and a name such as
    // ".htaccess" is hidden on Unix.
    QVERIFY(QDir(output.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestAccessFiles::generated_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("written");

    // White space alone counts as no content: generate() still succeeds, but nothing is written or
    // listed.
    QTest::newRow("blank") << "htaccess" << "_.htaccess" << " \t\r\n \n" << false << false;
    QTest::newRow("sixteen ASCII characters")
        << "htaccess" << "_.htaccess" << "Options -Indexes" << false << true;
    QTest::newRow("line ends kept, no line end added")
        << "htaccess" << "_.htaccess" << "A\r\nB\n\n C" << false << true;
    // The 14 characters become 15 bytes, as U+00E9 takes two in UTF-8.
    QTest::newRow("non-ASCII as UTF-8, preview")
        << "htpassword" << "_.htpassword" << "jos\u00e9:$apr1$x$y" << true << true;
    QTest::newRow("preview keeps the local name")
        << "htaccess" << "_.htaccess" << "Deny from all" << true << true;
}

void TestAccessFiles::generated()
{
    QFETCH(QString, kind);
    QFETCH(QString, fileName);
    QFETCH(QString, content);
    QFETCH(bool, preview);
    QFETCH(bool, written);

    QTemporaryDir output;
    auto file = makeFile(kind);
    QCOMPARE(file->fileName(), fileName);
    file->setContent(content);
    file->refresh();
    QCOMPARE(file->isContentValid(), written);
    WebSiteSynchronizationStatus status;
    GenerationRun run(nullptr, output.path() + QLatin1Char('/'), preview, &status);
    QVERIFY(file->generate(&run.global, &run.generation));
    const QString path = output.filePath(fileName);
    QCOMPARE(QFile::exists(path), written);
    QCOMPARE(run.generation.generatedFiles().contains(fileName), written);
    if (written)
        QCOMPARE(TestFiles::readText(path), content.toUtf8());
    // Nothing under the server's own name.
    QVERIFY(!QFile::exists(output.filePath(fileName.mid(1))));
}

// The id is the CRC-16 read as a signed 16-bit number, in hexadecimal with its sign. 0x1234 stays
// "1234"; 0x8000 is 32768 - 65536 = -32768, so "-8000". The digits 1 to 9 give 0x906e, and 0x10000
// - 0x906e = 0x6f92, so "-6f92".
void TestAccessFiles::stampIsTheChecksum_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("id");

    // Texts chosen for their CRC-16.
    QTest::newRow("0x1234") << "Deny bknh" << "1234";
    QTest::newRow("0xffff") << "Deny klH" << "-1";
    QTest::newRow("0x8000") << "Deny lKA" << "-8000";
    QTest::newRow("check value") << "123456789" << "-6f92";
}

void TestAccessFiles::stampIsTheChecksum()
{
    QFETCH(QString, content);
    QFETCH(QString, id);

    HtpasswordFile file;
    file.setContent(content);
    file.touch();
    // Both arguments are null, so the id has to come from the text alone.
    file.updateStamp(nullptr, nullptr);
    QCOMPARE(file.modificationId(), id);
}

void TestAccessFiles::unchangedTextIsNotWrittenAgain()
{
    QTemporaryDir output;
    // Shared by all runs below, while each call of the lambda makes a new GenerationRun.
    WebSiteSynchronizationStatus status;
    HtaccessFile file;
    file.setContent(QStringLiteral("Deny from all"));
    file.refresh();
    // True only if the file is also listed as generated, which holds for one that was left
    // unwritten.
    const auto generate = [&] {
        GenerationRun run(nullptr, output.path() + QLatin1Char('/'), false, &status);
        return file.generate(&run.global, &run.generation)
               && run.generation.generatedFiles().contains(QStringLiteral("_.htaccess"));
    };
    const QString path = output.filePath(QStringLiteral("_.htaccess"));
    QVERIFY(generate());
    // A marker in place of the generated text: if the next run wrote the file, it would be gone.
    QVERIFY(TestFiles::writeText(path, "kept"));
    // The editor accepted without a change renews the stamp: still the same text.
    file.touch();
    QVERIFY(generate());
    QCOMPARE(TestFiles::readText(path), QByteArray("kept"));
    // No refresh() or touch() follows, so the new text alone must cause the writing.
    file.setContent(QStringLiteral("Deny from none"));
    QVERIFY(generate());
    QCOMPARE(TestFiles::readText(path), QByteArray("Deny from none"));
}

void TestAccessFiles::storedWithTheSite()
{
    HtaccessFile file;
    // Holds characters that XML escapes and a final line feed that trimming would lose.
    file.setContent(QStringLiteral("a <b> & \"c\"\n"));
    file.refresh();
    file.touch();
    const QString xml = file.toXmlString(QStringLiteral("_.htaccess"), false);
    HtaccessFile read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("_.htaccess")));
    QCOMPARE(read.content(), file.content());
    // No refresh() was called on this object: loading alone must make it valid.
    QVERIFY(read.isContentValid());
    QCOMPARE(read.modificationId(), file.modificationId());
}

void TestAccessFiles::unwritableFileIsAFailure()
{
    QTemporaryDir dir;
    // With a plain file named "out", no path below it can be opened, whatever rights the user
    // running the test has.
    QVERIFY(TestFiles::writeText(dir.filePath(QStringLiteral("out")), "not a folder"));
    HtaccessFile file;
    file.setContent(QStringLiteral("x"));
    QVERIFY(!file.writeFile(nullptr, nullptr, dir.filePath(QStringLiteral("out/_.htaccess"))));
}

QUILLORA_TEST_GUILESS_MAIN(TestAccessFiles)
#include "tst_accessfiles.moc"
