/*
 * Checks how help files are gathered into a collection project, compiled and installed, with small
 * shell scripts standing in for the real collection generator. Each test fills the generated
 * folder with files, runs build or install on it, and reads the results back as text. The scripts
 * let a test choose the generator's outcome, or make it record the arguments it was given.
 */
#include "help/helpcollectionbuilder.h"
#include "support/standinprogram.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestHelpCollectionBuilder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void projectRegistersEveryHelpFile_data();
    void projectRegistersEveryHelpFile();
    void generatorOutcome_data();
    void generatorOutcome();
    void missingFolder();
    void installReplacesCopies();
    void failedInstallKeepsThePreviousHelp();

private:
    // The source folder shared by the tests; init empties and recreates it before each one.
    QString folder() const { return m_dir.path() + QStringLiteral("/generated"); }
    QString read(const QString &path) const
    {
        QFile file(path);
        // A file that cannot be opened reads as an empty string, so comparing with non-empty text
        // also proves that the file exists.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // A generator that writes its output file with the given text.
    QString generator(const QByteArray &body)
    {
        // The space in the folder name is deliberate test data: the builder must start a program
        // whose path contains one.
        const QString path = m_dir.path() + QStringLiteral("/bin dir/qcollectiongenerator");
        QDir().mkpath(QFileInfo(path).absolutePath());
        return writeStandInProgram(path, body) ? path : QString();
    }

    QTemporaryDir m_dir;
};

void TestHelpCollectionBuilder::init()
{
    // removeRecursively deletes the temporary folder itself too; mkpath then makes it again
    // together with the generated folder, so no file of an earlier test or data row is left.
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(folder()));
}

void TestHelpCollectionBuilder::projectRegistersEveryHelpFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("registerLines");
    // The names are given out of order and with an unrelated file: b.qch and a.qch must come out
    // sorted, and notes.txt must be left out.
    QTest::newRow("two") << QStringList{"b.qch", "a.qch", "notes.txt"}
                         << "<file>a.qch</file>\n<file>b.qch</file>\n";
    // With no help file the register element holds just one line break, so an empty line is
    // expected between its tags.
    QTest::newRow("none") << QStringList{} << "\n";
    // The suffix is matched without regard to case, and the name keeps its capitals in the
    // project.
    QTest::newRow("capitals") << QStringList{"HELP.QCH"} << "<file>HELP.QCH</file>\n";
}

void TestHelpCollectionBuilder::projectRegistersEveryHelpFile()
{
    QFETCH(QStringList, files);
    QFETCH(QString, registerLines);
    for (const QString &name : files)
        QVERIFY(TestFiles::writeText(folder() + QLatin1Char('/') + name, "x"));
    // A folder named like a help file is not one.
    QVERIFY(QDir().mkpath(folder() + QStringLiteral("/folder.qch")));
    // The script writes its three arguments to the file named by the third. Started with
    // manual.qhcp, -o and manual.qhc, it leaves "manual.qhcp -o manual.qhc" in manual.qhc, and the
    // relative name lands in the right place only if the working directory is the help folder.
    HelpCollectionBuilder builder(folder(), generator("echo \"$1 $2 $3\" > \"$3\"\n"));
    QVERIFY(builder.build());
    QCOMPARE(read(folder() + QStringLiteral("/manual.qhcp")),
             QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
                            "<QHelpCollectionProject version=\"1.0\">\n"
                            "\t<docFiles>\n"
                            "\t\t<register>\n")
                 + registerLines
                 + QStringLiteral("\t\t</register>\n"
                                  "\t</docFiles>\n"
                                  "</QHelpCollectionProject>\n"));
    // The generator runs in the folder, on bare file names.
    QCOMPARE(read(builder.collectionFile()), QStringLiteral("manual.qhcp -o manual.qhc\n"));
}

void TestHelpCollectionBuilder::generatorOutcome_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("built");
    // Success follows the exit status alone: this script writes no collection, yet the build
    // counts as done.
    QTest::newRow("exit 0") << QByteArray("exit 0\n") << true;
    QTest::newRow("exit 3") << QByteArray("exit 3\n") << false;
    // The shell kills itself with a signal, so the process ends without a normal exit code and
    // must still count as a failure.
    QTest::newRow("crash") << QByteArray("kill -SEGV $$\n") << false;
}

void TestHelpCollectionBuilder::generatorOutcome()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, built);
    // A leftover collection is planted first. None of the scripts touches it, so its absence
    // afterwards shows that the builder removed it, whatever the outcome.
    QVERIFY(TestFiles::writeText(folder() + QStringLiteral("/manual.qhc"), "old"));
    HelpCollectionBuilder builder(folder(), generator(body));
    QCOMPARE(builder.build(), built);
    // An older collection never survives a build.
    QVERIFY(!QFile::exists(builder.collectionFile()));
}

void TestHelpCollectionBuilder::missingFolder()
{
    // The command "true" would succeed if it were run, so the failure can only come from the
    // missing folder.
    HelpCollectionBuilder builder(m_dir.path() + QStringLiteral("/none"), QStringLiteral("true"));
    // ignoreMessage also fails the test if the warning never comes, and the text has to match
    // exactly as spelled.
    QTest::ignoreMessage(QtWarningMsg, "Path don't exists.");
    QVERIFY(!builder.build());
    QTest::ignoreMessage(QtWarningMsg,
                         "Documentation source path don't exists for instaling collection");
    QVERIFY(!builder.install(m_dir.path() + QStringLiteral("/target/")));
}

void TestHelpCollectionBuilder::installReplacesCopies()
{
    QVERIFY(TestFiles::writeText(folder() + QStringLiteral("/en.qch"), "en 1"));
    QVERIFY(TestFiles::writeText(folder() + QStringLiteral("/manual.qhc"), "collection 1"));
    const QString target = m_dir.path() + QStringLiteral("/installed/help/");
    // Installing only copies files, so no generator is named. The target does not exist yet and
    // has to be made by install.
    HelpCollectionBuilder builder(folder(), QString());
    QVERIFY(builder.install(target));
    QCOMPARE(read(target + QStringLiteral("en.qch")), QStringLiteral("en 1"));
    QCOMPARE(read(target + QStringLiteral("manual.qhc")), QStringLiteral("collection 1"));

    // old.qch has no counterpart in the source folder. The second install must overwrite the two
    // files it knows and leave this one, which gives the three files counted at the end.
    QVERIFY(TestFiles::writeText(target + QStringLiteral("old.qch"), "old"));
    QVERIFY(TestFiles::writeText(folder() + QStringLiteral("/en.qch"), "en 2"));
    QVERIFY(TestFiles::writeText(folder() + QStringLiteral("/manual.qhc"), "collection 2"));
    QVERIFY(builder.install(target));
    QCOMPARE(read(target + QStringLiteral("en.qch")), QStringLiteral("en 2"));
    QCOMPARE(read(target + QStringLiteral("manual.qhc")), QStringLiteral("collection 2"));
    QCOMPARE(read(target + QStringLiteral("old.qch")), QStringLiteral("old"));
    QCOMPARE(QDir(target).entryList(QDir::Files).size(), 3);
}

void TestHelpCollectionBuilder::failedInstallKeepsThePreviousHelp()
{
    const QString target = m_dir.path() + QStringLiteral("/installed/");
    QVERIFY(TestFiles::writeText(target + QStringLiteral("manual.qhc"), "previous"));
    QVERIFY(TestFiles::writeText(folder() + QStringLiteral("/en.qch"), "en"));
    // The collection was never built.
    HelpCollectionBuilder builder(folder(), QString());
    // The pattern fixes only the start of the message, as the rest may vary.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Can't copy collection:"));
    QVERIFY(!builder.install(target));
    QCOMPARE(read(target + QStringLiteral("manual.qhc")), QStringLiteral("previous"));
}

QUILLORA_TEST_GUILESS_MAIN(TestHelpCollectionBuilder)
#include "tst_helpcollectionbuilder.moc"
